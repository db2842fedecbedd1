#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {
class Action;
class Animation;
class Node;
class Sprite;
class Widget;
}  // namespace engine

namespace Brelith {

/// Stateless operations on node trees. A null node is ignored throughout. Where `fromFrameCache` is false, a picture's
/// name is that of a file.
class Lib_Tools {
public:
    /// The weights that the screens grey with.
    static constexpr engine::Color3 kGreyWeights{100, 100, 100};

    /// On the node and on all its ordinary descendants.
    static void VELDRIM_setKjhgfdOpacity(engine::Node* node, uint8_t opacity);
    /// Switches cascading on, whatever the flag, for the node and its direct children.
    static void VELDRIM_setKjhgfdCascadeOpacityEnabled(engine::Node* node, bool enabled = true);
    /// Greys a tree or gives it its colours back. Texts keep theirs. The weights are those of red, green and blue.
    static void VELDRIM_switchKjhgfdColor(engine::Node* node, bool grey, engine::Color3 weights = kGreyWeights);
    /// The same for one node, unless it is a widget or a label.
    static void VELDRIM_setKjhgfdNodeColor(engine::Node* node, bool grey, engine::Color3 weights = kGreyWeights);

    // These leave a widget alone that is no button.
    static void VELDRIM_loadKjhgfdButtonTexture(engine::Widget* widget, const std::string& normal, bool fromFrameCache);
    static void VELDRIM_loadKjhgfdButtonTexture(engine::Widget* widget, const std::string& normal,
                                                const std::string& pressed, bool fromFrameCache);
    static void VELDRIM_loadKjhgfdButtonTexture(engine::Widget* widget, const std::string& normal,
                                                const std::string& pressed, const std::string& disabled,
                                                bool fromFrameCache);
    static void VELDRIM_loadKjhgfdButtonAllTexture(engine::Widget* widget, const std::string& picture,
                                                   bool fromFrameCache);
    static void VELDRIM_loadKjhgfdSpriteTexture(engine::Sprite* sprite, const std::string& picture,
                                                bool fromFrameCache);

    /// Where the node stands as the target sees it. The origin for a null argument or a node without a parent.
    static engine::Vec2 VELDRIM_getKjhgfdRelativePosition(const engine::Node* node, const engine::Node* target);
    /// A point of the source's space in the target's.
    static engine::Vec2 VELDRIM_getKjhgfdRelativePosition(engine::Vec2 point, const engine::Node* source,
                                                          const engine::Node* target);

    /// Where the node must stand, at the given scale, for `point` (0 to 1 across its content) to stay in place.
    static engine::Vec2 VELDRIM_getKjhgfdScaleNodePoint(const engine::Node* node, float scaleX, float scaleY,
                                                        engine::Vec2 point);
    static engine::Vec2 VELDRIM_getKjhgfdScaleNodePoint(const engine::Node* node, float scale, engine::Vec2 point);
    /// Scales the node about that point.
    static void VELDRIM_adjustmentKjhgfdNodeScale(engine::Node* node, float scaleX, float scaleY, engine::Vec2 point);
    static void VELDRIM_adjustmentKjhgfdNodeScale(engine::Node* node, float scale, engine::Vec2 point);

    /// A picture of the node as it is now. Null for a node without area.
    static engine::Ref<engine::Sprite> VELDRIM_getKjhgfdTextureSprite(
        engine::Node* node, engine::Opacity opacity = engine::Opacity::Translucent);

    /// `count` pictures from number `first` on, named by a format with one "%d". Missing ones are left out.
    static engine::Ref<engine::Animation> VELDRIM_getKjhgfdSimpleAnimation(const std::string& format, int first,
                                                                           int count, float seconds,
                                                                           bool fromFrameCache);
    static engine::Ref<engine::Action> VELDRIM_getKjhgfdSimpleAnimate(const std::string& format, int first, int count,
                                                                      float seconds, bool fromFrameCache);

    /// The files in the app's package, in its order and without their "assets/". The folder is named with that prefix,
    /// and is all of "assets/" when empty. An empty extension takes every file.
    static std::vector<std::string> VELDRIM_getKjhgfdAllFolder(const std::string& folder, std::string extension);
    /// Adds the same to `names`. Here the extension needs its dot.
    static void VELDRIM_traversingKjhgfdFolder(std::vector<std::string>& names, const std::string& folder,
                                               const std::string& extension);
};

}  // namespace Brelith
