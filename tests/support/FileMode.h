#pragma once
// File permission checks: what a file was created with, under a chosen umask.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace testsupport {

// The permission bits of the file, or -1 when it does not exist.
inline int fileMode(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

// Sets the process umask for the scope's lifetime.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : _previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t _previous;
};

}  // namespace testsupport
