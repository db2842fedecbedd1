#pragma once

#include "engine/core/Log.h"
#include "tools/drive/runner/GameRunner.h"
#include "tools/harness/TempFolder.h"

#include <gtest/gtest.h>

/// The whole game, not yet launched, on an empty data folder: call `boot`, `start` or `openLevel`. See
/// `drive::GameRunner`, and tools/drive/runner/Inspect.h for finding what is on the screen.
class GameTest : private harness::TempFolder, public testing::Test, public drive::GameRunner {
public:
    GameTest() { useDataFolder(data().path()); }
    ~GameTest() override { EXPECT_EQ(engine::log::missingAssetCount(), 0) << engine::log::lastMissingAsset(); }

    const harness::TempFolder& data() const { return *this; }
};
