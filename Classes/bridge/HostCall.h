#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

namespace dovunative {

// One call of a static method of a host class. Every call looks the class and the method up anew, turns the
// arguments into host values, calls, and releases every local reference it made. Whatever fails on the way (no
// environment, no class, no method, no host string, an exception thrown by the host) is logged by class and
// method name only (arguments may be secrets) and leaves no exception pending; the call then answers the
// default of its type: false, 0, 0.0 or an empty text.
//
//     return HostCall("jp/dovu/android/common/NativeCodeLauncher", "urlEncode",
//                     "(Ljava/lang/String;)Ljava/lang/String;").arg(text).callString();
class HostCall {
public:
    HostCall(const char* classPath, const char* methodName, const char* signature);
    ~HostCall();
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;

    // Arguments in the order of the signature.
    HostCall& arg(bool value);
    HostCall& arg(int value);
    HostCall& arg(int64_t value);
    HostCall& arg(float value);
    HostCall& arg(const std::string& text);
    HostCall& arg(const char* text) = delete;  // would silently pick the bool overload

    void callVoid();
    bool callBool();
    int callInt();
    int64_t callLong();
    float callFloat();
    std::string callString();

private:
    static constexpr int kMaxArguments = 5;

    bool ready() const { return _method != nullptr && !_failed; }
    void push(jvalue value);
    // Clears and logs an exception the host method threw; true when there was one.
    bool hostThrew();

    const char* _classPath;
    const char* _methodName;
    JNIEnv* _env = nullptr;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
    bool _failed = false;
    jvalue _arguments[kMaxArguments] = {};
    int _argumentCount = 0;
    jstring _strings[kMaxArguments] = {};
    int _stringCount = 0;
};

}  // namespace dovunative
