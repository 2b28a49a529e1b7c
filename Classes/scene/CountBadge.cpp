/*
 * Builds a badge with a number inside and later stretches it to fit the number of digits, so
 * create() comes first and its two results go into setCount().
 */
#include "scene/CountBadge.h"


#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"

namespace {

constexpr const char* kBadgeFrame = "letter_badge.png";

}  // namespace

namespace CountBadge {

engine::Scale9Sprite* create(engine::LabelAtlas** number) {
    *number = nullptr;
    // Made only to measure the frame, because the stretching band needs the frame's full height
    // before the real badge can be created.
    engine::Scale9Sprite* plain = engine::Scale9Sprite::createWithSpriteFrameName(kBadgeFrame);
    if (!plain) return nullptr;
    const engine::Size size = plain->getOriginalSize();
    // Only a narrow band left of the middle stretches, so the round ends keep their shape.
    const engine::Rect band(WindowUtility::resizeX(15), 0.f, WindowUtility::resizeX(4), size.height);
    engine::Scale9Sprite* badge = engine::Scale9Sprite::createWithSpriteFrameName(kBadgeFrame, band);
    if (!badge) return nullptr;
    badge->setPreferredSize(size);
    if (engine::LabelAtlas* label = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BADGE, 0)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(size.width / 2, size.height / 2);
        badge->addChild(label);
        *number = label;
    }
    return badge;
}

// Works from the original frame size, so repeated calls do not add up. At a scale of 1 a frame 30
// wide gives 30 for 7, 51 for 42 and 60 for 100; the number then sits at 15, 25.5 and 28.
void setCount(engine::Scale9Sprite* badge, engine::LabelAtlas* number, int n) {
    if (!badge) return;
    const engine::Size frame = badge->getOriginalSize();
    float width = frame.width;
    float shift = 0.f;
    if (n >= 100) {
        width = frame.width * 2.f;
        shift = WindowUtility::resizeX(2);
    } else if (n >= 10) {
        width = frame.width * 1.7f;
    }
    badge->setPreferredSize(engine::Size(width, frame.height));
    if (!number) return;
    number->setString(PNAtlas::createAtlasIntToString(PNAtlas::PNATLAS_TYPE_BADGE, n));
    number->setPosition(width / 2 - shift, frame.height / 2);
}

}  // namespace CountBadge
