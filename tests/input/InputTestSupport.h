#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

namespace input_test {

// The calls every handler of a case writes to, as "name:phase".
using CallLog = std::vector<std::string>;

// A touch handler that records its calls; each phase may be given behaviour.
class RecordingHandler : public engine::Ref, public engine::TargetedTouchDelegate {
public:
    RecordingHandler(std::string name, CallLog* log, bool claims = true, int* alive = nullptr)
        : name(std::move(name)), claims(claims), _log(log), _alive(alive) {
        if (_alive) ++*_alive;
    }
    ~RecordingHandler() override {
        if (_alive) --*_alive;
    }

    bool onTouchBegan(engine::Touch* touch) override {
        record("began");
        if (began) began(touch);
        return claims;
    }
    void onTouchMoved(engine::Touch* touch) override {
        record("moved");
        if (moved) moved(touch);
    }
    void onTouchEnded(engine::Touch* touch) override {
        record("ended");
        if (ended) ended(touch);
    }
    void onTouchCancelled(engine::Touch* touch) override {
        record("cancelled");
        if (cancelled) cancelled(touch);
    }

    std::string name;
    bool claims;
    std::function<void(engine::Touch*)> began, moved, ended, cancelled;

private:
    void record(const char* phase) { _log->push_back(name + ":" + phase); }

    CallLog* _log;
    int* _alive;
};

}  // namespace input_test
