/*
 * Covers the change from one screen to the next. A snapshot of the old scene lies under a help
 * page that wipes in; once it covers the screen, the old chapter's page is released and the next
 * screen is built, a frame's work that would otherwise show as a halt. The cover then moves into
 * the new scene, holds for a moment and wipes out. The steps are chained by timed actions on this
 * layer, and their order matters: the profile is reloaded before the map that reads it, and the
 * cover is handed over before the new scene is opened.
 */
#include "game/flow/GameUI_Next.h"

#include "engine/action/Actions.h"
#include "engine/action/SpriteActions.h"
#include "engine/io/MessageBox.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Preloader.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Lib_MathTools.h"
#include "framework/ui/Lib_MusicManager.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/SetLevelManager.h"
#include "game/play/ZUVOGUISCENEPlay.h"
#include "game/state/ZUVODataManagers.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_CommonInfo.h"
#include "platform/Lib_GameAbout.h"
#include "platform/ZUVO_Advertise.h"

using namespace Brelith;
using namespace engine;

namespace {

constexpr float kWipeSeconds = 0.7f;
constexpr float kBuildDelay = 0.1f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kCovered = 100;
constexpr float kRunnerEndScale = 0.5f;
constexpr int kZCover = 10000;

/// In the order of NEXT_SCENE.
constexpr SelectLevelSceneState kMapEntries[] = {SelectLevelSceneState::FirstEntry,
                                                 SelectLevelSceneState::LeftLevel,
                                                 SelectLevelSceneState::LostLevel,
                                                 SelectLevelSceneState::WonLevel,
                                                 SelectLevelSceneState::EnteredPreviousScene,
                                                 SelectLevelSceneState::EnteredNextScene};

Rect visible() {
    return Director::instance().visibleRect();
}

// The runner is a child of the cover, so its positions are in the cover's coordinates. It is
// dereferenced unchecked: a cover must have a child with this tag.
Node& runnerOf(const Node& cover) {
    return *cover.childByTag(GameUI_UITools::kWipeEdgeTag);
}

// Half the runner's width left of the cover's edge: a runner 200 wide starts at x = -100.
Vec2 runnerStart(const Node& cover) {
    return {-runnerOf(cover).contentSize().width / 2, 0};
}

Vec2 runnerEnd(const Node& cover) {
    return {cover.contentSize().width, 0};
}

// Moves and scales in the same time as the wipe, so the runner keeps up with its edge. It ends
// hidden, and has to be made visible again before a second run.
Ref<Action> runTo(Vec2 place, float scale) {
    return act::sequence(act::together(act::moveTo(kWipeSeconds, place), act::scaleTo(kWipeSeconds, scale)),
                         act::hide());
}

/// A login brings the account's record, which may have been saved in another language than the one that the player
/// has just been reading. The language is the player's choice on this device, so the account takes it on; a logout
/// goes back to the guest's record as it stands.
void keepLanguageOnLogin(const std::string& shownLanguage) {
    ZUVOUsersManager& profile = kit::profile();
    const bool isAccount = Lib_CommonInfo::m_sUserId != Lib_CommonInfo::m_sDefaultUserID;
    // Nothing is written for the guest, without a known language, or when both agree. With "de" on
    // screen and "en" in the account's record, the record is changed to "de" and saved.
    if (!isAccount || shownLanguage.empty() || profile.VELDRIM_getSelectKjhgfdLanagerName() == shownLanguage) return;
    profile.VELDRIM_setSelectKjhgfdLanagerName(shownLanguage);
    profile.VELDRIM_savaKjhgfdData();
}

void reloadProfile() {
    // Any cached page shows the last user's stars.
    SetLevelManager::getInstance()->removeAllLevels();
    // Must be read before the profile is initialised again and loaded, which replaces the language
    // on record.
    const std::string shownLanguage = kit::profile().VELDRIM_getSelectKjhgfdLanagerName();
    kit::profile().VELDRIM_reInitKjhgfd();
    kit::profile().VELDRIM_loadKjhgfdData();
    keepLanguageOnLogin(shownLanguage);
    Lib_GameAbout::getInstance()->VELDRIM_restoreKjhgfdSubs();
    // Comes last, so that it applies the language settled on above.
    ZUVO_GameData::getInstance()->setLanguageByCode(kit::profile().VELDRIM_getSelectKjhgfdLanagerName());
}

// The target is used as an index: NextMapReloaded (0) gives FirstEntry and NextFollowingChapter
// (5) gives EnteredNextScene. NextPlayScreen (6) has no entry in the table and must not be passed.
Ref<Lib_UILayer> buildMap(NEXT_SCENE target) {
    return GameUI_SelectLevel::create(kMapEntries[target]);
}

Ref<Lib_UILayer> buildPlayScreen() {
    ZUVO_Advertise::KEMB_refreshNativeAds();
    // If the play screen can't be made, the level's error is shown and the map takes its place, so
    // the transition still has a screen to lead to.
    if (const auto screen = makeNode<ZUVOGUISCENEPlay>()) return screen;
    showMessageBox(ZUVODataManagers::getInstance()->currentLevelError(), kit::text("level_unplayable"));
    return buildMap(NextMapAfterLeaving);
}

}  // namespace

Ref<GameUI_Next> GameUI_Next::create(NEXT_SCENE target, int chapter) {
    return makeNode<GameUI_Next>(target, chapter);
}

Ref<GameUI_Next> GameUI_Next::create(NEXT_SCENE target, TransitionType, TransitionParam) {
    return create(target);
}

void GameUI_Next::open(NEXT_SCENE target, int chapter) {
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(create(target, chapter).get());
}

void GameUI_Next::holdCoverPictures() {
    // Allocated and never deleted, so the references last until the process ends. A file that
    // can't be loaded is skipped; if neither could be, the list stays empty and the next call
    // tries again.
    static auto& held = *new std::vector<Ref<Texture>>;
    if (!held.empty()) return;
    for (const char* file : {"help.pvr.ccz", "loading_2.png"}) {
        Texture* texture = TextureCache::instance().load(file);
        if (!texture) continue;
        texture->prefetch();
        held.emplace_back(texture);
    }
}

bool GameUI_Next::init(NEXT_SCENE target, int chapter) {
    if (!Lib_UILayer::init()) return false;
    m_target = target;
    m_chapterToRelease = chapter;
    Lib_MusicManager::getInstance()->VELDRIM_stopKjhgfdMusic();
    holdCoverPictures();
    // Added before the cover, so that the cover is drawn over it.
    addSnapshot();
    addCover();
    // The board needs its sheets the moment it is built. Loaded in the next frame, which has little else to do, they
    // are decoded on a worker while the cover wipes in.
    if (target == NextPlayScreen) runAction(act::call(ZUVOGUISCENEPlay::onLoadVELDRIM_TextureOfKjhgfdThisScene));
    // As long as the wipe, so the release and the build begin once the screen is covered.
    runAction(act::after(kWipeSeconds, [this] {
        VELDRIM_releaseKjhgfdScene();
        VELDRIM_onEnterKjhgfdCallBack();
    }));
    return true;
}

void GameUI_Next::addSnapshot() {
    const Ref<Sprite> picture = Lib_UIManager::getInstance()->VELDRIM_getKjhgfdNowSceneTextureSprite();
    if (!picture) return;
    // Fits the picture to the visible width: one 1500 wide on a view of 750 is scaled by 0.5.
    picture->setScale(visible().width / picture->contentSize().width);
    picture->setPosition(visible().center());
    addChild(picture);
}

void GameUI_Next::addCover() {
    const int page = Lib_MathTools::VELDRIM_randKjhgfdIntNum() % GameUI_UITools::kHelpPageCount;
    const Ref<ProgressTimer> cover = GameUI_UITools::VELDRIM_getKjhgfdProgressTimer(page, false);
    if (!cover) return;
    // A plain pointer: the node tree owns the cover until uncover takes it over. It stays null
    // without a cover, and the transition then runs on its timers alone.
    m_cover = cover;
    cover->setPosition(visible().center());
    addChild(cover, 0, "Cover");
    cover->runAction(act::progressTo(kWipeSeconds, kCovered));
    runnerOf(*cover).runAction(
        act::sequence(act::place(runnerStart(*cover)), runTo(runnerEnd(*cover), kRunnerEndScale)));
}

void GameUI_Next::VELDRIM_releaseKjhgfdScene() {
    // The default of -1 releases nothing.
    if (m_chapterToRelease > 0) SetLevelManager::getInstance()->VELDRIM_removeKjhgfdLevel(m_chapterToRelease);
}

void GameUI_Next::VELDRIM_onEnterKjhgfdCallBack() {
    // Building starts 0.1 s after the wipe has ended, and opening is an action of its own that
    // follows it.
    runAction(act::sequence(act::after(kBuildDelay, [this] { VELDRIM_initKjhgfdNextScene(); }),
                            act::after(0, [this] { VELDRIM_gotoKjhgfdNextScene(); })));
}

void GameUI_Next::VELDRIM_initKjhgfdNextScene() {
    if (m_target == NextMapReloaded) reloadProfile();
    m_nextScene = m_target == NextPlayScreen ? buildPlayScreen() : buildMap(m_target);
}

void GameUI_Next::VELDRIM_gotoKjhgfdNextScene() {
    const Ref<Lib_UIScene> scene = makeNode<Lib_UIScene>();
    scene->addChild(m_nextScene);
    // Needs the next screen, so it must run before the reference to it is reset below.
    if (m_cover) uncover(*scene);
    if (m_target == NextMapReloaded) Lib_GameAbout::getInstance()->VELDRIM_stopKjhgfdRestoreSubs();
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(scene.get());
    m_nextScene.reset();
}

void GameUI_Next::uncover(Node& scene) {
    // Takes a reference before the cover leaves its parent, which might otherwise free it, and
    // clears the member, as the cover now belongs to the other scene.
    const Ref<ProgressTimer> cover = std::exchange(m_cover, nullptr);
    cover->removeFromParent();
    scene.addChild(cover, kZCover);
    cover->setPercent(kCovered);
    // The wrapper stays on the new screen for the 0.5 s in which the cover holds, and is taken off
    // just before the wipe. The weak reference covers the case that the screen is gone by then.
    m_nextScene->setDrawWrapper(make<Preloader>());
    const auto show = [screen = Weak<Node>(m_nextScene.get())] {
        if (screen.get()) screen.get()->setDrawWrapper(nullptr);
    };
    // Holds for 0.5 s, wipes for 0.7 s and removes itself, so the new screen is clear after 1.2 s.
    cover->runAction(
        act::sequence(act::after(kHoldSeconds, show), act::progressTo(kWipeSeconds, 0), act::removeSelf()));

    Node& runner = runnerOf(*cover);
    // The way back mirrors the way in: from the far end at half size to the start at full size,
    // after the same hold as the cover.
    runner.setPosition(runnerEnd(*cover));
    runner.setVisible(true);
    runner.setScale(kRunnerEndScale);
    runner.runAction(act::sequence(act::delay(kHoldSeconds), runTo(runnerStart(*cover), 1)));
}
