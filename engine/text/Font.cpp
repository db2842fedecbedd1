#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Large enough that rounding to whole pixels does not show in the measures.
constexpr int kMeasuringSize = 1000;

/// Cuts the coverage out of a rendered glyph, without its empty margins.
Font::Bitmap crop(const SDL_Surface& surface, Vec2 topLeft) {
    const auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
    };
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    Font::Bitmap bitmap{right - left + 1, bottom - top + 1, topLeft + Vec2{left, -top}, {}};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) bitmap.coverage.push_back(alpha(x, y));
    }
    return bitmap;
}

/// The two coverages over each other, as one.
Font::Bitmap unite(const Font::Bitmap& a, const Font::Bitmap& b) {
    if (a.coverage.empty()) return b;
    if (b.coverage.empty()) return a;
    const auto left = static_cast<int>(std::min(a.offset.x, b.offset.x));
    const auto top = static_cast<int>(std::max(a.offset.y, b.offset.y));
    const auto right = static_cast<int>(std::max(a.offset.x + a.width, b.offset.x + b.width));
    const auto bottom = static_cast<int>(std::min(a.offset.y - a.height, b.offset.y - b.height));
    Font::Bitmap united{right - left, top - bottom, {left, top}, {}};
    united.coverage.resize(static_cast<size_t>(united.width) * united.height);
    for (const Font::Bitmap* part : {&a, &b}) {
        const int dx = static_cast<int>(part->offset.x) - left, dy = top - static_cast<int>(part->offset.y);
        for (int y = 0; y < part->height; ++y) {
            for (int x = 0; x < part->width; ++x) {
                uint8_t& into = united.coverage[static_cast<size_t>(y + dy) * united.width + x + dx];
                into = std::max(into, part->coverage[static_cast<size_t>(y) * part->width + x]);
            }
        }
    }
    return united;
}

/// Ink, for telling strokes from the gaps between them.
constexpr uint8_t kInk = 128;

/// Growing every stroke closes the narrow gaps between strokes, and a dense glyph such as 置 runs into a blot at a
/// title's size. So wherever the plain glyph has ink close by on two opposite sides, in a gap no wider than the two
/// strokes' growth and a pixel of daylight, the heavier glyph keeps the plain one's coverage.
Font::Bitmap keepNarrowGaps(const Font::Bitmap& plain, Font::Bitmap heavier, int growthPixels) {
    if (plain.coverage.empty() || heavier.coverage.empty()) return heavier;
    const int widestKept = 2 * growthPixels + 1;
    const int dx = static_cast<int>(heavier.offset.x - plain.offset.x);
    const int dy = static_cast<int>(plain.offset.y - heavier.offset.y);
    const auto plainAt = [&](int x, int y) -> uint8_t {
        const int px = x + dx, py = y + dy;
        if (px < 0 || py < 0 || px >= plain.width || py >= plain.height) return 0;
        return plain.coverage[static_cast<size_t>(py) * plain.width + px];
    };
    // How many steps from the pixel the nearest ink lies that way, or 0 when none lies within reach.
    const auto stepsToInk = [&](int x, int y, int stepX, int stepY) {
        for (int step = 1; step <= widestKept; ++step) {
            if (plainAt(x + step * stepX, y + step * stepY) >= kInk) return step;
        }
        return 0;
    };
    constexpr int kDirections[][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int y = 0; y < heavier.height; ++y) {
        for (int x = 0; x < heavier.width; ++x) {
            const uint8_t own = plainAt(x, y);
            uint8_t& drawn = heavier.coverage[static_cast<size_t>(y) * heavier.width + x];
            // Only where the strokes grew is there a gap to keep.
            if (own >= kInk || drawn == own) continue;
            for (const auto& [stepX, stepY] : kDirections) {
                const int ahead = stepsToInk(x, y, stepX, stepY), behind = stepsToInk(x, y, -stepX, -stepY);
                if (ahead == 0 || behind == 0 || ahead + behind - 1 > widestKept) continue;
                drawn = own;
                break;
            }
        }
    }
    return heavier;
}

/// A row of low lines is how a text draws a line under words, so a low line reaches across its whole advance and the
/// row joins up: some faces draw the full-width one well short of its advance, and the row would break into dashes.
bool isLowLine(char32_t character) {
    return character == U'_' || character == U'\uFF3F';
}

/// A drawn glyph fades out over its last pixel, so a bar that ended at its advance would leave a faint seam where it
/// meets the next one. Reaching a pixel further on either side, it joins the next under that one's full coverage.
constexpr int kLowLineOverlap = 1;

/// The bar's middle column, repeated from the pen to the advance, and as far again as the outline and the overlap
/// reach.
Font::Bitmap spanAdvance(const Font::Bitmap& bar, int advancePixels, int outlinePixels) {
    if (bar.coverage.empty()) return bar;
    const int reach = outlinePixels + kLowLineOverlap;
    const int width = advancePixels + 2 * reach;
    Font::Bitmap spanned{width, bar.height, {static_cast<float>(-reach), bar.offset.y}, {}};
    spanned.coverage.reserve(static_cast<size_t>(width) * bar.height);
    for (int y = 0; y < bar.height; ++y) {
        spanned.coverage.insert(spanned.coverage.end(), width,
                                bar.coverage[static_cast<size_t>(y) * bar.width + bar.width / 2]);
    }
    return spanned;
}

/// A face that the assets want drawn heavier than it is has a file beside it, named like it with ".weight" added,
/// that holds how much each stroke grows on either side, as a share of the size.
float thickeningOf(const std::string& fontPath) {
    std::ifstream file(fontPath + ".weight");
    float share = 0;
    if (file && !(file >> share)) log::error("can't read the weight of %s", fontPath.c_str());
    return std::clamp(share, 0.0f, 0.1f);
}

}  // namespace

Font::Font(TTF_Font* face, float thickening) : m_face(face), m_thickening(thickening) {
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    select(kMeasuringSize, 0);
    m_ascent = static_cast<float>(TTF_FontAscent(face)) / kMeasuringSize;
    m_lineHeight = static_cast<float>(TTF_FontHeight(face)) / kMeasuringSize;
}

Font* Font::open(const std::string& path) {
    static auto* opened = new std::map<std::string, Font*>;
    const auto [entry, isNew] = opened->try_emplace(path);
    if (!isNew) return entry->second;
    TTF_Font* face = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), kMeasuringSize) : nullptr;
    if (!face) {
        log::error("can't read the font %s: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    return entry->second = new Font(face, thickeningOf(path));
}

const std::vector<std::string>& Font::installedPaths() {
    static std::vector<std::string> paths;
    if (!paths.empty()) return paths;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Files::instance().assetRoot() + "font", ignored)) {
        if (entry.path().extension() == ".ttf") paths.push_back(entry.path().string());
    }
    std::ranges::sort(paths);
    return paths;
}

Font* Font::get(const std::string& file) {
    static std::unordered_map<std::string, Font*> byName;
    Font*& font = byName[file];
    if (font) return font;
    const std::string path = file.empty() ? file : Files::instance().resolve(file);
    if (!path.empty()) font = open(path);
    if (!font && !installedPaths().empty()) font = open(installedPaths().front());
    return font;
}

Font& Font::withGlyph(char32_t character) {
    if (measure(character).exists) return *this;
    for (const std::string& path : installedPaths()) {
        Font* other = open(path);
        if (other && other->measure(character).exists) return *other;
    }
    return *this;
}

const Font::Measure& Font::measure(char32_t character) {
    const auto [entry, isNew] = m_measures.try_emplace(character);
    if (isNew) {
        select(kMeasuringSize, 0);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(m_face, character, &minX, &maxX, &minY, &maxY, &advance);
        const auto ems = [](int length) { return static_cast<float>(length) / kMeasuringSize; };
        entry->second = {TTF_GlyphIsProvided32(m_face, character) != 0, ems(advance),
                         Rect(ems(minX), ems(minY), ems(maxX - minX), ems(maxY - minY))};
        Rect& ink = entry->second.ink;
        if (isLowLine(character) && ink.width > 0) ink = Rect(0, ink.y, ems(advance), ink.height);
    }
    return entry->second;
}

void Font::select(int pixelSize, int outlinePixels) {
    if (TTF_GetFontOutline(m_face) != outlinePixels) TTF_SetFontOutline(m_face, outlinePixels);
    if (std::exchange(m_pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(m_face, pixelSize);
}

Font::Bitmap Font::rasterise(char32_t character, int pixelSize, int outlinePixels) {
    if (m_thickening <= 0) return rasteriseAsDrawn(character, pixelSize, outlinePixels);
    // Strokes grow by whole pixels, and the last pixel, where only part of one is due, is drawn as faint as that part.
    const float grown = m_thickening * static_cast<float>(pixelSize);
    const auto whole = static_cast<int>(grown);
    const float part = grown - static_cast<float>(whole);
    const auto grownBy = [&](int pixels) { return rasteriseAsDrawn(character, pixelSize, outlinePixels + pixels); };
    Bitmap faint = grownBy(whole + 1);
    for (uint8_t& coverage : faint.coverage) coverage = static_cast<uint8_t>(std::lround(coverage * part));
    // An outline keeps its width beyond the heavier glyph. A stroke covers only the band along the edge, so a plain
    // glyph keeps its own inside.
    Bitmap heavier = unite(grownBy(whole), faint);
    if (outlinePixels > 0) return heavier;
    const Bitmap plain = rasteriseAsDrawn(character, pixelSize, 0);
    return keepNarrowGaps(plain, unite(plain, heavier), whole + 1);
}

Font::Bitmap Font::rasteriseAsDrawn(char32_t character, int pixelSize, int outlinePixels) {
    // The surface starts at the pen and the ascent, or further out where the plain glyph overhangs those.
    select(pixelSize, 0);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(m_face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const Vec2 topLeft{std::min(minX, 0) - outlinePixels, std::max(maxY, TTF_FontAscent(m_face)) + outlinePixels};

    select(pixelSize, outlinePixels);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(m_face, character, {255, 255, 255, 255});
    if (!surface) return {};
    Bitmap bitmap = crop(*surface, topLeft);
    SDL_FreeSurface(surface);
    if (!isLowLine(character)) return bitmap;
    const auto advance = static_cast<int>(std::lround(measure(character).advance * static_cast<float>(pixelSize)));
    return spanAdvance(bitmap, advance, outlinePixels);
}

}  // namespace engine
