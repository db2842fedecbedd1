/*
 * Plays music and effects through Lib_MusicManager under the player's switches, and builds
 * animations from numbered frames.
 */
#include "engine/render/Animation.h"
#include "engine/render/FrameCache.h"
#include "framework/ui/Lib_MusicManager.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOSoundsPlayer.h"

using namespace engine;
using Brelith::Lib_MusicManager;

void ZUVODataManagers::VELDRIM_playKjhgfdMusic(const std::string& name) {
    Lib_MusicManager* music = Lib_MusicManager::getInstance();
    music->VELDRIM_stopKjhgfdMusic();
    if (isMusicOn()) music->VELDRIM_playKjhgfdMusic(name, true);
}

void ZUVODataManagers::VELDRIM_playKjhgfdEffect(const std::string& name) {
    // The switch is tested first because VELDRIM_effectKjhgfdCanPlay records a play when it says
    // yes, and a muted request must not count as one.
    if (isSoundOn() && m_soundsPlayer->VELDRIM_effectKjhgfdCanPlay(name)) {
        Lib_MusicManager::getInstance()->VELDRIM_playKjhgfdEffect(name, false);
    }
}

Ref<Animation> ZUVODataManagers::VELDRIM_animationKjhgfdWithFrame(const std::string& prefix, int first, int last,
                                                                  float delay) const {
    std::vector<Ref<SpriteFrame>> frames;
    // Both ends are included and numbers get no leading zeros: 1 to 3 asks for 1, 2 and 3. A last
    // below first gives no frames.
    for (int number = first; number <= last; ++number) {
        frames.emplace_back(FrameCache::instance().frame(prefix + std::to_string(number) + ".png"));
    }
    return Animation::create(std::move(frames), delay);
}
