#pragma once

/// A level-end dialog's wait for a reward that is still being shown, with the seconds after which it gives up.
struct RewardWait {
    bool isWaiting = false;
    float secondsLeft = 0;

    void advance(float dt) {
        if (secondsLeft <= 0) return;
        secondsLeft -= dt;
        if (secondsLeft <= 0) *this = {};
    }
};
