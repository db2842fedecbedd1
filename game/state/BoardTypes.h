#pragma once

// The vocabulary that the board, the play screen and the data manager share. The numbers are stored in level files
// and sent in notifications, so every value is fixed, gaps included.

/// What a cell is (level key "tile_bg").
enum TileType : int {
    TileNone = 0,  ///< A hole.
    TileNormal = 1,
    TileEntrance = 2,  ///< New pieces appear here.
    TileExit = 3,      ///< Animals are collected here.
    TileEmpty = 4,     ///< Looks like a hole, but falling pieces pass through.
    TilePortalIn = 5,
    TilePortalOut = 6,
};

/// What a cell holds.
enum ItemType : int {
    ItemNone = 0,
    ItemCandy = 7,  ///< A candy or a drop item.
    ItemAnimal = 8,
};

/// Pieces and goals, numbered together because a level lists both under one key.
enum CandyType : int {
    Candy0 = 0,  ///< Blue.
    Candy1 = 1,  ///< Green.
    Candy2 = 2,  ///< Red.
    Candy3 = 3,  ///< Yellow.
    Candy4 = 4,  ///< Magenta.
    Candy5 = 5,  ///< Brown.
    Candy6 = 6,  ///< A seventh kind, which matches like the six colours.
    CandyColorBomb = 7,
    CandyAnimal = 8,
    CandyDrop1 = 9,
    CandyDrop2 = 10,
    GoalBoss = 12,
    CandyBasket = 13,
    CandyLauncher = 14,
    GoalGem = 15,
    CandyBubble = 16,
    GoalJelly = 17,
    GoalBottomPieces = 18,  ///< How a level lists bottom pieces of any size among its goals.
    GoalFlower = 25,
    CandyWrap1 = 26,
    CandyWrap2 = 27,
    CandyDropHard1 = 29,
    CandyDropHard2 = 30,
    CandyDropHard3 = 31,
    GoalStone = 40,
    GoalCage = 41,
    GoalFruitDish = 46,
    GoalAddMove = 50,
    GoalIce = 51,
    GoalBottom1 = 52,
    GoalBottom2 = 53,
    GoalBottom3 = 54,
    GoalBottom4 = 55,
    GoalBottom5 = 56,
    GoalBottom6 = 57,
    CandyFireCrack0 = 60,
    CandyFireCrack1 = 61,
    CandyFireCrack2 = 62,
    CandyFirecracker = 63,
    GoalFirecracker = 64,
    GoalSpecials = 70,
};

/// The special that a candy carries. Runs make the first four; the others come from swapping two specials.
enum BombType : int {
    BombNone = 0,
    HornBomb = 1,  ///< Clears its row.
    VertBomb = 2,  ///< Clears its column.
    RectBomb = 3,  ///< Clears 3x3 cells.
    ColorBomb = 4,
    CrossBomb = 6,     ///< Clears a row and a column.
    BigRectBomb = 7,   ///< Clears 5x5 cells.
    BigCrossBomb = 8,  ///< Clears three rows and three columns.
    BigColorBomb = 9,  ///< Clears the whole board.
};

/// An overlay on a matchable candy (level key "tile_buff").
enum BBCANDYBuffer : int {
    BufferNone = 0,
    BufferBubble = 1,
    BufferWrap1 = 2,
    BufferWrap2 = 3,
};

/// What lies on a cell, under its piece (level key "tile_jelly").
enum CoverType : int {
    CoverNone = 0,
    CoverIce1 = 1,
    CoverIce2 = 2,
    CoverIce3 = 3,
    CoverGrass = 4,  ///< A goal candy on it counts one more.
    CoverDust = 5,   ///< A candy on it becomes dirty and does not count.
    CoverJelly = 6,
    CoverBottom1 = 7,
    CoverBottom2 = 8,
};

/// What blocks a cell (level key "tile_lock").
enum ObstructType : int {
    ObstructNone = 0,
    ObstructIce1 = 1,
    ObstructIce2 = 2,
    ObstructMachineCandy6 = 3,
    ObstructStone1 = 4,
    ObstructStone2 = 5,
    ObstructStone3 = 6,
    ObstructStone4 = 7,
    ObstructStone5 = 8,
    ObstructMachineCandy3 = 9,
    ObstructMachineCandy4 = 10,
    ObstructMachineCandy5 = 11,
    ObstructIceMachine = 12,
    ObstructSpreadMonster = 13,
    ObstructMonsterBoss = 14,
    ObstructRotateBomb = 15,
    ObstructGems = 16,
    ObstructBubbleMachine = 17,
    ObstructHardStone1 = 18,
    ObstructHardStone2 = 19,
    ObstructAddMove0 = 22,
    ObstructAddMove1 = 23,
    ObstructAddMove2 = 24,
    ObstructFlower1 = 25,
    ObstructFlower2 = 26,
    ObstructFlower3 = 27,
    ObstructFlower4 = 28,
    ObstructColorMachine0 = 30,
    ObstructColorMachine1 = 31,
    ObstructColorMachine2 = 32,
    ObstructColorMachine3 = 33,
    ObstructColorMachine4 = 34,
    ObstructColorMachine5 = 35,
    ObstructCage1 = 41,
    ObstructCage2 = 42,
    ObstructFruitDish = 46,
};

/// A piece buried under covers, by the cells that it spans (level key "tile_bottom").
enum BottomType : int {
    BottomNone = 0,
    BottomOne = 1,
    BottomTwoAcross = 2,
    BottomTwoUp = 3,
    BottomFour = 4,
    BottomSixAcross = 5,
    BottomSixUp = 6,
};

/// The direction of a conveyor belt on a cell (level key "tile_special").
enum TileState : int {
    TileStateNone = 0,
    TileStateUp = 1,
    TileStateDown = 2,
    TileStateLeft = 3,
    TileStateRight = 4,
};

/// What the board does next when it comes to rest.
enum GameState : int {
    GameStatePlaying = 0,
    GameStateOutOfSteps = 1,  ///< Moves or time are used up; specials left on the board still fire.
    GameStateBombsInBox = 2,  ///< Those specials have fired.
    GameStateCrazyMode = 3,   ///< Won early: what is left turns into a bonus.
    GameStateEnding = 4,
    GameStateEnded = 5,
};

// Pieces

constexpr int kPlainColourCount = 6;

constexpr bool isPlainColour(CandyType type) {
    return type >= Candy0 && type <= Candy5;
}
constexpr bool isAnimal(CandyType type) {
    return type == CandyAnimal || type == CandyBasket || type == CandyLauncher;
}
constexpr bool isHardDrop(CandyType type) {
    return type >= CandyDropHard1 && type <= CandyDropHard3;
}
constexpr bool isFirecracker(CandyType type) {
    return type >= CandyFireCrack0 && type <= CandyFirecracker;
}

constexpr bool isDropItem(CandyType type) {
    return type == CandyDrop1 || type == CandyDrop2 || isHardDrop(type) || isFirecracker(type);
}

constexpr bool isMatchable(CandyType type) {
    return !isAnimal(type) && !isDropItem(type);
}

/// Drop items that take a hit from a run beside them.
constexpr bool isHitByNeighbours(CandyType type) {
    return isDropItem(type) && !isHardDrop(type) && type != CandyFirecracker;
}

/// The drop items that can enter a board, each with the level key of its weight.
struct DropWeight {
    CandyType item;
    const char* key;
};

constexpr DropWeight kDropWeights[] = {
    {CandyDrop1, "ProbDrop_1"},
    {CandyDrop2, "ProbDrop_2"},
    {CandyDropHard1, "ProbDropHard_1"},
    {CandyDropHard2, "ProbDropHard_2"},
    {CandyDropHard3, "ProbDropHard_3"},
    {CandyFireCrack0, "ProbDropFireCrack_0"},
    {CandyFireCrack1, "ProbDropFireCrack_1"},
    {CandyFireCrack2, "ProbDropFireCrack_2"},
};

/// In a level's "tile_candy", 1 to 6 are the plain colours, 7 is a random one, and any other code is a piece's type.
constexpr bool isFixedColourCode(int code) {
    return code >= 1 && code <= kPlainColourCount;
}
constexpr CandyType pieceOfItemCode(int code) {
    return CandyType{isFixedColourCode(code) ? code - 1 : code};
}

constexpr bool isStripe(BombType type) {
    return type == HornBomb || type == VertBomb;
}
constexpr bool isWrap(BBCANDYBuffer buffer) {
    return buffer == BufferWrap1 || buffer == BufferWrap2;
}

// Cells and covers

/// False for holes and pass-through cells, on which nothing ever rests.
constexpr bool isSolidTile(TileType type) {
    return type != TileNone && type != TileEmpty;
}
constexpr bool isBeltDirection(TileState state) {
    return state >= TileStateUp && state <= TileStateRight;
}

constexpr bool isCover(CoverType type) {
    return type >= CoverIce1 && type <= CoverBottom2;
}
constexpr bool isIceCover(CoverType type) {
    return type >= CoverIce1 && type <= CoverIce3;
}
constexpr bool isBottomCover(CoverType type) {
    return type == CoverBottom1 || type == CoverBottom2;
}

/// Covers that lose a layer when their cell is cleared.
constexpr bool isBreakableCover(CoverType type) {
    return isIceCover(type) || isBottomCover(type);
}

constexpr bool isBottomPiece(BottomType type) {
    return type >= BottomOne && type <= BottomSixUp;
}
constexpr bool isBottomPieceGoal(CandyType code) {
    return code >= GoalBottom1 && code <= GoalBottom6;
}
constexpr CandyType goalOfBottomPiece(BottomType type) {
    return CandyType{int{GoalIce} + int{type}};
}
constexpr BottomType bottomPieceOfGoal(CandyType code) {
    return BottomType{int{code} - int{GoalIce}};
}

// Obstacles

constexpr bool isIceBlock(ObstructType type) {
    return type == ObstructIce1 || type == ObstructIce2;
}
constexpr bool isStone(ObstructType type) {
    return type >= ObstructStone1 && type <= ObstructStone5;
}
constexpr bool isHardStone(ObstructType type) {
    return type == ObstructHardStone1 || type == ObstructHardStone2;
}
constexpr bool isAddMoveBox(ObstructType type) {
    return type >= ObstructAddMove0 && type <= ObstructAddMove2;
}
constexpr bool isFlower(ObstructType type) {
    return type >= ObstructFlower1 && type <= ObstructFlower4;
}

/// A cage holds its candy in place but still lets it take part in runs.
constexpr bool isCage(ObstructType type) {
    return type == ObstructCage1 || type == ObstructCage2;
}

/// Machines that throw three candies of one kind each time they fill up.
constexpr bool isCandyMachine(ObstructType type) {
    return type == ObstructMachineCandy6 || (type >= ObstructMachineCandy3 && type <= ObstructMachineCandy5);
}

constexpr CandyType candyOfMachine(ObstructType type) {
    return type == ObstructMachineCandy6 ? Candy6 : CandyType{int{Candy3} + (type - ObstructMachineCandy3)};
}

constexpr bool isColourMachine(ObstructType type) {
    return type >= ObstructColorMachine0 && type <= ObstructColorMachine5;
}

constexpr CandyType colourOfMachine(ObstructType type) {
    return CandyType{int{type} - int{ObstructColorMachine0}};
}

/// Obstacles that span 2x2 cells.
constexpr bool isLargeObstacle(ObstructType type) {
    return type == ObstructMonsterBoss || type == ObstructRotateBomb || type == ObstructFruitDish;
}

/// Hard obstacles are not worn down layer by layer; each reacts to a hit in its own way.
constexpr bool isHardObstacle(ObstructType type) {
    return isCandyMachine(type) || isLargeObstacle(type) || isFlower(type) || type == ObstructIceMachine ||
           type == ObstructBubbleMachine;
}

/// Obstacles that lose a layer when a run beside them clears.
constexpr bool isDisappearObstacle(ObstructType type) {
    return isIceBlock(type) || isStone(type) || type == ObstructSpreadMonster || type == ObstructGems;
}

constexpr bool isObstacle(ObstructType type) {
    return isHardObstacle(type) || isDisappearObstacle(type) || isHardStone(type) || isAddMoveBox(type) ||
           isColourMachine(type) || isCage(type);
}

// Game modes (level key "gameModeName")

constexpr bool isTimedMode(int gameMode) {
    return gameMode == 2 || gameMode == 4;
}
constexpr bool isIceMode(int gameMode) {
    return gameMode == 3 || gameMode == 4;
}
constexpr bool isDirtyMode(int gameMode) {
    return gameMode == 5;
}
