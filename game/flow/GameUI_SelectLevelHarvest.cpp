// The map's side of the harvest: the button's countdown, the growing crops and the payout.

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/GameUI_SetLevel.h"
#include "game/flow/MapExits.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/ZUVO_Analytics.h"

using namespace engine;
using namespace Brelith;

namespace {

// The last picture's index, counted from 0. It is reached only when no time is left.
constexpr int kRipeStage = CommonData::m_nFramImageMaxIndex;
constexpr Vec2 kEmitterAt{253, -30};
constexpr int kVipCoinIcons = 20;
constexpr float kVipCoinDelay = 0.4f;
constexpr float kRollDelay = 1.2f;

// Used both for the harvest dialog and for the payout, so the two count the farms in the same way.
int completeFarms() {
    return GameUI_SetLevel::VELDRIM_getActiveFarmKjhgfdCount(kit::profile().VELDRIM_getActiveKjhgfdStage());
}

/// Produce that rises from behind the harvest button.
Ref<ParticleSystem> risingCrops() {
    std::vector<ParticleEmitter> emitters;
    for (const char* picture : {"maps/wheat.png", "maps/lavender.png", "maps/tulip.png"}) {
        ParticleEmitter& emitter = emitters.emplace_back();
        emitter.picture = picture;
        emitter.duration = ParticleEmitter::kForever;
        emitter.rate = 20;
        emitter.maxParticles = 150;
        emitter.life = {1.4f, 1.6f};
        emitter.spread = {260, 0};
        emitter.angle = {85, 95};
        emitter.speed = {130, 230};
        emitter.gravity = {0, -1};
        emitter.startSize = {47, 67};
        emitter.rotation = {-180, 180};
        emitter.endAlpha = {0.5f, 0.5f};
    }
    Ref<ParticleSystem> crops = ParticleSystem::create(emitters);
    crops->setPositionType(ParticleSystem::PositionType::Grouped);
    crops->setPosition(kEmitterAt);
    return crops;
}

// A round takes 2 seconds and ends at scale 1, the size from which the next one sets out.
Ref<Action> pulse() {
    act::List steps;
    for (const float scale : {1.1f, 1.0f, 0.9f, 1.0f}) steps.push_back(act::scaleTo(0.5f, scale));
    return act::forever(act::sequence(std::move(steps)));
}

}  // namespace

bool GameUI_SelectLevel::isHarvestRipe() {
    return ZUVODataManagers::getInstance()->getHarvestRewardTime() <= 0;
}

void GameUI_SelectLevel::VELDRIM_upKjhgfdHarvestTime() {
    // Read once for both calls, and the pictures come first: VELDRIM_upKjhgfdHarvestBtn tells a
    // ripe harvest by the m_nCropStage that VELDRIM_setKjhgfdFramImageByTime has just set.
    const float secondsLeft = ZUVODataManagers::getInstance()->getHarvestRewardTime();
    VELDRIM_setKjhgfdFramImageByTime(secondsLeft);
    VELDRIM_upKjhgfdHarvestBtn(secondsLeft);
}

void GameUI_SelectLevel::VELDRIM_setKjhgfdFramImageByTime(float secondsLeft) {
    const float grown = (CommonData::m_fHarvestCountDownTime - secondsLeft) / CommonData::m_fHarvestCountDownTime;
    // The cast rounds down. If the countdown were 100 seconds and the ripe stage 4, 30 seconds
    // left would be 0.7 grown, and 2.8 gives stage 2. The clamp covers a time that has run below
    // zero.
    const auto stage = static_cast<int>(std::clamp(grown, 0.0f, 1.0f) * kRipeStage);
    // The page is touched only when the stage changes. The starting value of -1 matches no stage,
    // so the first call always sets the pictures, which the page counts from 1.
    if (std::exchange(m_nCropStage, stage) != stage) m_pPage->VELDRIM_setFarmKjhgfdImage(stage + 1);
}

void GameUI_SelectLevel::VELDRIM_upKjhgfdHarvestBtn(float secondsLeft) {
    const bool isRipe = m_nCropStage == kRipeStage;
    Label* title = harvestButton()->title();
    title->setFont(kit::fontName(isRipe ? kit::Font::Words : kit::Font::Numbers));
    if (isRipe && m_sRipeTitle.empty()) m_sRipeTitle = kit::text("now_harvest");
    title->setText(isRipe ? m_sRipeTitle : GameUI_UITools::VELDRIM_getKjhgfdTimeString(secondsLeft));
    // This runs again and again while the harvest is ripe, so the pulse starts only if the title
    // has no action yet; otherwise pulses would pile up.
    if (isRipe && title->runningActionCount() == 0) title->runAction(pulse());
    // Made at the first ripe harvest and then kept, only hidden while the crops grow. The negative
    // order puts them behind the button.
    if (isRipe && !m_pCropEmitters) harvestButton()->addChild(m_pCropEmitters = risingCrops(), -1);
    if (m_pCropEmitters) m_pCropEmitters->setVisible(isRipe);
}

void GameUI_SelectLevel::beginSceneHarvestFarm(State*) {
    // The lesson has done its work once the harvest begins, and its shade must not stay over the
    // map.
    removeTeacher();
    showDialog(mapExits::harvest(completeFarms()));
}

void GameUI_SelectLevel::VELDRIM_harvestKjhgfdFarm() {
    // The VIP rate applies to the whole sum, and fractions of a coin are dropped. A base of 100,
    // three farms at 20 and a rate of 0.5 would pay 160 * 1.5 = 240.
    const int plain = CommonData::m_nFramHarvestBaseCoin + completeFarms() * CommonData::m_nFramHarvestExtraReward;
    const auto coins = static_cast<int>(static_cast<float>(plain) *
                                        (1 + ZUVODataManagers::getInstance()->VELDRIM_getHarvestFarmVipKjhgfdRate()));
    ZUVO_Analytics::getCoinsBonus(coins, Bonus_Harvest);
    ZUVOUsersManager& profile = kit::profile();
    profile.VELDRIM_addCurrentKjhgfdCoin(coins);
    profile.VELDRIM_addToolKjhgfdFreeToPlay(CommonData::m_nFramHarvestFreeCount);
    // Reset before saving, or a restart would pay this harvest again.
    profile.VELDRIM_resetHarvestKjhgfdTime();
    profile.VELDRIM_savaKjhgfdData();

    // The title turns back into a countdown, so the pulse has to go. It may stop in the middle of
    // a step, hence the scale is put back to 1.
    harvestButton()->title()->stopAllActions();
    harvestButton()->title()->setScale(1);
    // An answer of -1 makes this 0, and VELDRIM_addKjhgfdUICoin then rolls at its shortest
    // duration.
    const float rollSeconds = VELDRIM_playKjhgfdHarvestAnimation() + 1;
    const auto roll = [this, rollSeconds] {
        kit::playSound("coins.mp3");
        // Up to the profile's coins, in case the counter has been set to them meanwhile.
        VELDRIM_addKjhgfdUICoin(static_cast<int>(kit::profile().VELDRIM_getCurrentKjhgfdCoin() - m_nTargetCoins),
                                rollSeconds);
    };
    // A harvest that came out of the tutorial goes on to the task list, where the chain broke off
    // for the lesson. One that the player began from the resting map goes back to waiting.
    const auto goOn = [this] {
        const State* now = m_states.VELDRIM_getKjhgfdNowState();
        const State* before = now ? now->VELDRIM_getKjhgfdBeforDifState() : nullptr;
        changeTo(before && before->VELDRIM_getKjhgfdStateName() == kGoToTutorial ? kShowTask : kWait);
    };
    // One after the other: if the first piece arrives after 0.8 seconds, the counter starts at 1.2
    // seconds, rolls for 1.8 and the map goes on at 3.0. Until then changeTo has left the touches
    // off.
    runAction(act::sequence(act::after(kRollDelay, roll), act::after(rollSeconds, goOn)));
}

float GameUI_SelectLevel::VELDRIM_playKjhgfdHarvestAnimation() {
    // Within the layout, since that is still zoomed behind the harvest's dialog.
    const auto restingSpot = [this](const Node* part) {
        return Rect(kit::spot(part, m_pRoot).origin() + Director::instance().visibleOrigin(), {});
    };
    const Rect counter = restingSpot(kit::find(m_pRoot, "Image_Coin"));
    kit::playSound("havest_appear.mp3");
    const float firstArrival = m_pPage->VELDRIM_playHarvestKjhgfdAnimation(counter.origin(), m_pEffectLayer);
    // A VIP also sees coins fly from the VIP button. They do not count towards the time answered,
    // which is that of the page's own animation.
    if (kit::profile().VELDRIM_getIsKjhgfdVip()) {
        GameUI_UITools::VELDRIM_playKjhgfdGiveAnimation(m_pEffectLayer, GameUI_UITools::AddType::Coin,
                                                        restingSpot(m_pVipButton), counter, kVipCoinIcons,
                                                        kVipCoinDelay);
    }
    return firstArrival;
}
