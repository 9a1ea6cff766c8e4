#pragma once
// The browser's copies of the built pictures and sounds. Pictures without a single see-through pixel
// become JPEG (the noise textures are a tenth of their PNG size that way); sounds become Ogg
// Vorbis, which the game's mixer decodes as it does WAV.

#include <filesystem>

namespace Encoders {

// True when `png` decodes and every pixel is fully opaque.
bool IsOpaquePng(const std::filesystem::path& png);
// Writes `png` as a JPEG of `quality` (1..100) at `out`; false when it cannot be read or written.
bool PngToJpeg(const std::filesystem::path& png, const std::filesystem::path& out, int quality);
// Writes `png` again with the strongest deflate and every row filter tried: the same pixels, a
// fifth smaller than the generators' quick encoder writes them.
bool RecompressPng(const std::filesystem::path& png, const std::filesystem::path& out);
// Writes a 16-bit PCM `wav` (mono or stereo) as Ogg Vorbis of `quality` (-0.1..1) at `out`.
bool WavToOgg(const std::filesystem::path& wav, const std::filesystem::path& out, float quality);

}  // namespace Encoders
