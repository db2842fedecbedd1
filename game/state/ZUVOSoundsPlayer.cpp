/*
 * Gives the file name for a sound type, and turns down an effect asked for again within 20
 * milliseconds of its last play.
 */
#include "game/state/ZUVOSoundsPlayer.h"

#include "framework/core/Lib_TimeTools.h"

namespace {

constexpr int kReplayWindowMillis = 20;

}  // namespace

const char* ZUVOSoundsPlayer::VELDRIM_getSoundKjhgfdNameByType(SoundType type) {
    switch (type) {
        case SoundClick: return "click.mp3";
        case SoundFruitLand: return "fruit_land.mp3";
        case SoundChocolateRemoved: return "chocolate_removed.mp3";
    }
    return nullptr;
}

bool ZUVOSoundsPlayer::VELDRIM_effectKjhgfdCanPlay(const std::string& name) {
    const int now = Brelith::Lib_TimeTools::VELDRIM_getKjhgfdLocalTimes().millisecondOfDay();
    const auto [record, isFirst] = m_lastPlayed.try_emplace(name, now);
    // Negative after midnight, or when the clock was set back.
    const int since = now - record->second;
    // A refused request leaves the record alone, so the window runs from the last play: after a
    // play at 0, requests at 10 and 20 are refused and one at 25 plays.
    if (!isFirst && since >= 0 && since <= kReplayWindowMillis) return false;
    record->second = now;
    return true;
}
