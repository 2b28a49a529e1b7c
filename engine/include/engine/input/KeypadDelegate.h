#pragma once

namespace engine {

// A handler of the device keys.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace engine
