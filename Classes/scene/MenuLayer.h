#pragma once

#include "Util/DelegateLayer.h"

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
    virtual void delegate_beganOpenMenuBoard() {}
    virtual void delegate_endedOpenMenuBoard() {}
    virtual void delegate_endedCloseMenuBoard() {}
    virtual void delegate_endedAutoCloseMenuBoard() {}
};

// The menu board of an aquarium scene. So far a stand-in that shows
// nothing and stays closed; it keeps only its locked and hidden states.
class MenuLayer : public DelegateLayer<MenuLayerDelegate> {
public:
    virtual bool isClose() { return true; }
    virtual void lock() { _locked = true; }
    virtual void unlock() { _locked = false; }
    virtual void hidden() { setVisible(false); }
    virtual void show() { setVisible(true); }
    virtual void closeNoAnimation() {}

    bool isLocked() const { return _locked; }

protected:
    MenuLayer() = default;

private:
    bool _locked = false;
};
