/*
 * Sets a fish's swim bounds and start point and handles its display size, edit-mode highlight and
 * gold sparkle. init relies on the sprite that the species class has already made, then adds the
 * hunger gauge and the window board. Methods that touch the sprite test it for null first. The
 * sparkle is a separate retained sprite whose visibility doubles as its running flag, and
 * _fullGrown decides whether a chosen size is shown.
 */
#include "fish/Fish.h"

#include <algorithm>
#include <cstdio>

#include "Util/AppToolBox.h"
#include "Util/ProgressBar.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "fish/FishRandom.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"

namespace {

constexpr float kRollbackSeconds = 0.2f;
constexpr float kFocusPulseSeconds = 0.5f;
constexpr std::uint8_t kFocusOpacity = 180;

constexpr int kDropTypes[] = {3, 6, 56, 62, 90, 93, 95, 110, 112, 120, 127, 134, 144, 149, 154, 163, 174, 193, 208, 213};
constexpr int kTunaTypes[] = {60, 65, 106};
constexpr int kHoldType = 73;

// The sparkle frames by size; size 0 has none.
const char* const kSparkleFrames[4][3] = {
    {nullptr, nullptr, nullptr},
    {"kira_s_0.png", "kira_s_1.png", "kira_s_2.png"},
    {"kira_m_0.png", "kira_m_1.png", "kira_m_2.png"},
    {"kira_l_0.png", "kira_l_1.png", "kira_l_2.png"},
};
constexpr float kSparkleFrameSeconds = 0.4f;
constexpr unsigned kSparklePasses = 2;

// N is deduced from the list, so species can be added without updating a count; a linear search is
// enough for at most 20 entries.
template <std::size_t N>
bool contains(const int (&set)[N], int value) {
    return std::find(std::begin(set), std::end(set), value) != std::end(set);
}

// Both probes return false in NativeCodeLauncher.cpp, so init keeps its plain bounds.
bool tallScreen() {
    return dovunative::NativeCodeLauncher::isiPhoneX() || dovunative::NativeCodeLauncher::isiPadPro129();
}

}  // namespace

Fish::Fish() = default;

Fish::~Fish() {
    engine::releaseAndClear(_hungryBarNode);
    engine::releaseAndClear(_fishWindowBoard);
    engine::releaseAndClear(_growBarListNode);
    engine::releaseAndClear(_sellPriceListAtlas);
    engine::releaseAndClear(_goldEffect);
}

void Fish::setHungryPercent(int percent) { _hungryPercent = std::clamp(percent, 0, 100); }

bool Fish::init() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size content = _sprite ? _sprite->getContentSize() : engine::Size();
    const float margin = static_cast<float>(static_cast<int>(WindowUtility::resizeX(20.f)));
    // The x bounds lie half a sprite plus the margin outside the window, so a fish can leave the
    // view completely. With a margin of 20, a sprite 101 wide and a window of 640, the casts cut
    // -70.5 to -70 and 710.5 to 710.
    _moveMinX = static_cast<int>(-(margin + content.width * 0.5f));
    _moveMaxX = static_cast<int>(margin + (window.width + content.width * 0.5f));
    // Vertically the fish stays inside: its centre keeps half its height from both edges.
    _moveMinY = static_cast<float>(static_cast<int>(content.height * 0.5f));
    _moveMaxY = static_cast<float>(static_cast<int>(window.height - content.height * 0.5f));
    if (tallScreen()) {
        _moveMinX = static_cast<int>(AppToolBox::deviceAdjust(1, static_cast<float>(_moveMinX)));
        _moveMaxX = static_cast<int>(AppToolBox::deviceAdjust(4, static_cast<float>(_moveMaxX)));
        // The x results replace their bounds, but this one is subtracted from the top bound.
        _moveMaxY -= AppToolBox::deviceAdjust(2, 0.f);
    }

    if (_sprite) {
        _sprite->setPosition(window.width * 0.5f, window.height * 0.5f);
        // A bottom dweller and the eel stand on the bottom of the screen.
        if (isDropType() || isHoldType()) _sprite->setPositionY(_moveMinY);
    }

    // Read after the bottom placement above, so the gauge starts where the fish really stands.
    const engine::Vec2 at = _sprite ? _sprite->getPosition() : engine::Vec2();
    engine::assignRetained(_hungryBarNode,
                           ProgressBar::create("gauge_food_bg.png", "gauge_food_bar.png", "gauge_food_line.png", at));
    if (_hungryBarNode) _hungryBarNode->setVisible(false);

    _buildFishWindow();
    return true;
}

// --- display size of a full-grown fish

float Fish::_scaleOf(SCALE_TYPE scaleType) const {
    // The types are not in order of size: 1 is the smallest. An unknown type gets full scale.
    switch (scaleType) {
        case 1: return 0.7f;
        case 2: return 0.85f;
        default: return 1.f;
    }
}

void Fish::setScaleType(SCALE_TYPE scaleType) {
    _scaleType = scaleType;
    // A growing fish stores the type unchecked and keeps its current scale; the range check
    // applies only once it is full grown.
    if (!_fullGrown) return;
    if (scaleType < 0 || scaleType > 2) _scaleType = 0;
    if (_sprite) _sprite->setScale(_scaleOf(_scaleType));
}

void Fish::resize() {
    if (!_fullGrown) return;
    // Scales run 1.0, 0.7, 0.85 and back to 1.0; a stored type outside 0 to 2 also returns to 0.
    _scaleType = (_scaleType == 0 || _scaleType == 1) ? _scaleType + 1 : 0;
    if (_sprite) _sprite->setScale(_scaleOf(_scaleType));
}

void Fish::resizeSpriteScale() {
    if (!_fullGrown || !_sprite) return;
    _sprite->setScale(_scaleOf(_scaleType));
}

// --- species sets

bool Fish::isDropType() const { return contains(kDropTypes, _fishType); }
bool Fish::isTunaType() const { return contains(kTunaTypes, _fishType); }
bool Fish::isHoldType() const { return _fishType == kHoldType; }

// --- fish edit mode

void Fish::focus() {
    if (!_sprite) return;
    engine::Sprite* highlight = engine::Sprite::createWithSpriteFrame(_sprite->displayFrame());
    if (!highlight) return;
    const engine::Size content = _sprite->getContentSize();
    highlight->setTag(kFocusTag);
    highlight->setOpacity(kFocusOpacity);
    highlight->setVertexZ(_sprite->getVertexZ());
    highlight->setFlipX(_sprite->isFlipX());
    // A child's position counts from the parent's lower left corner, so half the content size
    // centres the copy on the fish.
    highlight->setPosition(content.width * 0.5f, content.height * 0.5f);
    highlight->setColor(engine::Color3B(0, 0, 0));
    // Black to white and back takes 1 s, repeated until the highlight is removed.
    highlight->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(kFocusPulseSeconds, 255, 255, 255),
                                 engine::TintTo::create(kFocusPulseSeconds, 0, 0, 0))));
    _sprite->addChild(highlight);
}

void Fish::unFocus() {
    // Removes all children of the sprite, not only the tagged highlight; the cleanup also ends the
    // endless pulse.
    if (_sprite) _sprite->removeAllChildrenWithCleanup(true);
}

void Fish::reloadFocusVertexZ() {
    if (!_sprite) return;
    if (engine::Node* highlight = _sprite->getChildByTag(kFocusTag)) highlight->setVertexZ(_sprite->getVertexZ());
}

void Fish::memory() {
    if (_sprite) _memoryPoint = _sprite->getPosition();
}

void Fish::rollback() {
    // Needs an earlier memory call; otherwise the fish glides to the default point.
    if (_sprite) _sprite->runAction(engine::MoveTo::create(kRollbackSeconds, _memoryPoint));
}

void Fish::pauseAnimation() {
    if (_sprite) _sprite->stopAllActions();
}

// Restarts only the frame animation; the swim leg stopped by pauseAnimation needs its own start.
void Fish::resumeAnimation() { startSwimAnimation(); }

void Fish::_addSwimAnimationFrame(engine::Array* frames, const char* format, int index) {
    if (!frames || !format) return;
    char name[128];
    const int length = std::snprintf(name, sizeof name, format, index);
    // snprintf returns the full length even when it cuts the text, so a name of 128 characters or
    // more is dropped rather than looked up in part.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof name) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        frames->addObject(frame);
    }
}

// --- gold sparkle

void Fish::initGoldEffect() {
    // Guards the table index and skips size 0, whose names are null.
    if (_goldEffectSize < 1 || _goldEffectSize > 3) return;
    engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName(kSparkleFrames[_goldEffectSize][0]);
    if (!sparkle) return;
    sparkle->setVisible(false);
    engine::assignRetained(_goldEffect, sparkle);
}

void Fish::startGoldEffect() {
    if (_goldEffectSize < 1 || _goldEffectSize > 3 || !isGoldKind(_kindType)) return;
    // A visible sparkle is still running, so it is left to finish.
    if (!_goldEffect || !_sprite || _goldEffect->isVisible()) return;
    if (FishRandom::below(6) != 4) return;
    _goldEffect->stopAllActions();
    engine::Array* frames = engine::Array::create();
    for (const char* name : kSparkleFrames[_goldEffectSize]) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
            frames->addObject(frame);
        }
    }
    // Three frames of 0.4 s played twice last 2.4 s; a missing frame shortens this.
    engine::Animation* animation = engine::Animation::create(frames, kSparkleFrameSeconds, kSparklePasses);
    _goldEffect->setVisible(true);
    _goldEffect->setScale(_sprite->getScale());
    // Position and scale are copied once, so the sparkle stays where it began while the fish swims
    // on.
    _goldEffect->setPosition(_sprite->getPosition());
    // The closing Hide clears the running flag; without it the sparkle could not start again.
    _goldEffect->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::Hide::create()));
}

void Fish::fishVisibleFalse() {
    if (_sprite) _sprite->setVisible(false);
    if (isGoldKind(_kindType) && _goldEffect) _goldEffect->setVisible(false);
}

void Fish::removeFishSprite() {
    if (_sprite) _sprite->removeFromParentAndCleanup(true);
    if (isGoldKind(_kindType) && _goldEffect) {
        // Removal with cleanup cancels the pending Hide, so the flag is cleared by hand here.
        _goldEffect->setVisible(false);
        _goldEffect->removeFromParentAndCleanup(true);
    }
}

// The callback is not run here, so a caller waiting for it depends on a species override.
void Fish::specialPairBoxExecute(bool, const engine::Vec2&, engine::FiniteTimeAction*) {}
