// The painter's slime sheets: bought slime textures become the slime to paint on, locked ones say
// what they cost and change nothing, and the plain slime comes back.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "shop/ShopPurchase.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

class ShopInPainterTest : public GameFixture {
  protected:
    // Ends with the sheet picker opened, so each test can tap a sheet at once. Classic3 is marked
    // as owned directly in the store, which leaves the balance at exactly the coins passed in.
    void EnterPainter(int coins) {
        PlayerPrefs::SetInt(PrefKeys::Launched, 1);
        PlayerPrefs::SetInt(PrefKeys::Coins, coins);
        PlayerPrefs::SetInt(PrefKeys::ShopOwned("Classic3"), 1);
        Enter("SlimePainter");
        TestDriver::RunFrames(4 * 60);  // past the ad break
        Tap("SheetButton");
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(TestDriver::TapObject(name)) << name;
        TestDriver::RunFrames(3);
    }
    static std::string SlimeTexture() {
        auto texture = GameObject::Find("VectorGrid")->GetComponent<Renderer>()->material->mainTexture;
        return texture ? texture->name : "";
    }
    static std::string Notice() {
        GameObject* notice = GameObject::Find("ShopNotice");
        return notice ? notice->GetComponentInChildren<Text>()->text : "";
    }
};

}  // namespace

TEST_F(ShopInPainterTest, ABoughtTextureBecomesTheSlimeAndThePlainOneComesBack) {
    EnterPainter(0);
    // The plain slime's texture is read before anything is picked, so the test can compare against
    // it without knowing its name.
    const std::string plain = SlimeTexture();
    ASSERT_TRUE(Shown("SheetPicker"));
    Tap("SheetClassic3");
    EXPECT_EQ(SlimeTexture(), "Classic3");
    EXPECT_FALSE(Shown("SheetPicker"));
    // Picking a sheet closed the picker, so it has to be opened again before the plain one can be
    // tapped.
    Tap("SheetButton");
    Tap("SheetPlain");
    EXPECT_EQ(SlimeTexture(), plain);
}

TEST_F(ShopInPainterTest, ALockedTextureTooDearSaysWhatIsMissingAndChangesNothing) {
    EnterPainter(10);
    const std::string plain = SlimeTexture();
    Tap("SheetClassic8");
    // Classic8 costs 70, so a balance of 10 leaves 60 missing. Unlike a successful pick, this tap
    // leaves the picker open.
    EXPECT_EQ(Notice(), "60 coins missing");
    EXPECT_EQ(SlimeTexture(), plain);
    EXPECT_TRUE(Shown("SheetPicker"));
    EXPECT_FALSE(ShopPurchase::Owns("Classic8"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 10);
}
