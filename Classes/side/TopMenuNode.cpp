/*
 * Builds the menu of four help categories and turns a tap on an item into a category for the
 * delegate, with the item's tag carrying the choice.
 */
#include "side/TopMenuNode.h"

#include <new>

#include "engine/draw/Menu.h"
#include "side/HelpMenu.h"
#include "side/TopMenuNodeDelegate.h"

TopMenuNode* TopMenuNode::create(TopMenuNodeDelegate* delegate) {
    auto* node = new (std::nothrow) TopMenuNode();
    if (node && node->initWithDelegate(delegate)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool TopMenuNode::initWithDelegate(TopMenuNodeDelegate* delegate) {
    if (!engine::Node::init()) return false;
    _delegate = delegate;
    _menu = HelpMenu::createMenu(
        {
            {MENU_TAG_GAME, "txt_help_game.png"},
            {MENU_TAG_HINT, "txt_help_hint.png"},
            {MENU_TAG_FAVORITE, "txt_help_likesystem.png"},
            {MENU_TAG_OTHER, "txt_help_etc.png"},
        },
        this, menu_sel(TopMenuNode::_clicked), &_height);
    // Without a menu the creation fails, which lets lock() and unlock() use _menu unchecked.
    if (!_menu) return false;
    addChild(_menu);
    return true;
}

void TopMenuNode::lock() { _menu->setEnabled(false); }

void TopMenuNode::unlock() { _menu->setEnabled(true); }

void TopMenuNode::_clicked(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item || !_delegate) return;
    const int tag = item->getTag();
    // Guards the cast below: the categories run from 0 to 3 without gaps, so a tag of -1 or 4 is
    // dropped.
    if (tag < MENU_TAG_GAME || tag > MENU_TAG_OTHER) return;
    _delegate->delegate_clickedListButton(static_cast<MENU_TAG>(tag));
}
