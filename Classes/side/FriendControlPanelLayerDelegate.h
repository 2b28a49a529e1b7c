#pragma once

// What the visit scene's friend panel reports to its scene.
class FriendControlPanelLayerDelegate {
public:
    virtual ~FriendControlPanelLayerDelegate() = default;

    // The panel was closed by its button or the back key.
    virtual void delegate_clickedCancelButtonFriendControlPanel() = 0;
};
