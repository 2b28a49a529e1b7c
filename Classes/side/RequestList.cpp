/*
 * Supplies the row pictures and the two row buttons, visit and cancel request, for the list
 * building in FriendListBase.
 */
#include "side/RequestList.h"

void RequestList::reload(engine::Array* rows, const engine::Size& viewSize) {
    buildRows(rows, viewSize, "bg_friend_list.png", "star_shop.png");
}

void RequestList::addRowButtons(engine::Sprite* rowSprite, VisitRow* row) {
    addRowButton(rowSprite, row, "btn_visit.png", TAG_VISIT, 100);
    addRowButton(rowSprite, row, "btn_request_cancel.png", TAG_REQUEST_DELETE, 220);
}
