#pragma once
// Makes a folder that nobody may add files to, for tests of writes that must fail. Permission bits
// stop an ordinary user; the test machines may run as root, whom only the immutable flag stops.
// Undone by the destructor so the folder can be cleaned up.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#if __has_include(<linux/fs.h>)
#include <linux/fs.h>
#endif

#include <filesystem>
#include <fstream>

class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        std::filesystem::permissions(folder_,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        if (!Writable()) return;
        immutable_ = SetImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (immutable_) SetImmutable(false);
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // False when this machine lets the test write there anyway (the test should skip).
    bool Holds() const { return !Writable(); }

  private:
    bool Writable() const {
        auto probe = folder_ / ".probe";
        bool wrote = static_cast<bool>(std::ofstream(probe));
        std::error_code ec;
        std::filesystem::remove(probe, ec);
        return wrote;
    }
    bool SetImmutable([[maybe_unused]] bool on) const {
#ifndef FS_IOC_SETFLAGS
        return false;  // no such flag here (the wasm build): a test that needs it skips
#else
        int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
#endif
    }
    std::filesystem::path folder_;
    bool immutable_ = false;
};
