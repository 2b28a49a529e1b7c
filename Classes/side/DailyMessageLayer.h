#pragma once

#include <string>

#include "side/EventPopupLayer.h"

// What the daily-mission pop-up tells the scene that shows it.
class DailyMessageLayerDelegate {
public:
    virtual ~DailyMessageLayerDelegate() = default;

    virtual void delegate_closedDailyMessageLayer() {}
};

// The pop-up of a finished daily mission: its reward and text on a board,
// and for a coin reward a do-not-show-again box kept per mission in the
// record store ("daily_popup_%d").
class DailyMessageLayer : public EventPopupLayer {
public:
    static constexpr int kTouchPriority = -299;

    static DailyMessageLayer* create(DailyMessageLayerDelegate* delegate);

    // False while shown, and when the player asked not to see this mission
    // again (the delegate is then told closed at once).
    bool showMessage(int dailyId);

    static std::string recordKey(int dailyId);

protected:
    friend class EventPopupLayer;
    DailyMessageLayer() = default;
    void tapped(engine::Touch* touch) override;

private:
    DailyMessageLayerDelegate* _delegate = nullptr;  // not retained
};
