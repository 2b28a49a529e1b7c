#pragma once

#include <cstdint>
#include <string>

#include "engine/resources/PlistValue.h"

namespace engine {

// The small key-value settings store of the device: integers, 64-bit
// integers and texts, kept as one property-list file in the writable
// directory. Changes stay in memory until flush(), which replaces the file
// atomically, so a crash keeps everything flushed before it.
//
// An unreadable or corrupt file is not fatal: the store starts empty and
// leaves the file alone; the next flush that has something to write first
// moves it aside to "<file>.corrupt", then writes the new store.
// Reading a key that holds another kind gives the default. Main thread only.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Flushes pending changes and drops the instance; the next getInstance
    // reads the file again (tests use it to reopen the store).
    static void destroyInstance();

    static const char* fileName() { return "UserDefault.plist"; }

    int getIntegerForKey(const std::string& key) const { return getIntegerForKey(key, 0); }
    int getIntegerForKey(const std::string& key, int defaultValue) const;
    std::int64_t getInt64ForKey(const std::string& key) const { return getInt64ForKey(key, 0); }
    std::int64_t getInt64ForKey(const std::string& key, std::int64_t defaultValue) const;
    std::string getStringForKey(const std::string& key) const { return getStringForKey(key, std::string()); }
    std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;

    // False, and the store unchanged, for a key or text holding a NUL
    // character: the file cannot hold one.
    bool setIntegerForKey(const std::string& key, int value);
    bool setInt64ForKey(const std::string& key, std::int64_t value);
    bool setStringForKey(const std::string& key, const std::string& value);

    // Writes the store when it changed since the last flush; false when the
    // file could not be written (the changes stay pending).
    bool flush();

    const std::string& getFilePath() const { return _filePath; }
    // True when the file existed at opening but could not be read.
    bool startedFromUnreadableFile() const { return _unreadableFileKept; }

private:
    UserDefault();
    void load();
    bool store(const std::string& key, PlistValue value);

    std::string _filePath;
    PlistValue _values;
    bool _dirty = false;
    bool _unreadableFileKept = false;
};

}  // namespace engine
