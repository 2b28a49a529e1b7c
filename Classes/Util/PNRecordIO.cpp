#include "Util/PNRecordIO.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "engine/String.h"
#include "engine/resources/UserDefault.h"

namespace {

// A null key names no record: writes store nothing, reads give the default.
const std::string* keyText(engine::String* key) { return key ? &key->getString() : nullptr; }

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// Base-prefix rules ("0x" hexadecimal, a leading "0" octal); text that is no
// number, or one out of range, reads as 0.
long long parseNumber(const std::string& text) {
    if (text.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 0);
    if (end == text.c_str() || errno == ERANGE) return 0;
    return value;
}

}  // namespace

bool PNRecordIO::write(const std::string& key, int value) {
    store()->setIntegerForKey(key, value);
    store()->flush();
    return true;
}

int PNRecordIO::maxRecord(const std::string& key) { return store()->getIntegerForKey(key, 0); }

bool PNRecordIO::writeLong(const std::string& key, int64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    return writeString(key, text);
}

int64_t PNRecordIO::maxRecordLong(const std::string& key) {
    return static_cast<int64_t>(parseNumber(maxRecordString(key)));
}

bool PNRecordIO::writeLongLong(const std::string& key, long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    return writeString(key, text);
}

long long PNRecordIO::maxRecordLongLong(const std::string& key) { return parseNumber(maxRecordString(key)); }

bool PNRecordIO::writeString(const std::string& key, const std::string& value) {
    store()->setStringForKey(key, value);
    store()->flush();
    return true;
}

std::string PNRecordIO::maxRecordString(const std::string& key) { return store()->getStringForKey(key, std::string()); }

bool PNRecordIO::write(engine::String* key, int value) { return !keyText(key) || write(*keyText(key), value); }

int PNRecordIO::maxRecord(engine::String* key) { return keyText(key) ? maxRecord(*keyText(key)) : 0; }

bool PNRecordIO::writeLong(engine::String* key, int64_t value) {
    return !keyText(key) || writeLong(*keyText(key), value);
}

int64_t PNRecordIO::maxRecordLong(engine::String* key) { return keyText(key) ? maxRecordLong(*keyText(key)) : 0; }

bool PNRecordIO::writeLongLong(engine::String* key, long long value) {
    return !keyText(key) || writeLongLong(*keyText(key), value);
}

long long PNRecordIO::maxRecordLongLong(engine::String* key) {
    return keyText(key) ? maxRecordLongLong(*keyText(key)) : 0;
}

bool PNRecordIO::writeString(engine::String* key, const std::string& value) {
    return !keyText(key) || writeString(*keyText(key), value);
}

std::string PNRecordIO::maxRecordString(engine::String* key) {
    return keyText(key) ? maxRecordString(*keyText(key)) : std::string();
}
