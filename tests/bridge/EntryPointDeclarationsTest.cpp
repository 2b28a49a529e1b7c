// The host's callback class declares the library's entry points as static native methods with their signatures.
#include <gtest/gtest.h>

#include <vector>

#include "support/JvmTest.h"

namespace {

class EntryPointDeclarations : public testsupport::JvmTest {
protected:
    bool isStaticNative(jclass declaring, jmethodID method) {
        jobject reflected = env()->ToReflectedMethod(declaring, method, JNI_TRUE);
        jclass methodClass = env()->FindClass("java/lang/reflect/Method");
        jmethodID getModifiers = env()->GetMethodID(methodClass, "getModifiers", "()I");
        const jint modifiers = env()->CallIntMethod(reflected, getModifiers);
        EXPECT_FALSE(env()->ExceptionCheck());
        env()->DeleteLocalRef(methodClass);
        env()->DeleteLocalRef(reflected);
        constexpr jint kStatic = 0x0008;
        constexpr jint kNative = 0x0100;
        return (modifiers & (kStatic | kNative)) == (kStatic | kNative);
    }
};

TEST_F(EntryPointDeclarations, EveryEntryPointIsAStaticNativeMethodWithItsSignature) {
    struct Declaration {
        const char* name;
        const char* signature;
    };
    const std::vector<Declaration> declarations = {
        {"getInAppWindowSizeWidth", "()I"},
        {"getInAppWindowSizeHeight", "()I"},
        {"getAspectRatio", "()F"},
        {"existOpenGLView", "()Z"},
        {"localizeMessage", "(I)Ljava/lang/String;"},
        {"reviewYes", "()V"},
        {"postedTweet", "()V"},
        {"setRegistrationId", "(Ljava/lang/String;)V"},
        {"notificationFriendRequest", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"checkReceipt", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"buyCancel", "()V"},
        {"changeStatusToInvalidForegroundRequest", "()V"},
        {"backPressedBridgeCpp", "()V"},
        {"end", "()V"},
    };
    jclass fromJava = env()->FindClass("jp/dovu/android/common/NativeCodeFromJava");
    ASSERT_NE(fromJava, nullptr);
    for (const Declaration& d : declarations) {
        SCOPED_TRACE(d.name);
        jmethodID method = env()->GetStaticMethodID(fromJava, d.name, d.signature);
        if (!method) {
            env()->ExceptionClear();
            ADD_FAILURE() << "missing " << d.name << d.signature;
            continue;
        }
        EXPECT_TRUE(isStaticNative(fromJava, method));
    }
    env()->DeleteLocalRef(fromJava);
}

}  // namespace
