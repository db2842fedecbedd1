#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"
#include "game/state/BoardTypes.h"

namespace engine {
class Label;
}

/// A piece: candy, special, drop item or animal. It knows its kind and draws its own animations; the rules are the
/// cell's and the board's. It is a child of the board picture until it has disappeared.
class ZUVOCandys : public engine::Sprite {
public:
    /// Stopping a tag stops that animation only.
    enum ActionTag { kRippleTag = 100, kPulseTag = 250, kDirtyingTag = 251, kCleaningTag = 252, kLandingTag = 253 };

    /// Null when the kind has no picture.
    static engine::Ref<ZUVOCandys> create(CandyType type, BombType bomb, bool dirty);
    virtual bool init(CandyType type, BombType bomb, bool dirty);

    // Pictures.

    /// The frame of a piece, or of a goal's icon. Dirt has stages from 0, which is clean.
    static std::string picture(CandyType type, int dirtStage = 0);
    /// The frame of a stripe or an area bomb; empty for the other specials, which have no colour.
    static std::string specialPicture(CandyType colour, BombType bomb);

    // Kind.

    bool VELDRIM_getIsKjhgfdMatchable() const { return isMatchable(m_eTheCandyType); }
    bool VELDRIM_isKjhgfdAffectable() const { return isHitByNeighbours(m_eTheCandyType); }
    bool isWrapped() const { return isWrap(m_eCANDYBuffer); }
    /// True once the piece has been cleared or taken off the board, although its sprite may still be fading.
    bool hasLeftBoard() const { return m_bIsLeaving || !parent(); }

    void VELDRIM_changedKjhgfdToBomb(BombType bomb, bool withSound);
    /// Shows the picture of a stripe or an area bomb; any other special keeps the present one.
    void VELDRIM_changeToKjhgfdBombInner(BombType bomb);
    void VELDRIM_changeToBombKjhgfdWithDelay(BombType bomb, float delay);
    void VELDRIM_changedToKjhgfdOtherCandy(CandyType type);
    /// Both return how long the change takes to show. Only a plain candy gets dirty.
    float VELDRIM_cleanKjhgfdCandy();
    float VELDRIM_dirtyKjhgfdCandy();

    // Being hit.

    /// A staged item steps on and a wrap loses a layer; anything else shrinks away.
    void disappear();
    /// Draws the special's blast, then disappears.
    void explode();
    void VELDRIM_addLineKjhgfdExplodeEffect(float angle, engine::Vec2 offset);
    void VELDRIM_addExplodeLightKjhgfdCircleToCandy(float angle, engine::Vec2 offset, ZUVOCandys* piece);

    // Drawing the eye.

    void light();
    /// Pulses `count` times; for ever when that is less than 1.
    void VELDRIM_shineKjhgfd(int count);
    /// Ends the pulse.
    void stopAnimation();
    void jump();
    static void spinBackwards(engine::Node* node);
    static void showAndSpin(engine::Node* node);
    static void stretch(engine::Node* node);

    // Falling. The refill queues a piece's steps, then plays them all at once.

    void addAction(engine::Ref<engine::Action> step) { m_vecActions.push_back(std::move(step)); }
    int VELDRIM_getActionsKjhgfdCount() const { return static_cast<int>(m_vecActions.size()); }
    /// Drops the waits at the end of the queue.
    void VELDRIM_removeKjhgfdEmptyActions(float = 0);
    void dropQueuedActions();
    void fall();
    /// The centre of the cell nearest to a point of the board picture.
    static engine::Vec2 VELDRIM_correctKjhgfdsPos(engine::Vec2 point);

    // Fields.

    virtual bool getVELDRIM_IsFallCompleted() const { return m_bIsFallCompleted; }
    virtual void setVELDRIM_IsFallCompleted(bool completed) { m_bIsFallCompleted = completed; }
    /// The number of waits queued since the last move.
    virtual int getVELDRIM_WaitingTime() const { return m_nWaitingTime; }
    virtual void setVELDRIM_WaitingTime(int ticks) { m_nWaitingTime = ticks; }
    virtual bool getVELDRIM_IsFalling() const { return m_bIsFalling; }
    virtual void setVELDRIM_IsFalling(bool falling) { m_bIsFalling = falling; }
    virtual CandyType getVELDRIM_TheCandyType() const { return m_eTheCandyType; }
    virtual void setVELDRIM_TheCandyType(CandyType type) { m_eTheCandyType = type; }
    virtual BombType getVELDRIM_TheBombType() const { return m_eTheBombType; }
    virtual void setVELDRIM_TheBombType(BombType bomb) { m_eTheBombType = bomb; }
    virtual bool getVELDRIM_IsDirty() const { return m_bIsDirty; }
    virtual void setVELDRIM_IsDirty(bool dirty) { m_bIsDirty = dirty; }
    /// How many more than one the piece counts for; shown on a badge.
    virtual int getVELDRIM_CandyAdds() const { return m_nCandyAdds; }
    virtual void setVELDRIM_CandyAdds(int count);
    void countOneMore() { setVELDRIM_CandyAdds(m_nCandyAdds + 1); }
    virtual BBCANDYBuffer getVELDRIM_CANDYBuffer() const { return m_eCANDYBuffer; }
    /// Only a matchable piece takes an overlay.
    virtual void setVELDRIM_CANDYBuffer(BBCANDYBuffer buffer);
    /// False while a hit only steps the piece to its next stage.
    virtual bool getVELDRIM_IsReadyToClear() const { return m_bIsReadyToClear; }
    virtual void setVELDRIM_IsReadyToClear(bool ready) { m_bIsReadyToClear = ready; }
    virtual int getVELDRIM_SpecialCounts() const { return m_nSpecialCounts; }
    virtual void setVELDRIM_SpecialCounts(int count) { m_nSpecialCounts = count; }

private:
    void showStage(int dirtStage);
    void stopDirtAnimations();
    float animateDirt(int fromStage, int toStage, ActionTag tag);
    void buildBadge();
    bool stepToNextStage();
    void loseWrapLayer();
    void shrinkAway();
    void addPictureEffect(const std::string& firstPicture, const std::string& prefix, int last, int z, float scale);
    void addArrow(float rotation, engine::Vec2 start, engine::Vec2 heading);
    void land();

    bool m_bIsFallCompleted = true;
    int m_nWaitingTime = 0;
    bool m_bIsFalling = false;
    std::vector<engine::Ref<engine::Action>> m_vecActions;
    CandyType m_eTheCandyType = Candy0;
    BombType m_eTheBombType = BombNone;
    bool m_bIsDirty = false;
    int m_nCandyAdds = 0;
    BBCANDYBuffer m_eCANDYBuffer = BufferNone;
    bool m_bIsReadyToClear = true;
    int m_nSpecialCounts = 0;
    bool m_bIsLeaving = false;
    /// Children. Few pieces ever need a badge, so it is built on first use.
    engine::Sprite* m_pBadge = nullptr;
    engine::Label* m_pBadgeLabel = nullptr;
    ZUVOCandys* m_pOverlay = nullptr;
};
