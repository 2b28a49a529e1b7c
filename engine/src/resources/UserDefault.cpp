/*
 * Stores settings in a property list in the writable directory. The constructor loads the file,
 * getters and setters work on the dictionary in memory, and flush() writes it back if something
 * changed. Setters do not save by themselves: changes reach the file through flush(), which
 * destroyInstance() also calls.
 */
#include "engine/resources/UserDefault.h"

#include <climits>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"

namespace engine {

namespace {

const char* kTag = "UserDefault";

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// Lets load() tell a first run, which has no file, from a file that cannot be read.
bool pathExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault());
    return slot.get();
}

void UserDefault::destroyInstance() {
    auto& slot = instanceSlot();
    if (slot) slot->flush();
    slot.reset();
}

UserDefault::UserDefault() : _filePath(FileUtils::getInstance()->getWritablePath() + fileName()) {
    _values.mutableDictionary();
    load();
}

void UserDefault::load() {
    if (!pathExists(_filePath)) return;
    // Read into a temporary, so a failed read leaves _values untouched.
    PlistValue loaded;
    if (readPropertyListFile(_filePath, &loaded) && loaded.isDictionary()) {
        _values = std::move(loaded);
        return;
    }
    platformLog(LOG_WARN, kTag, "settings file unreadable, starting empty and keeping it until the next save");
    _unreadableFileKept = true;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const PlistValue* value = _values.find(key);
    // A value of another type counts as absent: text "5" under the key gives the default, not 5.
    if (!value || value->getType() != PlistValue::Type::Integer) return defaultValue;
    return value->asInt();
}

std::int64_t UserDefault::getInt64ForKey(const std::string& key, std::int64_t defaultValue) const {
    const PlistValue* value = _values.find(key);
    if (!value || value->getType() != PlistValue::Type::Integer) return defaultValue;
    return value->asInt64();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const PlistValue* value = _values.find(key);
    if (!value || !value->isString()) return defaultValue;
    return value->asString();
}

bool UserDefault::store(const std::string& key, PlistValue value) {
    // The file cannot hold a NUL character; cutting the text there would store another one.
    if (!propertyListCanHoldText(key) || (value.isString() && !propertyListCanHoldText(value.asString()))) {
        platformLog(LOG_WARN, kTag, "a key or text holding a NUL character is not stored");
        return false;
    }
    PlistValue& slot = _values.mutableDictionary()[key];
    // Storing an equal value doesn't mark the settings as changed, so the next flush() can skip
    // the write.
    if (slot == value) return true;
    slot = std::move(value);
    _dirty = true;
    return true;
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) { return store(key, PlistValue(value)); }

bool UserDefault::setInt64ForKey(const std::string& key, std::int64_t value) {
    return store(key, PlistValue(value));
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    return store(key, PlistValue(value));
}

bool UserDefault::flush() {
    // An unreadable file therefore stays in place until a value has really changed.
    if (!_dirty) return true;
    if (_unreadableFileKept) {
        std::string aside = _filePath + ".corrupt";
        if (std::rename(_filePath.c_str(), aside.c_str()) != 0 && pathExists(_filePath)) {
            platformLog(LOG_WARN, kTag, "cannot move the unreadable settings file aside");
        }
        // It may hold a pending purchase: as private as the store itself.
        ::chmod(aside.c_str(), S_IRUSR | S_IWUSR);
        // Cleared so that the move happens once; a later flush() would otherwise rename the good
        // file over the copy set aside.
        _unreadableFileKept = false;
    }
    // On failure _dirty stays set, so the next flush() tries again.
    if (!writePropertyListFile(_values, _filePath)) return false;
    _dirty = false;
    return true;
}

}  // namespace engine
