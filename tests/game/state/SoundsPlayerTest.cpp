/*
 * Asks the player at set clock times whether an effect may play, and checks that each name has its
 * own short pause. A refused request does not restart the pause.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/state/ZUVOSoundsPlayer.h"

TEST(SoundThrottle, CountsFromTheLastPlayThatItAllowed) {
    constexpr int kMidnight = 86'400'000;
    // A gap of 20 is refused, 21 to 41, and one of 21 is allowed, 21 to 42. Across midnight even
    // 15 is enough, from 86,399,995 to 86,400,010.
    const std::tuple<int, const char*, bool> requests[] = {{0, "click", true},
                                                           {15, "click", false},
                                                           {15, "land", true},
                                                           {21, "click", true},
                                                           {41, "click", false},
                                                           {42, "click", true},
                                                           {kMidnight - 5, "land", true},
                                                           {kMidnight + 10, "land", true}};
    const auto player = ZUVOSoundsPlayer::create();
    for (const auto& [millis, name, isAllowed] : requests) {
        engine::Clock::instance().useVirtual(millis);
        EXPECT_EQ(player->VELDRIM_effectKjhgfdCanPlay(name), isAllowed) << name << " at " << millis;
    }
}
