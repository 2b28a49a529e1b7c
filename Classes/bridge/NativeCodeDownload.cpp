/*
 * Asks the host's Java class about download files, directories and storage through HostCall; no
 * path or answer is kept here, so each call asks again.
 */
#include "bridge/NativeCodeDownload.h"

#include "bridge/HostCall.h"

namespace dovunative {

namespace {
constexpr const char kClass[] = "jp/dovu/android/common/NativeCodeDownload";
}  // namespace

bool NativeCodeDownload::existsFile(const std::string& fileName) {
    return HostCall(kClass, "existsFile", "(Ljava/lang/String;)Z").arg(fileName).callBool();
}

std::string NativeCodeDownload::getSavePath() {
    return HostCall(kClass, "getSavePath", "()Ljava/lang/String;").callString();
}

bool NativeCodeDownload::enabledSDCard() {
    return HostCall(kClass, "enabledSDCard", "()Z").callBool();
}

bool NativeCodeDownload::createResourceDownloadDir() {
    // The host's verdict is handed back as it is, so a caller has to test it before relying on the
    // directory.
    return HostCall(kClass, "createResourceDownloadDir", "()Z").callBool();
}

bool NativeCodeDownload::existsItemFile(const std::string& fileName) {
    return HostCall(kClass, "existsItemFile", "(Ljava/lang/String;)Z").arg(fileName).callBool();
}

std::string NativeCodeDownload::getItemSavePath() {
    return HostCall(kClass, "getItemSavePath", "()Ljava/lang/String;").callString();
}

}  // namespace dovunative
