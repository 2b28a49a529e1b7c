/*
 * Keeps a ticked flag and shows or hides a child sprite to match; toggle, on and off all go
 * through setTicked, so the two cannot drift apart.
 */
#include "Util/TCheckBox.h"

#include <new>

TCheckBox* TCheckBox::createWithSpriteFrameName(const std::string& boxFrameName,
                                                const std::string& checkFrameName) {
    TCheckBox* box = new (std::nothrow) TCheckBox();
    if (box && box->initWithFrameNames(boxFrameName, checkFrameName)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

TCheckBox::~TCheckBox() { engine::releaseAndClear(_checkMark); }

bool TCheckBox::initWithFrameNames(const std::string& boxFrameName, const std::string& checkFrameName) {
    if (!initWithSpriteFrameName(boxFrameName)) return false;
    // Retained on top of the reference held by the child list, so the pointer stays valid even if
    // the mark is removed from the box.
    engine::assignRetained(_checkMark, engine::Sprite::createWithSpriteFrameName(checkFrameName));
    if (_checkMark) {
        const engine::Size& size = getContentSize();
        _checkMark->setPosition(size.width / 2.f, size.height / 2.f);
        addChild(_checkMark);
    }
    // Needed for a new box, because a sprite starts out visible.
    setTicked(false);
    return true;
}

void TCheckBox::toggle() { setTicked(!_ticked); }

void TCheckBox::on() { setTicked(true); }

void TCheckBox::off() { setTicked(false); }

void TCheckBox::setTicked(bool ticked) {
    _ticked = ticked;
    if (_checkMark) _checkMark->setVisible(ticked);
}
