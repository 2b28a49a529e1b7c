// The login bonus board: its two tables, the day and table of each login
// count, the cells of every day where they are drawn, the tap guard until
// today's animation has ended, and the close with its delegate call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Layer.h"
#include "engine/resources/SoundEngine.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "side/LoginBonusLayer.h"
#include "support/JvmTest.h"
#include "support/PackageScreens.h"
#include "support/TempDirectory.h"

namespace {

using testsupport::PackageScreen;

const char* const kTables[] = {"login_bonus_01.plist", "login_bonus_02.plist"};

class ClosingScene : public LoginBonusLayerDelegate {
public:
    void delegate_closedLoginBonusLayer() override { ++closed; }
    int closed = 0;
};

// One day of a table as the board must draw it.
struct Day {
    int gold = 0;
    int diamond = 0;
};

std::map<int, Day> readTable(const std::string& file) {
    engine::PlistValue table;
    EXPECT_TRUE(engine::readPropertyListFile(file, &table)) << file;
    std::map<int, Day> days;
    for (const engine::PlistValue& row : table.asArray()) {
        days[row.find("login_count")->asInt()] = {row.find("gold")->asInt(), row.find("diamond")->asInt()};
    }
    return days;
}

class LoginBonusBoardTest : public testsupport::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameCore::releaseGameCore();
        writable = testsupport::makeTempDirectory("coralune-login-bonus");
        tables = testsupport::makeTempDirectory("coralune-login-tables");
        ASSERT_FALSE(writable.empty());
        ASSERT_FALSE(tables.empty());
        screen.start(writable, false, {tables});
        finishTutorial(true);
        board = LoginBonusLayer::create(&home);
        ASSERT_NE(board, nullptr);
        screen.scene->addChild(board);
    }

    void TearDown() override {
        screen.stop();
        GameCore::releaseGameCore();
        engine::SoundEngine::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(writable, ignored);
        std::filesystem::remove_all(tables, ignored);
        JvmTest::TearDown();
    }

    static void finishTutorial(bool finished) {
        GameCore::sharedGameCore()->getPlayer()->setEventBit(finished ? 1 : 0);
    }

    void showFor(int loginCount) {
        GameCore::sharedGameCore()->getPlayer()->setLoginCount(loginCount);
        board->show();
    }

    // Past the 1.7 s of today's animation.
    static void animationEnds() { PackageScreen::stepFrames(110); }

    // The day cells the board shows, by their frame, in drawing order: the
    // batch node's sprites and today's cell on the layer.
    std::vector<engine::Sprite*> cells(const char* frame) const {
        std::vector<engine::Sprite*> found;
        for (engine::Node* parent : {static_cast<engine::Node*>(board->getBatchNode()), static_cast<engine::Node*>(board)}) {
            for (engine::Ref* child : *parent->getChildren()) {
                auto* sprite = dynamic_cast<engine::Sprite*>(child);
                if (PackageScreen::showsFrame(sprite, frame)) found.push_back(sprite);
            }
        }
        return found;
    }

    // The number labels of a type lying on the layer, by their text.
    std::vector<engine::LabelAtlas*> labels(int type) const {
        std::vector<engine::LabelAtlas*> found;
        for (engine::Ref* child : *board->getChildren()) {
            auto* label = dynamic_cast<engine::LabelAtlas*>(child);
            if (label && label->getTag() == type) found.push_back(label);
        }
        return found;
    }

    // Board edges in the layer's space.
    float left() const { return board->getBoard()->getPositionX() - board->getBoard()->getContentSize().width / 2; }
    float right() const { return board->getBoard()->getPositionX() + board->getBoard()->getContentSize().width / 2; }
    float top() const { return board->getBoard()->getPositionY() + board->getBoard()->getContentSize().height / 2; }

    std::string writable;
    std::string tables;  // lies first on the search path, for tables of a test's own
    PackageScreen screen;
    ClosingScene home;
    LoginBonusLayer* board = nullptr;
};

// Both tables give every day of the cycle once: coins, or diamonds where the
// coins are below 1; between them they show every icon the board has.
TEST_F(LoginBonusBoardTest, TablesHoldEachDayOnceWithItsReward) {
    std::set<std::string> icons;
    for (const char* file : kTables) {
        SCOPED_TRACE(file);
        engine::PlistValue table;
        ASSERT_TRUE(engine::readPropertyListFile(file, &table));
        ASSERT_EQ(table.asArray().size(), 18u);
        std::set<int> days;
        for (const engine::PlistValue& row : table.asArray()) {
            for (const char* key : {"login_count", "gold", "diamond"}) {
                ASSERT_NE(row.find(key), nullptr) << key;
                EXPECT_TRUE(row.find(key)->isString()) << key << " is a text";
            }
            const int day = row.find("login_count")->asInt();
            const int gold = row.find("gold")->asInt();
            const int diamond = row.find("diamond")->asInt();
            EXPECT_TRUE(days.insert(day).second) << "day " << day << " twice";
            EXPECT_GE(gold, 0);
            if (gold < 1) {
                EXPECT_GE(diamond, 1) << "day " << day << " gives nothing";
                icons.insert(diamond < 2 ? "diamond" : "diamond_l");
            } else {
                EXPECT_EQ(diamond, 0) << "day " << day << " names diamonds it does not give";
                icons.insert(gold < 500 ? "coin" : "coin_l");
            }
        }
        EXPECT_EQ(*days.begin(), 1);
        EXPECT_EQ(*days.rbegin(), 18);
    }
    EXPECT_EQ(icons, (std::set<std::string>{"coin", "coin_l", "diamond", "diamond_l"}));
}

TEST_F(LoginBonusBoardTest, LoginCountChoosesTheTableAndToday) {
    struct Case {
        int loginCount;
        const char* table;
        int today;
    };
    const Case cases[] = {{1, "login_bonus_01.plist", 1},   {6, "login_bonus_01.plist", 6},
                          {18, "login_bonus_01.plist", 18}, {19, "login_bonus_02.plist", 1},
                          {36, "login_bonus_02.plist", 18}, {37, "login_bonus_02.plist", 1},
                          {400, "login_bonus_02.plist", 4}, {0, "login_bonus_01.plist", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loginCount);
        EXPECT_EQ(LoginBonusLayer::tableFileName(c.loginCount), c.table);
        EXPECT_EQ(LoginBonusLayer::todayOf(c.loginCount), c.today);
    }
}

TEST_F(LoginBonusBoardTest, StaysHiddenAndEmptyUntilShown) {
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(board->getChildrenCount(), 0u);
    EXPECT_FALSE(PackageScreen::frameLoaded("bg_board_login.png"));
}

// Every day of both tables: one cell a day, received days stamped, today's
// cell over the batch at 1.4 times with its pieces as children, each reward
// with its icon and amount.
TEST_F(LoginBonusBoardTest, BoardShowsEveryDayOfBothTables) {
    for (int loginCount = 1; loginCount <= 36; ++loginCount) {
        SCOPED_TRACE("login count " + std::to_string(loginCount));
        showFor(loginCount);
        const int today = (loginCount - 1) % 18 + 1;
        const std::map<int, Day> table = readTable(kTables[loginCount <= 18 ? 0 : 1]);
        ASSERT_TRUE(board->isVisible());
        ASSERT_TRUE(board->getBusy());

        EXPECT_EQ(cells("bg_login_on.png").size(), static_cast<std::size_t>(today - 1));
        EXPECT_EQ(cells("bg_login_off.png").size(), static_cast<std::size_t>(18 - today));
        EXPECT_EQ(cells("get_login.png").size(), static_cast<std::size_t>(today - 1));
        ASSERT_EQ(cells("bg_login_today.png").size(), 1u);
        engine::Sprite* todayCell = board->getTodayCell();
        ASSERT_EQ(cells("bg_login_today.png")[0], todayCell);
        EXPECT_EQ(todayCell->getParent(), board);
        EXPECT_FLOAT_EQ(todayCell->getScale(), 1.4f);

        // Today's reward scales with its cell.
        const Day reward = table.at(today);
        const bool diamonds = reward.gold < 1;
        const int amount = diamonds ? reward.diamond : reward.gold;
        const std::string icon = diamonds ? (amount < 2 ? "login_icon_diamond.png" : "login_icon_diamond_l.png")
                                          : (amount < 500 ? "login_icon_coin.png" : "login_icon_coin_l.png");
        std::set<std::string> pieces;
        for (engine::Ref* child : *todayCell->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) {
                pieces.insert(std::to_string(label->getTag()) + ":" + label->getString());
            } else if (PackageScreen::showsFrame(static_cast<engine::Node*>(child), icon)) {
                pieces.insert(icon);
            }
        }
        EXPECT_EQ(pieces, (std::set<std::string>{"32:" + std::to_string(today), "33:" + std::to_string(amount), icon}));

        // The other days' numbers and amounts lie on the layer, by their cells.
        std::multiset<std::string> shown, expected;
        for (engine::LabelAtlas* label : labels(PNAtlas::PNATLAS_TYPE_LOGIN_DAY)) shown.insert("day " + label->getString());
        for (engine::LabelAtlas* label : labels(PNAtlas::PNATLAS_TYPE_LOGIN_ITEM_AMOUNT)) shown.insert("amount " + label->getString());
        for (const auto& [day, value] : table) {
            if (day == today) continue;
            expected.insert("day " + std::to_string(day));
            expected.insert("amount " + std::to_string(value.gold < 1 ? value.diamond : value.gold));
        }
        EXPECT_EQ(shown, expected);
        std::size_t icons = 0;
        for (const char* frame : {"login_icon_coin.png", "login_icon_coin_l.png", "login_icon_diamond.png",
                                  "login_icon_diamond_l.png"}) {
            icons += cells(frame).size();
        }
        EXPECT_EQ(icons, 17u);
    }
}

// Rows of six from the board's top-left: the second row runs back from the right.
TEST_F(LoginBonusBoardTest, CellsLieInThreeRowsTheSecondFromRightToLeft) {
    showFor(18);  // every other day received, in the batch node
    std::map<std::string, engine::Vec2> at;
    for (engine::LabelAtlas* label : labels(PNAtlas::PNATLAS_TYPE_LOGIN_DAY)) {
        // A day's number lies 26 left of and 12 above its cell's centre.
        at[label->getString()] = label->getPosition() + engine::Vec2(26, -12);
    }
    struct Case {
        const char* day;
        float x;  // from the board's left (or, for the second row, right) edge
        bool fromRight;
        float below;  // below the board's top
    };
    const Case cases[] = {{"1", 120, false, 200},  {"6", 620, false, 200}, {"7", 120, true, 300},
                          {"12", 620, true, 300},  {"13", 120, false, 400}, {"17", 520, false, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("day ") + c.day);
        ASSERT_EQ(at.count(c.day), 1u);
        EXPECT_FLOAT_EQ(at[c.day].x, c.fromRight ? right() - c.x : left() + c.x);
        EXPECT_FLOAT_EQ(at[c.day].y, top() - c.below);
    }
    // Day 18, today, ends the third row.
    EXPECT_FLOAT_EQ(board->getTodayCell()->getPositionX(), left() + 620);
    EXPECT_FLOAT_EQ(board->getTodayCell()->getPositionY(), top() - 400);
    // The received stamp lies by its cell.
    const std::vector<engine::Sprite*> stamps = cells("get_login.png");
    ASSERT_FALSE(stamps.empty());
    std::set<std::pair<float, float>> stampPlaces;
    for (engine::Sprite* stamp : stamps) stampPlaces.insert({stamp->getPositionX(), stamp->getPositionY()});
    EXPECT_EQ(stampPlaces.count({at["7"].x - 16, at["7"].y + 15}), 1u);
    animationEnds();
    screen.savePicture("login_bonus_day_18");
}

TEST_F(LoginBonusBoardTest, TodaysCellPopsOutAndTapsWaitForItsEnd) {
    showFor(9);
    engine::Sprite* todayCell = board->getTodayCell();
    ASSERT_NE(todayCell, nullptr);
    const float middle = PackageScreen::kWidth / 2;
    // Taps anywhere are taken and ignored while the cell moves.
    for (int frames : {1, 30, 60, 10}) {
        PackageScreen::stepFrames(frames);
        PackageScreen::touches()->tap(middle, 40);
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(home.closed, 0);
    }
    // 1.68 s after the show: the shrink to 0.8 and back to 1.0 is over, the wait not yet (1.7 s).
    ASSERT_TRUE(board->isVisible());
    EXPECT_FLOAT_EQ(todayCell->getScale(), 1.f);
    EXPECT_TRUE(board->getBusy());
    PackageScreen::stepFrames(5);
    ASSERT_FALSE(board->getBusy());
    screen.savePicture("login_bonus_day_9");

    PackageScreen::touches()->tap(middle, 40);
    EXPECT_EQ(home.closed, 1);
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(board->isTouchEnabled());
    EXPECT_EQ(board->getChildrenCount(), 0u);
    EXPECT_EQ(board->getBoard(), nullptr);
    EXPECT_FALSE(PackageScreen::frameLoaded("bg_login_today.png"));
    for (const char* picture : {"sheet_login_bonus.png", "count_number_login_day.png", "count_number_login_item.png"}) {
        EXPECT_FALSE(PackageScreen::textureCached(picture)) << picture;
    }
    EXPECT_EQ(PackageScreen::hostCalls("NativeCodeLauncher.releaseMemory").size(), 1u);
    // Nothing more reaches the closed board.
    PackageScreen::touches()->tap(middle, 40);
    EXPECT_EQ(home.closed, 1);
}

TEST_F(LoginBonusBoardTest, ShowingAgainRebuildsFromTheCurrentCount) {
    showFor(3);
    showFor(20);
    EXPECT_EQ(cells("bg_login_today.png").size(), 1u);
    EXPECT_EQ(cells("bg_login_on.png").size(), 1u);
    EXPECT_EQ(cells("bg_login_off.png").size(), 16u);
    EXPECT_EQ(home.closed, 0);
    std::size_t fanfares = 0;
    for (const auto& request : engine::SoundEngine::getInstance()->getRecordedRequests()) {
        fanfares += request.request == engine::SoundEngine::Request::Play && request.file == "puyon1_custom6.ogg";
    }
    EXPECT_EQ(fanfares, 2u);
    animationEnds();
    PackageScreen::touches()->tap(100, 100);
    EXPECT_EQ(home.closed, 1);
}

// Without a cell for today no animation ends the wait: the board takes the
// first tap instead of staying up for good.
TEST_F(LoginBonusBoardTest, WithoutACellForTodayTheFirstTapCloses) {
    {
        std::ofstream table(tables + "/login_bonus_01.plist");
        table << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>"
                 "<dict><key>login_count</key><string>1</string><key>gold</key><string>100</string>"
                 "<key>diamond</key><string>0</string></dict></array></plist>";
    }
    engine::FileUtils::getInstance()->purgeCachedEntries();
    for (int loginCount : {0, 5}) {
        SCOPED_TRACE(loginCount);
        const int closedBefore = home.closed;
        showFor(loginCount);
        EXPECT_EQ(board->getTodayCell(), nullptr);
        EXPECT_FALSE(board->getBusy());
        EXPECT_EQ(cells(loginCount == 0 ? "bg_login_off.png" : "bg_login_on.png").size(), 1u);
        PackageScreen::touches()->tap(100, 100);
        EXPECT_EQ(home.closed, closedBefore + 1);
        EXPECT_FALSE(board->isVisible());
    }
}

// A layer standing in for the tutorial's touch layer (-298).
class TutorialTouches : public engine::Layer {
public:
    bool onTouchBegan(engine::Touch*) override {
        ++asked;
        return claims;
    }
    bool claims = true;
    int asked = 0;
};

TEST_F(LoginBonusBoardTest, DuringTheTutorialTheTutorialIsAskedFirst) {
    finishTutorial(false);
    auto* tutorial = new TutorialTouches();
    tutorial->init();
    tutorial->autorelease();
    tutorial->setTouchPriority(-298);
    tutorial->setTouchEnabled(true);
    screen.scene->addChild(tutorial);
    showFor(2);
    EXPECT_EQ(board->getTouchPriority(), LoginBonusLayer::kTutorialTouchPriority);
    animationEnds();
    PackageScreen::touches()->tap(100, 100);
    EXPECT_EQ(tutorial->asked, 1);
    EXPECT_EQ(home.closed, 0);
    tutorial->claims = false;
    PackageScreen::touches()->tap(100, 100);
    EXPECT_EQ(tutorial->asked, 2);
    EXPECT_EQ(home.closed, 1);

    // After the tutorial the board lies above it.
    finishTutorial(true);
    showFor(3);
    EXPECT_EQ(board->getTouchPriority(), LoginBonusLayer::kTouchPriority);
    animationEnds();
    tutorial->claims = true;
    PackageScreen::touches()->tap(100, 100);
    EXPECT_EQ(home.closed, 2);
    EXPECT_EQ(tutorial->asked, 2);
}

}  // namespace
