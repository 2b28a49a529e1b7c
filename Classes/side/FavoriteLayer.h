#pragma once

#include "Util/DelegateLayer.h"

// What FavoriteLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FavoriteLayerDelegate {
public:
    virtual ~FavoriteLayerDelegate() = default;

    virtual void delegate_openedFavoriteLayer() {}
    virtual void delegate_beginCloseFavoriteLayer() {}
    virtual void delegate_endedCloseFavoriteLayer() {}
};

// The likes panel. So far a stand-in that shows nothing: the scene builds, places and calls it, and
// the calls do nothing yet.
class FavoriteLayer : public DelegateLayer<FavoriteLayerDelegate> {
public:
    static FavoriteLayer* create(FavoriteLayerDelegate* delegate) { return createWithDelegate<FavoriteLayer>(delegate); }

protected:
    friend class DelegateLayer<FavoriteLayerDelegate>;
    FavoriteLayer() = default;
};
