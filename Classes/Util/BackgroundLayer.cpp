/*
 * Builds the room backdrop during initialisation and leaves it to the node tree to draw. The two
 * sprites are optional, so a missing picture leaves its pointer null and the layer still succeeds.
 */
#include "Util/BackgroundLayer.h"

#include <new>

#include "Util/AlphaTestSprite.h"
#include "engine/Director.h"

BackgroundLayer* BackgroundLayer::create(BackgroundLayerDelegate* delegate) {
    BackgroundLayer* layer = new (std::nothrow) BackgroundLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool BackgroundLayer::initWithDelegate(BackgroundLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    _room = AlphaTestSprite::create(kRoomPicture);
    if (_room) {
        _room->setPosition(window.width / 2.f, window.height / 2.f);
        _room->setVertexZ(kRoomDepth);
        addChild(_room);
    }

    _topFrame = AlphaTestSprite::createWithSpriteFrameName(kTopFrame);
    if (_topFrame) {
        // Half the frame's height below the top edge: a frame 200 high in a window 960 high is
        // centred at 860 and ends exactly at 960.
        _topFrame->setPosition(window.width / 2.f, window.height - _topFrame->getContentSize().height / 2.f);
        _topFrame->setVertexZ(kTopFrameDepth);
        addChild(_topFrame);
    }
    return true;
}
