#pragma once

#include <string>

#include "engine/resources/PlistValue.h"

namespace engine {

// Property-list files (XML, binary accepted on reading) through libplist.
// Dates, data and uid entries have no PlistValue kind and are left out.

// False when the text is no property list; *out is then None.
bool parsePropertyList(const std::string& contents, PlistValue* out);
// The XML text; empty for a None value.
std::string propertyListToXml(const PlistValue& value);

// Reads a file named as FileUtils finds it (package name or full path).
bool readPropertyListFile(const std::string& filename, PlistValue* out);
// Writes XML atomically to a full path; false for a None value or on failure.
bool writePropertyListFile(const PlistValue& value, const std::string& fullPath);

}  // namespace engine
