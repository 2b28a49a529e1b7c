/*
 * Lays out its boards with the news label rule, whatever their own type.
 */
#include "side/InfoListPelna.h"

#include "side/InfoBoard.h"

InfoListPelna* InfoListPelna::create() { return createList<InfoListPelna>(); }

void InfoListPelna::generate(engine::Array* boards) { layOut(boards, InfoBoard::kKindNews); }
