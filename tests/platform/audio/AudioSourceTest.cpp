// Audio source states follow the game clock, with the mixer on the dummy device and without any
// sound device at all.

#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "support/WasmSkip.h"

namespace {
// A tone of `seconds` (0.5 s = 30 frames).
std::shared_ptr<AudioClip> Tone(float seconds, const char* name = "tone") {
    int rate = 22050;
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(i * 0.05f);
    return AudioClip::FromWav(AudioClip::MakeWav(samples, rate), name);
}
}  // namespace

// Runs each case with the mixer open (dummy driver) and with no sound device.
class AudioSourceTest : public EngineFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (GetParam()) {
            SKIP_IN_WASM("the mixer needs a sound device, and node has none");
            ASSERT_TRUE(AudioDevice::Open());
        }
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = Tone(0.5f);
        ASSERT_NE(source->clip, nullptr);
        EXPECT_NEAR(source->clip->length(), 0.5f, 1e-3f);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AudioDevice::Close();
    }
    AudioSource* source = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mixer" : "Silent"; });

TEST_P(AudioSourceTest, PlayLastsTheClipsLengthInGameTime) {
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Engine::RunFrames(29);
    EXPECT_TRUE(source->isPlaying());
    Engine::RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
    source->Play();
    Engine::RunFrames(20);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    float at = source->time();
    Engine::RunFrames(100);  // paused longer than the clip
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), at);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Engine::RunFrames(9);
    EXPECT_TRUE(source->isPlaying());  // 20 + 9 frames played of 30
    Engine::RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, PlayAfterPauseStartsOverAndStopEndsEverything) {
    source->Play();
    Engine::RunFrames(20);
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    Engine::RunFrames(25);
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(Tone(2.f, "long"));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, LoopingSourcePlaysUntilPausedAndMuteKeepsItPlaying) {
    source->loop = true;
    source->Play();
    Engine::RunFrames(200);
    EXPECT_TRUE(source->isPlaying());
    source->mute = true;
    Engine::RunFrames(5);
    EXPECT_TRUE(source->isPlaying());  // muted is silent, not stopped
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, OneShotPlaysOnTopAndCountsAsPlaying) {
    source->PlayOneShot(Tone(0.25f, "short"));
    EXPECT_TRUE(source->isPlaying());
    Engine::RunFrames(16);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(nullptr);  // nothing to play: nothing happens
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, NoClipOrADisabledSourceIsSilent) {
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = Tone(0.5f);
    source->Play();
    source->gameObject->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndACopyDoesNotShareThePlayback) {
    GameObject* o = GameObject::Create("Music");
    auto* music = o->AddComponent<AudioSource>();
    music->clip = Tone(0.5f);
    music->playOnAwake = true;
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    GameObject* copy = Instantiate(o);
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip, music->clip);
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(copied->isPlaying());  // its own play-on-awake
}

TEST(AudioClipTest, BrokenSoundDataGivesNull) {
    EXPECT_EQ(AudioClip::FromWav({}, "empty"), nullptr);
    EXPECT_EQ(AudioClip::FromWav({'R', 'I', 'F', 'F', 0, 0}, "cut"), nullptr);
    EXPECT_EQ(AudioClip::Load("/nonexistent/sound.wav"), nullptr);
}

// A clip holds its sound once, already in the mixer's format whatever the file's rate, so its
// first play converts and copies nothing; and that first play is what opens the sound device.
TEST(AudioClipTest, ASoundIsHeldOnceInTheMixersFormatAndItsFirstPlayOpensTheDevice) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node has no audio device to open";
#endif
    AudioDevice::Close();
    AudioDevice::AllowOpenOnFirstUse(true);
    auto clip = Tone(0.5f);  // 22050 Hz in the file
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->bytes(), 44100u);  // 0.5 s at 44100 Hz, 16-bit mono
    EXPECT_FALSE(AudioDevice::IsOpen());
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    EXPECT_TRUE(AudioDevice::IsOpen());
    EXPECT_NE(clip->Chunk(), nullptr);
    EXPECT_EQ(clip->bytes(), 44100u);
    source->Stop();
    Engine::Shutdown();
    AudioDevice::Close();
    AudioDevice::AllowOpenOnFirstUse(false);
}

// The game opens the device after its first frame: what scenes asked for before then is handed to
// the mixer on the next frame, once, if it is still within its length and not paused.
class DeferredDeviceTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SKIP_IN_WASM("the mixer needs a sound device, and node has none");
        AudioDevice::Close();
        AudioDevice::AllowOpenOnFirstUse(false);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AudioDevice::Close();
        AudioDevice::AllowOpenOnFirstUse(false);
    }
    AudioSource* Speaker(const char* name, float seconds) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = Tone(seconds, name);
        return s;
    }
};

TEST_F(DeferredDeviceTest, SoundsAskedForBeforeTheDeviceOpenedStartOnceItHas) {
    AudioSource* music = Speaker("music", 0.5f);
    music->loop = true;
    music->Play();
    AudioSource* blip = Speaker("blip", 0.05f);  // over before the device opens
    blip->Play();
    Engine::RunFrames(5);
    AudioSource* chime = Speaker("chime", 0.5f);
    chime->PlayOneShot(chime->clip);
    AudioSource* paused = Speaker("paused", 0.5f);
    paused->Play();
    paused->Pause();
    EXPECT_FALSE(AudioDevice::IsOpen());
    const long long before = AudioDevice::SoundsStarted();

    AudioDevice::AllowOpenOnFirstUse(true);
    AudioDevice::OpenIfAsked();
    ASSERT_TRUE(AudioDevice::IsOpen());
    AudioClip::ConvertWaitingClips();
    for (auto* s : {music, chime, paused}) s->clip->bytes();  // waits for their conversions
    Engine::RunFrames(1);
    EXPECT_EQ(AudioDevice::SoundsStarted() - before, 2);  // the music and the chime
    EXPECT_EQ(AudioDevice::ChannelsHeldBy(music), 1);
    EXPECT_EQ(AudioDevice::ChannelsHeldBy(chime), 1);
    EXPECT_EQ(AudioDevice::ChannelsHeldBy(blip), 0);
    Engine::RunFrames(3);
    EXPECT_EQ(AudioDevice::SoundsStarted() - before, 2);  // each once
    paused->UnPause();
    Engine::RunFrames(1);
    EXPECT_EQ(AudioDevice::ChannelsHeldBy(paused), 1);
}

TEST_F(DeferredDeviceTest, TheDeviceStaysClosedWhenNoSoundAskedForIt) {
    AudioDevice::AllowOpenOnFirstUse(true);
    AudioDevice::OpenIfAsked();
    EXPECT_FALSE(AudioDevice::IsOpen());
}

// A clip in another rate is converted on a worker; a play asked for meanwhile does not wait for it
// but starts on the first frame after the samples are ready.
TEST_F(DeferredDeviceTest, APlayWaitsForItsClipsConversionWithoutHoldingUpTheFrame) {
    ASSERT_TRUE(AudioDevice::Open());
    AudioSource* chime = Speaker("chime", 0.5f);  // 22050 Hz in the file
    EXPECT_TRUE(chime->clip->Converting());
    chime->Play();
    EXPECT_TRUE(chime->isPlaying());
    EXPECT_EQ(chime->clip->bytes(), 44100u);  // waits for the worker
    EXPECT_FALSE(chime->clip->Converting());
    Engine::RunFrames(1);
    EXPECT_EQ(AudioDevice::ChannelsHeldBy(chime), 1);
}
