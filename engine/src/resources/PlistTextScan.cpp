#include "PlistTextScan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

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

// --- The binary form

// What the trailer says. Objects are looked for anywhere after the magic, as
// far as the parser might read them.
struct BinaryLayout {
    std::size_t trailer = 0;
    std::size_t offsetWidth = 0;
    std::size_t referenceWidth = 0;
    std::uint64_t objects = 0;
    std::uint64_t table = 0;
    std::uint64_t top = 0;

    // Where object `index` begins; false for an index or offset out of range.
    bool offsetOf(const Bytes& bytes, std::uint64_t index, std::size_t* out) const {
        std::uint64_t offset = 0;
        if (index >= objects ||
            !bytes.readUnsigned(static_cast<std::size_t>(table + index * offsetWidth), offsetWidth, &offset) ||
            offset < kBinaryMagicSize || offset >= bytes.size) {
            return false;
        }
        *out = static_cast<std::size_t>(offset);
        return true;
    }
};

// False when the trailer cannot be right. Offsets and references wider than
// eight bytes are taken as false too: libplist reads them, but no writer makes
// them and the scan could not follow them.
bool readLayout(const Bytes& bytes, BinaryLayout* layout) {
    if (bytes.size < kBinaryMagicSize + kTrailerSize) return false;
    layout->trailer = bytes.size - kTrailerSize;
    layout->offsetWidth = bytes.data[layout->trailer + 6];
    layout->referenceWidth = bytes.data[layout->trailer + 7];
    if (!bytes.readUnsigned(layout->trailer + 8, 8, &layout->objects) ||
        !bytes.readUnsigned(layout->trailer + 16, 8, &layout->top) ||
        !bytes.readUnsigned(layout->trailer + 24, 8, &layout->table)) {
        return false;
    }
    return layout->offsetWidth != 0 && layout->offsetWidth <= 8 && layout->referenceWidth != 0 &&
           layout->referenceWidth <= 8 && layout->table <= layout->trailer &&
           layout->objects <= (layout->trailer - layout->table) / layout->offsetWidth;
}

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

bool binaryHoldsNul(const Bytes& bytes, const BinaryLayout& layout) {
    for (std::uint64_t i = 0; i < layout.objects; ++i) {
        std::size_t offset = 0;
        if (layout.offsetOf(bytes, i, &offset) && stringObjectHoldsNul(bytes, offset)) return true;
    }
    return false;
}

// The nesting of the binary form, measured from the top object along the
// references as the parser follows them, without recursion. Objects may be
// shared, so the height of each container (the longest chain of values below
// it) and the number of values the parser makes of it (each share counted
// again, as the parser copies it) are kept by its offset and measured once.
class BinaryDepth {
public:
    BinaryDepth(const Bytes& bytes, const BinaryLayout& layout) : _bytes(bytes), _layout(layout) {}

    // True when the list is too deep or expands to too many values.
    bool refused() {
        if (visit(_layout.top) == Visit::Refused) return true;
        while (!_path.empty()) {
            Frame& frame = _path.back();
            if (frame.next == frame.references) {
                const Measure measure{frame.height, frame.values};
                _measures[frame.offset] = measure;
                _path.pop_back();
                if (!_path.empty() && !raise(measure)) return true;
                continue;
            }
            std::uint64_t index = 0;
            _bytes.readUnsigned(frame.start + static_cast<std::size_t>(frame.next) * _layout.referenceWidth,
                                _layout.referenceWidth, &index);
            ++frame.next;
            const Visit result = visit(index);
            if (result == Visit::Refused) return true;
            if (result == Visit::Measured && !raise(_measured)) return true;
        }
        return false;
    }

private:
    enum class Visit { Measured, Entered, Refused };
    static constexpr unsigned kMeasuring = ~0u;

    struct Measure {
        unsigned height;
        std::uint64_t values;
    };

    struct Frame {
        std::size_t offset;
        std::size_t start;
        std::uint64_t references;
        std::uint64_t next;
        unsigned height;
        std::uint64_t values;
    };

    // Adds a measured child to the container being read; false once the
    // container expands to more values than any list may hold.
    bool raise(const Measure& child) {
        Frame& parent = _path.back();
        parent.height = std::max(parent.height, child.height + 1);
        parent.values += child.values;
        return parent.values <= kMaxPropertyListValues;
    }

    // The object lies at depth _path.size(). Leaves, containers measured
    // before and objects the parser refuses are measured at once (height in
    // _measured); a new container is entered.
    Visit visit(std::uint64_t index) {
        const std::size_t depth = _path.size();
        _measured = Measure{0, 1};
        std::size_t offset = 0;
        if (!_layout.offsetOf(_bytes, index, &offset)) return Visit::Measured;
        const unsigned kind = _bytes.data[offset] & 0xF0;
        if (kind != 0xA0 && kind != 0xC0 && kind != 0xD0) return Visit::Measured;

        const auto known = _measures.find(offset);
        if (known != _measures.end()) {
            // A container inside itself never ends.
            if (known->second.height == kMeasuring) return Visit::Refused;
            _measured = known->second;
            return depth + _measured.height > static_cast<std::size_t>(kMaxPropertyListDepth) ? Visit::Refused
                                                                                               : Visit::Measured;
        }
        std::uint64_t count = 0;
        std::size_t start = 0;
        if (!objectLength(_bytes, offset, &count, &start) || start > _bytes.size) return Visit::Measured;
        const std::uint64_t fit = (_bytes.size - start) / _layout.referenceWidth;
        // A dictionary lists its keys, then its values.
        if (count > fit || (kind == 0xD0 && count > fit / 2)) return Visit::Measured;
        if (kind == 0xD0) count *= 2;
        if (count == 0) return Visit::Measured;
        if (depth + 1 > static_cast<std::size_t>(kMaxPropertyListDepth)) return Visit::Refused;
        // Objects written one after another list each reference once; more means
        // they overlap, and following them all would take quadratic time.
        if (count > _referencesLeft) return Visit::Refused;
        _referencesLeft -= count;
        _measures[offset] = Measure{kMeasuring, 0};
        _path.push_back(Frame{offset, start, count, 0, 0, 1});
        return Visit::Entered;
    }

    const Bytes& _bytes;
    const BinaryLayout& _layout;
    std::unordered_map<std::size_t, Measure> _measures;
    std::vector<Frame> _path;
    std::uint64_t _referencesLeft = _bytes.size;
    Measure _measured{0, 1};
};

bool binaryRefused(const Bytes& bytes) {
    BinaryLayout layout;
    if (!readLayout(bytes, &layout)) return true;
    return binaryHoldsNul(bytes, layout) || BinaryDepth(bytes, layout).refused();
}

// --- The XML form
//
// The scan reads the text as libplist does: a tag ends at the first '>'
// outside double quotes (so do processing instructions and the document type
// declaration); comments end at the first "-->"; character data is read inside
// texts only. Where the parser would stop with an error, what follows cannot
// nest, and the scan only has to err deeper.

bool startsWith(const Bytes& bytes, std::size_t at, const char* text) {
    const std::size_t length = std::strlen(text);
    return at <= bytes.size && bytes.size - at >= length && std::memcmp(bytes.data + at, text, length) == 0;
}

// Just past the first `text` at or after `from` (outside double quotes when
// `quoted`); the end when there is none.
std::size_t pastText(const Bytes& bytes, std::size_t from, const char* text, bool quoted) {
    bool inQuotes = false;
    for (std::size_t at = from; at < bytes.size; ++at) {
        if (quoted && bytes.data[at] == '"') inQuotes = !inQuotes;
        if (!inQuotes && bytes.data[at] == text[0] && startsWith(bytes, at, text)) return at + std::strlen(text);
    }
    return bytes.size;
}

// Just past the '>' that ends a tag, outside double quotes; at a '<' that
// begins another tag (the parser refuses the first), or the end. `empty`
// tells a tag closed by "/>".
std::size_t pastTag(const Bytes& bytes, std::size_t from, bool* empty) {
    *empty = false;
    bool inQuotes = false;
    for (std::size_t at = from; at < bytes.size; ++at) {
        const unsigned char c = bytes.data[at];
        if (c == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == '<') return at;
        if (c == '>') {
            *empty = bytes.data[at - 1] == '/';
            return at + 1;
        }
    }
    return bytes.size;
}

// After "<!DOCTYPE": its end, past an internal subset in brackets if it has one.
std::size_t pastDoctype(const Bytes& bytes, std::size_t from) {
    bool inQuotes = false;
    for (std::size_t at = from; at < bytes.size; ++at) {
        const unsigned char c = bytes.data[at];
        if (c == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == '>') return at + 1;
        if (c == '[') return pastText(bytes, at, "]>", true);
    }
    return bytes.size;
}

bool endsName(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '<' || c == '>';
}

bool isName(const Bytes& bytes, std::size_t start, std::size_t end, const char* name) {
    return end - start == std::strlen(name) && std::memcmp(bytes.data + start, name, end - start) == 0;
}

bool xmlTooDeep(const Bytes& bytes) {
    std::size_t depth = 0;
    // Inside a string, key, number, ...: its content holds no values.
    bool inText = false;
    std::size_t at = 0;
    for (;;) {
        const void* found = at < bytes.size ? std::memchr(bytes.data + at, '<', bytes.size - at) : nullptr;
        if (!found) return false;
        at = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - bytes.data);
        if (startsWith(bytes, at, "<!--")) {
            at = pastText(bytes, at + 4, "-->", false);
            continue;
        }
        if (startsWith(bytes, at, "<![CDATA[")) {
            at = pastText(bytes, at + 9, "]]>", false);
            continue;
        }
        if (startsWith(bytes, at, "<?")) {
            at = pastText(bytes, at + 2, "?>", true);
            continue;
        }
        if (startsWith(bytes, at, "<!DOCTYPE")) {
            at = pastDoctype(bytes, at + 9);
            continue;
        }
        const bool closing = startsWith(bytes, at, "</");
        const std::size_t nameStart = at + (closing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < bytes.size && !endsName(bytes.data[nameEnd])) ++nameEnd;
        bool empty = false;
        at = pastTag(bytes, nameEnd, &empty);

        const bool container = isName(bytes, nameStart, nameEnd, "array") || isName(bytes, nameStart, nameEnd, "dict");
        if (closing) {
            // A closing tag inside a text is that text's (or the parser stops there).
            if (inText) {
                inText = false;
            } else if (container && depth > 0) {
                --depth;
            }
            continue;
        }
        if (isName(bytes, nameStart, nameEnd, "plist")) continue;
        if (depth > static_cast<std::size_t>(kMaxPropertyListDepth)) return true;
        if (empty) continue;
        if (container) {
            ++depth;
        } else {
            inText = true;
        }
    }
}

}  // namespace

bool propertyListRefusedBeforeParsing(const std::string& contents) {
    const Bytes bytes{reinterpret_cast<const unsigned char*>(contents.data()), contents.size()};
    if (contents.compare(0, kBinaryMagicSize, kBinaryMagic) == 0) return binaryRefused(bytes);
    // XML admits no NUL character anywhere, escaped or not.
    return std::memchr(bytes.data, 0, bytes.size) != nullptr || xmlTooDeep(bytes);
}

}  // namespace engine
