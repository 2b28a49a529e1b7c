#pragma once

#include "Util/MasterLayer.h"
#include "engine/Geometry.h"

namespace engine {
class Sprite;
}

// The own page of the like panel: likes this month and in total, the
// current rank and the gold tickets, on its picture under a title plate.
class FavoriteMyPage : public MasterLayer {
public:
    static FavoriteMyPage* create();
    bool init() override;

    void setFavoriteThisMonthPoint(int point);
    void setFavoriteTotalPoint(int point);
    // "-" while the player holds no rank.
    void setRank(int rank);

    engine::Sprite* getPicture() const { return _picture; }

private:
    FavoriteMyPage() = default;

    // A label with anchor (1, 0.5) at an offset from the picture's centre.
    void placeOnPicture(engine::Node* label, float dx, float dy);

    engine::Sprite* _picture = nullptr;  // a child
};
