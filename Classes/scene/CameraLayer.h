#pragma once

#include "Util/DelegateLayer.h"

// What CameraLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class CameraLayerDelegate {
public:
    virtual ~CameraLayerDelegate() = default;

    virtual void delegate_generateScreenShot() {}
    virtual void delegate_hiddenCameraLayer() {}
};

// The camera button, the share-bonus board and the photos. So far a stand-in that shows nothing: the
// scene builds, places and calls it, and the calls do nothing yet.
class CameraLayer : public DelegateLayer<CameraLayerDelegate> {
public:
    static CameraLayer* create(CameraLayerDelegate* delegate) { return createWithDelegate<CameraLayer>(delegate); }

    virtual void hidden() {}
    virtual void show(bool /*withoutFade*/) {}
    virtual bool isBoardVisible() { return false; }
    virtual void showTwitterBonusBoard() {}

protected:
    friend class DelegateLayer<CameraLayerDelegate>;
    CameraLayer() = default;
};
