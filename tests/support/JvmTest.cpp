/*
 * Sets up the shared JVM before each test and checks it afterwards. SetUp starts the JVM, or hands
 * the test to a child process when the running one has another class path. It then connects the
 * bridge, clears what earlier tests left and marks the end of the JVM's output so far. TearDown
 * judges only the output printed after that mark.
 */
#include "support/JvmTest.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bridge/JniHelper.h"

extern char** environ;

namespace testsupport {

namespace {

// Runs the current test alone in a new process of this binary; its exit status.
int runCurrentTestAlone() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string executable = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    char* argv[] = {executable.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, executable.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    // A child ended by a signal gives -1, as a failed spawn does, so only a normal exit with
    // status 0 counts as a pass.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void emptyDataDirectory() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(EmbeddedJvm::dataDirectory(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace

void JvmTest::SetUp() {
    // The child begins with no JVM started, so it goes past this branch and does not spawn
    // another.
    if (EmbeddedJvm::isStarted() && EmbeddedJvm::classPath() != _classPath) {
        ASSERT_EQ(runCurrentTestAlone(), 0) << "failed when run alone with the " << toString(_classPath);
        GTEST_SKIP() << "run alone with the " << toString(_classPath) << ", and passed";
    }
    ASSERT_NE(EmbeddedJvm::start(_classPath), nullptr) << "the test JVM did not start";
    _running = true;
    dovunative::JniHelper::setJavaVM(EmbeddedJvm::vm());
    HostRecord::reset();
    emptyDataDirectory();
    _outputMark = EmbeddedJvm::outputSize();
}

void JvmTest::TearDown() {
    // GoogleTest calls TearDown even when SetUp failed or skipped the test; there is nothing to
    // check then.
    if (!_running) return;
    JNIEnv* jni = env();
    // This comes first because the reset below makes JNI calls, which must not run with an
    // exception pending.
    if (jni->ExceptionCheck()) {
        jni->ExceptionDescribe();
        jni->ExceptionClear();
        ADD_FAILURE() << "a Java exception was left pending";
    }
    dovunative::JniHelper::setJavaVM(EmbeddedJvm::vm());
    HostRecord::reset();
    const std::string printed = EmbeddedJvm::output().substr(_outputMark);
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << "the JVM printed:\n" << printed;
    EXPECT_EQ(printed.find("FATAL"), std::string::npos) << "the JVM printed:\n" << printed;
}

}  // namespace testsupport
