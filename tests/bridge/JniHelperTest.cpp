// Library load keeps the VM; threads the VM does not know are attached for a call and detached when they end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "bridge/JniHelper.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/Log.h"
#include "support/JvmTest.h"

namespace {

using dovunative::JniHelper;
using testsupport::EmbeddedJvm;
using testsupport::HostRecord;

class LibraryLoad : public testsupport::JvmTest {
protected:
    // Java threads of the main thread group, where attached threads go.
    int javaThreadCount() {
        jclass thread = env()->FindClass("java/lang/Thread");
        jmethodID activeCount = env()->GetStaticMethodID(thread, "activeCount", "()I");
        const jint count = env()->CallStaticIntMethod(thread, activeCount);
        EXPECT_FALSE(env()->ExceptionCheck());
        env()->DeleteLocalRef(thread);
        return count;
    }
};

TEST_F(LibraryLoad, KeepsTheVirtualMachineAndAnswersJni14) {
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JNI_OnLoad(EmbeddedJvm::vm(), nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(JniHelper::getJavaVM(), EmbeddedJvm::vm());
    EXPECT_EQ(JniHelper::getEnv(), env());
    EXPECT_TRUE(dovunative::NativeCodeReachability::isOnline());
}

TEST_F(LibraryLoad, AThreadUnknownToTheVmIsAttachedForItsCallsAndDetachedWhenItEnds) {
    const int threadsBefore = javaThreadCount();
    engine::LogCapture log;
    bool first = false;
    bool second = false;
    bool sameEnvironment = false;
    std::thread worker([&] {
        first = dovunative::NativeCodeReachability::isOnline();
        JNIEnv* attached = JniHelper::getEnv();
        second = dovunative::NativeCodeReachability::isOnline();
        sameEnvironment = attached != nullptr && attached == JniHelper::getEnv();
    });
    worker.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(sameEnvironment);
    EXPECT_EQ(HostRecord::calls().size(), 2u);
    // Only the first look-up on the new thread finds no environment.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Failed to get the environment using GetEnv()");
    EXPECT_EQ(javaThreadCount(), threadsBefore);
}

}  // namespace
