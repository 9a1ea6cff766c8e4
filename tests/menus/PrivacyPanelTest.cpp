// The game's own privacy text: opened from the welcome question and from the settings, readable by
// scrolling, closed by its buttons or the back key, and with no link unless one is configured.

#include <gtest/gtest.h>

#include <string>

#include "menus/PrivacyPanel.h"
#include "platform/device/Browser.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneShell.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

class PrivacyPanelTest : public GameFixture {
  protected:
    static bool Open() {
        GameObject* panel = GameObject::FindIncludingInactive("PrivacyPanel");
        return panel && panel->activeInHierarchy();
    }
    static std::string AllText() {
        std::string all;
        for (Text* t : GameObject::Find("PrivacyPanel")->GetComponentsInChildren<Text>())
            all += t->text + "\n";
        return all;
    }
    static float ContentTop() {
        return GameObject::Find("PrivacyScrollContent")->GetComponent<RectTransform>()->anchoredPosition.y;
    }
};

TEST_F(PrivacyPanelTest, TheWelcomeQuestionOpensOurOwnTextWithNoLinkAndTheQuestionStaysAfter) {
    Enter("MainMenu");
    ASSERT_TRUE(Shown("PrivacyPolicy"));
    EXPECT_FALSE(Open());
    ASSERT_TRUE(TestDriver::TapObject("PrivacyButton"));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Browser::opened.empty());
    EXPECT_FALSE(Shown("OnlineButton"));  // no address is set: no link to a page that is not there
    const std::string text = AllText();
    for (int i = 0; i < PrivacyPanel::kSectionCount; ++i) {
        EXPECT_NE(text.find(PrivacyPanel::kSections[i].heading), std::string::npos) << i;
        EXPECT_NE(text.find(PrivacyPanel::kSections[i].body), std::string::npos) << i;
    }
    InputSystem::PressBack();
    TestDriver::RunFrames(2);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Shown("PrivacyPolicy"));  // back to the question, still unanswered
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PolicyAgreed), 0);
}

TEST_F(PrivacyPanelTest, TheSettingsOpenItAndADragScrollsTheTextUp) {
    PlayerPrefs::SetInt(PrefKeys::PolicyAgreed, 1);
    Enter("ModeSelection");
    TestDriver::RunFrames(30);
    ASSERT_TRUE(TestDriver::TapObject("SettingsButton"));
    ASSERT_TRUE(TestDriver::TapObject("PrivacyButton"));
    ASSERT_TRUE(Open());
    const float top = ContentTop();
    Vector2 view;
    ASSERT_TRUE(TestDriver::ScreenPositionOf(GameObject::Find("PrivacyScroll"), view));
    TestDriver::Drag(view - Vector2{0, 200}, view + Vector2{0, 200}, 20);
    TestDriver::RunFrames(30);
    EXPECT_GT(ContentTop(), top + 100) << "the text did not scroll";
    ASSERT_TRUE(TestDriver::TapObject("PrivacyOkButton"));
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Shown("SettingPopup"));  // closing the text goes back to the settings
}

TEST_F(PrivacyPanelTest, AConfiguredAddressAddsAButtonThatOpensIt) {
    SceneManager::Register("PrivacyWithLink", [] {
        SceneKit::SceneShell& shell = SceneKit::SceneShell::Create({.backdrop = "", .services = false});
        PrivacyPanel::Build(shell, "https://gloop.example/privacy")->SetActive(true);
    });
    Enter("PrivacyWithLink");
    ASSERT_TRUE(TestDriver::TapObject("OnlineButton"));
    ASSERT_EQ(Browser::opened.size(), 1u);
    EXPECT_EQ(Browser::opened.back(), "https://gloop.example/privacy");
}

}  // namespace
