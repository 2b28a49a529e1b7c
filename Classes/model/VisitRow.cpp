/*
 * Holds the row's retained player info and builds the label that tells how long ago a timestamp
 * was. createElapsedTimeSprite takes the age from the game clock, reduces it to one number of
 * hours or days, makes a digit label of it and attaches the unit picture as a child. The color
 * argument chooses both the digit style and the set of pictures.
 */
#include "model/VisitRow.h"

#include "Util/PNAtlas.h"
#include "bridge/GameApp.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kMonthDays = 30;

bool appIsJapanese() {
    const GameApp* app = GameApp::sharedApp();
    return app && app->isAppJapanese();
}

}  // namespace

VisitRow::~VisitRow() {
    engine::releaseAndClear(_otherPlayerInfo);
}

void VisitRow::setOtherPlayerInfo(OtherPlayerInfo* info) {
    engine::assignRetained(_otherPlayerInfo, info);
}

engine::LabelAtlas* VisitRow::createElapsedTimeSprite(int64_t timestamp, MODIFY_TIMESTAMP_COLOR color) {
    const bool info = color == MODIFY_TIMESTAMP_COLOR_INFO;
    const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
    // A time ahead of the clock counts as just now; the subtraction of two
    // outside numbers must not overflow.
    int64_t elapsed = 0;
    if (__builtin_sub_overflow(now, timestamp, &elapsed)) elapsed = now > timestamp ? INT64_MAX : 0;
    if (elapsed < 0) elapsed = 0;

    int value = 1;
    const char* picture = nullptr;
    if (elapsed > kMonthDays * kDay) {
        // The number stays at 30 however old the time is. Outside the Japanese app `picture`
        // remains null here, so the digits stand without a unit.
        value = static_cast<int>(kMonthDays);
        if (appIsJapanese()) picture = info ? "log_day_over_y.png" : "log_day_over.png";
    } else if (elapsed > kDay) {
        // Exactly 86400 seconds still counts in hours and shows 24; one second more shows 1 day.
        value = static_cast<int>(elapsed / kDay);
        picture = info ? "log_day_y.png" : "log_day.png";
    } else {
        // Hours are rounded down but never below 1: 7199 seconds give 1, 7200 give 2.
        value = elapsed <= kHour ? 1 : static_cast<int>(elapsed / kHour);
        picture = info ? "log_hour_y.png" : "log_hour.png";
    }

    engine::LabelAtlas* label = PNAtlas::createAtlasInt(
        info ? PNAtlas::PNATLAS_TYPE_VISIT_LAST_SIGN_IN : PNAtlas::PNATLAS_TYPE_ELAPSED_TIME, value);
    if (!label || !picture) return label;
    engine::Sprite* unit = engine::Sprite::createWithSpriteFrameName(picture);
    if (!unit) return label;
    unit->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // With its anchor at the lower left corner, the picture begins where the digits end.
    unit->setPosition(engine::Vec2(label->getContentSize().width, 0.f));
    label->addChild(unit);
    return label;
}
