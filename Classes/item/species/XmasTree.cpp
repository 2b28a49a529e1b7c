/*
 * Builds item type 64 on xmastree_0.png and loops frames 0, 1, 2, 1, stepping up and back down
 * without a jump from 2 to 0.
 */
#include "item/species/XmasTree.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

XmasTree::XmasTree() {
    _itemType = 64;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmastree_0.png"));
}

XmasTree::~XmasTree() {
    setSprite(nullptr);
}

void XmasTree::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2, 1};
    runLoopingFrameAnimation(getSprite(), "xmastree_%d.png", kFrames, 0.6f);
}
