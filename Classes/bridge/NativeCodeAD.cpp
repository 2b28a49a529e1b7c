/*
 * Forwards each call to the host's static-style counterpart of the same name on one class, through
 * a new HostCall built from class, method name and JNI signature. No display state is kept here;
 * it is asked of the host each time.
 */
#include "bridge/NativeCodeAD.h"

#include "bridge/HostCall.h"

namespace dovunative {

namespace {
// Names are plain strings, so a mismatch with the host class still compiles here.
constexpr const char kClass[] = "jp/dovu/android/common/NativeCodeAD";
}  // namespace

void NativeCodeAD::initADynamic() {
    HostCall(kClass, "initADynamic", "()V").callVoid();
}

void NativeCodeAD::displayADynamic(bool show) {
    // Z stands for the one boolean argument and V for no result; arg must supply what the
    // signature lists.
    HostCall(kClass, "displayADynamic", "(Z)V").arg(show).callVoid();
}

bool NativeCodeAD::isDisplay() {
    return HostCall(kClass, "isDisplay", "()Z").callBool();
}

void NativeCodeAD::initDovucon() {
    HostCall(kClass, "initDovucon", "()V").callVoid();
}

void NativeCodeAD::displayDovucon() {
    HostCall(kClass, "displayDovucon", "()V").callVoid();
}

void NativeCodeAD::displayDovuconForResult() {
    HostCall(kClass, "displayDovuconForResult", "()V").callVoid();
}

void NativeCodeAD::nonDisplayDovucon() {
    HostCall(kClass, "nonDisplayDovucon", "()V").callVoid();
}

void NativeCodeAD::notificationConversionDovucon() {
    HostCall(kClass, "notificationConversionDovucon", "()V").callVoid();
}

bool NativeCodeAD::displayingDovucon() {
    return HostCall(kClass, "displayingDovucon", "()Z").callBool();
}

void NativeCodeAD::initBead() {
    HostCall(kClass, "initBead", "()V").callVoid();
}

void NativeCodeAD::displayBead() {
    HostCall(kClass, "displayBead", "()V").callVoid();
}

void NativeCodeAD::startMAT() {
    HostCall(kClass, "startMAT", "()V").callVoid();
}

}  // namespace dovunative
