#pragma once

#include <functional>

#include "engine/scene/ColorLayer.h"

namespace engine {
class ImageView;
}

/// Whether a level has ice to clear besides its listed goals.
enum GoalType : int { GoalTypeNormal, GoalTypeIce };

/// The banner that shows a level's goals before play begins. It drops in, leaves after a while or at a tap, calls its
/// owner back and removes itself. Until then it takes every touch.
class ZUVOGUILAYERTargetTips : public engine::ColorLayer {
public:
    /// `onGone` runs only while `target` lives, and never when the banner is removed from outside.
    static engine::Ref<ZUVOGUILAYERTargetTips> create(GoalType type, engine::Object* target, Callback onGone);
    using ColorLayer::init;
    virtual bool init(GoalType type, engine::Object* target, Callback onGone);

    GoalType goalType() const { return m_eGoalType; }
    void VELDRIM_initDestKjhgfdInfo();
    virtual void VELDRIM_movesKjhgfdToCenter();
    virtual void VELDRIM_movesKjhgfdAway(float dt);
    virtual void onMoveAway();
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    engine::ImageView* m_pBanner = nullptr;
    GoalType m_eGoalType = GoalTypeNormal;
    engine::Weak<engine::Object> m_pTarget;
    Callback m_onGone;
    bool m_bIsLeaving = false;
};
