#pragma once

#include <jni.h>

#include <cstddef>
#include <string>

namespace testsupport {

// What the test JVM's class path holds: the host stand-in, whole or lacking a class or a method.
enum class HostClassPath {
    Complete,
    WithoutReachability,  // no jp.dovu.android.common.NativeCodeReachability
    PartialLauncher,      // an older NativeCodeLauncher: no getAppVersion, getOSVersion answering a double
    LanguagelessLauncher,  // the NativeCodeLauncher without isSettingJapanese
};

const char* toString(HostClassPath classPath);

// The one JVM of a test process, started on first use with -Xcheck:jni, the chosen class path and a fresh data
// directory for the host; the library's JNI_OnLoad then runs on it, as on the phone. A process can start a JVM
// only once, so the first start fixes the class path.
class EmbeddedJvm {
public:
    // Starts the JVM when none runs; the main thread's environment, or null when the JVM could not start.
    static JNIEnv* start(HostClassPath classPath);
    static bool isStarted();
    static HostClassPath classPath();
    static JavaVM* vm();
    static JNIEnv* env();
    // The host app's data directory, removed when the process ends.
    static const std::string& dataDirectory();

    // What the JVM itself printed (the JNI checker's warnings among it); also echoed to standard error.
    static std::string output();
    static std::size_t outputSize();
};

}  // namespace testsupport
