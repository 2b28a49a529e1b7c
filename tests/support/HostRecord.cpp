/*
 * Calls static methods of Java classes in the running test JVM over JNI and turns their results
 * into C++ values. Each HostRecord function builds a StaticMethod, which looks up the class and
 * method and fails the test when either is missing. The object must be tested as a bool before it
 * is used, and then makes one call that also reports a Java exception. Settings take another path:
 * they are Java system properties, and the value each had before goes on a file-wide list that
 * reset() plays back.
 */
#include "support/HostRecord.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <initializer_list>
#include <optional>
#include <utility>

#include "bridge/JavaString.h"
#include "support/EmbeddedJvm.h"

namespace testsupport {

namespace {

constexpr char kHostCalls[] = "jp/dovu/desktop/HostCalls";
constexpr char kSystem[] = "java/lang/System";
constexpr char kDesktopStore[] = "jp/dovu/desktop/DesktopStore";

// Settings changed through here, with the value each had before (none: unset).
std::vector<std::pair<std::string, std::optional<std::string>>> g_settingsChanged;

// A static method for the fixture's own calls; failing to find one is a fault of the test set-up.
class StaticMethod {
public:
    // Every early exit leaves _method null, so operator bool is false and the caller skips the
    // call. The failure is already recorded here, so callers need not report it again.
    StaticMethod(const char* className, const char* name, const char* signature) : _env(EmbeddedJvm::env()) {
        if (!_env) {
            ADD_FAILURE() << "the test JVM is not running";
            return;
        }
        _class = _env->FindClass(className);
        if (!_class) {
            // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
            // until it is cleared.
            _env->ExceptionClear();
            ADD_FAILURE() << "no class " << className << " on the class path";
            return;
        }
        _method = _env->GetStaticMethodID(_class, name, signature);
        if (!_method) {
            _env->ExceptionClear();
            ADD_FAILURE() << "no method " << name << signature << " in " << className;
        }
    }
    // Frees the argument texts and the class as soon as the call is done, so that repeated calls
    // from native code do not pile up local references. An object result is not among them and
    // stays with the caller.
    ~StaticMethod() {
        for (jobject text : _texts) _env->DeleteLocalRef(text);
        if (_class) _env->DeleteLocalRef(_class);
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return _method != nullptr; }
    JNIEnv* env() const { return _env; }

    // Calls with text arguments; an object result is a new local reference for the caller to delete.
    jobject callObject(std::initializer_list<std::string> texts) {
        prepare(texts);
        jobject result = _env->CallStaticObjectMethodA(_class, _method, _arguments.data());
        expectNoException();
        return result;
    }
    void callVoid(std::initializer_list<std::string> texts) {
        prepare(texts);
        _env->CallStaticVoidMethodA(_class, _method, _arguments.data());
        expectNoException();
    }
    jboolean callBoolean(std::initializer_list<std::string> texts) {
        prepare(texts);
        const jboolean result = _env->CallStaticBooleanMethodA(_class, _method, _arguments.data());
        expectNoException();
        return result;
    }
    jint callInt() {
        const jint result = _env->CallStaticIntMethodA(_class, _method, nullptr);
        expectNoException();
        return result;
    }

private:
    // Appends to the arguments instead of replacing them, so one object serves for one call with
    // texts. Each reference is kept twice: in _arguments for the call and in _texts for the
    // destructor.
    void prepare(std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) {
            jvalue value;
            value.l = dovunative::newJavaString(_env, text);
            _texts.push_back(value.l);
            _arguments.push_back(value);
        }
    }
    // Clearing the exception keeps the JNI calls that follow legal, the reference clean-up
    // included. The failure is not fatal, so the calling method still returns its result.
    void expectNoException() {
        if (!_env->ExceptionCheck()) return;
        _env->ExceptionDescribe();
        _env->ExceptionClear();
        ADD_FAILURE() << "the host stand-in threw";
    }

    JNIEnv* _env;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
    std::vector<jvalue> _arguments;
    std::vector<jobject> _texts;
};

// None means that the property is unset, or that the lookup failed, which has then been reported.
// A property set to an empty text comes back as an empty string, so the two can be told apart when
// it is restored.
std::optional<std::string> systemProperty(const std::string& name) {
    StaticMethod get(kSystem, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
    if (!get) return std::nullopt;
    auto value = static_cast<jstring>(get.callObject({name}));
    if (!value) return std::nullopt;
    std::string text = dovunative::javaStringToUtf8(get.env(), value);
    get.env()->DeleteLocalRef(value);
    return text;
}

// No value clears the property instead of setting it to an empty text. Both Java methods return
// the earlier value as a new local reference, which is dropped at once.
void setSystemProperty(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        StaticMethod set(kSystem, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
        if (set) set.env()->DeleteLocalRef(set.callObject({name, *value}));
    } else {
        StaticMethod clear(kSystem, "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;");
        if (clear) clear.env()->DeleteLocalRef(clear.callObject({name}));
    }
}

// The signature is built from the number of texts: none gives "()V", two give
// "(Ljava/lang/String;Ljava/lang/String;)V". The Java method must therefore return void and take
// only strings.
void callHostCalls(const char* name, std::initializer_list<std::string> texts) {
    std::string signature = "(";
    for (std::size_t i = 0; i < texts.size(); ++i) signature += "Ljava/lang/String;";
    signature += ")V";
    StaticMethod method(kHostCalls, name, signature.c_str());
    if (method) method.callVoid(texts);
}

}  // namespace

// GoogleTest finds this by its name and argument type and uses it in failure messages. A call with
// two arguments prints as Class.method("a", "b").
void PrintTo(const HostCallRecord& call, std::ostream* out) {
    *out << call.method << "(";
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        *out << (i ? ", " : "") << '"' << call.arguments[i] << '"';
    }
    *out << ")";
}

std::vector<HostCallRecord> HostRecord::calls() {
    std::vector<HostCallRecord> calls;
    StaticMethod method(kHostCalls, "calls", "()[[Ljava/lang/String;");
    if (!method) return calls;
    JNIEnv* env = method.env();
    auto all = static_cast<jobjectArray>(method.callObject({}));
    if (!all) return calls;
    const jsize count = env->GetArrayLength(all);
    for (jsize i = 0; i < count; ++i) {
        // Each row is one call: element 0 is the method name and the rest are its arguments in
        // order. The references are deleted within the loops, so a long record does not hold one
        // for every text.
        auto call = static_cast<jobjectArray>(env->GetObjectArrayElement(all, i));
        const jsize parts = env->GetArrayLength(call);
        HostCallRecord record;
        for (jsize p = 0; p < parts; ++p) {
            auto part = static_cast<jstring>(env->GetObjectArrayElement(call, p));
            std::string text = dovunative::javaStringToUtf8(env, part);
            env->DeleteLocalRef(part);
            if (p == 0) {
                record.method = std::move(text);
            } else {
                record.arguments.push_back(std::move(text));
            }
        }
        env->DeleteLocalRef(call);
        calls.push_back(std::move(record));
    }
    env->DeleteLocalRef(all);
    return calls;
}

void HostRecord::reset() {
    callHostCalls("reset", {});
    // Newest first, so that a setting changed twice ends at its first value. Unset, then "a", then
    // "b" leaves the entries none and "a"; going backwards restores "a" and then unsets it, while
    // going forwards would end at "a".
    for (auto it = g_settingsChanged.rbegin(); it != g_settingsChanged.rend(); ++it) {
        setSystemProperty(it->first, it->second);
    }
    g_settingsChanged.clear();
}

void HostRecord::answer(const std::string& method, const std::string& value) {
    callHostCalls("answer", {method, value});
}

void HostRecord::answerNull(const std::string& method) { callHostCalls("answerNull", {method}); }

void HostRecord::fail(const std::string& method) { callHostCalls("fail", {method}); }

// A failed lookup gives -1, which cannot be mistaken for a count of held texts.
int HostRecord::heldTexts() {
    StaticMethod method(kHostCalls, "heldTexts", "()I");
    return method ? method.callInt() : -1;
}

int HostRecord::storeWaitingProduct() {
    StaticMethod method(kDesktopStore, "waitingProduct", "()I");
    return method ? method.callInt() : 0;
}

bool HostRecord::storeCompletesPurchase(const std::string& purchaseData, const std::string& signature) {
    StaticMethod method(kDesktopStore, "completeWithReceipt", "(Ljava/lang/String;Ljava/lang/String;)Z");
    return method && method.callBoolean({purchaseData, signature});
}

bool HostRecord::storeCancelsPurchase() {
    StaticMethod method(kDesktopStore, "cancel", "()Z");
    return method && method.callBoolean({});
}

void HostRecord::setSetting(const std::string& name, const std::string& value) {
    // The old value has to be read before the next line overwrites it. Every change adds an entry,
    // even for a name already on the list.
    g_settingsChanged.emplace_back(name, systemProperty(name));
    setSystemProperty(name, value);
}

}  // namespace testsupport
