#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "game/board/ZUVOMyGameTiles.h"

namespace engine {
class Layer;
}

class LargeObstacle;
class LevelView;
class ZUVOChestRepairParts;
class ZUVOGUISCENEPlay;

/// The board: the grid of cells and the move cycle that runs on it. A child of the play screen, which it does not own.
///
/// The cells are the model and change at once; the sprites, all children of the board picture, follow with animations.
/// An operation that starts one returns its length in seconds, and the next step is an action on the board that waits
/// that long. One move goes like this:
///
///     swap analysis -> wave: neighbours, machines, jelly and dirt, chain of specials, clear -> refill
///                       ^---- runs found ---- search of the whole board <----------------------'  ^
///                                                 '-> none: end-of-move actions --- any acted ----'
///                                                               '-> stable: hint, bonus mode or the level's end
///
/// The cells that a wave will clear gather in the removal set, which holds the hint while the board is idle. The board
/// is locked from the swap until the move search finds the next move. It reports goals and score by notifications.
///
/// Each heading below is one file, ZUVOGameChest<Heading>.cpp.
class ZUVOGameChest : public engine::Node {
public:
    using Tile = ZUVOMyGameTiles;
    using TileTest = std::function<bool(const Tile&)>;

    /// Builds the current level's board and adds its picture to `layer`. `rect` holds the cells, without the frame.
    static engine::Ref<ZUVOGameChest> create(const engine::Rect& rect, engine::Layer* layer, int, float scale);
    virtual bool init(const engine::Rect& rect, engine::Layer* layer, int, float scale);
    ~ZUVOGameChest() override;

    int boxWidth() const { return m_nBoxWidth; }
    int boxHeight() const { return m_nBoxHeight; }
    /// Null outside the board; a hole is a cell too.
    Tile* VELDRIM_getKjhgfdTile(int x, int y) const;
    Tile* neighbourOf(const Tile* tile, board::Step step, int distance = 1) const;
    /// Every cell, bottom row first and left to right.
    const TileArray& tiles() const { return *m_pContent; }
    /// Every cell, left column first and bottom to top.
    const TileList& tilesByColumn() const { return m_tilesByColumn; }
    /// The first random cell that suits; null when none of the draws does.
    Tile* drawTile(int mostDraws, const TileTest& suits) const;
    /// A cell's centre on the board picture.
    static engine::Vec2 VELDRIM_convertKjhgfdToPosition(int x, int y) { return board::cellCentre(x, y); }
    engine::Sprite* VELDRIM_getChestKjhgfdBg() const { return m_pChestBg; }
    engine::Sprite* VELDRIM_getChestKjhgfdBgImage() const { return m_pChestBg; }
    float VELDRIM_getChestKjhgfdScale() const { return m_fChestScale; }
    void VELDRIM_movesKjhgfdToCenter();
    void VELDRIM_movesKjhgfdOutside();
    /// Reports a goal from a position on the board picture.
    void VELDRIM_updateTheKjhgfdCandySum(CandyType code, int count, engine::Vec2 position, BombType bomb);
    void VELDRIM_showScoresKjhgfdTips(unsigned score, Tile* tile);
    static void VELDRIM_onKjhgfdonRemove(engine::Node* node);

    virtual engine::Rect getRect() const { return m_rectChest; }
    virtual TileArray* getContent() const { return m_pContent; }
    virtual void setContent(TileArray* tiles);
    virtual GameState getVELDRIM_GameState() const { return m_eGameState; }
    virtual void setVELDRIM_GameState(GameState state) { m_eGameState = state; }
    virtual engine::Layer* getLayer() const { return m_pLayer; }
    virtual void setLayer(engine::Layer* layer);
    virtual unsigned getScore() const { return m_nScore; }
    virtual void setScore(unsigned score) { m_nScore = score; }
    virtual int getVELDRIM_RemainingSteps() const { return m_nRemainingSteps; }
    virtual void setVELDRIM_RemainingSteps(int steps) { m_nRemainingSteps = steps; }
    virtual TileSet* getVELDRIM_ReadyToRemoveTiles() const { return m_pReadyToRemoveTiles; }
    virtual void setVELDRIM_ReadyToRemoveTiles(TileSet* tiles) { m_pReadyToRemoveTiles = tiles; }
    virtual bool getVELDRIM_IsTargetCompleted() const { return m_bIsTargetCompleted; }
    virtual void setVELDRIM_IsTargetCompleted(bool completed) { m_bIsTargetCompleted = completed; }
    /// Spreading monsters grow only after a swap, not after a booster.
    virtual bool getVELDRIM_IsPlayerMoved() const { return m_bIsPlayerMoved; }
    virtual void setVELDRIM_IsPlayerMoved(bool moved) { m_bIsPlayerMoved = moved; }
    virtual TileArray* getVELDRIM_PortalInArray() const { return m_pPortalInArray; }
    virtual void setVELDRIM_PortalInArray(TileArray* tiles) { m_pPortalInArray = tiles; }
    virtual TileArray* getVELDRIM_PortalOutArray() const { return m_pPortalOutArray; }
    virtual void setVELDRIM_PortalOutArray(TileArray* tiles) { m_pPortalOutArray = tiles; }
    void VELDRIM_setNotKjhgfdMatchNum(int count) { m_nNotMatchNum = count; }

    // Setup: the level file becomes a board. The first step runs the others, down to the belts.

    void VELDRIM_initTheKjhgfdTiles();
    void VELDRIM_initTheKjhgfdCandys(const TileArray* placed);
    void VELDRIM_initTheKjhgfdBombs();
    void VELDRIM_initTheKjhgfdBuffers();
    void VELDRIM_initTheKjhgfdObstructBombs();
    void VELDRIM_initTheKjhgfdObstructFruitDish();
    void VELDRIM_initTheKjhgfdBMonsterBosses();
    void VELDRIM_initTheKjhgfdPortals();
    void VELDRIM_initTheKjhgfdBottomTiles();
    void VELDRIM_initTheKjhgfdTilesSpecial();
    /// Works out when animals are due. The play screen's move limit must be set.
    void VELDRIM_initTheKjhgfdDrops();
    /// Starts play: grass and dust act, and the first refill leads to the first hint.
    void VELDRIM_initTheKjhgfdCandyValue();
    void VELDRIM_initTheKjhgfdTeachingFinger();
    void VELDRIM_hideKjhgfdTeachingFinger();
    /// False for the item code that asks for a random colour.
    static bool VELDRIM_checkTheKjhgfdIsSpecialItemType(ItemType code) { return code != ItemCandy; }

    // Swaps: what a swap does. The two cells have already traded their pieces, and both analyses lock the board.

    /// The dry run: whether the swap makes a run.
    bool VELDRIM_analyzeKjhgfdMatchedAfterSwitchTile(Tile* first, Tile* second);
    /// Starts the move. When it answers false, the caller swaps back and runs the move search.
    bool VELDRIM_analyzeKjhgfdMatched(Tile* first, Tile* second);
    /// A count becomes 3 when that cell and the two beyond it form a run.
    void VELDRIM_checkTheKjhgfdMatchedWithRight(Tile* left, Tile* right, int& leftCount, int& rightCount);
    void VELDRIM_checkTheKjhgfdMatchedWithUP(Tile* lower, Tile* upper, int& lowerCount, int& upperCount);
    void VELDRIM_analyzeKjhgfdColMatch(Tile* tile, int outwardCount);
    void VELDRIM_analyzeKjhgfdRowMatch(Tile* tile, int outwardCount);

    // Runs: finding them anywhere on the board.

    /// A matchable candy that is free or only caged.
    static bool VELDRIM_checkTheKjhgfdIsMatchableCandyTile(const Tile* tile);
    static bool VELDRIM_isNormalKjhgfdCandyType(CandyType type) { return isPlainColour(type); }
    /// The cells above, below, left and right that are not holes.
    TileList VELDRIM_getKjhgfdSurroundings(const Tile* tile) const;
    /// Also lets grass and dust act. Returns the delay of the next wave.
    float VELDRIM_resetMatchKjhgfdCount();
    void VELDRIM_checkTheKjhgfdRowMatchCount();
    void VELDRIM_checkTheKjhgfdColMatchCount();
    void VELDRIM_addMatchedKjhgfdTileToRemoveArray(Tile* tile);
    /// The cell and the pieces of its kind that the removal set connects it to.
    engine::Ref<TileSet> VELDRIM_getMatchedKjhgfdTileByTile(Tile* tile) const;
    void VELDRIM_findMatchKjhgfdTileBySeed(const Tile* seed, TileSet* cluster) const;
    /// These two put what they find into the removal set.
    bool VELDRIM_isMatchedKjhgfdAtTile(const Tile* tile);
    bool VELDRIM_isExistMatchedKjhgfdChangeTwoTiles(Tile* a, Tile* b);
    /// Whether a piece of that type at (x, y) would line up with those below or to the left, or lie beside a `placed`
    /// one of its type above or to the right.
    bool VELDRIM_isMatchedFrontKjhgfdCandy(CandyType type, int x, int y, const TileArray* placed = nullptr) const;

    // Specials: runs queue them, and they appear once the wave has emptied their cells.

    void VELDRIM_addReadyKjhgfdToGenBomb(Tile* tile, BombType bomb, CandyType colour);
    void VELDRIM_chestKjhgfdGenBomb(Tile* tile, BombType bomb);
    void VELDRIM_checkTheKjhgfdAndGenBomb();
    void VELDRIM_clearsKjhgfdMatchedValueAtTile(Tile* tile);
    void VELDRIM_addGenKjhgfdBomb();

    // Hints: the move search, the shuffle and the locks.

    /// Keeps a move as the hint and unlocks the board; without one, announces a shuffle.
    bool VELDRIM_isHaveAnyKjhgfdMatched();
    /// The same, but without a move it only leaves the board locked.
    bool VELDRIM_simulateHaveKjhgfdAnyMatched();
    /// Shuffles until there is a move and no run. When that can't be had, the level is lost.
    void VELDRIM_resortKjhgfdTiles(float = 0);
    bool isLostToShuffling() const { return m_nResortCount > kMaxFailedShuffles; }
    /// Whether a run lies ready-made on the board.
    bool VELDRIM_isMatchedAtKjhgfdCurChest() const;
    /// A single, silent shuffle pass, which counts towards losing the level when it fails.
    void VELDRIM_checkTheKjhgfdGameOver();
    static void VELDRIM_onKjhgfdShuffleAnimEnd(engine::Node* banner) { VELDRIM_onKjhgfdonRemove(banner); }
    void addVELDRIM_TipsTimer();
    void stopVELDRIM_TipsTimer();
    void VELDRIM_onKjhgfdTimerTick(float = 0);
    bool lock();
    void unlock();
    bool getIsLocked() const { return m_bIsLocked || m_nLockTimes > 0; }
    /// A counted hold, apart from the move cycle's own lock.
    void lockTimes();
    void unlockTimes(float delay);
    void VELDRIM_onKjhgfdUnlockTimes() { --m_nLockTimes; }
    /// The next number of a fixed sequence.
    int VELDRIM_getMygetMyRandomRandom();
    void VELDRIM_setRandomKjhgfdTag(int tag) { m_nRandomTag = tag; }

    // Waves: the steps of one clear, in order, and what follows a refill.

    void VELDRIM_clearsKjhgfdAllSurroundings(float extraDelay);
    void VELDRIM_clearsKjhgfdSurroundingWithDelay(float extraDelay);
    float VELDRIM_affectTheKjhgfdTile(Tile* tile);
    void VELDRIM_genAllObstructKjhgfdWithDelay(float = 0);
    void VELDRIM_checkTheKjhgfdIsDirtyCandy(float = 0);
    void VELDRIM_checkTheKjhgfdJellyIncrease(float = 0);
    void VELDRIM_clearTheKjhgfdTile();
    void VELDRIM_clearsKjhgfdReadyToRemove() { m_pReadyToRemoveTiles->clear(); }
    /// Asks for a refill. Several requests before it starts make one.
    void VELDRIM_repairsKjhgfd();
    /// Only ever raises the wait before the next refill.
    void VELDRIM_setDelayKjhgfdToRepair(float seconds);
    void VELDRIM_onKjhgfdLAfterBurketPopCandy() { m_bNeedRepair = true; }
    void VELDRIM_onKjhgfdCheckRepair(float dt);
    /// Starts the next wave or, without a run, the end-of-move actions.
    void VELDRIM_haveMoreKjhgfd();
    /// The refills since the move began.
    int repairCount() const { return m_nRepairCount; }
    const ZUVOChestRepairParts& refill() const { return *m_pRepairParts; }
    /// Whether a refill is asked for or under way, or a delayed hit has yet to land.
    bool isRefillPending() const;

    // Explosions. Each takes the special's cell and returns how long the chain waits for it.

    /// The chain: fires the specials of the removal set one by one, then clears the set.
    void VELDRIM_clearsKjhgfdBombse();
    /// Fires every special on the board.
    void VELDRIM_clearsKjhgfdBombsInBox(float = 0);
    float VELDRIM_clearsKjhgfdBomb(Tile* tile);
    float VELDRIM_clearsKjhgfdHornBomb(Tile* tile);
    float VELDRIM_clearsKjhgfdVertBomb(Tile* tile);
    float VELDRIM_clearsKjhgfdRectBomb(Tile* tile);
    /// Strikes every candy of the cell's colour, or of a random one when it has none.
    float VELDRIM_clearsKjhgfdColorBomb(Tile* tile);
    float VELDRIM_clearsKjhgfdCrossBomb(Tile* tile);
    float VELDRIM_clearsKjhgfdBigRectBomb(Tile* tile);
    float VELDRIM_clearsKjhgfdBigCrossBomb(Tile* tile);
    float VELDRIM_clearsKjhgfdBigColorBomb(Tile* tile);
    /// Sweeps the board outwards from a cell, or from the 2x2 block that it anchors. Returns when the sweep ends.
    float VELDRIM_clearsKjhgfdAllTilesFrom(float delay, Tile* origin, bool twoByTwo);
    void VELDRIM_testKjhgfdClearAll();
    void VELDRIM_clearsKjhgfdTileWithDelay(Tile* tile, float delay);
    void VELDRIM_clearsKjhgfdOrExplode(Tile* tile, float delay);
    static void VELDRIM_onKjhgfdClearTileWithDelay(Tile* tile) { tile->clear(); }
    void VELDRIM_onKjhgfdClearOrExplode(Tile* tile);
    static bool VELDRIM_checkTheKjhgfdCanSpeadJelly(const Tile* tile);
    /// Set from an explosion or booster until the next refill has ended. Firecrackers and colour machines wait for it.
    bool VELDRIM_getIsClearingAnyKjhgfdTypeOfBombFlg() const { return m_bIsClearingAnyTypeOfBombFlg; }
    void VELDRIM_setIsClearingAnyKjhgfdTypeOfBombFlg(bool clearing) { m_bIsClearingAnyTypeOfBombFlg = clearing; }

    // Combinations of two swapped specials.

    static bool canCombine(const Tile* first, const Tile* second);
    /// Makes the combination, if any. Above 0, the result is the delay after which the caller starts the chain.
    float VELDRIM_checkTheKjhgfdColorBomb(Tile* first, Tile* second);
    /// Turns the candies of all cells but the first, the colour bomb's, into specials.
    float VELDRIM_colorBombChangeKjhgfdBomb(BombType bomb, const TileList& tiles);
    void VELDRIM_onKjhgfdCheckColorBombV2(BombType bomb, Tile* tile);

    // Effects of explosions.

    void VELDRIM_explodeKjhgfdAtTile(Tile* tile, BombType bomb);
    static void VELDRIM_explodeKjhgfdEffect(Tile* tile, const Tile* source, BombType kind);
    void VELDRIM_shakeChestKjhgfd();
    /// Lightning from the first cell strikes the others in turn.
    float VELDRIM_colorBombKjhgfdEffect(const TileList& tiles);
    static void VELDRIM_onKjhgfdAddColorEffects();
    static void VELDRIM_onKjhgfdAddColorEffectsV2(engine::Node* burst) { burst->setVisible(true); }
    void VELDRIM_onKjhgfdAddColorEffectsV3(Tile* struck);
    /// Returns when the sweep should begin.
    float VELDRIM_addClearKjhgfdAllAramature(float delay, engine::Vec2 position);
    void VELDRIM_onKjhgfdAddClearAllAramature(engine::Vec2 position);

    // NewPieces: what enters at an entrance.

    engine::Ref<ZUVOCandys> VELDRIM_getNewKjhgfdAddCandy();
    bool VELDRIM_isShouldKjhgfdGenAnimal();
    bool VELDRIM_isShouldKjhgfdGenAnimalBasket() const;
    CandyType VELDRIM_getRadomCandyForNewDop() const;
    /// Queues a piece of that type unless one is on the board.
    void VELDRIM_checkTheKjhgfdAddNextGenType(CandyType type);

    // Ending: of a move, and of the level.

    void VELDRIM_checkTheKjhgfdSpecialAction();
    void VELDRIM_chestBecomeKjhgfdStable();
    void VELDRIM_checkTheKjhgfdAndDealLock();
    /// Whether every goal is met.
    bool VELDRIM_checkTheKjhgfdCompleteLevel() const;
    /// One step of the bonus mode, which turns the moves left into specials.
    void VELDRIM_crazyKjhgfdMode(float = 0);
    void VELDRIM_onKjhgfdonCrazyModeEnd() { VELDRIM_crazyKjhgfdMode(); }
    static void VELDRIM_onKjhgfdonCrazyModeChangeBomb(ZUVOCandys* piece);
    static void VELDRIM_onKjhgfdTCrazyTipsAnimEnd(engine::Node* banner) { VELDRIM_onKjhgfdonRemove(banner); }
    /// Opens the won, continue or lost dialog.
    void VELDRIM_completeKjhgfdLevel();

    // Machines, and what they throw.

    static bool VELDRIM_checkTheKjhgfdIsDisappearObstructType(ObstructType type) { return isDisappearObstacle(type); }
    /// One hit on an obstacle that counts hits. Returns how long its throws take.
    float VELDRIM_machineKjhgfdChanged(ObstructType type, Tile* tile, TileSet* = nullptr);
    float VELDRIM_affectKjhgfdFlower(Tile* tile);
    float VELDRIM_checkTheKjhgfdBubbleMachine();
    /// The bare candies that are neither `chosen` nor about to clear.
    TileList VELDRIM_getArrayKjhgfdForLaunch(const TileSet* chosen) const;
    /// Landings: of an ice block, a paint piece, a bubble and a launched stripe.
    static void VELDRIM_onKjhgfdObstructJumpAnimsEndV1(engine::Node* frozen);
    static void VELDRIM_onKjhgfdObstructJumpAnimsEndV2(ZUVOCandys* thrown, ZUVOCandys* target);
    static void VELDRIM_onKjhgfdObstructJumpAnimsEndV3(ZUVOCandys* target);
    static void VELDRIM_onKjhgfdObstructJumpAnimsEndV4(ZUVOCandys* thrown, Tile* target);

    // Monsters and the other 2x2 objects.

    /// Carries off one empty dish and starts a refill. Always 0.
    float VELDRIM_checkTheKjhgfdObstructFruitDish();
    float VELDRIM_checkTheKjhgfdObstructBomb();
    void VELDRIM_resetObstructKjhgfdBomb();
    void VELDRIM_resetObstructKjhgfdFruitDish();
    /// Lets one spreading monster eat a neighbour, after a move that killed none.
    float VELDRIM_dealWithKjhgfdMonsterGen();
    /// The bottom-left cell of every boss.
    TileList VELDRIM_getMonsterKjhgfdBossArray() const;

    // Belts.

    /// The belts will move once at the end of this move.
    void VELDRIM_playerKjhgfdMoved() { m_bNeedMoveBelts = true; }
    float VELDRIM_checkTheKjhgfdConveyerBelt();
    Tile* VELDRIM_getNextBeltInKjhgfdConfig(const Tile* tile) const;
    Tile* VELDRIM_getNextTileByKjhgfdDirection(const Tile* tile) const;
    /// Moves on the contents of the closed belt that the cell is part of; false when it is part of none.
    bool VELDRIM_checkTheKjhgfdCanDeliverCandy(Tile* tile, TileSet* visited);

    // Animals and firecrackers.

    static bool VELDRIM_isAniamalKjhgfdType(CandyType type) { return isAnimal(type); }
    static bool VELDRIM_isCandyInKjhgfdTargets(const ZUVOCandys* piece);
    void VELDRIM_checkTheKjhgfdAnimalReachedExit();
    /// The animals of the removal set act and leave.
    float VELDRIM_checkTheKjhgfdAnimalAction();
    float VELDRIM_checkTheKjhgfdFirecracks();
    void VELDRIM_onKjhgfdAffectFlowers(Tile* tile);

    // LineClears: clears and effects that stand apart from the move cycle.

    void VELDRIM_clearsKjhgfdRowTile(int row, float delay);
    void VELDRIM_clearsKjhgfdColTiles(int column, float delay);
    /// `where` holds the texts "xPos" and "yPos".
    void VELDRIM_addRowKjhgfdEffect(const engine::Dictionary* where);
    void VELDRIM_addColKjhgfdEffect(const engine::Dictionary* where);
    void VELDRIM_clearsKjhgfdWithTime(Tile* tile, float delay);
    static void VELDRIM_onKjhgfdClearWithTime(Tile* tile) { tile->clear(); }
    static void VELDRIM_onKjhgfdClearByDelay(Tile* tile) { tile->clear(); }
    static void VELDRIM_onKjhgfdCheckColorBombV1(Tile* tile) { tile->clear(); }
    void VELDRIM_addColorKjhgfdBombEffect(float delay, Tile* tile);
    static void VELDRIM_onKjhgfdColorEffects();
    void VELDRIM_onKjhgfdLightningAnimEnd(engine::Node* bolt, Tile* tile);
    static void VELDRIM_onKjhgfdGenLightning(Tile* tile);
    static void VELDRIM_genKjhgfdLightning(Tile*, Tile*) {}
    /// These two act on the cell under "pTmpTile".
    static void VELDRIM_onKjhgfdClearBigColorBombObstruct(const engine::Dictionary* tiles);
    void VELDRIM_onKjhgfdClearBigColorBombCandy(const engine::Dictionary* tiles);
    /// Clears "TargetTile" a little later.
    void VELDRIM_addClearKjhgfdAllEffect(const engine::Dictionary* tiles);
    /// Clears "FirstTile" and "SecondTile", and refills.
    void VELDRIM_onKjhgfdClearAllEffctEnd(const engine::Dictionary* tiles);
    void VELDRIM_onKjhgfdAddBombEffectEnds();
    void queueSequenceClear(Tile* tile);
    /// Clears the first queued cell that holds a candy; with none left, ends the sequence and refills.
    void VELDRIM_clearsKjhgfdTileBySequence(float = 0);
    static void VELDRIM_onKjhgfdAddLineV1(engine::Node* node);
    static void VELDRIM_onScoreKjhgfdTipsAnimEnds(engine::Node* label) { VELDRIM_onKjhgfdonRemove(label); }

    // DropPaths: portals, and dropping the pieces of a single row apart from the refill.

    Tile* VELDRIM_findPortalKjhgfdIn(const Tile* portalOut) const;
    Tile* VELDRIM_findPortalKjhgfdOut(const Tile* portalIn) const;
    /// Returns how long the longest fall takes.
    float VELDRIM_repairSingleKjhgfdRow(int row);
    /// The cells that the piece would pass, its own first.
    TileList VELDRIM_dropPathKjhgfdForTile(Tile* tile) const;
    bool VELDRIM_isExitCandyToKjhgfdDropAtTile(const Tile* tile) const;
    /// Cuts a path into straight stretches, each of which starts where the last one ended.
    static std::vector<TileList> VELDRIM_cutPathKjhgfdByCol(const TileList& path);
    /// A column's entrances, from the top.
    TileList VELDRIM_entranceForKjhgfdNewCandy(int column) const;
    static void VELDRIM_playLandSFXKjhgfd();
    static void VELDRIM_onKjhgfdLastTileDropAnimEndV1(Tile* tile);
    static void VELDRIM_onKjhgfdLastTileDropAnimEndV2(Tile*) {}
    static void VELDRIM_onKjhgfdNewCandyAddedV1(engine::Node* piece) { piece->setVisible(true); }
    static void VELDRIM_onKjhgfdNewCandyAddedV2(ZUVOCandys* piece);
    static void VELDRIM_onKjhgfdNewCandyAddedV3(engine::Node*) {}

private:
    struct QueuedSpecial {
        Tile* tile;
        BombType bomb;
        CandyType colour;
    };

    static constexpr int kRunLength = 3;
    /// A run's colour bomb takes five in a line, and its stripe four.
    static constexpr int kColourBombRun = 5;
    static constexpr int kStripeRun = 4;
    static constexpr int kMaxFailedShuffles = 1000;
    /// How long the refill waits after its request, and after a delayed clear.
    static constexpr float kRefillMargin = 0.05f;
    static constexpr float kThrowSeconds = 1;

    void after(float seconds, std::function<void()> step);
    void afterBeforeRefill(float seconds, std::function<void()> hit);
    ZUVOGUISCENEPlay* playScreen() const;
    bool addPicture();
    TileList tilesWhere(const TileTest& test) const;
    TileList tilesByColumnWhere(const TileTest& test) const;
    TileList tilesWith(ObstructType type) const;
    void addPiece(Tile* tile, ZUVOCandys* piece);
    void reportSpecial(const Tile* tile);

    void addExitMarker(const Tile* exit);
    void addStartingPiece(Tile* tile, const LevelView& level, const TileArray* placed);
    CandyType drawStartingColour(const Tile* tile, const LevelView& level, const TileArray* placed) const;
    void addLargeObstacles(ObstructType type, const std::function<engine::Ref<LargeObstacle>()>& create);
    TileList blockOf(const Tile* anchor) const;
    TileList blockAnchors(ObstructType type) const;
    void addPortalMarker(engine::Vec2 position, int movement);
    void bendBeltCorners();

    void beginAnalysis();
    void findSwapRuns(Tile* first, Tile* second);
    void checkOutwardRun(Tile* tile, board::Step outwards, int& count);
    void analyzeCrossingRun(Tile* tile, int outwardCount, board::Step along, BombType stripe);
    void addRunTile(Tile* tile);
    void addSurroundings(const Tile* tile);
    TileList armOf(const Tile* tile, board::Step direction) const;
    static bool canRun(const Tile* tile);
    int reachOf(const Tile* tile, board::Step direction) const;
    TileList runThrough(const Tile* tile, board::Step along) const;
    void countLine(const Tile* tile, board::Step along, void (Tile::*setLength)(int));

    void queueAlongRun(Tile* start, board::Step along, int length, BombType bomb);

    bool findPair(const std::function<bool(Tile*, Tile*)>& isMove) const;
    bool trySwap(Tile* a, Tile* b);
    void showNoMovesBanner();
    bool tryShuffle(TileList unplaced);
    void showShuffle(const TileList& shuffled);

    float hitSurroundings();
    void requestRefillAfter(float seconds);
    void fireWaitingMachines();

    float fireSpecial(Tile* tile, BombType bomb);
    void blast(Tile* tile, float delay, BombType collected);
    void blastLine(const Tile* origin, board::Step along, float delay, BombType collected, bool carriesJelly);
    TileList squareAround(const Tile* centre, int radius) const;
    CandyType colourToStrike(const Tile* tile) const;
    TileList candiesOf(CandyType colour, bool spreadsJelly);
    static TileList strikeList(Tile* origin, const TileList& targets);
    /// When lightning reaches the target at that place in its list.
    static constexpr float strikeTime(int index) { return 0.1f * static_cast<float>(index); }
    void appendBosses(TileList& list) const;
    float combineWithColourBomb(Tile* colourBomb, Tile* partner);
    void addStrikeEffect(const Tile* origin, const Tile* target, int index);
    void addBurst(const Tile* target, int index);
    void addConversionEffect(const Tile* origin, const Tile* target, int index);

    bool hasPieceOf(CandyType type) const;
    bool isRunawayCascade() const;
    static bool drawDirt(CandyType type);

    void continuePlay();
    void decideResult();
    void enterBonusMode();
    void showWinBanner();
    void showWonDialog();
    void endLevel();
    void showLostDialog();
    Tile* drawBonusTile() const;
    void sendBonusStar(Tile* target);

    float fireColourMachine(Tile* machine);
    bool throwCandies(const Tile* machine, CandyType type, int count);
    bool freezeCandies(const Tile* machine);
    bool isMachineTarget(const Tile& tile) const;
    TileList drawLaunchTargets(int count, TileSet& chosen, const TileTest& suits) const;
    void blowBubble(const Tile* from, Tile* target);
    void throwPaint(const Tile* from, Tile* target, CandyType type);
    void throwNode(engine::Node* thrown, const Tile* from, const Tile* to, int z, std::function<void()> landing);
    void launchStripe(const Tile* from, Tile* target);
    TileList fireworkTargets(const TileSet& targeted) const;
    float sendFirework(engine::Vec2 from, Tile* target);

    TileList preyOf(const Tile* monster) const;
    void spreadMonster(const Tile* monster, Tile* prey);
    bool isFedByBelt(const Tile* tile) const;
    bool isOnClosedBelt(const Tile* tile) const;
    void deliver(Tile* tile, TileSet& visited);

    void clearLine(const TileList& line, BombType stripe, float delay);
    void addLineEffect(const char* particles, const engine::Dictionary* where);
    Tile* nextDropTile(const Tile* tile) const;
    float dropAlong(const TileList& path);

    engine::Weak<engine::Sprite> m_pTeachingFinger;
    engine::Rect m_rectChest;
    engine::Ref<TileArray> m_pContent = TileArray::create();
    TileList m_tilesByColumn;
    bool m_bIsLocked = false;
    GameState m_eGameState = GameStatePlaying;
    engine::Weak<engine::Layer> m_pLayer;
    unsigned m_nScore = 0;
    int m_nRemainingSteps = 0;
    engine::Ref<TileSet> m_pReadyToRemoveTiles = TileSet::create();
    bool m_bIsTargetCompleted = false;
    bool m_bIsPlayerMoved = false;
    engine::Ref<TileArray> m_pPortalInArray = TileArray::create();
    engine::Ref<TileArray> m_pPortalOutArray = TileArray::create();
    int m_nRepairCount = 0;
    int m_nMatchSoundCount = 0;
    engine::Ref<engine::Sprite> m_pChestBg;
    int m_nBoxWidth = 0;
    int m_nBoxHeight = 0;
    float m_fChestScale = 1;
    int m_nNumberOfColours = 0;
    engine::Ref<TileSet> m_pSurroundings = TileSet::create();
    bool m_bHasSpreadMonster = true;
    bool m_bIsWinShown = false;
    int m_nCrazyModeBombCount = 0;
    int m_nResortCount = 0;
    engine::Ref<TileArray> m_pCrazyModeCandys = TileArray::create();
    std::vector<QueuedSpecial> m_pReadyToGenBombs;
    /// An animal has entered in this move, or the first move is still to come.
    bool m_bHasAnimalTarget = false;
    int m_nAnimalsToGen = 0;
    int m_nStepsPerAnimal = 0;
    int m_nStepsSinceAnimal = 0;
    ZUVOChestRepairParts* m_pRepairParts = nullptr;
    float m_fRefillDelay = 0;
    bool m_bNeedRepair = false;
    /// Delayed hits and throws that the next refill waits for.
    int m_nPendingHits = 0;
    int m_nRefillsSinceStable = 0;
    std::vector<engine::Ref<ZUVOConveyBelts>> m_pConveyerBelts;
    engine::Ref<TileArray> m_pBeltOutTiles = TileArray::create();
    engine::Ref<TileArray> m_pBeltInTiles = TileArray::create();
    bool m_bNeedMoveBelts = false;
    bool m_bNeedGenAnimalBasket = false;
    std::vector<CandyType> m_vecNextGenTypes;
    int m_nLockTimes = 0;
    bool m_bIsClearingAnyTypeOfBombFlg = false;
    engine::Ref<TileSet> m_pWaitingMachineTiles = TileSet::create();
    int m_nNotMatchNum = 0;
    int m_nRandomTag = 0;
    bool m_bIsBombEffectAdded = false;
    TileSet m_lineClearedTiles;
    TileList m_sequenceTiles;
    bool m_bIsClearingBySequence = false;
};
