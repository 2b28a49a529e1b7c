/*
 * Reads and writes strings in the host's key-value store, one HostCall per method, with no copy
 * kept here.
 */
#include "bridge/NativeCodeKeychain.h"

#include "bridge/HostCall.h"

namespace dovunative {

namespace {
constexpr const char kClass[] = "jp/dovu/android/common/NativeCodeKeychain";
}  // namespace

bool NativeCodeKeychain::existKey(const std::string& key) {
    return HostCall(kClass, "existKey", "(Ljava/lang/String;)Z").arg(key).callBool();
}

std::string NativeCodeKeychain::selectData(const std::string& key) {
    return HostCall(kClass, "selectData", "(Ljava/lang/String;)Ljava/lang/String;").arg(key).callString();
}

void NativeCodeKeychain::saveData(const std::string& value, const std::string& key) {
    // The value goes first and the key second; both are strings, so a swap would still fit the
    // signature.
    HostCall(kClass, "saveData", "(Ljava/lang/String;Ljava/lang/String;)V").arg(value).arg(key).callVoid();
}

}  // namespace dovunative
