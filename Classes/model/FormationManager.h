#pragma once

#include "engine/Node.h"
#include "fish/Fish.h"
#include "model/Formation.h"
#include "model/FormationDelegate.h"

namespace engine {
class Array;
}
class FishHolder;
class ItemHolder;

// The fish schools of one aquarium: which fish form or join a school, the
// start of new schools, their movement every frame and their break-up when
// too few members remain. Never shown; owns its schools.
class FormationManager : public engine::Node, public FormationDelegate {
public:
    FormationManager();
    // The members stop swimming for their schools; they are not sent off on
    // their own, since the aquarium and its fish go too.
    ~FormationManager() override;

    // Forms new schools (3 candidates at least) and fills existing ones from
    // the holder's groups; the item holder plays no part.
    void formation(FishHolder* fishHolder, ItemHolder* itemHolder);
    // Starts every school not started yet.
    void execut();
    // One frame of every school; the frame time is not used.
    void step(float dt);
    // The fish leaves the aquarium: out of its school, not sent off swimming.
    // True when its school broke up.
    bool removeFish(Fish* fish);
    // The fish leaves its school and swims freely. True when its school broke up.
    bool outFish(Fish* fish);
    // A new array of the schools of that shape, species and kind, in list order.
    engine::Array* _searchFormationSameFish(FORMATION_TYPE formationType, Fish::FISH_TYPE fishType,
                                            Fish::FISH_KIND_TYPE kindType);

    // The schools, in the order they were made.
    engine::Array* getFormations() { return _formations; }

private:
    bool _leave(Fish* fish, bool handBack);

    engine::Array* _formations = nullptr;
};
