#pragma once

#include "engine/Ref.h"
#include "fish/Fish.h"

namespace engine {
class SpriteBatchNode;
}

// The record of one batch node: the triple it was made for and the node.
class FishBatch : public engine::Ref {
public:
    static FishBatch* create(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind,
                             engine::SpriteBatchNode* batchNode);
    ~FishBatch() override;

    virtual Fish::FISH_TYPE getType() const { return _type; }
    virtual void setType(Fish::FISH_TYPE type) { _type = type; }
    virtual Fish::FISH_RANK getRank() const { return _rank; }
    virtual void setRank(Fish::FISH_RANK rank) { _rank = rank; }
    virtual Fish::FISH_KIND_TYPE getKindType() const { return _kindType; }
    virtual void setKindType(Fish::FISH_KIND_TYPE kindType) { _kindType = kindType; }
    virtual engine::SpriteBatchNode* getBatchNode() const { return _batchNode; }
    // Retains the new node and releases the old one.
    virtual void setBatchNode(engine::SpriteBatchNode* batchNode);

private:
    FishBatch() = default;

    Fish::FISH_TYPE _type = 0;
    Fish::FISH_RANK _rank = 0;
    Fish::FISH_KIND_TYPE _kindType = 0;
    engine::SpriteBatchNode* _batchNode = nullptr;  // retained
};
