/*
 * Builds the engine that fixtures share and takes it down again, all through singletons, so the
 * order of the calls matters.
 */
#include "tests/support/EngineTest.h"

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"

using namespace engine;

EngineTest::EngineTest() {
    useDataFolder(data.path());
    Files& files = Files::instance();
    files.addSearchPath(assets.path());
    for (const char* folder : {"ui", "effect", "font", "level", "numbers", "sound", "other", "Animations", "maps"}) {
        files.addSearchPath(folder);
    }
    Director::instance().view().setDesignResolution({1136, 852}, ResolutionPolicy::FollowWidth);
}

EngineTest::~EngineTest() {
    // While the folder is still there.
    Store::instance().close();
}

void EngineTest::usePixelFrame(Size size) {
    View& view = Director::instance().view();
    view.setFrameSize(size);
    view.setDesignResolution(size, ResolutionPolicy::FollowWidth);
}

Scene& EngineTest::scene() {
    Director& director = Director::instance();
    if (!director.runningScene()) {
        director.replaceScene(makeNode<Scene>());
        // A step of no time lets the director put the new scene on stage before it is dereferenced
        // below.
        director.step(0);
    }
    return *director.runningScene();
}

// The base constructor has set the usual resolution by now; the frame must change before drawing
// starts.
RenderTest::RenderTest(Size pixels) {
    usePixelFrame(pixels);
    startDrawing();
}
