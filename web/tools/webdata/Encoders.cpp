/*
 * Converts PNG pictures to JPEG or tighter PNG, and 16-bit WAV sounds to Ogg Vorbis. Pictures are
 * decoded whole into four-byte RGBA pixels, which one of the two writers then streams out row by
 * row. Sounds are parsed into interleaved samples, and OggWriter feeds them to libvorbis in
 * chunks, passing each finished page to the output stream. The functions share no state, and
 * failures they detect come back as false.
 */
#include "Encoders.h"

#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace fs = std::filesystem;

namespace {

struct Pixels {
    int width = 0, height = 0;
    // The pixels come from stb_image's allocator, so they must go back through stbi_image_free
    // rather than delete.
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
};

// A failed decode leaves data null, which callers test before touching the pixels. Asking for 4
// channels makes stb_image add an alpha of 255 to pictures that have none.
Pixels LoadRgba(const fs::path& png) {
    Pixels p;
    int channels = 0;
    p.data.reset(stbi_load(png.c_str(), &p.width, &p.height, &channels, 4));
    return p;
}

// Drops the alpha byte without blending, so the result looks right only for opaque pictures. Pixel
// 2, for example, moves from bytes 8 to 10 of the source to bytes 6 to 8 here.
std::vector<unsigned char> RgbOf(const Pixels& p) {
    std::vector<unsigned char> rgb(static_cast<size_t>(p.width) * p.height * 3);
    const unsigned char* src = p.data.get();
    for (size_t i = 0, n = static_cast<size_t>(p.width) * p.height; i < n; ++i)
        std::memcpy(&rgb[i * 3], &src[i * 4], 3);
    return rgb;
}

bool WriteJpeg(const std::vector<unsigned char>& rgb, int width, int height, const fs::path& out,
               int quality) {
    FILE* file = std::fopen(out.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct c{};
    jpeg_error_mgr errors{};
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, file);
    c.image_width = width;
    c.image_height = height;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; quality and coding options come
    // after, or this call would reset them.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    c.optimize_coding = TRUE;  // Huffman tables fitted to the picture: a few percent smaller
    jpeg_start_compress(&c, TRUE);
    for (int y = 0; y < height; ++y) {
        // libjpeg's row type is not const, but compression only reads the row.
        JSAMPROW row = const_cast<unsigned char*>(&rgb[static_cast<size_t>(y) * width * 3]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // Closing flushes the last buffered bytes, so a full disk may show up only here.
    return std::fclose(file) == 0;
}

bool WritePng(const Pixels& p, const fs::path& out) {
    FILE* file = std::fopen(out.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A later libpng error jumps back to this setjmp with a nonzero value, which makes ok false
    // and skips to the cleanup below.
    bool ok = info && !setjmp(png_jmpbuf(png));
    if (ok) {
        png_init_io(png, file);
        png_set_compression_level(png, 9);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
        png_set_IHDR(png, info, p.width, p.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < p.height; ++y)
            png_write_row(png, p.data.get() + static_cast<size_t>(y) * p.width * 4);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // fclose stands first in the test so that the file is closed even when ok is false.
    return std::fclose(file) == 0 && ok;
}

// The parts of a WAV file the encoder needs.
struct Wave {
    int channels = 0;
    long rate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// Reads a little-endian number: bytes 68, 172, 0, 0 give 68 + 172 * 256 = 44100. The top byte is
// widened to unsigned before its shift, since 128 or more would not fit a signed int.
uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool ReadWave(const fs::path& wav, Wave& w) {
    std::ifstream in(wav, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(&bytes[8], "WAVE", 4))
        return false;
    int bits = 0;
    // Walks the chunks after the 12-byte RIFF header, each an id, a size and a body. Unknown
    // chunks are stepped over, and one that claims to run past the end of the file rejects it.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = Le32(&bytes[at + 4]);
        const unsigned char* body = &bytes[at + 8];
        if (at + 8 + size > bytes.size()) return false;
        if (!std::memcmp(&bytes[at], "fmt ", 4) && size >= 16) {
            if ((body[0] | (body[1] << 8)) != 1) return false;  // PCM only
            w.channels = body[2] | (body[3] << 8);
            w.rate = static_cast<long>(Le32(body + 4));
            bits = body[14] | (body[15] << 8);
        } else if (!std::memcmp(&bytes[at], "data", 4)) {
            w.samples.resize(size / 2);
            std::memcpy(w.samples.data(), body, w.samples.size() * 2);
        }
        // Chunks start on even offsets, so an odd size has a padding byte: a body of 5 bytes
        // advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // bits is still 0 if no format chunk was found, so such a file fails here too.
    return bits == 16 && (w.channels == 1 || w.channels == 2) && w.rate > 0;
}

// Libvorbis's encoder, page by page into `out`.
class OggWriter {
  public:
    // Sets up the encoder and writes the three Vorbis header packets. Check ok() before calling
    // Encode: when the settings are refused, only info_ has been initialised.
    OggWriter(const Wave& w, float quality, std::ofstream& out) : out_(out) {
        vorbis_info_init(&info_);
        ok_ = vorbis_encode_init_vbr(&info_, w.channels, w.rate, quality) == 0;
        if (!ok_) return;
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 0x61706f6c);  // any serial number: each file is one stream
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Flushing forces the headers out now, so that the audio starts on a page of its own, as
        // Ogg Vorbis requires.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) WritePage(page);
    }
    ~OggWriter() {
        // Clears in reverse order of setup, and only what the constructor reached; info_ is set up
        // in either case.
        if (ok_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
            vorbis_comment_clear(&comment_);
        }
        vorbis_info_clear(&info_);
    }
    bool ok() const { return ok_; }

    // Call once per writer, because it ends the stream. 10000 frames go in as chunks of 4096, 4096
    // and 1808; with no frames, only the end mark is sent.
    void Encode(const Wave& w) {
        const size_t frames = w.samples.size() / w.channels, chunk = 4096;
        for (size_t at = 0; at < frames; at += chunk) {
            size_t n = std::min(chunk, frames - at);
            // libvorbis wants one float array per channel, from -1 to just under 1. In stereo,
            // frame 3 of channel 1 is samples[7], and a sample of 16384 becomes 0.5.
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < w.channels; ++c)
                    buffer[c][i] = w.samples[(at + i) * w.channels + c] / 32768.f;
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            Drain();
        }
        vorbis_analysis_wrote(&dsp_, 0);  // the end of the stream
        Drain();
    }

  private:
    // Moves whatever is ready from blocks to packets to pages. Pages come out only once they are
    // full, except that the packet marking the end of the stream pushes out the last one.
    void Drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page)) WritePage(page);
            }
        }
    }
    void WritePage(const ogg_page& page) {
        out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    // Borrowed, so the stream must outlive the writer.
    std::ofstream& out_;
    bool ok_ = false;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

namespace Encoders {

// False covers both a see-through pixel and a picture that does not decode.
bool IsOpaquePng(const fs::path& png) {
    Pixels p = LoadRgba(png);
    if (!p.data) return false;
    const unsigned char* px = p.data.get();
    for (size_t i = 0, n = static_cast<size_t>(p.width) * p.height; i < n; ++i)
        if (px[i * 4 + 3] != 255) return false;
    return true;
}

bool PngToJpeg(const fs::path& png, const fs::path& out, int quality) {
    Pixels p = LoadRgba(png);
    return p.data && WriteJpeg(RgbOf(p), p.width, p.height, out, quality);
}

bool RecompressPng(const fs::path& png, const fs::path& out) {
    Pixels p = LoadRgba(png);
    return p.data && WritePng(p, out);
}

bool WavToOgg(const fs::path& wav, const fs::path& out, float quality) {
    Wave w;
    if (!ReadWave(wav, w)) return false;
    std::ofstream file(out, std::ios::binary);
    OggWriter writer(w, quality, file);
    if (!writer.ok()) return false;
    writer.Encode(w);
    // Closed before the check so that a failed final flush counts; a file that never opened also
    // ends up as a failure here.
    file.close();
    return !file.fail();
}

}  // namespace Encoders
