#pragma once

#include "Util/DelegateLayer.h"

class Fish;

// What FishEditLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FishEditLayerDelegate {
public:
    virtual ~FishEditLayerDelegate() = default;

    virtual void delegate_clickedFishResizeButton() {}
};

// The fish edit board: the focus fish's control board. So far a stand-in that shows nothing: the scene
// builds, places and calls it, and the calls do nothing yet.
class FishEditLayer : public DelegateLayer<FishEditLayerDelegate> {
public:
    static FishEditLayer* create(FishEditLayerDelegate* delegate) { return createWithDelegate<FishEditLayer>(delegate); }

    virtual void showControlBoard(Fish* /*fish*/) {}
    virtual void hiddenControlBoard() {}

protected:
    friend class DelegateLayer<FishEditLayerDelegate>;
    FishEditLayer() = default;
};
