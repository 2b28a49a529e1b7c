#include "engine/resources/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace {

const char* kTag = "AtomicFile";

// What the library writes (records with a pending purchase, histories,
// downloads) is private to the app, as app storage is on the phone.
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; failure here does not undo the write.
void syncParentDirectory(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string atomicTemporaryPath(const std::string& path) { return path + ".tmp"; }

bool writeFileAtomically(const std::string& path, const void* data, std::size_t size) {
    if (path.empty()) return false;
    const std::string temporary = atomicTemporaryPath(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateMode);
    if (fd < 0) {
        platformLog(LOG_WARN, kTag, "cannot create %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // Set outright: the umask may take bits away and a leftover temporary file keeps its old mode.
    bool ok = ::fchmod(fd, kPrivateMode) == 0 && writeAll(fd, static_cast<const unsigned char*>(data), size) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ok = false;
    }
    if (!ok) {
        platformLog(LOG_WARN, kTag, "cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncParentDirectory(path);
    return true;
}

}  // namespace engine
