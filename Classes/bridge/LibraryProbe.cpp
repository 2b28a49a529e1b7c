// The desktop host's check that the library is loaded and reaches it: answers what the host told the library
// through its own bridge.
#include <jni.h>

#include <string>

#include "bridge/JavaString.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_hostBridgeReport(JNIEnv* env, jclass) {
    const std::string report = std::string("online=") +
                               (dovunative::NativeCodeReachability::isOnline() ? "true" : "false") +
                               " app_version=" + dovunative::NativeCodeLauncher::getAppVersion();
    return dovunative::newJavaString(env, report);
}
