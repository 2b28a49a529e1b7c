#pragma once

#include "Util/DelegateLayer.h"

// What ChallengeLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class ChallengeLayerDelegate {
public:
    virtual ~ChallengeLayerDelegate() = default;

    virtual void delegate_openedChallengeLayer() {}
    virtual void delegate_beganCloseChallengeLayer() {}
    virtual void delegate_endedCloseChallengeLayer() {}
};

// The challenge panel. So far a stand-in that shows nothing: the scene builds, places and calls it,
// and the calls do nothing yet.
class ChallengeLayer : public DelegateLayer<ChallengeLayerDelegate> {
public:
    static ChallengeLayer* create(ChallengeLayerDelegate* delegate) { return createWithDelegate<ChallengeLayer>(delegate); }

protected:
    friend class DelegateLayer<ChallengeLayerDelegate>;
    ChallengeLayer() = default;
};
