/*
 * Tests the marker placement tool through its log lines and tagged markers, and the policy panel
 * through its parent and the stored acceptance. The game is booted in the fixture's constructor,
 * so each test starts with a scene to open or add to.
 */
#include "engine/scene/Director.h"
#include "framework/ui/Lib_UIManager.h"
#include "game/screens/ZUVOGUILAYERLevelConfig.h"
#include "game/screens/ZUVOGUILAYERPolicy.h"
#include "game/state/ZUVODataManagers.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

using namespace engine;
using drive::findInSight;

namespace {

class DeveloperScreens : public GameTest {
protected:
    DeveloperScreens() { boot(); }

    static Brelith::Lib_UIManager& screens() { return *Brelith::Lib_UIManager::getInstance(); }
    static bool hasAccepted() { return ZUVODataManagers::getInstance()->getHaveAcceptPolicy(); }

    Ref<ZUVOGUILAYERPolicy> showPolicy() {
        Ref<ZUVOGUILAYERPolicy> panel = makeNode<ZUVOGUILAYERPolicy>();
        screens().VELDRIM_getKjhgfdNowScene()->addChild(panel);
        advance(1);
        return panel;
    }
};

TEST_F(DeveloperScreens, ThePlacementToolLogsPointsOfTheMapAndNumbersItsMarkers) {
    screens().VELDRIM_openKjhgfdScene(ZUVOGUILAYERLevelConfig::VELDRIM_createKjhgfdScene().get());
    step(2);
    std::vector<float> loggedX;
    log::setLevel(log::Level::Info);
    // std::stof reads the number a line starts with and throws if there is none, so each logged
    // line must begin with the x.
    log::setSink([&](log::Level, const std::string& line) { loggedX.push_back(std::stof(line)); });
    const Node* content = drive::currentScreen()->children().front();

    tap(findInSight("Delete"));
    tap(Vec2(700, 400));
    tap(findInSight("Right"));
    // The same screen point now logs 1100 instead of 700, because Right moved the map by 400.
    tap(Vec2(700, 400));
    tap(Vec2(900, 300));
    tap(findInSight("Save"));
    // Removes the newest marker, number 3. The next tap on the map gets that number again.
    tap(findInSight("Delete"));
    EXPECT_FALSE(content->childByTag(3));
    tap(findInSight("Left"));
    tap(Vec2(500, 500));
    // The sink holds a reference to loggedX, so it is taken off before that vector goes away.
    log::setSink({});

    ASSERT_EQ(loggedX.size(), 4u) << "a tap on a button is no point";
    EXPECT_NEAR(loggedX[0], 700, 0.01);
    EXPECT_NEAR(loggedX[1], 1100, 0.01);
    ASSERT_TRUE(content->childByTag(3));
    EXPECT_NEAR(content->childByTag(3)->worldBox().center().x, 500, 0.01);
}

TEST_F(DeveloperScreens, OnlyAcceptAcceptsThePolicyAndEitherWayOutRemovesThePanel) {
    // The reference keeps the panel alive after its removal, so its parent can still be asked for.
    const Ref<ZUVOGUILAYERPolicy> dismissed = showPolicy();
    tap(findInSight("Button_Privacy"));
    EXPECT_TRUE(dismissed->parent());
    press(Key::Back);
    advance(1);
    EXPECT_FALSE(dismissed->parent());
    EXPECT_FALSE(hasAccepted());

    const Ref<ZUVOGUILAYERPolicy> accepted = showPolicy();
    tap(findInSight("Button_Accept"));
    EXPECT_FALSE(accepted->parent());
    EXPECT_TRUE(hasAccepted());
}

}  // namespace
