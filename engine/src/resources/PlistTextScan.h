#pragma once

#include <string>

namespace engine {

// True when a string or key of the property list text holds a NUL character.
// libplist aborts on such text in its getters, so these files are refused
// before they reach it. Malformed structure is left for the parser to refuse.
bool propertyListHoldsNul(const std::string& contents);

}  // namespace engine
