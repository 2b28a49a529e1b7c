/*
 * Builds a hidden board with a resize button and a dimmed twin at the same spot, and shows or
 * hides them as the fish edit mode asks. The calls show and hidden open and close the board
 * together with the layer's touch handling, while showControlBoard and hiddenControlBoard change
 * only what is visible. A press of the button sets the changed-size flag and then goes to the
 * delegate, which resizes the fish.
 */
#include "scene/FishEditLayer.h"

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "fish/Fish.h"

bool FishEditLayer::init() {
    if (!MasterLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 at(window.width / 2, window.height / 2 - WindowUtility::resizeY(20));
    const engine::Rect insets(WindowUtility::resizeX(30), WindowUtility::resizeY(30), WindowUtility::resizeX(400),
                              WindowUtility::resizeY(40));
    _board = engine::Scale9Sprite::createWithSpriteFrameName("bg_edit.png", insets);
    if (_board) {
        _board->setContentSize(WindowUtility::resize(280, 100));
        _board->setPosition(at);
        _board->setVisible(false);
        addChild(_board);
    }
    _resizeButton = MenuButton::createWithSpriteFrameName("btn_resize.png", this);
    if (_resizeButton) {
        _resizeButton->setTag(kResizeTag);
        // The button lies on the board, so it registers at -201 rather than share the layer's own
        // -200.
        _resizeButton->changeTouchPriority(kButtonTouchPriority);
        _resizeButton->setPosition(at);
        _resizeButton->setVisible(false);
        _resizeButton->touchOn();
        addChild(_resizeButton, 1);
        _menuButtonList->addObject(_resizeButton);
    }
    _resizeOff = engine::Sprite::createWithSpriteFrameName("btn_resize_off.png");
    if (_resizeOff) {
        _resizeOff->setPosition(at);
        _resizeOff->setVisible(false);
        addChild(_resizeOff, 1);
    }
    return true;
}

bool FishEditLayer::isBoardVisible() const { return _board && _board->isVisible(); }

void FishEditLayer::_resizeButtonControl(Fish* fish) {
    // The two pictures share one position, so this single flag decides which is seen; a null fish
    // hides both.
    const bool grown = fish && fish->getFullGrown();
    if (_resizeButton) _resizeButton->setVisible(grown);
    if (_resizeOff) _resizeOff->setVisible(fish && !grown);
}

void FishEditLayer::show(Fish* fish) {
    // Cleared ahead of the early returns, so a call that finds the board already open still resets
    // the flag.
    _changedSize = false;
    if (isBoardVisible()) {
        if (fish) return;
        hidden();
        return;
    }
    if (!fish || !_board) return;
    setTouchEnabled(true);
    _board->setVisible(true);
    _resizeButtonControl(fish);
}

void FishEditLayer::hidden() {
    // A board that is already hidden returns here, before touch handling is changed.
    if (!isBoardVisible()) return;
    setTouchEnabled(false);
    _board->setVisible(false);
    _resizeButtonControl(nullptr);
}

void FishEditLayer::showControlBoard(Fish* fish) {
    if (_board) _board->setVisible(true);
    _resizeButtonControl(fish);
}

void FishEditLayer::hiddenControlBoard() {
    if (_board) _board->setVisible(false);
    _resizeButtonControl(nullptr);
}

void FishEditLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (!button || button->getTag() != kResizeTag) return;
    // Set before the delegate runs, so getChangedSize is already true inside its callback.
    _changedSize = true;
    if (_delegate) _delegate->delegate_clickedFishResizeButton();
}

bool FishEditLayer::onTouchBegan(engine::Touch* touch) {
    // The board's box is in layer coordinates and the touch is not converted, so the layer has to
    // stay at the origin.
    return isBoardVisible() && _board->boundingBox().containsPoint(touch->getLocation());
}
