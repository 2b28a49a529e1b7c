/*
 * Puts one frame picture at the bottom centre of the window. The factory does not consult
 * isNeeded, so the caller asks first.
 */
#include "Util/IphoneXFrameLayer.h"

#include <new>

#include "bridge/NativeCodeLauncher.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"

IphoneXFrameLayer* IphoneXFrameLayer::create() {
    IphoneXFrameLayer* layer = new (std::nothrow) IphoneXFrameLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool IphoneXFrameLayer::isNeeded() {
    return dovunative::NativeCodeLauncher::isiPhoneX() || dovunative::NativeCodeLauncher::isiPadPro129();
}

bool IphoneXFrameLayer::init() {
    if (!MasterLayer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _frame = engine::Sprite::create(kFramePicture);
    if (_frame) {
        // With the anchor at the middle of the lower edge, a y of 0 rests the picture on the
        // window's bottom whatever its height.
        _frame->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        _frame->setPosition(window.width / 2.f, 0.f);
        _frame->setVertexZ(0.f);
        addChild(_frame);
    }
    return true;
}
