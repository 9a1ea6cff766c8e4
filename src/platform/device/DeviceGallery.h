#pragma once
// The device gallery's save service: puts a picture into a named album of the user's pictures
// folder (see GalleryPaths) as PNG or JPG and reports where it was stored.
//
//     auto save = DeviceGallery::SaveImageToGallery(*picture, "Gloop", "Slime2024-03-05_14-07-09.png");
//     co_await WaitUntil([save] { return save->Finished(); });
//     if (!save->Succeeded()) ShowProblem(save->Error());
//
// The call copies the pixels and returns at once; encoding and writing run on a worker thread, so
// a frame never waits for the file. A picture appears whole or not at all (written under a hidden
// temporary name, then linked in), and never replaces a picture already there: a taken name gets
// "-2", "-3"... before the extension. Once a save is seen finished on the main thread its path is
// remembered for the run and stored under the preference key "OldPath".

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "platform/device/GalleryPaths.h"

class Texture;

// What a worker reports about one save.
struct GallerySaveResult {
    bool ok = false;
    std::filesystem::path path;  // the stored file when ok
    std::string error;           // why not, in words a player can read
};

// One save in flight or done. Ask only on the main thread.
class GallerySave {
  public:
    explicit GallerySave(std::future<GallerySaveResult> work) : work_(std::move(work)) {}
    // True once the file is written or the save has failed.
    bool Finished();
    // Blocks until finished (tests, shutting down).
    void Wait();
    bool Succeeded() const { return result_.ok; }
    const std::filesystem::path& StoredPath() const { return result_.path; }
    const std::string& Error() const { return result_.error; }

  private:
    void Deliver();
    std::future<GallerySaveResult> work_;
    GallerySaveResult result_;
    bool delivered_ = false;
};

class DeviceGallery {
  public:
    // Saves into `album` under `fileName`; the format follows its extension (.png, .jpg, .jpeg),
    // PNG when it has none of these.
    static std::shared_ptr<GallerySave> SaveImageToGallery(const Texture& picture, const std::string& album,
                                                           const std::string& fileName);
    // The capture-and-save form: the format is given and the name gets its extension.
    static std::shared_ptr<GallerySave> SaveTextureToGallery(const Texture& picture, const std::string& album,
                                                             const std::string& fileName,
                                                             PictureFormat format);
    // Waits for every save started so far and delivers their results (exit, tests).
    static void FinishPendingSaves();
    // The path of the last picture stored during this run; empty before the first one.
    static const std::filesystem::path& LastSavedPath();
    // Forgets the last path and any finished saves (a new run in tests).
    static void Reset();

  private:
    friend class GallerySave;
    static void Stored(const std::filesystem::path& path);
};
