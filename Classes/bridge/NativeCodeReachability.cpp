#include "bridge/NativeCodeReachability.h"

#include "bridge/HostCall.h"

namespace dovunative {

namespace {
constexpr const char kClass[] = "jp/dovu/android/common/NativeCodeReachability";
}  // namespace

void NativeCodeReachability::startLogging() {
    HostCall(kClass, "startLogging", "()V").callVoid();
}

bool NativeCodeReachability::isOnline() {
    return HostCall(kClass, "isOnline", "()Z").callBool();
}

bool NativeCodeReachability::isReady() {
    return HostCall(kClass, "isReady", "()Z").callBool();
}

}  // namespace dovunative
