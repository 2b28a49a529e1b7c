#include "scene/WindowMode.h"

#include "scene/WindowModeDelegate.h"

WindowMode::WindowMode(WindowModeDelegate* delegate) : _delegate(delegate) {}

void WindowMode::_setMode(MODE_TYPE mode) {
    _preMode = _mode;
    _mode = mode;
}

void WindowMode::normalMode() {
    _setMode(MODE_NORMAL);
    _focusFish = nullptr;
    _focusItem = nullptr;
}

void WindowMode::revertMode() {
    const MODE_TYPE mode = _mode;
    _mode = _preMode;
    _preMode = mode;
}

bool WindowMode::isADynamicShowPage() const {
    return _mode == MODE_SHOP || _mode == MODE_CHALLENGE || _mode == MODE_FRIEND || _mode == MODE_INFO ||
           _mode == MODE_FAVORITE;
}

void WindowMode::containsBegan(const engine::Vec2&) { _successTouchFocus = false; }

void WindowMode::containsMoved(const engine::Vec2&) {}

void WindowMode::containsEnded(const engine::Vec2&) {}

void WindowMode::directEditMode(Item* item) {
    if (!item) return;
    _focusItem = item;
    _setMode(MODE_ITEM_EDIT);
    _successTouchFocus = true;
    if (_delegate) _delegate->delegateChangedWindowModeToItemEditMode();
}
