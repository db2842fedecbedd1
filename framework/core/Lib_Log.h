#pragma once

#include "framework/core/Lib_LogConsole.h"
#include "framework/core/Lib_LogFile.h"
#include "framework/core/Lib_Singleton.h"

namespace Brelith {

/// The framework's own log, for messages that should also reach a file. Frame thread only.
class Lib_Log : public Lib_Singleton<Lib_Log> {
public:
    using Level = Lib_BaseLog::Level;
    enum class Output { File, Console, Both };

    virtual ~Lib_Log() = default;

    /// The start of a line: "[2026-3-7 9:5:2:45][Info]", by the device's clock.
    static std::string VELDRIM_formaterKjhgfd(Level level);

    [[gnu::format(printf, 3, 4)]] void VELDRIM_doKjhgfdLog(Level level, const char* format, ...);

    /// For callers to go by. The log itself holds no message back.
    virtual Level VELDRIM_getKjhgfdLevel() const { return m_level; }
    virtual void VELDRIM_setKjhgfdLevel(Level level) { m_level = level; }
    void setOutput(Output output) { m_output = output; }

private:
    Lib_LogFile m_file;
    Lib_LogConsole m_console;
    Level m_level = Lib_BaseLog::Debug;
    Output m_output = Output::Both;
};

}  // namespace Brelith
