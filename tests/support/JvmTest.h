#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <cstddef>

#include "support/EmbeddedJvm.h"
#include "support/HostRecord.h"

namespace testsupport {

// Base of tests that talk to the host through the library's bridge. Each test starts from an empty host record
// and an empty data directory, and fails when it leaves a Java exception pending or when the JNI checker warned while it ran.
//
// CTest runs every test in its own process; when a test binary runs all its tests in one process and a test
// needs another class path than the running JVM has, the test is run again alone in a child process.
class JvmTest : public ::testing::Test {
protected:
    explicit JvmTest(HostClassPath classPath = HostClassPath::Complete) : _classPath(classPath) {}

    void SetUp() override;
    void TearDown() override;

    JNIEnv* env() const { return EmbeddedJvm::env(); }

private:
    HostClassPath _classPath;
    std::size_t _outputMark = 0;
    bool _running = false;
};

}  // namespace testsupport
