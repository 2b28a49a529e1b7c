#include "network/DeviceCore.h"

#include "engine/String.h"
#include "network/Server.h"

namespace {
DeviceCore* s_sharedDeviceCore = nullptr;
}

DeviceCore* DeviceCore::sharedDeviceCore() {
    if (!s_sharedDeviceCore) s_sharedDeviceCore = new DeviceCore();
    return s_sharedDeviceCore;
}

DeviceCore::~DeviceCore() {
    engine::releaseAndClear(_pushToken);
}

void DeviceCore::setPushToken(const std::string& token) {
    // An empty registration is no token: keeping it would shut out the real one.
    if (_pushToken || token.empty()) return;
    _pushToken = new engine::String(token);
    Server* server = Server::sharedServer();
    if (server->getRequestedLaunching()) server->updatePushToken(_pushToken);
}
