#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/core/Notifications.h"
#include "framework/ui/Lib_UILayer.h"
#include "game/play/LevelGoals.h"
#include "game/state/BoardTypes.h"
#include "game/state/ProgressTypes.h"

namespace engine {
class Button;
class ColorLayer;
class Label;
class Menu;
class MenuItem;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

class ZUVOGameChest;
class ZUVOMyGameTiles;

/// The screen on which the selected level is played: the board, the sign with the moves, goals and stars on its left,
/// and the boosters on its right. It lives as long as its scene.
///
/// The screen turns touches into swaps and booster targets, and keeps the moves or the seconds. The board does the
/// rest, and reports what it collects and scores by notification. A report counts at once; only what the player sees
/// of it (flights, counters, ticks) follows later. While the board is locked, the screen takes no input at all.
///
/// Each heading below has a source file of its own, ZUVOGUISCENEPlay<Heading>.cpp.
class ZUVOGUISCENEPlay : public Brelith::Lib_UILayer {
public:
    static constexpr int kTag = 110;

    /// A plain scene with a play screen in it.
    static engine::Ref<engine::Scene> VELDRIM_createKjhgfdScene();
    /// Builds the screen for the selected level. False when that level's file can't be played.
    bool init() override;
    virtual void VELDRIM_onKjhgfdEnterCallback();
    virtual void VELDRIM_onKjhgfdExitCallback();
    /// Loading them again changes nothing, so the way to this screen asks for them ahead, to have them decoded on a
    /// worker by the time the screen is built.
    static void onLoadVELDRIM_TextureOfKjhgfdThisScene();
    /// The sheets stay loaded: the next level needs them again.
    void onDeleteVELDRIM_TextureOfKjhgfdThisScene() {}
    void VELDRIM_addBannerKjhgfdBG();
    void VELDRIM_candyMovesKjhgfdAway();
    /// How many cells are under ice now.
    virtual unsigned VELDRIM_getKjhgfdjerryGoal() const;

    ZUVOGameChest* chest() const { return m_pChest; }
    /// Whether the level counts seconds instead of moves.
    bool isTimed() const { return isTimedMode(m_nGameMode); }
    virtual int getTimeLimit() const { return m_nTimeLimit; }
    virtual void setTimeLimit(int seconds) { m_nTimeLimit = seconds; }
    virtual int getMoveLimit() const { return m_nMoveLimit; }
    virtual void setMoveLimit(int moves) { m_nMoveLimit = moves; }
    virtual bool getIsFirstClick() const { return m_bIsFirstClick; }
    virtual void setIsFirstClick(bool isFirst) { m_bIsFirstClick = isFirst; }

    // Sign: the limit, the piggy bank, the goals and the stars

    void VELDRIM_initLevelKjhgfdGoals(const engine::Dictionary* level);
    void VELDRIM_initLevelKjhgfdProgress();
    /// Gets the points to add, as a String.
    void VELDRIM_updateTheKjhgfdMoveScoreProgressUI(engine::Payload points);
    void VELDRIM_updateTheKjhgfdProgressBar();
    void VELDRIM_updateTheKjhgfdCoinUI(engine::Payload);
    void VELDRIM_updateTheKjhgfdCurrencyBalance(engine::Payload payload) { VELDRIM_updateTheKjhgfdCoinUI(payload); }
    /// Where the limit is shown, in the world.
    engine::Vec2 VELDRIM_getCrazyKjhgfdPoint() const;

    // Flow: the opening, moves and seconds, help and pause

    void VELDRIM_initTheKjhgfdPets(bool isPetSure);
    void VELDRIM_initTheKjhgfdTargetTips();
    /// Play begins: V1 against the clock, V2 on moves.
    void VELDRIM_onTargetKjhgfdTipsClosedV1();
    void VELDRIM_onTargetKjhgfdTipsClosedV2();
    /// Shows the moves left, and tells the board when there are none. Nothing in a timed level.
    void VELDRIM_updateTheKjhgfdMoveSteps();
    virtual void VELDRIM_updateTheKjhgfdTime(float dt);
    /// More moves after the continue dialog. A payload means that a video paid for them.
    void VELDRIM_playOnKjhgfdGame(engine::Payload video);
    void VELDRIM_shineRandomKjhgfdCandy(float dt);
    void VELDRIM_onKjhgfdHelp(engine::Object* sender);
    void VELDRIM_onKjhgfdHelpLayerClosed() { releaseClock(); }
    void VELDRIM_onKjhgfdPause(engine::Object* sender);
    void VELDRIM_keyKjhgfdOnRelease(Brelith::KEY_CODE key) override;
    void VELDRIM_onKjhgfdKeyBackClickedEnd() { m_bIsBackKeyLocked = false; }
    void VELDRIM_onKjhgfdDialogClose(engine::Payload dialog);

    // Swap

    /// False while a swap or a move is under way, before play begins, and once the moves or the time are used up.
    bool awaitsMove() const;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// The cell at a world point, or within half a cell of it in a straight line.
    ZUVOMyGameTiles* VELDRIM_tileAtKjhgfdLocation(engine::Vec2 point) const;
    void VELDRIM_changeTileKjhgfdWithAnimation();
    void VELDRIM_afterChangedKjhgfdTile(float dt);
    void VELDRIM_clearTheKjhgfdTile();
    void VELDRIM_tileGoKjhgfdback();
    void VELDRIM_renewKjhgfdChest(float dt);

    // Goals: what the board collects, and its flight to the sign

    void VELDRIM_updateTheKjhgfdCandySum(engine::Payload report);
    /// `code` is the goal's code as a text.
    void VELDRIM_flyingCandyKjhgfdToTargetPosition(engine::Node* picture, engine::String* code, engine::Vec2 from,
                                                   engine::Vec2 to, float delay);
    void VELDRIM_flyingCoinsKjhgfdOfBombsRewards(engine::Vec2 from, engine::Vec2 to);
    virtual void VELDRIM_updateTheKjhgfdCandyNumber(engine::String* code);
    void VELDRIM_updateTheKjhgfdCoverNumber(engine::Object* sender);
    void VELDRIM_updateCoinsKjhgfdLabel(engine::Object* sender);
    void VELDRIM_onKjhgfdCandyNumberUpdateEnds(engine::Node* picture) { picture->removeFromParent(); }
    void VELDRIM_onKjhgfdAddMovesEffect();

    // Boosters: the buttons, and item mode, in which a booster waits for its target

    void VELDRIM_initTheKjhgfdBoosters(engine::Sprite* bar);
    engine::Menu* VELDRIM_getItemKjhgfdMenu() const { return m_pItemMenu; }
    void VELDRIM_updateTheKjhgfdBoosterCountLabel();
    virtual void VELDRIM_useTheKjhgfdItem(engine::MenuItem* item);
    bool isInItemMode() const { return m_bIsItemMode; }
    virtual void VELDRIM_enterItemUseKjhgfdMode();
    virtual void VELDRIM_exitItemUseKjhgfdMode();
    void VELDRIM_showCoinKjhgfdPurchase();
    void VELDRIM_onKjhgfdBoosterTips(engine::Object* sender);
    /// The boosters explain themselves by marking their targets, so there is no panel of tips to show.
    void VELDRIM_showBoosterKjhgfdTips() {}
    void VELDRIM_hideBoosterKjhgfdTips() {}

    // Targets: aiming and firing a booster

    /// Starts the chosen booster's effect and returns its seconds.
    float VELDRIM_toolKjhgfdEffects();
    virtual void VELDRIM_clearKjhgfdChest(float dt);
    void VELDRIM_addEffectKjhgfdChilds(engine::Node* effect);
    /// Moves an effect from the board's scaled space into the screen's.
    void VELDRIM_setEffectKjhgfdPosi(engine::Node* effect) const;
    void VELDRIM_onKjhgfdClearTile(ZUVOMyGameTiles* tile);
    void VELDRIM_onKjhgfdonRemove(engine::Node* effect) { effect->removeFromParent(); }

private:
    /// The z orders of the screen's own children.
    enum Depth : int {
        DepthBoardNode = -1,
        DepthSign = 1,
        DepthFlight = 1,
        DepthControls = 2,
        DepthTipsMenu = 6,
        DepthPetCard = 49,
        DepthBanner = 50,
    };

    struct StarSegment {
        engine::ProgressTimer* bar = nullptr;
        engine::Sprite* star = nullptr;
    };

    struct BoosterButton {
        ToolType kind = DigOne;
        engine::MenuItem* item = nullptr;
        engine::Sprite* badge = nullptr;
        engine::Label* count = nullptr;
    };

    static constexpr uint8_t kShadeInPlay = 50;
    static constexpr uint8_t kShadeInFocus = 200;

    void addBackground();
    engine::Sprite* addBoosterBar();
    void addBoard();
    void addControls(const engine::Sprite& bar);
    void addTipsMenu();
    void observe(const char* name, void (ZUVOGUISCENEPlay::*handler)(engine::Payload));
    /// Darkens the scenery behind the board.
    void fadeShade(uint8_t opacity);

    void addSign();
    void addPiggyBank();
    void countCoinsTo(int coins);
    /// The icon shrinks where its `room` is too low for it.
    void addGoalIcon(const LevelGoal& goal, float y, float room);
    void showGoalIcons();
    void showGoalCount(CandyType code, int remaining);
    void showLimit(int value);
    void fillStarSegment(StarSegment& segment, int score, int from, int to);

    void showPetCard(int pet);
    void startClock();
    void stopClock();
    void holdClock();
    void releaseClock();
    void endPlay();
    void handOverToBoard();
    bool hasOverlay() const;

    static void startShining(ZUVOMyGameTiles* tile);
    static void stopShining(ZUVOMyGameTiles* tile);
    void dropChoice();
    void swapWith(ZUVOMyGameTiles* neighbour);
    void exchangePieces();

    void collectExtraMoves(engine::Vec2 from);
    void collectBottomPiece(CandyType code, int count, engine::Vec2 from);
    void collectSpecial(CandyType colour, BombType bomb, int count, engine::Vec2 from);
    void collectPlain(CandyType code, int count, engine::Vec2 from);
    void sendToGoal(const engine::Node& icon, int count, engine::Node* picture, float delay);
    void flyFlower(engine::Node* picture, engine::String* code, engine::Vec2 from, engine::Vec2 to);
    engine::Ref<engine::Action> landOnGoal(engine::String* code);

    void addBoosterButton(const engine::Dictionary& booster, engine::Vec2 position);
    void setOtherControlsShown(bool shown);
    void spendBooster();
    void cancelItemMode();

    void aimAt(ZUVOMyGameTiles* tile);
    void dragAimTo(ZUVOMyGameTiles* tile);
    void fireAt(ZUVOMyGameTiles* tile);
    void markTargets(ZUVOMyGameTiles* target);
    void shineMarks();
    void unmark();
    void dropMarks();
    /// An effect at a column of the target's row, offset by shares of its own size.
    engine::Sprite* addEffect(const std::string& frame, int column, engine::Vec2 offsetInSizes);
    float swingPick();
    void sendRowSweeper();
    float clearRow();

    int m_nTimeLimit = 0;
    int m_nMoveLimit = 0;
    int m_nGameMode = 0;
    bool m_bIsFirstClick = false;
    bool m_bIsBackKeyLocked = false;
    /// The clock waits for the manual or the shop to close.
    bool m_bIsClockHeld = false;

    engine::Rect m_visible;
    float m_fBannerHeight = 0;
    ZUVOGameChest* m_pChest = nullptr;
    engine::Vec2 m_chestOrigin;
    int m_nBoxWidth = 0;
    int m_nBoxHeight = 0;

    ZUVOMyGameTiles* m_pFirstTile = nullptr;
    ZUVOMyGameTiles* m_pSecondTile = nullptr;
    bool m_bIsSwapping = false;

    engine::ColorLayer* m_pGrayLayer = nullptr;
    engine::Sprite* m_pGoalBg = nullptr;
    engine::Sprite* m_pGoalPanel = nullptr;
    engine::Sprite* m_pPiggy = nullptr;
    engine::Label* m_pLimitLabel = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pScoreLabel = nullptr;
    std::vector<engine::Sprite*> m_goalIcons;
    std::array<StarSegment, kMostStars> m_starSegments;
    engine::Button* m_pPauseButton = nullptr;
    engine::Button* m_pHelpButton = nullptr;

    engine::Menu* m_pItemMenu = nullptr;
    std::vector<BoosterButton> m_boosters;
    bool m_bIsItemMode = false;
    ToolType m_eChosenBooster = FreeToPlay;
    ZUVOMyGameTiles* m_pTargetTile = nullptr;
    std::vector<ZUVOMyGameTiles*> m_markedTiles;
};
