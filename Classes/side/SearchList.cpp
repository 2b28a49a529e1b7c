#include "side/SearchList.h"

#include "Util/MenuButton.h"
#include "engine/Array.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/VisitRow.h"

void SearchList::reload(engine::Array* rows, const engine::Size& viewSize) {
    buildRows(rows, viewSize, "bg_friend_list.png", "star_friend.png");
}

void SearchList::addRowButtons(engine::Sprite* rowSprite, VisitRow* row) {
    addRowButton(rowSprite, row, "btn_visit.png", TAG_VISIT, 100);
    if (!GameCore::sharedGameCore()->getPlayer()->checkExistMemberInFriend(row->getMemberId())) {
        addRowButton(rowSprite, row, "btn_request_add.png", TAG_REQUEST, 220);
        return;
    }
    // Any relation already: the request button is shown switched off, and
    // kept out of the button set so that unlocking the list leaves it off.
    if (MenuButton* off = addRowButton(rowSprite, row, "btn_request_add_off.png", TAG_REQUEST_OFF, 220)) {
        off->touchOff();
        _menuButtonList->removeObject(off);
    }
}
