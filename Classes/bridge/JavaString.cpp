/*
 * Converts text between the UTF-8 of the C++ side and the UTF-16 of Java strings. Both directions
 * go through single code points and replace malformed input with U+FFFD instead of failing. Going
 * through UTF-16 avoids JNI's own UTF functions, whose modified UTF-8 writes characters above
 * U+FFFF and the zero character differently from the standard form.
 */
#include "bridge/JavaString.h"

#include <climits>

namespace dovunative {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Code points from 0x10000 up become a surrogate pair: U+1F41F leaves 0xF41F, whose upper bits
// 0x3D give D83D and lower ten bits 0x1F give DC1F.
void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
}

// The lead byte carries the top bits and each following byte six more: U+3042 becomes E3 81 82.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Length of the sequence a lead byte starts and the allowed range of its second byte (which rules out
// overlong forms, surrogates and code points above U+10FFFF); 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead, unsigned char& secondMin, unsigned char& secondMax) {
    secondMin = 0x80;
    secondMax = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The narrowed limits sit exactly on the borders: E0 A0 80 is U+0800, ED 9F BF is U+D7FF,
        // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF.
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
        return 4;
    }
    return 0;
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(text.size());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        unsigned char secondMin, secondMax;
        const int length = sequenceLength(lead, secondMin, secondMax);
        char32_t code = length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        std::size_t next = i + 1;
        int taken = 1;
        // A broken sequence gives one replacement for its longest valid start.
        while (taken < length && next < size) {
            const auto byte = static_cast<unsigned char>(text[next]);
            const bool fits = taken == 1 ? (byte >= secondMin && byte <= secondMax) : isContinuation(byte);
            // The byte that does not fit is not consumed and is read again as a lead: E3 81 41
            // gives one U+FFFD and then the letter A.
            if (!fits) break;
            code = (code << 6) | (byte & 0x3F);
            ++next;
            ++taken;
        }
        // A byte that cannot lead has length 0, skips the loop and is replaced alone, so the index
        // moves on by at least one byte.
        appendUtf16(out, length > 0 && taken == length ? code : kReplacement);
        i = next;
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* text, std::size_t length) {
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        char32_t unit = text[i];
        // A high surrogate counts only with a low one right after it, which is consumed too: D83D
        // DC1F gives U+1F41F. A lone half falls through to the replacement.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            const char32_t low = text[++i];
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

// Null when the text has too many units for a jsize or the host cannot make the string; only the
// second case can leave an exception pending. The length is passed along, so embedded zero
// characters survive.
jstring newJavaString(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf8ToUtf16(text);
    if (units.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string javaStringToUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    if (length <= 0) return {};
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // Copies into our own buffer, so there are no borrowed characters to release.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&units[0]));
    return utf16ToUtf8(units.data(), units.size());
}

}  // namespace dovunative
