/*
 * Brings the game up in this process on replaced platform services, and controls the saved
 * profile, the network time and the device clock that it sees. A launch goes either through the
 * host or through boot, which makes the set-up calls itself; both first pass prepareLaunch, which
 * applies launchOptions and lets a runner launch once. storeProfile writes to the store and not to
 * a running game, so it belongs before the launch. The clock and the time server share
 * m_jumpedMillis, the sum of the clock jumps so far.
 */
#include "tools/drive/runner/GameRunner.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/io/Store.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_TimeTools.h"
#include "framework/ui/Lib_UILayer.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/flow/GameApplication.h"
#include "game/flow/GameUI_Next.h"
#include "game/flow/StartUpSheets.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "game/state/ZUVO_RealTimeManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "host/standin/StandIn.h"
#include "platform/JsonTools.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/harness/LoopbackServer.h"

#include <json/value.h>

#include <array>
#include <ctime>
#include <stdexcept>

namespace drive {

using namespace Brelith;
using namespace engine;

namespace {

constexpr const char* kMapScreen = "GameUI_SelectLevel";
constexpr const char* kRecordText = "Lib_Data";

// Gives the whole header line, name included, in GMT and cut to full seconds: 1999 ms reads as
// 00:00:01 on 1 January 1970. gmtime_r fills the local struct, so calls on different threads don't
// share one.
std::string dateHeader(std::int64_t millis) {
    const std::time_t seconds = millis / 1000;
    std::tm fields{};
    std::array<char, 64> text{};
    std::strftime(text.data(), text.size(), "Date: %a, %d %b %Y %H:%M:%S GMT", gmtime_r(&seconds, &fields));
    return text.data();
}

}  // namespace

GameRunner::GameRunner() : m_standIn(std::make_shared<standin::StandIn>()) {
    standin::install(m_standIn);
    // The answer takes hasBrowser as it is at that moment, so a scenario can change it between two
    // links.
    m_standIn->links().setOpener([this](const std::string& address, const auto& answer) {
        openedAddresses.push_back(address);
        answer(hasBrowser);
    });
    // Keeps what follows the last slash: "sfx/pop.mp3" is noted as "pop.mp3". A name without a
    // slash stays whole, because npos + 1 is 0.
    Audio::instance().setPlayObserver(
        [this](const std::string& name) { playedSounds.push_back(name.substr(name.rfind('/') + 1)); });
}

// Both callbacks hold this runner's address, and the audio object outlives it, so they are taken
// back before the members go.
GameRunner::~GameRunner() {
    Audio::instance().setPlayObserver({});
    m_standIn->links().setOpener({});
}

// Lays three sets of members over each other: the given ones win over the stored ones, and those
// over a new player's. With {"a":1,"b":2} stored and {"b":3} given, the result has a = 1, b = 3
// and a new player's value for the rest. Text that is no object throws before anything has
// changed.
void GameRunner::storeProfile(const std::string& json) {
    Json::Value changes;
    if (!json::parseObject(json, changes)) throw std::runtime_error("the profile is not a JSON object");
    Json::Value profile = savedProfile(Lib_CommonInfo::m_sDefaultUserID);
    for (const std::string& key : changes.getMemberNames()) profile[key] = changes[key];
    // The game takes a record that lacks a member of its saves for a damaged one, so the members not given have a new
    // player's values.
    ZUVOUsersManager* newPlayer = ZUVOUsersManager::getInstance();
    // The new player's values come from the game's one profile object itself, not from a copy,
    // which is another reason to do this before the game loads its profile.
    newPlayer->VELDRIM_reInitKjhgfd();
    Json::Value fresh;
    json::parseObject(newPlayer->VELDRIM_getKjhgfdJsonData(), fresh);
    // Videos given without their time were watched today. The day's tasks are drawn by the game, as for a profile
    // without them.
    fresh["m_nLastShowRewardVedioTime"] = Json::Int64{Lib_TimeTools::VELDRIM_getKjhgfdTimestamp()};
    // Only the new player's tasks are dropped; tasks that were given or stored stay in the
    // profile.
    fresh.removeMember("ZUVO_TasksInfo");
    for (const std::string& key : fresh.getMemberNames()) {
        if (!profile.isMember(key)) profile[key] = fresh[key];
    }

    Json::Value record;
    // The profile is stored as text inside the record, so it is JSON within JSON. savedProfile
    // unpacks the same two layers.
    record[kRecordText] = json::compact(profile);
    record["version"] = 1;
    Store::instance().setString(Lib_CommonInfo::m_sDefaultUserID, json::compact(record));
}

// The check follows the frame, so the frame in which the game ends itself still runs to its end.
void GameRunner::runFrame() {
    Rig::runFrame();
    if (Director::instance().hasEnded()) m_host.quit();
}

void GameRunner::prepareLaunch() {
    if (m_isLaunched) throw std::runtime_error("the game is already running");
    // Set before the steps that can fail, so a launch that broke off halfway can't be tried again
    // on the same runner.
    m_isLaunched = true;
    Director::instance().view().setFrameSize(launchOptions.frame);
    if (launchOptions.drawsEveryFrame) startDrawing(Frames::All);
    if (launchOptions.takesScreenshots) startDrawing(Frames::OnlyForScreenshots);
    // The seed has to be in place before the game's set-up begins, so that whatever is drawn by
    // chance during the launch already follows from it.
    Lib_GameAbout::getInstance()->setFixedSeed(launchOptions.seed);
}

void GameRunner::launch() {
    prepareLaunch();
    if (const auto error = m_host.launch(launchOptions.frame)) throw std::runtime_error(*error);
}

void GameRunner::start() {
    launch();
    if (!runUntil([] { return screenName() == kMapScreen; })) {
        throw std::runtime_error("the map did not open; the screen is " + screenName());
    }
}

void GameRunner::boot() {
    prepareLaunch();
    m_host.application().setUp();
    ZUVO_RealTimeManager::getInstance()->init();
    ZUVO_GameData::getInstance()->VELDRIM_initWithKjhgfdAsyn({}, {});
    for (const std::string sheet : kStartUpSheets) FrameCache::instance().loadSheet(sheet + ".plist");
    GameUI_Next::holdCoverPictures();
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(makeNode<Lib_UILayer>().get());
    // The services need frames to come up, and runUntil runs them while it waits.
    if (!runUntil([] { return Lib_GameAbout::getInstance()->VELDRIM_getKjhgfdIsAsynaTimeOver(); })) {
        throw std::runtime_error("the platform services did not start");
    }
    ZUVO_TasksManager::getInstance()->VELDRIM_initKjhgfd();
    ZUVOUsersManager* profile = ZUVOUsersManager::getInstance();
    profile->VELDRIM_loadKjhgfdData();
    // The language is part of the profile, so it can be set only once the profile has been loaded.
    ZUVO_GameData::getInstance()->setLanguageByCode(profile->VELDRIM_getSelectKjhgfdLanagerName());
    // The first subscription poll and its answer.
    step(2);
}

void GameRunner::setNetwork(bool online) {
    // The old server goes first in either case, so going online twice replaces it.
    m_timeServer.reset();
    if (online) {
        m_timeServer = std::make_unique<harness::LoopbackServer>([this](const std::string&) {
            // Taking the jumps off again gives the true time. After a jump of 3,600,000 ms at
            // 12:00 the device says 13:00, while the server still answers 12:00.
            return harness::LoopbackServer::Reply{
                .headers = {dateHeader(Clock::instance().nowMillis() - m_jumpedMillis)}};
        });
    }
    // Offline, the address goes back to the one that a freshly made Settings has.
    Settings::instance().timeSite = online ? m_timeServer->url() : Settings().timeSite;
}

void GameRunner::jumpClock(std::int64_t millis) {
    Clock::instance().jump(millis);
    m_jumpedMillis += millis;
}

}  // namespace drive
