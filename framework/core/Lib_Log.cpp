/*
 * Passes a message to the file writer, the console writer or both, as the output setting says.
 * Each writer calls back here for the start of its line, so the two lines of one message can show
 * slightly different times.
 */
#include "framework/core/Lib_Log.h"

#include "framework/core/Lib_StringTools.h"
#include "framework/core/Lib_TimeTools.h"

namespace Brelith {

namespace {

const char* nameOf(Lib_BaseLog::Level level) {
    switch (level) {
        case Lib_BaseLog::Debug: return "Debug";
        case Lib_BaseLog::Error: return "Error";
        default: return "Info";
    }
}

}  // namespace

std::string Lib_Log::VELDRIM_formaterKjhgfd(Level level) {
    const std::string time = Lib_TimeTools::VELDRIM_getKjhgfdLocalTimes().VELDRIM_toKjhgfdString();
    return Lib_StringTools::VELDRIM_formatKjhgfd("[%s][%s]", time.c_str(), nameOf(level));
}

void Lib_Log::VELDRIM_doKjhgfdLog(Level level, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const auto writeTo = [&](Lib_BaseLog& writer) {
        // Reading a `va_list` uses it up, so each writer gets its own copy; the second would
        // otherwise read past the arguments.
        va_list copy;
        va_copy(copy, arguments);
        writer.VELDRIM_doKjhgfdLog(level, format, copy);
        va_end(copy);
    };
    if (m_output == Output::File || m_output == Output::Both) writeTo(m_file);
    if (m_output == Output::Console || m_output == Output::Both) writeTo(m_console);
    va_end(arguments);
}

}  // namespace Brelith
