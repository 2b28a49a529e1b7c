/*
 * Lays out its boards with the friend label rule, whatever their own type.
 */
#include "side/InfoListFriend.h"

#include "side/InfoBoard.h"

InfoListFriend* InfoListFriend::create() { return createList<InfoListFriend>(); }

void InfoListFriend::generate(engine::Array* boards) { layOut(boards, InfoBoard::kKindFriend); }
