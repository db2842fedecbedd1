#include "engine/io/Desktop.h"

#include <SDL.h>

#include <cstring>

namespace engine {

bool openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void showErrorBox(const std::string& title, const std::string& text) {
    // Told to use a driver that shows nothing, SDL would still put the box on any display that it finds.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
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
