// The back key (Esc, the phone's or browser's back) in the game's scenes: it closes the open
// pop-up, else does what the scene's home or back button does, and at the main menu asks first.

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

class BackKeyTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Application::ForgetQuit();  // an earlier test in the same process may have asked to quit
        PlayerPrefs::SetInt(PrefKeys::PolicyAgreed, 1);
    }
    static void Back() {
        InputSystem::PressBack();
        TestDriver::RunFrames(2);
    }
};

TEST_F(BackKeyTest, AtTheMainMenuItClosesThePopupThenAsksBeforeLeaving) {
    Enter("MainMenu");
    TestDriver::RunFrames(30);
    ASSERT_TRUE(TestDriver::TapObject("ShopButton"));
    TestDriver::RunFrames(30);
    ASSERT_TRUE(Shown("ShopPanel"));
    Back();
    EXPECT_FALSE(Shown("ShopPanel"));
    EXPECT_FALSE(Shown("QuitGamePopup"));
    Back();
    EXPECT_TRUE(Shown("QuitGamePopup"));
    Back();  // the question is a pop-up too: back means stay
    EXPECT_FALSE(Shown("QuitGamePopup"));
    EXPECT_FALSE(Application::QuitRequested());
    Back();
    ASSERT_TRUE(TestDriver::TapObject("YesButton"));
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(BackKeyTest, InClassicPlayItGoesHomeLikeTheHomeButton) {
    Enter("ClassicMode");
    Back();
    EXPECT_TRUE(Shown("FadeImage"));
    TestDriver::RunFrames(10 * 60);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

}  // namespace
