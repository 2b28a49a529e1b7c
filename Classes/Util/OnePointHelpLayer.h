#pragma once

#include "Util/MasterLayer.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

class OnePointHelpLayerDelegate;

// One-time help pictures over a dimmed window, one at a time; a touch
// anywhere closes the picture. Pictures wait in a queue until the scene says
// that its screen is ready for them. Which hints were seen is the scenes' to
// record.
class OnePointHelpLayer : public MasterLayer {
public:
    enum OnePointHelpType {
        OnePointHelpTypeDropItem = 0,
        OnePointHelpTypeAddWaterBox1 = 1,
        OnePointHelpTypeAddWaterBox2 = 2,
        OnePointHelpTypeShopLimitItem = 3,
        OnePointHelpTypeFavoriteRanking = 4,
        OnePointHelpTypeLikeFriend = 5,
        OnePointHelpTypeDailyMission = 6,
        OnePointHelpTypeGoldFish = 7,
        OnePointHelpTypeAddLight1 = 8,
        OnePointHelpTypeAddLight2 = 9,
        OnePointHelpTypeAddBox1 = 10,
        OnePointHelpTypeAddBox2 = 11,
    };

    // Hidden, touches off, nothing queued.
    static OnePointHelpLayer* create(OnePointHelpLayerDelegate* delegate);

    // Queues the type's pictures unless one of that type already waits; an
    // unknown type, or a picture that cannot be loaded, queues nothing.
    void generate(int type);
    // Shows the first queued picture the scene allows now; false when none
    // may show or a picture is already showing.
    bool show();

    bool onTouchBegan(engine::Touch* touch) override;

    // Pictures waiting, in queue order.
    engine::Array* getQueue() const { return _queue; }
    bool isShowing() const { return _showing; }

protected:
    ~OnePointHelpLayer() override;

private:
    enum { kBackdropTag = 0, kPictureTag = 1 };

    OnePointHelpLayer() = default;
    bool initWithDelegate(OnePointHelpLayerDelegate* delegate);

    bool _mayShow(int type);
    bool _isQueued(int type) const;
    static int _typeOf(engine::Sprite* picture);

    OnePointHelpLayerDelegate* _delegate = nullptr;  // the scene, not retained
    engine::Array* _queue = nullptr;                 // retained
    bool _showing = false;
};
