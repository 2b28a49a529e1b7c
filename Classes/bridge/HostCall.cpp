/*
 * Carries one static Java call from lookup to result. The constructor finds the class and method,
 * the chained arg() calls fill a fixed array of JNI values, and one of the call methods passes
 * that array to the host. A failure at any stage makes ready() false, which turns the remaining
 * steps into no-ops, so callers can chain without checking. The signature must match both the
 * arguments pushed and the call method used, as nothing here compares them.
 */
#include "bridge/HostCall.h"

#include "bridge/JavaString.h"
#include "bridge/JniHelper.h"
#include "engine/Log.h"

namespace dovunative {

HostCall::HostCall(const char* classPath, const char* methodName, const char* signature)
    : _classPath(classPath), _methodName(methodName) {
    _env = JniHelper::getEnv();
    if (!_env) return;
    _class = _env->FindClass(classPath);
    if (!_class) {
        // The failed lookup leaves a Java exception pending, and most JNI functions may not be
        // called until it is cleared.
        _env->ExceptionClear();
        engine::platformLog(engine::LOG_DEBUG, kBridgeLogTag, "Failed to find class of %s", classPath);
        return;
    }
    _method = _env->GetStaticMethodID(_class, methodName, signature);
    if (!_method) {
        _env->ExceptionClear();
        engine::platformLog(engine::LOG_DEBUG, kBridgeLogTag, "Failed to find static method id of %s", methodName);
    }
}

HostCall::~HostCall() {
    if (!_env) return;
    // Deleted by hand because local references otherwise last until control returns to Java, which
    // would let them pile up in a long native loop. The method id is not a reference and needs no
    // release.
    for (int i = 0; i < _stringCount; ++i) _env->DeleteLocalRef(_strings[i]);
    if (_class) _env->DeleteLocalRef(_class);
}

void HostCall::push(jvalue value) {
    if (_argumentCount == kMaxArguments) {
        // A sixth argument fails the whole call instead of being dropped, so the host never runs
        // with a shortened list.
        _failed = true;
        return;
    }
    _arguments[_argumentCount++] = value;
}

HostCall& HostCall::arg(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    push(v);
    return *this;
}

HostCall& HostCall::arg(int value) {
    jvalue v;
    v.i = value;
    push(v);
    return *this;
}

HostCall& HostCall::arg(int64_t value) {
    jvalue v;
    v.j = value;
    push(v);
    return *this;
}

HostCall& HostCall::arg(float value) {
    jvalue v;
    v.f = value;
    push(v);
    return *this;
}

HostCall& HostCall::arg(const std::string& text) {
    // Also guards the environment pointer: a method can only have been found through a valid one.
    if (!ready()) return *this;
    // Checked before the string is made, so that each string created has a slot in the array from
    // which the destructor releases it.
    if (_argumentCount == kMaxArguments) {
        _failed = true;
        return *this;
    }
    jstring string = newJavaString(_env, text);
    if (!string) {
        _env->ExceptionClear();
        engine::platformLog(engine::LOG_DEBUG, kBridgeLogTag, "Failed to make a host string for %s", _methodName);
        _failed = true;
        return *this;
    }
    _strings[_stringCount++] = string;
    jvalue v;
    v.l = string;
    push(v);
    return *this;
}

// Has to follow the host call directly: the returned value means nothing when the method threw.
bool HostCall::hostThrew() {
    if (!_env->ExceptionCheck()) return false;
    _env->ExceptionClear();
    engine::platformLog(engine::LOG_DEBUG, kBridgeLogTag, "Exception thrown by static method %s of %s", _methodName,
                        _classPath);
    return true;
}

void HostCall::callVoid() {
    if (!ready()) return;
    _env->CallStaticVoidMethodA(_class, _method, _arguments);
    hostThrew();
}

bool HostCall::callBool() {
    if (!ready()) return false;
    const jboolean result = _env->CallStaticBooleanMethodA(_class, _method, _arguments);
    if (hostThrew()) return false;
    return result != JNI_FALSE;
}

int HostCall::callInt() {
    if (!ready()) return 0;
    const jint result = _env->CallStaticIntMethodA(_class, _method, _arguments);
    if (hostThrew()) return 0;
    return result;
}

int64_t HostCall::callLong() {
    if (!ready()) return 0;
    const jlong result = _env->CallStaticLongMethodA(_class, _method, _arguments);
    if (hostThrew()) return 0;
    return result;
}

float HostCall::callFloat() {
    if (!ready()) return 0.0f;
    const jfloat result = _env->CallStaticFloatMethodA(_class, _method, _arguments);
    if (hostThrew()) return 0.0f;
    return result;
}

std::string HostCall::callString() {
    if (!ready()) return {};
    jobject result = _env->CallStaticObjectMethodA(_class, _method, _arguments);
    // The exception is cleared first, since the string functions used for the conversion may not
    // run with one pending.
    const bool threw = hostThrew();
    std::string text;
    if (!threw) text = javaStringToUtf8(_env, static_cast<jstring>(result));
    // Released here because the destructor knows only the class and the argument strings.
    if (result) _env->DeleteLocalRef(result);
    return text;
}

}  // namespace dovunative
