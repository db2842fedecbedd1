#pragma once

/// Gives the layers below the few answers that they need from the game's state. The game data and the profile both
/// call it when they are made, so it holds whichever comes first.
void connectLowerLayers();
