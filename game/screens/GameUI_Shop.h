#pragma once

#include <map>
#include <vector>

#include "game/screens/ShopGoods.h"
#include "game/uikit/GameUI_Dialog.h"
#include "platform/Lib_PayListener.h"

/// Sells two packs, four amounts of coins and four bundles of boosters through the store, one request at a time. A good
/// that is paid for after the dialog has gone is granted by `ShopGoods::grantUnclaimed`.
class GameUI_Shop : public GameUI_Dialog, public Brelith::Lib_PayListener {
public:
    static engine::Ref<GameUI_Shop> create() { return engine::makeNode<GameUI_Shop>(); }

    bool init() override;
    virtual void VELDRIM_upKjhgfdLoading(float) {}
    void payResult(int goodId, bool success) override;
    virtual void VELDRIM_upKjhgfdTopInfo() { topBar()->VELDRIM_upKjhgfdTopInfo(); }
    virtual void initGoodInfo() { m_goods = ShopGoods::table(); }
    /// Fills the four panels, and answers the room that they take together.
    virtual engine::Size VELDRIM_initKjhgfdInfo();
    virtual void VELDRIM_initKjhgfdTopInfo();
    virtual void VELDRIM_setKjhgfdPackInfo(engine::Widget* panel, int index);
    virtual void VELDRIM_setKjhgfdCoinsInfo(engine::Widget* panel);
    virtual void VELDRIM_setKjhgfdGeneralInfo(engine::Widget* panel);
    virtual void VELDRIM_gotoKjhgfdBuy(engine::Node* sender);
    void VELDRIM_closeKjhgfdUI() override;

    // The coin counter is the top bar's.
    virtual void VELDRIM_upKjhgfdUserCoin(engine::Object* sender) { topBar()->VELDRIM_upKjhgfdUserCoin(sender); }
    virtual void VELDRIM_refreshKjhgfdTopCoin(int coins) { topBar()->VELDRIM_refreshKjhgfdTopCoin(coins); }
    virtual void VELDRIM_setKjhgfdTopCoin(int coins) { topBar()->VELDRIM_setKjhgfdTopCoin(coins); }
    virtual void VELDRIM_upKjhgfdInfo(float dt) { topBar()->VELDRIM_upKjhgfdInfo(dt); }

private:
    void placeContent(engine::Size panels);
    void wireBuyButton(engine::Widget* panel, const ShopGoods& good);
    /// The row of that number, from 0, with its button and its "popular" tag set up.
    engine::Widget* initRow(engine::Widget* panel, int row, const ShopGoods& good);
    void showGrant(const ShopGoods& good, int coins);

    std::vector<ShopGoods> m_goods;
    std::map<int, engine::Button*> m_buyButtons;
    bool m_isBusy = false;
};
