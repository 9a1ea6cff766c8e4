#include "platform/prefs/PlayerPrefs.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsFormat.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/web/WebPage.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Store {
    fs::path file;  // empty: memory only
    PrefMap values;
    bool dirty = false;
    // The file on disk is one we loaded or wrote ourselves, so it may become the backup. A broken
    // file never does, or it would overwrite the good backup we just recovered from.
    bool fileGood = false;
    bool failing = false;      // the last write failed; retry after retryAt
    bool troubleTold = false;  // the player has heard that saving fails, once per opened store
    Clock::time_point retryAt{};
    bool memoryNoted = false;
    std::size_t flushes = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Set by the game at start-up; it outlives every Open and Close.
std::function<void()>& SaveTroubleListener() {
    static std::function<void()> listener;
    return listener;
}

// A failed save reaches the log at the start of every failing streak, and the player once: saving
// keeps being retried, and nagging him at every retry would help nobody.
void NoteSaveFailed(Store& s, const std::string& error) {
    if (!s.failing) Log::Warn("prefs: cannot save, will retry: ", error);
    s.failing = true;
    s.retryAt = Clock::now() + std::chrono::seconds(1);
    if (s.troubleTold || !SaveTroubleListener()) return;
    s.troubleTold = true;
    SaveTroubleListener()();
}

// The store, noting once per run of a store that nothing will reach the disk.
Store& Live() {
    Store& s = TheStore();
    if (s.file.empty() && !s.memoryNoted) {
        s.memoryNoted = true;
        Log::Warn("prefs: no preference file is open; keys are kept in memory only");
    }
    return s;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

fs::path BackupPath(const fs::path& file) {
    return WithSuffix(file, ".bak");
}

// "<file>.corrupt-20241223-001500", with a counter if that name is taken already.
fs::path AsideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    fs::path base = WithSuffix(file, std::string(".corrupt-") + stamp);
    fs::path name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n)
        name = WithSuffix(base, "-" + std::to_string(n));
    return name;
}

// Keeps a broken file for later inspection. With keepInPlace the file stays where it is too,
// because it is about to be replaced atomically and must not go missing before that.
void SetAside(const fs::path& file, bool keepInPlace) {
    fs::path aside = AsideName(file);
    std::string error;
    if (keepInPlace && AtomicFile::KeepCopy(file, aside, error)) {
        Log::Warn("prefs: kept the broken file as ", aside.string());
        return;
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec)
        Log::Error("prefs: cannot move ", file.string(), " aside: ", ec.message());
    else
        Log::Warn("prefs: moved the broken file aside as ", aside.string());
}

enum class LoadState { Missing, Ok, Broken };
struct LoadResult {
    LoadState state = LoadState::Missing;
    PrefMap values;
    std::string error;
};

LoadResult LoadFrom(const fs::path& file) {
    LoadResult out;
    AtomicFile::ReadResult read = AtomicFile::Read(file, PlayerPrefs::kMaxFileBytes);
    if (read.status == AtomicFile::ReadStatus::Missing) return out;
    out.state = LoadState::Broken;
    if (read.status != AtomicFile::ReadStatus::Ok) {
        out.error = read.error;
        return out;
    }
    std::optional<PrefsFormat::Decoded> decoded = PrefsFormat::Decode(read.bytes, out.error);
    if (!decoded) return out;
    if (decoded->skipped)
        Log::Warn("prefs: skipped ", decoded->skipped, " entries of the wrong type in ", file.string());
    out.state = LoadState::Ok;
    out.values = std::move(decoded->values);
    return out;
}

bool Flush() {
    Store& s = TheStore();
    if (s.file.empty()) return false;
    std::error_code ec;
    if (s.fileGood && fs::exists(s.file, ec)) {
        std::string error;
        if (!AtomicFile::KeepCopy(s.file, BackupPath(s.file), error))
            Log::WarnOnce("prefs-backup", "prefs: cannot keep a backup: " + error);
    }
    std::string error;
    if (!AtomicFile::Write(s.file, PrefsFormat::Encode(s.values), error)) {
        NoteSaveFailed(s, error);
        return false;
    }
    if (s.failing) Log::Info("prefs: saving works again");
    s.failing = false;
    s.dirty = false;
    s.fileGood = true;
    ++s.flushes;
    WebPage::SaveFolderChanged();  // in a browser the folder lives in memory until copied out
    return true;
}

// A broken main file: use the backup if it loads, else start empty. Either way the broken file
// is kept, never deleted.
void Recover(Store& s, const std::string& why) {
    Log::Warn("prefs: ", s.file.string(), " cannot be used (", why, ")");
    fs::path backup = BackupPath(s.file);
    LoadResult bak = LoadFrom(backup);
    if (bak.state == LoadState::Ok) {
        SetAside(s.file, true);
        s.values = std::move(bak.values);
        s.dirty = true;
        Log::Warn("prefs: restored ", s.values.size(), " keys from ", backup.string());
        Flush();  // a good file in place at once, not at the end of the frame
        return;
    }
    SetAside(s.file, false);
    if (bak.state == LoadState::Broken) {
        Log::Warn("prefs: the backup cannot be used either (", bak.error, ")");
        SetAside(backup, false);
    }
    Log::Warn("prefs: starting with an empty store");
}

template <class T>
const T* Find(const std::string& key) {
    Store& s = Live();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

void Put(const std::string& key, PrefValue value) {
    Store& s = Live();
    auto it = s.values.find(key);
    if (it != s.values.end() && SameValue(it->second, value)) return;  // no write for a no-op
    s.values.insert_or_assign(key, std::move(value));
    s.dirty = true;
}

// Something is at `file` and it is not a regular file (a folder, a pipe, a device, a link: the
// store is never read or written through one).
bool OddEntryAt(const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(file, ec);
    return fs::exists(st) && !fs::is_regular_file(st);
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& file, OddEntry odd) {
    Close();
    Store& s = TheStore();
    if (file.empty()) {
        s.memoryNoted = true;
        Log::Warn("prefs: no preference file given; keys are kept in memory only");
        return true;
    }
    if (odd == OddEntry::Refuse && OddEntryAt(file)) {
        s.memoryNoted = true;  // the caller reports the refusal
        return false;
    }
    s.file = file;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    LoadResult main = LoadFrom(file);
    if (main.state == LoadState::Ok) {
        s.values = std::move(main.values);
        s.fileGood = true;
    } else if (main.state == LoadState::Broken) {
        Recover(s, main.error);
    }
    return true;
}

void PlayerPrefs::OnSaveTrouble(std::function<void()> tell) {
    SaveTroubleListener() = std::move(tell);
}

fs::path PlayerPrefs::DefaultPath() {
    std::string error;
    std::string folder = SdlSystem::UserDataFolder("Gloop", "Gloop", error);
    if (folder.empty()) {
        Log::Warn("prefs: no user data folder: ", error);
        return {};
    }
    return fs::path(folder) / "prefs.json";
}

void PlayerPrefs::Close() {
    if (TheStore().dirty) Flush();
    TheStore() = Store{};
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warn("prefs: refused to store a non-finite number under '", key, "'");
        return;
    }
    Put(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Live().values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Live();
    if (s.values.erase(key)) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = Live();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    if (Live().dirty) Flush();
}

void PlayerPrefs::FlushIfDirty() {
    Store& s = TheStore();
    if (!s.dirty || s.file.empty()) return;
    if (s.failing && Clock::now() < s.retryAt) return;
    Flush();
}

bool PlayerPrefs::IsDirty() {
    return TheStore().dirty;
}

std::size_t PlayerPrefs::FlushCount() {
    return TheStore().flushes;
}
