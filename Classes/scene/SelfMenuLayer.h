#pragma once

#include "scene/MenuLayer.h"

// The home scene's menu board. So far the stand-in menu board.
class SelfMenuLayer : public MenuLayer {
public:
    static SelfMenuLayer* create(MenuLayerDelegate* delegate) { return createWithDelegate<SelfMenuLayer>(delegate); }

protected:
    friend class DelegateLayer<MenuLayerDelegate>;
    SelfMenuLayer() = default;
};
