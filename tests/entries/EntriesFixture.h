#pragma once
// Calls the library's entry points as the host does: through the static native methods of
// jp.dovu.android.common.NativeCodeFromJava, which the VM resolves by their exported names once the library is
// loaded on behalf of the application class loader. The game launches through the renderer entry where a test
// needs it (LaunchTest); every test starts and ends without a game core.

#include <gtest/gtest.h>
#include <jni.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "launch/LaunchFixture.h"
#include "model/GameCore.h"

namespace entriestest {

// Loads the library into the VM once per process, through the loader class defined in the application class
// loader (the library is already mapped into this process, so the VM gets the same copy). False after a failure.
inline bool loadLibraryForHost(JNIEnv* env) {
    static bool loaded = false;
    if (loaded) return true;
    std::ifstream classFile(ENTRIES_LOADER_CLASS_FILE, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(classFile)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return false;

    // Every step checks for an exception before the next JNI call, as the JNI checker requires.
    auto failed = [env] {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionDescribe();
        env->ExceptionClear();
        return true;
    };
    jclass classLoader = env->FindClass("java/lang/ClassLoader");
    if (failed() || !classLoader) return false;
    jmethodID systemLoader = env->GetStaticMethodID(classLoader, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject appLoader = failed() || !systemLoader ? nullptr : env->CallStaticObjectMethod(classLoader, systemLoader);
    env->DeleteLocalRef(classLoader);
    if (failed() || !appLoader) return false;
    jclass loading = env->DefineClass("jp/dovu/test/LibraryLoading", appLoader,
                                      reinterpret_cast<const jbyte*>(bytes.data()), static_cast<jsize>(bytes.size()));
    env->DeleteLocalRef(appLoader);
    if (failed() || !loading) return false;
    jmethodID load = env->GetStaticMethodID(loading, "load", "(Ljava/lang/String;)V");
    jstring path = failed() || !load ? nullptr : env->NewStringUTF(CORALUNE_LIBRARY_FILE);
    if (!failed() && path) env->CallStaticVoidMethod(loading, load, path);
    loaded = !failed() && path;
    if (path) env->DeleteLocalRef(path);
    env->DeleteLocalRef(loading);
    return loaded;
}

class EntryPointTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(loadLibraryForHost(env())) << "the library could not be loaded for the host";
        _fromJava = env()->FindClass("jp/dovu/android/common/NativeCodeFromJava");
        ASSERT_NE(_fromJava, nullptr);
        GameCore::releaseGameCore();
    }

    void TearDown() override {
        GameCore::releaseGameCore();
        if (_fromJava) env()->DeleteLocalRef(_fromJava);
        _fromJava = nullptr;
        LaunchTest::TearDown();
    }

    jint callInt(const char* method) {
        jmethodID id = find(method, "()I");
        if (!id) return 0;
        const jint result = env()->CallStaticIntMethod(_fromJava, id);
        expectNoException(method);
        return result;
    }

    jfloat callFloat(const char* method) {
        jmethodID id = find(method, "()F");
        if (!id) return 0.f;
        const jfloat result = env()->CallStaticFloatMethod(_fromJava, id);
        expectNoException(method);
        return result;
    }

    bool callBoolean(const char* method) {
        jmethodID id = find(method, "()Z");
        if (!id) return false;
        const jboolean result = env()->CallStaticBooleanMethod(_fromJava, id);
        expectNoException(method);
        return result == JNI_TRUE;
    }

    void callVoid(const char* method) {
        jmethodID id = find(method, "()V");
        if (!id) return;
        env()->CallStaticVoidMethod(_fromJava, id);
        expectNoException(method);
    }

    // A method of text arguments; an empty optional passes a null string.
    void callWithTexts(const char* method, std::initializer_list<std::optional<std::u16string>> texts) {
        std::string signature = "(";
        std::vector<jvalue> arguments;
        for (const auto& text : texts) {
            signature += "Ljava/lang/String;";
            jvalue value{};
            value.l = text ? env()->NewString(reinterpret_cast<const jchar*>(text->data()),
                                              static_cast<jsize>(text->size()))
                           : nullptr;
            arguments.push_back(value);
        }
        signature += ")V";
        if (jmethodID id = find(method, signature.c_str())) {
            env()->CallStaticVoidMethodA(_fromJava, id, arguments.data());
            expectNoException(method);
        }
        for (const jvalue& value : arguments) {
            if (value.l) env()->DeleteLocalRef(value.l);
        }
    }

    // localizeMessage's answer as the host's UTF-16 units; empty optional for a null answer.
    std::optional<std::u16string> localizeMessage(jint messageId) {
        jmethodID id = find("localizeMessage", "(I)Ljava/lang/String;");
        if (!id) return std::nullopt;
        auto* answer = static_cast<jstring>(env()->CallStaticObjectMethod(_fromJava, id, messageId));
        expectNoException("localizeMessage");
        if (!answer) return std::nullopt;
        std::u16string units(static_cast<std::size_t>(env()->GetStringLength(answer)), u'\0');
        env()->GetStringRegion(answer, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
        env()->DeleteLocalRef(answer);
        return units;
    }

private:
    jmethodID find(const char* method, const char* signature) {
        jmethodID id = env()->GetStaticMethodID(_fromJava, method, signature);
        if (!id) {
            env()->ExceptionClear();
            ADD_FAILURE() << "no method " << method << signature;
        }
        return id;
    }

    void expectNoException(const char* method) {
        if (!env()->ExceptionCheck()) return;
        env()->ExceptionDescribe();
        env()->ExceptionClear();
        ADD_FAILURE() << method << " left a Java exception (an entry point not found by its name?)";
    }

    jclass _fromJava = nullptr;
};

}  // namespace entriestest
