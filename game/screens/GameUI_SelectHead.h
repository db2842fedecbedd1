#pragma once

#include <array>

#include "game/uikit/GameUI_Dialog.h"
#include "game/uikit/HeadPicture.h"

/// The avatar chooser: a grid of the player's own head and every pet. It changes the profile, and leaves the saving to
/// the settings under it. Its layout is only a template of places and backgrounds.
class GameUI_SelectHead : public GameUI_Dialog {
public:
    static engine::Ref<GameUI_SelectHead> create() { return engine::makeNode<GameUI_SelectHead>(); }
    GameUI_SelectHead();
    ~GameUI_SelectHead() override;
    bool init() override;

    /// Every head that was shown is no longer new.
    void VELDRIM_closeKjhgfdUI() override;

protected:
    /// Every frame.
    virtual void VELDRIM_upKjhgfdLoading(float dt);
    /// No head is won by a video.
    virtual void VELDRIM_playKjhgfdVedioComplete(engine::Payload /*result*/) {}
    virtual void VELDRIM_initKjhgfdInfo(engine::Widget* layout);
    /// Greys a head's cell, or lets it be tapped.
    virtual void VELDRIM_initKjhgfdPetInfos(int head);

private:
    struct Cell {
        engine::ImageView* background = nullptr;
        engine::ImageView* picture = nullptr;
        engine::Node* newBadge = nullptr;
    };

    template <class T>
    T* add(const engine::Ref<T>& piece, engine::Vec2 position, engine::Size size, int z);
    void addGrid(engine::Vec2 origin);
    void addButtons(engine::Widget* layout);
    void addNewBadge(int head);
    void onCellTapped(int head);
    void markChosen(int head);
    void confirm();

    std::array<Cell, heads::kLast + 1> m_cells;
    engine::ImageView* m_preview = nullptr;
    engine::ImageView* m_selectionFrame = nullptr;
    engine::Ref<engine::Text> m_badgeTemplate;
    float m_okCooldown = 0;
    int m_chosenHead = heads::kOwn;
};
