/*
 * Helpers for screens that change nodes, look up pictures, convert positions and list packaged
 * files. The overloads build on one another: a button loader sets its last state and leaves the
 * others to the shorter overload, uniform scaling goes through the two-axis version, and a node's
 * position is treated as a point in its parent's space. One flag decides for every picture whether
 * it is sought in the frame cache or as a file.
 */
#include "framework/core/Lib_Tools.h"

#include "engine/action/SpriteActions.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "engine/render/Animation.h"
#include "engine/scene/Capture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/core/Lib_StringTools.h"

using namespace engine;

namespace Brelith {

namespace {

constexpr std::string_view kPackageRoot = "assets/";

PictureSource sourceOf(bool fromFrameCache) {
    return fromFrameCache ? PictureSource::Frame : PictureSource::File;
}

void loadButtonState(Widget* widget, ButtonState state, const std::string& picture, bool fromFrameCache) {
    if (auto* button = as<Button>(widget)) button->setPicture(state, picture, sourceOf(fromFrameCache));
}

}  // namespace

void Lib_Tools::VELDRIM_setKjhgfdOpacity(Node* node, uint8_t opacity) {
    if (!node) return;
    // Every node reached gets the same value, so differences in opacity within the tree are lost
    // and can't be restored from here.
    node->setOpacity(opacity);
    for (Node* child : node->children()) VELDRIM_setKjhgfdOpacity(child, opacity);
}

void Lib_Tools::VELDRIM_setKjhgfdCascadeOpacityEnabled(Node* node, bool /*enabled*/) {
    if (!node) return;
    node->setCascadeOpacity(true);
    for (Node* child : node->children()) child->setCascadeOpacity(true);
}

void Lib_Tools::VELDRIM_loadKjhgfdButtonTexture(Widget* widget, const std::string& normal, bool fromFrameCache) {
    loadButtonState(widget, ButtonState::Normal, normal, fromFrameCache);
}

void Lib_Tools::VELDRIM_loadKjhgfdButtonTexture(Widget* widget, const std::string& normal, const std::string& pressed,
                                                bool fromFrameCache) {
    VELDRIM_loadKjhgfdButtonTexture(widget, normal, fromFrameCache);
    loadButtonState(widget, ButtonState::Pressed, pressed, fromFrameCache);
}

void Lib_Tools::VELDRIM_loadKjhgfdButtonTexture(Widget* widget, const std::string& normal, const std::string& pressed,
                                                const std::string& disabled, bool fromFrameCache) {
    VELDRIM_loadKjhgfdButtonTexture(widget, normal, pressed, fromFrameCache);
    loadButtonState(widget, ButtonState::Disabled, disabled, fromFrameCache);
}

void Lib_Tools::VELDRIM_loadKjhgfdButtonAllTexture(Widget* widget, const std::string& picture, bool fromFrameCache) {
    VELDRIM_loadKjhgfdButtonTexture(widget, picture, picture, picture, fromFrameCache);
}

void Lib_Tools::VELDRIM_loadKjhgfdSpriteTexture(Sprite* sprite, const std::string& picture, bool fromFrameCache) {
    if (!sprite) return;
    // A picture that is not found leaves the sprite with the frame it had.
    if (const Ref<SpriteFrame> frame = findPicture(picture, sourceOf(fromFrameCache))) sprite->setFrame(frame);
}

Vec2 Lib_Tools::VELDRIM_getKjhgfdRelativePosition(const Node* node, const Node* target) {
    // A node's position is given in its parent's space, so the parent, not the node, is the
    // source.
    return node ? VELDRIM_getKjhgfdRelativePosition(node->position(), node->parent(), target) : Vec2();
}

Vec2 Lib_Tools::VELDRIM_getKjhgfdRelativePosition(Vec2 point, const Node* source, const Node* target) {
    if (!source || !target) return {};
    // Only as far up as the nearest common ancestor: above it may be a dialog that has not popped in, at scale 0.
    Affine sourceToAncestor;
    // For each ancestor of the source, beginning with the source itself, the inner loop climbs
    // from the target in search of the same node. Once it is met, both matrices lead into its
    // space: the point goes up by the first and down by the inverse of the second. If the source
    // is shifted by 10 in the common parent and the target by 4, a point at 1 becomes 11 there and
    // 7 for the target.
    for (const Node* ancestor = source; ancestor; ancestor = ancestor->parent()) {
        Affine targetToAncestor;
        const Node* node = target;
        for (; node && node != ancestor; node = node->parent()) targetToAncestor = node->toParent() * targetToAncestor;
        if (node) return targetToAncestor.inverse().apply(sourceToAncestor.apply(point));
        // The new step is multiplied on the left so that it applies after those already gathered.
        // Swapping the factors would give wrong results as soon as a node is scaled or rotated.
        sourceToAncestor = ancestor->toParent() * sourceToAncestor;
    }
    // Reached only when the two nodes have no common ancestor, so that world space is the one link
    // between them.
    return target->worldToLocal(source->localToWorld(point));
}

Vec2 Lib_Tools::VELDRIM_getKjhgfdScaleNodePoint(const Node* node, float scaleX, float scaleY, Vec2 point) {
    if (!node) return {};
    // The distance from anchor to point at scale 1; the node must move by this times the drop in
    // scale. With a width of 200, the anchor at 0.5, the point at 1 and a scale going from 1 to
    // 1.5, it is 100 and the node moves by -50. The right edge was 100 from the old position and
    // is now 150 from the new one, so it stays put.
    const Vec2 fromAnchor = node->contentSize().at(point.x - node->anchor().x, point.y - node->anchor().y);
    return node->position() + Vec2(fromAnchor.x * (node->scaleX() - scaleX), fromAnchor.y * (node->scaleY() - scaleY));
}

Vec2 Lib_Tools::VELDRIM_getKjhgfdScaleNodePoint(const Node* node, float scale, Vec2 point) {
    return VELDRIM_getKjhgfdScaleNodePoint(node, scale, scale, point);
}

void Lib_Tools::VELDRIM_adjustmentKjhgfdNodeScale(Node* node, float scaleX, float scaleY, Vec2 point) {
    if (!node) return;
    // The position must be set first, because its calculation reads the node's present scale.
    // After setScale the difference would be zero and the node would not move.
    node->setPosition(VELDRIM_getKjhgfdScaleNodePoint(node, scaleX, scaleY, point));
    node->setScale(scaleX, scaleY);
}

void Lib_Tools::VELDRIM_adjustmentKjhgfdNodeScale(Node* node, float scale, Vec2 point) {
    VELDRIM_adjustmentKjhgfdNodeScale(node, scale, scale, point);
}

Ref<Sprite> Lib_Tools::VELDRIM_getKjhgfdTextureSprite(Node* node, Opacity opacity) {
    return node ? Sprite::createWithTexture(captureNode(*node, opacity)) : nullptr;
}

Ref<Animation> Lib_Tools::VELDRIM_getKjhgfdSimpleAnimation(const std::string& format, int first, int count,
                                                           float seconds, bool fromFrameCache) {
    std::vector<Ref<SpriteFrame>> frames;
    for (int number = first; number < first + count; ++number) {
        const std::string name = Lib_StringTools::VELDRIM_formatKjhgfd(format.c_str(), number);
        frames.push_back(findPicture(name, sourceOf(fromFrameCache)));
    }
    // The time for one picture comes from the number asked for, not the number found. Eight
    // pictures in 2 seconds get 0.25 each; if two are missing, the animation lasts 1.5 seconds at
    // the same pace. The test avoids a division by zero.
    return Animation::create(std::move(frames), count > 0 ? seconds / static_cast<float>(count) : 0);
}

Ref<Action> Lib_Tools::VELDRIM_getKjhgfdSimpleAnimate(const std::string& format, int first, int count, float seconds,
                                                      bool fromFrameCache) {
    return act::animate(VELDRIM_getKjhgfdSimpleAnimation(format, first, count, seconds, fromFrameCache));
}

std::vector<std::string> Lib_Tools::VELDRIM_getKjhgfdAllFolder(const std::string& folder, std::string extension) {
    // Turns "png" into ".png", since the traversal compares the extension as it stands. One that
    // has a dot anywhere is left alone.
    if (!extension.empty() && extension.find('.') == std::string::npos) extension = '.' + extension;
    std::vector<std::string> names;
    VELDRIM_traversingKjhgfdFolder(names, folder, extension);
    return names;
}

void Lib_Tools::VELDRIM_traversingKjhgfdFolder(std::vector<std::string>& names, const std::string& folder,
                                               const std::string& extension) {
    const std::string_view prefix = folder.empty() ? kPackageRoot : folder;
    for (const std::string& entry : listZipEntries(Files::instance().packagePath(), prefix)) {
        if (entry.empty()) break;
        // The extension must end the name and occur in it only once: ".png" takes "a.png" but not
        // "a.png.png".
        const bool matches =
            extension.empty() || (entry.ends_with(extension) && entry.find(extension) == entry.rfind(extension));
        // The length test keeps substr from throwing on an entry shorter than the prefix.
        // "assets/ui/a.png" is added as "ui/a.png".
        if (matches && entry.size() >= kPackageRoot.size()) names.push_back(entry.substr(kPackageRoot.size()));
    }
}

}  // namespace Brelith
