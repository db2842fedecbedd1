#pragma once

#include "engine/scene/Sprite.h"
#include "game/state/BoardTypes.h"

namespace engine {
class Skeleton;
}

class ZUVOFruitsDishs;
class ZUVOObstructMonster;
class ZUVOObstructRotateBomb;

/// The obstacle on one cell: its picture, its layers or its hit counter. The four cells of a 2x2 object each have one,
/// which hands hits on to the object. A child of the board picture until it has vanished.
class ZUVOMyObstructs : public engine::Sprite {
public:
    /// Null for a type that is no obstacle.
    static engine::Ref<ZUVOMyObstructs> create(ObstructType type);
    virtual bool init(ObstructType type);

    /// Takes off a layer, and returns what is left.
    virtual ObstructType disappear();
    /// How a hard obstacle answers a hit; a machine shows its counter.
    virtual void VELDRIM_influencedByKjhgfdSurrounds();
    virtual void VELDRIM_onDisappearKjhgfdAnimEnded();
    static void VELDRIM_onKjhgfdonRemove(engine::Node* node);

    // A flower's growth. Each plays only from its own stage.
    void VELDRIM_changedToKjhgfdSecondShape();
    void VELDRIM_changedToKjhgfdThirdShape();
    void VELDRIM_changedToKjhgfdLastShape();

    void VELDRIM_setMonsteKjhgfdrBoss(ZUVOObstructMonster* boss);
    ZUVOObstructMonster* monsterBoss() const { return m_pMonsterBoss; }
    void VELDRIM_makeDamageToKjhgfdMonster(int damage);
    /// `position` is in the parent's space.
    void VELDRIM_updateTheKjhgfdCandySum(CandyType code, int count, engine::Vec2 position, BombType bomb);

    /// A flower's stage is known here only: its cell keeps the type that the level gave it.
    virtual ObstructType getVELDRIM_TheBlockType() const { return m_eTheBlockType; }
    virtual void setVELDRIM_TheBlockType(ObstructType type) { m_eTheBlockType = type; }
    virtual int getVELDRIM_TheInfluencedCounts() const { return m_nTheInfluencedCounts; }
    virtual void setVELDRIM_TheInfluencedCounts(int hits) { m_nTheInfluencedCounts = hits; }
    /// Returns the new count.
    int countHit() { return ++m_nTheInfluencedCounts; }
    virtual bool getVELDRIM_IsHardType() const { return m_bIsHardType; }
    virtual void setVELDRIM_IsHardType(bool hard) { m_bIsHardType = hard; }
    virtual ZUVOObstructRotateBomb* getVELDRIM_TheObstructBomb() const { return m_pTheObstructBomb; }
    virtual void setVELDRIM_TheObstructBomb(ZUVOObstructRotateBomb* bomb);
    virtual ZUVOFruitsDishs* getVELDRIM_ObstructFruitDish() const { return m_pObstructFruitDish; }
    virtual void setVELDRIM_ObstructFruitDish(ZUVOFruitsDishs* dish);

private:
    void addArmature(const char* name);
    void playBreakEffect();
    void report(CandyType code);
    void vanish();
    void growFlower();
    void growFrom(ObstructType stage);

    ObstructType m_eTheBlockType = ObstructNone;
    int m_nTheInfluencedCounts = 0;
    bool m_bIsHardType = false;
    engine::Weak<ZUVOObstructMonster> m_pMonsterBoss;
    engine::Skeleton* m_pArmature = nullptr;
    engine::Weak<ZUVOObstructRotateBomb> m_pTheObstructBomb;
    engine::Weak<ZUVOFruitsDishs> m_pObstructFruitDish;
};
