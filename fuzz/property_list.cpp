// The property-list reader on any bytes, as the record store's file and the
// package's data lists reach it. A list it accepts must be one libplist reads
// no deeper than the reader goes (the byte scan refuses deeper ones before
// libplist, whose recursion they would overflow, builds them).
#include <plist/plist.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "engine/resources/PropertyList.h"

namespace {

constexpr int kReaderDepth = 128;

// How deep libplist's own tree goes (the root at 0), measured without recursion.
int treeDepth(plist_t root) {
    int deepest = 0;
    std::vector<std::pair<plist_t, int>> pending{{root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > deepest) deepest = depth;
        if (plist_get_node_type(node) == PLIST_ARRAY) {
            for (uint32_t i = 0; i < plist_array_get_size(node); ++i) {
                pending.emplace_back(plist_array_get_item(node, i), depth + 1);
            }
        } else if (plist_get_node_type(node) == PLIST_DICT) {
            plist_dict_iter iterator = nullptr;
            plist_dict_new_iter(node, &iterator);
            for (;;) {
                char* key = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, iterator, &key, &item);
                std::free(key);
                if (!item) break;
                pending.emplace_back(item, depth + 1);
            }
            std::free(iterator);
        }
    }
    return deepest;
}

}  // namespace

CORALUNE_FUZZ_TARGET {
    const std::string contents(reinterpret_cast<const char*>(data), size);
    engine::PlistValue value;
    if (!engine::parsePropertyList(contents, &value)) return;
    plist_t root = nullptr;
    plist_from_memory(contents.data(), static_cast<uint32_t>(contents.size()), &root);
    if (!root) return;
    const int depth = treeDepth(root);
    plist_free(root);
    if (depth > kReaderDepth) __builtin_trap();
    engine::propertyListToXml(value);
}
