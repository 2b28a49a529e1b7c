/*
 * Lays out its boards with the present label rule and locates the button of the top row for
 * callers outside the list.
 */
#include "side/InfoListPresent.h"

#include "Util/MenuButton.h"
#include "engine/Array.h"
#include "side/PresentBoard.h"
#include "side/InfoBoard.h"

InfoListPresent* InfoListPresent::create() { return createList<InfoListPresent>(); }

void InfoListPresent::generate(engine::Array* boards) { layOut(boards, InfoBoard::kKindPresent); }

engine::Rect InfoListPresent::getTopRewardButtonRect() const {
    engine::Array* boards = getBoards();
    if (!boards || boards->count() == 0) return engine::Rect();
    // layOut stacks upwards from the first board, so the last one is the topmost row.
    auto* board = dynamic_cast<PresentBoard*>(boards->lastObject());
    MenuButton* button = board ? board->getButton() : nullptr;
    if (!button || !button->getParent()) return engine::Rect();
    engine::Rect box = button->getBoundingBox();
    // The bounding box is in the parent's coordinates, so the parent does the conversion. The size
    // is left in the parent's units.
    box.origin = button->getParent()->convertToWorldSpace(box.origin);
    return box;
}
