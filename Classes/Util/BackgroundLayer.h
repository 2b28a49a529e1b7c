#pragma once

#include "Util/MasterLayer.h"

class AlphaTestSprite;
class BackgroundLayerDelegate;

// The room behind the aquarium: the room picture centred in the window and,
// in front of it by depth, the upper room frame along the window's top edge.
// Both are drawn with the alpha test, so their transparent parts leave the
// depth buffer to what lies behind.
class BackgroundLayer : public MasterLayer {
public:
    static constexpr const char* kRoomPicture = "bg.png";
    static constexpr const char* kTopFrame = "bg_2.png";
    static constexpr float kRoomDepth = -110.25f;
    static constexpr float kTopFrameDepth = -110.2f;

    // A missing picture is left out.
    static BackgroundLayer* create(BackgroundLayerDelegate* delegate);

    BackgroundLayerDelegate* getDelegate() const { return _delegate; }
    AlphaTestSprite* getRoomSprite() const { return _room; }
    AlphaTestSprite* getTopFrameSprite() const { return _topFrame; }

private:
    BackgroundLayer() = default;
    bool initWithDelegate(BackgroundLayerDelegate* delegate);

    BackgroundLayerDelegate* _delegate = nullptr;  // not retained
    AlphaTestSprite* _room = nullptr;              // held by the tree
    AlphaTestSprite* _topFrame = nullptr;          // held by the tree
};
