// What decoding an outside picture in a child process costs, against decoding it in place.
//   BM_LoadOutside: the game's loader (checks, fork, SDL2_image decode, scale to 1024, pipe back)
//   BM_DecodeInPlace: the same decode and scale without the child, for comparison
// The picture is a 4000 x 3000 JPEG (a phone photo) and a 750 x 1334 PNG (a snapshot), written
// into a temporary folder. Run: build/bench/outside_image

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/device/ImageWriter.h"
#include "platform/device/OutsideImage.h"
#include "platform/render/Texture.h"

namespace fs = std::filesystem;

namespace {
const fs::path& Picture(int which) {
    static const fs::path dir =
        fs::temp_directory_path() / ("gloop-bench-outside-" + std::to_string(::getpid()));
    static fs::path files[2];
    if (files[which].empty()) {
        fs::create_directories(dir);
        int w = which == 0 ? 4000 : 750, h = which == 0 ? 3000 : 1334;
        Texture t(w, h);
        auto& px = t.MutablePixels();
        for (size_t i = 0; i < px.size(); i += 4) {
            size_t p = i / 4, x = p % w, y = p / w;
            px[i] = static_cast<uint8_t>(x * 255 / w), px[i + 1] = static_cast<uint8_t>(y * 255 / h);
            px[i + 2] = static_cast<uint8_t>((x ^ y) & 0xFF), px[i + 3] = 255;
        }
        t.opaque = true;
        files[which] = dir / (which == 0 ? "photo.jpg" : "snap.png");
        ImageWriter::Write(t, files[which]);
    }
    return files[which];
}

void BM_LoadOutside(benchmark::State& state) {
    const fs::path& file = Picture(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(OutsideImage::Load(file, 1024));
}

void BM_DecodeInPlace(benchmark::State& state) {
    const fs::path& file = Picture(static_cast<int>(state.range(0)));
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) benchmark::DoNotOptimize(OutsideImage::DecodeWithSdlImage(bytes)->ScaledToFit(1024));
}
}  // namespace

// Argument 0: the 4000 x 3000 JPEG; 1: the 750 x 1334 PNG.
BENCHMARK(BM_LoadOutside)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeInPlace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
