#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

// The brace texts of sheet files: "{x,y}", "{w,h}" and "{{x,y},{w,h}}".
// False (output untouched) when the text does not hold exactly the numbers
// expected or a number is not finite.
bool parsePointText(const std::string& text, Vec2* out);
bool parseSizeText(const std::string& text, Size* out);
bool parseRectText(const std::string& text, Rect* out);

}  // namespace engine
