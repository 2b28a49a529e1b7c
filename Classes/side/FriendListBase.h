#pragma once

#include <string>

#include "Util/AppList.h"
#include "Util/MenuButtonDelegate.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine
class FriendListDelegate;
class MenuButton;
class VisitRow;

// The rows of other players on the friend screen: level star, name, time
// since the last sign-in and the buttons the relation allows. Each button
// carries its row's record and hands it to the friend-action service.
class FriendListBase : public AppList, public MenuButtonDelegate {
public:
    // Button tags of every list.
    enum {
        TAG_VISIT = 100,
        TAG_DELETE = 101,
        TAG_REQUEST_DELETE = 102,
        TAG_APPROVAL_OK = 103,
        TAG_APPROVAL_NG = 104,
        TAG_REQUEST = 105,
        TAG_REQUEST_OFF = 106,
    };

    // Ignored while the button's centre lies on or outside the visible band.
    void delegateClickedMenuButton(engine::Sprite* button) override;
    // Rebuilds every row from `rows` (of VisitRow, the first on top) for a
    // view of that size.
    virtual void reload(engine::Array* rows, const engine::Size& viewSize) = 0;

    FriendListDelegate* getDelegate() const { return _delegate; }

protected:
    template <typename List>
    static List* createList(FriendListDelegate* delegate);

    // The rows in the list's own pictures; each row gets the level, name and
    // sign-in time, then its buttons through `addRowButtons`.
    void buildRows(engine::Array* rows, const engine::Size& viewSize, const char* rowPicture,
                   const char* starPicture);
    virtual void addRowButtons(engine::Sprite* rowSprite, VisitRow* row) = 0;
    // A button of the row at `fromRight` design units left of its right
    // edge; null when its picture is missing.
    MenuButton* addRowButton(engine::Sprite* rowSprite, VisitRow* row, const char* picture, int tag, float fromRight);

    FriendListDelegate* _delegate = nullptr;  // not retained
};

template <typename List>
List* FriendListBase::createList(FriendListDelegate* delegate) {
    List* list = new List();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->_delegate = delegate;
    list->autorelease();
    return list;
}
