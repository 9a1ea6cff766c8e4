#pragma once
// A fresh temporary folder per test, removed afterwards, with small file helpers.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class PrefsTestFolder {
  public:
    PrefsTestFolder() {
        std::string pattern = ::testing::TempDir() + "gloop-prefs-XXXXXX";
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern;
    }
    ~PrefsTestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PrefsTestFolder(const PrefsTestFolder&) = delete;
    PrefsTestFolder& operator=(const PrefsTestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names in the folder that contain `part`.
    std::vector<std::filesystem::path> FilesContaining(const std::string& part) const {
        std::vector<std::filesystem::path> found;
        for (auto& e : std::filesystem::directory_iterator(path_))
            if (e.path().filename().string().find(part) != std::string::npos) found.push_back(e.path());
        return found;
    }

  private:
    std::filesystem::path path_;
};
