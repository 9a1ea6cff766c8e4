// What the ad break's overlay shows over the real scenes, and that nothing behind it takes a tap
// while it is up.

#include <gtest/gtest.h>

#include <string>

#include "ads/AdBreakPrefab.h"
#include "ads/adsManager.h"
#include "menus/ModeSelection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

struct BreakCase {
    const char* scene;
    const char* key;  // the stored key that makes the scene open with a break, or none
    const char* line;
};

// GoogleTest finds this by argument lookup and prints the scene name for a failing case instead of
// the struct's raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.scene;
}

class AdBreakOverlayTest : public GameFixture, public ::testing::WithParamInterface<BreakCase> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        PlayerPrefs::SetInt(PrefKeys::PolicyAgreed, 1);
        // A case with a null key stores nothing more: its scene has to open with a break by
        // itself.
        if (GetParam().key) PlayerPrefs::SetInt(GetParam().key, 1);
    }
    // The instance is tested first, so a scene without the service reads as having no break
    // instead of dereferencing null.
    static bool BreakUp() {
        return adsManager::instance && adsManager::instance->canvasObject->activeInHierarchy();
    }
    // Follows the path canvas, Card, then the named child, with no null checks; call it only once
    // BreakUp() has been asserted.
    static std::string Said(const char* name) {
        GameObject* o = adsManager::instance->canvasObject->transform->Find("Card")->Find(name)->gameObject;
        return o->GetComponent<Text>()->text;
    }
};

TEST_P(AdBreakOverlayTest, TheCardSaysWhereThePlayerGoesBackToOverAScreenWideDimmer) {
    Enter(GetParam().scene);
    TestDriver::RunFrames(2);
    ASSERT_TRUE(BreakUp());
    EXPECT_EQ(Said("Title"), "Ad break");
    EXPECT_EQ(Said("Message"), GetParam().line);
    Image* dim =
        adsManager::instance->canvasObject->transform->Find("Dim")->gameObject->GetComponent<Image>();
    // The dimmer must be a raycast target to catch taps meant for the scene behind it; being dark
    // alone would not stop them.
    EXPECT_TRUE(dim->raycastTarget);
    EXPECT_GT(dim->color.a, 0.5f);
    EXPECT_GE(dim->rectTransform()->rect().width, 750.f);
}

// The last argument names each case after its scene, giving suffixes such as MainMenu. Scene names
// must therefore stay unique in this list and contain only characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(Scenes, AdBreakOverlayTest,
                         ::testing::Values(BreakCase{"MainMenu", PrefKeys::MainMenuAd, kAdBreakNeutralLine},
                                           BreakCase{"ModeSelection", PrefKeys::ModeSelectionAd,
                                                     kAdBreakNeutralLine},
                                           BreakCase{"SlimePainter", nullptr, kAdBreakSlimeLine}),
                         [](const auto& info) { return std::string(info.param.scene); });

class AdBreakBlocksTest : public GameFixture {};

TEST_F(AdBreakBlocksTest, WhileTheBreakIsUpAButtonBehindItIgnoresTapsAndAnswersOnceItIsGone) {
    PlayerPrefs::SetInt(PrefKeys::PolicyAgreed, 1);
    PlayerPrefs::SetInt(PrefKeys::ModeSelectionAd, 1);
    Enter("ModeSelection");
    TestDriver::RunFrames(2);
    ASSERT_TRUE(adsManager::instance->canvasObject->activeInHierarchy());
    // The tap itself must succeed here even though the button is covered; whether the button
    // reacted is read from `loading` on the next line.
    ASSERT_TRUE(TestDriver::TapObject("HomeButton"));
    EXPECT_FALSE(ModeSelection::instance->loading) << "the tap went through the break";
    // A break lasts 180 frames, so 200 more are enough to see it end. The same tap is then
    // repeated, which shows that the overlay alone was holding the button back.
    TestDriver::RunFrames(200);
    ASSERT_FALSE(adsManager::instance->canvasObject->activeInHierarchy());
    ASSERT_TRUE(TestDriver::TapObject("HomeButton"));
    EXPECT_TRUE(ModeSelection::instance->loading);
}

}  // namespace
