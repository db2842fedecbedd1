#pragma once

#include "engine/core/Object.h"

namespace Brelith {
class Lib_UIDialog;
}

/// Everything that the map leads to, so that the map itself knows none of those screens.
namespace mapExits {

using Dialog = engine::Ref<Brelith::Lib_UIDialog>;

Dialog settings();
Dialog vip();
Dialog shop();
Dialog pets();
Dialog tasks();
Dialog freeCoins();
Dialog adsTest();
Dialog dailyBonus();
Dialog lottery();
Dialog harvest(int farms);
Dialog levelStart(int level);

/// To the start of the next chapter or the end of the one before. The page that is left is let go.
void switchChapter(int leftScene, bool isForwards);
/// After a chapter's last level: the next chapter's map walks on to its first.
void walkIntoNextChapter();

}  // namespace mapExits
