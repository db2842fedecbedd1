#pragma once

#include <string>

#include "engine/ui/Menu.h"

/// Makes menu buttons from sprite frames. Each gives null when its normal frame is missing.
///
/// A handler is a member function of the target, which must outlive the item; an ancestor of the item does.
class ZUVOGUIUtils {
public:
    /// For the labels on and around them.
    static constexpr const char* kFont = "font/POETSENONE-REGULAR.ttf";

    using Item = engine::Ref<engine::MenuItem>;
    template <class Target>
    using Handler = void (Target::*)(engine::Object* sender);

    /// While pressed, the frame is a little larger and grey.
    template <class Target>
    static Item VELDRIM_createKjhgfdMenuItemSpriteWithAnim(const std::string& frame, Target* target,
                                                           Handler<Target> handler) {
        return wired(createSwelling(frame), target, handler);
    }
    template <class Target>
    static Item VELDRIM_createKjhgfdMenuItemSprite(const std::string& normalFrame, const std::string& selectedFrame,
                                                   Target* target, Handler<Target> handler) {
        return wired(VELDRIM_createKjhgfdMenuItemSprite(normalFrame, selectedFrame), target, handler);
    }
    template <class Target>
    static Item VELDRIM_createKjhgfdMenuItemSprite(const std::string& frame, Target* target, Handler<Target> handler) {
        return wired(VELDRIM_createKjhgfdMenuItemSprite(frame), target, handler);
    }
    static Item VELDRIM_createKjhgfdMenuItemSprite(const std::string& normalFrame, const std::string& selectedFrame);
    static Item VELDRIM_createKjhgfdMenuItemSprite(const std::string& frame);

private:
    static Item createSwelling(const std::string& frame);

    template <class Target>
    static Item wired(Item item, Target* target, Handler<Target> handler) {
        if (item) item->setHandler([target, handler](engine::MenuItem* sender) { (target->*handler)(sender); });
        return item;
    }
};
