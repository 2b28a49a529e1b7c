/*
 * Stops a fish when it joins or leaves a school; only leaving calls move().
 */
#include "model/Formation.h"

#include "fish/Fish.h"

void Formation::_inFish(Fish* fish) {
    fish->stopSwim();
    fish->setFormation(true);
}

void Formation::_outFish(Fish* fish) {
    fish->stopSwim();
    fish->setFormation(false);
    fish->move();
}
