#pragma once

#include "Util/DelegateLayer.h"

// What TutorialLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class TutorialLayerDelegate {
public:
    virtual ~TutorialLayerDelegate() = default;

    virtual void finishTutorial() {}
};

// The tutorial's numbered tour over the home screens. So far a stand-in that shows nothing: the scene
// builds, places and calls it, and the calls do nothing yet.
class TutorialLayer : public DelegateLayer<TutorialLayerDelegate> {
public:
    static TutorialLayer* create(TutorialLayerDelegate* delegate) { return createWithDelegate<TutorialLayer>(delegate); }

    virtual void start() {}
    // The tour moves on by one step.
    virtual void step() {}

protected:
    friend class DelegateLayer<TutorialLayerDelegate>;
    TutorialLayer() = default;
};
