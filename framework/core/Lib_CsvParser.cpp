/*
 * Cuts a line into cells by taking them off the front of a view that shrinks until nothing is
 * left.
 */
#include "framework/core/Lib_CsvParser.h"

#include <algorithm>
#include <string_view>

namespace Brelith {

namespace {

constexpr char kQuote = '"';

void skip(std::string_view& text, std::size_t count) {
    // The limit matters for the last cell, where `takeUntil` also counts an end character that
    // isn't there.
    text.remove_prefix(std::min(count, text.size()));
}

std::string takeUntil(std::string_view& line, char end) {
    std::string text(line.substr(0, line.find(end)));
    skip(line, text.size() + 1);
    return text;
}

/// Takes a cell and its comma off the front of the line.
std::string takeCell(std::string_view& line) {
    if (!line.starts_with(kQuote)) return takeUntil(line, ',');
    skip(line, 1);
    std::string cell = takeUntil(line, kQuote);
    // A quote right after the closing one means a quote inside the cell: "a""b" is read as a, then
    // a quote, then b.
    while (line.starts_with(kQuote)) {
        skip(line, 1);
        cell += kQuote;
        cell += takeUntil(line, kQuote);
    }
    skip(line, 1);
    return cell;
}

}  // namespace

bool Lib_CsvParser::VELDRIM_parserKjhgfd(const std::string& file) {
    return parseFile(file, [](std::string_view line) {
        Row row;
        while (!line.empty()) row.push_back(takeCell(line));
        return row;
    });
}

}  // namespace Brelith
