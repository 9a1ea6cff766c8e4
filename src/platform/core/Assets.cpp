/*
 * Maps a folder and a name to an asset file on disk. The root is located on first use and kept in
 * a static slot, which SetRoot can fill beforehand or replace. Find checks both parts with
 * IsSafeName before it looks at the disk.
 */
#include "platform/core/Assets.h"

#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"
#include "platform/sdl/SdlSystem.h"

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& RootSlot() {
    static std::optional<fs::path> root;
    return root;
}

fs::path LocateRoot() {
    // An empty variable counts as unset; a set one is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv("GLOOP_ASSETS"); env && *env) return env;
    if (std::string base = SdlSystem::BasePath(); !base.empty()) {
        fs::path beside = fs::path(base) / "assets";
        std::error_code ec;
        if (fs::is_directory(beside / "Sprites", ec)) return beside;
    }
    return GLOOP_ASSET_DIR;
}
}  // namespace

const fs::path& Assets::Root() {
    if (!RootSlot()) RootSlot() = LocateRoot();
    return *RootSlot();
}

void Assets::SetRoot(const fs::path& root) {
    RootSlot() = root;
}

bool Assets::IsSafeName(const std::string& name) {
    // A leading slash must be refused because joining an absolute path with / discards the root
    // before it.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    // Compares whole parts, so "a..b" passes while "a/../b" does not.
    for (const auto& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

fs::path Assets::Find(const std::string& folder, const std::string& name,
                      std::initializer_list<const char*> extensions) {
    std::string key = folder + "/" + name;
    if (!IsSafeName(folder) || !IsSafeName(name)) {
        Log::WarnOnce("asset:" + key, "asset name refused: '" + key + "'");
        return {};
    }
    std::error_code ec;
    for (const char* ext : extensions) {
        fs::path p = Root() / folder / (name + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    Log::WarnOnce("asset:" + key, "missing asset '" + key + "'");
    return {};
}
