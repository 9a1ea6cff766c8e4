#pragma once
// Finds the game's built assets by folder and name ("Textures", "Classic3" -> .../Textures/Classic3.png).
// A name that is missing, or that tries to leave the assets folder, finds nothing and is logged once.

#include <filesystem>
#include <initializer_list>
#include <string>

class Assets {
  public:
    // The folder holding Sprites/, Textures/, Sounds/, Fonts/. Looked up once: $GLOOP_ASSETS, then an
    // "assets" folder beside the program, then the build's own assets folder.
    static const std::filesystem::path& Root();
    static void SetRoot(const std::filesystem::path& root);
    // The file folder/name + one of `extensions` (tried in order), or an empty path.
    static std::filesystem::path Find(const std::string& folder, const std::string& name,
                                      std::initializer_list<const char*> extensions);
    // True for names made only of safe path parts (no "..", no absolute path, no backslash).
    static bool IsSafeName(const std::string& name);
};
