/*
 * Extends the engine's menu so that a delegate hears about a press as well as a release. The base
 * class handles the touch first, then the result is passed on, with the selected item given only
 * at the start.
 */
#include "shop/ShopBoardMenu.h"

#include <cstdarg>
#include <new>

#include "engine/Array.h"
#include "engine/draw/MenuItem.h"

// A null first item gives an empty list. The arguments after it must be MenuItem pointers, as
// their type can't be checked.
ShopBoardMenu* ShopBoardMenu::create(ShopBoardMenuDelegate* delegate, engine::MenuItem* item, ...) {
    engine::Array* items = engine::Array::create();
    va_list args;
    va_start(args, item);
    for (engine::MenuItem* next = item; next; next = va_arg(args, engine::MenuItem*)) items->addObject(next);
    va_end(args);
    ShopBoardMenu* menu = new (std::nothrow) ShopBoardMenu();
    if (!menu || !menu->initWithArray(items)) {
        // Not yet autoreleased at this point, so it is deleted directly.
        delete menu;
        return nullptr;
    }
    menu->_delegate = delegate;
    menu->autorelease();
    return menu;
}

bool ShopBoardMenu::onTouchBegan(engine::Touch* touch) {
    // The base call picks the selected item, so it must come first. A touch it refuses is not
    // reported.
    if (!engine::Menu::onTouchBegan(touch)) return false;
    if (_delegate) _delegate->delegate_touchBegan(getSelectedItem());
    return true;
}

void ShopBoardMenu::onTouchEnded(engine::Touch* touch) {
    // The report may take the menu down.
    retain();
    engine::Menu::onTouchEnded(touch);
    if (_delegate) _delegate->delegate_touchEnded();
    release();
}

void ShopBoardMenu::onTouchCancelled(engine::Touch* touch) {
    engine::Menu::onTouchCancelled(touch);
    if (_delegate) _delegate->delegate_touchCancelled();
}
