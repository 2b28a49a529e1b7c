/*
 * Keeps the VM pointer in an atomic that library load fills, and turns it into an environment for
 * whichever thread asks. A thread the VM does not know yet is attached on request, and a
 * thread-local object then detaches it when the thread ends.
 */
#include "bridge/JniHelper.h"

#include <atomic>

#include "engine/Log.h"

namespace dovunative {

namespace {

std::atomic<JavaVM*> g_javaVM{nullptr};

// A thread attached here must leave the VM before it ends, or the VM keeps a dead thread for good.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

thread_local ThreadAttachment t_attachment;

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_javaVM.store(vm); }

JavaVM* JniHelper::getJavaVM() { return g_javaVM.load(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    JNIEnv* env = nullptr;
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK && env) return env;
    engine::platformLog(engine::LOG_DEBUG, kBridgeLogTag, "Failed to get the environment using GetEnv()");
    if (!vm) return nullptr;
    env = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) {
        engine::platformLog(engine::LOG_DEBUG, kBridgeLogTag,
                            "Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    // Set only after a successful attach, so a thread the VM already knew, such as one of its own,
    // is not detached from here.
    t_attachment.vm = vm;
    return env;
}

}  // namespace dovunative

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    dovunative::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}
