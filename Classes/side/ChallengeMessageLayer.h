#pragma once

#include "Util/DelegateLayer.h"

// What ChallengeMessageLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class ChallengeMessageLayerDelegate {
public:
    virtual ~ChallengeMessageLayerDelegate() = default;

    virtual void delegate_closedChallengeMessageLayer() {}
};

// The challenge-cleared pop-up. So far a stand-in that shows nothing: the scene builds, places and
// calls it, and the calls do nothing yet.
class ChallengeMessageLayer : public DelegateLayer<ChallengeMessageLayerDelegate> {
public:
    static ChallengeMessageLayer* create(ChallengeMessageLayerDelegate* delegate) { return createWithDelegate<ChallengeMessageLayer>(delegate); }

protected:
    friend class DelegateLayer<ChallengeMessageLayerDelegate>;
    ChallengeMessageLayer() = default;
};
