#pragma once

#include <string>

namespace engine {

/// Hands an address to the user's browser or mail program. False when there is none to take it.
bool openUrl(const std::string& url);

/// Shows a fatal error in a box of the desktop's, and waits until it is closed. Nothing without a display.
void showErrorBox(const std::string& title, const std::string& text);

/// The user's preferred language, as a two-letter code; "en" when none is set.
std::string systemLanguage();

}  // namespace engine
