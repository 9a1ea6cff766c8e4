/*
 * Gives a test a directory of its own on disk for as long as the object lives. The constructor
 * creates it with mkdtemp, and the destructor deletes it with what it holds. Tests build file
 * names from path() and pass them to the static helpers, which forward to TestFiles and are not
 * tied to this folder. FilesContaining reads the directory afresh on each call.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards, with small file helpers.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestFiles.h"

class PrefsTestFolder {
  public:
    PrefsTestFolder() {
        std::string pattern = ::testing::TempDir() + "gloop-prefs-XXXXXX";
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and pattern
        // holds the real name afterwards. ADD_FAILURE marks the test as failed but lets it run on.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern;
    }
    ~PrefsTestFolder() {
        std::error_code ec;
        // The error_code overload reports a failed delete in ec instead of throwing, since an
        // exception leaving a destructor would end the whole test program.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would hold the same path, and whichever object died first would delete the folder
    // under the other.
    PrefsTestFolder(const PrefsTestFolder&) = delete;
    PrefsTestFolder& operator=(const PrefsTestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        TestFiles::WriteBytes(file, bytes);
    }
    static std::string Read(const std::filesystem::path& file) { return TestFiles::Read(file); }
    // Names in the folder that contain `part`.
    std::vector<std::filesystem::path> FilesContaining(const std::string& part) const {
        std::vector<std::filesystem::path> found;
        // Looks at the top level only, not into subfolders, and yields names in no fixed order.
        for (auto& e : std::filesystem::directory_iterator(path_))
            if (e.path().filename().string().find(part) != std::string::npos) found.push_back(e.path());
        return found;
    }

  private:
    std::filesystem::path path_;
};
