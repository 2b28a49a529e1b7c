/*
 * Runs one JVM inside the test process, calls the library's JNI_OnLoad on it and collects what the
 * JVM prints. start() does the work and fills the globals that the accessors merely read, so it
 * has to come first. Only the collected output has a lock, as JVM threads may print at any time.
 */
#include "support/EmbeddedJvm.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "bridge/JniHelper.h"

namespace testsupport {

namespace {

JavaVM* g_vm = nullptr;
// Belongs to the thread that called start(); JNI does not let another thread use it.
JNIEnv* g_env = nullptr;
// Reads Complete before any start too, so it tells something only once isStarted() is true.
HostClassPath g_classPath = HostClassPath::Complete;
std::string g_dataDirectory;

std::mutex g_outputMutex;
std::string g_output;

const char* jarOf(HostClassPath classPath) {
    switch (classPath) {
        case HostClassPath::Complete: return CORALUNE_HOST_JAR;
        case HostClassPath::WithoutReachability: return CORALUNE_HOST_JAR_WITHOUT_REACHABILITY;
        case HostClassPath::PartialLauncher: return CORALUNE_HOST_JAR_PARTIAL_LAUNCHER;
        case HostClassPath::LanguagelessLauncher: return CORALUNE_HOST_JAR_LANGUAGELESS_LAUNCHER;
    }
    return CORALUNE_HOST_JAR;
}

// Every line the JVM prints passes here (the "vfprintf" option), so tests can see the checker's warnings.
jint JNICALL keepJvmOutput(FILE* stream, const char* format, va_list args) {
    // Formatting uses up an argument list, so the measuring pass gets a copy and `args` stays
    // fresh for the second pass.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) return length;
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    {
        std::lock_guard<std::mutex> lock(g_outputMutex);
        g_output.append(text.data(), static_cast<std::size_t>(length));
    }
    std::fputs(text.data(), stream == stdout ? stdout : stderr);
    return length;
}

// Without a shut-down, the JVM's checker threads still run while the process exits and report its teardown.
void destroyJvm() {
    // Waits for Java threads that are not daemons, so one left running holds up the exit.
    if (g_vm) g_vm->DestroyJavaVM();
    g_vm = nullptr;
    g_env = nullptr;
}

void removeDataDirectory() {
    std::error_code ignored;
    // The error_code form does not throw on a failed removal; an exception leaving an exit handler
    // would terminate the process.
    std::filesystem::remove_all(g_dataDirectory, ignored);
}

bool makeDataDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/coralune-host-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs a writable string.
    if (!mkdtemp(pattern.data())) return false;
    g_dataDirectory = pattern;
    std::atexit(removeDataDirectory);
    return true;
}

}  // namespace

const char* toString(HostClassPath classPath) {
    switch (classPath) {
        case HostClassPath::Complete: return "complete host";
        case HostClassPath::WithoutReachability: return "host without NativeCodeReachability";
        case HostClassPath::PartialLauncher: return "host with a partial NativeCodeLauncher";
        case HostClassPath::LanguagelessLauncher: return "host with a NativeCodeLauncher lacking isSettingJapanese";
    }
    return "?";
}

JNIEnv* EmbeddedJvm::start(HostClassPath classPath) {
    if (g_vm) return g_env;
    if (!makeDataDirectory()) return nullptr;

    // The options point into these strings, which must stay alive and unchanged until
    // JNI_CreateJavaVM returns.
    std::string classPathOption = std::string("-Djava.class.path=") + jarOf(classPath);
    std::string dataDirectoryOption = "-Dcoralune.dataDir=" + g_dataDirectory;
    std::vector<JavaVMOption> options(6);
    options[0].optionString = const_cast<char*>("-Xcheck:jni");
    options[1].optionString = classPathOption.data();
    options[2].optionString = dataDirectoryOption.data();
    options[3].optionString = const_cast<char*>("-Xrs");
    options[4].optionString = const_cast<char*>("-XX:+UseSerialGC");
    options[5].optionString = const_cast<char*>("vfprintf");
    options[5].extraInfo = reinterpret_cast<void*>(&keepJvmOutput);

    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(options.size());
    arguments.options = options.data();
    // An option the JVM does not know makes the start fail instead of being skipped.
    arguments.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        g_vm = nullptr;
        return nullptr;
    }
    g_env = env;
    g_classPath = classPath;
    // Exit handlers run in reverse order of registration, so the JVM is gone before its data
    // directory is removed.
    std::atexit(destroyJvm);
    JNI_OnLoad(g_vm, nullptr);
    return g_env;
}

bool EmbeddedJvm::isStarted() { return g_vm != nullptr; }

HostClassPath EmbeddedJvm::classPath() { return g_classPath; }

JavaVM* EmbeddedJvm::vm() { return g_vm; }

JNIEnv* EmbeddedJvm::env() { return g_env; }

const std::string& EmbeddedJvm::dataDirectory() { return g_dataDirectory; }

std::string EmbeddedJvm::output() {
    std::lock_guard<std::mutex> lock(g_outputMutex);
    return g_output;
}

// The text only grows, so a size taken before a call marks where later output begins.
std::size_t EmbeddedJvm::outputSize() {
    std::lock_guard<std::mutex> lock(g_outputMutex);
    return g_output.size();
}

}  // namespace testsupport
