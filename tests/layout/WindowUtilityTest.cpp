// The layout factors: positions follow the design size over 960 × 640, sizes the art size.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "Util/WindowUtility.h"

// Checks the factors that WindowUtility keeps for the whole process, both their starting values
// and those calculated from a design size. The fixture calculates factors itself, so the starting
// values can only be seen in a process where no other test has run. The first test therefore
// starts this binary again for itself alone and passes on the exit code, while the others use the
// fixture.
extern char** environ;

namespace {

// Tells the child to check the factors; without it each child would start another.
constexpr char kFreshProcessVariable[] = "CORALUNE_LAYOUT_FRESH_PROCESS";

// Runs the current test again in a new process of this binary, with the marker variable set.
int runInFreshProcess() {
    // Set only while a test is running, so this helper has to be called from a test body.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string executable = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<std::string> environment = {std::string(kFreshProcessVariable) + "=1"};
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    // The pointers are taken once the list is complete, since a growing vector moves its strings
    // and would leave them dangling.
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {executable.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, executable.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    // A child ended by a signal has no exit code and gives -1, so a crash cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowUtilityFreshProcess, EveryFactorIsOneBeforeTheLaunchSetsThem) {
    if (!std::getenv(kFreshProcessVariable)) {
        ASSERT_EQ(runInFreshProcess(), 0);
        return;
    }
    EXPECT_FLOAT_EQ(WindowUtility::resizeX(10), 10.f);
    EXPECT_FLOAT_EQ(WindowUtility::resizeY(10), 10.f);
    EXPECT_FLOAT_EQ(WindowUtility::relocationX(10), 10.f);
    EXPECT_FLOAT_EQ(WindowUtility::relocationY(10), 10.f);
    EXPECT_TRUE(WindowUtility::isHD());
}

TEST_F(LayoutTest, FactorsFollowTheDesignSizesOfTheLaunch) {
    struct FactorCase {
        float designWidth, designHeight;
        float positionX, positionY, sizeX, sizeY;
        bool hd;
    };
    const std::vector<FactorCase> cases = {
        {1024, 640, 1.0667f, 1.f, 1.f, 1.f, true},     {1080, 640, 1.125f, 1.f, 1.f, 1.f, true},
        {1136, 640, 1.1833f, 1.f, 1.f, 1.f, true},     {512, 320, 0.5333f, 0.5f, 0.5f, 0.5f, false},
        {540, 320, 0.5625f, 0.5f, 0.5f, 0.5f, false},  {568, 320, 0.5917f, 0.5f, 0.5f, 0.5f, false},
        {960, 640, 1.f, 1.f, 1.f, 1.f, true},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.designWidth) + " x " + std::to_string(c.designHeight));
        WindowUtility::calculateDisplayScale(c.designWidth, c.designHeight);
        // The table holds four decimals, such as 1.0667 for 1024 / 960, hence the tolerance.
        EXPECT_NEAR(WindowUtility::relocationX(1), c.positionX, 1e-4);
        EXPECT_NEAR(WindowUtility::relocationY(1), c.positionY, 1e-4);
        EXPECT_FLOAT_EQ(WindowUtility::resizeX(1), c.sizeX);
        EXPECT_FLOAT_EQ(WindowUtility::resizeY(1), c.sizeY);
        EXPECT_EQ(WindowUtility::isHD(), c.hd);
        // The far corner of the 960 × 640 base has to land on the corner of the design size.
        const engine::Vec2 corner = WindowUtility::relocation(960, 640);
        EXPECT_FLOAT_EQ(corner.x, c.designWidth);
        EXPECT_FLOAT_EQ(corner.y, c.designHeight);
        const engine::Size size = WindowUtility::resize(200, 80);
        EXPECT_FLOAT_EQ(size.width, 200 * c.sizeX);
        EXPECT_FLOAT_EQ(size.height, 80 * c.sizeY);
    }
}

TEST_F(LayoutTest, SmallSdScreenHalvesSizesAndKeepsPositionsInTheWindow) {
    WindowUtility::calculateDisplayScale(568, 320);
    const engine::Vec2 corner = WindowUtility::relocation(960, 640);
    EXPECT_FLOAT_EQ(corner.x, 568.f);
    EXPECT_FLOAT_EQ(corner.y, 320.f);
    // Sizes are halved although positions shrink by 568 / 960, about 0.59.
    EXPECT_FLOAT_EQ(WindowUtility::resizeX(100), 50.f);
    EXPECT_FALSE(WindowUtility::isHD());
}

}  // namespace
