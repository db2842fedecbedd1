/*
 * Starts the game and follows the app through background, foreground and termination. Launching
 * sets up the view, the asset folders and the shared managers before it opens the loading screen,
 * which depends on them. Profile changes are saved both on entering the background and on
 * termination.
 */
#include "game/flow/GameApplication.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "framework/ui/Lib_MusicManager.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/flow/GameUI_Loading.h"
#include "game/screens/GameUI_BuyVip.h"
#include "game/screens/ShopGoods.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "game/uikit/GameUI_UITools.h"
#include "platform/Lib_GameAbout.h"
#include "platform/Lib_PayManager.h"

#include <memory>

using namespace Brelith;
using namespace engine;

namespace {

constexpr const char* kViewName = "Tressival";
constexpr Size kDesignSize{1136, 852};
constexpr float kFrameSeconds = 1.0f / 60;
/// Height over width of 16:9. A wider frame shows more of the world rather than less of its height.
constexpr float kWidestCrop = 0.5625f;
/// Phones wider than this have notches and round corners, from which the controls at the edges keep away.
constexpr float kNotchedAspect = 1.9f;
constexpr float kNotchInset = 36;

constexpr const char* kAssetFolders[] = {"ui",    "effect", "font",       "level", "numbers",
                                         "sound", "other",  "Animations", "maps"};

}  // namespace

// The returned reference is valid until the next call, which replaces the instance and destroys
// the old one.
GameApplication& GameApplication::create() {
    static std::unique_ptr<GameApplication> instance;
    log::debug("main: creating the application");
    instance = std::make_unique<GameApplication>();
    return *instance;
}

SurfaceFormat GameApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::didFinishLaunching() {
    setUp();
    const Ref<Lib_UILayer> firstScreen = makeNode<GameUI_Loading>();
    if (!firstScreen) return false;
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(firstScreen.get());
    return true;
}

void GameApplication::setUp() {
    Director& director = Director::instance();
    if (director.view().name().empty()) director.view().setName(kViewName);
    ZUVO_GameData::getInstance();
    director.setShowsStatistics(CommonData::m_bIsDebug);
    director.setFrameInterval(kFrameSeconds);
    initSearchPath();
    Lib_GameAbout::getInstance()->init();
    Lib_UIManager::getInstance();
    // Connects the payment manager to the shop through a function, for purchases that reach it
    // with no other receiver.
    Lib_PayManager::getInstance()->setFallbackReceiver(ShopGoods::grantUnclaimed);
    VipBadge::setDialogFactory(GameUI_BuyVip::create);
}

void GameApplication::initSearchPath() {
    View& view = Director::instance().view();
    const Size frame = view.frameSize();
    // A 2400 x 1080 frame has a ratio of 0.45, so its reference width becomes 1080 / 0.5625 =
    // 1920, and its aspect of 2.22 also earns the notch inset. A 1024 x 768 frame gets neither.
    // The two limits differ: at an aspect of 1.85 the width is reduced but the controls stay at
    // the edges.
    const bool isVeryWide = frame.height / frame.width < kWidestCrop;
    if (frame.width / frame.height > kNotchedAspect) GameUI_UITools::VELDRIM_setKjhgfdAdjustPoint(kNotchInset, 0);
    view.setReferenceSize({isVeryWide ? frame.height / kWidestCrop : frame.width, frame.height});
    ZUVO_GameData::getInstance()->VELDRIM_setKjhgfdIsUseHDTexture(false);
    // The design size is 4:3 and the policy follows its width, so the height that is visible
    // depends on the shape of the screen.
    view.setDesignResolution(kDesignSize, ResolutionPolicy::FollowWidth);
    for (const char* folder : kAssetFolders) Files::instance().addSearchPath(folder);
}

void GameApplication::didEnterBackground() {
    Director::instance().stopAnimation();
    Lib_MusicManager::getInstance()->VELDRIM_pauseKjhgfdAll();
    // A phone ends an app in the background without a word, so what the player was shown as theirs is kept now.
    ZUVOUsersManager::getInstance()->saveIfChanged();
}

void GameApplication::willTerminate() {
    // Needed as well as the save in didEnterBackground, since changes may have been made after it.
    ZUVOUsersManager::getInstance()->saveIfChanged();
}

// Undoes the pauses of didEnterBackground, in the same order: animation first, then sound.
void GameApplication::willEnterForeground() {
    Director::instance().startAnimation();
    Lib_MusicManager::getInstance()->VELDRIM_resumeKjhgfdAll();
    Lib_GameAbout::getInstance()->VELDRIM_asynKjhgfdNetTime();
}
