#pragma once
// The game's key-value preference store: ints, strings and floats by key, kept in one JSON file
// in the user's data folder. Main thread only.
//
// Write path: setters only change memory and mark the store dirty; the engine calls FlushIfDirty
// at the end of every frame and Close at exit, so a change is on disk within a frame without the
// game asking for it. A flush keeps the previous good file as "<file>.bak", then replaces the file
// atomically (see AtomicFile), so a crash or power cut leaves the old or the new store, never a
// torn one.
//
// Read path: a missing file is an empty store. A file that cannot be used (not JSON, not an
// object, truncated, unreadable, over 16 MiB, or no regular file at all: a folder, a pipe, a
// link, which is never followed) is kept aside as "<file>.corrupt-<time>", logged, and the backup
// is used in its place; without a usable backup the store starts empty. Nothing here ever stops the game. A
// path the player named himself is opened with OddEntry::Refuse instead: an entry there that is no regular
// file is left exactly as it is, and the caller decides what to say.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

class PlayerPrefs {
  public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    // What Open does with an entry at the path that is not a regular file.
    enum class OddEntry { SetAside, Refuse };
    // Loads `file` (with the recovery above) and makes it the live store; an empty path keeps the
    // store in memory only. False, with the store in memory only and the entry untouched, when
    // `odd` is Refuse and the path holds something other than a regular file.
    static bool Open(const std::filesystem::path& file, OddEntry odd = OddEntry::SetAside);
    // "prefs.json" in the user data folder the system gives this game; empty if there is none.
    static std::filesystem::path DefaultPath();
    // Flushes if dirty, then forgets every key and the file.
    static void Close();

    // Each key holds one type: reading it as another type gives the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    // NaN and infinities cannot be stored in the file and are refused with a warning.
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // The game's explicit save: flushes now if dirty.
    static void Save();
    // The engine's end-of-frame and exit flush. After a failed write it waits a second before
    // trying again, so a full disk does not cost a write every frame.
    static void FlushIfDirty();
    // `tell` runs once per opened store, at the first failed write (a read-only or full disk), so
    // the game can tell the player that progress is not being saved; retries go on regardless.
    // An empty function stops the telling.
    static void OnSaveTrouble(std::function<void()> tell);
    static bool IsDirty();
    // Completed writes of the file since Open.
    static std::size_t FlushCount();
};
