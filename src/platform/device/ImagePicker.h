#pragma once
// Picking one picture from outside the game, the way the phone's gallery picker works: a pick is
// asked for with a MIME filter and a title, and answered later, on the main thread, with the path
// of the chosen file or with nothing when the player cancels.
//
// On the desktop the answer comes from, in this order: the file given with `--photo FILE` (tests
// and the autopilot), the desktop's file chooser portal when one answers on the session bus, or
// the game's own chooser of the pictures folder, which the game installs as `showChooser`. In a
// browser the page's file input answers instead (WebPicker). A file
// dropped on the window answers a waiting pick too.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class ImagePicker {
  public:
    // Receives the picked file, or an empty path when the pick was cancelled.
    using Answer = std::function<void(const std::filesystem::path& picked)>;

    // Starts a pick; `answer` runs in a later frame, never inside this call. A pick started while
    // another waits replaces it (the earlier one is answered with nothing).
    static void PickImage(const std::string& mimeFilter, const std::string& title, Answer answer);
    static bool Waiting();
    // Answers the waiting pick (the game's chooser, a dropped file); ignored when none waits.
    static void Choose(const std::filesystem::path& picked);
    static void Cancel() { Choose({}); }
    // A file dropped on the window: answers a waiting pick, otherwise goes to `onUnaskedDrop`.
    static void FileDropped(const std::filesystem::path& file);

    // `--photo FILE`: every pick is answered with this file. Empty: ask the player.
    static inline std::filesystem::path scriptedAnswer;
    // Shows the game's own chooser when no desktop chooser answers; it calls Choose or Cancel.
    static inline std::function<void(const std::string& title)> showChooser;
    // Takes a dropped file while no pick waits (a scene that shows pictures may use it at once).
    static inline std::function<void(const std::filesystem::path&)> onUnaskedDrop;
    // Tries the desktop portal; off in tests and headless runs.
    static inline bool desktopChooserEnabled = false;

    // The picture files of `folders` (PNG and JPEG by extension, not in subfolders), newest first,
    // at most `cap` of them: what the game's chooser offers.
    static std::vector<std::filesystem::path> PicturesIn(const std::vector<std::filesystem::path>& folders,
                                                         size_t cap);

    // Drops the waiting pick without answering it and forgets every hook (a new run).
    static void Reset();
};
