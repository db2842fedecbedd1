/*
 * Turns the profile's head number into a picture on a widget, checking its range on the way and
 * loading the pets' sheet around the change when it names a pet.
 */
#include "game/uikit/HeadPicture.h"

#include "game/state/ZUVOUsersManager.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;

namespace heads {

int selected() {
    const int head = kit::profile().VELDRIM_getSelectKjhgfdPetHead();
    return head >= kOwn && head <= kLast ? head : kOwn;
}

bool hasOwnPicture() {
    return !kit::profile().VELDRIM_getKjhgfdUserHead().empty();
}

void show(ImageView& view, int head) {
    if (head != kOwn) return view.setPicture("pets_" + std::to_string(head) + ".png", PictureSource::Frame);
    // The farmer stays when the download is no picture.
    view.setPicture("avatar.png", PictureSource::Frame);
    if (hasOwnPicture()) view.setPicture(kit::profile().VELDRIM_getKjhgfdUserHead(), PictureSource::File);
}

void showSelected(ImageView& view) {
    const int head = selected();
    if (head != kOwn) GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(kSheet);
    show(view, head);
    // Tests the same `head` as the load above, so a sheet that was not loaded here is not dropped.
    if (head != kOwn) GameUI_UITools::VELDRIM_removeKjhgfdSpriteAndTexture(kSheet);
}

}  // namespace heads
