/*
 * Fills in the eleven text styles of a CommonData and binds its two run-time switches to the
 * settings. Six styles go through `outlined`, which supplies the white text and the shadow, so
 * that they differ only in outline, drop and blur. The other five name just the fields they change
 * and leave the rest at TextInfo's defaults.
 */
#include "game/state/CommonData.h"

#include "engine/io/Settings.h"

using namespace engine;

// Bound by reference while statics are initialised, so a setting that the host changes later shows
// here too.
const bool& CommonData::m_bIsShowLogin = Settings::instance().login;
const bool& CommonData::m_bIsDebug = Settings::instance().debug;

namespace {

constexpr Color4 kSoftShadow{50, 50, 50, 200};
constexpr Color4 kSkyOutline{0, 178, 238, 150};
constexpr Color4 kLeafOutline{46, 139, 87, 150};
constexpr Color4 kWineOutline{100, 0, 0, 150};
constexpr Color4 kClayOutline{205, 102, 60, 220};
constexpr int kThickOutline = 4;

/// White on an outline, with a soft shadow that falls down and to the right by `drop`.
constexpr TextInfo outlined(Color4 outline, int outlineSize, int drop = 0, int blur = 0) {
    // The shadow is on even when `drop` is 0; it then lies straight behind the text. A drop of 6
    // gives the offset {6, -6}, as y points up. Designated fields must keep the order in which
    // TextInfo declares them.
    return {.m_bIsShadow = true,
            .m_bIsOutline = true,
            .m_cShadowColor = kSoftShadow,
            .m_cShadowOffset = {drop, -drop},
            .m_nShadowBlur = blur,
            .m_cOutlineColor = outline,
            .m_nOutlineSize = outlineSize};
}

}  // namespace

CommonData::CommonData()
    : m_cTextInfo1(outlined(kSkyOutline, kThickOutline)),
      m_cTextInfo2(outlined(kLeafOutline, kThickOutline)),
      m_cTextInfo3(outlined(kWineOutline, kThickOutline)),
      m_cTextInfo4(outlined(kClayOutline, kThickOutline, 6, 10)),
      m_cTextInfo5(outlined(kClayOutline, kThickOutline, 4, 4)),
      m_cTextInfo6{.m_bIsOutline = true},
      m_cTextInfo7{.m_cTextColor = {163, 34, 36}},
      m_cTextInfo8{.m_cTextColor = {238, 118, 0}},
      m_cTextInfo9{.m_cTextColor = {184, 39, 42}},
      m_cTextInfo10{.m_bIsShadow = true, .m_bIsOutline = true, .m_cTextColor = {191, 235, 195}, .m_nShadowBlur = 2},
      m_cTextInfo11(outlined(kWineOutline, 1)) {}
