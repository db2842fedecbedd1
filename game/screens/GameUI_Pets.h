#pragma once

#include <array>

#include "game/state/ZUVO_PetsManager.h"
#include "game/uikit/GameUI_Dialog.h"

/// The widgets of one row of the collection, which the dialog's tree owns.
struct PetUIInfos {
    struct Slot {
        engine::Node* picture = nullptr;
        engine::Node* background = nullptr;
        engine::Node* star = nullptr;
        engine::Text* count = nullptr;
    };

    std::array<Slot, ZUVO_PetsManager::kPetsPerGroup> slots;
    engine::Node* background = nullptr;
    engine::Button* getButton = nullptr;
    engine::Node* rewardIcon = nullptr;
    engine::Node* rewardAmount = nullptr;

    /// The whole row's entrance.
    void VELDRIM_playKjhgfdAnimation(float delay) const;
    /// One part unfolds, or fades in.
    static void VELDRIM_playKjhgfdAnimation(engine::Node* node, float delay);
    static void VELDRIM_showKjhgfdAnimation(engine::Node* node, float delay);
};

/// The pet collection: ten rows of four pets, each of which trades one of every pet in it for a reward.
///
/// Its layout is only a template. The widgets are built side by side in one panel, in layers, so that all rows share
/// their draw calls.
class GameUI_Pets : public GameUI_Dialog {
public:
    struct Reward {
        GameUI_UITools::AddType kind;
        int amount;
    };
    using Rewards = std::array<Reward, ZUVO_PetsManager::kGroupCount>;

    static engine::Ref<GameUI_Pets> create() { return engine::makeNode<GameUI_Pets>(); }
    bool init() override;

    /// By row, for a player whose levels cost this much to enter.
    static Rewards rewardsFor(int entryCost);

protected:
    /// Builds everything from the template.
    virtual void VELDRIM_buildKjhgfdUI();
    virtual void VELDRIM_initKjhgfdTopInfo();
    virtual void VELDRIM_upKjhgfdTopInfo() { topBar()->VELDRIM_upKjhgfdTopInfo(); }
    virtual void VELDRIM_initKjhgfdInfo(engine::Widget* layout);
    virtual void VELDRIM_initKjhgfdPetInfos(engine::Widget* layout, engine::Widget* item, int row);
    /// Shows the counts, and which rows can be claimed.
    virtual void VELDRIM_upKjhgfdInfo();
    virtual void VELDRIM_playKjhgfdRewardAnimation(engine::Widget* getButton);
    /// Brings the top bar down for that long.
    virtual void VELDRIM_showKjhgfdPanelTop(float seconds);
    /// Every frame.
    virtual void VELDRIM_upKjhgfdLoading(float dt);

private:
    enum class BarMotion { SlidingIn, AtRest, SlidingOut };

    /// Adds a node to the content where the template's `model` is.
    template <class T>
    T* place(const engine::Ref<T>& node, const engine::Node* model, const engine::Node* layout, int z);
    void addCloseButton(engine::Widget* layout);
    void addReward(PetUIInfos& widgets, const Reward& reward);
    void slideBar(BarMotion motion, const engine::Ref<engine::Action>& slide);
    engine::Vec2 barRestingPlace() const;
    /// Where the screen is short, the bar comes down over the title, which steps back until the bar has gone.
    void makeRoomForTheBar(bool isComing);
    /// Where the top bar's picture of that kind will be once the bar is down.
    engine::Rect landingPlace(GameUI_UITools::AddType kind) const;

    engine::Widget* m_content = nullptr;
    engine::Node* m_title = nullptr;
    engine::Vec2 m_contentOffset;
    std::array<PetUIInfos, ZUVO_PetsManager::kGroupCount> m_rows;
    Rewards m_rewards{};
    float m_closeGuard = 0;
    float m_barHoldTime = 0;
    BarMotion m_barMotion = BarMotion::AtRest;
};
