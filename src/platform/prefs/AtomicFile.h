#pragma once
// Durable file operations for small files that must survive a crash or a power cut at any moment.
//
// Write never touches the target in place: the bytes go to "<file>.tmp", which is fsynced and then
// renamed over the target, and the folder is fsynced so the rename itself is on disk. A reader
// therefore sees either the whole old content or the whole new content, never a mix. KeepCopy
// preserves a file under another name (a hard link when the file system allows it, otherwise a
// durable copy), and is how the previous good version is kept before a write.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

class AtomicFile {
  public:
    enum class ReadStatus { Ok, Missing, TooLarge, Unreadable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string error;  // what went wrong, for the log
    };

    // Reads the whole file; a file larger than maxBytes is refused without being read, and a link
    // at the path is Unreadable (it is not followed).
    static ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes);
    // Replaces `file` with `bytes` atomically and durably. On failure the old file is untouched.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
    // Makes `to` a durable copy of `from`, replacing any earlier `to` atomically.
    static bool KeepCopy(const std::filesystem::path& from, const std::filesystem::path& to,
                         std::string& error);
    // The temporary file that Write uses for `file`.
    static std::filesystem::path TempPath(const std::filesystem::path& file);
};
