#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Math.h"
#include "game/state/BoardTypes.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

/// What the board and the things on it all do: draw lots, make noise, add effects and report to the play screen.
namespace board {

/// Carries a dictionary of texts: "candySum", "candyType", "candyPositionX", "candyPositionY", "bombType".
constexpr const char* kCandySumChanged = "CandySumChanged";
/// Carries the points won, as a text.
constexpr const char* kScoresChanged = "BBGameScoresChanged";

constexpr const char* kNumberFont = "font/POETSENONE-REGULAR.ttf";
constexpr float kSecondsPerPicture = 0.05f;
/// Of the bursts that a colour bomb makes.
constexpr int kLastBurstPicture = 2;

/// From 0 to `count` - 1, with one draw from the game's generator.
int randomBelow(int count);

template <class T>
T randomOf(const std::vector<T>& items) {
    return items[randomBelow(static_cast<int>(items.size()))];
}

/// Draws an item and takes it out of the list.
template <class T>
T takeRandom(std::vector<T>& items) {
    const auto drawn = items.begin() + randomBelow(static_cast<int>(items.size()));
    T item = *drawn;
    items.erase(drawn);
    return item;
}

void playSound(const std::string& file);

/// Adds `child` to `parent` at a position.
void place(engine::Node* parent, engine::Node* child, engine::Vec2 position, int z);
engine::Sprite* addSprite(engine::Node* parent, const std::string& frame, engine::Vec2 position, int z = 0);
/// Adds particles that remove themselves when they have ended.
engine::ParticleSystem* addParticles(engine::Node* parent, const std::string& file, engine::Vec2 position, int z,
                                     float scale = 1);
/// Shows the pictures `prefix` + number + ".png" once.
engine::Ref<engine::Action> animatePictures(const std::string& prefix, int first, int last);
engine::Ref<engine::Action> animatePictures(const std::vector<std::string>& frames, float secondsEach);

engine::Vec2 worldPositionOf(const engine::Node* node);
/// Where a point of the space of the node's parent lies in the world.
engine::Vec2 worldPositionBeside(const engine::Node* node, engine::Vec2 position);

enum class Reporter { Board, Other };
/// Tells the play screen that `count` of a goal code were collected, or that a special of kind `bomb` fired.
void postCollected(CandyType code, int count, engine::Vec2 worldPosition, BombType bomb,
                   Reporter reporter = Reporter::Other);

}  // namespace board
