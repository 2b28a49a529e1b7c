#pragma once

// What the menu board reports to its scene; each operation does nothing
// unless the scene overrides it.
class MenuLayerDelegate {
public:
    virtual ~MenuLayerDelegate() = default;

    virtual void delegate_clickedShopButton() {}
    virtual void delegate_clickedChallengeButton() {}
    virtual void delegate_clickedFoodButton() {}
    virtual void delegate_clickedCleaningButton() {}
    virtual void delegate_clickedFriendButton() {}
    virtual void delegate_clickedSettingButton() {}
    virtual void delegate_clickedHomeButton() {}
    // The opening slide starts.
    virtual void delegate_beganOpenMenuBoard() {}
    virtual void delegate_endedOpenMenuBoard() {}
    virtual void delegate_endedCloseMenuBoard() {}
    // The board was closed at once, without its slide.
    virtual void delegate_endedAutoCloseMenuBoard() {}
};
