#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {
class String;
}

// The device's push token, as the host obtained it. The first token of the
// process is the one used for the whole process: sent at once when a sign-up,
// sign-in or account restore has already gone out, otherwise carried by the
// next of them.
class DeviceCore : public engine::Ref {
public:
    static DeviceCore* sharedDeviceCore();

    // Called by the host's push-id entry point. A second token, and an empty
    // one, are ignored.
    void setPushToken(const std::string& token);
    // The token, or null before the host delivered one.
    engine::String* getPushToken() { return _pushToken; }

private:
    DeviceCore() = default;
    ~DeviceCore() override;
    DeviceCore(const DeviceCore&) = delete;
    DeviceCore& operator=(const DeviceCore&) = delete;

    engine::String* _pushToken = nullptr;
};
