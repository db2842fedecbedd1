/*
 * Sends touches and keys faster than the screens can follow, over an open settings dialog.
 */
#include "engine/io/MessageBox.h"
#include "engine/io/Settings.h"
#include "engine/scene/Input.h"
#include "game/screens/GameUI_GameSetting1.h"
#include "host/standin/StandIn.h"
#include "tests/support/GameTest.h"
#include "tools/drive/runner/Inspect.h"

namespace {

using namespace engine;

class HastyInputTest : public GameTest {
protected:
    void SetUp() override {
        Settings::instance().login = true;
        boot();
        kit::showDialogAtOnce(GameUI_GameSetting1::create());
        advance(1);
    }
};

TEST_F(HastyInputTest, TwoTapsWithinOneFrameOpenOneDialog) {
    // The point is looked up once, because no frame runs between the two taps.
    const Vec2 account = drive::findInSight("Button_Facebook")->worldBox().center();
    for (int tap = 0; tap < 2; ++tap) {
        touchDown(account);
        touchUp(account);
    }
    // The settings dialog from SetUp() is one of the two.
    EXPECT_EQ(drive::openDialogs().size(), 2u);
}

TEST_F(HastyInputTest, APromptThatOpensUnderAHeldKeyDoesNotTakeItsRelease) {
    // The key goes down before the prompt exists and comes up after it has opened, so the prompt
    // sees a release without a press and must stay.
    Input::instance().keyPressed(Key::Back);
    showMessageBox("text", "title");
    step();
    Input::instance().keyReleased(Key::Back);
    EXPECT_EQ(standIn().prompts().currentKind(), "alert");
    EXPECT_TRUE(drive::openDialogs().empty());
}

}  // namespace
