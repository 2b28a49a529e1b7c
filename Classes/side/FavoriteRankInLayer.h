#pragma once

#include <string>

#include "side/EventPopupLayer.h"

// What the like-ranking pop-up tells the scene that shows it.
class FavoriteRankInLayerDelegate {
public:
    virtual ~FavoriteRankInLayerDelegate() = default;

    virtual void delegate_closedFavoriteRankInLayer() {}
};

// The pop-up of the player's place in last month's like ranking: the rank
// under a crown, the reward, and where to claim it.
class FavoriteRankInLayer : public EventPopupLayer {
public:
    static constexpr int kTouchPriority = -299;
    enum { kCrownTag = 20, kPlateTag = 21 };

    static FavoriteRankInLayer* create(FavoriteRankInLayerDelegate* delegate);

    // False while shown.
    bool showMessage(int year, int month, int rank, int value);

    // The board's text in the app language.
    static std::string rankingText(int year, int month);
    // "January" to "December"; "" outside 1 to 12.
    static const char* englishMonth(int month);

protected:
    friend class EventPopupLayer;
    FavoriteRankInLayer() = default;
    void tapped(engine::Touch* touch) override;

private:
    FavoriteRankInLayerDelegate* _delegate = nullptr;  // not retained
};
