#pragma once

#include "engine/Node.h"
#include "model/FormationDelegate.h"

class Fish;
class FishHolder;
class ItemHolder;

// The fish schools of one aquarium. Never shown. So far it holds no school:
// forming, starting and moving schools come with the schools themselves, and
// until then every fish swims on its own.
class FormationManager : public engine::Node, public FormationDelegate {
public:
    FormationManager() = default;

    // Forms new schools and fills existing ones from the holder's groups.
    void formation(FishHolder* fishHolder, ItemHolder* itemHolder);
    // Starts every school not started yet.
    void execut();
    // One frame of every school.
    void step(float dt);
    // The fish leaves the aquarium, or swims freely again; true when its school broke up.
    bool removeFish(Fish* fish);
    bool outFish(Fish* fish);
};
