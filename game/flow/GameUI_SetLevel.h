#pragma once

#include <deque>
#include <functional>

#include "engine/ui/Widget.h"
#include "game/flow/FarmInfo.h"

class GameUI_SelectLevel;

namespace engine {
class ImageView;
}

/// One chapter of the map: ten pictures side by side, the level buttons with their stars, the farms, the lottery's gift
/// box and the controls that lead to the neighbouring chapters. The code's word for a chapter is scene.
///
/// It is no node. SetLevelManager owns it, and a map screen shows its widget for a while. The chapter's pictures and
/// sheets stay loaded for as long as it lives.
class GameUI_SetLevel {
public:
    GameUI_SetLevel(const int& scene, const int& startLevel);
    GameUI_SetLevel(const GameUI_SetLevel&) = delete;
    virtual ~GameUI_SetLevel();

    // Numbering. The harvest's pay rests on these steps, uneven as they are.

    /// A level's chapter, and how many of that chapter's farms are complete once it is reached. Always true.
    static bool VELDRIM_getInfosWithKjhgfdLevel(int level, int& scene, int& farm);
    /// The complete farms of all chapters.
    static int VELDRIM_getActiveFarmKjhgfdCount(int level);

    virtual const int& VELDRIM_getStartKjhgfdLevel() const { return m_nStartLevel; }
    /// One past the page's last level.
    virtual const int& VELDRIM_getEndKjhgfdLevel() const { return m_nEndLevel; }

    // The page and its map

    /// Builds it first, if need be.
    virtual engine::Widget* VELDRIM_getWidgetKjhgfd();
    virtual void VELDRIM_initWidgetKjhgfd();
    /// Hands the page to a map, and brings it up to the player's progress.
    virtual void VELDRIM_setUISelectKjhgfdLevel(GameUI_SelectLevel* map);
    /// Levels that are not reached stay locked either way.
    virtual void VELDRIM_setCanKjhgfdTouch(bool canTouch);
    virtual void VELDRIM_upGameKjhgfdLanguage();
    /// Every frame: leaves for another chapter when that was asked for.
    virtual void VELDRIM_upSetLevelKjhgfdDate(float dt);

    // Level buttons. A button's user number is its level.

    /// Null for a level of another page.
    engine::Button* VELDRIM_getButtonWithKjhgfdLevel(int level) const;
    void VELDRIM_initKjhgfdButton(engine::Button* button, int level);
    virtual void VELDRIM_VELDRIM_clickKjhgfdButtonKjhgfd(engine::Node* button);

    // Farms

    /// Complete farms show this stage of growth, from 1, and the one in progress the first.
    void VELDRIM_setFarmKjhgfdImage(const int& stage);
    /// Sends the produce of every complete farm, of other chapters too, flying to `target` within `layer`. Answers the
    /// seconds until the first piece arrives, or -1 when none flies.
    virtual float VELDRIM_playHarvestKjhgfdAnimation(const engine::Vec2& target, engine::Node* layer);
    /// Whether reaching this level completes a farm.
    bool VELDRIM_setFarmKjhgfdLevel(int level) const;
    /// Whether a farm is complete at this level.
    bool VELDRIM_getIsHavaKjhgfdFram(int level) const;

    // The gift box

    void VELDRIM_upGiftKjhgfdButton(int level);
    /// Moves the lottery's level on, and calls back once the lid is off.
    void VELDRIM_openGiftKjhgfdAnimation(engine::Node* button, const std::function<void()>& onOpened);

protected:
    /// Makes the buttons and crops that the chapter's layout describes.
    virtual void VELDRIM_initKjhgfdInfo(engine::Widget* layout);

private:
    enum class NavState { Idle, ToPrevious, ToNext, Leaving };

    static constexpr const char* kProduceSheet = "maps/crops";
    static constexpr int kHarvestFadeTag = 1000;

    std::string pictureFile(int index) const;
    std::string farmSheet(int half) const;
    bool isLastScene() const;
    void addLevelButton(FarmInfo& farm, engine::Vec2 position, int z);
    void addCrop(FarmInfo& farm, const engine::ImageView& model, engine::Vec2 position);
    engine::Button* addControl(const char* frame, const char* name, engine::Vec2 canvasPosition, NavState leadsTo);
    void addControls();
    void startLoops();
    void showStars(const engine::Node& button, int level);

    std::deque<FarmInfo> m_dequeFarmInfo;
    int m_nScene;
    int m_nStartLevel;
    int m_nEndLevel;
    engine::Ref<engine::Widget> m_pWidget;
    engine::Node* m_pCropLayer = nullptr;
    engine::Node* m_pButtonLayer = nullptr;
    engine::Weak<GameUI_SelectLevel> m_pSelectLevel;
    engine::Button* m_pPrevButton = nullptr;
    engine::Button* m_pPrevArrow = nullptr;
    engine::Button* m_pNextButton = nullptr;
    engine::Button* m_pNextArrow = nullptr;
    NavState m_nNavState = NavState::Idle;
};
