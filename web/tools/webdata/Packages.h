#pragma once
// The page's data packages: every built asset in its browser form, stored once however many names
// it has, split into the package the first scene needs (downloaded before the game starts) and the
// rest (downloaded while the first scene plays). An index tells the page where each file starts.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct WebFile {
    std::string name;              // "Textures/Classic3": the path the game asks for, without extension
    std::filesystem::path source;  // the browser form on disk
    std::string servedPath;        // "/assets/Textures/Classic3.jpg"
};

struct PackageSummary {
    std::string file;
    size_t bytes = 0, files = 0, links = 0;
};

class Packages {
  public:
    // `first` holds the names of the first scene's files; a name it lists that no file has is an
    // error (the list would silently load less than the scene needs).
    Packages(std::vector<WebFile> files, std::set<std::string> first);

    // Writes gloop-first.data, gloop-more.data and gloop-data.json into `site`; false when a file
    // cannot be read or written, or `first` names a missing file (both logged on stderr).
    bool Write(const std::filesystem::path& site);
    const std::vector<PackageSummary>& Summary() const { return summary_; }

  private:
    std::vector<WebFile> files_;
    std::set<std::string> first_;
    std::vector<PackageSummary> summary_;
};
