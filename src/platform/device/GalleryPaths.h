#pragma once
// Where the gallery keeps pictures on this machine, and the names it lets into it.
//
// Album and file names come from scene data and the clock, but they are treated as untrusted: a
// name keeps no path separators, no control characters and no leading or trailing dots or spaces
// (so "..", "." and hidden names cannot appear), and an empty result falls back to a plain name.
// Whatever a name holds, the file lands directly inside the album folder.

#include <filesystem>
#include <string>
#include <string_view>

enum class PictureFormat { Png, Jpg };

class GalleryPaths {
  public:
    // The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs (in $XDG_CONFIG_HOME, else
    // ~/.config), falling back to ~/Pictures; in a browser, the page's persistent folder. An
    // override set below wins.
    static std::filesystem::path PicturesFolder();
    // Tests and tools point the gallery elsewhere; an empty path restores the user's folder.
    static void SetPicturesFolder(const std::filesystem::path& folder);
    // The folder of one album inside the pictures folder (not created here).
    static std::filesystem::path AlbumFolder(std::string_view album);

    // `text` made safe as one path component; `fallback` when nothing usable is left.
    static std::string SafeName(std::string_view text, std::string_view fallback);
    // The file's format by its extension (.png, .jpg, .jpeg in any case); false for anything else.
    static bool FormatOf(std::string_view fileName, PictureFormat& format);
    // A safe file name ending in the format's extension: a matching extension is kept, any other
    // one stays part of the stem.
    static std::string SafeFileName(std::string_view fileName, PictureFormat format);
    // The n-th candidate for a name already taken: "a.png", "a-2.png", "a-3.png"...
    static std::string Numbered(const std::string& fileName, int n);

    // Reads XDG_PICTURES_DIR from the text of a user-dirs.dirs file; empty when it has none usable.
    static std::filesystem::path ParseUserDirs(std::string_view text, const std::filesystem::path& home);
};
