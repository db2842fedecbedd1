/*
 * Holds the checks that run on a fuzz input, split by the part of the game that reads it, and the
 * table that lists them by name. Each check takes the session and the raw bytes and hands the
 * bytes to the game's own reader. A refused input may simply end the run, while an accepted one is
 * used, saved or shown, and a broken promise is thrown as an exception. The state lies in the
 * game's singletons, so the caller must reset the session before each input.
 */
#include "tools/fuzz/targets/Targets.h"

#include "engine/bridge/Java.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "framework/core/Lib_Config.h"
#include "framework/core/Lib_NetRequest.h"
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
#include "game/uikit/HeadPicture.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_ShopInfo.h"
#include "tools/drive/runner/BoardAudit.h"
#include "tools/drive/runner/Inspect.h"
#include "tools/fuzz/targets/ProfileOracle.h"
#include "tools/fuzz/targets/Session.h"
#include "tools/fuzz/targets/StoreFileTarget.h"
#include "tools/harness/TempFolder.h"

#include <stdexcept>

namespace fuzz {

using namespace Brelith;
using namespace engine;

namespace {

// Main.cpp calls the targets without a catch, so a failed check leaves as an exception and ends
// the process, which libFuzzer records as a crash on that input.
void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// A Java side on which one user is logged in, and which keeps their cloud record.
class Account : public java::Backend {
public:
    // The answer to getCommonInfo names this user, and feedSaveRecord puts the local record under
    // the same key; the two must match for the game to find it.
    static constexpr const char* kUser = "ada";

    explicit Account(std::string cloudRecord) : m_cloudRecord(std::move(cloudRecord)) {}

    // savaNetData replaces the record that getNetSavaData answers, so a later load sees what the
    // last save sent up. Other methods get a default value. The save must pass its text as the
    // first argument, as a string, or std::get throws.
    std::optional<java::Value> call(const java::Method& method, const java::Arguments& arguments) override {
        const std::string_view name = method.name;
        if (name == "getCommonInfo") return std::string(R"({"userid":")") + kUser + R"("})";
        if (name == "getNetSavaData") return m_cloudRecord;
        if (name == "savaNetData") m_cloudRecord = std::get<std::string>(arguments.front());
        return java::Value{};
    }

private:
    std::string m_cloudRecord;
};

/// The local record and, after a line "cloud:", the cloud's. A whole profile in either must come back through a load
/// and a save as it was, when it is the one to win; and whatever they hold, the next save must come back.
void feedSaveRecord(Session&, const std::string& bytes) {
    constexpr std::string_view kCloudMark = "\ncloud:\n";
    constexpr int kCoins = 271828;
    // For A, the mark and B, the mark is found at 1, so local is A and cloud starts at 1 + 8 = 9,
    // which is B. Without a mark the whole input is local; a second mark stays in the cloud's
    // part.
    const std::size_t mark = bytes.find(kCloudMark);
    const std::string local = bytes.substr(0, mark);
    const std::string cloud = mark == std::string::npos ? "" : bytes.substr(mark + kCloudMark.size());
    java::setBackend(std::make_shared<Account>(cloud));
    Store::instance().setString(Account::kUser, local);

    ZUVOUsersManager* profile = ZUVOUsersManager::getInstance();
    const std::optional<Json::Value> said = oracle::wholeProfileToLoad(*profile, local, cloud);
    // Load, save, forget, load again: the second load has to draw on what the save wrote, so a
    // field lost on either way shows up.
    profile->VELDRIM_loadKjhgfdData();
    profile->VELDRIM_savaKjhgfdData();
    profile->VELDRIM_reInitKjhgfd();
    profile->VELDRIM_loadKjhgfdData();
    if (said) {
        const long long now = Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
        const std::string difference = oracle::firstDifference(*said, drive::currentProfile(), now);
        require(difference.empty(), "a whole record was not kept: " + difference);
    }
    // This part runs for broken records too: whatever the load made of them, a new coin count must
    // survive the same round.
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
    // The price of the farthest level is taken off as a negative gain, so extreme coin counts and
    // levels from the input meet the game's arithmetic.
    profile->VELDRIM_addCurrentKjhgfdCoin(-data->getCostCoinsToEnterCurrentLevel(data->getFarthest()));
    profile->VELDRIM_setActiveKjhgfdStage(profile->VELDRIM_getActiveKjhgfdStage());
    profile->VELDRIM_addKjhgfdLotteryLevel();
    ZUVO_PetsManager* pets = ZUVO_PetsManager::getInstance();
    pets->VELDRIM_getRandomKjhgfdPetType(true);
    pets->VELDRIM_petKjhgfdCollected();
    pets->VELDRIM_claimRewardKjhgfdOfGroup(1);

    // The coins are read before the profile is forgotten, so they can be held against what the
    // written text brings back.
    const int coins = profile->VELDRIM_getCurrentKjhgfdCoin();
    const std::string saved = profile->VELDRIM_getKjhgfdJsonData();
    profile->VELDRIM_reInitKjhgfd();
    require(profile->VELDRIM_setKjhgfdDataWithJson(saved) && profile->VELDRIM_getCurrentKjhgfdCoin() == coins,
            "the game can't read the profile that it wrote");
}

/// The screens that believe a profile: the map, and the dialogs that it offers.
void feedProfileToScreens(Session& session, const std::string& bytes) {
    constexpr double kEntrySeconds = 3;
    // At 0.25 seconds a frame, the 3 seconds on the map come to 12 frames, which keeps an input
    // short.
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
    // Ends on a bare layer, so that the map built from this profile isn't the open scene when the
    // next input resets it.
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
    // The length is given because the third sign is a NUL, at which a plain literal would end. The
    // search starts after the folder, whose own slashes are allowed: only the rest of the path
    // must be free of them.
    constexpr std::string_view kPathSigns{"/\\\0", 3};
    require(picture.starts_with(folder) && picture.find_first_of(kPathSigns, folder.size()) == std::string::npos,
            "the user's picture would be written outside the data folder");
}

/// A level is either refused with a reason, or gives a board that comes to rest before and after a move.
void feedLevel(Session& session, const std::string& bytes) {
    const std::string path = session.replaceAsset("level.json", bytes);
    ZUVODataManagers* data = ZUVODataManagers::getInstance();
    data->setLevelFile(path);
    // The file keeps the same path from input to input, so a level cached from the last one must
    // go before currentLevelError is asked.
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
    // Three dialects by two table modes make six reads of the same file. A read that gives no file
    // is skipped, not failed; in the others each field is asked for as a whole number and as a
    // float, whatever its text.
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
    // The file was written under the name text/task.txt, so starting the tasks anew reads the
    // input as their table.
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
    // Cleared first, so that the time checked below owes nothing to the answer of an earlier
    // input.
    Lib_TimeTools::g_nTimeDiffent = 0;
    Lib_TimeTools::VELDRIM_getKjhgfdNetTimeCallback(response);

    const long long now = Lib_TimeTools::VELDRIM_getKjhgfdTimestamp();
    require(now >= 0 && now <= kStartOfYear10000, "the game's clock was set to no real date");
    require(Lib_TimeTools::VELDRIM_getKjhgfdNowTime().VELDRIM_toKjhgfdTimestamp() == now, "the date doesn't read back");
}

/// A settings file is refused in one line and changes nothing, or it is taken as a whole.
void feedSettings(Session& session, const std::string& bytes) {
    const std::string path = session.replaceAsset("settings.json", bytes);
    const Settings before;
    Settings settings;
    if (const auto fault = settings.load(path)) {
        require(fault->find('\n') == std::string::npos, "a fault in the settings takes more than one line");
        require(settings == before, "refused settings changed something");
        return;
    }
    Settings again = settings;
    // Here apply must report no fault, and putting the text on top of settings that already hold
    // it must change nothing.
    require(!again.apply(bytes) && again == settings, "the same settings read twice differ");
}

/// The body of the download of a logged-in player's picture, which their avatar then shows.
void feedHeadPicture(Session& session, const std::string& bytes) {
    constexpr int kOk = 200;
    constexpr int kFramesToShow = 3;
    const std::string user = "bea";
    static const harness::TempFolder data;
    const std::string elsewhere = Files::instance().writableFolder();
    Files::instance().setWritableFolder(data.path());
    Lib_CommonInfo::m_sUserId = user;
    const Ref<Lib_NetRequest> request = make<Lib_NetRequest>();
    request->m_sUserText = user;
    Lib_NetRespond* answer = request->VELDRIM_getKjhgfdNetRespond();
    answer->VELDRIM_setKjhgfdSucRespond(kOk, bytes.data(), static_cast<unsigned>(bytes.size()));
    Lib_GameAbout::getInstance()->VELDRIM_loadKjhgfdUserHeadCallback(answer);
    const std::string path = Lib_CommonInfo::headPicturePath(user);
    require(Files::instance().read(path) == bytes, "the picture was not kept as it came");

    ZUVOUsersManager::getInstance()->VELDRIM_setSelectKjhgfdPetHead(heads::kOwn);
    const Ref<ImageView> avatar = ImageView::create();
    heads::showSelected(*avatar);
    Director::instance().runningScene()->addChild(avatar);
    session.step(kFramesToShow);
    // This holds for bytes that are no picture too: the avatar must then still have some frame.
    require(avatar->frame() != nullptr, "the avatar shows nothing");
    // The null back end decodes nothing, so the pixels are decoded here as the device's would be.
    const std::optional<Image::Header> header = Image::readHeader(bytes);
    const Texture* texture = TextureCache::instance().find(path);
    // Only a readable header obliges the game to have a texture; pixels that then fail to decode
    // are let through.
    require(texture || !header, "a picture with a header gave no texture");
    if (const std::optional<Image> pixels = header ? Image::decode(bytes) : std::nullopt) {
        require(pixels->width() == header->width && pixels->height() == header->height,
                "the pixels are not the size that the header gave");
        // The result is dropped: the call is made so that the halving runs over these pixels.
        pixels->halved();
    }
    avatar->removeFromParent();
    // Each input writes its picture to the same path, so a texture left in the cache could be
    // found in place of the next input's.
    TextureCache::instance().remove(path);
    Files::instance().setWritableFolder(elsewhere);
}

// Main.cpp matches these names against --target=, and its usage text ties them to the folders of
// tools/fuzz/seeds, so a renamed target needs its folder renamed too.
constexpr Target kTargets[] = {
    {"save-record", feedSaveRecord, 500},
    {"profile", feedProfile, 1000},
    {"profile-on-screen", feedProfileToScreens, 60},
    {"catalogue", feedCatalogue, 2000},
    {"common-info", feedCommonInfo, 2000},
    {"level", feedLevel, 150},
    {"text-table", feedTextTable, 500},
    {"date-header", feedDateHeader, 2000},
    {"settings", feedSettings, 2000},
    {"head-picture", feedHeadPicture, 300},
    {"store-file", feedStoreFile, 300},
};

}  // namespace

// Main.cpp keeps a pointer to the chosen entry, which stays valid because the span looks at an
// array with static storage.
std::span<const Target> targets() {
    return kTargets;
}

}  // namespace fuzz
