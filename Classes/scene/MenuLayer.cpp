/*
 * Slides the menu board of an aquarium scene up and down, together with the button that rides on
 * its top edge. A subclass calls _buildBoard first, because the board's buttons become its
 * children and the menu button takes its x from it. _open and _close move board and button side by
 * side, and the end of the button's move calls the callfunc_ method that ends the slide. Neither
 * writes _menuState or _locked, so the subclass has to keep both around these calls.
 */
#include "scene/MenuLayer.h"

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/draw/Sprite.h"

namespace {

float widthOf(const engine::Node* node) { return node ? node->getContentSize().width : 0.f; }
float heightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0.f; }

}  // namespace

void MenuLayer::callfunc_closedMenuBoard() {
    if (_delegate) _delegate->delegate_endedCloseMenuBoard();
}

void MenuLayer::show() {
    for (engine::Ref* button : *_menuButtonList) static_cast<engine::Node*>(button)->setVisible(true);
    if (_board) _board->setVisible(true);
}

void MenuLayer::hidden() {
    for (engine::Ref* button : *_menuButtonList) static_cast<engine::Node*>(button)->setVisible(false);
    if (_board) _board->setVisible(false);
}

MenuButton* MenuLayer::getButton(int tag) const {
    for (engine::Ref* object : *_menuButtonList) {
        auto* button = static_cast<MenuButton*>(object);
        if (button->getTag() == tag) return button;
    }
    return nullptr;
}

void MenuLayer::_buildBoard(const char* frameName) {
    _board = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!_board) _board = engine::Sprite::create();
    // With the anchor at the top-left corner and y growing upwards, y = 0 leaves the whole board
    // under the screen edge, and y equal to its height stands it on the edge.
    _board->setAnchorPoint(engine::Vec2(0.f, 1.f));
    _board->setPosition(WindowUtility::resizeX(68), 0.f);
    addChild(_board);
}

MenuButton* MenuLayer::_addButton(engine::Node* parent, const char* frameName, int tag) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frameName, this);
    if (!button) return nullptr;
    button->setTag(tag);
    // The board plays its own click sound.
    button->soundOff();
    parent->addChild(button);
    // show, hidden and getButton go through this list alone, so a button that is only a child of
    // the parent would be missed by them.
    _menuButtonList->addObject(button);
    return button;
}

MenuButton* MenuLayer::_addBoardButton(const char* frameName, int tag, int index) {
    MenuButton* button = _addButton(_board, frameName, tag);
    if (!button) return nullptr;
    const float w = widthOf(button);
    const float i = static_cast<float>(index);
    // Neighbouring centres lie one width plus the gap apart. Unscaled and with w = 100, button 0
    // is centred at 47 + 50 = 97 and button 1 at 47 + 150 + 24 = 221.
    button->setPosition(WindowUtility::resizeX(47) + (i + 0.5f) * w + WindowUtility::resizeX(24) * i,
                        WindowUtility::resizeY(5) + heightOf(button) / 2);
    return button;
}

void MenuLayer::_buildMenuButton() {
    _menuButton = _addButton(this, "btn_menu.png", kMenuTag);
    _placeClosed();
}

void MenuLayer::_placeClosed() {
    if (_board) _board->setPosition(_board->getPositionX(), 0.f);
    if (_menuButton) _menuButton->setPosition(_board ? _board->getPositionX() : 0.f, heightOf(_menuButton) / 2);
}

void MenuLayer::_open() {
    const float boardHeight = heightOf(_board);
    if (_board) {
        _board->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(_board->getPositionX(), boardHeight)));
    }
    if (_menuButton) {
        // The button's foot ends a scaled 16 units below the board's top, so the two overlap.
        // Unscaled, a board 200 high and a button 80 high put the centre at 200 + 40 - 16 = 224.
        const engine::Vec2 open(_menuButton->getPositionX(),
                                boardHeight + heightOf(_menuButton) / 2 - WindowUtility::resizeY(16));
        _menuButton->runAction(
            engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, open),
                                     engine::CallFunc::create(this, callfunc_sel(MenuLayer::callfunc_openedMenuBoard))));
    } else {
        callfunc_openedMenuBoard();
    }
    if (_delegate) _delegate->delegate_beganOpenMenuBoard();
}

void MenuLayer::_close() {
    if (_board) _board->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(_board->getPositionX(), 0.f)));
    if (_menuButton) {
        const engine::Vec2 closed(_menuButton->getPositionX(), heightOf(_menuButton) / 2);
        _menuButton->runAction(
            engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, closed),
                                     engine::CallFunc::create(this, callfunc_sel(MenuLayer::callfunc_closedMenuBoard))));
    } else {
        // Without a button no action carries the callback, so it is called directly; otherwise
        // nothing would report the end of the slide.
        callfunc_closedMenuBoard();
    }
}

engine::Rect MenuLayer::getMenuButtonRect() const {
    return _menuButton ? _menuButton->boundingBox() : engine::Rect();
}

engine::Rect MenuLayer::_boardChildRect(int tag) const {
    const engine::Node* child = _board ? _board->getChildByTag(tag) : nullptr;
    if (!child) return engine::Rect();
    const engine::Rect box = child->boundingBox();
    // The child's box is in the board's coordinates. Only the origin is converted, so the size
    // holds as long as the board is not scaled.
    const engine::Vec2 origin = _board->convertToWorldSpace(box.origin);
    return engine::Rect(origin.x, origin.y, box.size.width, box.size.height);
}

engine::Rect MenuLayer::getMenuShopButtonRect() const { return _boardChildRect(kShopTag); }
engine::Rect MenuLayer::getMenuFoodButtonRect() const { return _boardChildRect(kFoodTag); }
engine::Rect MenuLayer::getMenuCleanButtonRect() const { return _boardChildRect(kCleaningTag); }
