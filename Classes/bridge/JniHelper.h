#pragma once

#include <jni.h>

namespace dovunative {

// Tag of every line the host bridge writes to the platform log.
constexpr const char kBridgeLogTag[] = "dovunative";

// The host's virtual machine, kept from library load, and the calling thread's environment.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment. A thread unknown to the VM is attached, and detached again when it ends.
    // Null (after a log line) when there is no VM or the thread cannot be attached.
    static JNIEnv* getEnv();
};

}  // namespace dovunative

// Library load: keeps the VM for every later host call.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
