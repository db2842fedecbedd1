#include "tools/fuzz/targets/Targets.h"

#include "engine/bridge/Java.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/io/Store.h"
#include "framework/core/Lib_Config.h"
#include "framework/core/Lib_TimeTools.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/MapExits.h"
#include "game/flow/SetLevelManager.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "game/state/ZUVO_PetsManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_ShopInfo.h"
#include "tools/drive/runner/BoardAudit.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/fuzz/targets/Session.h"

#include <stdexcept>

namespace fuzz {

using namespace Brelith;
using namespace engine;

namespace {

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// A Java side on which one user is logged in, and which keeps their cloud record.
class Account : public java::Backend {
public:
    static constexpr const char* kUser = "ada";

    explicit Account(std::string cloudRecord) : m_cloudRecord(std::move(cloudRecord)) {}

    java::Value call(const java::Method& method, const java::Arguments& arguments) override {
        const std::string_view name = method.name;
        if (name == "getCommonInfo") return std::string(R"({"userid":")") + kUser + R"("})";
        if (name == "getNetSavaData") return m_cloudRecord;
        if (name == "savaNetData") m_cloudRecord = std::get<std::string>(arguments.front());
        return {};
    }

private:
    std::string m_cloudRecord;
};

/// The local record and, after a line "cloud:", the cloud's. Whatever they hold, the next save must come back.
void feedSaveRecord(Session&, const std::string& bytes) {
    constexpr std::string_view kCloudMark = "\ncloud:\n";
    constexpr int kCoins = 271828;
    const std::size_t mark = bytes.find(kCloudMark);
    const std::string cloud = mark == std::string::npos ? "" : bytes.substr(mark + kCloudMark.size());
    java::setBackend(std::make_shared<Account>(cloud));
    Store::instance().setString(Account::kUser, bytes.substr(0, mark));

    ZUVOUsersManager* profile = ZUVOUsersManager::getInstance();
    profile->VELDRIM_loadKjhgfdData();
    profile->VELDRIM_setCurrentKjhgfdCoin(kCoins);
    profile->VELDRIM_savaKjhgfdData();
    profile->VELDRIM_reInitKjhgfd();
    profile->VELDRIM_loadKjhgfdData();
    require(profile->VELDRIM_getCurrentKjhgfdCoin() == kCoins, "a save was lost");
}

/// What a won level does to the tasks, and what their screen asks of them.
void useTasks() {
    ZUVO_TasksManager* tasks = ZUVO_TasksManager::getInstance();
    tasks->VELDRIM_removeKjhgfdCard(TaskBoxPiece, 0, 3);
    tasks->VELDRIM_completeKjhgfdLevel(1);
    tasks->VELDRIM_upKjhgfddata(1);
    for (int slot = 0; slot < ZUVO_TasksManager::kSlotCount; ++slot) {
        if (const ZUVO_TasksInfo* task = tasks->VELDRIM_getTaskKjhgfdInfo(slot)) {
            GameUI_UITools::VELDRIM_getKjhgfdTimeString(task->VELDRIM_getNowKjhgfdPlayTime());
        }
        tasks->VELDRIM_creatKjhgfdTask(slot, Lib_TimeTools::VELDRIM_getKjhgfdTimestamp());
    }
}

void feedProfile(Session& session, const std::string& bytes) {
    ZUVOUsersManager* profile = ZUVOUsersManager::getInstance();
    if (!profile->VELDRIM_setKjhgfdDataWithJson(bytes)) return;
    session.step();
    useTasks();
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    profile->VELDRIM_addCurrentKjhgfdCoin(-data->getCostCoinsToEnterCurrentLevel(data->getFarthest()));
    profile->VELDRIM_setActiveKjhgfdStage(profile->VELDRIM_getActiveKjhgfdStage());
    profile->VELDRIM_addKjhgfdLotteryLevel();
    ZUVO_PetsManager* pets = ZUVO_PetsManager::getInstance();
    pets->VELDRIM_getRandomKjhgfdPetType(true);
    pets->VELDRIM_petKjhgfdCollected();
    pets->VELDRIM_claimRewardKjhgfdOfGroup(1);

    const int coins = profile->VELDRIM_getCurrentKjhgfdCoin();
    const std::string saved = profile->VELDRIM_getKjhgfdJsonData();
    profile->VELDRIM_reInitKjhgfd();
    require(profile->VELDRIM_setKjhgfdDataWithJson(saved) && profile->VELDRIM_getCurrentKjhgfdCoin() == coins,
            "the game can't read the profile that it wrote");
}

/// The screens that believe a profile: the map, and the dialogs that it offers.
void feedProfileToScreens(Session& session, const std::string& bytes) {
    constexpr double kEntrySeconds = 3;
    constexpr float kLongFrame = 0.25f;
    if (!ZUVOUsersManager::getInstance()->VELDRIM_setKjhgfdDataWithJson(bytes)) return;
    session.setFrameSeconds(kLongFrame);
    SetLevelManager::getInstance()->removeAllLevels();
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(GameUI_SelectLevel::create({}).get());
    session.advance(kEntrySeconds);
    for (const auto make : {mapExits::settings, mapExits::tasks, mapExits::pets, mapExits::freeCoins,
                            mapExits::dailyBonus, mapExits::lottery}) {
        kit::showDialogAtOnce(make());
        session.step();
    }
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(Lib_UILayer::create().get());
    session.step();
}

void feedCatalogue(Session&, const std::string& bytes) {
    Lib_ShopInfo::VELDRIM_setKjhgfdShopInfo("{}");
    Lib_ShopInfo::VELDRIM_setKjhgfdShopInfo(bytes);
    for (const auto& [id, good] : Lib_ShopInfo::VELDRIM_getKjhgfdAllGoodInfos()) {
        require(!good.isSubs, "the catalogue alone granted a subscription");
        GameUI_UITools::VELDRIM_getKjhgfdShopPrice(id);
    }
}

void feedCommonInfo(Session&, const std::string& bytes) {
    Lib_CommonInfo::VELDRIM_setKjhgfdCommonInfo(bytes);
    ZUVOUsersManager::getInstance()->VELDRIM_initSystemKjhgfdLanaguage();
    require(!Lib_CommonInfo::m_sUserId.empty(), "the player has no id to save under");

    const std::string& folder = Files::instance().writableFolder();
    const std::string picture = Lib_CommonInfo::headPicturePath(Lib_CommonInfo::m_sUserId);
    constexpr std::string_view kPathSigns{"/\\\0", 3};
    require(picture.starts_with(folder) && picture.find_first_of(kPathSigns, folder.size()) == std::string::npos,
            "the user's picture would be written outside the data folder");
}

/// A level is either refused with a reason, or gives a board that comes to rest before and after a move.
void feedLevel(Session& session, const std::string& bytes) {
    const std::string path = session.replaceAsset("level.json", bytes);
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    data->setLevelFile(path);
    data->dropCachedLevel();
    if (!data->currentLevelError().empty()) return;

    session.openLevelFile(path);
    const auto swap = drive::firstLegalSwap(*session.playScreen()->chest());
    if (!swap || !drive::openDialogs().empty()) return;
    session.swipe(swap->fromX, swap->fromY, swap->toX, swap->toY);
    require(session.runUntilBoardRests(), "the board never came to rest");
}

/// Read in every dialect, as the task table, and as a language file.
void feedTextTable(Session& session, const std::string& bytes) {
    const std::string path = session.replaceAsset("text/task.txt", bytes);
    for (const auto dialect : {Lib_Config::Excel, Lib_Config::CSV, Lib_Config::Other}) {
        for (const bool isSingleTable : {false, true}) {
            const auto file = Lib_Config().VELDRIM_openKjhgfdConfigFile(path, isSingleTable, dialect, ",");
            if (!file) continue;
            for (const auto& [name, table] : file->VELDRIM_getKjhgfdAllTables()) {
                for (const auto& [field, text] : table->iteratorField()) {
                    table->VELDRIM_getKjhgfdInt(field);
                    table->VELDRIM_getKjhgfdFloat(field);
                }
            }
        }
    }
    ZUVO_TasksManager::getInstance()->VELDRIM_initKjhgfd();
    // The first turn hands out the tasks that the second plays.
    useTasks();
    useTasks();
    ZUVO_GameData::getInstance()->VELDRIM_setKjhgfdLanguage(path);
    ZUVO_GameData::getInstance()->number("revise_height");
}

/// The raw headers of a time site's answer.
void feedDateHeader(Session&, const std::string& bytes) {
    constexpr long long kStartOfYear10000 = 253402300800000;
    HttpResponse response;
    // The last site to be asked, so that a refusal sends no further request.
    response.url = Settings::instance().fallbackTimeSite;
    response.answered = true;
    response.status = 200;
    response.headers = bytes;
    Lib_TimeTools::g_nTimeDiffent = 0;
    Lib_TimeTools::VELDRIM_getKjhgfdNetTimeCallback(response);

    const long long now = Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
    require(now >= 0 && now <= kStartOfYear10000, "the game's clock was set to no real date");
    require(Lib_TimeTools::VELDRIM_getKjhgfdNowTime().VELDRIM_toKjhgfdTimestamp() == now, "the date doesn't read back");
}

constexpr Target kTargets[] = {
    {"save-record", feedSaveRecord, 500},
    {"profile", feedProfile, 1000},
    {"profile-on-screen", feedProfileToScreens, 60},
    {"catalogue", feedCatalogue, 2000},
    {"common-info", feedCommonInfo, 2000},
    {"level", feedLevel, 150},
    {"text-table", feedTextTable, 500},
    {"date-header", feedDateHeader, 2000},
};

}  // namespace

std::span<const Target> targets() {
    return kTargets;
}

}  // namespace fuzz
