#pragma once

namespace engine {
class Sprite;
}

// Told of a button's click; the receiver reads the button's tag to tell its
// buttons apart.
class MenuButtonDelegate {
public:
    virtual ~MenuButtonDelegate() = default;

    virtual void delegateClickedMenuButton(engine::Sprite* button) = 0;
};
