// The birth command of a pair whose time has come, against the local HTTPS
// server: its body, the answer that brings the young fish, refusals retried
// a few times, and no network retried without end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SchoolsFixture.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "fish/FishSpriteFrameManager.h"
#include "model/PairBox.h"
#include "model/WaterBoxManager.h"
#include "server/ServerFixture.h"

namespace {

using aquariumtest::FishRecord;
using aquariumtest::answerWith;
using schooltest::Tank;
using schooltest::TestFish;
using schooltest::kNow;

// Base of the test clock in seconds; later moments are written as offsets from it. The pair starts
// chasing at 110, so a birth due 20 seconds on falls at 130.
constexpr int64_t kUptime = 100;

// Plays a pair through real director frames against the HTTPS server. Requests are counted from
// the log the base class keeps, and time moves in two separate ways: setUptime decides when a
// birth is due, while frame advances running actions such as the retry delay.
class BirthRequestTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Director* director = engine::Director::getInstance();
        director->resetForTests();
        engine::GLView* view = engine::GLView::create("births");
        view->setFrameSize(960.f, 640.f);
        view->setDesignResolutionSize(960.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/fish"});
        // The search paths were just replaced, so lookups remembered under earlier paths must not
        // be reused.
        files->purgeCachedEntries();
        FishSpriteFrameManager::sharedInstance()->reset();
        setOnline(true);
        // The water box id 3 given here comes back as c_w_b_i=3 in the birth request.
        GameCore::sharedGameCore()->initSetUp(testsupport::answer(R"({"waterbox_0":{"w_i":3}})"));
        setUpClock(kNow, kUptime);
        Player* player = GameCore::sharedGameCore()->getPlayer();
        player->setEventBit(1);
        player->setFishCount(200);
        tank = new Tank(GameCore::sharedGameCore()->getWaterBoxManager()->getCurrentWaterBox());
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp returned early; tank is then still null and
        // deleting it does nothing.
        delete tank;
        tank = nullptr;
        engine::Director::getInstance()->resetForTests();
        FishSpriteFrameManager::sharedInstance()->reset();
        ServerTest::TearDown();
    }

    // Two full-grown fish of species 5 have met: their birth is due 20 seconds on.
    PairBox* pairMet() {
        first = tank->add(5, 100, 300);
        second = tank->add(5, 700, 300);
        // The first fish gets the higher id, so the request body shows that the pair's own order
        // is kept, not the order of ids.
        first->setId(40);
        second->setId(12);
        for (TestFish* fish : {first, second}) {
            fish->fullGrown();
            fish->speed = 30;
        }
        tank->waterBox->checkPairFish();
        setUptime(kUptime + 10);
        // An action's first tick only starts it and counts no time, so a zero frame goes before
        // the ten seconds that bring the pair together.
        frame(0.f);
        frame(10.f);
        auto* pair = static_cast<PairBox*>(tank->waterBox->getPairBoxes()->objectAtIndex(0));
        // ASSERT macros work only in functions returning void, so a missing pair is recorded here
        // as a plain failure.
        EXPECT_TRUE(pair && pair->getChasing());
        return pair;
    }
    static void frame(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }
    // Requests queued so far: each one starts the indicator.
    std::size_t queued() const { return static_cast<std::size_t>(std::count(log.begin(), log.end(), "startRequestIndicator")); }
    std::size_t logged(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    }
    // Frames of a tenth of a second, after the first tick of the actions just started, until a request is
    // queued; the number of frames, or -1 when none came within `most`.
    int tenthsUntilQueued(int most) {
        // The log keeps growing through a test, so a new request is recognised by comparison with
        // the count at entry. A return of 51 means 5.1 seconds of frames.
        const std::size_t before = queued();
        frame(0.f);
        for (int tenths = 1; tenths <= most; ++tenths) {
            frame(0.1f);
            if (queued() > before) return tenths;
        }
        return -1;
    }

    Tank* tank = nullptr;
    TestFish* first = nullptr;
    TestFish* second = nullptr;
};

TEST_F(BirthRequestTest, TheDueBirthIsAskedForOnceWithThePairsFishAndItsAnswerBringsTheYoungFish) {
    PairBox* pair = pairMet();
    answer("fish_born", "{\"exception\":0,\"fish_0\":" +
                            picojson::value(FishRecord(3, 77, 1).object()).serialize() + "}");
    setUptime(kUptime + 29);
    tank->waterBox->chase();
    EXPECT_EQ(queued(), 0u) << "a second early";
    setUptime(kUptime + 30);
    tank->waterBox->chase();
    // The due birth has already been requested by the call before, so this one must leave the
    // queue count at 1.
    tank->waterBox->chase();
    EXPECT_TRUE(pair->getFinishedRequest());
    EXPECT_EQ(queued(), 1u) << "once only";
    // The wait is polled from inside the frame loop because the request needs frames to keep
    // running while it is out.
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return httpsServer->waitForRequests(1, 1) >= 1; }));
    const auto bodies = httpsServer->requests();
    EXPECT_NE(bodies[0].body.find("page=fish_born"), std::string::npos);
    EXPECT_NE(bodies[0].body.find("&pair_fish_no=5&pair_1_fish_id=40&pair_2_fish_id=12&pair_fish_kind_type=0&c_w_b_i=3"),
              std::string::npos)
        << bodies[0].body;
    waitForLog(2);
    EXPECT_EQ(logged("requestSuccess"), 1u);
    EXPECT_EQ(tank->waterBox->getPairBoxes()->count(), 0u);
    EXPECT_FALSE(first->getParing());
    // The two parents plus the one young fish in the answer.
    EXPECT_EQ(tank->waterBox->getFishHolderCount(), 3);
}

TEST_F(BirthRequestTest, ARefusedBirthIsAskedAgainAfter5Point1SecondsAndTheThirdRefusalEndsThePair) {
    PairBox* pair = pairMet();
    answer("fish_born", R"({"exception":1,"exception_message":"no"})");
    setUptime(kUptime + 30);
    tank->waterBox->chase();
    // Refusals add up in the log, so pass n waits for the nth one. The first two passes then time
    // the retry; the third leaves the loop, as no retry may follow.
    for (std::size_t refusal = 1; refusal <= 3; ++refusal) {
        SCOPED_TRACE(refusal);
        ASSERT_TRUE(test_support::stepFramesUntil([&] { return logged("requestFailed:no") >= refusal; }));
        if (refusal == 3) break;
        EXPECT_TRUE(pair->getChasing());
        EXPECT_TRUE(tank->waterBox->checkBornSoonPair()) << "the buttons wait meanwhile";
        const int tenths = tenthsUntilQueued(60);
        EXPECT_GE(tenths, 51) << "not before 5.1 seconds";
        // Two frames of slack above 51 allow for rounding when 0.1f is added up and for the frame
        // on which the request starts.
        EXPECT_LE(tenths, 53);
    }
    tank->waterBox->chase();
    EXPECT_EQ(tank->waterBox->getPairBoxes()->count(), 0u) << "released after the third refusal";
    EXPECT_FALSE(first->getParing());
    EXPECT_FALSE(second->getParing());
    EXPECT_FALSE(tank->waterBox->checkBornSoonPair());
    // Twelve seconds is more than two retry delays, so a leftover retry would show.
    EXPECT_EQ(tenthsUntilQueued(120), -1) << "nothing is asked any more";
    EXPECT_EQ(queued(), 3u);
}

TEST_F(BirthRequestTest, WithoutNetworkTheBirthIsAskedAgainWithoutEndUntilItGoesOut) {
    PairBox* pair = pairMet();
    setOnline(false);
    setUptime(kUptime + 30);
    tank->waterBox->chase();
    EXPECT_TRUE(pair->getFinishedRequest());
    // Six rounds are twice the three refusals that end a pair, which shows that attempts without
    // network do not count towards that limit.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(tenthsUntilQueued(51), -1);
        EXPECT_TRUE(pair->getChasing());
        EXPECT_EQ(pair->getNumberOfRunningActions(), 1u) << "the next retry waits";
        // With the 51 tenths above, these frames make a round 5.3 seconds long, a little more than
        // one retry delay.
        frame(0.f);
        frame(0.1f);
        frame(0.1f);
    }
    setOnline(true);
    answer("fish_born", R"({"exception":1,"exception_message":"no"})");
    // Only the arrival of a request is checked, not its tenth, because the rounds leave the
    // current delay partly run.
    EXPECT_NE(tenthsUntilQueued(60), -1);
    EXPECT_EQ(queued(), 1u);
}

TEST_F(BirthRequestTest, APairReleasedWhileItWaitsToRetrySendsNothing) {
    PairBox* pair = pairMet();
    // Keeps the pair alive after the water box lets it go, so its actions and reference count can
    // still be read; the release at the end balances it.
    pair->retain();
    setOnline(false);
    setUptime(kUptime + 30);
    tank->waterBox->chase();
    ASSERT_EQ(pair->getNumberOfRunningActions(), 1u);
    // The network returns before the pair is removed, so a retry that survived would queue a
    // request and be noticed.
    setOnline(true);
    tank->waterBox->removeAllPairBox();
    EXPECT_EQ(pair->getNumberOfRunningActions(), 0u) << "its retry is cancelled";
    EXPECT_EQ(tenthsUntilQueued(120), -1);
    EXPECT_EQ(pair->getReferenceCount(), 1u) << "nothing but the test holds it";
    EXPECT_EQ(queued(), 0u);
    EXPECT_FALSE(first->getParing());
    pair->release();
}

}  // namespace
