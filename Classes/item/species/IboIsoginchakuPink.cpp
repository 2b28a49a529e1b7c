/*
 * Animates item type 83 just as IboIsoginchaku does, with the same three indices and timing but
 * its own frame names.
 */
#include "item/species/IboIsoginchakuPink.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

IboIsoginchakuPink::IboIsoginchakuPink() {
    _itemType = 83;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("white_anemone_p_0.png"));
}

IboIsoginchakuPink::~IboIsoginchakuPink() {
    setSprite(nullptr);
}

void IboIsoginchakuPink::startItemAnimation() {
    // The first index repeats the constructor's frame.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "white_anemone_p_%d.png", kFrames, 0.6f);
}
