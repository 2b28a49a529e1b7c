#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "side/FriendControlPanelLayerDelegate.h"

class MenuButton;

namespace engine {
class Sprite;
}

// The small friend panel of the visit scene: the friend actions that the
// relation to the visited player allows (send or withdraw a request, approve
// or decline one received, delete the friend), sent to the friend-action
// service with the game core's visited row. Built hidden once per visit; the
// scene shows it, and reloads it after every finished action. It loads no
// sheet: its frames are in sheets the scenes keep loaded. Main thread only.
class FriendControlPanelLayer : public MasterLayer, public MenuButtonDelegate {
public:
    // The panel's own button tags.
    enum {
        kRequestTag = 100,
        kRequestCancelTag = 101,
        kApprovalOkTag = 102,
        kApprovalNgTag = 103,
        kDeleteTag = 104,
        kCloseTag = 109,
    };

    // Autoreleased; the delegate is not retained. Null when the panel picture is missing.
    static FriendControlPanelLayer* create(FriendControlPanelLayerDelegate* delegate);

    // Shows the panel with its close button on, then `reload`.
    void show();
    // Each action button enabled (its picture, touches on) exactly when the
    // visited row's relation allows it; a relation outside 0 to 3, or no
    // visited row, leaves all five off.
    void reload();
    // The back key: as a press of the close button, while the panel shows.
    void keyBackClickedForLayer();
    bool isShowing() const;

    void delegateClickedMenuButton(engine::Sprite* button) override;

    engine::Sprite* getPanel() const { return _panel; }
    // The button of the tag, or null.
    MenuButton* getButton(int tag) const;

protected:
    FriendControlPanelLayer() = default;
    bool init() override;

private:
    void _close();

    FriendControlPanelLayerDelegate* _delegate = nullptr;  // not retained
    engine::Sprite* _panel = nullptr;                      // held by the display tree, as its buttons
};
