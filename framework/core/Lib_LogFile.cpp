/*
 * Starts an empty file at construction and then appends one line for each message.
 */
#include "framework/core/Lib_LogFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/core/Lib_Log.h"

using engine::Files;

namespace Brelith {

Lib_LogFile::Lib_LogFile() : m_path(Files::instance().writableFolder() + "Lib_Log.txt") {
    // This goes to the engine's log, so the file's location can be found there.
    engine::log::info("%s------------------%s", "Lib_LogFile", m_path.c_str());
    Files::write(m_path, "");
}

void Lib_LogFile::VELDRIM___logKjhgfd(Level level, const std::string& text) {
    Files::append(m_path, Lib_Log::VELDRIM_formaterKjhgfd(level) + text + '\n');
}

}  // namespace Brelith
