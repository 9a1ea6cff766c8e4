#pragma once
// The desktop's own file chooser, reached through the file chooser portal on the session bus (the
// dialog a Linux user knows from every other program, sandboxed or not). One chooser at a time;
// the answer is collected by polling once a frame, so nothing waits on the dialog.

#include <filesystem>
#include <string>

class DesktopFileChooser {
  public:
    // Asks the portal to show its chooser for files of `mimeType`; false when no session bus or
    // no portal answers (the caller falls back to the game's own chooser).
    static bool Open(const std::string& title, const std::string& mimeType);
    static bool Active();
    // True once the chooser answered: `picked` is the chosen file, or empty when cancelled.
    static bool Poll(std::filesystem::path& picked);
    // Closes the dialog if it is still open and lets go of the bus.
    static void Close();

    // "file:///home/a/b%20c.png" -> "/home/a/b c.png"; empty for anything but a local file.
    static std::filesystem::path PathFromUri(const std::string& uri);
};
