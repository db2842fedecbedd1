#pragma once

#include "engine/scene/Scene.h"
#include "tools/harness/Rig.h"
#include "tools/harness/TempFolder.h"

#include <gtest/gtest.h>

/// A fresh engine as the game sets it up, without the game: 1136 x 852 units on a 1280 x 720 frame, every asset folder
/// on the search path and the store in an empty data folder. `harness::Rig` has the steps, taps and drags.
class EngineTest : public testing::Test, public harness::Rig {
public:
    EngineTest();
    ~EngineTest() override;

    /// Switches to a frame of that size in which a unit is a pixel. Call it before drawing starts.
    void usePixelFrame(engine::Size size);
    /// The running scene; an empty one is put on stage when there is none.
    engine::Scene& scene();
    /// Adds a node to that scene.
    template <class T>
    T* show(const engine::Ref<T>& node) {
        scene().addChild(node);
        return node;
    }

    /// The writable folder.
    const harness::TempFolder data;
    /// Comes first on the search path, for a test's own files: `assets.write("a.txt", "...")`.
    const harness::TempFolder assets;
};

/// The same, drawn into a real context in memory; see `screenshot`.
class RenderTest : public EngineTest {
public:
    RenderTest() { startDrawing(); }
    /// On a frame in which a unit is a pixel.
    explicit RenderTest(engine::Size pixels);
};
