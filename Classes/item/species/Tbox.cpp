/*
 * Builds item type 75, which stays still until touchAnimation plays its frames forwards or
 * backwards, as _opened decides.
 */
#include "item/species/Tbox.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Tbox::Tbox() {
    _itemType = 75;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("tbox_0.png"));
}

Tbox::~Tbox() {
    setSprite(nullptr);
}

void Tbox::startItemAnimation() {}

// Opens or closes; a tap while it opens or closes changes nothing.
void Tbox::touchAnimation() {
    // Marks the running action so that a later tap can find it.
    constexpr int kOpenCloseTag = 300;
    static const int kOpening[] = {0, 1, 2, 3, 4};
    static const int kClosing[] = {4, 3, 2, 1, 0};
    engine::Sprite* sprite = getSprite();
    if (!sprite || sprite->getActionByTag(kOpenCloseTag)) return;
    // The flag flips as soon as playback starts; if it can't start, the state is kept.
    if (runItemFrameAnimationOnce(sprite, "tbox_%d.png", _opened ? kClosing : kOpening, 0.6f, kOpenCloseTag)) {
        _opened = !_opened;
    }
}
