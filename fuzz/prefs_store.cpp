// The store loader on disk: any bytes at the store's path and at its backup are opened (used,
// recovered from the backup or set aside) without a fault, and the store is writable afterwards:
// a value set after opening is on disk and read back by the next open.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"

namespace fs = std::filesystem;

namespace {
const fs::path& Folder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("gloop-fuzz-store-" + std::to_string(getpid()));
    return folder;
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    FuzzedDataProvider input(data, size);
    const bool withBackup = input.ConsumeBool();
    const std::string store = input.ConsumeRandomLengthString();
    const std::string backup = input.ConsumeRemainingBytesAsString();

    fs::create_directories(Folder());
    const fs::path file = Folder() / "prefs.json";
    Write(file, store);
    if (withBackup) Write(Folder() / "prefs.json.bak", backup);

    PlayerPrefs::Open(file);
    PlayerPrefs::GetInt("Coins");
    PlayerPrefs::GetString("Music");
    PlayerPrefs::SetInt("FuzzMark", 7);
    PlayerPrefs::Close();

    PlayerPrefs::Open(file);
    FuzzSupport::Expect(PlayerPrefs::GetInt("FuzzMark") == 7, "a value set after opening is kept");
    PlayerPrefs::Close();
    // Gone after each input, so the next starts from an empty folder and none is left behind.
    fs::remove_all(Folder());
    return 0;
}
