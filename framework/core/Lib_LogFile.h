#pragma once

#include "framework/core/Lib_BaseLog.h"

namespace Brelith {

/// Writes to "Lib_Log.txt" in the writable folder, which it empties first. The file is closed after every line, so a
/// crash loses none.
class Lib_LogFile : public Lib_BaseLog {
public:
    Lib_LogFile();

protected:
    using Lib_BaseLog::VELDRIM___logKjhgfd;
    void VELDRIM___logKjhgfd(Level level, const std::string& text) override;

private:
    std::string m_path;
};

}  // namespace Brelith
