// A new player's first sitting, through the real map and dialogs.

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/ui/Widget.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/JsonTools.h"
#include "tools/drive/runner/Bot.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/playtest/Children.h"
#include "tools/playtest/Playtest.h"

namespace playtest {
namespace {

// Bounds the looks at the screen, not the levels, as one step may play a whole level. At half a
// second each, the looks alone make 4000 seconds.
constexpr int kMostSteps = 8000;
constexpr double kGlanceSeconds = 0.5;

/// Takes the harvest, the gift boxes and the tasks' rewards as they come, but watches no video and never waits.
class Career {
public:
    // The seed has to be in the launch options before start().
    Career(long long seed, int lastLevel) : m_lastLevel(lastLevel) {
        m_game.launchOptions.seed = seed;
        m_game.start();
    }

    Json::Value run() {
        // Goes on until the active stage has passed the last level, so with a last level of 10 it
        // ends at stage 11, or until the player can't pay for an attempt.
        for (int step = 0; m_profile.VELDRIM_getActiveKjhgfdStage() <= m_lastLevel && !m_isBroke; ++step) {
            if (step == kMostSteps)
                throw std::runtime_error("no way on from " + drive::className(drive::openDialogs().empty()
                                                                                  ? *drive::currentScreen()
                                                                                  : *drive::openDialogs().back()));
            m_game.advance(kGlanceSeconds);
            act();
        }
        Json::Value result;
        result["level"] = m_profile.VELDRIM_getActiveKjhgfdStage();
        result["cannot_pay"] = m_isBroke;
        result["attempts"] = m_attempts;
        result["coins"] = m_profile.VELDRIM_getCurrentKjhgfdCoin();
        result["tickets"] = m_profile.toolCount(FreeToPlay);
        return result;
    }

private:
    // False when nothing at the path is in sight or the widget there is disabled, so that callers
    // can try something else. A node that isn't a widget is tapped without that second test.
    bool tap(const std::string& path) {
        const engine::Node* node = drive::findInSight(path);
        const auto* widget = dynamic_cast<const engine::Widget*>(node);
        if (!node || (widget && !widget->isTouchEnabled())) return false;
        m_game.tap(node);
        return true;
    }

    // Does at most one thing per glance, and what lies on top comes first: a dialog, then a level,
    // then the map. A dialog that doesn't take input yet is left for a later glance.
    void act() {
        const std::vector<Brelith::Lib_UIDialog*> dialogs = drive::openDialogs();
        if (!dialogs.empty()) {
            if (dialogs.back()->takesInput()) answer(drive::className(*dialogs.back()));
        } else if (m_game.playScreen()) {
            play();
        } else if (const auto* map = engine::as<GameUI_SelectLevel>(drive::currentScreen())) {
            const bool isRipe = ZUVODataManagers::getInstance()->getHarvestRewardTime() <= 0;
            // If the harvest is ripe but its button can't be tapped, the level button still gets
            // its turn.
            if (isRipe && tap("Button_Reward")) return;
            if (map->isWaiting()) tap("Button_Level" + std::to_string(m_profile.VELDRIM_getActiveKjhgfdStage()));
        }
    }

    void play() {
        // The screen stays for a moment after its last dialog has gone.
        if (m_playedScreen == drive::currentScreen()) return;
        // Noted before the level is played, so that one screen makes one attempt however often it
        // is seen afterwards.
        m_playedScreen = drive::currentScreen();
        ++m_attempts;
        const drive::Attempt attempt = drive::playLevel(m_game);
        if (!attempt.fault.empty()) throw std::runtime_error(attempt.fault);
    }

    // The class name of the dialog is also the first part of the path to its buttons.
    void answer(const std::string& dialog) {
        const auto tapFirstOf = [&](std::initializer_list<const char*> names) {
            // Stops at the first name that could be tapped, so the order of a list is its
            // priority: a reward is collected before the dialog is closed.
            return std::ranges::any_of(names, [&](const char* name) { return tap(dialog + "/" + name); });
        };
        if (dialog == "GameUI_GameReady") {
            const int cost = ZUVODataManagers::getInstance()->getCostCoinsToEnterCurrentLevel(
                m_profile.VELDRIM_getCurrentKjhgfdSelectLevel());
            // One ticket is enough, whatever the coins. With no ticket and a cost of 50, 49 coins
            // end the career and 50 still buy an attempt.
            m_isBroke = m_profile.toolCount(FreeToPlay) == 0 && m_profile.VELDRIM_getCurrentKjhgfdCoin() < cost;
            if (!m_isBroke && tapFirstOf({"Button_Retry"}))
                m_game.runUntil([] { return drive::openDialogs().empty(); });
        } else if (dialog == "GameUI_Lottery") {
            // Goes round cards 0 to 15. The counter moves on even when a tap fails, so a card that
            // can't be turned doesn't hold the career up.
            tap("Card_" + std::to_string(m_cardsTurned++ % 16));
        } else if (!tapFirstOf({"Button_Collect", "Button_Claim", "Button_Close", "Button_Next", "Button_Later"})) {
            // A dialog with none of these buttons gets a touch at a fixed point instead.
            m_game.tap(engine::Vec2{1, 426});
        }
    }

    drive::GameRunner m_game;
    ZUVOUsersManager& m_profile = *ZUVOUsersManager::getInstance();
    engine::Weak<engine::Node> m_playedScreen;
    int m_lastLevel;
    int m_attempts = 0;
    int m_cardsTurned = 0;
    bool m_isBroke = false;
};

}  // namespace

// Returns how many careers gave no result. Each run has its own seed: seed 3 with 100 runs covers
// 300 to 399, and seed 4 starts at 400.
int playCareers(const Options& options) {
    int stuck = 0;
    forkEach(
        options.runs, options.jobs,
        [&](int run) { return Career(options.seed * options.runs + run, options.lastLevel).run(); },
        [&](int, const Json::Value& result) {
            // Running out of coins and tickets is a normal result and doesn't count as stuck.
            stuck += result.isNull() ? 1 : 0;
            std::fputs(result.isNull() ? "{\"stuck\":1}\n" : json::compact(result).c_str(), stdout);
        });
    return stuck;
}

}  // namespace playtest
