#pragma once

#include <string>

// Percent-encoding of form values as UTF-8 bytes, the way the host encodes
// them: letters, digits and ".-*_" stay, a blank becomes "+", every other
// byte "%XX" with upper-case hex digits.
std::string formEncode(const std::string& value);

// The bytes a form-encoded value stands for; false when `encoded` holds a
// character that a form value never shows raw, or a broken "%" escape.
bool formDecode(const std::string& encoded, std::string& value);

// The host's encoding of `value` when it is a faithful one; otherwise (the
// host call failed and answered "", or the host changed the value) our own.
std::string encodeFormValue(const std::string& value);
