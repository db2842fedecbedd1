/*
 * Turns a text into letters with pen positions: it decodes the UTF-8, picks a font for each
 * character, breaks lines, shrinks the size where the style asks for it, and places what is left.
 * Advances and line widths stay in ems throughout, so they are measured once and hold at every
 * size tried. Only the final placement multiplies them by the font size.
 */
#include "engine/text/Typesetting.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverFirstInLine = U"，。！？、；：）》”…,.!?%";
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.4f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// A byte that belongs to no character reads as '?'.
std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i++]);
        // The leading one bits tell the length: none for ASCII, one for a stray continuation byte.
        // 0xC3 0xA9 has two, keeps 0x03 of its lead and becomes 0x03 << 6 | 0x29 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7Fu >> length);
        int missing = length > 1 ? length - 1 : 0;
        // A byte that is no continuation is left unread, so a cut-off character does not swallow
        // the one after it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        const bool isValid = missing == 0 && length != 1 && length <= 4;
        if (character != '\r') characters.push_back(isValid ? character : U'?');
    }
    return characters;
}

struct Letter {
    Font* font;
    char32_t character;
    /// In ems, as are all widths here.
    float advance;
};

struct Line {
    size_t begin;
    size_t end;
    float width;
};

bool canBreakBetween(char32_t before, char32_t after) {
    // Blanks and closing punctuation stay with the line before them.
    if (after == ' ' || kNeverFirstInLine.find(after) != std::u32string_view::npos) return false;
    return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// The line from `begin`, and where the next one begins.
std::pair<Line, size_t> takeLine(const std::vector<Letter>& letters, size_t begin, float limit) {
    Line line{begin, begin, 0};
    Line beforeBreak = line;
    float inkWidth = 0;
    for (; line.end < letters.size() && letters[line.end].character != '\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        if (line.end > begin && canBreakBetween(letters[line.end - 1].character, letter.character)) {
            beforeBreak = {begin, line.end, inkWidth};
        }
        // Blanks may hang past the limit. The first letter is taken however wide it is, so each
        // line makes progress.
        if (line.end > begin && letter.character != ' ' && line.width + letter.advance > limit) {
            // Without a break to go back to, the word is cut here.
            if (beforeBreak.end > begin) line = beforeBreak;
            return {line, line.end};
        }
        line.width += letter.advance;
        if (letter.character != ' ') inkWidth = line.width;
    }
    return {line, line.end + 1};
}

std::vector<Line> breakLines(const std::vector<Letter>& letters, float limit) {
    std::vector<Line> lines;
    // Running up to and including the size gives an empty text, or one ending in a newline, a last
    // empty line. So there is always a line to measure.
    for (size_t next = 0; next <= letters.size();)
        std::tie(lines.emplace_back(), next) = takeLine(letters, next, limit);
    return lines;
}

/// 0, one half or 1: how much of the spare room comes first.
template <class Align>
float shareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

SetText typeset(std::string_view text, const TextStyle& style) {
    SetText result{{}, style.box, style.fontSize};
    Font* font = text.empty() || style.fontSize <= 0 ? nullptr : Font::get(style.font);
    if (!font) return result;

    std::vector<Letter> letters;
    for (const char32_t character : decode(text)) {
        Font& chosen = character == '\n' ? *font : font->withGlyph(character);
        letters.push_back({&chosen, character, chosen.advance(character)});
    }

    float& em = result.fontSize;
    std::vector<Line> lines;
    const auto height = [&] { return static_cast<float>(lines.size()) * font->lineHeight(); };
    // Lines are broken anew at each size: a box 200 wide holds 10 ems at size 20, but about 10.5
    // at 19.
    for (;; em *= kShrinkStep) {
        lines = breakLines(letters, style.box.width > 0 ? style.box.width / em : kUnlimited);
        const bool overflows = style.box.height > 0 && lines.size() > 1 && height() * em > style.box.height;
        if (!overflows || em < style.fontSize * kSmallestShrink) break;
    }
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // The fit only scales, keeping the breaks: 12 ems in a fit of 180 give at most size 15.
    if (style.fit.width > 0 && width > 0) em = std::min(em, style.fit.width / width);
    if (style.fit.height > 0) em = std::min(em, style.fit.height / height());

    Size& size = result.size;
    if (size.width <= 0) size.width = width * em;
    if (size.height <= 0) size.height = height() * em;
    // Y runs upwards. In a box 100 high, centred text 40 high has its top at 70, and the first
    // baseline lies one ascent below.
    float baseline =
        size.height - (size.height - height() * em) * shareBefore(style.verticalAlign) - font->ascent() * em;
    for (const Line& line : lines) {
        float x = (size.width - line.width * em) * shareBefore(style.align);
        for (size_t i = line.begin; i < line.end; ++i) {
            if (letters[i].character != ' ')
                result.letters.push_back({letters[i].font, letters[i].character, {x, baseline}});
            x += letters[i].advance * em;
        }
        baseline -= font->lineHeight() * em;
    }
    return result;
}

}  // namespace engine
