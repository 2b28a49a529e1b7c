/*
 * Finds, reads and writes files through one shared instance that is made on first use. Reads and
 * existence checks of relative names go through fullPathForFilename, which tries the search paths
 * in order, then the package directory, and remembers what it found. Writes and removals take a
 * full path with no search, and writes are handed to writeFileAtomically. Changing the package
 * directory or the search paths drops the remembered paths.
 */
#include "engine/resources/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/resources/AtomicFile.h"

#ifndef CORALUNE_DEFAULT_PACKAGE_DIR
#define CORALUNE_DEFAULT_PACKAGE_DIR "Resources/"
#endif

namespace engine {

namespace {

const char* kTag = "FileUtils";

std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

// An empty path stays empty, since adding a slash would turn it into the root directory.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

// A relative directory is resolved against the working directory once, when
// it is set: relative names are read from the package, and the working
// directory may change later.
std::string absoluteDirectory(const std::string& directory) {
    std::string path = withTrailingSlash(directory);
    if (path.empty() || FileUtils::isAbsolutePath(path)) return path;
    std::error_code error;
    const std::string working = std::filesystem::current_path(error).string();
    // The error_code form reports failure without throwing; the path then stays relative.
    if (error || working.empty()) {
        platformLog(LOG_WARN, kTag, "no working directory to resolve %s against", path.c_str());
        return path;
    }
    return withTrailingSlash(working) + path;
}

// getenv gives null for an unset variable, which a std::string must not be built from. Unset and
// empty therefore look the same to callers.
std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The first variable that is set wins. CORALUNE_WRITABLE_DIR is taken as it is, while the shared
// data and home directories get a subdirectory of their own.
std::string defaultWritablePath() {
    std::string dir = environmentText("CORALUNE_WRITABLE_DIR");
    if (!dir.empty()) return withTrailingSlash(dir);
    std::string dataHome = environmentText("XDG_DATA_HOME");
    if (!dataHome.empty()) return withTrailingSlash(dataHome) + "coralune/";
    std::string home = environmentText("HOME");
    if (!home.empty()) return withTrailingSlash(home) + ".local/share/coralune/";
    return "/tmp/coralune/";
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts, while a directory or a
    // failed lookup does not.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new FileUtils());
    return slot.get();
}

// Pointers from getInstance are dead after this. The next getInstance builds a new object and
// reads the environment again.
void FileUtils::destroyInstance() { instanceSlot().reset(); }

FileUtils::FileUtils() {
    std::string package = environmentText("CORALUNE_PACKAGE_DIR");
    _packagePath = withTrailingSlash(package.empty() ? std::string(CORALUNE_DEFAULT_PACKAGE_DIR) : package);
    // Made absolute so that a path built from it skips the package search when it is read back.
    _writablePath = absoluteDirectory(defaultWritablePath());
}

void FileUtils::setPackagePath(const std::string& directory) {
    _packagePath = withTrailingSlash(directory);
    _fullPathCache.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
    _searchPaths = searchPaths;
    _fullPathCache.clear();
}

// Remembered paths are not checked again, so call this after files in the searched directories
// were moved or removed.
void FileUtils::purgeCachedEntries() { _fullPathCache.clear(); }

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

bool FileUtils::isDirectoryExist(const std::string& path) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates each missing level from the top: for "/a/b" it tries "/a", then "/a/b". The empty piece
// before the leading slash is skipped.
bool FileUtils::createDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    std::string::size_type start = 0;
    while (start <= path.size()) {
        std::string::size_type slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        partial = path.substr(0, slash);
        if (!partial.empty() && !isDirectoryExist(partial)) {
            // EEXIST is accepted because another process may create the level between the check
            // and mkdir. If a plain file holds the name, the final directory check still fails.
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        start = slash + 1;
    }
    return isDirectoryExist(path);
}

// Joins by plain concatenation, so the directory must already end in a slash.
std::string FileUtils::findInDirectory(const std::string& directory, const std::string& filename) const {
    std::string candidate = directory + filename;
    return isRegularFile(candidate) ? candidate : std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return std::string();
    // Returned without looking at the disk, so a non-empty result does not prove that an absolute
    // path exists; isFileExist tests those itself.
    if (isAbsolutePath(filename)) return filename;

    auto cached = _fullPathCache.find(filename);
    if (cached != _fullPathCache.end()) return cached->second;

    std::string found;
    for (const std::string& searchPath : _searchPaths) {
        // A relative search path lies under the package: "hd" with package "Resources/" gives
        // "Resources/hd/".
        std::string directory =
            withTrailingSlash(isAbsolutePath(searchPath) ? searchPath : _packagePath + searchPath);
        found = findInDirectory(directory, filename);
        if (!found.empty()) break;
    }
    if (found.empty()) found = findInDirectory(_packagePath, filename);
    // Only hits are stored, so a name that was missing is looked up afresh and can be found once
    // the file appears.
    if (!found.empty()) _fullPathCache.emplace(filename, found);
    return found;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (isAbsolutePath(filename)) return isRegularFile(filename);
    return !fullPathForFilename(filename).empty();
}

// The output is cleared first and again on a read error, so a false result leaves it empty. An
// empty file gives true with empty contents.
bool FileUtils::readFile(const std::string& filename, std::string* contents) const {
    contents->clear();
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[16384];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents->append(buffer, count);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before the file is closed.
    bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok) {
        platformLog(LOG_WARN, kTag, "cannot read %s", path.c_str());
        contents->clear();
    }
    return ok;
}

// A missing, unreadable or empty file gives the same empty result; use readFile where the
// difference matters.
std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string contents;
    readFile(filename, &contents);
    return std::vector<unsigned char>(contents.begin(), contents.end());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string contents;
    readFile(filename, &contents);
    return contents;
}

// The parent directory must exist already, since nothing on this route creates it. For the
// writable directory, getWritablePath does that.
bool FileUtils::writeStringToFile(const std::string& contents, const std::string& fullPath) const {
    return writeFileAtomically(fullPath, contents.data(), contents.size());
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& contents, const std::string& fullPath) const {
    return writeFileAtomically(fullPath, contents.data(), contents.size());
}

bool FileUtils::removeFile(const std::string& fullPath) const { return ::unlink(fullPath.c_str()) == 0; }

// Creates the directory on demand, so the getter may touch the disk. If that fails, the path is
// still returned and the failure shows up in the later write.
std::string FileUtils::getWritablePath() const {
    if (!isDirectoryExist(_writablePath) && !createDirectories(_writablePath)) {
        platformLog(LOG_WARN, kTag, "cannot create the writable directory %s", _writablePath.c_str());
    }
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& directory) { _writablePath = absoluteDirectory(directory); }

}  // namespace engine
