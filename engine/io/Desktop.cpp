#include "engine/io/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/TaskQueue.h"

extern char** environ;

namespace engine {
namespace {

/// The freedesktop opener, found on the PATH.
constexpr const char* kOpener = "xdg-open";

}  // namespace

// SDL's own way reports success even when there is no opener, and the player would see nothing happen.
void openUrl(const std::string& url, std::function<void(bool taken)> answer) {
    std::string program = kOpener;
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ) != 0) {
        TaskQueue::instance().post([answer = std::move(answer)] { answer(false); });
        return;
    }
    std::thread([child, answer = std::move(answer)] {
        int status = 0;
        // Whoever reaped it first knows; without a status there is nothing to tell the player.
        const bool taken = waitpid(child, &status, 0) != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
        TaskQueue::instance().post([answer, taken] { answer(taken); });
    }).detach();
}

std::optional<std::string> showErrorBox(const std::string& title, const std::string& text) {
    // Told to use a driver that shows nothing, SDL would still put the box on any display that it finds.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return std::nullopt;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return std::nullopt;
    return std::string(SDL_GetError());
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
