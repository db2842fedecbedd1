/*
 * Prepares what the tests of screens and widgets share: English texts, two picture sheets, a
 * record of the sounds played and an open empty screen that has had its first step.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/state/ZUVOUsersManager.h"
#include "game/state/ZUVO_GameData.h"
#include "game/uikit/ScreenKit.h"
#include "tests/support/EngineTest.h"

/// An empty screen with the English texts and the sheets of the shared pictures. A missing asset fails the test.
class KitTest : public EngineTest {
public:
    KitTest() {
        ZUVO_GameData::getInstance()->setLanguageByCode("en");
        for (const char* sheet : {"UI", "fruit"}) GameUI_UITools::VELDRIM_addKjhgfdSpriteAndTexture(sheet);
        engine::Audio::instance().setPlayObserver([this](const std::string& name) { sounds.push_back(name); });
        Brelith::Lib_UIManager::getInstance()->VELDRIM_openKjhgfdScene(screen);
        step();
    }
    ~KitTest() override {
        // The count must match exactly, so a test that provokes missing assets has to set
        // expectedMissingAssets to their number before it ends.
        EXPECT_EQ(engine::log::missingAssetCount(), expectedMissingAssets) << engine::log::lastMissingAsset();
    }

    engine::Ref<Brelith::Lib_UILayer> screen = Brelith::Lib_UILayer::create();
    std::vector<std::string> sounds;
    int expectedMissingAssets = 0;
};
