#pragma once

#include <string>

#include "engine/draw/Sprite.h"

// A box picture with a check mark on it while ticked. Touches are the
// screen's: it calls toggle, on or off.
class TCheckBox : public engine::Sprite {
public:
    // Not ticked. Null when the box frame is missing; a missing mark frame
    // leaves a box that keeps its state without showing a mark.
    static TCheckBox* createWithSpriteFrameName(const std::string& boxFrameName,
                                                const std::string& checkFrameName);

    ~TCheckBox() override;

    virtual void toggle();
    virtual void on();
    virtual void off();
    virtual bool isCheckOn() const { return _ticked; }

    // The mark shown while ticked; null when its frame was missing.
    engine::Sprite* getCheckMark() const { return _checkMark; }

protected:
    TCheckBox() = default;
    virtual bool initWithFrameNames(const std::string& boxFrameName, const std::string& checkFrameName);

private:
    void setTicked(bool ticked);

    bool _ticked = false;
    engine::Sprite* _checkMark = nullptr;  // retained
};
