#pragma once

#include <cstdint>
#include <string>

namespace dovunative {

// Saving pictures to the device's picture collection.
class NativeCodeCamera {
public:
    static bool checkedPermissionCameraRole();
    static void checkPermissionCameraRole();
    static void saveImage(const std::string& path);
};

}  // namespace dovunative
