/*
 * Works out the folder pictures go to and turns free text into file names for it. PicturesFolder
 * tries the override, the browser's folder, the user-dirs file and finally "Pictures" under the
 * home folder, taking the first that gives a path. The name functions work on text alone and never
 * look at the disk, so finding out whether a name is taken, and asking Numbered for the next one,
 * is up to the caller. The one piece of shared state is the override path.
 */
#include "platform/device/GalleryPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/web/WebDevice.h"

namespace fs = std::filesystem;

namespace {
// Long enough for any prefix and timestamp, short enough for "-NN" and the extension to fit the
// 255 bytes a file name may have.
constexpr size_t kMaxNameBytes = 200;

// An empty path stands for no override, which is why SetPicturesFolder needs no separate way to
// clear it.
fs::path& Override() {
    static fs::path folder;
    return folder;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::temp_directory_path();
}

fs::path ConfigFolder(const fs::path& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, since it would depend on the directory the game was
    // started from.
    if (config && *config && fs::path(config).is_absolute()) return config;
    return home / ".config";
}

// A file that cannot be opened gives empty text, in which ParseUserDirs finds nothing, so a
// missing file needs no handling of its own.
std::string ReadSmallFile(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return text.str().substr(0, 64 * 1024);
}

// Judges single bytes. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so
// accented letters and the like pass whole.
bool Unsafe(unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '/' || c == '\\';
}

bool Trimmed(unsigned char c) {
    return c == '.' || c == ' ';
}

// Cuts at most `limit` bytes without splitting a UTF-8 sequence.
std::string CutUtf8(std::string s, size_t limit) {
    if (s.size() <= limit) return s;
    // s[end] is the first byte to be dropped; while it is a continuation byte, the cut would fall
    // inside a character. With limit 200 and a two-byte letter at 199 and 200, end steps back to
    // 199 and the letter goes as a whole.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.resize(end);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

const char* Extension(PictureFormat format) {
    return format == PictureFormat::Png ? ".png" : ".jpg";
}
}  // namespace

fs::path GalleryPaths::ParseUserDirs(std::string_view text, const fs::path& home) {
    std::istringstream lines{std::string(text)};
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(lines, line)) {
        // The key must stand at the very start of the line, so lines commented out with # are
        // passed over. An unusable line does not end the search; the first usable one wins.
        if (line.rfind(key, 0) != 0) continue;
        size_t close = line.find('"', key.size());
        if (close == std::string::npos) continue;
        std::string value = line.substr(key.size(), close - key.size());
        if (value.rfind("$HOME", 0) == 0) {
            std::string rest = value.substr(5);
            // Refuses values such as "$HOMEwork", where the name merely begins with HOME.
            if (!rest.empty() && rest[0] != '/') continue;
            // The leading slash has to go, because appending an absolute path with / would replace
            // home. "$HOME/Photos" leaves "/Photos", then "Photos", and gives home / "Photos".
            fs::path below = fs::path(rest).relative_path();
            if (!below.empty()) return home / below;  // "$HOME" alone means the folder is switched off
        } else if (fs::path(value).is_absolute()) {
            return value;
        }
    }
    return {};
}

fs::path GalleryPaths::PicturesFolder() {
    if (!Override().empty()) return Override();
    // In a browser the pictures live in the page's IndexedDB folder, which outlasts a reload.
    if (fs::path web = WebDevice::PicturesFolder(); !web.empty()) return web;
    fs::path home = HomeFolder();
    fs::path fromFile = ParseUserDirs(ReadSmallFile(ConfigFolder(home) / "user-dirs.dirs"), home);
    return fromFile.empty() ? home / "Pictures" : fromFile;
}

void GalleryPaths::SetPicturesFolder(const fs::path& folder) {
    Override() = folder;
}

fs::path GalleryPaths::AlbumFolder(std::string_view album) {
    return PicturesFolder() / SafeName(album, "Gloop");
}

// The order matters: bytes are dropped before trimming, as removing a slash can bring a dot to the
// edge, and the end is trimmed again because the cut may leave a space or dot last. " ../a/b. "
// becomes " ..ab. " and then "ab". The fallback is returned as given, so it must already be a
// valid name.
std::string GalleryPaths::SafeName(std::string_view text, std::string_view fallback) {
    std::string out;
    for (unsigned char c : text)
        if (!Unsafe(c)) out += static_cast<char>(c);
    size_t first = 0, last = out.size();
    while (first < last && Trimmed(out[first])) ++first;
    while (last > first && Trimmed(out[last - 1])) --last;
    out = CutUtf8(out.substr(first, last - first), kMaxNameBytes);
    while (!out.empty() && Trimmed(out.back())) out.pop_back();
    return out.empty() ? std::string(fallback) : out;
}

// Sets format only when it returns true.
bool GalleryPaths::FormatOf(std::string_view fileName, PictureFormat& format) {
    size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string ext = Lower(fileName.substr(dot));
    if (ext == ".png")
        format = PictureFormat::Png;
    else if (ext == ".jpg" || ext == ".jpeg")
        format = PictureFormat::Jpg;
    else
        return false;
    return true;
}

std::string GalleryPaths::SafeFileName(std::string_view fileName, PictureFormat format) {
    PictureFormat named;
    std::string_view stem = fileName;
    // The extension is cut off here and written again in its standard form. For Jpg, "a.JPEG"
    // gives "a.jpg" and "a.png" gives "a.png.jpg"; for Png, a bare ".png" leaves an empty stem and
    // gives "Picture.png".
    if (FormatOf(fileName, named) && named == format) stem = fileName.substr(0, fileName.rfind('.'));
    return SafeName(stem, "Picture") + Extension(format);
}

// The number goes before the last dot, or at the end when there is none: "a.b.png" with 3 gives
// "a.b-3.png".
std::string GalleryPaths::Numbered(const std::string& fileName, int n) {
    if (n <= 1) return fileName;
    size_t dot = fileName.rfind('.');
    if (dot == std::string::npos) dot = fileName.size();
    return fileName.substr(0, dot) + "-" + std::to_string(n) + fileName.substr(dot);
}
