#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds and reads the app's files. The app package is a folder of shipped
// data files; names are looked up in the search paths (relative ones lie
// inside the package folder), then in the package folder itself. The
// writable directory holds what the app saves. Main thread only.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance; the next getInstance starts from the defaults again.
    static void destroyInstance();

    // The package folder: CORALUNE_PACKAGE_DIR when set, else the build's
    // resource folder. Always ends with '/'.
    void setPackagePath(const std::string& directory);
    const std::string& getPackagePath() const { return _packagePath; }

    // Replaces the whole list; earlier entries win.
    void setSearchPaths(const std::vector<std::string>& searchPaths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The full path of the first existing match; an absolute path is returned
    // as it is; an unknown file gives an empty text.
    std::string fullPathForFilename(const std::string& filename) const;
    // Forgets remembered lookups (needed only when package files appear later).
    void purgeCachedEntries();

    // Relative names are looked up as by fullPathForFilename.
    bool isFileExist(const std::string& filename) const;
    static bool isAbsolutePath(const std::string& path);
    static bool isDirectoryExist(const std::string& path);
    // Creates the directory and its missing parents.
    static bool createDirectories(const std::string& path);

    // The whole file, empty when missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // As above, but tells a missing file from an empty one.
    bool readFile(const std::string& filename, std::string* contents) const;

    // Replace the file at a full path atomically (temporary file, then rename).
    bool writeStringToFile(const std::string& contents, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<unsigned char>& contents, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;

    // The writable directory, ending with '/': CORALUNE_WRITABLE_DIR when set,
    // else the user's data directory. Created when missing. A relative one is
    // made absolute against the working directory when it is set, so files
    // there are read and written by their full path.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& directory);

private:
    FileUtils();
    std::string findInDirectory(const std::string& directory, const std::string& filename) const;

    std::string _packagePath;
    std::string _writablePath;
    std::vector<std::string> _searchPaths;
    // Found files only; a miss is asked again next time.
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
};

}  // namespace engine
