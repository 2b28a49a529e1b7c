/*
 * Carries out the placing, sizing and editing of an item through its one sprite. The size step and
 * the height together give the scale, which is worked out only when asked for, so a change of
 * height needs another resizeSpriteScale. In editing, memory stores a placement that rollback
 * later animates back to, and the highlight lives as a tagged child of the sprite. Most methods do
 * nothing while there is no sprite.
 */
#include "item/Item.h"

#include <algorithm>

#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"

namespace {

constexpr Item::ITEM_TYPE kFirstSpotLight = 95;
constexpr Item::ITEM_TYPE kLastSpotLight = 106;
constexpr Item::ITEM_TYPE kFirstLargeLight = 107;
constexpr Item::ITEM_TYPE kLastLargeLight = 110;
// The full-height overlays keep the stretch their species gives them.
constexpr Item::ITEM_TYPE kFallingSnow = 208;
constexpr Item::ITEM_TYPE kStarrySky = 246;

// The height at which an item has shrunk the most, a plain number of points.
constexpr float kPerspectiveTop = 66.f;
// At the top height the scale falls to 1 - 66 / 400 = 0.835, the least that perspective alone
// gives.
constexpr float kPerspectiveDivisor = 400.f;

constexpr float kRollbackSeconds = 0.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr std::uint8_t kHighlightOpacity = 180;

float stepFactor(Item::SCALE_TYPE scaleType) {
    switch (scaleType) {
        case 1: return 0.7f;
        case 2: return 0.85f;
        default: return 1.f;
    }
}

bool isValidStep(Item::SCALE_TYPE scaleType) {
    return scaleType >= 1 && scaleType <= 3;
}

}  // namespace

Item::~Item() {
    engine::releaseAndClear(_sprite);
}

// The sprite has to be set before this call; without one nothing is placed, yet the result is
// still true.
bool Item::init() {
    if (_sprite) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        _sprite->setPosition(window.width * 0.75f, WindowUtility::resizeY(10.f));
    }
    return true;
}

void Item::setSprite(engine::Sprite* sprite) {
    engine::assignRetained(_sprite, sprite);
    if (_sprite) _sprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
}

// The step is stored unchecked; resizeSpriteScale turns an invalid one into 3, but not for the two
// overlays or without a sprite, where it returns early.
void Item::setScaleType(SCALE_TYPE scaleType) {
    _scaleType = scaleType;
    resizeSpriteScale();
}

void Item::resizeSpriteScale() {
    if (_itemType == kFallingSnow || _itemType == kStarrySky || !_sprite) return;
    float base = 1.f;
    // At height 40 the base is 1 - 40 / 400 = 0.9, and step 2 makes it 0.9 × 0.85 = 0.765. Above
    // 66 the base stays at 0.835. Lights skip this and keep a base of 1.
    if (!canMoveAllSpace()) base = 1.f - std::min(_sprite->getPositionY(), kPerspectiveTop) / kPerspectiveDivisor;
    if (!isValidStep(_scaleType)) _scaleType = 3;
    _sprite->setScale(base * stepFactor(_scaleType));
}

void Item::resize() {
    _scaleType = _scaleType < 3 ? _scaleType + 1 : 1;
    resizeSpriteScale();
}

void Item::turn() {
    if (!_sprite) return;
    const bool flip = !_sprite->isFlipX();
    _sprite->setFlipX(flip);
    engine::Array* children = _sprite->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) {
        // Flipping a sprite does not flip its children, so each child sprite is set to the same
        // side; children of other kinds are passed over.
        if (auto* child = dynamic_cast<engine::Sprite*>(children->objectAtIndex(i))) child->setFlipX(flip);
    }
}

void Item::focus() {
    if (!_sprite) return;
    // The highlight copies the frame shown at this moment and does not follow the item's
    // animation.
    addFocusHighlight(engine::Sprite::createWithSpriteFrame(_sprite->displayFrame()));
}

void Item::addFocusHighlight(engine::Sprite* highlight) {
    if (!_sprite || !highlight) return;
    highlight->setTag(kFocusTag);
    highlight->setOpacity(kHighlightOpacity);
    highlight->setVertexZ(_sprite->getVertexZ());
    highlight->setFlipX(_sprite->isFlipX());
    const engine::Size size = _sprite->getContentSize();
    // A child's position counts from its parent's lower left corner, so this is the sprite's
    // centre. The sprite's own scale and movement carry over to the highlight.
    highlight->setPosition(size.width / 2.f, size.height / 2.f);
    _sprite->addChild(highlight);
    highlight->setColor(engine::Color3B(0, 0, 0));
    // One pulse takes a second: half to full white, half back to black.
    highlight->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(kPulseSeconds, 255, 255, 255),
                                 engine::TintTo::create(kPulseSeconds, 0, 0, 0))));
}

void Item::unFocus() {
    if (_sprite) _sprite->removeAllChildrenWithCleanup(true);
}

void Item::reloadFocusVertexZ() {
    if (!_sprite) return;
    if (engine::Node* highlight = _sprite->getChildByTag(kFocusTag)) highlight->setVertexZ(_sprite->getVertexZ());
}

void Item::memory() {
    if (_sprite) rememberPlacement(_sprite->getScale(), _sprite->getVertexZ());
}

void Item::rememberPlacement(float scale, float vertexZ) {
    if (!_sprite) return;
    // The position is always the sprite's current one; only scale and depth are the caller's
    // choice.
    _memoryPoint = _sprite->getPosition();
    _memoryScale = scale;
    _memoryVertexZ = vertexZ;
}

void Item::rollback() {
    rollbackToScale(_memoryScale, _memoryScale);
}

void Item::rollbackToScale(float scaleX, float scaleY) {
    if (!_sprite) return;
    // The flag is cleared only by the callback that ends the sequence, so the sequence must run to
    // its end.
    _ingRollback = true;
    _sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kRollbackSeconds, _memoryPoint),
                              engine::ScaleTo::create(kRollbackSeconds, scaleX, scaleY)),
        engine::CallFuncN::create(this, callfuncN_sel(Item::_callfuncN_selector_finishedRollback))));
}

void Item::_callfuncN_selector_finishedRollback(engine::Node* /*sender*/) {
    if (_sprite) {
        // The depth returns only after the move, and the highlight must follow it to stay level
        // with the sprite.
        _sprite->setVertexZ(_memoryVertexZ);
        reloadFocusVertexZ();
    }
    _ingRollback = false;
}

// This reaches every action on the sprite, a running rollback included, but not those of its
// children, so the highlight goes on pulsing.
void Item::pauseAnimation() {
    if (_sprite) _sprite->stopAllActions();
}

void Item::resumeAnimation() {
    startItemAnimation();
}

bool Item::canMoveAllSpace() {
    return isSpotLight(_itemType) || isLargeLight(_itemType);
}

bool Item::isPicFormatRGBA8888() {
    return isPicFormatRGBA8888(_itemType);
}

bool Item::isPicFormatRGBA8888(ITEM_TYPE type) {
    switch (type) {
        case 7:    // bubbles
        case 208:  // falling snow
        case 218:  // heart bubbles
        case 236:  // rainbow
        case 246:  // starry sky
        case 263:  // gold bubbles
            return true;
        default:
            return false;
    }
}

bool Item::isSpotLight(ITEM_TYPE type) {
    return type >= kFirstSpotLight && type <= kLastSpotLight;
}

bool Item::isLargeLight(ITEM_TYPE type) {
    return type >= kFirstLargeLight && type <= kLastLargeLight;
}
