// The player's marker on the map. It lives on the chapter's page, and its user number is the level that it stands on.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/core/Lib_Tools.h"
#include "game/flow/GameUI_SelectLevel.h"
#include "game/flow/GameUI_SetLevel.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/HeadPicture.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;
using namespace Brelith;

namespace {

// The name is how placeAvatar recognises an avatar that the page already carries.
constexpr const char* kAvatarName = "select_sprite";
constexpr const char* kHeadName = "head";
constexpr int kZAvatar = 10000;
constexpr Size kHeadSize{52, 52};
constexpr Vec2 kHeadAt{35, 57};

/// Higher over a level that has stars to clear.
constexpr float kOverOpenLevel = 50 * kit::kLayoutScale;
constexpr float kOverOtherLevel = 80 * kit::kLayoutScale;
constexpr float kBobHeight = 25 * kit::kLayoutScale;
constexpr float kOffPage = 200;

// How far beyond the screen's edge a walk may begin.
constexpr float kJustOutOfSight = 100 * kit::kLayoutScale;
constexpr float kArcHeight = 300 * kit::kLayoutScale;
constexpr float kShortestWalkSeconds = 0.5f;
constexpr float kSecondsPerScreen = 0.4f;

Ref<Node> makeAvatar() {
    const Ref<ImageView> avatar = kit::image("map_avatar.png");
    avatar->setAnchor({0.5f, 0});
    const Ref<ImageView> head = kit::image("avatar.png", kHeadSize);
    head->setPosition(kHeadAt);
    avatar->addChild(head, 1, kHeadName);
    return avatar;
}

}  // namespace

// Reuses the avatar that the page already has and makes one only when there is none, so a page
// never collects a second.
void GameUI_SelectLevel::placeAvatar() {
    Widget* page = m_pPage->VELDRIM_getWidgetKjhgfd();
    m_pAvatar = page->childByName(kAvatarName);
    if (!m_pAvatar) page->addChild(m_pAvatar = makeAvatar(), kZAvatar, kAvatarName);
    VELDRIM_upKjhgfdImageHead();

    const int level = kit::profile().VELDRIM_getCurrentKjhgfdSelectLevel();
    if (const Node* button = m_pPage->VELDRIM_getButtonWithKjhgfdLevel(level)) {
        VELDRIM_setKjhgfdSelectNode(button);
        return;
    }
    // A level without a button here parks the avatar 200 beyond the page's edge, to the right when
    // the level is at or past the page's end and otherwise to the left, so a later walk comes in
    // from that side.
    const bool isFurtherOn = level >= m_pPage->VELDRIM_getEndKjhgfdLevel();
    m_pAvatar->stopAllActions();
    // Set even off the page, because beginSceneGoToGame compares it with the button's number to
    // decide whether a walk is needed.
    m_pAvatar->setUserNumber(level);
    m_pAvatar->setPosition(isFurtherOn ? page->contentSize().width + kOffPage : -kOffPage,
                           page->contentSize().height / 2);
}

void GameUI_SelectLevel::VELDRIM_upKjhgfdImageHead() {
    heads::showSelected(*m_pAvatar->childByName<ImageView>(kHeadName));
}

// In the space of the avatar's parent, so the avatar must be on the page before this is called.
Vec2 GameUI_SelectLevel::standingPoint(const Node& button) const {
    const bool isOpen = kit::profile().VELDRIM_getKjhgfdLevelState(button.userInt()) == LevelOpen;
    return kit::spot(&button, m_pAvatar->parent()).origin() + Vec2(0, isOpen ? kOverOpenLevel : kOverOtherLevel);
}

void GameUI_SelectLevel::VELDRIM_setKjhgfdSelectNode(const Node* button) {
    // Must come before the move: the bobbing aims at fixed points and would pull the avatar back
    // to its old place.
    m_pAvatar->stopAllActions();
    m_pAvatar->setUserNumber(button->userNumber());
    m_pAvatar->setPosition(standingPoint(*button));
    startBobbing();
}

// The heights are taken from where the avatar stands at the call: up, back, down and back, so that
// each round ends where the next begins. Call it only once the avatar is in place.
void GameUI_SelectLevel::startBobbing() {
    act::List legs;
    for (const float height : {kBobHeight, 0.0f, -kBobHeight, 0.0f}) {
        legs.push_back(act::moveTo(1, m_pAvatar->position() + Vec2(0, height)));
    }
    m_pAvatar->runAction(act::forever(act::sequence(std::move(legs))));
}

void GameUI_SelectLevel::walkTo(Node* button) {
    const Rect visible = Director::instance().visibleRect();
    const float left = Lib_Tools::VELDRIM_getKjhgfdRelativePosition(visible.origin(), this, m_pAvatar->parent()).x;
    // An avatar far outside the screen is brought to just beyond the nearer edge, which keeps the
    // walk short however far away it stood.
    const Vec2 from{std::clamp(m_pAvatar->position().x, left - kJustOutOfSight, left + visible.width + kJustOutOfSight),
                    m_pAvatar->position().y};
    const Vec2 to = standingPoint(*button);
    const float top = std::max(from.y, to.y) + kArcHeight;
    // Half a screen takes 0.5 * 0.4 + 0.5 = 0.7 seconds, and a whole one 0.9.
    const float seconds = std::abs(to.x - from.x) / visible.width * kSecondsPerScreen + kShortestWalkSeconds;

    m_pAvatar->stopAllActions();
    m_pAvatar->setUserNumber(button->userNumber());
    m_pAvatar->setPosition(from);
    // Both control points lie above the higher end, so the path is an arch in either direction.
    // Stopping the avatar's actions on the way also drops the call at the end, and the level would
    // not start.
    m_pAvatar->runAction(act::sequence(
        act::bezierTo(seconds, {mix(from.x, to.x, 1.0f / 3), top}, {mix(from.x, to.x, 2.0f / 3), top}, to),
        act::call([this, button] {
            startBobbing();
            VELDRIM_handKjhgfdLevelButton(button);
        })));
}
