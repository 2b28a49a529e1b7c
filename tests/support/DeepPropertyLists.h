#pragma once
// Property lists nested as deep as asked, in the XML and the binary form, as a
// damaged or hostile file in the app's storage may be.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// `levels` arrays one inside the other around a string, which lies at depth
// `levels` (the root at 0). Each array opens with `opening`, which may carry
// more than the tag itself.
inline std::string nestedXmlList(int levels, const std::string& opening = "<array>") {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    for (int i = 0; i < levels; ++i) text += opening;
    text += "<string>deep</string>";
    for (int i = 0; i < levels; ++i) text += "</array>";
    return text + "</plist>\n";
}

// A binary list of arrays given by the references of each (object 0 is the
// top); `strings` string objects "deep" follow them. Offsets and references
// take `width` bytes (more than 8 are padded with zeros in front).
inline std::string binaryList(const std::vector<std::vector<std::uint32_t>>& arrays, int strings, int width = 4) {
    auto append = [](std::string* out, std::uint64_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out->push_back(i < 8 ? static_cast<char>((value >> (8 * i)) & 0xFF) : 0);
    };
    std::string out = "bplist00";
    std::vector<std::uint64_t> offsets;
    for (const auto& references : arrays) {
        offsets.push_back(out.size());
        out.push_back(static_cast<char>(0xAF));  // an array with its length in the next integer
        out.push_back(static_cast<char>(0x12));
        append(&out, references.size(), 4);
        for (std::uint32_t reference : references) append(&out, reference, width);
    }
    for (int i = 0; i < strings; ++i) {
        offsets.push_back(out.size());
        out += "\x54" "deep";
    }
    const std::uint64_t table = out.size();
    for (std::uint64_t offset : offsets) append(&out, offset, width);
    out += std::string(6, '\0');
    out.push_back(static_cast<char>(width));  // offset width
    out.push_back(static_cast<char>(width));  // reference width
    append(&out, offsets.size(), 8);
    append(&out, 0, 8);  // the top object
    append(&out, table, 8);
    return out;
}

// `levels` arrays one inside the other around a string at depth `levels`.
inline std::string nestedBinaryList(int levels, int width = 4) {
    std::vector<std::vector<std::uint32_t>> arrays;
    for (int i = 0; i < levels; ++i) arrays.push_back({static_cast<std::uint32_t>(i + 1)});
    return binaryList(arrays, 1, width);
}

}  // namespace testsupport
