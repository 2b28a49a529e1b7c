/*
 * Holds four topic lists and passes showing, height and unlocking on to the current one. Choosing
 * a list only moves a pointer: a caller switches first, then calls setVisible(true) and unlock()
 * for the choice to take effect.
 */
#include "side/SecondMenuNode.h"

#include <new>

#include "side/FavoriteListNode.h"
#include "side/GameListNode.h"
#include "side/HintListNode.h"
#include "side/OtherListNode.h"

SecondMenuNode* SecondMenuNode::create(SecondMenuNodeDelegate* delegate) {
    auto* node = new (std::nothrow) SecondMenuNode();
    if (node && node->initWithDelegate(delegate)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool SecondMenuNode::initWithDelegate(SecondMenuNodeDelegate* delegate) {
    if (!engine::Node::init()) return false;
    _gameList = GameListNode::create(delegate);
    _hintList = HintListNode::create(delegate);
    _favoriteList = FavoriteListNode::create(delegate);
    _otherList = OtherListNode::create(delegate);
    // No list is attached until all four exist; one missing list makes the whole node fail.
    if (!_gameList || !_hintList || !_favoriteList || !_otherList) return false;
    for (ListNode* list : {_gameList, _hintList, _favoriteList, _otherList}) {
        list->setVisible(false);
        list->lock();
        addChild(list);
    }
    return true;
}

// The list chosen before keeps its visibility and lock state, so call lock() before switching if
// it was unlocked: unlock() and setVisible(true) act on the new list.
void SecondMenuNode::switchListNode(TopMenuNode::MENU_TAG tag) {
    switch (tag) {
    case TopMenuNode::MENU_TAG_GAME:
        _currentList = _gameList;
        break;
    case TopMenuNode::MENU_TAG_HINT:
        _currentList = _hintList;
        break;
    case TopMenuNode::MENU_TAG_FAVORITE:
        _currentList = _favoriteList;
        break;
    default:
        _currentList = _otherList;
        break;
    }
}

void SecondMenuNode::setVisible(bool visible) {
    for (ListNode* list : {_gameList, _hintList, _favoriteList, _otherList}) {
        if (list) list->setVisible(false);
    }
    // Hiding leaves _currentList set, so a later showing brings back the same list. Before the
    // first choice the node shows without a list.
    if (visible && _currentList) _currentList->setVisible(true);
    engine::Node::setVisible(visible);
}

// Zero until a list has been chosen.
float SecondMenuNode::sizeHeight() { return _currentList ? _currentList->sizeHeight() : 0.f; }

void SecondMenuNode::lock() {
    for (ListNode* list : {_gameList, _hintList, _favoriteList, _otherList}) list->lock();
}

void SecondMenuNode::unlock() {
    if (_currentList) _currentList->unlock();
}
