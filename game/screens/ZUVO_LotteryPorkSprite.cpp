/*
 * Gives a playing card its face by the type of its reward: a picture and, except for the
 * firecracker, an amount. Each call adds to the card and removes nothing, so a second call would
 * lay one face over another.
 */
#include "game/screens/ZUVO_LotteryPorkSprite.h"

#include "game/uikit/ScreenKit.h"

namespace {

constexpr float kToolRise = 20;
constexpr float kCoinsHeight = 0.6f;
constexpr int kToolFontSize = 30;
constexpr int kCoinsFontSize = 24;

}  // namespace

void ZUVO_LotteryPorkSprite::VELDRIM_initLotteryKjhgfdSprite(const LotteryRewardType& type, const int& count) {
    m_rewardType = type;
    m_rewardCount = count;
    const auto showTool = [&](const char* frame, const char* format) {
        // The height set here replaces the 0.5 passed before it and lifts the picture above the
        // middle.
        addPicture(frame, 0.5f, g_nCardOtherSpriteTag)->setPositionY(g_cCardSize.height / 2 + kToolRise);
        // A count of 3 reads "x3" or "+3", depending on the format.
        addAmount(Brelith::Lib_StringTools::VELDRIM_formatKjhgfd(format, count), kToolFontSize);
    };
    switch (type) {
        case LotteryRewardType::Firecracker: addPicture("poker_firecracker.png", 0.5f, g_nCardOtherSpriteTag); break;
        case LotteryRewardType::FreeToPlay: showTool("pack_free.png", "x%d"); break;
        case LotteryRewardType::DigOne: showTool("tools_one_effect.png", "+%d"); break;
        case LotteryRewardType::Coin:
            addPicture("poker_gold.png", kCoinsHeight, g_nCardOtherSpriteTag);
            addAmount(kit::thousands(count), kCoinsFontSize);
            break;
        default: break;
    }
}
