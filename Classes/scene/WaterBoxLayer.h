#pragma once

#include "Util/DelegateLayer.h"

// What WaterBoxLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class WaterBoxLayerDelegate {
public:
    virtual ~WaterBoxLayerDelegate() = default;

    virtual void delegate_beginOpenWaterBoxSelectBoard() {}
    virtual void delegate_endedCloseWaterBoxSelectBoard() {}
    virtual void delegate_replaceWaterBox(int /*waterBoxId*/) {}
    virtual void delegate_successBuyWaterBox() {}
};

// The aquarium switcher: the tank button, its select board and the tank purchase. So far a stand-in
// that shows nothing: the scene builds, places and calls it, and the calls do nothing yet.
class WaterBoxLayer : public DelegateLayer<WaterBoxLayerDelegate> {
public:
    static WaterBoxLayer* create(WaterBoxLayerDelegate* delegate) { return createWithDelegate<WaterBoxLayer>(delegate); }

    virtual void lock() {}
    virtual void unlock() {}
    virtual void hidden() {}
    virtual void show() {}
    virtual void setWaterBoxs() {}
    virtual void markCurrentWaterBox() {}
    virtual void finishedReplaceWaterBox() {}

protected:
    friend class DelegateLayer<WaterBoxLayerDelegate>;
    WaterBoxLayer() = default;
};
