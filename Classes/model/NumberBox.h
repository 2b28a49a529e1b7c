#pragma once

#include "model/FormationPlace.h"

// A member's place in a straight school.
class NumberBox : public FormationPlace {};
