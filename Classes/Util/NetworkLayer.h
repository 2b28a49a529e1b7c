#pragma once

#include "engine/draw/LayerColor.h"

namespace engine {
class Sprite;
}

class NetworkLayerDelegate;

// The "please wait" layer of every scene: while a request that shows the
// indicator is in flight it darkens the window, shows a board with a turning
// spinner and swallows every touch, before any other handler of the game.
class NetworkLayer : public engine::LayerColor {
public:
    // Idle, hidden, touches off; null when the layer cannot be made.
    static NetworkLayer* create(NetworkLayerDelegate* delegate);

    // From idle only; a second start while running changes nothing.
    virtual void start();
    // From any state.
    virtual void end();
    virtual bool runningIndicator();

    bool onTouchBegan(engine::Touch* touch) override;

protected:
    enum State { STATE_RUNNING = 0, STATE_IDLE = 2 };

    NetworkLayer() = default;
    // `spinnerY`: the spinner's height on the board, design units.
    bool initWithDelegate(NetworkLayerDelegate* delegate, float spinnerY);

    engine::Sprite* getBoard() const { return _board; }

private:
    NetworkLayerDelegate* _delegate = nullptr;  // stored, never called
    int _state = STATE_IDLE;
    engine::Sprite* _board = nullptr;    // child of the layer
    engine::Sprite* _spinner = nullptr;  // child of the board
};
