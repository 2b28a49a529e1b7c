#pragma once

#include <cstdint>
#include <string>

namespace engine {
class String;
}

// The game's records on the device, over the engine's key-value store.
// Integers are the store's integers; longs and long longs are kept as their
// decimal text; texts as texts. Every write is flushed at once, so a record
// survives a crash right after it. Absent or unreadable records read as 0 or
// an empty text. Main thread only.
//
// Keys are fixed texts of the game (or printf patterns with a number); each
// key's owner says what it means: see PNRecordKeys.h.
class PNRecordIO {
public:
    static bool write(engine::String* key, int value);
    static int maxRecord(engine::String* key);
    static bool writeLong(engine::String* key, int64_t value);
    static int64_t maxRecordLong(engine::String* key);
    static bool writeLongLong(engine::String* key, long long value);
    static long long maxRecordLongLong(engine::String* key);
    static bool writeString(engine::String* key, const std::string& value);
    static std::string maxRecordString(engine::String* key);

    // The same with the key as a plain text.
    static bool write(const std::string& key, int value);
    static int maxRecord(const std::string& key);
    static bool writeLong(const std::string& key, int64_t value);
    static int64_t maxRecordLong(const std::string& key);
    static bool writeLongLong(const std::string& key, long long value);
    static long long maxRecordLongLong(const std::string& key);
    static bool writeString(const std::string& key, const std::string& value);
    static std::string maxRecordString(const std::string& key);

    PNRecordIO() = delete;
};
