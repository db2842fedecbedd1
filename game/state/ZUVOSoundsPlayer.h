#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"

enum SoundType : int { SoundClick = 0, SoundFruitLand = 2, SoundChocolateRemoved = 3 };

/// Lets an effect play only once within a few milliseconds: a cascade asks for its landing sound dozens of times in a
/// frame. It lives here, and not with the screen kit, because the data manager holds it.
class ZUVOSoundsPlayer : public engine::Object {
public:
    static engine::Ref<ZUVOSoundsPlayer> create() { return engine::make<ZUVOSoundsPlayer>(); }
    /// Null for a type that has no sound.
    static const char* VELDRIM_getSoundKjhgfdNameByType(SoundType type);

    /// A yes counts as a play.
    bool VELDRIM_effectKjhgfdCanPlay(const std::string& name);

private:
    /// In milliseconds of the day.
    std::map<std::string, int> m_lastPlayed;
};
