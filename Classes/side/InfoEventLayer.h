#pragma once

#include "side/EventPopupLayer.h"

// What the warning notice tells the scene that shows it.
class InfoEventLayerDelegate {
public:
    virtual ~InfoEventLayerDelegate() = default;

    virtual void delegate_closedInfoEventLayer() {}
};

// The warning notice: a framed picture with a do-not-show-again box kept in
// the record store ("info_popup_ios8").
class InfoEventLayer : public EventPopupLayer {
public:
    static constexpr int kTouchPriority = -308;
    static constexpr const char* kRecordKey = "info_popup_ios8";
    enum { kFrameTag = 13 };

    static InfoEventLayer* create(InfoEventLayerDelegate* delegate);

    // Nothing while shown; the delegate is told closed at once when the
    // player asked not to see the notice again.
    void show();

protected:
    friend class EventPopupLayer;
    InfoEventLayer() = default;
    void tapped(engine::Touch* touch) override;

private:
    InfoEventLayerDelegate* _delegate = nullptr;  // not retained
};
