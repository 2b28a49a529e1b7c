/*
 * Turns amounts of experience and diamonds into sprites to pick up, and keeps count of what could
 * not be shown as sprites. generateExp starts a fresh set and generateDiamond then tops it up, so
 * they must run in that order. memory() takes a snapshot of the totals, and diffCount() later
 * tells how much has gone since.
 */
#include "model/DropItemHolder.h"

#include <algorithm>
#include <limits>

#include "engine/Array.h"
#include "engine/resources/SpriteFrameCache.h"

namespace {

const int kSingleStars = 100;

int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

DropItemHolder::DropItemHolder() : _items(new engine::Array()) {}

DropItemHolder::~DropItemHolder() {
    engine::releaseAndClear(_items);
}

// Clears diamonds as well as stars. With a cap of at least 1234, n = 1234 gives 100 single stars,
// 11 large (1100), 3 medium (30) and 4 more single ones.
void DropItemHolder::generateExp(int n) {
    _items->removeAllObjects();
    _unshownDiamond = 0;
    const int64_t exp = std::max(n, 0);
    const int shown = std::min(n, kMaxExp);
    int64_t made = 0;
    if (shown <= kSingleStars) {
        made += _append("star_item.png", DROP_ITEMS_EXP, 1, std::max(shown, 0));
    } else {
        made += _append("star_item.png", DROP_ITEMS_EXP, 1, kSingleStars);
        const int rest = shown - kSingleStars;
        made += _append("star_item_l.png", DROP_ITEMS_EXP, 100, rest / 100);
        const int tens = rest % 100;
        made += _append("star_item_m.png", DROP_ITEMS_EXP, 10, tens / 10);
        made += _append("star_item.png", DROP_ITEMS_EXP, 1, tens % 10);
    }
    // Whatever the cap or a failed sprite left out is kept here, so the total still equals n.
    _unshownExp = exp - made;
}

// n is a target, not an addition: with 3 diamonds held, n = 5 adds 2, and n = 2 changes nothing.
void DropItemHolder::generateDiamond(int n) {
    const int64_t missing = static_cast<int64_t>(n) - _total(DROP_ITEMS_DIAMOND);
    if (missing <= 0) return;
    int64_t sprites = 0;
    for (engine::Ref* object : *_items) sprites += static_cast<DropItemSprite*>(object)->getTag() == DROP_ITEMS_DIAMOND;
    const int64_t room = std::max<int64_t>(0, kMaxDiamonds - sprites);
    // With 4 missing and room for 1, one sprite is added and 3 go to the unshown amount.
    _unshownDiamond += missing - _append("diamond_item.png", DROP_ITEMS_DIAMOND, 1, std::min(missing, room));
}

void DropItemHolder::remove(DropItemSprite* sprite) {
    _items->removeObject(sprite);
}

void DropItemHolder::memory() {
    _memoryExp = clampToInt(_total(DROP_ITEMS_EXP));
    _memoryDiamond = clampToInt(_total(DROP_ITEMS_DIAMOND));
}

int DropItemHolder::diffCount(DropItems kind) const {
    int64_t remembered = 0;
    switch (kind) {
        case DROP_ITEMS_EXP:
            remembered = _memoryExp;
            break;
        case DROP_ITEMS_DIAMOND:
            remembered = _memoryDiamond;
            break;
        default:
            return 0;
    }
    // With 120 remembered and 90 left the result is 30; a total that has grown gives 0.
    return clampToInt(std::max<int64_t>(0, remembered - _total(kind)));
}

// Sums in 64 bits and includes the unshown amount, which removing sprites does not reduce.
int64_t DropItemHolder::_total(DropItems kind) const {
    int64_t total = kind == DROP_ITEMS_EXP ? _unshownExp : kind == DROP_ITEMS_DIAMOND ? _unshownDiamond : 0;
    for (engine::Ref* object : *_items) {
        auto* sprite = static_cast<DropItemSprite*>(object);
        if (sprite->getTag() == kind) total += sprite->getValue();
    }
    return total;
}

int64_t DropItemHolder::_append(const char* frameName, DropItems kind, int value, int64_t count) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) return 0;
    int64_t made = 0;
    for (int64_t i = 0; i < count; ++i) {
        DropItemSprite* sprite = DropItemSprite::createWithSpriteFrame(frame);
        if (!sprite) break;
        sprite->setTag(kind);
        sprite->setValue(value);
        _items->addObject(sprite);
        made += value;
    }
    // Returns the value really added, not the number of sprites, so callers can book the rest as
    // unshown.
    return made;
}
