#pragma once

#include "game/uikit/GameUI_Dialog.h"

/// Has the store look for a running subscription, waits a few seconds behind the platform's wait view, and says what
/// was found. It shows nothing itself, and always ends by itself.
class GameUI_RestoreSubs : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_RestoreSubs> create() { return engine::makeNode<GameUI_RestoreSubs>(); }

    bool init() override;
    void VELDRIM_upKjhgfdVip(float dt);
    /// Each answer that finds a subscription shortens the wait.
    void VELDRIM_upKjhgfdVipBtn(engine::Payload sender);
    void VELDRIM_restoreKjhgfdCallback();

private:
    static constexpr float kLongestWait = 5;

    float m_elapsed = 0;
    float m_limit = kLongestWait;
    bool m_isDone = false;
};
