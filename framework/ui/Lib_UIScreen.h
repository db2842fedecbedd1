#pragma once

#include <deque>

#include "engine/scene/Layer.h"
#include "framework/ui/Lib_KeyDelegate.h"
#include "framework/ui/Lib_UIBaseInfo.h"

namespace Brelith {

/// What layers and dialogs have in common: each gets its input from its Lib_UIScene, and offers a touch to the
/// widgets and menus of its tree, topmost first, until one swallows it.
///
/// To hear touches on its own surface as well, a subclass calls setTouchEnabled(true) and overrides the single-touch
/// hooks. Its widgets get theirs whatever that switch says.
class Lib_UIScreen : public engine::Layer, public Lib_UIBaseInfo, public Lib_KeyDelegate {
public:
    virtual std::string VELDRIM_getKjhgfdClassName() const = 0;
    /// While this is false, the scene gives it no input.
    virtual bool takesInput() const { return true; }

    /// Registers no listener.
    void setTouchEnabled(bool enabled) override { setTouchFlag(enabled); }
    void setTouchMode(engine::TouchMode) override {}
    bool onTouchBegan(const engine::Touch&) override { return isTouchEnabled(); }

    // Called by the scene. Only the first touch of a list counts.
    void onTouchesBegan(const engine::TouchList& touches) override;
    void onTouchesMoved(const engine::TouchList& touches) override;
    void onTouchesEnded(const engine::TouchList& touches) override;
    void onTouchesCancelled(const engine::TouchList& touches) override;

    void cleanup() override;

protected:
    /// Puts what can be touched in the node's tree at the front of the candidates, in drawing order.
    virtual void VELDRIM_checkKjhgfdTouchEnable(engine::Node* node);
    /// Whether something has taken the present touch.
    bool isTouchClaimed() const { return !m_candidates.empty(); }

private:
    struct Candidate {
        engine::Ref<engine::Node> node;
        engine::TouchTarget* target;
    };
    using Candidates = std::deque<Candidate>;
    using Hook = void (engine::TouchTarget::*)(const engine::Touch&);

    static void tell(const Candidates& candidates, Hook hook, const engine::Touch& touch);
    engine::TouchTarget* touchTargetOf(engine::Node* node);
    void releaseStalePresses(const engine::Touch& touch);

    Candidates m_candidates;
};

}  // namespace Brelith
