// The relaxation screen (picture slimes, a gallery picture, the album save) and the ambient sounds.

#include <gtest/gtest.h>

#include <fstream>

#include "lab/LabFixture.h"
#include "lab/UIASMR.h"
#include "lab/UISound.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/ImageWriter.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "support/OffscreenScreen.h"

namespace fs = std::filesystem;

namespace {

// Every test here starts with the relaxation screen open: the lab's own setup has to run first,
// since the card is opened inside the lab.
class RelaxTest : public LabFixture {
  protected:
    void SetUp() override {
        LabFixture::SetUp();
        Open("RelaxCard");
    }
    static UIASMR& Relax() { return Controller().m_uiASMR->GetComponentChecked<UIASMR>(); }
    static std::shared_ptr<Texture> SlimeTexture() { return Grid().m_meshRenderer->material->mainTexture; }
};

TEST_F(RelaxTest, APictureTakesTheSlimeWithoutDecorationsAndOnlyItsMarkerShows) {
    Tap("Picture5");
    // Shared pointers are compared, not pixels, so the slime must hold the very object the loader
    // returns for "5".
    EXPECT_EQ(SlimeTexture(), Resources::LoadTexture("5"));
    EXPECT_FLOAT_EQ(Controller().m_fReadyDelay, 10.f);
    EXPECT_EQ(Grid().data().color[100], Relax().m_ASMRColor);
    // Checking every marker, not just the sixth, also catches one left lit from an earlier pick.
    for (int i = 0; i < UIASMR::kPictures; ++i)
        EXPECT_EQ(Relax().m_thumbSel[static_cast<size_t>(i)]->activeSelf(), i == 5) << i;
}

TEST_F(RelaxTest, AHeldFingerWhitensTheSlimeEvenWithoutMoving) {
    Tap("Picture1");
    Vector2 centre{375, 700};
    // The press is followed by no movement, so any whitening over these 20 frames comes from
    // holding alone.
    InputSystem::Script().Press(0, centre);
    TestDriver::RunFrames(20);
    InputSystem::Script().Release(0);
    TestDriver::RunScript();
    float whitest = 0;
    // A touch need not reach every point, so the search takes the highest blue on the whole grid;
    // the 0.01 margin keeps rounding from counting as whitening.
    for (const Color& c : Grid().data().targetColor) whitest = std::max(whitest, c.b);
    EXPECT_GT(whitest, Relax().m_ASMRColor.b + 0.01f);
}

TEST_F(RelaxTest, AGalleryPictureIsLoadedSafelyAndABrokenOneChangesNothing) {
    // Holding the pointer keeps the old texture alive, so a new one can't land on the same address
    // and look unchanged.
    const auto before = SlimeTexture();
    fs::path broken = dir / "broken.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // picker offers the file.
    std::ofstream(broken) << "not a picture at all";
    ImagePicker::scriptedAnswer = broken;
    Tap("GalleryButton");
    TestDriver::RunFrames(3);
    EXPECT_EQ(SlimeTexture(), before);

    fs::path good = dir / "good.png";
    Texture picture(900, 600);  // wider than the slime may take
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 900; ++x) picture.SetPixel(x, y, {0.2f, 0.6f, 0.9f, 1.f});
    ASSERT_TRUE(ImageWriter::WritePng(picture, good));
    ImagePicker::scriptedAnswer = good;
    Tap("GalleryButton");
    TestDriver::RunFrames(3);
    // Stops here if the old picture is still on, since the size check below would then measure the
    // wrong texture.
    ASSERT_NE(SlimeTexture(), before);
    EXPECT_LE(std::max(SlimeTexture()->width(), SlimeTexture()->height()), UIASMR::kGalleryMaxSide);
    // A picture from the gallery belongs to none of the thumbnails, so no marker may stay lit.
    for (const auto& mark : Relax().m_thumbSel) EXPECT_FALSE(mark->activeSelf());
    // The scripted answer is static and outlives this test, so it is emptied for the next one.
    ImagePicker::scriptedAnswer.clear();
}

// Frames drawn for real, so the album gets a picture of the slime.
class RelaxSaveTest : public RelaxTest {
  protected:
    void BeforeEnter() override { ASSERT_TRUE(screen.Open(750, 1334)); }
    OffscreenScreen screen;
};

TEST_F(RelaxSaveTest, SaveWritesThePictureWithoutTheControlsIntoTheAsmrAlbum) {
    Tap("SaveButton");
    TestDriver::RunFrames(2);
    // Waits for the write itself, so the file check doesn't race it; the frames after it give the
    // dialog time to show.
    DeviceGallery::FinishPendingSaves();
    TestDriver::RunFrames(2);
    const fs::path png = dir / "Pictures" / "ASMR" / "test.png";
    ASSERT_TRUE(fs::exists(png));
    EXPECT_TRUE(Shown("ASMRCompleteDialog"));
    EXPECT_EQ(Relax().m_txtSaved->text, "Saved to your album!");
    EXPECT_TRUE(ShownNow(Relax().m_objRoot)) << "the controls are back";
    auto picture = Texture::Load(png);
    ASSERT_NE(picture, nullptr);
    // Where the close button stands on screen, the picture holds only slime.
    const Color c = picture->GetPixel(750 - 72, 84);
    // The smallest channel is tested, so the pixel must be light in red, green and blue alike.
    EXPECT_GT(std::min({c.r, c.g, c.b}), 0.5f);

    Tap("SavedOkButton");
    Tap("SaveButton");
    TestDriver::RunFrames(2);
    DeviceGallery::FinishPendingSaves();
    TestDriver::RunFrames(2);
    EXPECT_TRUE(fs::exists(dir / "Pictures" / "ASMR" / "test-2.png"))
        << "a second save never replaces the first";
}

// ---- ambient sounds ----

class SoundTest : public LabFixture {
  protected:
    void SetUp() override {
        LabFixture::SetUp();
        Open("SoundsCard");
    }
    static UISound& Sounds() { return Controller().m_uiSound->GetComponentChecked<UISound>(); }
};

TEST_F(SoundTest, EachButtonLoopsItsOwnClipAndCloseStopsIt) {
    struct Case {
        const char* button;
        // A pointer to member lets the table name a field before there is an object; Sounds()
        // supplies the object when the case runs.
        std::shared_ptr<AudioClip> UISound::*clip;
    };
    const Case cases[] = {{"RainButton", &UISound::m_audioRain},
                          {"ForestButton", &UISound::m_audioForest},
                          {"WavesButton", &UISound::m_audioWave},
                          {"FireButton", &UISound::m_audioFire}};
    AudioSource& source = *Sounds().m_audioSource;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(c.button);
        // Without this check, a missing clip would equal an empty source and the next line would
        // pass.
        ASSERT_NE(Sounds().*c.clip, nullptr);
        EXPECT_EQ(source.clip, Sounds().*c.clip);
        EXPECT_TRUE(source.loop);
        EXPECT_TRUE(source.isPlaying());
    }
    Tap("CloseButton");
    // The fire clip was still looping after the last case, so this shows a running sound being
    // stopped.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::MAIN);
}

}  // namespace
