#include "platform/device/DeviceGallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/ImageWriter.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Texture.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebPage.h"

namespace fs = std::filesystem;

namespace {
constexpr int kMaxNumberedNames = 999;
constexpr int kJpgQuality = 90;

std::vector<std::shared_ptr<GallerySave>>& Pending() {
    static std::vector<std::shared_ptr<GallerySave>> saves;
    return saves;
}

fs::path& LastPath() {
    static fs::path path;
    return path;
}

// The player reads this under "could not be saved": say what they can act on.
std::string Reason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return "the pictures folder is read-only";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        default:
            return std::generic_category().message(error);
    }
}

GallerySaveResult Failure(std::string why) {
    return {false, {}, std::move(why)};
}

// Writes every byte to a new hidden file in `folder`; the errno on failure, 0 when written.
int WriteHidden(const fs::path& file, const std::vector<unsigned char>& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    size_t done = 0;
    int error = 0;
    while (done < bytes.size() && !error) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) done += static_cast<size_t>(n);
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

// Gives the written file the name `target` unless a picture has it (errno EEXIST then).
bool Claim(const fs::path& hidden, const fs::path& target) {
#ifdef __EMSCRIPTEN__
    // The browser's file systems have no hard links; with one thread, nothing can take the free
    // name between the check and the rename.
    if (::access(target.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(hidden.c_str(), target.c_str()) == 0;
#else
    return ::link(hidden.c_str(), target.c_str()) == 0;
#endif
}

// Links the written file in under the first free numbered name; never replaces a picture.
GallerySaveResult LinkIn(const fs::path& hidden, const fs::path& folder, const std::string& fileName) {
    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        fs::path target = folder / GalleryPaths::Numbered(fileName, n);
        if (Claim(hidden, target)) return {true, target, {}};
        if (errno != EEXIST) return Failure(Reason(errno));
    }
    return Failure("the album has too many pictures of that name");
}

GallerySaveResult Store(const std::vector<unsigned char>& bytes, const fs::path& folder,
                        const std::string& fileName) {
    if (bytes.empty()) return Failure("the picture could not be encoded");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Failure(Reason(ec.value()));
    static std::atomic<unsigned> serial{0};
    fs::path hidden = folder / ("." + fileName + "." + std::to_string(::getpid()) + "-" +
                                std::to_string(serial++) + ".part");
    int error = WriteHidden(hidden, bytes);
    GallerySaveResult result = error ? Failure(Reason(error)) : LinkIn(hidden, folder, fileName);
    ::unlink(hidden.c_str());
    return result;
}

#ifndef __EMSCRIPTEN__
// A private copy of the pixels, so the game may change or drop its texture at once.
std::shared_ptr<Texture> Copy(const Texture& picture) {
    auto copy = std::make_shared<Texture>(picture.width(), picture.height());
    copy->MutablePixels() = picture.pixels();
    copy->opaque = picture.opaque;
    return copy;
}
#endif

std::vector<unsigned char> Encode(const Texture& pixels, PictureFormat format) {
    return format == PictureFormat::Png ? ImageWriter::EncodePng(pixels)
                                        : ImageWriter::EncodeJpg(pixels, kJpgQuality);
}

#ifdef __EMSCRIPTEN__
// No threads in the browser: the picture is encoded and stored now, and the save is ready at once.
// The stored picture goes to IndexedDB with the save folder; a PNG is also offered as a download,
// so the player has it outside the browser too (the JPEG copies stay in the album only).
std::future<GallerySaveResult> EncodeAndStoreNow(const Texture& picture, const fs::path& folder,
                                                 const std::string& fileName, PictureFormat format) {
    auto bytes = Encode(picture, format);
    GallerySaveResult result = Store(bytes, folder, fileName);
    if (result.ok) {
        WebPage::SaveFolderChanged();
        if (format == PictureFormat::Png)
            WebDevice::OfferDownload(result.path.filename().string(), bytes, "image/png");
    }
    std::promise<GallerySaveResult> done;
    done.set_value(std::move(result));
    return done.get_future();
}
#endif

std::shared_ptr<GallerySave> Start(const Texture& picture, const std::string& album, std::string fileName,
                                   PictureFormat format) {
    fs::path folder = GalleryPaths::AlbumFolder(album);
#ifdef __EMSCRIPTEN__
    auto work = EncodeAndStoreNow(picture, folder, fileName, format);
#else
    auto pixels = Copy(picture);
    auto work = std::async(std::launch::async, [pixels, folder, fileName = std::move(fileName), format] {
        return Store(Encode(*pixels, format), folder, fileName);
    });
#endif
    auto save = std::make_shared<GallerySave>(std::move(work));
    Pending().push_back(save);
    return save;
}
}  // namespace

bool GallerySave::Finished() {
    if (!delivered_ && work_.valid() && work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Deliver();
    return delivered_;
}

void GallerySave::Wait() {
    if (!delivered_ && work_.valid()) work_.wait();
    Finished();
}

void GallerySave::Deliver() {
    result_ = work_.get();
    delivered_ = true;
    if (result_.ok) {
        DeviceGallery::Stored(result_.path);
    } else {
        Log::Warn("picture not saved: ", result_.error);
    }
}

std::shared_ptr<GallerySave> DeviceGallery::SaveImageToGallery(const Texture& picture,
                                                               const std::string& album,
                                                               const std::string& fileName) {
    PictureFormat format = PictureFormat::Png;
    GalleryPaths::FormatOf(fileName, format);
    return SaveTextureToGallery(picture, album, fileName, format);
}

std::shared_ptr<GallerySave> DeviceGallery::SaveTextureToGallery(const Texture& picture,
                                                                 const std::string& album,
                                                                 const std::string& fileName,
                                                                 PictureFormat format) {
    auto& pending = Pending();
    std::erase_if(pending, [](const std::shared_ptr<GallerySave>& s) { return s->Finished(); });
    return Start(picture, album, GalleryPaths::SafeFileName(fileName, format), format);
}

void DeviceGallery::FinishPendingSaves() {
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto& save : pending) save->Wait();
}

const fs::path& DeviceGallery::LastSavedPath() {
    return LastPath();
}

void DeviceGallery::Reset() {
    FinishPendingSaves();
    LastPath().clear();
}

void DeviceGallery::Stored(const fs::path& path) {
    LastPath() = path;
    PlayerPrefs::SetString("OldPath", path.string());
    Log::Debug("picture saved as ", path.string());
}
