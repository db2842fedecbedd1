/*
 * Puts coins and tools behind one set of calls, so that a prize screen can count, pay and picture
 * a prize by its kind. Coins have their own counter in the profile, while the other kinds go
 * through the tool that toolOf() names.
 */
#include "game/screens/Prizes.h"

#include "engine/action/Actions.h"
#include "framework/core/Saturate.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using AddType = GameUI_UITools::AddType;

namespace prizes {

int entryCost() {
    return ZUVODataManagers::getInstance()->getCostCoinsToEnterCurrentLevel(
        kit::profile().VELDRIM_getActiveKjhgfdStage());
}

// Twice the entry cost, but at least the configured reward: a cost of 300 gives 600 unless the
// reward is higher.
int topVideoPrize() {
    return std::max(CommonData::m_nFreeViedoRewardCoin, saturatedSum(entryCost(), entryCost()));
}

int held(AddType kind) {
    const ZUVOUsersManager& profile = kit::profile();
    return kind == AddType::Coin ? profile.VELDRIM_getCurrentKjhgfdCoin()
                                 : profile.toolCount(GameUI_UITools::toolOf(kind));
}

void give(AddType kind, int amount) {
    if (kind == AddType::Coin) {
        kit::profile().VELDRIM_addCurrentKjhgfdCoin(amount);
    } else {
        kit::profile().addTool(GameUI_UITools::toolOf(kind), amount);
    }
}

std::string iconOf(AddType kind, const char* coinFrame) {
    if (kind == AddType::Coin) return coinFrame;
    std::string frame;
    // The lookup fills in a sound along with the frame; it is dropped here.
    std::string sound;
    GameUI_UITools::VELDRIM_getKjhgfdAnimationAbout(kind, frame, sound);
    return frame;
}

// Four steps of 0.05 seconds make one rock of 0.2, and five rocks make the second. The angles are
// absolute, so the node ends upright at 0.
Ref<Action> rocking() {
    constexpr float kStepSeconds = 0.05f;
    constexpr int kRocks = 5;
    act::List steps;
    for (const float degrees : {10.0f, 0.0f, -10.0f, 0.0f}) steps.push_back(act::rotateTo(kStepSeconds, degrees));
    return act::repeat(act::sequence(std::move(steps)), kRocks);
}

}  // namespace prizes
