/*
 * Gathers the small services that the pieces and obstacles share. Draws go through one generator,
 * sounds and numbered animations through ZUVODataManagers, and sprites and particles through
 * place, which hands a child to its parent. The pointers that addSprite and addParticles return
 * are borrowed: the parent keeps the child alive. Collected goals travel to the play screen as a
 * notification full of texts.
 */
#include "game/board/BoardSupport.h"

#include "engine/action/SpriteActions.h"
#include "engine/core/Notifications.h"
#include "engine/render/Animation.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Lib_MathTools.h"
#include "game/state/ZUVODataManagers.h"

using namespace engine;

namespace board {

// The count must be above zero, as a remainder by zero is undefined, so randomOf and takeRandom
// need a list with items. A draw of 17 with a count of 5 gives 2.
int randomBelow(int count) {
    return Brelith::Lib_MathTools::VELDRIM_randKjhgfdIntNum() % count;
}

void playSound(const std::string& file) {
    ZUVODataManagers::getInstance()->VELDRIM_playKjhgfdEffect(file);
}

// Without a parent or a child nothing happens.
void place(Node* parent, Node* child, Vec2 position, int z) {
    if (!parent || !child) return;
    child->setPosition(position);
    parent->addChild(child, z);
}

// The parent must exist, because the local reference ends here and only the parent then holds the
// sprite.
Sprite* addSprite(Node* parent, const std::string& frame, Vec2 position, int z) {
    // A missing picture is reported and leaves a blank sprite, whose actions still keep the board's time.
    const Ref<Sprite> sprite = Sprite::create();
    sprite->setFrame(frame);
    place(parent, sprite, position, z);
    return sprite;
}

// Gives null when the file yields no particles. Otherwise the pointer is good only until the
// particles end and remove themselves.
ParticleSystem* addParticles(Node* parent, const std::string& file, Vec2 position, int z, float scale) {
    const Ref<ParticleSystem> particles = ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setScale(scale);
    particles->setRemoveOnFinish(true);
    place(parent, particles, position, z);
    return particles;
}

Ref<Action> animatePictures(const std::string& prefix, int first, int last) {
    return act::animate(
        ZUVODataManagers::getInstance()->VELDRIM_animationKjhgfdWithFrame(prefix, first, last, kSecondsPerPicture));
}

// Plays the frames in the order of the list, so the caller can run a series backwards.
Ref<Action> animatePictures(const std::vector<std::string>& frames, float secondsEach) {
    std::vector<Ref<SpriteFrame>> pictures;
    for (const std::string& name : frames) pictures.emplace_back(FrameCache::instance().frame(name));
    return act::animate(Animation::create(std::move(pictures), secondsEach));
}

Vec2 worldPositionOf(const Node* node) {
    return worldPositionBeside(node, node->position());
}

// A node without a parent has no space to convert from, so the position comes back unchanged.
Vec2 worldPositionBeside(const Node* node, Vec2 position) {
    return node->parent() ? node->parent()->localToWorld(position) : position;
}

void postCollected(CandyType code, int count, Vec2 worldPosition, BombType bomb, Reporter reporter) {
    const Ref<Dictionary> report = Dictionary::create();
    report->setString("candySum", std::to_string(count));
    report->setString("candyType", std::to_string(code));
    report->setString("candyPositionX", std::to_string(worldPosition.x));
    report->setString("candyPositionY", std::to_string(worldPosition.y));
    // The key is left out for other reporters, not set to "0".
    if (reporter == Reporter::Board) report->setString("isTarget", "1");
    report->setString("bombType", std::to_string(bomb));
    Notifications::instance().post(kCandySumChanged, report);
}

}  // namespace board
