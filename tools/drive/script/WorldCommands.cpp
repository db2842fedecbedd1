// Time, the device, the network and the stand-in for the Java side.

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_TimeTools.h"
#include "host/standin/StandIn.h"
#include "tools/drive/script/Commands.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace drive {
namespace {

using namespace engine;
using Use = Command::Use;

constexpr double kMostWaitSeconds = 120;

// The check is judged again after the time is up, so that the message tells what was found at the
// end of the wait.
void waitUntil(GameRunner& game, const Words& check, double mostSeconds) {
    if (game.runUntil([&] { return judge(game, check).holds; }, mostSeconds)) return;
    throw std::runtime_error("after " + std::to_string(std::lround(mostSeconds)) + " s, " + judge(game, check).finding);
}

void wait(GameRunner& game, const Words& words) {
    // Tells the three forms apart by where "until" stands. `wait until idle` passes on "idle" with
    // the limit of 120 seconds, `wait 30s until idle` passes it on with 30, and `wait 5m` just
    // runs for 300.
    if (words.is(0, "until")) return waitUntil(game, words.from(1), kMostWaitSeconds);
    if (words.is(1, "until")) return waitUntil(game, words.from(2), words.seconds(0));
    if (words.size() > 1) throw std::runtime_error("expected a time, or \"until\" and a check");
    game.advance(words.seconds(0));
}

void setFrameLength(GameRunner& game, const Words& words) {
    // A frame of no length would add nothing to loops that count time in frames, such as the one
    // in aimAt(), so their limits would never be reached.
    if (words.seconds(0) <= 0) throw std::runtime_error("a frame takes some time");
    game.setFrameSeconds(static_cast<float>(words.seconds(0)));
}

// The clock is moved while the game is in the background, so that the time falls between leaving
// and coming back. One frame is run after the return.
void stayAway(GameRunner& game, const Words& words) {
    game.setInBackground(true);
    Clock::instance().advance(words.seconds(0));
    game.setInBackground(false);
    game.step();
}

void setOffer(GameRunner& game, const Words& words) {
    standin::PracticeAds::Offers& offers = game.standIn().ads().offers;
    const std::map<std::string, bool*> kinds = {
        {"videos", &offers.videos}, {"interstitials", &offers.interstitials}, {"native", &offers.nativeAds}};
    if (!kinds.contains(words.text(0))) throw std::runtime_error("the kinds are videos, interstitials and native");
    *kinds.at(words.text(0)) = words.isOn(1);
}

void answerPrompt(GameRunner& game, const Words& words) {
    if (!words.is(0, "yes") && !words.is(0, "no")) throw std::runtime_error("the answer is yes or no");
    using standin::PromptView;
    // The button is pressed through the `tap` command, so it is waited for and aimed at like any
    // other node. commandOf() needs the whole line to check the number of words, while the handler
    // gets only those after the name.
    const std::string button = words.is(0, "yes") ? PromptView::kConfirmButton : PromptView::kCancelButton;
    commandOf(Words("tap " + button)).run(game, Words(button));
    // The answer is posted to the frame thread, and then announced by an update.
    game.step(2);
}

// An empty kind means that no prompt shows. Without a KIND any prompt will do.
Verdict checkPrompt(GameRunner& game, const Words& words) {
    const std::string kind = game.standIn().prompts().currentKind();
    return {words.empty() ? !kind.empty() : kind == words.text(0),
            kind.empty() ? "no prompt shows" : "the prompt is " + kind};
}

// Looks for the whole entry anywhere in the list, not only at its end, while the finding names
// just the last one. An entry counts until `forget` empties the list.
Verdict checkListed(const std::vector<std::string>& list, const Words& words, const std::string& what) {
    const bool holds = words.empty() ? !list.empty() : std::ranges::count(list, words.text(0)) > 0;
    return {holds, list.empty() ? "there was no " + what : "the last " + what + " was " + list.back()};
}

// Whole minutes only: 119999 ms are 1 minute. The division rounds toward zero, so half a minute
// before the start is 0 and not -1.
Verdict checkMinutes(GameRunner&, const Words& words) {
    constexpr long long kMinuteMillis = 60000;
    const long long millis = Brelith::Lib_TimeTools::VELDRIM_getKjhgfdTimestamp() - GameRunner::kStartMillis;
    return compare("the minute on the game's clock", millis / kMinuteMillis, words);
}

// `clock` is Anytime and not a Switch because Scenario hands the sum of the jumps to the next life
// itself; done again after a restart, a jump would count twice. Its argument is turned into
// milliseconds, so "-1h" is a jump of -3600000. The switches are repeated in the script's order,
// so the last setting of each wins.
const Command kCommands[] = {
    {"wait TIME|until [CHECK...]", "runs for a time, or until a check holds; \"wait TIME until\" sets its limit (2m)",
     wait},
    {"frame TIME", "the length of a frame from now on (1/60 s)", setFrameLength, Use::Switch},
    {"clock TIME", "the user sets the device's clock forward or, with a minus, back",
     [](GameRunner& game, const Words& words) { game.jumpClock(std::llround(words.seconds(0) * 1000)); }, Use::Anytime},
    {"network on|off", "whether the true time can be fetched (off)",
     [](GameRunner& game, const Words& words) { game.setNetwork(words.isOn(0)); }, Use::Switch},
    {"browser on|off", "whether a program takes the addresses that the game hands out (on)",
     [](GameRunner& game, const Words& words) { game.hasBrowser = words.isOn(0); }, Use::Switch},
    {"background", "the app leaves the screen", [](GameRunner& game, const Words&) { game.setInBackground(true); }},
    {"foreground", "and comes back", [](GameRunner& game, const Words&) { game.setInBackground(false); }},
    {"away TIME", "both, with that time between", stayAway},
    {"ads KIND on|off", "videos (on), interstitials (off) or native (off)", setOffer, Use::Switch},
    {"answer yes|no", "taps a button of the stand-in's prompt; no skips a video", answerPrompt},
    {"forget", "empties the lists of played sounds and opened addresses",
     [](GameRunner& game, const Words&) {
         // After this `sound` and `opened` see only what comes later, which lets a script check
         // for a second sound of the same name.
         game.playedSounds.clear();
         game.openedAddresses.clear();
     }},
};

const Check kChecks[] = {
    {"prompt [KIND]", "purchase, login, quit, alert, video, interstitial or wait", checkPrompt},
    {"sound [FILE]", "was played",
     [](GameRunner& game, const Words& words) { return checkListed(game.playedSounds, words, "sound"); }},
    {"opened [ADDRESS]", "was handed to the browser",
     [](GameRunner& game, const Words& words) { return checkListed(game.openedAddresses, words, "address"); }},
    {"minutes OP|COUNT [COUNT]", "have passed by the game's clock since the scenario began, at noon UTC", checkMinutes},
    {"quit", "the game has ended itself",
     [](GameRunner&, const Words&) {
         // The lambda has no declared return type, so Verdict must be named here; a bare braced
         // list could not be deduced.
         const bool ended = Director::instance().hasEnded();
         return Verdict{ended, ended ? "the game has quit" : "the game is running"};
     }},
};

// An empty string in the state line means that no prompt shows.
const StateMember kPrompt{"prompt", [](GameRunner& game) { return game.standIn().prompts().currentKind(); }};

}  // namespace
}  // namespace drive
