#include "engine/io/Desktop.h"

#include <SDL.h>

#include <cstring>

namespace engine {

bool openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The "C" and "POSIX" locales name no language.
    const bool named = locales && locales->language && std::strlen(locales->language) == 2;
    std::string language = named ? locales->language : "en";
    SDL_free(locales);
    return language;
}

}  // namespace engine
