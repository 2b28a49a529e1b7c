#pragma once

#include "side/EventPopupLayer.h"

// What the challenge-cleared pop-up tells the scene that shows it.
class ChallengeMessageLayerDelegate {
public:
    virtual ~ChallengeMessageLayerDelegate() = default;

    virtual void delegate_closedChallengeMessageLayer() {}
};

// The pop-up of a cleared challenge: its icon and text on a board.
class ChallengeMessageLayer : public EventPopupLayer {
public:
    static constexpr int kTouchPriority = -299;

    static ChallengeMessageLayer* create(ChallengeMessageLayerDelegate* delegate);

    // False while shown. Id 0 names no challenge: nothing shows and the
    // delegate is told closed at once, so that the event queue moves on.
    bool showMessage(int challengeId);

protected:
    friend class EventPopupLayer;
    ChallengeMessageLayer() = default;
    void tapped(engine::Touch* touch) override;

private:
    ChallengeMessageLayerDelegate* _delegate = nullptr;  // not retained
};
