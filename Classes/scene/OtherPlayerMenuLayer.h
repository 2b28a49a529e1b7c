#pragma once

#include "scene/MenuLayer.h"

// The visit scene's menu board. So far the stand-in menu board.
class OtherPlayerMenuLayer : public MenuLayer {
public:
    static OtherPlayerMenuLayer* create(MenuLayerDelegate* delegate) {
        return createWithDelegate<OtherPlayerMenuLayer>(delegate);
    }

protected:
    friend class DelegateLayer<MenuLayerDelegate>;
    OtherPlayerMenuLayer() = default;
};
