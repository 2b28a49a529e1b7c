/*
 * Turns static C++ calls into calls on one host Java class. Each forwarding method gives HostCall
 * the method name and its JNI signature, adds the arguments in signature order and ends with the
 * call that matches the return type. Nothing is stored between calls. Results that come later,
 * such as a purchase, arrive through the entry points in NativeCodeFromJava.cpp. The last five
 * methods answer with constants and never reach the host.
 */
#include "bridge/NativeCodeLauncher.h"

#include "bridge/HostCall.h"

namespace dovunative {

namespace {
// JNI writes the package path with slashes. The compiler cannot check this name or the method
// names and signatures below, so a change on the Java side must be made here too.
constexpr const char kClass[] = "jp/dovu/android/common/NativeCodeLauncher";
}  // namespace

void NativeCodeLauncher::showReviewAlert() {
    HostCall(kClass, "showReviewAlert", "()V").callVoid();
}

void NativeCodeLauncher::showPelnaAppsAlert() {
    HostCall(kClass, "showPelnaAppsAlert", "()V").callVoid();
}

void NativeCodeLauncher::showApps() {
    HostCall(kClass, "showApps", "()V").callVoid();
}

void NativeCodeLauncher::showRankings() {
    HostCall(kClass, "showRankings", "()V").callVoid();
}

void NativeCodeLauncher::reportScore(int64_t score) {
    HostCall(kClass, "reportScore", "(J)V").arg(score).callVoid();
}

void NativeCodeLauncher::preloadAppNotifier() {
    HostCall(kClass, "preloadAppNotifier", "()V").callVoid();
}

void NativeCodeLauncher::showAppNotifier() {
    HostCall(kClass, "showAppNotifier", "()V").callVoid();
}

int64_t NativeCodeLauncher::getSystemUptime() {
    return HostCall(kClass, "getSystemUptime", "()J").callLong();
}

void NativeCodeLauncher::checkCompletedAchievement() {
    HostCall(kClass, "checkCompletedAchievement", "()V").callVoid();
}

bool NativeCodeLauncher::copyClipBoard(const std::string& text) {
    return HostCall(kClass, "copyClipBoard", "(Ljava/lang/String;)Z").arg(text).callBool();
}

void NativeCodeLauncher::initPush() {
    // The push id is not returned here; the host delivers it through setRegistrationId.
    HostCall(kClass, "initPush", "()V").callVoid();
}

void NativeCodeLauncher::purchase(int productNo) {
    // The void return says nothing about the sale: the host reports back through checkReceipt or
    // buyCancel.
    HostCall(kClass, "purchase", "(I)V").arg(productNo).callVoid();
}

void NativeCodeLauncher::twitter(const std::string& picturePath, int level) {
    // A finished post is reported separately through postedTweet, which calls
    // GameCore::successTweet.
    HostCall(kClass, "twitter", "(Ljava/lang/String;I)V").arg(picturePath).arg(level).callVoid();
}

void NativeCodeLauncher::facebook(const std::string& picturePath, int level) {
    HostCall(kClass, "facebook", "(Ljava/lang/String;I)V").arg(picturePath).arg(level).callVoid();
}

void NativeCodeLauncher::review() {
    HostCall(kClass, "review", "()V").callVoid();
}

void NativeCodeLauncher::versionup() {
    HostCall(kClass, "versionup", "()V").callVoid();
}

void NativeCodeLauncher::setIconBadgeNumber(int count) {
    HostCall(kClass, "setIconBadgeNumber", "(I)V").arg(count).callVoid();
}

float NativeCodeLauncher::getOSVersion() {
    // A float cannot tell version 4.1 from 4.10 and has no room for a third part.
    return HostCall(kClass, "getOSVersion", "()F").callFloat();
}

std::string NativeCodeLauncher::getAppVersion() {
    return HostCall(kClass, "getAppVersion", "()Ljava/lang/String;").callString();
}

void NativeCodeLauncher::initPaymentObserver() {
    HostCall(kClass, "initPaymentObserver", "()V").callVoid();
}

void NativeCodeLauncher::openWebView(const std::string& url, const std::string& title) {
    HostCall(kClass, "openWebView", "(Ljava/lang/String;Ljava/lang/String;)V").arg(url).arg(title).callVoid();
}

void NativeCodeLauncher::openCustomWebView(const std::string& url, float x, float y, float width, float height) {
    // The four F's take x, y, width and height in that order; a swap would still fit the
    // signature.
    HostCall(kClass, "openCustomWebView", "(Ljava/lang/String;FFFF)V")
        .arg(url).arg(x).arg(y).arg(width).arg(height).callVoid();
}

void NativeCodeLauncher::closeCustomWebView() {
    HostCall(kClass, "closeCustomWebView", "()V").callVoid();
}

void NativeCodeLauncher::hideCustomWebView() {
    HostCall(kClass, "hideCustomWebView", "()V").callVoid();
}

void NativeCodeLauncher::showCustomWebView() {
    HostCall(kClass, "showCustomWebView", "()V").callVoid();
}

int NativeCodeLauncher::stringFindCount(const std::string& text, const std::string& part) {
    return HostCall(kClass, "stringFindCount", "(Ljava/lang/String;Ljava/lang/String;)I").arg(text).arg(part).callInt();
}

std::string NativeCodeLauncher::stringReplace(const std::string& text, const std::string& from,
                                              const std::string& to) {
    // Three strings go in as text, from, to and one comes back; the signature cannot catch a wrong
    // order.
    return HostCall(kClass, "stringReplace",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")
        .arg(text).arg(from).arg(to).callString();
}

std::string NativeCodeLauncher::urlEncode(const std::string& text) {
    return HostCall(kClass, "urlEncode", "(Ljava/lang/String;)Ljava/lang/String;").arg(text).callString();
}

void NativeCodeLauncher::releaseMemory() {
    HostCall(kClass, "releaseMemory", "()V").callVoid();
}

bool NativeCodeLauncher::isSettingJapanese() {
    return HostCall(kClass, "isSettingJapanese", "()Z").callBool();
}

bool NativeCodeLauncher::isSimulator() {
    return HostCall(kClass, "isSimulator", "()Z").callBool();
}

bool NativeCodeLauncher::checkStragePermission() {
    // The host method is looked up by this exact spelling, so both sides must change together.
    return HostCall(kClass, "checkStragePermission", "()Z").callBool();
}

void NativeCodeLauncher::reportAchievement(const std::string& /*identifier*/, float /*percent*/) {}

// The path is not read and nothing is deleted, so true does not show that a file is gone.
bool NativeCodeLauncher::removeFilePath(const std::string& /*path*/) { return true; }

bool NativeCodeLauncher::twitterLogout() { return true; }

// Together with isiPadPro129 this keeps tallScreen in Fish.cpp false, so the bounds adjustment in
// Fish::init is skipped.
bool NativeCodeLauncher::isiPhoneX() { return false; }

bool NativeCodeLauncher::isiPadPro129() { return false; }

}  // namespace dovunative
