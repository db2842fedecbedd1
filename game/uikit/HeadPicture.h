#pragma once

namespace engine {
class ImageView;
}

/// The player's avatar. Head 0 is their own picture, and every other a pet.
namespace heads {

constexpr int kOwn = 0;
constexpr int kLast = 40;
/// The sheet of the pets' pictures, which is loaded only while it is needed.
constexpr const char* kSheet = "Pets";

/// The profile's choice. One that a damaged save has put out of range counts as the player's own.
int selected();
/// Whether the player's own head is a downloaded picture, and not the farmer who stands in for it.
bool hasOwnPicture();
/// A pet needs the sheet to be loaded.
void show(engine::ImageView& view, int head);
/// Loads the sheet for the moment, where needed.
void showSelected(engine::ImageView& view);

}  // namespace heads
