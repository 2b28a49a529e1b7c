/*
 * Fills the base list with request rows and gives each row three buttons, told apart by tag and
 * set 120 apart.
 */
#include "side/ApprovalList.h"

void ApprovalList::reload(engine::Array* rows, const engine::Size& viewSize) {
    buildRows(rows, viewSize, "bg_friend_list.png", "star_shop.png");
}

void ApprovalList::addRowButtons(engine::Sprite* rowSprite, VisitRow* row) {
    addRowButton(rowSprite, row, "btn_visit.png", TAG_VISIT, 100);
    addRowButton(rowSprite, row, "btn_add.png", TAG_APPROVAL_OK, 220);
    addRowButton(rowSprite, row, "btn_decline.png", TAG_APPROVAL_NG, 340);
}
