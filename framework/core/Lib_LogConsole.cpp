/*
 * Puts the shared line start before a message and picks the engine's error or info channel.
 */
#include "framework/core/Lib_LogConsole.h"

#include "engine/core/Log.h"
#include "framework/core/Lib_Log.h"

namespace Brelith {

void Lib_LogConsole::VELDRIM___logKjhgfd(Level level, const std::string& text) {
    const std::string line = Lib_Log::VELDRIM_formaterKjhgfd(level) + text;
    if (level == Error) {
        // Passed as an argument, so a percent sign in the message is not taken as a format.
        engine::log::error("%s", line.c_str());
    } else {
        engine::log::info("%s", line.c_str());
    }
}

}  // namespace Brelith
