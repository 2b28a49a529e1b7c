// Growth and prices of a fish: the share of the grow time that has passed,
// shown on the gauges and as a countdown on the fish window; the sprite's
// growth from half to full size; the love mark; the sell price by growth and
// the diamonds that finish the growth now.
#include <algorithm>
#include <cmath>
#include <string>

#include "Util/PNAtlas.h"
#include "Util/ProgressBar.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "fish/FishClock.h"
#include "model/GameCore.h"

namespace {

constexpr int kMinutesPerHour = 60;
// Labels of six digits or more are drawn smaller to fit the window.
constexpr std::size_t kLongPriceLength = 6;
constexpr float kLongPriceScale = 0.9f;
// Seconds of growth left below which each number of diamonds applies: 6, 12, 24 and 36 hours.
constexpr int64_t kDiamondSteps[] = {6 * 3600, 12 * 3600, 24 * 3600, 36 * 3600};

float widthOf(const engine::Node* node) { return node ? node->getContentSize().width : 0.f; }

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void placeAt(engine::Node* node, float x, float y) {
    if (!node) return;
    node->setPosition(x, y);
    node->setVisible(true);
}

void setText(engine::LabelAtlas* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

void Fish::refreshGrowParam(int64_t now) {
    const int64_t growSeconds = FishClock::growSeconds(growTimeMinute(_fishType));
    const int64_t grown = FishClock::secondsBetween(_buyTimeStamp, now);
    float ratio = 1.f;
    if (!_fullGrown && growSeconds > 0) {
        ratio = static_cast<float>(grown) / static_cast<float>(growSeconds);
        if (ratio >= 1.f) ratio = 1.f;
    }
    // A purchase time after the clock gives a negative share, shown as none.
    const float shown = std::max(ratio, 0.f);
    if (_fishWindowGrowBar) _fishWindowGrowBar->setProgressBarRatio(shown);
    if (_growBarListNode) _growBarListNode->setProgressBarRatio(shown);

    engine::Node* rowPieces[] = {_growRestSprite, _growHourSprite, _growMinuteSprite, _growHourAtlas, _growMinuteAtlas};
    if (ratio >= 1.f) {
        setVisible(_growMaxSprite, true);
        for (engine::Node* piece : rowPieces) setVisible(piece, false);
        return;
    }
    setVisible(_growMaxSprite, false);

    // Minutes left, rounded up, 1 to the grow time.
    const int64_t secondsLeft = FishClock::secondsLeft(_buyTimeStamp, growSeconds, now);
    int64_t minutesLeft = static_cast<int64_t>(std::ceil(static_cast<double>(secondsLeft) / 60.0));
    minutesLeft = std::clamp<int64_t>(minutesLeft, 1, growSeconds / 60);
    const int minutes = static_cast<int>(minutesLeft);
    const bool withHours = minutes >= kMinutesPerHour;
    const int hours = minutes / kMinutesPerHour;
    if (withHours) {
        setText(_growHourAtlas, PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_FISH_WINDOW_GROW_HOURS, hours));
        setText(_growMinuteAtlas,
                PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_FISH_WINDOW_GROW_MINUTES_AFTER_HOURS,
                                                minutes - kMinutesPerHour * hours));
    } else {
        setText(_growMinuteAtlas,
                PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_FISH_WINDOW_GROW_MINUTES, minutes));
        setVisible(_growHourSprite, false);
        setVisible(_growHourAtlas, false);
    }

    // The row [rest][hours][hour word][minutes][minute word], each piece
    // anchored at its right middle, centred where the full-growth mark stands.
    const float minuteWord = widthOf(_growMinuteSprite);
    const float minuteDigits = widthOf(_growMinuteAtlas);
    const float hourWord = withHours ? widthOf(_growHourSprite) : 0.f;
    const float hourDigits = withHours ? widthOf(_growHourAtlas) : 0.f;
    const float total = widthOf(_growRestSprite) + hourDigits + hourWord + minuteDigits + minuteWord;
    const engine::Vec2 centre = _growMaxSprite ? _growMaxSprite->getPosition() : engine::Vec2();
    const float right = centre.x + total * 0.5f;
    placeAt(_growMinuteSprite, right, centre.y);
    placeAt(_growMinuteAtlas, right - minuteWord, centre.y);
    if (withHours) {
        placeAt(_growHourSprite, right - minuteWord - minuteDigits, centre.y);
        placeAt(_growHourAtlas, right - minuteWord - minuteDigits - hourWord, centre.y);
    }
    placeAt(_growRestSprite, right - minuteWord - minuteDigits - hourWord - hourDigits, centre.y);
}

void Fish::refreshFishSize() {
    if (_fullGrown) return;
    const int64_t growSeconds = FishClock::growSeconds(growTimeMinute(_fishType));
    const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
    const int64_t grown = std::max<int64_t>(FishClock::secondsBetween(_buyTimeStamp, now), 0);
    if (grown >= growSeconds) {
        fullGrown();
        return;
    }
    // From half size at purchase to full size at the end of the grow time.
    const float scale = (static_cast<float>(grown) / static_cast<float>(growSeconds) * 50.f + 50.f) / 100.f;
    if (_sprite) _sprite->setScale(std::clamp(scale, 0.5f, 1.f));
}

void Fish::fullGrown() {
    _fullGrown = true;
    if (_sprite) _sprite->setScale(1.f);
}

void Fish::refreshFullGrown() {
    if (!_fullGrown && GameCore::sharedGameCore()->nowTimeStamp() >= _fullGrownTimestamp) fullGrown();
}

void Fish::born() {
    if (_born) return;
    _born = true;
    if (!_fishWindowBoard) return;
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("love_fish.png")) {
        mark->setPosition(WindowUtility::resizeX(32.f), WindowUtility::resizeY(240.f));
        _fishWindowBoard->addChild(mark);
    }
}

void Fish::calculateSellPrice() {
    // The price follows the growth last shown.
    const ProgressBar* shown = _fishWindowGrowBar ? _fishWindowGrowBar : _growBarListNode;
    const float ratio = shown ? shown->getProgressBarRatio() : (_fullGrown ? 1.f : 0.f);
    const int full = isGoldKind(_kindType) ? sellGoldTicket(_fishType) : sellPrice(_fishType);
    int price = full;
    if (ratio < 1.f) {
        // A tenth of the full price at once, the rest by growth.
        const int base = static_cast<int>(std::lround(static_cast<float>(full) * 0.1f));
        const float grown = std::floor(ratio * static_cast<float>(full - base));
        price = std::min(base + static_cast<int>(std::max(grown, 0.f)), full);
    }
    const std::string text = PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_FISH_WINDOW_SELL_PRICE, price);
    const float scale = text.size() >= kLongPriceLength ? kLongPriceScale : 1.f;
    for (engine::LabelAtlas* label : {_fishWindowSellPriceAtlas, _sellPriceListAtlas}) {
        if (!label) continue;
        label->setString(text);
        label->setScale(scale);
    }
    _lastCalculatePrice = price;
}

void Fish::calculateDirectGrowDiamond() {
    int diamonds = 1;
    if (!_fullGrown) {
        const int64_t growSeconds = FishClock::growSeconds(growTimeMinute(_fishType));
        const int64_t left =
            FishClock::secondsLeft(_buyTimeStamp, growSeconds, GameCore::sharedGameCore()->nowTimeStamp());
        for (int64_t step : kDiamondSteps) {
            if (left < step) break;
            ++diamonds;
        }
    }
    _lastCalculateDirectGrowDiamond = diamonds;
}
