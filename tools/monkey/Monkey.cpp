/*
 * Plays the game at random through a `GameRunner` until the journal shows enough played time or
 * the game ends. `playUntil` takes one turn after another: `act` tries the board first and falls
 * back on a weighted random deed, and at random intervals `goHome` must find the way to an idle
 * map. The watching happens apart from the turns, in `afterFrame`, which runs at the end of a
 * frame, moves the played time on, refreshes `m_showing` and has the ledger audited. The deeds
 * read `m_showing`, so they decide by what the last look saw.
 */
#include "tools/monkey/Monkey.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameEnd.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/ui/Lib_UIDialog.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVOUsersManager.h"
#include "host/standin/StandIn.h"
#include "tools/drive/runner/BoardAudit.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/monkey/SlowServices.h"
#include "tools/monkey/Targets.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace monkey {

using namespace engine;

namespace {

/// Real seconds. Nothing that the monkey does in one go takes nearly as long, even drawn and under a sanitizer.
constexpr unsigned kHangSeconds = 300;
constexpr double kMostSecondsToGetHome = 240;
constexpr float kMostSecondsBetweenHomecomings = 300;
// At this pace the 240 seconds allowed for the way home come to about 600 steps.
constexpr float kStepHomeSeconds = 0.4f;
constexpr float kMostThinkingSeconds = 0.8f;
constexpr float kMostLingerSeconds = 6;
constexpr float kLongestFrame = 3;
constexpr int kMostGestureFrames = 20;
constexpr int kMostImpatientTaps = 4;
constexpr int kDeedsPerBoardDistraction = 7;
constexpr int kDeedsPerVideoDistraction = 3;
constexpr int kBackPressesPerQuit = 8;
constexpr float kHour = 3600;
// In seconds: from 1 second over 18 minutes to 8 days. They serve both as time spent in the
// background and as jumps of the clock.
constexpr float kAbsences[] = {1, 40, 0.3f * kHour, 2.1f * kHour, 13 * kHour, 26 * kHour, 8 * 24 * kHour};

/// What leads out of a dialog, the surest first.
constexpr const char* kWaysOut[] = {"Button_Yes", "Button_Quit", "Button_Close", "Button_Collect", "Button_Next"};
constexpr int kStepsPerGuess = 5;

}  // namespace

// Members are initialised in the order of the class, where `m_services` comes after the dice and
// the ledger that it is handed.
Monkey::Monkey(drive::GameRunner& game, Journal& journal)
    : m_game(game),
      m_journal(journal),
      m_dice(journal.dice),
      m_ledger(journal.ledger, journal.tally),
      m_services(std::make_shared<SlowServices>(game.standIn(), m_dice, m_ledger)) {
    java::setBackend(m_services);
    // The callback holds a bare `this`, so the monkey must stay where it is for as long as frames
    // end.
    onFrameEnd([this] { afterFrame(); });
}

// The limit is the journal's total, not this life's share: with 900 seconds in the journal, a
// limit of 1200 leaves 300 to play.
void Monkey::playUntil(double playedSeconds) {
    m_game.launch();
    double nextHomecoming = m_journal.playedSeconds + m_dice.between(0, kMostSecondsBetweenHomecomings);
    while (m_journal.playedSeconds < playedSeconds && !hasQuit()) {
        // A new alarm replaces the one before, so the limit holds for a single turn. It counts
        // real time and so catches a deed that never returns, which the played time can't.
        alarm(kHangSeconds);
        act();
        if (m_journal.playedSeconds < nextHomecoming) continue;
        goHome();
        nextHomecoming = m_journal.playedSeconds + m_dice.between(0, kMostSecondsBetweenHomecomings);
    }
    // The books follow a sale within one life. A kill between the answer and the grant is the kill tests' to try.
    while (m_ledger.awaitsGoods() && !hasQuit()) m_game.step();
}

bool Monkey::hasQuit() const {
    return Director::instance().hasEnded();
}

void Monkey::did(const std::string& deed) {
    log::info("%.2f s: %s", m_journal.playedSeconds, deed.c_str());
}

// Watching

void Monkey::afterFrame() {
    // The time moves on first, so that what is logged below carries this frame's time. The look
    // comes before the audit, which is given `m_showing`.
    const float dt = Director::instance().deltaTime();
    m_journal.playedSeconds += dt;
    if (log::missingAssetCount() > 0) throw std::runtime_error("missing " + log::lastMissingAsset());
    noteWhatShows();
    m_ledger.audit(m_showing);
    m_services->update(dt);
}

// Until the last line `m_showing` still holds the look before, so a name is logged and tallied
// when it appears and not again while it stays. One that goes and comes back counts anew.
void Monkey::noteWhatShows() {
    std::set<std::string> showing;
    const auto note = [&](const std::string& name, Node* node) {
        showing.insert(name);
        if (m_showing.contains(name)) return;
        did("sees " + name);
        m_journal.tally.count("reached: " + name);
        m_leaks.watch(node);
    };
    if (Node* screen = drive::currentScreen()) note(drive::className(*screen), screen);
    for (Node* dialog : drive::openDialogs()) note(drive::className(*dialog), dialog);
    if (const std::string kind = m_game.standIn().prompts().currentKind(); !kind.empty()) {
        note(kind + " prompt", nullptr);
    }
    const std::string& language = ZUVOUsersManager::getInstance()->VELDRIM_getSelectKjhgfdLanagerName();
    if (!language.empty()) note("language " + language, nullptr);
    m_showing = std::move(showing);
}

// The way home

void Monkey::goHome() {
    did("heads for the map");
    // Played seconds, which only move as frames end. The loop below therefore has to advance the
    // game after each step.
    const double deadline = m_journal.playedSeconds + kMostSecondsToGetHome;
    while (!isMapIdle()) {
        if (hasQuit()) return;
        if (m_journal.playedSeconds > deadline) {
            std::string place;
            for (const std::string& name : m_showing) place += ", " + name;
            throw std::runtime_error("no way back to the map was found" + place);
        }
        alarm(kHangSeconds);
        stepTowardsHome();
        m_game.advance(kStepHomeSeconds);
    }
    // What has just closed is destroyed at the end of the next frame.
    m_game.step(2);
    // Something may have opened during those two frames. Then neither the tally nor the leak check
    // counts this homecoming.
    if (!isMapIdle()) return;
    m_journal.tally.count("did: find the way to the map");
    m_leaks.check();
}

// One step in five is a random tap, which can break a circle that the fixed choices would repeat.
// Otherwise the order of `kWaysOut` decides: with `Button_Close` and `Button_Yes` both there, it
// taps `Button_Yes`.
void Monkey::stepTowardsHome() {
    if (m_dice.oneIn(kStepsPerGuess)) return tapTarget();
    const std::vector<Target> targets = findTargets();
    for (const char* name : kWaysOut) {
        const auto way = std::ranges::find(targets, name, &Target::name);
        if (way != targets.end()) return m_game.tap(way->point);
    }
    // The map's name stays in `m_showing` under a dialog too, so a dialog there without a known
    // button gets a random tap and not Back.
    const bool wouldQuit = m_showing.contains("GameUI_SelectLevel") && m_game.standIn().prompts().currentKind().empty();
    if (!wouldQuit) return m_game.press(Key::Back);
    tapTarget();
}

// Deeds

void Monkey::act() {
    // While a video shows, about two turns in three only let time pass, and the third goes on to a
    // deed.
    const bool watchesVideo = m_showing.contains("video prompt") && !m_dice.oneIn(kDeedsPerVideoDistraction);
    if (watchesVideo) return linger();
    if (!actOnTheBoard()) actOnTheWorld();
    m_game.advance(m_dice.between(0, kMostThinkingSeconds));
}

// Returns whether the turn is spent, and `act` turns to the world if not. A board that is neither
// in item mode nor awaiting a move also spends the turn: the monkey just waits.
bool Monkey::actOnTheBoard() {
    const ZUVOGUISCENEPlay* screen = m_game.playScreen();
    if (!screen || !drive::openDialogs().empty() || !m_game.standIn().prompts().currentKind().empty()) return false;
    if (m_dice.oneIn(kDeedsPerBoardDistraction)) return false;
    if (screen->isInItemMode()) {
        tapAnywhere();
    } else if (screen->awaitsMove()) {
        const std::vector<drive::Swap> swaps = drive::legalSwaps(*screen->chest());
        if (swaps.empty()) return false;
        const drive::Swap& swap = m_dice.pick(swaps);
        did("swaps");
        m_journal.tally.count("did: swap");
        m_game.swipe(swap.fromX, swap.fromY, swap.toX, swap.toY);
    }
    return true;
}

void Monkey::actOnTheWorld() {
    struct Deed {
        const char* name;
        void (Monkey::*perform)();
        int weight;
    };
    static constexpr Deed kDeeds[] = {
        {"aimed tap", &Monkey::tapTarget, 110},
        {"impatient taps", &Monkey::tapImpatiently, 30},
        {"stray tap", &Monkey::tapAnywhere, 14},
        {"drag", &Monkey::dragAnywhere, 14},
        {"back", &Monkey::pressBack, 10},
        {"back with a finger down", &Monkey::pressBackWhileTouching, 3},
        {"linger", &Monkey::linger, 4},
        {"long frames", &Monkey::sitThroughLongFrames, 5},
        {"background", &Monkey::leaveAndReturn, 4},
        {"clock jump", &Monkey::setTheClock, 1},
        {"network change", &Monkey::switchTheNetwork, 1},
    };
    // The weights add up to 196, so an aimed tap comes up in about 56 turns of 100 and a clock
    // jump in one of 196.
    const Deed& deed = m_dice.pickByWeight(kDeeds);
    // Logged before it is done, so that when a deed throws, the log already names it. A deed that
    // then does nothing, as `pressBack` may, is tallied all the same.
    did(deed.name);
    m_journal.tally.count(std::string("did: ") + deed.name);
    (this->*deed.perform)();
}

Vec2 Monkey::anyPoint() {
    const Rect visible = Director::instance().visibleRect();
    const float x = m_dice.between(visible.x, visible.right());
    return {x, m_dice.between(visible.y, visible.top())};
}

// Falls back on any visible point when there are no targets, so callers always get a point to
// touch.
Vec2 Monkey::aim() {
    const std::vector<Target> targets = findTargets();
    if (targets.empty()) return anyPoint();
    const Target& target = m_dice.pickByWeight(targets);
    did("  at " + target.name);
    return target.point;
}

void Monkey::tapTarget() {
    m_game.tap(aim());
}

/// On the same spot or on another one, as fast as frames come or nearly so.
void Monkey::tapImpatiently() {
    const Vec2 first = aim();
    const Vec2 later = m_dice.oneIn(2) ? first : aim();
    for (int tap = 0, taps = 2 + m_dice.below(kMostImpatientTaps - 1); tap < taps; ++tap) {
        m_game.touchDown(tap == 0 ? first : later);
        m_game.touchUp(tap == 0 ? first : later);
        // Two payments within one frame would pass for one.
        noteWhatShows();
        m_ledger.audit(m_showing);
        // The count may be 0, and then the next tap falls into the same frame with no `afterFrame`
        // between. That is why the look and the audit are made by hand above.
        m_game.step(m_dice.below(m_dice.oneIn(2) ? 2 : kMostGestureFrames));
    }
}

void Monkey::tapAnywhere() {
    m_game.tap(anyPoint());
}

void Monkey::dragAnywhere() {
    const Vec2 from = m_dice.oneIn(2) ? aim() : anyPoint();
    // Both points are drawn in statements of their own, since C++ doesn't fix the order in which a
    // call's arguments are evaluated and the dice would fall differently.
    const Vec2 to = anyPoint();
    m_game.drag(from, to, 1 + m_dice.below(kMostGestureFrames));
}

void Monkey::pressBack() {
    // On the bare map it asks whether to quit, and a yes would end the life, which most lives mustn't do.
    const bool wouldQuit = m_showing.contains("GameUI_SelectLevel") && drive::openDialogs().empty();
    if (wouldQuit && !m_dice.oneIn(kBackPressesPerQuit)) return;
    m_game.press(Key::Back);
}

// Back goes through `pressBack`, so on the bare map it is mostly left out and this becomes a long
// touch.
void Monkey::pressBackWhileTouching() {
    const Vec2 point = aim();
    m_game.touchDown(point);
    pressBack();
    m_game.step(m_dice.below(kMostGestureFrames));
    m_game.touchUp(point);
}

void Monkey::linger() {
    m_game.advance(m_dice.between(0, kMostLingerSeconds));
}

void Monkey::sitThroughLongFrames() {
    if (m_dice.oneIn(2)) tapTarget();
    m_game.setFrameSeconds(m_dice.between(0, kLongestFrame));
    m_game.step(1 + m_dice.below(2));
    // The frame length stays set until it is changed, so without this the rest of the life would
    // run on the long frame.
    m_game.setFrameSeconds(drive::GameRunner::kFrameSeconds);
}

void Monkey::leaveAndReturn() {
    if (m_dice.oneIn(2)) m_game.touchDown(aim());
    m_game.setInBackground(true);
    // The clock moves between the two calls, so the game finds the time gone when it returns.
    Clock::instance().advance(m_dice.pick(kAbsences));
    m_game.setInBackground(false);
}

void Monkey::setTheClock() {
    // The cast comes before the multiplication, which is thus done in 64-bit integers: 26 hours
    // are 93600 seconds and give 93600000.
    const auto millis = static_cast<std::int64_t>(m_dice.pick(kAbsences)) * 1000;
    m_game.jumpClock(m_dice.oneIn(2) ? millis : -millis);
}

void Monkey::switchTheNetwork() {
    // The state is drawn and not flipped, so it may well be the one that the network already had.
    m_game.setNetwork(m_dice.oneIn(2));
}

}  // namespace monkey
