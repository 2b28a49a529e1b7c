/*
 * Turns form values into percent-encoded text and back, byte by byte. encodeFormValue prefers the
 * host's encoding but decodes it again as a check, and falls back to formEncode when the round
 * trip does not give the original value.
 */
#include "network/FormEncoding.h"

#include "bridge/NativeCodeLauncher.h"

namespace {

bool isKeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '*' || c == '_';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string formEncode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Worst case: every byte becomes three characters.
    encoded.reserve(value.size() * 3);
    // Unsigned on purpose: a negative char would index outside kHex. Byte 0xE9 gives digits 14 and
    // 9, so "%E9".
    for (unsigned char c : value) {
        if (isKeptAsIs(c)) {
            encoded.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            encoded.push_back('+');
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[c >> 4]);
            encoded.push_back(kHex[c & 15]);
        }
    }
    return encoded;
}

bool formDecode(const std::string& encoded, std::string& value) {
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            // Both digits must exist: "%4" has size 2, so at i = 0 the test 2 >= 2 rejects it,
            // while "%41" passes.
            if (i + 2 >= encoded.size()) return false;
            const int high = hexValue(encoded[i + 1]);
            const int low = hexValue(encoded[i + 2]);
            if (high < 0 || low < 0) return false;
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else if (c == '+') {
            decoded.push_back(' ');
        } else if (isKeptAsIs(static_cast<unsigned char>(c))) {
            decoded.push_back(c);
        } else {
            return false;
        }
    }
    // Reached only after the whole text decoded, so a failure leaves the caller's value untouched.
    value.swap(decoded);
    return true;
}

std::string encodeFormValue(const std::string& value) {
    if (value.empty()) return value;
    // A failed host call answers "": sent as is, it would blank the field.
    // Whatever the host answers must stand for exactly the value.
    const std::string encoded = dovunative::NativeCodeLauncher::urlEncode(value);
    std::string decoded;
    if (encoded.empty() || !formDecode(encoded, decoded) || decoded != value) return formEncode(value);
    return encoded;
}
