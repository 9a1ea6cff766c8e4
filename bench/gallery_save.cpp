// What saving a 750 x 1334 screen capture into the gallery costs the frame that asks for it,
// against encoding and writing it on the spot.
//   BM_GallerySaveCall: the call the game makes (copies the pixels, hands the rest to a worker)
//   BM_EncodeAndWritePng / BM_EncodeAndWriteJpg: the work the worker does, for comparison
// Pictures go into a temporary folder. Run: build/bench/gallery_save

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/device/DeviceGallery.h"
#include "platform/device/ImageWriter.h"
#include "platform/render/Texture.h"

namespace fs = std::filesystem;

namespace {
std::shared_ptr<Texture> Capture() {
    auto t = std::make_shared<Texture>(750, 1334);
    auto& px = t->MutablePixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        size_t p = i / 4;
        px[i] = static_cast<uint8_t>(p % 750 / 3), px[i + 1] = static_cast<uint8_t>(p / 750 / 6);
        px[i + 2] = static_cast<uint8_t>((p * 7) % 256), px[i + 3] = 255;
    }
    t->opaque = true;
    return t;
}

fs::path Folder() {
    fs::path dir = fs::temp_directory_path() / ("gloop-bench-gallery-" + std::to_string(::getpid()));
    GalleryPaths::SetPicturesFolder(dir);
    return dir;
}

void BM_GallerySaveCall(benchmark::State& state) {
    fs::path dir = Folder();
    auto picture = Capture();
    for (auto _ : state) {
        auto save = DeviceGallery::SaveImageToGallery(*picture, "Bench", "Slime.png");
        benchmark::DoNotOptimize(save);
        state.PauseTiming();
        DeviceGallery::FinishPendingSaves();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GallerySaveCall)->Unit(benchmark::kMillisecond);

void BM_EncodeAndWrite(benchmark::State& state, const char* name) {
    fs::path dir = Folder();
    fs::create_directories(dir);
    auto picture = Capture();
    for (auto _ : state) benchmark::DoNotOptimize(ImageWriter::Write(*picture, dir / name));
    fs::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_EncodeAndWrite, Png, "a.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodeAndWrite, Jpg, "a.jpg")->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
