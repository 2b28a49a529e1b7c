/*
 * Forwards permission questions and picture saving to the host's Java class through HostCall,
 * keeping no state here.
 */
#include "bridge/NativeCodeCamera.h"

#include "bridge/HostCall.h"

namespace dovunative {

namespace {
constexpr const char kClass[] = "jp/dovu/android/common/NativeCodeCamera";
}  // namespace

bool NativeCodeCamera::checkedPermissionCameraRole() {
    return HostCall(kClass, "checkedPermissionCameraRole", "()Z").callBool();
}

void NativeCodeCamera::checkPermissionCameraRole() {
    // Returns nothing, so the outcome has to be read afterwards with checkedPermissionCameraRole.
    HostCall(kClass, "checkPermissionCameraRole", "()V").callVoid();
}

void NativeCodeCamera::saveImage(const std::string& path) {
    HostCall(kClass, "saveImage", "(Ljava/lang/String;)V").arg(path).callVoid();
}

}  // namespace dovunative
