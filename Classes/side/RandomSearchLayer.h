#pragma once

#include "side/BaseSearchLayer.h"

// Players the server picks at random; each showing and each press of the
// search-again button asks anew.
class RandomSearchLayer : public BaseSearchLayer {
public:
    // Hidden and locked; `size` and `point` place its result list.
    static RandomSearchLayer* create(BaseSearchLayerDelegate* delegate, const engine::Size& size,
                                     const engine::Vec2& point);

    void _search() override;
    // Searches at once, then shows.
    void show() override;

protected:
    friend class BaseSearchLayer;
    RandomSearchLayer() = default;
    void buildBoard() override;
};
