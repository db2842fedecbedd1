/*
 * Builds menu items from sprite frames; the forms that take one frame pass it on as both the
 * normal and the pressed look.
 */
#include "game/screens/ZUVOGUIUtils.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 1.05f;

}  // namespace

ZUVOGUIUtils::Item ZUVOGUIUtils::VELDRIM_createKjhgfdMenuItemSprite(const std::string& normalFrame,
                                                                    const std::string& selectedFrame) {
    return MenuItem::create(Sprite::createWithFrame(normalFrame), Sprite::createWithFrame(selectedFrame).get());
}

ZUVOGUIUtils::Item ZUVOGUIUtils::VELDRIM_createKjhgfdMenuItemSprite(const std::string& frame) {
    return VELDRIM_createKjhgfdMenuItemSprite(frame, frame);
}

ZUVOGUIUtils::Item ZUVOGUIUtils::createSwelling(const std::string& frame) {
    Item item = VELDRIM_createKjhgfdMenuItemSprite(frame);
    if (!item) return nullptr;
    // The pressed look is a sprite of its own, even from the same frame, so the size and the tint
    // leave the normal look unchanged.
    item->selectedLook()->setScale(kPressedScale);
    item->selectedLook()->setColor(kGray);
    return item;
}
