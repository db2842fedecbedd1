/*
 * Keeps the scene's stack of dialogs, together with the masks under modal ones and the backdrops
 * that zoom behind them. Pushing and popping change the stack at once, whereas the animations only
 * move, scale and fade, so a caller combines the two and gives the pop a delay long enough for the
 * closing animation. A dialog remembers its backdrop, and each backdrop counts its dialogs, so it
 * returns to rest when the last one lets go.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/scene/ColorLayer.h"
#include "framework/core/Lib_Tools.h"
#include "framework/ui/Lib_UIScene.h"

using namespace engine;

namespace Brelith {

namespace {

constexpr int kFirstDialogZ = 1001;
constexpr int kAnimationTag = 1000;
constexpr float kFoldedScale = 0.1f;
constexpr float kElasticPeriod = 0.8f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kBackdropZoom = 2;
constexpr float kBackdropReturnSeconds = 0.2f;

/// Takes the place of the node's last dialog animation.
void animate(Node& node, Ref<Action> action) {
    // Only actions with this tag are stopped, so the delayed removal started by a pop runs on. A
    // pop-in that is cut short never reaches its final callback, and so does not mark the dialog
    // as ready.
    node.stopAllActionsByTag(kAnimationTag);
    node.runAction(act::tagged(kAnimationTag, std::move(action)));
}

void glide(Node& node, Vec2 position, Vec2 scale, float duration, float delay) {
    animate(node, act::sequence(act::delay(delay), act::together(act::moveTo(duration, position),
                                                                 act::scaleTo(duration, scale.x, scale.y))));
}

Vec2 foldedPosition(const Lib_UIDialog& dialog) {
    return Lib_Tools::VELDRIM_getKjhgfdScaleNodePoint(&dialog, kFoldedScale, kAnchorCenter);
}

void dismiss(Node* dialog) {
    Notifications::instance().post(kMessageDialogClose, dialog);
    dialog->removeFromParent();
}

}  // namespace

bool Lib_UIScene::VELDRIM_getKjhgfdIsShowDialog(const Lib_UIDialog* dialog) const {
    // A popped dialog no longer counts here, even while it is still in the scene for its closing
    // animation.
    return std::ranges::count(m_dialogs, dialog, &Ref<Lib_UIDialog>::get) > 0;
}

bool Lib_UIScene::VELDRIM_getKjhgfdIsShowDialog(const std::string& uiName) const {
    return std::ranges::count(m_dialogs, uiName, &Lib_UIDialog::uiName) > 0;
}

bool Lib_UIScene::VELDRIM_getKjhgfdIsShowDialog(int tag) const {
    return std::ranges::count(m_dialogs, tag, &Lib_UIDialog::tag) > 0;
}

void Lib_UIScene::VELDRIM_playKjhgfdShowDialogAnimation(Lib_UIDialog* dialog, Node* backdrop, float duration,
                                                        float delay) {
    if (!dialog) return;
    dialog->setPosition(foldedPosition(*dialog));
    dialog->setVisible(false);
    dialog->setScale(0);
    dialog->setOpacity(0);
    // Position and scale share one elastic easing and so overshoot in step, while the opacity
    // rises evenly.
    const Ref<Action> popIn =
        act::together(act::show(), act::elasticOut(act::moveTo(duration, {}), kElasticPeriod),
                      act::elasticOut(act::scaleTo(duration, 1), kElasticPeriod), act::fadeIn(duration));
    // With a duration of 0.5 s and no delay, the dialog is marked ready after 0.7 s. The bare
    // pointer is enough because the dialog itself runs the action.
    animate(*dialog, act::sequence(act::delay(delay), popIn, act::after(kSettleSeconds, [dialog] {
                                       dialog->VELDRIM_setKjhgfdIsInitComplete(true);
                                   })));
    if (!backdrop) return;
    dialog->VELDRIM_setKjhgfdDialogPlayInAnimatinoLayers(backdrop);
    zoomBackdrop(*backdrop, duration, delay);
}

void Lib_UIScene::VELDRIM_playKjhgfdCloseDialogAnimation(Lib_UIDialog* dialog, float duration, float delay) {
    if (!dialog) return;
    // The backdrop waits for half the duration and ends together with the dialog: for 0.2 s it
    // starts at 0.1 s and takes 0.1 s. This also unlinks it from the dialog, so a pop that follows
    // does not send it back a second time.
    releaseBackdrop(*dialog, duration / 2, delay + duration / 2);
    const Ref<Action> popOut = act::together(act::moveTo(duration, foldedPosition(*dialog)),
                                             act::scaleTo(duration, kFoldedScale), act::fadeOut(duration));
    animate(*dialog, act::sequence(act::delay(delay), popOut, act::hide()));
}

void Lib_UIScene::VELDRIM_pushKjhgfdDialog(Lib_UIDialog* dialog, bool modal, Color4 mask) {
    if (!dialog) return;
    // From the top dialog's z, not from the stack's height: dialogs below it may have been closed.
    const int z = m_dialogs.empty() ? kFirstDialogZ : m_dialogs.back()->zOrder() + 1;
    m_dialogs.emplace_back(dialog);
    // A slow frame can bring a second tap before the next target is picked, which would open the dialog twice.
    m_target.reset();
    // The mask comes first, since the dialog may close itself or open another as it enters.
    if (modal) {
        const Ref<ColorLayer> layer = ColorLayer::create(mask);
        layer->setAnchor({});
        addChild(layer, z - 1);
        // Masks are found by UI id, so pushing another modal dialog with the same id replaces the
        // earlier mask instead of leaving it in the scene with nothing to remove it.
        removeChild(std::exchange(m_masks[dialog->uiId()], layer));
    }
    addChild(dialog, z);
    Notifications::instance().post(kMessageDialogOpen, dialog);
}

bool Lib_UIScene::VELDRIM_popKjhgfdDialog(Lib_UIDialog* dialog, float delay) {
    if (m_dialogs.empty()) return false;
    // A strong reference, since erasing the stack's entry may drop another one while the dialog is
    // still needed below.
    const Ref<Lib_UIDialog> popped = dialog ? dialog : m_dialogs.back().get();
    if (std::erase(m_dialogs, popped) == 0) return false;

    if (const auto mask = m_masks.extract(popped->uiId())) removeChild(mask.mapped());
    releaseBackdrop(*popped, kBackdropReturnSeconds, 0);
    // A delay of 0 still goes through an action, so only a negative one removes the dialog within
    // this call.
    if (delay < 0) {
        dismiss(popped);
    } else {
        popped->runAction(act::sequence(act::delay(delay), act::callWithNode(dismiss)));
    }
    return true;
}

void Lib_UIScene::VELDRIM_popKjhgfdAllDialog() {
    while (!m_dialogs.empty()) VELDRIM_popKjhgfdDialog(nullptr, kAtOnce);
}

Lib_DialogMainInfo* Lib_UIScene::findBackdrop(const Node* node) {
    const auto found = std::ranges::find(m_backdrops, node, [](const auto& info) { return info.node.get(); });
    // A record whose node has died also yields null, so a search for null could match it without
    // this check. The pointer returned is good only until the next record is added.
    return node && found != m_backdrops.end() ? &*found : nullptr;
}

void Lib_UIScene::zoomBackdrop(Node& backdrop, float duration, float delay) {
    // The rest state is taken only once, since a later dialog may find the node still on its way back.
    Lib_DialogMainInfo* info = findBackdrop(&backdrop);
    if (!info) {
        m_backdrops.push_back({&backdrop, {backdrop.scaleX(), backdrop.scaleY()}, 0, backdrop.position()});
        info = &m_backdrops.back();
    }
    // Only the first dialog starts the zoom. The goal comes from the rest scale, so a node of rest
    // scale 1 that is at 1.4 on its way back goes to 2, not 2.8.
    if (++info->users > 1) return;
    const Vec2 scale = info->restScale * kBackdropZoom;
    glide(backdrop, Lib_Tools::VELDRIM_getKjhgfdScaleNodePoint(&backdrop, scale.x, scale.y, kAnchorCenter), scale,
          duration, delay);
}

void Lib_UIScene::releaseBackdrop(Lib_UIDialog& dialog, float duration, float delay) {
    Lib_DialogMainInfo* info = findBackdrop(dialog.VELDRIM_getKjhgfdDialogPlayInAnimatinoLayers());
    // Unlinking before the count goes down lets each showing release its backdrop only once.
    dialog.VELDRIM_setKjhgfdDialogPlayInAnimatinoLayers(nullptr);
    if (info && info->users > 0 && --info->users == 0) {
        glide(*info->node, info->restPosition, info->restScale, duration, delay);
    }
}

}  // namespace Brelith
