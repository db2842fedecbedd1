#pragma once

#include <array>
#include <string>

/// The player's collection of pets, saved inside the profile. Lives as long as the process.
///
/// Pets are numbered from 1, and group g holds pets 4g - 3 to 4g. A pet is drawn at the start of a level and joins the
/// collection when the level is won.
class ZUVO_PetsManager {
public:
    static constexpr int kPetCount = 40;
    static constexpr int kPetsPerGroup = 4;
    static constexpr int kGroupCount = kPetCount / kPetsPerGroup;
    static constexpr int kNoPet = 0;

    static ZUVO_PetsManager* getInstance();
    virtual ~ZUVO_PetsManager() = default;

    /// Back to an empty collection.
    bool init();

    /// The first level with pets.
    int VELDRIM_getOpenKjhgfdLevel() const { return kOpenLevel; }
    /// Draws the level's pet. A level that was won before has one only one time in three.
    int VELDRIM_getRandomKjhgfdPetType(bool isNewLevel);
    /// Whether the next draw is the player's first.
    bool isFirstDraw() const { return m_isFirstPet; }
    int VELDRIM_getNowKjhgfdPetID() const { return m_nowPetId; }
    void VELDRIM_petKjhgfdCollected();
    /// For a level that draws no pet.
    void forgetCurrentPet() { m_nowPetId = kNoPet; }

    int VELDRIM_getPetKjhgfdCounts(int petId) const;
    bool VELDRIM_isKjhgfdGroupFull(int group) const;
    /// Trades in one of each pet of a full group.
    bool VELDRIM_claimRewardKjhgfdOfGroup(int group);

    std::string VELDRIM_getKjhgfdJsonData() const;
    void VELDRIM_initWithKjhgfdJson(const std::string& text);
    /// Reads the collection from the store keys that early versions used.
    void VELDRIM_initOldKjhgfdData();

private:
    static constexpr int kOpenLevel = 30;
    static inline ZUVO_PetsManager* g_pPetManager = nullptr;

    bool m_isFirstPet = true;
    int m_nowPetId = kNoPet;
    std::array<int, kPetCount> m_counts{};
};
