/*
 * Swaps a sprite between two frames taken by name from the shared sprite-frame cache. Creation
 * looks up both frames and starts the sprite off; on() and off() then change the displayed frame
 * together with the state flag, so the two agree, and toggle() picks between them by that flag.
 */
#include "Util/TToggleSprite.h"

#include <new>

#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"

TToggleSprite* TToggleSprite::createWithSpriteFrameName(const std::string& onFrameName,
                                                        const std::string& offFrameName) {
    TToggleSprite* sprite = new (std::nothrow) TToggleSprite();
    if (sprite && sprite->initWithFrameNames(onFrameName, offFrameName)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

TToggleSprite::~TToggleSprite() {
    engine::releaseAndClear(_onFrame);
    engine::releaseAndClear(_offFrame);
}

bool TToggleSprite::initWithFrameNames(const std::string& onFrameName, const std::string& offFrameName) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* onFrame = frames->spriteFrameByName(onFrameName);
    engine::SpriteFrame* offFrame = frames->spriteFrameByName(offFrameName);
    // Both frames must exist before either is stored, so a failed setup leaves both fields null
    // for the destructor that the factory's delete runs.
    if (!onFrame || !offFrame || !initWithSpriteFrame(offFrame)) return false;
    engine::assignRetained(_onFrame, onFrame);
    engine::assignRetained(_offFrame, offFrame);
    _on = false;
    return true;
}

void TToggleSprite::on() {
    setDisplayFrame(_onFrame);
    _on = true;
}

void TToggleSprite::off() {
    setDisplayFrame(_offFrame);
    _on = false;
}

void TToggleSprite::toggle() {
    if (_on) {
        off();
    } else {
        on();
    }
}
