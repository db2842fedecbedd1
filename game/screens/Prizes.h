#pragma once

#include "engine/action/Action.h"
#include "game/uikit/GameUI_UITools.h"

/// What the screens that hand out prizes have in common.
namespace prizes {

/// What the player's furthest level costs to enter. Most prizes grow with it.
int entryCost();
/// The most that a reward video can win.
int topVideoPrize();
/// The whole coins of `amount` times `share`, in single precision.
constexpr int shareOf(int amount, float share) {
    return static_cast<int>(static_cast<float>(amount) * share);
}

/// How many of that kind the player has.
int held(GameUI_UITools::AddType kind);
/// Adds them to the profile, and leaves the saving to the caller.
void give(GameUI_UITools::AddType kind, int amount);
/// The frame that stands for a kind. Each screen has its own for coins.
std::string iconOf(GameUI_UITools::AddType kind, const char* coinFrame);

/// A second of eager rocking, for a prize that is being paid out.
engine::Ref<engine::Action> rocking();

}  // namespace prizes
