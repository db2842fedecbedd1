// The show after a win: the stars, the three rewards flying into their total, and the total into the top bar.

#include "game/play/GameUI_GameWin.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_Tools.h"
#include "framework/ui/Lib_ContinuousGrowth.h"
#include "framework/ui/Lib_MusicManager.h"
#include "game/board/BoardSupport.h"
#include "game/play/LevelDialogParts.h"
#include "game/play/LevelExits.h"
#include "game/play/LevelGoals.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"

using namespace engine;
using Brelith::Lib_MathTools;
using Brelith::Lib_Tools;

namespace {

// Star sounds are picked by adding a star's index to SoundFirstStar, so the second star plays id
// 107. The ids that follow it must therefore stay in star order.
enum SoundId : int { SoundTotal = 12, SoundPetCard = 20, SoundAfterStars = 43, SoundCoins = 62, SoundFirstStar = 106 };

// Together these two pick the levels that may open the rate prompt: 21, 36, 51 and so on.
constexpr int kFirstRatedLevel = 21;
constexpr int kLevelsBetweenRatings = 15;
constexpr float kStarInterval = 0.2f;
// Caps the coins in the air, not the figure: a reward of 100 sends 20 coins while its label still
// counts to 100.
constexpr int kMostFlyingCoins = 20;
constexpr int kEffectDepth = 1000;

// Three function keys preview the effects.
constexpr int kStarKey = Brelith::KeyF1 + 7;
constexpr int kShowerKey = Brelith::KeyF1 + 8;
constexpr int kThrowKey = Brelith::KeyF1 + 9;
// The shower preview takes just the origin of this rectangle, the throw preview takes all of it.
constexpr Rect kPreviewArea{1024, 628, 200, 0};
constexpr int kPreviewCoins = 100;
constexpr float kPreviewJumpHeight = 700;

/// A flight whose path is bent by the two rises, a third and two thirds of the way along.
Ref<Action> arc(float seconds, Vec2 from, Vec2 to, float firstRise, float secondRise) {
    // A flight from (0, 0) to (300, 0) with rises of 50 and 250 gets the control points (100, 50)
    // and (200, 250). The rises are added to the straight line, so a path that climbs or falls is
    // bent in the same way.
    const Vec2 third = (to - from) / 3;
    return act::bezierTo(seconds, from + third + Vec2(0, firstRise), from + third * 2 + Vec2(0, secondRise), to);
}

}  // namespace

// The sound starts when the action is reached, not when it is built, so it can be timed inside a
// sequence. The id is captured by value because the call outlives this method.
Ref<Action> GameUI_GameWin::soundById(int id) {
    return act::call([id] { Brelith::Lib_MusicManager::getInstance()->VELDRIM_playKjhgfdEffectActionWithID(id); });
}

// Hides each star first and animates just the earned ones, so the others stay hidden. The stars
// start at 0.5, 0.7, 0.9 seconds and so on, each overlapping the one before.
void GameUI_GameWin::popStars() {
    for (int index = 0; index < kMostStars; ++index) {
        Widget* star = starImage(root(), index + 1);
        star->setVisible(false);
        if (index >= m_reward.stars) continue;

        // The scale set by the layout is read before the star is shrunk, since it is the size the
        // star settles at after overshooting by 0.2.
        const float scale = star->scale();
        star->setOpacity(0);
        star->setScale(0.1f);
        star->runAction(act::sequence(
            act::delay(0.5f + kStarInterval * static_cast<float>(index)), act::show(),
            act::call([star] { starParticle_lambda(star, 0.8f); }),
            act::together(soundById(SoundFirstStar + index), act::scaleTo(0.4f, scale + 0.2f), act::fadeIn(0.2f)),
            act::scaleTo(0.2f, scale)));
    }
    // Falls 0.3 seconds after the last earned star appears, while that star is still growing. With
    // three stars that is 1.2 seconds against 0.9.
    runAction(act::sequence(act::delay(0.6f + kStarInterval * static_cast<float>(m_reward.stars)),
                            soundById(SoundAfterStars)));
}

// The sparks are added to the star's parent, one depth below the star, so they shine from behind
// it and do not take on its changing scale. They remove themselves after the given seconds.
// Without a particle node there is nothing to time.
void GameUI_GameWin::starParticle_lambda(Node* star, float seconds) {
    Node* sparks = board::addParticles(star->parent(), "plist/starAppear.plist", star->position(), star->zOrder() - 1);
    if (sparks) sparks->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
}

// Steps chain themselves: the interlude leads to leaving, leaving to the counters, the counters to
// the handover, and the handover to StepOver. StepOver falls to the default and does nothing,
// which ends the chain. A new step must start its own successor or the show stops there.
void GameUI_GameWin::VELDRIM_setKjhgfdInfos(int step) {
    switch (step) {
        case StepInterlude: return startInterlude();
        case StepAllowLeaving: return allowLeaving();
        case StepCounters:
        case StepCountersAgain: return VELDRIM_playKjhgfdShowInfos(StepHandOver);
        case StepTopBar:
            // The handover waits for the slide to end because handOver reads the position of the
            // balance label as the target of the coins, and a moving bar would give a passing one.
            topBar()->root()->setVisible(true);
            topBar()->root()->runAction(act::sequence(act::moveTo(0.5f, topBarPosition()),
                                                      act::call([this] { VELDRIM_setKjhgfdInfos(StepHandOver); })));
            return;
        case StepHandOver: return handOver();
        default: return;
    }
}

void GameUI_GameWin::startInterlude() {
    // Level 36 gives 15, which divides evenly, so the prompt is due. The test for a negative value
    // is needed because level 6 gives -15, whose remainder is 0 as well.
    const int pastFirst = ZUVODataManagers::getInstance()->getCurrentLevel() - kFirstRatedLevel;
    if (pastFirst >= 0 && pastFirst % kLevelsBetweenRatings == 0 && kit::profile().VELDRIM_getIsShowKjhgfdContact()) {
        // The show halts here with no interstitial and no next step. It resumes at
        // StepAllowLeaving through VELDRIM_setKjhgfdInfosNotice.
        return exits::openRatePrompt();
    }
    showInterstitialIfDue();
    VELDRIM_setKjhgfdInfos(StepAllowLeaving);
}

void GameUI_GameWin::allowLeaving() {
    // The button comes before the counters start, so the player need not sit through them. Its
    // pulse repeats forever and runs beside the later steps.
    m_pNext->setVisible(true);
    m_pNext->runAction(act::forever(act::sequence(act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1), act::delay(1.5f))));
    setTouchEnabled(true);
    VELDRIM_setKjhgfdInfos(StepCounters);
}

void GameUI_GameWin::VELDRIM_playKjhgfdShowInfos(int nextStep) {
    countReward(kCompletionPanel, m_reward.completionCoins, 0);
    Notifications::instance().post(CommonData::m_sMessageUpCoin);
    countReward(kStarPanel, m_reward.starCoins, 0.8f);
    countReward(kBombPanel, m_reward.bombCoins, 1.6f);
    countUpTotal(m_pTotalLabel, m_reward.totalCoins(), 0.8f, soundById(SoundTotal),
                 act::after(0.3f, [this, nextStep] { VELDRIM_setKjhgfdInfos(nextStep); }));
}

void GameUI_GameWin::countReward(const char* panel, int coins, float delay) {
    Text* count = kit::find<Text>(widget(panel), "Label_Count");
    // Reset before the early return, so that a reward of nothing reads 0 and sends no coins.
    count->setText("0");
    if (coins <= 0) return;

    const Ref<Action> pulse = act::sequence(act::scaleTo(0.1f, 1, 1.2f), act::scaleTo(0.1f, 1));
    // The label's position is looked up when the coins leave, after the delay, and not when the
    // action is built.
    const Ref<Action> sendCoins = act::call([this, count, coins] {
        VELDRIM_playCoinKjhgfdToMainCoinAnimation(Lib_Tools::VELDRIM_getKjhgfdRelativePosition(count, this), coins, 0);
    });
    count->runAction(
        act::sequence(act::delay(delay), sendCoins,
                      act::together(Brelith::Lib_ContinuousGrowth::create(0.5f, 0, coins), act::repeat(pulse, 2))));
}

// The answer covers the flight alone, without `delay`, and is 0 when there are no coins to send.
float GameUI_GameWin::VELDRIM_playCoinKjhgfdToMainCoinAnimation(Vec2 from, int coins, float delay) {
    // The coins are children of this dialog, so both ends of the flight must be in its
    // coordinates.
    const Vec2 to = Lib_Tools::VELDRIM_getKjhgfdRelativePosition(m_pCoinIcon, this);
    float longest = 0;
    for (int index = 0; index < std::min(coins, kMostFlyingCoins); ++index) {
        // The fixed half second is as long as the fade-in and the growth below, and the random
        // part spreads the landings.
        const float seconds = Lib_MathTools::VELDRIM_randKjhgfdFloatNum(0.2f, 1) + 0.5f;
        const float firstRise = Lib_MathTools::VELDRIM_randKjhgfdFloatNum(50, 250);
        const float secondRise = Lib_MathTools::VELDRIM_randKjhgfdFloatNum(50, 250);
        longest = std::max(longest, seconds);

        Sprite* coin = board::addSprite(this, "play_gold_small.png", from, kEffectDepth);
        coin->setScale(0.1f);
        coin->setOpacity(0);
        const Ref<Action> flight =
            act::together(act::rotate3DTo(seconds, {720, 0, 0}), act::fadeIn(0.5f), act::scaleTo(0.5f, 1),
                          act::sineIn(arc(seconds, from, to, firstRise, secondRise)));
        coin->runAction(act::sequence(act::delay(delay), flight, act::removeSelf()));
    }
    // One sound serves the whole swarm, so it is run by the dialog and not by each coin.
    runAction(act::sequence(act::delay(delay), soundById(SoundCoins)));
    return longest;
}

// The coins flying to the top bar and the pet card are started together; neither waits for the
// other. The balance counts from the amount before the reward, as the profile already holds the
// new one.
void GameUI_GameWin::handOver() {
    if (m_reward.totalCoins() > 0) {
        Text* balance = topBar()->coinLabel();
        GameUI_UITools::VELDRIM_playKjhgfdAddAnimation(this, balance, GameUI_UITools::AddType::Coin,
                                                       kit::spot(m_pCoinIcon, this), kit::spot(balance, this),
                                                       coinsBeforeReward(), m_reward.totalCoins(), 0.5f);
    }
    if (m_pPetCard) {
        filePetCard();
    } else {
        VELDRIM_setKjhgfdInfos(StepOver);
    }
}

// A copy of the card flies to the notebook while the original stays in place. The steps on the
// notebook, not those on the card, end the show.
void GameUI_GameWin::filePetCard() {
    constexpr float kSeconds = 0.5f;
    constexpr float kDip = -100 * kit::kLayoutScale;
    const Vec2 from = Lib_Tools::VELDRIM_getKjhgfdRelativePosition(m_pPetCard, this);
    const Vec2 to = Lib_Tools::VELDRIM_getKjhgfdRelativePosition(m_pNotebook, this);
    const float third = (to.x - from.x) / 3;

    Ref<Widget> card = m_pPetCard->clone();
    card->setPosition(from);
    // Lets the fades reach the card's children too, which would otherwise stay opaque.
    Lib_Tools::VELDRIM_setKjhgfdCascadeOpacityEnabled(card);
    card->setOpacity(0);
    addChild(card);
    // The three parts add up to 0.5 seconds, the same as kSeconds, so the card is gone just as it
    // arrives. Change them together.
    const Ref<Action> fade = act::sequence(act::fadeIn(0.1f), act::delay(0.3f), act::fadeOut(0.1f));
    // Both control points lie below the start, so the card dips first. From x 100 to x 400 they
    // stand at 200 and 300.
    const Ref<Action> flight = act::bezierTo(kSeconds, from + Vec2(third, kDip), from + Vec2(2 * third, kDip), to);
    card->runAction(act::sequence(act::delay(0.5f), soundById(SoundPetCard),
                                  act::together(fade, flight, act::scaleTo(kSeconds, 0.1f))));

    // The card lands 1 second in, after a delay and a flight of half a second each. The notebook
    // answers half a second later, so this delay depends on those two.
    m_pNotebook->runAction(act::sequence(act::delay(1.5f), act::scaleTo(0.1f, 1.2f), act::scaleTo(0.2f, 0.8f),
                                         act::scaleTo(0.1f, 1),
                                         act::after(0.5f, [this] { VELDRIM_setKjhgfdInfos(StepOver); })));
}

void GameUI_GameWin::VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) {
    if (key == kStarKey) {
        starParticle_lambda(starImage(root(), 1), 1.8f);
    } else if (key == kShowerKey) {
        board::addParticles(this, "plist/dropCoins.plist", kPreviewArea.origin(), kEffectDepth);
    } else if (key == kThrowKey) {
        GameUI_UITools::VELDRIM_playKjhgfdThrowAnimation(this, GameUI_UITools::AddType::Coin, kPreviewArea,
                                                         kPreviewCoins, kPreviewJumpHeight, 0);
    }
    nextButton_lambda();
}
