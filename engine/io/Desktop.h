#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Hands an address to the desktop's opener, which starts the user's browser or mail program. Later, on the frame
/// thread, `answer` hears whether it was taken: false when there is no opener, or nothing that could open it. An
/// opener may wait for the program that it started, so the answer can come once that has closed.
void openUrl(const std::string& url, std::function<void(bool taken)> answer);

/// Shows a fatal error in a box of the desktop's, and waits until it is closed. Nothing when told to use no display.
/// Answers why the box could not be shown, in SDL's words.
std::optional<std::string> showErrorBox(const std::string& title, const std::string& text);

/// The user's preferred language, as a two-letter code; "en" when none is set.
std::string systemLanguage();

}  // namespace engine
