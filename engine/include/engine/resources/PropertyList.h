#pragma once

#include <string>

#include "engine/resources/PlistValue.h"

namespace engine {

// Property-list files (XML, binary accepted on reading) through libplist.
// Dates, data and uid entries have no PlistValue kind and are left out.

// False when the text is no property list, or one nested deeper than the
// reader goes (128 levels below the root); *out is then None.
bool parsePropertyList(const std::string& contents, PlistValue* out);
// False for a text or key XML cannot hold: one with a NUL character.
bool propertyListCanHoldText(const std::string& text);
// The XML text; empty for a None value, or one with a NUL character in a text
// or key (XML cannot hold it: the value is refused rather than cut).
std::string propertyListToXml(const PlistValue& value);

// Reads a file named as FileUtils finds it (package name or full path).
bool readPropertyListFile(const std::string& filename, PlistValue* out);
// Writes XML atomically to a full path; false (and nothing written) for a
// value propertyListToXml refuses, or on failure.
bool writePropertyListFile(const PlistValue& value, const std::string& fullPath);

}  // namespace engine
