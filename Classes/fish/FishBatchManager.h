#pragma once

#include "engine/Ref.h"
#include "fish/Fish.h"

namespace engine {
class Array;
class SpriteBatchNode;
}  // namespace engine

// The aquarium layer's batch nodes, one per species, rank and kind: the
// sprites of every fish of the triple go into its node. Triples drawn from one
// sheet (a rank or kind the species lacks) still get nodes of their own, so
// that taking one triple's node away leaves the other's fish on screen.
class FishBatchManager : public engine::Ref {
public:
    static FishBatchManager* create();
    ~FishBatchManager() override;

    virtual engine::Array* getFishBatchs() const { return _fishBatchs; }

    // The node of the first record of exactly this triple, or null.
    engine::SpriteBatchNode* getBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const;
    // A new node on the sheet's picture (room for 100 sprites), recorded and
    // returned, not added to a parent. When the picture cannot be read nothing
    // is recorded and null is returned. Callers ask getBatchNode first.
    engine::SpriteBatchNode* createBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // Forgets the first record of exactly this triple; the caller
    // takes the node out of its parent first.
    void removeBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    void removeBatchNodeAll();

private:
    FishBatchManager();
    int _indexOf(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const;

    engine::Array* _fishBatchs;  // owned; FishBatch records in order of creation
};
