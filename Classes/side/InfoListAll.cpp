/*
 * Lays out boards of mixed kinds, letting each board's type choose its labels.
 */
#include "side/InfoListAll.h"

#include "side/InfoBoard.h"

InfoListAll* InfoListAll::create() { return createList<InfoListAll>(); }

void InfoListAll::generate(engine::Array* boards) { layOut(boards, kRuleOfEachBoard); }
