/*
 * Fills a new record and returns it autoreleased; keeping it takes a retain.
 */
#include "fish/FishLoad.h"

FishLoad* FishLoad::create(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    auto* load = new FishLoad();
    load->setType(type);
    load->setRank(rank);
    load->setKindType(kind);
    load->autorelease();
    return load;
}
