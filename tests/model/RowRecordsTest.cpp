/*
 * Covers the records behind the list rows: their starting values, the references they hold and the
 * label that shows how long ago something happened. The record tests need no engine setup and work
 * on reference counts directly. The label tests set the core's clock to a fixed time, build the
 * label for a chosen age and check its text and the unit picture attached to it. One group loads a
 * small sheet of unit pictures first, while the tests after it run without that sheet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ModelFixture.h"
#include "bridge/GameApp.h"
#include "engine/String.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/FavoriteRankingRow.h"
#include "model/FavoriteRow.h"
#include "model/FriendRow.h"
#include "model/InfoLoginBonusRow.h"
#include "model/InfoRow.h"
#include "model/NewsRow.h"
#include "model/OtherPlayerInfo.h"
#include "model/PresentRow.h"
#include "model/SearchRow.h"
#include "model/TimeManager.h"

namespace {

// The aquarium count starts at 1, unlike the other numbers, so a record that was never filled
// still has one aquarium.
TEST(RowRecordsTest, ANewOtherPlayerInfoHasOneAquariumAndNothingElse) {
    OtherPlayerInfo* info = new OtherPlayerInfo();
    EXPECT_EQ(info->getWaterBoxCount(), 1);
    EXPECT_EQ(info->getMemberId(), 0);
    EXPECT_EQ(info->getStatus(), 0);
    EXPECT_EQ(info->getName(), nullptr);
    EXPECT_EQ(info->getTotalExperience(), 0);
    EXPECT_EQ(info->getSignInTimestamp(), 0);
    EXPECT_EQ(info->getMossCount(), 0);
    EXPECT_EQ(info->getAvgHungryPercent(), 0);
    info->release();
}

// Ownership runs in a chain, from the row to the player info to the name. Releasing the row at the
// end must free the info and give back its hold on the name.
TEST(RowRecordsTest, RecordsRetainWhatTheyHoldAndReleaseItWithThemselves) {
    engine::String* name = new engine::String("Mio");
    OtherPlayerInfo* info = new OtherPlayerInfo();
    info->setName(name);
    // Setting the same object again must not add a reference. The count stays at 2, one for the
    // test and one for the record.
    info->setName(name);
    EXPECT_EQ(name->getReferenceCount(), 2u);

    FriendRow* row = new FriendRow();
    row->setOtherPlayerInfo(info);
    row->setOtherPlayerInfo(info);
    EXPECT_EQ(info->getReferenceCount(), 2u);
    // From here the row holds the last reference to the info, so the next line reads an object
    // that the row alone keeps alive.
    info->release();
    EXPECT_EQ(row->getOtherPlayerInfo()->getName()->getString(), "Mio");

    row->release();
    // Only the test's own reference is left, which shows that the info was destroyed with the row.
    EXPECT_EQ(name->getReferenceCount(), 1u);
    name->release();
}

// The casts give the three row types one common element type, which the braced list needs.
TEST(RowRecordsTest, VisitRowsStartEmpty) {
    for (VisitRow* row : {static_cast<VisitRow*>(new FriendRow()), static_cast<VisitRow*>(new SearchRow()),
                          static_cast<VisitRow*>(new FavoriteRow())}) {
        EXPECT_EQ(row->getId(), 0);
        EXPECT_EQ(row->getMemberId(), 0);
        EXPECT_EQ(row->getModifyTimestamp(), 0);
        EXPECT_EQ(row->getOtherPlayerInfo(), nullptr);
        row->release();
    }
}

// The rows keep their own types in separate variables, because the later checks use getters that
// the common base does not have.
TEST(RowRecordsTest, MailboxRowsStartAsUnreadNewsWithTheirOwnDefaults) {
    InfoLoginBonusRow* bonus = new InfoLoginBonusRow();
    PresentRow* present = new PresentRow();
    FavoriteRankingRow* ranking = new FavoriteRankingRow();
    NewsRow* news = new NewsRow();
    InfoRow* plain = new InfoRow();
    for (InfoRow* row : {static_cast<InfoRow*>(bonus), static_cast<InfoRow*>(present),
                         static_cast<InfoRow*>(ranking), static_cast<InfoRow*>(news), plain}) {
        EXPECT_EQ(row->getType(), InfoRow::INFO_TABLE_TYPE_NEWS);
        EXPECT_EQ(row->getStatus(), InfoRow::INFO_TABLE_STATUS_UNREAD);
        // With no label set, the texture is null and not an error.
        EXPECT_EQ(row->getLabelTexture(), nullptr);
    }
    // Rank and count start at 1 here, while the numbers of the other rows start at 0.
    EXPECT_EQ(bonus->getRank(), 1);
    EXPECT_EQ(bonus->getCount(), 1);
    EXPECT_EQ(present->getDiamond(), 0);
    EXPECT_EQ(present->getCoin(), 0);
    EXPECT_EQ(ranking->getYear() | ranking->getMonth() | ranking->getRank() | ranking->getGoldTicket(), 0);
    EXPECT_EQ(news->getNewsId(), 0);
    // The release comes in a second loop because the checks in between still use the rows.
    for (engine::Ref* row : {static_cast<engine::Ref*>(bonus), static_cast<engine::Ref*>(present),
                             static_cast<engine::Ref*>(ranking), static_cast<engine::Ref*>(news),
                             static_cast<engine::Ref*>(plain)}) {
        row->release();
    }
}

// An application object of the chosen language, as the launch makes it.
class RowsTestApp : public GameApp {
public:
    // The flag is set in the constructor, so the language is in place as soon as the object
    // exists.
    explicit RowsTestApp(bool japanese) { _appJapanese = japanese; }
};

class RowLabelTest : public modeltest::ModelTest {};

// The row stores no texture of its own: it gives the label's texture, and null again once the
// label is taken away.
TEST_F(RowLabelTest, AnInfoRowDrawsItsTitleFromItsLabel) {
    InfoRow* row = new InfoRow();
    engine::LabelTTF* label = engine::LabelTTF::create("News", "Arial", 20.f);
    ASSERT_NE(label, nullptr);
    row->setLabel(label);
    EXPECT_EQ(row->getLabel(), label);
    EXPECT_EQ(row->getLabelTexture(), label->getTexture());
    row->setLabel(nullptr);
    EXPECT_EQ(row->getLabelTexture(), nullptr);
    row->release();
}

// The hour and day pictures, each of its own width so a test can tell them apart.
struct UnitPicture {
    const char* name;
    float width;
};
// The widths run from 20 to 25 without a repeat, since a sprite can be asked for its size but here
// not for its file name.
const UnitPicture kUnits[] = {{"log_hour.png", 20}, {"log_hour_y.png", 21},     {"log_day.png", 22},
                              {"log_day_y.png", 23}, {"log_day_over.png", 24}, {"log_day_over_y.png", 25}};

constexpr int64_t kNow = 1700000000;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// The age is in seconds before the fixed present, so a negative one lies in the future.
struct ElapsedCase {
    const char* name;
    int64_t ago;
    VisitRow::MODIFY_TIMESTAMP_COLOR color;
    bool japanese;
    const char* text;
    const char* unit;  // null: no picture
};

class ElapsedTimeTest : public modeltest::ModelTest, public testing::WithParamInterface<ElapsedCase> {
protected:
    // Places the pictures side by side on one sheet. Their widths add up to 135, which fits the
    // 256 of the sheet.
    void SetUp() override {
        ModelTest::SetUp();
        std::vector<draw_test::SheetFrame> frames;
        float x = 0;
        for (const UnitPicture& unit : kUnits) {
            frames.push_back({unit.name, engine::Rect(x, 0, unit.width, 16), engine::Size(unit.width, 16),
                              engine::Vec2(0, 0)});
            // The next picture starts where this one ends, so no two share a part of the sheet.
            x += unit.width;
        }
        draw_test::writePng(dir.file("units.png"), 256, 16);
        draw_test::writeSheet(dir.file("units.plist"), "units.png", frames);
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("units.plist")));
        // Fixes the present, so the ages in the table do not depend on the real clock.
        core()->getTimeManager()->setTimeStamp(kNow);
    }
    // Removes the frames before the base teardown, so later tests do not find these pictures in
    // the shared cache.
    void TearDown() override {
        engine::SpriteFrameCache::destroyInstance();
        ModelTest::TearDown();
    }
};

TEST_P(ElapsedTimeTest, ShowsTheValueWithItsPicture) {
    const ElapsedCase& c = GetParam();
    // Created before the label, because the language decides whether an age over thirty days gets
    // a picture.
    RowsTestApp app(c.japanese);
    ASSERT_EQ(core()->nowTimeStamp(), kNow);
    engine::LabelAtlas* label = VisitRow::createElapsedTimeSprite(kNow - c.ago, c.color);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), c.text);
    // The tag tells the two colours apart: 24 for the info colour and 23 for the list colour.
    EXPECT_EQ(label->getTag(), c.color == VisitRow::MODIFY_TIMESTAMP_COLOR_INFO ? 24 : 23);
    if (!c.unit) {
        EXPECT_EQ(label->getChildrenCount(), 0u);
        // Returns here because there is no child to look at below.
        return;
    }
    ASSERT_EQ(label->getChildrenCount(), 1u);
    auto* unit = dynamic_cast<engine::Sprite*>(label->getChildren()->objectAtIndex(0));
    ASSERT_NE(unit, nullptr);
    float width = 0;
    for (const UnitPicture& picture : kUnits) {
        // Looks up the expected width by name, and the check below then identifies the picture by
        // it.
        if (std::string(picture.name) == c.unit) width = picture.width;
    }
    EXPECT_FLOAT_EQ(unit->getContentSize().width, width);
    EXPECT_FLOAT_EQ(unit->getAnchorPoint().x, 0.f);
    EXPECT_FLOAT_EQ(unit->getAnchorPoint().y, 0.f);
    // With its anchor at the lower left corner, the picture begins exactly where the digits end.
    EXPECT_FLOAT_EQ(unit->getPosition().x, label->getContentSize().width);
    EXPECT_FLOAT_EQ(unit->getPosition().y, 0.f);
}

constexpr auto kList = VisitRow::MODIFY_TIMESTAMP_COLOR_LIST;
constexpr auto kInfo = VisitRow::MODIFY_TIMESTAMP_COLOR_INFO;

// Ages below two hours show 1, future ones included, and hours are cut down: 7199 seconds is still
// 1. Exactly one day shows 24 hours, and one second more switches to days. The number stops at 30,
// and past thirty days the picture changes in Japanese and is dropped otherwise. The two far cases
// put the timestamp at or near the ends of the 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    Ages, ElapsedTimeTest,
    testing::Values(ElapsedCase{"Future", -500, kList, true, "1", "log_hour.png"},
                    ElapsedCase{"FarFuture", kNow - INT64_MAX, kList, true, "1", "log_hour.png"},
                    ElapsedCase{"JustNow", 0, kInfo, true, "1", "log_hour_y.png"},
                    ElapsedCase{"OneHour", kHour, kList, true, "1", "log_hour.png"},
                    ElapsedCase{"AlmostTwoHours", 2 * kHour - 1, kList, true, "1", "log_hour.png"},
                    ElapsedCase{"TwoHours", 2 * kHour, kInfo, false, "2", "log_hour_y.png"},
                    ElapsedCase{"OneDay", kDay, kList, true, "24", "log_hour.png"},
                    ElapsedCase{"OverOneDay", kDay + 1, kList, true, "1", "log_day.png"},
                    ElapsedCase{"OverOneDayInfo", kDay + 1, kInfo, false, "1", "log_day_y.png"},
                    ElapsedCase{"ThirtyDays", 30 * kDay, kList, false, "30", "log_day.png"},
                    ElapsedCase{"OverThirtyDays", 30 * kDay + 1, kList, true, "30", "log_day_over.png"},
                    ElapsedCase{"OverThirtyDaysInfo", 30 * kDay + 1, kInfo, true, "30", "log_day_over_y.png"},
                    ElapsedCase{"OverThirtyDaysEnglish", 30 * kDay + 1, kList, false, "30", nullptr},
                    ElapsedCase{"Epoch", kNow, kInfo, true, "30", "log_day_over_y.png"},
                    ElapsedCase{"FarPast", INT64_MAX, kInfo, false, "30", nullptr}),
    [](const testing::TestParamInfo<ElapsedCase>& info) { return std::string(info.param.name); });

// Subtracting this timestamp from the present would exceed 64 bits. The age must still count as
// very old, not wrap round to a future one that shows 1.
TEST_F(RowLabelTest, TheOldestTimeDoesNotOverflowTheAge) {
    core()->getTimeManager()->setTimeStamp(kNow);
    engine::LabelAtlas* label = VisitRow::createElapsedTimeSprite(INT64_MIN, kList);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "30");
}

// No sheet is loaded here, so the hour picture cannot be found. The label must still come back
// with its number and simply have no child.
TEST_F(RowLabelTest, AMissingUnitPictureIsLeftOut) {
    core()->getTimeManager()->setTimeStamp(kNow);
    engine::LabelAtlas* label = VisitRow::createElapsedTimeSprite(kNow - 5 * kHour, kList);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "5");
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

}  // namespace
