/*
 * Plays the title's entrance and then runs the start-up from a per-frame counter, so that the work
 * is spread over many frames and the bar can move between them. The entrance's last action sets
 * the flag that lets the counter go. Each frame shows the counter as a percentage and performs its
 * step; a step that reports false is tried again in the next frame. Login messages set two flags
 * that one of the steps waits for, and the map is built some steps before it is opened.
 */
#include "game/flow/GameUI_Loading.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LoadingBar.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/flow/GameUI_Next.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/StartUpSheets.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "game/state/ZUVO_RealTimeManager.h"
#include "game/state/ZUVO_TasksManager.h"
#include "game/uikit/ScreenKit.h"
#include "platform/Lib_GameAbout.h"
#include "platform/ZUVO_Advertise.h"

using namespace Brelith;
using namespace engine;

namespace {

constexpr const char* kSheet = "Loading";
/// Those of the screen's layout.
constexpr const char* kSheets[] = {kSheet, "UI"};
/// All that the first frame shows, the rest pops in later. Its decoding goes first, while the screen is being built.
constexpr const char* kBackdrop = "loading_sky.jpg";
/// No language is loaded yet that could name a font.
constexpr const char* kPercentFont = "POETSENONE-REGULAR.ttf";

constexpr float kPopStepSeconds = 0.1f;
// Width and height of each step. They grow unevenly, overshoot to about 1.2 and settle at 1, and
// at 0.1 s a step the six take 0.6 s.
constexpr Vec2 kPopScales[] = {{0.1f, 0.309f}, {0.0309f, 0.809f}, {0.809f, 1}, {1, 1.107f}, {1.107f, 1.233f}, {1, 1}};
constexpr float kBouncePeriod = 0.8f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kDropSeconds = 0.3f;
constexpr float kDropDelay = 1.2f;

struct Entrance {
    const char* name;
    float delay;
};
constexpr Entrance kPoppers[] = {
    {"Image_Fang", 0.3f}, {"Image_Shu", 0.6f}, {"Image_Ren", 0.6f}, {"Image_XueRen", 0.6f}};
constexpr Entrance kGrounds[] = {{"Image_Di1", 0.1f}, {"Image_Di2", 0.3f}};
constexpr const char* kClouds[] = {"Image_Xue1", "Image_Xue2"};

// Index of the next start-up sheet to load. It lies outside the screen object, so another instance
// would go on from here and not begin again.
std::size_t g_nextSheet = 0;

Lib_GameAbout& services() {
    return *Lib_GameAbout::getInstance();
}

Ref<Action> pop() {
    act::List steps;
    for (const Vec2 scale : kPopScales) steps.push_back(act::scaleTo(kPopStepSeconds, scale.x, scale.y));
    return act::sequence(std::move(steps));
}

/// Moves the node to that height, and gives the action that brings it back.
Ref<Action> comeFrom(Node& node, float y, float seconds) {
    // The resting place must be read before the node is moved, as the layout's position is the
    // target of the returned action. The move happens at the call, not when the action runs, so
    // the node waits out of place during any delay.
    const Vec2 rest = node.position();
    node.setPositionY(y);
    return act::moveTo(seconds, rest);
}

bool startServices() {
    // False makes the counter stay on this step, so this is asked again every frame. The calls
    // below are reached once, in the frame in which it turns true.
    if (!services().VELDRIM_getKjhgfdIsAsynaTimeOver()) return false;
    ZUVO_Advertise::KEMB_refreshNativeAds();
    ZUVO_TasksManager::getInstance()->VELDRIM_initKjhgfd();
    services().VELDRIM_restoreKjhgfdSubs();
    return true;
}

}  // namespace

bool GameUI_Loading::init() {
    if (!Lib_UILayer::init()) return false;
    ZUVO_GameData* texts = ZUVO_GameData::getInstance();
    if (CommonData::m_bIsShowLogin) services().VELDRIM_loginKjhgfdAuto();
    ZUVO_RealTimeManager::getInstance()->init();
    texts->VELDRIM_initWithKjhgfdAsyn({}, {});
    VELDRIM_initKjhgfdUIs();
    // An interval of 0 runs this every frame, from before the entrance has finished; the function
    // itself holds back until then.
    schedule("upLoading", 0, [this](float dt) { VELDRIM_upKjhgfdLoading(dt); });
    return true;
}

// Registered on entering and taken off on leaving, as the handlers capture this screen.
void GameUI_Loading::onEnter() {
    Notifications& notifications = Notifications::instance();
    notifications.observe(this, MESSAGE_LOGIN_RESULT, [this](Payload sender) { VELDRIM_loginKjhgfdOver(sender); });
    notifications.observe(this, MESSAGE_DOWNLOAD_HEAD_OVER,
                          [this](Payload sender) { VELDRIM_downloadKjhgfdHeadOver(sender); });
}

void GameUI_Loading::onExit() {
    Notifications::instance().remove(this, MESSAGE_LOGIN_RESULT);
    Notifications::instance().remove(this, MESSAGE_DOWNLOAD_HEAD_OVER);
}

void GameUI_Loading::VELDRIM_initKjhgfdUIs() {
    if (const Texture* backdrop = TextureCache::instance().load(kBackdrop)) backdrop->prefetch(Texture::Start::AtOnce);
    // The sheets' pictures come in later, and decoding them alongside would slow the first frame down.
    for (const char* sheet : kSheets) {
        FrameCache::instance().loadSheet(std::string(sheet) + ".plist", FrameCache::Decoding::AfterFrame);
    }
    Widget* root = kit::addLayout(this, "ui/UILoading.csb", "Panel");
    const Size canvas = kit::find(root, "Panel")->contentSize();
    // How much wider the visible area is than the laid-out canvas, and never below 1: a visible
    // width of 960 over a scaled canvas of 640 gives 1.5, while a narrower one leaves the pictures
    // at their size.
    const float widening = std::max(Director::instance().visibleSize().width / (canvas.width * kit::kLayoutScale), 1.f);
    kit::find(root, "Image_Bg")->setScale(widening);

    m_progressBar = kit::find<LoadingBar>(root, "ProgressBar");
    m_progressBar->setPercent(0);
    m_percentLabel = kit::find<Text>(root, "Label_Progress");
    m_percentLabel->setFont(kPercentFont);
    m_percentLabel->setText("0%");
    m_progressImage = kit::find(root, "Image_Progress");
    // Stays hidden until the title has landed, when the counter starts.
    m_progressImage->setVisible(false);

    playIntro(root, canvas.height, widening);
    GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(kSheet);
}

void GameUI_Loading::playIntro(Widget* root, float canvasHeight, float widening) {
    const float bottom = Director::instance().visibleOrigin().y;
    for (const auto& [name, delay] : kPoppers) {
        Widget* thing = kit::find(root, name);
        // At scale 0 the picture can't be seen while its delay runs; the pop then starts from
        // there.
        thing->setScale(0);
        thing->runAction(act::sequence(act::delay(delay), pop()));
    }
    for (const auto& [name, delay] : kGrounds) {
        Widget* ground = kit::find(root, name);
        ground->setScale(widening);
        // Starts one own height under the visible bottom. This also sets the position right away,
        // so the ground is out of place before its delay begins.
        const Ref<Action> rise = comeFrom(*ground, bottom - ground->contentSize().height, kRiseSeconds);
        ground->runAction(act::sequence(act::delay(delay), act::elasticOut(rise, kBouncePeriod)));
    }

    const auto drop = [&](Node& node) {
        return comeFrom(node, bottom + canvasHeight + node.contentSize().height, kDropSeconds);
    };
    for (const char* name : kClouds) {
        Widget* cloud = kit::find(root, name);
        cloud->runAction(act::sequence(act::delay(kDropDelay), act::elasticOut(drop(*cloud), kBouncePeriod)));
    }
    Widget* title = kit::find(root, "Image_Title");
    title->setScale(0);
    // The pop takes 0.6 s and the drop 0.3 s side by side, so with the delay of 1.2 s the counter
    // is let go after about 1.8 s. Nothing else sets the flag: without this last action the
    // start-up would not begin.
    title->runAction(act::sequence(act::delay(kDropDelay), act::together(pop(), drop(*title)), act::call([this] {
                                       m_isStarted = true;
                                       m_progressImage->setVisible(true);
                                   })));
}

void GameUI_Loading::VELDRIM_upKjhgfdLoading(float) {
    if (!m_isStarted) return;
    // After the map is opened at 101 the counter moves between 102 and 103 while this screen still
    // lives. Neither value has work in perform, so the map isn't opened twice.
    if (m_counter > StepLast) {
        m_counter = StepLast;
        return;
    }
    // The counter starts at -10, which gives ten frames without work or a change of the bar before
    // the first sheet is loaded.
    if (m_counter >= 0) {
        m_progressBar->setPercent(static_cast<float>(m_counter));
        m_percentLabel->setText(std::to_string(m_counter) + '%');
    }
    // The counter moves on when the step is done. While sheets are loading it stays at 0, and
    // while a login is awaited it stays at 15, with the bar standing still.
    if (perform(m_counter)) ++m_counter;
}

// Values without a case have no work and just move the bar on by one frame.
bool GameUI_Loading::perform(int step) {
    switch (step) {
        case StepSheets: return VELDRIM_initKjhgfdPlist();
        case StepServices: return startServices();
        case StepLogIn:
            if (CommonData::m_bIsShowLogin) services().VELDRIM_loginKjhgfdAuto();
            break;
        // Passes at once when no login is shown. Otherwise both the result and the picture must
        // have come, or the login must have failed, which sets both flags.
        case StepAwaitLogin: return !CommonData::m_bIsShowLogin || (m_isLoginOver && m_isHeadOver);
        case StepProfile: kit::profile().VELDRIM_loadKjhgfdData(); break;
        // The language code is read from the profile, so this must come after the profile's step.
        case StepLanguage:
            ZUVO_GameData::getInstance()->setLanguageByCode(kit::profile().VELDRIM_getSelectKjhgfdLanagerName());
            break;
        case StepBuildMap:
            services().VELDRIM_stopKjhgfdRestoreSubs();
            // The reference keeps the map alive for the 30 counts until it is opened.
            m_levelMap = GameUI_SelectLevel::create(SelectLevelSceneState::FirstEntry);
            break;
        case StepOpenMap: VELDRIM_gotoKjhgfdMainGame(); break;
        default: break;
    }
    return true;
}

bool GameUI_Loading::VELDRIM_initKjhgfdPlist() {
    // One sheet is loaded per call, and the end is noticed one call later: with 3 sheets the first
    // three calls return false, and the fourth asks for the transition's pictures and returns
    // true.
    if (g_nextSheet >= kStartUpSheets.size()) {
        GameUI_Next::holdCoverPictures();
        return true;
    }
    FrameCache::instance().loadSheet(std::string(kStartUpSheets[g_nextSheet++]) + ".plist");
    return false;
}

void GameUI_Loading::VELDRIM_loginKjhgfdOver(Payload) {
    m_isLoginOver = true;
    // A failed login has no picture to wait for.
    if (!services().VELDRIM_getKjhgfdIsLoginSuc()) m_isHeadOver = true;
}

void GameUI_Loading::VELDRIM_downloadKjhgfdHeadOver(Payload) {
    m_isHeadOver = true;
}

void GameUI_Loading::VELDRIM_gotoKjhgfdMainGame() {
    // The manager is given a plain pointer, so the own reference is dropped only after the call.
    Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(m_levelMap.get());
    m_levelMap.reset();
}
