#pragma once

#include "engine/Ref.h"
#include "fish/Fish.h"

namespace engine {
class Array;
class SpriteBatchNode;
}  // namespace engine

// The aquarium layer's batch nodes, one per fish sheet: the sprites of every
// fish drawn from one sheet go into its node. Triples that are drawn from the
// same sheet (a rank or kind the species lacks) share the node.
class FishBatchManager : public engine::Ref {
public:
    static FishBatchManager* create();
    ~FishBatchManager() override;

    virtual engine::Array* getFishBatchs() const { return _fishBatchs; }

    // The node of the first record drawn from the triple's sheet, or null.
    engine::SpriteBatchNode* getBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const;
    // A new node on the sheet's picture (room for 100 sprites), recorded and
    // returned, not added to a parent. Null, and nothing recorded, when the
    // picture cannot be read. Callers ask getBatchNode first.
    engine::SpriteBatchNode* createBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // Forgets the first record drawn from the triple's sheet; the caller
    // takes the node out of its parent first.
    void removeBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    void removeBatchNodeAll();

private:
    FishBatchManager();
    int _indexOf(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const;

    engine::Array* _fishBatchs;  // owned; FishBatch records in order of creation
};
