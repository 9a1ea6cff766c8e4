/*
 * Checks what the scene shell does when asked to go back: it closes the newest open pop-up, or
 * runs the back action when none is open. SetUp builds a bare shell, and the callbacks it and
 * AddPopup install write to one shared list, so the order of entries shows what each call to Back
 * set off. The shell follows pop-ups as their objects are switched on and off, without being told.
 * The last test drives the same path through the back key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputFixture.h"
#include "platform/ui/Button.h"
#include "scenekit/SceneShell.h"

using namespace SceneKit;

namespace {

// A bare shell (no services, no backdrop) whose back action and pop-up closes are written down.
class SceneShellTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        shell = &SceneShell::Create({.backdrop = "", .services = false});
        shell->backAction = [this] { done.push_back("back"); };
    }
    // A tracked pop-up whose close action hides it and notes its name.
    GameObject* AddPopup(const std::string& name, bool open = false) {
        // The close action outlives this call, so it holds its own copy of the name. It finds the
        // pop-up by that name, so names must be unique within a test.
        Popup p = shell->AddPopup({.name = name, .open = open, .close = [this, name] {
                                       done.push_back("close " + name);
                                       GameObject::FindIncludingInactive(name)->SetActive(false);
                                   }});
        return p.root;
    }

    SceneShell* shell = nullptr;
    std::vector<std::string> done;
};

TEST_F(SceneShellTest, BackClosesOpenPopupsNewestFirstThenRunsTheBackAction) {
    GameObject* settings = AddPopup("Settings");
    GameObject* shop = AddPopup("Shop");
    shop->SetActive(true);  // opened by their controllers, not through the shell
    settings->SetActive(true);
    EXPECT_EQ(shell->TopPopup(), settings);

    // Settings was created first but opened last, so it closes first. The third call finds no
    // pop-up left and runs the back action.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shell->Back());
    EXPECT_EQ(done, (std::vector<std::string>{"close Settings", "close Shop", "back"}));
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(shop->activeSelf());
}

TEST_F(SceneShellTest, APopupReopenedGoesBackOnTop) {
    GameObject* a = AddPopup("A");
    GameObject* b = AddPopup("B");
    a->SetActive(true);
    b->SetActive(true);
    // Hiding and showing A moves it above B, so closing B underneath must leave A on top.
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(shell->TopPopup(), a);
    b->SetActive(false);
    EXPECT_EQ(shell->TopPopup(), a);
    a->SetActive(false);
    EXPECT_EQ(shell->TopPopup(), nullptr);
}

TEST_F(SceneShellTest, APopupBuiltOpenIsClosedByTheFirstBack) {
    AddPopup("Welcome", true);
    EXPECT_TRUE(shell->Back());
    EXPECT_EQ(done, std::vector<std::string>{"close Welcome"});
}

TEST_F(SceneShellTest, APopupWithoutACloseActionIsHidden) {
    Popup plain = shell->AddPopup({.name = "Plain"});
    plain.root->SetActive(true);
    EXPECT_TRUE(shell->Back());
    EXPECT_FALSE(plain.root->activeSelf());
    EXPECT_TRUE(done.empty());
}

TEST_F(SceneShellTest, ADestroyedPopupLeavesTheStack) {
    GameObject* gone = AddPopup("Gone");
    gone->SetActive(true);
    Destroy(gone);
    // A frame runs before the checks, giving the destroy time to take effect.
    TestDriver::RunFrames(1);
    EXPECT_EQ(shell->TopPopup(), nullptr);
    EXPECT_TRUE(shell->Back());
    EXPECT_EQ(done, std::vector<std::string>{"back"});
}

TEST_F(SceneShellTest, BackDoesNothingWhileTheSceneIsLeaving) {
    GameObject* settings = AddPopup("Settings");
    LoadingScreen loading = shell->Loading();
    settings->SetActive(true);
    loading.root->SetActive(true);
    // True means the request was dealt with, even though neither a close nor the back action ran.
    EXPECT_TRUE(shell->Back());
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(settings->activeSelf());
}

TEST_F(SceneShellTest, WithNothingToDoBackSaysSo) {
    shell->backAction = nullptr;
    EXPECT_FALSE(shell->Back());
}

TEST_F(SceneShellTest, TheHomeButtonIsTheBackAction) {
    int home = 0;
    shell->HomeButton([&home] { ++home; });
    TestDriver::RunFrames(1);
    ASSERT_TRUE(TestDriver::TapObject("HomeButton"));
    // The tap makes the first count and Back the second, both through the one callback.
    EXPECT_TRUE(shell->Back());
    EXPECT_EQ(home, 2);
    EXPECT_EQ(SceneShell::Current(), shell);
}

}  // namespace

namespace {

TEST_F(SceneShellTest, TheBackKeyGoesBackOnceAPress) {
    AddPopup("Shop", true);
    TestDriver::RunFrames(1);
    InputSystem::PressBack();
    InputSystem::PressBack();  // two presses in one frame count as two, a frame apart
    TestDriver::RunFrames(1);
    EXPECT_EQ(done, (std::vector<std::string>{"close Shop"}));
    TestDriver::RunFrames(3);
    EXPECT_EQ(done, (std::vector<std::string>{"close Shop", "back"}));
}

}  // namespace
