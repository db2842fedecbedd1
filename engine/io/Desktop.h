#pragma once

#include <string>

namespace engine {

/// Hands an address to the user's browser or mail program. False when there is none to take it.
bool openUrl(const std::string& url);

/// The user's preferred language, as a two-letter code; "en" when none is set.
std::string systemLanguage();

}  // namespace engine
