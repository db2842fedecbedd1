#pragma once

#include "platform/GameHooks.h"

#include <string>

namespace standin {

/// One of the stand-in's own texts, in the language that the game is shown in.
inline std::string localText(const std::string& name) {
    return GameHooks::instance().languageText(("practice_" + name).c_str());
}

}  // namespace standin
