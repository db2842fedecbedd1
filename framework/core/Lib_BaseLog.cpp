#include "framework/core/Lib_BaseLog.h"

#include <cstdio>

namespace Brelith {

void Lib_BaseLog::VELDRIM___logKjhgfd(Level level, const char* format, va_list arguments) {
    constexpr std::size_t kLongestMessage = 16380;
    char message[kLongestMessage + 1];
    if (std::vsnprintf(message, sizeof message, format, arguments) >= 0) VELDRIM___logKjhgfd(level, message);
}

}  // namespace Brelith
