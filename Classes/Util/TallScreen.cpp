/*
 * Shifts positions and values by a device-dependent margin. The caller asks for the device once
 * and passes it in with the flags, so the arithmetic here keeps no state. The results depend on
 * the size factors held by WindowUtility, which must be set first.
 */
#include "Util/TallScreen.h"

#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"

namespace TallScreen {

namespace {

constexpr float kSideOffset = 90.f;
constexpr float kUpOffset = 44.f;
constexpr float kTallPhoneBaseHeight = 640.f;
constexpr float kLargeTabletBaseHeight = 768.f;

}  // namespace

Device currentDevice() {
    if (dovunative::NativeCodeLauncher::isiPhoneX()) return Device::TallPhone;
    if (dovunative::NativeCodeLauncher::isiPadPro129()) return Device::LargeTablet;
    return Device::Ordinary;
}

// Flags add up: on a tall phone with HD art, flags 3 turn (100, 100) into (190, 144), and with SD
// art into (145, 122). Right and left together cancel out.
engine::Vec2 adjustPosition(Device device, int flags, const engine::Vec2& point) {
    engine::Vec2 moved = point;
    if (device == Device::TallPhone) {
        if (flags & kFlagRight) moved.x += WindowUtility::resizeX(kSideOffset);
        if (flags & kFlagUp) moved.y += WindowUtility::resizeX(kUpOffset);
        if (flags & kFlagLeft) moved.x -= WindowUtility::resizeX(kSideOffset);
    } else if (device == Device::LargeTablet) {
        if (flags & kFlagUp) moved.y += WindowUtility::resizeX(kUpOffset);
    }
    return moved;
}

// Returns at the first match: flags 3 on a tall phone with HD art turn 100 into 190, without the
// up offset.
float adjust(Device device, int flags, float value) {
    if (device == Device::TallPhone) {
        if (flags & kFlagRight) return value + WindowUtility::resizeX(kSideOffset);
        if (flags & kFlagUp) return value + WindowUtility::resizeX(kUpOffset);
        if (flags & kFlagLeft) return value - WindowUtility::resizeX(kSideOffset);
    } else if (device == Device::LargeTablet) {
        if (flags & kFlagUp) return value + WindowUtility::resizeX(kUpOffset);
    }
    return value;
}

float diffBaseImageSizeHeight(Device device, float windowHeight) {
    switch (device) {
        case Device::TallPhone: return windowHeight - WindowUtility::resizeY(kTallPhoneBaseHeight);
        case Device::LargeTablet: return windowHeight - WindowUtility::resizeY(kLargeTabletBaseHeight);
        case Device::Ordinary: break;
    }
    return windowHeight;
}

}  // namespace TallScreen
