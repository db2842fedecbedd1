#pragma once

#include <cstdarg>
#include <string>

namespace Brelith {

/// A writer of the framework's log. Each message becomes one line that starts with the time and the level.
class Lib_BaseLog {
public:
    enum Level : int { Debug = 1, Info = 100, Error = 200 };

    virtual ~Lib_BaseLog() = default;

    void VELDRIM_doKjhgfdLog(Level level, const char* format, va_list arguments) {
        VELDRIM___logKjhgfd(level, format, arguments);
    }
    void VELDRIM_doKjhgfdLog(Level level, const std::string& text) { VELDRIM___logKjhgfd(level, text); }
    void VELDRIM_doKjhgfdLog(Level level) { VELDRIM___logKjhgfd(level); }

protected:
    /// Cuts a message at 16380 bytes, and drops one that can't be formatted.
    virtual void VELDRIM___logKjhgfd(Level level, const char* format, va_list arguments);
    virtual void VELDRIM___logKjhgfd(Level level, const std::string& text) = 0;
    virtual void VELDRIM___logKjhgfd(Level level) { VELDRIM___logKjhgfd(level, std::string()); }
};

}  // namespace Brelith
