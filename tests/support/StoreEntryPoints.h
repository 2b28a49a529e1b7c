#pragma once
// The library's store entry points bound to the host's Java class, as the
// phone's loader binds them, so that the host stand-in's store can answer a
// purchase with a receipt or a cancel.

#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_checkReceipt(JNIEnv*, jclass, jstring,
                                                                                             jstring);
extern "C" JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_buyCancel(JNIEnv*, jclass);

namespace testsupport {

// False when the class is missing or the binding fails.
inline bool bindStoreEntryPoints(JNIEnv* env) {
    jclass fromJava = env->FindClass("jp/dovu/android/common/NativeCodeFromJava");
    if (!fromJava) return false;
    JNINativeMethod methods[] = {
        {const_cast<char*>("checkReceipt"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_jp_dovu_android_common_NativeCodeFromJava_checkReceipt)},
        {const_cast<char*>("buyCancel"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_jp_dovu_android_common_NativeCodeFromJava_buyCancel)},
    };
    const bool bound = env->RegisterNatives(fromJava, methods, 2) == JNI_OK;
    env->DeleteLocalRef(fromJava);
    return bound;
}

}  // namespace testsupport
