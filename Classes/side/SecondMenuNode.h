#pragma once

#include "engine/Node.h"
#include "side/MenuNodeInterface.h"
#include "side/TopMenuNode.h"

class ListNode;
class SecondMenuNodeDelegate;

// The help browser's second level: the four topic lists, of which the one of
// the chosen category shows.
class SecondMenuNode : public engine::Node, public MenuNodeInterface {
public:
    // The four lists are built at once, hidden and locked.
    static SecondMenuNode* create(SecondMenuNodeDelegate* delegate);

    // 0 game, 1 hint, 2 like, any other the other list.
    void switchListNode(TopMenuNode::MENU_TAG tag);
    // Hides the four lists; on showing shows the current one, then itself.
    void setVisible(bool visible) override;

    float sizeHeight() override;
    // All four lists.
    void lock() override;
    // The current list only.
    void unlock() override;

    // Null until a category is chosen.
    ListNode* getCurrentList() const { return _currentList; }
    ListNode* getGameList() const { return _gameList; }
    ListNode* getHintList() const { return _hintList; }
    ListNode* getFavoriteList() const { return _favoriteList; }
    ListNode* getOtherList() const { return _otherList; }

protected:
    SecondMenuNode() = default;
    bool initWithDelegate(SecondMenuNodeDelegate* delegate);

private:
    // Children of this node.
    ListNode* _currentList = nullptr;
    ListNode* _gameList = nullptr;
    ListNode* _hintList = nullptr;
    ListNode* _favoriteList = nullptr;
    ListNode* _otherList = nullptr;
};
