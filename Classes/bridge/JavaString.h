#pragma once

#include <jni.h>

#include <cstddef>
#include <string>

namespace dovunative {

// Texts cross to the host as UTF-16, converted here rather than through the VM's "modified UTF-8", which
// differs from UTF-8 for characters beyond the BMP and rejects malformed bytes. Malformed input (stray bytes,
// lone surrogates) becomes U+FFFD.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const char16_t* text, std::size_t length);

// A new local host string; null when the host could not make one (an exception may then be pending).
jstring newJavaString(JNIEnv* env, const std::string& text);

// The host string's text, copied; empty for a null string.
std::string javaStringToUtf8(JNIEnv* env, jstring text);

}  // namespace dovunative
