#pragma once

// What FavoriteLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FavoriteLayerDelegate {
public:
    virtual ~FavoriteLayerDelegate() = default;

    // The page answer is shown and the panel is usable.
    virtual void delegate_openedFavoriteLayer() {}
    // A close starts.
    virtual void delegate_beginCloseFavoriteLayer() {}
    // The panel is closed and emptied.
    virtual void delegate_endedCloseFavoriteLayer() {}
};
