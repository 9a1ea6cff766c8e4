/*
 * Encodes textures to PNG or JPG in memory and puts the bytes on disk. Write picks a format by
 * extension, the Encode functions collect the encoder's output in a vector, Save stores it, and
 * Report logs a failure. An empty vector is the failure signal between encoding and saving, so a
 * picture that cannot be encoded never touches the disk.
 */
#include "platform/device/ImageWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

namespace {
// The encoder may deliver its output in several pieces, so each is added at the end; context is
// the vector passed along with this callback.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Drops every fourth byte: pixel 2 is read from bytes 8 to 10 and lands in bytes 6 to 8.
std::vector<unsigned char> Rgb(const Texture& t) {
    std::vector<unsigned char> rgb(static_cast<size_t>(t.width()) * t.height() * 3);
    const auto& px = t.pixels();
    for (size_t i = 0, j = 0; i < px.size(); i += 4, j += 3) {
        rgb[j] = px[i];
        rgb[j + 1] = px[i + 1];
        rgb[j + 2] = px[i + 2];
    }
    return rgb;
}

bool Save(const std::vector<unsigned char>& bytes, const fs::path& file) {
    if (bytes.empty()) return false;
    std::error_code ec;
    // The error is not examined here, because a folder that could not be made lets fopen fail just
    // below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path tmp = file;
    // Adding to the full name keeps the temporary file in the target's folder ("a.png.part"), so
    // the rename stays on one file system.
    tmp += ".part";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered bytes and can fail on a full disk, so its result counts too. fclose
    // stands on the left of && so that the file is closed even after a failed write.
    ok = (std::fclose(f) == 0) && ok;
    if (ok) fs::rename(tmp, file, ec);
    if (!ok || ec) {
        // Reuses ec, which is fine as the result is already settled as false.
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool Report(bool ok, const fs::path& file) {
    if (!ok) Log::Warn("cannot write picture ", file.string());
    return ok;
}
}  // namespace

std::vector<unsigned char> ImageWriter::EncodePng(const Texture& t) {
    std::vector<unsigned char> out;
    if (t.width() <= 0 || t.height() <= 0) return out;
    int ok;
    if (t.opaque) {
        auto rgb = Rgb(t);
        // The last argument is the length of a row in bytes: three per pixel here, four with
        // alpha.
        ok = stbi_write_png_to_func(Append, &out, t.width(), t.height(), 3, rgb.data(), t.width() * 3);
    } else {
        ok = stbi_write_png_to_func(Append, &out, t.width(), t.height(), 4, t.pixels().data(), t.width() * 4);
    }
    // A failed encoder may have delivered some bytes already; they are dropped so that Save sees
    // an empty vector.
    if (!ok) out.clear();
    return out;
}

std::vector<unsigned char> ImageWriter::EncodeJpg(const Texture& t, int quality) {
    std::vector<unsigned char> out;
    if (t.width() <= 0 || t.height() <= 0) return out;
    auto rgb = Rgb(t);
    int ok = stbi_write_jpg_to_func(Append, &out, t.width(), t.height(), 3, rgb.data(),
                                    std::clamp(quality, 1, 100));
    if (!ok) out.clear();
    return out;
}

bool ImageWriter::WritePng(const Texture& t, const fs::path& file) {
    return Report(Save(EncodePng(t), file), file);
}

bool ImageWriter::WriteJpg(const Texture& t, const fs::path& file, int quality) {
    return Report(Save(EncodeJpg(t, quality), file), file);
}

bool ImageWriter::Write(const Texture& t, const fs::path& file) {
    std::string ext = file.extension().string();
    // tolower needs a value in the range of unsigned char; a plain char from a non-ASCII name
    // could be negative.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return WritePng(t, file);
    if (ext == ".jpg" || ext == ".jpeg") return WriteJpg(t, file);
    Log::Warn("unknown picture type for ", file.string(), " (use .png or .jpg)");
    return false;
}
