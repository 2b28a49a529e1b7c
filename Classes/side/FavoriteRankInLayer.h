#pragma once

#include "Util/DelegateLayer.h"

// What FavoriteRankInLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FavoriteRankInLayerDelegate {
public:
    virtual ~FavoriteRankInLayerDelegate() = default;

    virtual void delegate_closedFavoriteRankInLayer() {}
};

// The like-ranking pop-up. So far a stand-in that shows nothing: the scene builds, places and calls
// it, and the calls do nothing yet.
class FavoriteRankInLayer : public DelegateLayer<FavoriteRankInLayerDelegate> {
public:
    static FavoriteRankInLayer* create(FavoriteRankInLayerDelegate* delegate) { return createWithDelegate<FavoriteRankInLayer>(delegate); }

protected:
    friend class DelegateLayer<FavoriteRankInLayerDelegate>;
    FavoriteRankInLayer() = default;
};
