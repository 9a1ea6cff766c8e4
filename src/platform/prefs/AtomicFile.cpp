#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace {

std::string Describe(const char* what, const fs::path& p, int err) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(err);
}

// Closes the descriptor on every path out of a function.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result: close can be where a delayed write error shows up.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FsyncRetry(int fd) {
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

// A rename is only durable once the folder that holds the name is on disk.
bool SyncFolderOf(const fs::path& file, std::string& error) {
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || !FsyncRetry(dir.get())) {
        error = Describe("cannot sync folder", folder, errno);
        return false;
    }
    return true;
}

// Writes bytes to a fresh file at `path` and forces them to disk. A stale entry from a killed write
// is removed first, and the new file is created exclusively and never through a link: a link
// planted at the name (even one planted between the two calls) makes the open fail instead of
// sending the bytes somewhere else.
bool WriteSynced(const fs::path& path, std::string_view bytes, std::string& error) {
    ::unlink(path.c_str());
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        error = Describe("cannot create", path, errno);
        return false;
    }
    if (!WriteAll(fd.get(), bytes) || !FsyncRetry(fd.get()) || !fd.Close()) {
        error = Describe("cannot write", path, errno);
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

// Renames `from` over `to` and makes the new name durable.
bool RenameSynced(const fs::path& from, const fs::path& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = Describe("cannot rename onto", to, errno);
        ::unlink(from.c_str());
        return false;
    }
    return SyncFolderOf(to, error);
}

// Both names are links to one file already (the copy kept before a write that then failed).
bool SameFile(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

fs::path AtomicFile::TempPath(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

AtomicFile::ReadResult AtomicFile::Read(const fs::path& file, std::size_t maxBytes) {
    ReadResult r;
    // Non-blocking, so a pipe at the path is reported instead of waiting for a writer forever; a
    // link at the last component is refused, so the store never reads a file it does not own.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (fd.get() < 0) {
        r.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        r.error = Describe("cannot open", file, errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        r.status = ReadStatus::Unreadable;
        r.error = file.string() + " is not a regular file";
        return r;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        r.status = ReadStatus::TooLarge;
        r.error = file.string() + " is " + std::to_string(st.st_size) + " bytes, over the limit";
        return r;
    }
    // Read until the end rather than trusting the size: the file may change under us.
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = ReadStatus::Unreadable;
            r.error = Describe("cannot read", file, errno);
            return r;
        }
        if (n == 0) break;
        r.bytes.append(buf, static_cast<std::size_t>(n));
        if (r.bytes.size() > maxBytes) {
            r.status = ReadStatus::TooLarge;
            r.error = file.string() + " grew over the limit while being read";
            r.bytes.clear();
            return r;
        }
    }
    r.status = ReadStatus::Ok;
    return r;
}

bool AtomicFile::Write(const fs::path& file, std::string_view bytes, std::string& error) {
    fs::path tmp = TempPath(file);
    return WriteSynced(tmp, bytes, error) && RenameSynced(tmp, file, error);
}

bool AtomicFile::KeepCopy(const fs::path& from, const fs::path& to, std::string& error) {
    // Renaming a link onto another link of the same file succeeds without doing anything, which
    // would leave the side name behind; and there is nothing to copy anyway.
    if (SameFile(from, to)) return true;
    // Build the copy under a side name first so an existing `to` is replaced in one rename.
    fs::path side = to;
    side += ".new";
    ::unlink(side.c_str());
    if (::link(from.c_str(), side.c_str()) == 0) return RenameSynced(side, to, error);
    // No hard links here (some phone and memory-card file systems): copy the bytes instead.
    ReadResult r = Read(from, static_cast<std::size_t>(-1));
    if (r.status != ReadStatus::Ok) {
        error = r.error;
        return false;
    }
    return WriteSynced(side, r.bytes, error) && RenameSynced(side, to, error);
}
