#pragma once

#include <string>

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// What the push pop-up tells the scene that shows it, in slot order.
class PushLayerDelegate {
public:
    virtual ~PushLayerDelegate() = default;

    // A friend-request push was closed: the data should be reloaded.
    virtual void delegate_closedPushLayerReload() {}
    virtual void delegate_closedPushLayer() {}
};

// A push message that came while the game ran, on a message board with an
// OK button.
class PushLayer : public MasterLayer, public MenuButtonDelegate {
public:
    static constexpr int kTouchPriority = -304;
    static constexpr int kOkTouchPriority = -305;
    enum { kFriendBoardTag = 90, kMessageBoardTag = 91, kOkTag = 100 };

    static PushLayer* create(PushLayerDelegate* delegate);

    // The kind "friend" asks for a reload when closed. A show while a board
    // is up replaces that board.
    void show(const std::string& kind, const std::string& message);
    // Places a board at the middle of the screen, or of the part above the
    // advertising banner while it shows.
    void _adjustBoard(engine::Sprite* board);
    // The board has grown: OK may be pressed.
    void _callback_showed();
    void delegateClickedMenuButton(engine::Sprite* button) override;
    // Takes every touch while shown; only OK reacts.
    bool onTouchBegan(engine::Touch* touch) override;

    // The board shown, or null.
    engine::Sprite* getBoard() const;

protected:
    PushLayer() = default;

private:
    PushLayerDelegate* _delegate = nullptr;  // not retained
};
