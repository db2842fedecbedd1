#pragma once

#include <string>
#include <vector>

/// Milliseconds into the current hour of the device's clock.
int getCurrentTimeMills();
/// Today by the corrected clock, as "2026-03-07".
std::string getCurrentDate();

/// 0 when the text starts with no number.
unsigned long str2UnsignedLong(const std::string& text);
std::string unsignedLong2Str(unsigned long value);
/// The bytes and, unless there are none, a zero byte that counts towards the length.
std::string chars2String(const std::vector<char>& bytes);
/// Unlike Lib_StringTools' split, this gives an empty field after a trailing separator, and one for an empty text.
std::vector<std::string> splitString(std::string text, const std::string& separator);
