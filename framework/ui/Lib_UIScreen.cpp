#include "framework/ui/Lib_UIScreen.h"

#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace Brelith {

void Lib_UIScreen::onTouchesBegan(const TouchList& touches) {
    if (touches.empty()) return;
    const Touch& touch = touches.front();
    const bool wasRunning = isRunning();
    releaseStalePresses(touch);
    VELDRIM_checkKjhgfdTouchEnable(this);
    for (const Candidate& candidate : std::exchange(m_candidates, {})) {
        if (!candidate.target->onTouchBegan(touch)) continue;
        m_candidates.push_back(candidate);
        if (candidate.target->swallowsTouches()) break;
    }
    // A handler has taken this screen down, and no end of the touch will come to empty the list.
    if (wasRunning && !isRunning()) m_candidates.clear();
}

void Lib_UIScreen::onTouchesMoved(const TouchList& touches) {
    if (!touches.empty()) tell(Candidates(m_candidates), &TouchTarget::onTouchMoved, touches.front());
}

void Lib_UIScreen::onTouchesEnded(const TouchList& touches) {
    if (!touches.empty()) tell(std::exchange(m_candidates, {}), &TouchTarget::onTouchEnded, touches.front());
}

void Lib_UIScreen::onTouchesCancelled(const TouchList& touches) {
    if (!touches.empty()) tell(std::exchange(m_candidates, {}), &TouchTarget::onTouchCancelled, touches.front());
}

void Lib_UIScreen::cleanup() {
    // This screen may be among its own candidates, and would keep itself alive.
    m_candidates.clear();
    Layer::cleanup();
}

void Lib_UIScreen::VELDRIM_checkKjhgfdTouchEnable(Node* node) {
    const auto walkChildren = [&](bool behind) {
        for (Node* child : node->children()) {
            if ((child->zOrder() < 0) == behind && child->isVisible()) VELDRIM_checkKjhgfdTouchEnable(child);
        }
    };
    walkChildren(true);
    if (TouchTarget* target = touchTargetOf(node)) m_candidates.push_front({node, target});
    walkChildren(false);
}

void Lib_UIScreen::tell(const Candidates& candidates, Hook hook, const Touch& touch) {
    for (const Candidate& candidate : candidates) (candidate.target->*hook)(touch);
}

TouchTarget* Lib_UIScreen::touchTargetOf(Node* node) {
    if (!node->isVisible()) return nullptr;
    if (node == this) return isTouchEnabled() ? this : nullptr;
    if (auto* widget = as<Widget>(node)) return widget->isTouchEnabled() ? widget : nullptr;
    auto* menu = as<Menu>(node);
    return menu && menu->isEnabled() ? menu : nullptr;
}

/// A second finger, or a dialog that came between, has kept the end of the last touch from the widgets that took it.
/// Without this they would look pressed for good.
void Lib_UIScreen::releaseStalePresses(const Touch& touch) {
    Candidates stale = std::exchange(m_candidates, {});
    std::erase_if(stale, [this](const Candidate& candidate) { return candidate.node.get() == this; });
    tell(stale, &TouchTarget::onTouchCancelled, touch);
}

}  // namespace Brelith
