/*
 * Builds the same property list in two forms, XML and binary, with NUL characters inside its keys
 * and strings. Callers write kNulMarker where a NUL belongs. The XML form is serialized first and
 * has its markers replaced in the finished text, while BinaryPlistWriter replaces them string by
 * string, before it writes each length. The writer numbers the objects as it walks the value,
 * collects their bytes in _objects, and then joins them with a table of their offsets.
 */
#pragma once
// Property list files whose keys or strings hold NUL characters, as a block
// zeroed by a power loss leaves them, in the XML and the binary form.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"

namespace testsupport {

// Written into keys and strings where the file is to hold a NUL character.
constexpr const char* kNulMarker = "@NUL@";

inline std::string withNulCharacters(std::string text) {
    const std::string marker = kNulMarker;
    // The search goes on just behind the NUL that was put in. "a@NUL@b" shrinks from seven
    // characters to three.
    for (std::string::size_type at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        text.replace(at, marker.size(), std::string(1, '\0'));
    }
    return text;
}

// A small binary property list writer: dictionaries, arrays, strings, integers
// and booleans, every string written with its NUL characters. Strings with
// bytes above 0x7F are written as UTF-16 (BMP only), as the binary form does.
class BinaryPlistWriter {
public:
    // The root is added first and so has index 0, which the trailer names as the top object.
    // Offsets count from the start of the file, so the first object lies at 8, right after the
    // header. Clearing _objects lets one writer be used again.
    std::string write(const engine::PlistValue& root) {
        _objects.clear();
        add(root);
        std::string out = "bplist00";
        std::vector<std::uint64_t> offsets;
        for (const std::string& object : _objects) {
            offsets.push_back(out.size());
            out += object;
        }
        const std::uint64_t table = out.size();
        for (std::uint64_t offset : offsets) appendUnsigned(&out, offset, 8);
        out += std::string(6, '\0');
        out += static_cast<char>(8);  // offset width
        out += static_cast<char>(4);  // reference width
        appendUnsigned(&out, _objects.size(), 8);
        appendUnsigned(&out, 0, 8);
        appendUnsigned(&out, table, 8);
        return out;
    }

private:
    // Writes the highest byte first: 258 in width 2 becomes 01 02. Bits above the width are
    // dropped.
    static void appendUnsigned(std::string* out, std::uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    // Lengths up to 14 fit in the low half of the marker byte, so five ASCII characters give 0x55.
    // From 15 on the low half is 0x0F and the length follows as an eight-byte integer: 20 gives
    // 0x5F, 0x13 and then the number.
    static void appendMarker(std::string* out, unsigned kind, std::uint64_t length) {
        if (length < 15) {
            out->push_back(static_cast<char>(kind | length));
            return;
        }
        out->push_back(static_cast<char>(kind | 0x0F));
        out->push_back(static_cast<char>(0x13));
        appendUnsigned(out, length, 8);
    }
    // A NUL counts as ASCII and stays in the text. In the UTF-16 form the length is the number of
    // two-byte units, not of bytes: C3 A9 becomes the single unit 00E9 with the marker 0x61.
    static std::string stringObject(const std::string& text) {
        bool ascii = true;
        for (unsigned char c : text) ascii = ascii && c < 0x80;
        std::string out;
        if (ascii) {
            appendMarker(&out, 0x50, text.size());
            return out + text;
        }
        std::string units;
        std::uint64_t count = 0;
        for (std::size_t i = 0; i < text.size(); ++count) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            std::uint32_t point = c;
            if (c >= 0xE0 && i + 2 < text.size()) {
                point = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
                i += 3;
            } else if (c >= 0xC0 && i + 1 < text.size()) {
                point = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
                i += 2;
            } else {
                i += 1;
            }
            appendUnsigned(&units, point, 2);
        }
        appendMarker(&out, 0x60, count);
        return out + units;
    }

    // Takes the index before the contents are known, so that a container comes before its
    // children.
    std::uint32_t reserve() {
        _objects.emplace_back();
        return static_cast<std::uint32_t>(_objects.size() - 1);
    }

    // The bytes are gathered in a local string and stored by index at the end, because adding
    // children grows _objects and could move its elements. A dictionary with one key and a true
    // value becomes object 0, its key object 1 and the value object 2.
    std::uint32_t add(const engine::PlistValue& value) {
        const std::uint32_t index = reserve();
        std::string object;
        switch (value.getType()) {
            case engine::PlistValue::Type::Boolean:
                object.push_back(static_cast<char>(value.asBool() ? 0x09 : 0x08));
                break;
            case engine::PlistValue::Type::Integer:
                object.push_back(static_cast<char>(0x13));
                appendUnsigned(&object, static_cast<std::uint64_t>(value.asInt64()), 8);
                break;
            case engine::PlistValue::Type::Array: {
                std::vector<std::uint32_t> items;
                for (const engine::PlistValue& item : value.asArray()) items.push_back(add(item));
                appendMarker(&object, 0xA0, items.size());
                for (std::uint32_t item : items) appendUnsigned(&object, item, 4);
                break;
            }
            case engine::PlistValue::Type::Dictionary: {
                std::vector<std::uint32_t> keys;
                std::vector<std::uint32_t> values;
                for (const auto& entry : value.asDictionary()) {
                    const std::uint32_t key = reserve();
                    _objects[key] = stringObject(withNulCharacters(entry.first));
                    keys.push_back(key);
                    values.push_back(add(entry.second));
                }
                // All key references come before all value references, in the same order, so
                // position i in both halves makes one entry.
                appendMarker(&object, 0xD0, keys.size());
                for (std::uint32_t key : keys) appendUnsigned(&object, key, 4);
                for (std::uint32_t item : values) appendUnsigned(&object, item, 4);
                break;
            }
            // Any other type is written as the text that asString() gives.
            default:
                object = stringObject(withNulCharacters(value.asString()));
                break;
        }
        _objects[index] = object;
        return index;
    }

    std::vector<std::string> _objects;
};

// The contents hold raw NULs, so they must be passed on with their length and not as a C string.
struct NulPropertyList {
    std::string label;
    std::string contents;
};

// `value` written as XML and as a binary list, each marker turned into a NUL.
inline std::vector<NulPropertyList> nulPropertyLists(const std::string& label, const engine::PlistValue& value) {
    return {{label + "Xml", withNulCharacters(engine::propertyListToXml(value))},
            {label + "Binary", BinaryPlistWriter().write(value)}};
}

}  // namespace testsupport
