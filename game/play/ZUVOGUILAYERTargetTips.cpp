/*
 * Carries the goal banner through its short life. It starts above the window, slides to the
 * centre, and leaves when either the timer or a touch calls the same leaving method, whose flag
 * lets only the first call through. The end of the slide out calls the owner back and then removes
 * the layer.
 */
#include "game/play/ZUVOGUILAYERTargetTips.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "game/play/GoalRow.h"

using namespace engine;

namespace {

constexpr const char* kLeaveKey = "leave";
constexpr float kBannerHeight = 199.6875f;
constexpr float kStaySeconds = 3;
constexpr float kSlideSeconds = 0.5f;
constexpr GoalRow kGoalRow{.iconScale = 1, .fontSize = 30, .heightShare = 0.55f, .gapStep = 10};

}  // namespace

Ref<ZUVOGUILAYERTargetTips> ZUVOGUILAYERTargetTips::create(GoalType type, Object* target, Callback onGone) {
    return makeNode<ZUVOGUILAYERTargetTips>(type, target, std::move(onGone));
}

bool ZUVOGUILAYERTargetTips::init(GoalType type, Object* target, Callback onGone) {
    if (!ColorLayer::init()) return false;
    setColor(kBlack);
    setOpacity(0);
    setTouchEnabled(true);
    m_eGoalType = type;
    m_pTarget = target;
    m_onGone = std::move(onGone);

    const Director& director = Director::instance();
    m_pBanner = ImageView::create("goalTip_collect.png", PictureSource::Frame);
    m_pBanner->setName("GoalBanner");
    m_pBanner->setAdaptsToContent(false);
    m_pBanner->setContentSize({director.visibleSize().width, kBannerHeight});
    // The height share of 1.5 puts the banner half a window above the top edge: in a window 640
    // high it starts at y = 960.
    m_pBanner->setPosition(director.windowSize().at(0.5f, 1.5f));
    addChild(m_pBanner);

    // The goals become children of the banner, so the one slide moves them too.
    VELDRIM_initDestKjhgfdInfo();
    VELDRIM_movesKjhgfdToCenter();
    return true;
}

void ZUVOGUILAYERTargetTips::VELDRIM_initDestKjhgfdInfo() {
    kGoalRow.addTo(*m_pBanner);
}

void ZUVOGUILAYERTargetTips::VELDRIM_movesKjhgfdToCenter() {
    const Vec2 centre = Director::instance().visibleRect().center();
    m_pBanner->runAction(act::sequence(act::delay(0.5f), act::backOut(act::moveTo(kSlideSeconds, centre))));
    // The three seconds run from now, not from the banner's arrival. The delay and the slide take
    // one of them, so it rests for about two.
    schedule(kLeaveKey, kStaySeconds, [this](float dt) { VELDRIM_movesKjhgfdAway(dt); });
}

void ZUVOGUILAYERTargetTips::VELDRIM_movesKjhgfdAway(float) {
    if (std::exchange(m_bIsLeaving, true)) return;
    unschedule(kLeaveKey);
    const Rect visible = Director::instance().visibleRect();
    const Vec2 above = visible.origin() + visible.size().at(0.5f, 1.5f);
    // A touch can come while the banner is still sliding in. Without this the two moves would both
    // set its position.
    m_pBanner->stopAllActions();
    m_pBanner->runAction(
        act::sequence(act::backIn(act::moveTo(kSlideSeconds, above)), act::after(0.1f, [this] { onMoveAway(); })));
}

bool ZUVOGUILAYERTargetTips::onTouchBegan(const Touch&) {
    VELDRIM_movesKjhgfdAway(0);
    return true;
}

void ZUVOGUILAYERTargetTips::onMoveAway() {
    // The owner is called before the removal, because onExit clears the callback.
    if (m_pTarget && m_onGone) m_onGone();
    removeFromParent();
}

void ZUVOGUILAYERTargetTips::onExit() {
    // Clearing both here means that an exit from outside leaves nothing for onMoveAway to call.
    m_pTarget.reset();
    m_onGone = nullptr;
    ColorLayer::onExit();
}
