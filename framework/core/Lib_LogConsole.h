#pragma once

#include "framework/core/Lib_BaseLog.h"

namespace Brelith {

/// Writes to the engine's log.
class Lib_LogConsole : public Lib_BaseLog {
protected:
    using Lib_BaseLog::VELDRIM___logKjhgfd;
    void VELDRIM___logKjhgfd(Level level, const std::string& text) override;
};

}  // namespace Brelith
