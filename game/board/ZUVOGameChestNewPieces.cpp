#include <algorithm>
#include <array>

#include "game/board/BoardSupport.h"
#include "game/board/ZUVOCandys.h"
#include "game/board/ZUVOGameChest.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;
using namespace board;
using Tile = ZUVOMyGameTiles;

namespace {

constexpr int kColourWeight = 100;
/// In the dirty mode, one new piece in this many is dirty.
constexpr int kDirtOdds = 8;
/// Far beyond what play on a sound level ever sees in one move.
constexpr int kMostRefillsPerColour = 12;

}  // namespace

Ref<ZUVOCandys> ZUVOGameChest::VELDRIM_getNewKjhgfdAddCandy() {
    if (VELDRIM_isShouldKjhgfdGenAnimal()) {
        m_bHasAnimalTarget = true;
        --m_nAnimalsToGen;
        return ZUVOCandys::create(CandyAnimal, BombNone, false);
    }
    if (VELDRIM_isShouldKjhgfdGenAnimalBasket()) return ZUVOCandys::create(CandyBasket, BombNone, false);
    if (!m_vecNextGenTypes.empty()) {
        const CandyType queued = std::exchange(m_vecNextGenTypes.front(), m_vecNextGenTypes.back());
        m_vecNextGenTypes.pop_back();
        return ZUVOCandys::create(queued, BombNone, false);
    }
    const CandyType drawn = VELDRIM_getRadomCandyForNewDop();
    return ZUVOCandys::create(drawn, BombNone, drawDirt(drawn));
}

bool ZUVOGameChest::drawDirt(CandyType type) {
    return isDirtyMode(ZUVODataManagers::getInstance()->getGameMode()) && type != Candy6 && randomBelow(kDirtOdds) == 0;
}

bool ZUVOGameChest::VELDRIM_isShouldKjhgfdGenAnimal() {
    if (m_bHasAnimalTarget || m_nAnimalsToGen < 1) return false;
    if (m_nStepsSinceAnimal < m_nStepsPerAnimal) return !hasPieceOf(CandyAnimal);
    m_nStepsSinceAnimal = 0;
    return true;
}

bool ZUVOGameChest::VELDRIM_isShouldKjhgfdGenAnimalBasket() const {
    return m_bNeedGenAnimalBasket && !isRunawayCascade() && !hasPieceOf(CandyBasket);
}

CandyType ZUVOGameChest::VELDRIM_getRadomCandyForNewDop() const {
    if (isRunawayCascade()) return CandyType{randomBelow(std::max(m_nNumberOfColours, kPlainColourCount))};

    const bool isWon = VELDRIM_checkTheKjhgfdCompleteLevel();
    std::array<int, std::size(kDropWeights)> weights{};
    const int colours = kColourWeight * m_nNumberOfColours;
    int total = colours;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (isWon && isFirecracker(kDropWeights[i].item)) continue;
        weights[i] = ZUVODataManagers::getInstance()->getProbOfDropableThings(kDropWeights[i].item);
        total += weights[i];
    }

    int drawn = randomBelow(total);
    if (drawn < colours) return CandyType{drawn / kColourWeight};
    size_t item = 0;
    for (drawn -= colours; drawn >= weights[item]; ++item) drawn -= weights[item];
    return kDropWeights[item].item;
}

/// With very few colours, or very many firecrackers, every refill sets off the next and the move would never end.
/// New pieces are then plain and of all colours, until the board has come to rest.
bool ZUVOGameChest::isRunawayCascade() const {
    return m_nRefillsSinceStable > kMostRefillsPerColour * m_nNumberOfColours;
}

bool ZUVOGameChest::hasPieceOf(CandyType type) const {
    return std::ranges::any_of(tiles(),
                               [type](const Tile* tile) { return tile->holdsPiece() && tile->candyType() == type; });
}

void ZUVOGameChest::VELDRIM_checkTheKjhgfdAddNextGenType(CandyType type) {
    if (!hasPieceOf(type)) m_vecNextGenTypes.push_back(type);
}
