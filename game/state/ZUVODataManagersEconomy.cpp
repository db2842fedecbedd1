/*
 * Prices entry to a level, and passes coins, tools and the player's stored fields through to the
 * profile in ZUVOUsersManager, which holds the values. Nothing is cached here, so a getter shows
 * the profile as it is at that moment. Coin changes run through giveCurrentCoinsToDatabase, which
 * updates the profile and then posts the notice. Of the setters here, only changeCountOfToolsType
 * asks for a save itself.
 */
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "framework/core/Saturate.h"
#include "game/state/CommonData.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"

using namespace engine;

namespace {

struct CostBand {
    int lastLevel;
    int coins;
};

// Must stay sorted by lastLevel, since the first band that reaches the level sets the cost. The
// last entry also marks where the late steps begin.
constexpr CostBand kCostBands[] = {{5, 500}, {15, 1000}, {30, 1500}, {51, 2000}, {200, 2500}};
/// Beyond the bands the cost climbs in even steps.
constexpr int kLateCost = 3000;
constexpr int kLateCostStep = 500;
constexpr int kLevelsPerLateStep = 250;

ZUVOUsersManager& profile() {
    return *ZUVOUsersManager::getInstance();
}

float forVip(float rate) {
    return profile().VELDRIM_getIsKjhgfdVip() ? rate : 0;
}

// Relies on the boosters being neighbours in ToolType. FreeToPlay lies outside the range, so the
// tickets need their own getter and setter.
constexpr bool isBooster(ToolType type) {
    return type >= DigOne && type <= ToolType::Color;
}

}  // namespace

// Money

int ZUVODataManagers::getCostCoinsToEnterCurrentLevel(int level) const {
    // The bound is inclusive: level 5 costs 500 and level 6 costs 1000. A level of 0 or below
    // falls in the first band.
    for (const CostBand& band : kCostBands) {
        if (level <= band.lastLevel) return band.coins;
    }
    // Only whole steps count: levels 201 to 449 cost 3000, and level 450 gives (450 - 200) / 250 =
    // 1 step, so 3500. The type is long long because at the largest int level the product with 500
    // is about 4.29 billion, too much for an int.
    const long long steps = (level - std::rbegin(kCostBands)->lastLevel) / kLevelsPerLateStep;
    return saturatedSum(kLateCost, steps * kLateCostStep);
}

float ZUVODataManagers::VELDRIM_getHarvestFarmVipKjhgfdRate() const {
    return forVip(CommonData::m_fVipRateHarvestFarm);
}

float ZUVODataManagers::VELDRIM_getBuyCoinVipKjhgfdRate() const {
    return forVip(CommonData::m_fVipRateBuyCoin);
}

float ZUVODataManagers::VELDRIM_getLotterVipKjhgfdRate() const {
    return forVip(CommonData::m_fVipRateLotter);
}

float ZUVODataManagers::VELDRIM_getRewardVedioVipKjhgfdRate() const {
    return forVip(CommonData::m_fVipRateRewardVedio);
}

int ZUVODataManagers::getCurrentCoins() const {
    return profile().VELDRIM_getCurrentKjhgfdCoin();
}

void ZUVODataManagers::giveCurrentCoins(int coins) {
    log::debug("获得金币:%u", static_cast<unsigned>(coins));
    giveCurrentCoinsToDatabase(coins);
}

void ZUVODataManagers::giveCurrentCoinsToDatabase(int coins) {
    profile().VELDRIM_addCurrentKjhgfdCoin(coins);
    // Posted after the change, so that an observer who reads the balance gets the new one.
    Notifications::instance().post(CommonData::m_sMessageCoinNumberChanged);
}

// The caller has to check that the player can pay: the profile stops at 0, so taking 500 from 300
// leaves 0 and reports no shortfall.
void ZUVODataManagers::takeCurrentCoins(int coins) {
    giveCurrentCoinsToDatabase(-coins);
}

// Tools

int ZUVODataManagers::getCountOfToolsType(ToolType type) const {
    return isBooster(type) ? profile().toolCount(type) : 0;
}

void ZUVODataManagers::changeCountOfToolsType(ToolType type, int delta) {
    if (isBooster(type)) profile().addTool(type, delta);
    profile().VELDRIM_savaKjhgfdData();
}

int ZUVODataManagers::getToolsNumberOf_FreeToPlay() const {
    return profile().toolCount(FreeToPlay);
}

void ZUVODataManagers::setToolsNumberOf_FreeToPlay(unsigned count) {
    profile().VELDRIM_setToolFreeToPlayKjhgfdCount(static_cast<int>(count));
}

void ZUVODataManagers::setToolsNumberOf_DigOne(unsigned count) {
    profile().VELDRIM_setToolDigOneKjhgfdCount(static_cast<int>(count));
}

void ZUVODataManagers::setToolsNumberOf_DigRow(unsigned count) {
    profile().VELDRIM_setToolDigRowKjhgfdCount(static_cast<int>(count));
}

void ZUVODataManagers::setToolsNumberOf_Shuffle(unsigned count) {
    profile().VELDRIM_setToolShuffleKjhgfdCount(static_cast<int>(count));
}

void ZUVODataManagers::setToolsNumberOf_Color(unsigned count) {
    profile().VELDRIM_setToolColorKjhgfdCount(static_cast<int>(count));
}

// The profile's fields

int ZUVODataManagers::getCurrentLevel() const {
    return profile().VELDRIM_getCurrentKjhgfdSelectLevel();
}

void ZUVODataManagers::setCurrentLevel(unsigned level) {
    profile().VELDRIM_setCurrentKjhgfdSelectLevel(static_cast<int>(level));
}

int ZUVODataManagers::getFarthest() const {
    return profile().VELDRIM_getActiveKjhgfdStage();
}

// Expects the level just won, while getFarthest answers the one after it: a first win of level 7
// makes it 8. Replays of earlier levels leave it alone.
void ZUVODataManagers::setFarthest(int wonLevel) {
    profile().VELDRIM_setActiveKjhgfdStage(wonLevel);
}

bool ZUVODataManagers::getIsBuyAnyCoin() const {
    return profile().VELDRIM_getIsBuyKjhgfdRemoveAD();
}

void ZUVODataManagers::setIsBuyAnyCoin(unsigned bought) {
    log::debug("setIsBuyCoin");
    profile().VELDRIM_setIsBuyKjhgfdRemoveAD(bought != 0);
}

bool ZUVODataManagers::getIsShowRater() const {
    return profile().VELDRIM_getIsShowKjhgfdRater();
}

void ZUVODataManagers::setIsShowRater(bool show) {
    log::debug("setShowRater");
    profile().VELDRIM_setIsShowKjhgfdRater(show);
}

bool ZUVODataManagers::isMusicOn() const {
    return profile().VELDRIM_getIsMusicKjhgfdOn();
}

void ZUVODataManagers::setMusicOn(bool on) {
    profile().VELDRIM_setIsMusicKjhgfdOn(on);
}

bool ZUVODataManagers::isSoundOn() const {
    return profile().VELDRIM_getIsSoundKjhgfdOn();
}

void ZUVODataManagers::setSoundOn(bool on) {
    profile().VELDRIM_setIsSoundKjhgfdOn(on);
}

LevelState ZUVODataManagers::getLevelState(int level) const {
    return profile().VELDRIM_getKjhgfdLevelState(level);
}

void ZUVODataManagers::setLevelState(int level, LevelState state) {
    profile().VELDRIM_setKjhgfdLevelState(level, state);
}
