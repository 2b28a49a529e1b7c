#pragma once

#include "engine/Ref.h"

// What a dialog button calls when it is pressed: a member function of a
// target, with an object argument that the button keeps alive.
class MessageObject : public engine::Ref {
public:
    MessageObject() = default;
    ~MessageObject() override;

    // Not retained.
    virtual engine::Ref* getTarget() { return _target; }
    virtual void setTarget(engine::Ref* target) { _target = target; }
    virtual engine::SEL_CallFuncO getSel() { return _sel; }
    virtual void setSel(engine::SEL_CallFuncO sel) { _sel = sel; }
    // Retained.
    virtual engine::Ref* getData() { return _data; }
    virtual void setData(engine::Ref* data) { engine::assignRetained(_data, data); }

    // Calls the selector on the target with the data; nothing without both.
    void call();

private:
    engine::Ref* _target = nullptr;
    engine::SEL_CallFuncO _sel = nullptr;
    engine::Ref* _data = nullptr;
};
