#include "PlistTextScan.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr char kBinaryMagic[] = "bplist00";
constexpr std::size_t kBinaryMagicSize = sizeof kBinaryMagic - 1;
constexpr std::size_t kTrailerSize = 32;

struct Bytes {
    const unsigned char* data;
    std::size_t size;

    // Big-endian unsigned integer of `width` bytes at `offset`; false when out of range.
    bool readUnsigned(std::size_t offset, std::size_t width, std::uint64_t* out) const {
        if (width == 0 || width > 8 || offset > size || size - offset < width) return false;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value = (value << 8) | data[offset + i];
        *out = value;
        return true;
    }
};

// Reads the length of the object whose marker is at `offset`; `start` receives
// where its contents begin.
bool objectLength(const Bytes& bytes, std::size_t offset, std::uint64_t* length, std::size_t* start) {
    const unsigned nibble = bytes.data[offset] & 0x0F;
    if (nibble != 0x0F) {
        *length = nibble;
        *start = offset + 1;
        return true;
    }
    std::uint64_t marker = 0;
    if (!bytes.readUnsigned(offset + 1, 1, &marker) || (marker & 0xF0) != 0x10) return false;
    const std::size_t width = std::size_t{1} << (marker & 0x0F);
    if (!bytes.readUnsigned(offset + 2, width, length)) return false;
    *start = offset + 2 + width;
    return true;
}

bool stringObjectHoldsNul(const Bytes& bytes, std::size_t offset) {
    const unsigned kind = bytes.data[offset] & 0xF0;
    if (kind != 0x50 && kind != 0x60) return false;
    std::uint64_t length = 0;
    std::size_t start = 0;
    if (!objectLength(bytes, offset, &length, &start) || start > bytes.size) return false;
    const std::size_t unit = kind == 0x60 ? 2 : 1;
    const std::size_t available = (bytes.size - start) / unit;
    const std::size_t units = length < available ? static_cast<std::size_t>(length) : available;
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned char* at = bytes.data + start + i * unit;
        if (at[0] == 0 && (unit == 1 || at[1] == 0)) return true;
    }
    return false;
}

bool binaryHoldsNul(const Bytes& bytes) {
    if (bytes.size < kBinaryMagicSize + kTrailerSize) return false;
    const std::size_t trailer = bytes.size - kTrailerSize;
    const std::size_t offsetWidth = bytes.data[trailer + 6];
    std::uint64_t objects = 0;
    std::uint64_t table = 0;
    if (!bytes.readUnsigned(trailer + 8, 8, &objects) || !bytes.readUnsigned(trailer + 24, 8, &table)) return false;
    if (offsetWidth == 0 || offsetWidth > 8 || table > trailer || objects > (trailer - table) / offsetWidth) {
        return false;
    }
    for (std::uint64_t i = 0; i < objects; ++i) {
        std::uint64_t offset = 0;
        bytes.readUnsigned(static_cast<std::size_t>(table + i * offsetWidth), offsetWidth, &offset);
        if (offset < kBinaryMagicSize || offset >= trailer) continue;
        if (stringObjectHoldsNul(bytes, static_cast<std::size_t>(offset))) return true;
    }
    return false;
}

}  // namespace

bool propertyListHoldsNul(const std::string& contents) {
    const Bytes bytes{reinterpret_cast<const unsigned char*>(contents.data()), contents.size()};
    if (contents.compare(0, kBinaryMagicSize, kBinaryMagic) == 0) return binaryHoldsNul(bytes);
    // XML admits no NUL character anywhere, escaped or not.
    return std::memchr(bytes.data, 0, bytes.size) != nullptr;
}

}  // namespace engine
