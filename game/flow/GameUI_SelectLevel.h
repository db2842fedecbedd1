#pragma once

#include <array>

#include "framework/core/Lib_StateManager.h"
#include "framework/ui/Lib_UILayer.h"

class GameUI_SetLevel;

namespace Brelith {
class Lib_UIDialog;
}
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

/// Why the map was opened, which decides what it does first.
enum class SelectLevelSceneState {
    FirstEntry,
    LeftLevel,
    /// Walks on to the next level.
    WonLevel,
    /// Offers the same level again.
    LostLevel,
    EnteredNextScene,
    EnteredPreviousScene,
};

/// The level map, the hub of the game: a chapter's page in a scrolling list, the avatar on it, and the buttons that
/// lead to every side screen. A new one is made each time the player comes back to it.
///
/// What the map does by itself is a chain of states, and it takes touches only in "SceneWait". On first entry the chain
/// is daily gift or VIP offer, newly unlocked button, wait. After a level it is unlocked button, task list, and then
/// the next level, the same one again, or wait. A state that opens a dialog watches for it to close. Starting a level
/// is a walk, then the level's dialog; on a gift level the lottery comes in between.
class GameUI_SelectLevel : public Brelith::Lib_UILayer {
public:
    static engine::Ref<GameUI_SelectLevel> create(SelectLevelSceneState entry);
    explicit GameUI_SelectLevel(SelectLevelSceneState entry) : m_eEntry(entry) {}
    bool init() override;
    void update(float dt) override;
    /// The back key quits the game.
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;

    Brelith::Lib_StateManager* getStateManager() { return &m_states; }
    /// Whether the map is at rest and takes touches.
    bool isWaiting() const;
    engine::ListView* list() const { return m_pList; }
    /// Walks to the button's level and starts it.
    void VELDRIM_clickKjhgfdLevelButton(engine::Node* button);
    void VELDRIM_upKjhgfdGiftBtn();

protected:
    using State = Brelith::Lib_State;

    virtual void VELDRIM_initKjhgfdBtnInfo();
    virtual void VELDRIM_initKjhgfdMapScene();
    virtual void VELDRIM_onKjhgfdEnterCallback();
    virtual void VELDRIM_onKjhgfdExitCallback();

    // The states' hooks (GameUI_SelectLevelStates.cpp)
    virtual void beginSceneWait(State*);
    virtual void updateSceneWait(State*, float) {}
    virtual void endSceneWait(State*);
    virtual void beginSceneShowDaily(State*);
    virtual void updateSceneShowDaily(State*, float);
    virtual void endSceneShowDaily(State*) {}
    virtual void beginSceneUnlockBtn(State*);
    virtual void updateSceneUnlockBtn(State*, float) {}
    virtual void endSceneUnlockBtn(State*) {}
    virtual void beginSceneShowTask(State*);
    virtual void updateSceneShowTask(State*, float);
    virtual void endSceneShowTask(State*) {}
    virtual void beginSceneGoNextLevel(State*);
    virtual void updateSceneGoNextLevel(State*, float) {}
    virtual void endSceneGoNextLevel(State*) {}
    virtual void beginSceneShowRetryGame(State*);
    virtual void updateSceneShowRetryGame(State*, float) {}
    virtual void endSceneShowRetryGame(State*) {}
    virtual void beginSceneGoToGame(State* state);
    virtual void updateSceneGoToGame(State*, float);
    virtual void endSceneGoToGame(State*) {}
    virtual void beginSceneHarvestFarm(State*);
    virtual void updateSceneHarvestFarm(State*, float) {}
    virtual void endSceneHarvestFarm(State*) {}
    virtual void beginSceneGoToLottery(State* state);
    virtual void updateSceneGoToLottery(State*, float) {}
    virtual void endSceneGoToLottery(State*) {}
    virtual void beginSceneGoToTutorial(State* state);
    virtual void updateSceneGoToTutorial(State*, float) {}
    virtual void endSceneGoToTutorial(State*) {}

private:
    static constexpr const char* kWait = "SceneWait";
    static constexpr const char* kShowDaily = "SceneShowDaily";
    static constexpr const char* kUnlockBtn = "SceneUnlockBtn";
    static constexpr const char* kShowTask = "SceneShowTask";
    static constexpr const char* kGoNextLevel = "SceneGoNextLevel";
    static constexpr const char* kShowRetryGame = "SceneShowRetryGame";
    static constexpr const char* kGoToGame = "SceneGoToGame";
    static constexpr const char* kHarvestFarm = "SceneHarvestFarm";
    static constexpr const char* kGoToLottery = "SceneGoToLottery";
    static constexpr const char* kGoToTutorial = "SceneGoToTutorial";

    /// A button that appears once the player has come far enough.
    struct SideButton {
        engine::Button* button = nullptr;
        int openLevel = 0;
        /// In the screen's space, and with the layout at rest.
        engine::Vec2 position;
        float scale = 1;
    };

    // The screen (GameUI_SelectLevel.cpp)
    void chooseCurrentLevel();
    void VELDRIM_initKjhgfdMapInfo();
    void scrollToStart();
    void addSnow();
    void showDialog(Brelith::Lib_UIDialog* dialog);

    // The bars at the top and the bottom (GameUI_SelectLevelBars.cpp)
    void initTopBar(float inset);
    void initBottomBar(float inset);
    void wireDialog(engine::Widget* widget, engine::Ref<Brelith::Lib_UIDialog> (*makeDialog)());
    /// Shows the side buttons that this stage has unlocked. They take touches only while the map waits.
    void VELDRIM_upKjhgfdUIButtonInfo(int stage);
    static void VELDRIM_setKjhgfdButtonState(engine::Widget* button, bool shown, bool touchable);
    void VELDRIM_setKjhgfdTouchState(const engine::Node* leftOut, bool on);
    void refreshReminders();
    void VELDRIM_upKjhgfdVipBtn();
    void VELDRIM_upKjhgfdGameLanguage();
    void showProfileCoins();
    void VELDRIM_addKjhgfdUICoin(int coins, float seconds);
    void VELDRIM_upKjhgfdUICoin(float dt);

    // The chain of states (GameUI_SelectLevelStates.cpp)
    void createStates();
    void changeTo(const char* state, engine::Node* button = nullptr, float delay = 0);
    void goOnAfterUnlock();
    void goOnAfterTasks();
    void startLevelOrWait(int level, float delay = 0);
    void VELDRIM_handleKjhgfdDialogClose(engine::Object* closed);
    void VELDRIM_playKjhgfdUIAnimation(const SideButton& side);
    static engine::Ref<engine::Node> VELDRIM_getKjhgfdCopyUIButton(const SideButton& side);
    void VELDRIM_playKjhgfdRewardTeacher();
    void removeTeacher();

    // The avatar (GameUI_SelectLevelAvatar.cpp)
    void placeAvatar();
    engine::Vec2 standingPoint(const engine::Node& button) const;
    void VELDRIM_setKjhgfdSelectNode(const engine::Node* button);
    void startBobbing();
    void VELDRIM_upKjhgfdImageHead();
    void walkTo(engine::Node* button);
    void VELDRIM_handKjhgfdLevelButton(engine::Node* button);

    // The harvest (GameUI_SelectLevelHarvest.cpp)
    static bool isHarvestRipe();
    engine::Button* harvestButton() const { return m_sideButtons.front().button; }
    void VELDRIM_upKjhgfdHarvestTime();
    void VELDRIM_setKjhgfdFramImageByTime(float secondsLeft);
    void VELDRIM_upKjhgfdHarvestBtn(float secondsLeft);
    void VELDRIM_harvestKjhgfdFarm();
    /// Answers the seconds until the first piece reaches the coin counter, or -1.
    float VELDRIM_playKjhgfdHarvestAnimation();

    SelectLevelSceneState m_eEntry;
    Brelith::Lib_StateManager m_states;
    engine::Widget* m_pRoot = nullptr;
    engine::Button* m_pVipButton = nullptr;
    engine::Text* m_pCoinLabel = nullptr;
    /// The harvest, the tasks, free coins and the pets: the order in which they are unlocked.
    std::array<SideButton, 4> m_sideButtons;
    engine::Node* m_pEffectLayer = nullptr;
    engine::ListView* m_pList = nullptr;
    /// SetLevelManager's. It is let go only after this map has left the stage.
    GameUI_SetLevel* m_pPage = nullptr;
    engine::Node* m_pAvatar = nullptr;
    engine::Node* m_pCropEmitters = nullptr;
    int m_nCropStage = -1;
    /// The ripe harvest's title in the language shown, which the title takes again every frame; empty until it is
    /// first needed after a change of language.
    std::string m_sRipeTitle;
    engine::Node* m_pTeacher = nullptr;
    /// With its fraction, or a slow count would never get anywhere.
    double m_fShownCoins = 0;
    long long m_nTargetCoins = 0;
    long long m_nCoinsPerSecond = 0;
};
