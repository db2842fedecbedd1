#pragma once

#include "game/uikit/GameUI_Dialog.h"
#include "platform/Lib_PayListener.h"

/// Lists what VIP brings, and sells it by the week, the month or the year. It keeps nothing itself: which plan runs,
/// and for how long, is the store's to say. Its layout is in design units.
class GameUI_BuyVip : public GameUI_Dialog, public Brelith::Lib_PayListener {
public:
    static engine::Ref<GameUI_BuyVip> create() { return engine::makeNode<GameUI_BuyVip>(); }

    bool init() override;
    void payResult(int goodId, bool success) override;

    void VELDRIM_initKjhgfdTopInfo();
    void VELDRIM_initKjhgfdLeftInfo();
    void VELDRIM_initKjhgfdRightInfo();
    /// A plan shows its price, or, while it runs, a crown and the time left.
    void VELDRIM_upKjhgfdButtonInfo();
    void VELDRIM_upKjhgfdVipBtn(engine::Payload sender);
    void VELDRIM_clickKjhgfdBuyButton(engine::Node* sender);
    void VELDRIM_clickKjhgfdRestore(engine::Node* sender);
    void VELDRIM_clickKjhgfdClose(engine::Node*) { VELDRIM_closeKjhgfdUI(); }

private:
    void arrangePanels();
    /// `side` is 0 for the left end of its panel and 1 for the right one.
    void initLink(const char* name, const std::string& key, float side, void (*open)());
};
