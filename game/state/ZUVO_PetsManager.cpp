/*
 * Draws a pet for a level, holds it as the current pet until it is collected, and counts the
 * collected pets by number. A draw leaves the counts alone; collecting the pet adds to them and
 * trading in a full group takes from them. The count of a pet sits at its number less one. Saves
 * hold the counts and the first-draw flag, but not the current pet.
 */
#include "game/state/ZUVO_PetsManager.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "engine/io/Store.h"
#include "framework/core/Lib_StringTools.h"
#include "framework/core/Saturate.h"

namespace {

/// The pets come in five rarities of eight each. These are the chances of each single pet.
constexpr int kRarityWeights[] = {10, 4, 3, 2, 1};
constexpr int kPetsPerRarity = 8;
// Must equal eight times the sum of the weights: 8 * (10 + 4 + 3 + 2 + 1) = 160.
constexpr int kTotalWeight = 160;
constexpr int kReplayOdds = 3;
constexpr int kFirstPet = 1;

/// A roll beyond the total weight finds no pet.
int petOfRoll(int roll) {
    int firstOfRarity = kFirstPet;
    for (const int weight : kRarityWeights) {
        // Roll 85 passes the first rarity's 80 and leaves 5, which falls in the second: 9 + 5 / 4
        // gives pet 10.
        if (roll < weight * kPetsPerRarity) return firstOfRarity + roll / weight;
        roll -= weight * kPetsPerRarity;
        firstOfRarity += kPetsPerRarity;
    }
    return ZUVO_PetsManager::kNoPet;
}

constexpr bool isPet(int petId) {
    return petId >= kFirstPet && petId <= ZUVO_PetsManager::kPetCount;
}

template <typename Counts>
auto countsOfGroup(Counts& counts, int group) {
    return std::span(counts).subspan((group - 1) * ZUVO_PetsManager::kPetsPerGroup, ZUVO_PetsManager::kPetsPerGroup);
}

}  // namespace

ZUVO_PetsManager* ZUVO_PetsManager::getInstance() {
    if (!g_pPetManager) g_pPetManager = new ZUVO_PetsManager;
    return g_pPetManager;
}

bool ZUVO_PetsManager::init() {
    m_isFirstPet = true;
    m_nowPetId = kNoPet;
    m_counts.fill(0);
    return true;
}

int ZUVO_PetsManager::VELDRIM_getRandomKjhgfdPetType(bool isNewLevel) {
    // A replay rolls 0 to 479, and the 320 rolls from 160 up find no pet. The first draw ignores
    // the roll and gives pet 1, even on a replay.
    const int roll = std::rand() % (isNewLevel ? kTotalWeight : kTotalWeight * kReplayOdds);
    m_nowPetId = std::exchange(m_isFirstPet, false) ? kFirstPet : petOfRoll(roll);
    return m_nowPetId;
}

void ZUVO_PetsManager::VELDRIM_petKjhgfdCollected() {
    // Clearing the current pet as it is taken keeps a second call from counting it twice.
    const int pet = std::exchange(m_nowPetId, kNoPet);
    if (isPet(pet)) m_counts[pet - 1] = std::max(saturatedSum(m_counts[pet - 1], 1), 1);
}

int ZUVO_PetsManager::VELDRIM_getPetKjhgfdCounts(int petId) const {
    return isPet(petId) ? m_counts[petId - 1] : 0;
}

bool ZUVO_PetsManager::VELDRIM_isKjhgfdGroupFull(int group) const {
    if (group < 1 || group > kGroupCount) return false;
    return std::ranges::all_of(countsOfGroup(m_counts, group), [](int count) { return count > 0; });
}

bool ZUVO_PetsManager::VELDRIM_claimRewardKjhgfdOfGroup(int group) {
    // This also bounds the group for the span below. With each count at least 1, none drops below
    // 0: 3, 1, 2, 1 becomes 2, 0, 1, 0.
    if (!VELDRIM_isKjhgfdGroupFull(group)) return false;
    for (int& count : countsOfGroup(m_counts, group)) --count;
    return true;
}

std::string ZUVO_PetsManager::VELDRIM_getKjhgfdJsonData() const {
    std::string text = m_isFirstPet ? "1" : "0";
    for (const int count : m_counts) text += ',' + std::to_string(count);
    return text;
}

void ZUVO_PetsManager::VELDRIM_initWithKjhgfdJson(const std::string& text) {
    const std::deque<int> numbers = Brelith::Lib_StringTools::VELDRIM_splitKjhgfdToIntArray(text, ",");
    if (numbers.empty()) return;
    m_isFirstPet = numbers.front() != 0;
    // A shorter text leaves the remaining counts as they were, and numbers beyond the last pet are
    // ignored.
    std::copy_n(numbers.begin() + 1, std::min(numbers.size() - 1, m_counts.size()), m_counts.begin());
}

void ZUVO_PetsManager::VELDRIM_initOldKjhgfdData() {
    const engine::Store& store = engine::Store::instance();
    m_isFirstPet = store.getBool("petbgdfgdfghdfg", true);
    for (int i = 0; i < kPetCount; ++i) m_counts[i] = store.getInt("petadgdfhfghj" + std::to_string(i));
}
