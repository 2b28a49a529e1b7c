#pragma once

#include "Util/DelegateLayer.h"

// What the status bar reports to its scene; each operation does nothing
// unless the scene overrides it.
class StatusLayerDelegate {
public:
    virtual ~StatusLayerDelegate() = default;

    virtual void delegate_clickedMailBoxButton() {}
    virtual void delegate_clickedFavoriteButton() {}
};

// The home scene's status bar. So far a stand-in that shows nothing: it
// keeps its locked state and visibility, and counts the experience effects
// it was asked to play. The home scene registers it with
// GameCore::setMyStatusLayer; it forgets itself there when it goes.
class StatusLayer : public DelegateLayer<StatusLayerDelegate> {
public:
    static StatusLayer* create(StatusLayerDelegate* delegate) { return createWithDelegate<StatusLayer>(delegate); }

    // Redraws the mailbox badge from the player's unread notices.
    virtual void reloadInfoBadge() {}
    // The experience gauge's effect after experience was gained.
    virtual void levelupEffect() { ++_levelupEffects; }
    virtual void lock() { _locked = true; }
    virtual void unlock() { _locked = false; }
    virtual void hidden() { setVisible(false); }
    virtual void show() { setVisible(true); }

    bool isLocked() const { return _locked; }
    int getLevelupEffects() const { return _levelupEffects; }

protected:
    friend class DelegateLayer<StatusLayerDelegate>;
    StatusLayer() = default;
    ~StatusLayer() override;

private:
    bool _locked = false;
    int _levelupEffects = 0;
};
