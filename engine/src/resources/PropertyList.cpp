/*
 * Moves property lists between files, text and PlistValue trees, with libplist doing the parsing
 * and the XML output. Reading checks the raw text first, lets libplist build its tree, and then
 * copies that tree into a PlistValue recursively. Writing goes the other way: a libplist tree is
 * built from the value, turned into XML and handed to the atomic file writer. Both recursions stop
 * at kMaxPropertyListDepth, and small owner structs free what libplist allocates on every return
 * path.
 */
#include "engine/resources/PropertyList.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <plist/plist.h>

#include "engine/Log.h"
#include "engine/resources/AtomicFile.h"
#include "engine/resources/FileUtils.h"
#include "PlistTextScan.h"

namespace engine {

namespace {

const char* kTag = "PropertyList";

// Owns a whole tree through its root, since plist_free also frees the children. Must not be
// copied, or both copies would free the same tree.
struct PlistNode {
    plist_t node = nullptr;
    ~PlistNode() {
        if (node) plist_free(node);
    }
};

struct MallocText {
    char* text = nullptr;
    ~MallocText() { std::free(text); }
};

// Copies a node and everything below it. None stands for whatever has no counterpart here, such as
// dates and data, and the container cases drop it, so an array of 1, a date and 3 becomes 1, 3 and
// later items move up.
PlistValue fromNode(plist_t node, int depth) {
    if (!node || depth > kMaxPropertyListDepth) return PlistValue();
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            std::uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return PlistValue(value != 0);
        }
        case PLIST_UINT: {
            // libplist keeps signed values in two's complement.
            std::uint64_t value = 0;
            plist_get_uint_val(node, &value);
            // The cast restores the sign: a stored 2^64 - 1 comes out as -1.
            return PlistValue(static_cast<std::int64_t>(value));
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return PlistValue(value);
        }
        case PLIST_STRING: {
            // Read by length: the text getter aborts on an embedded NUL.
            std::uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            // strlen stops at the first NUL, so a shorter result than the stored length means
            // there is one inside the text.
            if (!text || std::strlen(text) != length) return PlistValue();
            return PlistValue(std::string(text, static_cast<std::size_t>(length)));
        }
        case PLIST_ARRAY: {
            PlistValue result{PlistValue::Array()};
            PlistValue::Array& array = result.mutableArray();
            std::uint32_t count = plist_array_get_size(node);
            // An upper bound only, as items that convert to None are skipped.
            array.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                // The item still belongs to the array node, so it is not freed here.
                PlistValue item = fromNode(plist_array_get_item(node, i), depth + 1);
                if (!item.isNone()) array.push_back(std::move(item));
            }
            return result;
        }
        case PLIST_DICT: {
            PlistValue result{PlistValue::Dictionary()};
            PlistValue::Dictionary& dictionary = result.mutableDictionary();
            plist_dict_iter iterator = nullptr;
            plist_dict_new_iter(node, &iterator);
            if (!iterator) return result;
            for (;;) {
                // Declared inside the loop because libplist allocates a new key for each entry;
                // the destructor frees it at the end of every pass, also on the break.
                MallocText key;
                plist_t item = nullptr;
                plist_dict_next_item(node, iterator, &key.text, &item);
                // A null item marks the end of the dictionary.
                if (!item) break;
                PlistValue converted = fromNode(item, depth + 1);
                if (key.text && !converted.isNone()) dictionary[key.text] = std::move(converted);
            }
            // libplist allocates the iterator with malloc and leaves it to the caller to free.
            std::free(iterator);
            return result;
        }
        default:
            return PlistValue();
    }
}

// `cut` is set when a text or key holds a NUL: XML has no way to write one.
plist_t toNode(const PlistValue& value, int depth, bool* cut) {
    // Null tells the calling container to leave the value out; `cut` stays as it is, so depth
    // alone does not make propertyListToXml give up the list.
    if (depth > kMaxPropertyListDepth) return nullptr;
    switch (value.getType()) {
        case PlistValue::Type::Boolean: return plist_new_bool(value.asBool() ? 1 : 0);
        case PlistValue::Type::Integer: return plist_new_uint(static_cast<std::uint64_t>(value.asInt64()));
        case PlistValue::Type::Real: return plist_new_real(value.asDouble());
        case PlistValue::Type::String:
            if (!propertyListCanHoldText(value.asString())) {
                *cut = true;
                return nullptr;
            }
            return plist_new_string(value.asString().c_str());
        case PlistValue::Type::Array: {
            plist_t array = plist_new_array();
            for (const PlistValue& item : value.asArray()) {
                plist_t child = toNode(item, depth + 1, cut);
                // The array takes ownership of the child, so freeing the root later frees it too.
                if (child) plist_array_append_item(array, child);
            }
            return array;
        }
        case PlistValue::Type::Dictionary: {
            plist_t dictionary = plist_new_dict();
            for (const auto& entry : value.asDictionary()) {
                if (!propertyListCanHoldText(entry.first)) {
                    *cut = true;
                    // Building goes on with the next entry, but the flag makes propertyListToXml
                    // throw the finished tree away.
                    continue;
                }
                plist_t child = toNode(entry.second, depth + 1, cut);
                if (child) plist_dict_set_item(dictionary, entry.first.c_str(), child);
            }
            return dictionary;
        }
        default: return nullptr;
    }
}

}  // namespace

// libplist takes texts as C strings, which would end at the NUL.
bool propertyListCanHoldText(const std::string& text) { return text.find('\0') == std::string::npos; }

// Resets `out` before anything can fail, so a false return leaves None there and not an old value.
bool parsePropertyList(const std::string& contents, PlistValue* out) {
    *out = PlistValue();
    // plist_from_memory takes a 32-bit length, and a larger size would be truncated by the cast
    // below.
    if (contents.empty() || contents.size() > std::numeric_limits<std::uint32_t>::max()) return false;
    // A zero-filled block (a write cut by power loss) or deep nesting makes the file unreadable, not fatal.
    if (propertyListRefusedBeforeParsing(contents)) return false;
    PlistNode root;
    plist_from_memory(contents.data(), static_cast<std::uint32_t>(contents.size()), &root.node);
    if (!root.node) return false;
    *out = fromNode(root.node, 0);
    // A root that parses but converts to None, such as a lone date, counts as failure.
    return !out->isNone();
}

std::string propertyListToXml(const PlistValue& value) {
    PlistNode root;
    bool cut = false;
    root.node = toNode(value, 0, &cut);
    if (!root.node) return std::string();
    // Gives up the whole list, so that no file is written with entries silently missing.
    if (cut) {
        platformLog(LOG_WARN, kTag, "a text or key holds a NUL character and cannot be written");
        return std::string();
    }
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root.node, &xml, &length);
    // Copied by length before the buffer goes back to libplist, which allocated it.
    std::string text = xml ? std::string(xml, length) : std::string();
    if (xml) plist_to_xml_free(xml);
    return text;
}

bool readPropertyListFile(const std::string& filename, PlistValue* out) {
    *out = PlistValue();
    std::string contents;
    // An unreadable file returns without the warning below, which is kept for contents that do not
    // parse.
    if (!FileUtils::getInstance()->readFile(filename, &contents)) return false;
    if (!parsePropertyList(contents, out)) {
        platformLog(LOG_WARN, kTag, "%s is no property list", filename.c_str());
        return false;
    }
    return true;
}

bool writePropertyListFile(const PlistValue& value, const std::string& fullPath) {
    std::string xml = propertyListToXml(value);
    // Empty text means the conversion failed; returning here leaves the file at fullPath
    // untouched.
    if (xml.empty()) return false;
    return writeFileAtomically(fullPath, xml.data(), xml.size());
}

}  // namespace engine
