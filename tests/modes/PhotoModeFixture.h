#pragma once
// The photo scene played headless: a software screen to read frames back from, the pictures
// folder in the test's own folder, and helpers to make pictures and to read the album.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ads/adsManager.h"
#include "modes/SlimeImageMode.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/GalleryPaths.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/ImageWriter.h"
#include "platform/input/TestDriver.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "slime/VectorGrid.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"
#include "support/OffscreenScreen.h"
#include "support/TestFiles.h"

class PhotoModeFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(screen.Open(Screen::width, Screen::height));
        PlayerPrefs::SetInt(PrefKeys::Launched, 1);
        std::filesystem::create_directories(GalleryPaths::PicturesFolder());
    }
    void TearDown() override {
        DeviceGallery::FinishPendingSaves();
        GameFixture::TearDown();
        Resources::Clear();  // the textures go before the renderer that holds them
        screen.Close();
    }
    // A picture whose left half is `left` and right half `right`, as PNG or JPG by extension.
    std::filesystem::path Picture(const std::string& name, Color left, Color right, int w = 300,
                                  int h = 400) {
        return TestFiles::WriteHalves(dir / name, w, h, left, right);
    }
    std::filesystem::path Bytes(const std::string& name, const std::string& bytes) {
        return TestFiles::WriteBytes(dir / name, bytes);
    }
    static std::string Read(const std::filesystem::path& p) { return TestFiles::Read(p); }
    // Enters the photo scene, sits through the ad break it opens with, and lets its pop-up come in.
    void EnterPhotoMode() {
        Enter("SlimeImageMode");
        EXPECT_TRUE(adsManager::instance && adsManager::instance->canvasObject->activeSelf());
        TestDriver::RunFrames(static_cast<int>((adsManager::kBreakSeconds + 0.5f) * 60));
    }
    // Picks `file` through the scene's choose button (or the change button once the pop-up is gone).
    void PickThroughTheScene(const std::filesystem::path& file,
                             const std::string& button = "ChoosePhotoButton") {
        ImagePicker::scriptedAnswer = file;
        ASSERT_TRUE(TestDriver::TapObject(button)) << button;
        TestDriver::RunFrames(5);
    }
    static SlimeImageMode& Mode() { return *SlimeImageMode::instance; }
    static std::shared_ptr<Texture> SlimeTexture() {
        return GameObject::Find("VectorGrid")->GetComponentChecked<VectorGrid>().SlimeMaterial()->mainTexture;
    }
    // Runs one frame and returns what it drew.
    std::shared_ptr<Texture> DrawOneFrame() {
        std::shared_ptr<Texture> frame;
        RenderSystem::RequestCapture([&](std::shared_ptr<Texture> t) { frame = std::move(t); });
        Engine::Frame();
        return frame;
    }
    // The files of the album folder with this extension, sorted.
    static std::vector<std::string> AlbumFiles(const std::string& extension) {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(GalleryPaths::AlbumFolder("Gloop"), ec))
            if (e.path().extension() == extension) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    OffscreenScreen screen;
};
