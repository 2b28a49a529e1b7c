// The entry points of the host's callback class jp.dovu.android.common.NativeCodeFromJava: purchase results,
// the push id and push messages, a posted share, the review consent, the back key, the end of the app, a
// foreground that must not reload, and a few questions. The host calls them on the engine's main thread; each
// does its work at once and keeps nothing. Texts arrive as host strings, read as UTF-8 (a null string is an empty
// text); the local references die with the call's frame.
#include <jni.h>

#include <string>

#include "Util/Language.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "bridge/GameApp.h"
#include "bridge/JavaString.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/input/KeypadDispatcher.h"
#include "model/GameCore.h"
#include "network/DeviceCore.h"
#include "scene/SelfGameScene.h"

namespace {

// The first child of the running scene: the layer that says which scene runs.
engine::Ref* runningSceneLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return scene->getChildren()->objectAtIndex(0);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_getInAppWindowSizeWidth(JNIEnv*, jclass) {
    return static_cast<jint>(engine::Director::getInstance()->getWinSize().width);
}

JNIEXPORT jint JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_getInAppWindowSizeHeight(JNIEnv*, jclass) {
    return static_cast<jint>(engine::Director::getInstance()->getWinSize().height);
}

// 0 before the application object exists.
JNIEXPORT jfloat JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_getAspectRatio(JNIEnv*, jclass) {
    const GameApp* app = GameApp::sharedApp();
    return app ? app->getAspectRatio() : 0.f;
}

JNIEXPORT jboolean JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_existOpenGLView(JNIEnv*, jclass) {
    return engine::Director::getInstance()->getOpenGLView() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_localizeMessage(JNIEnv* env, jclass,
                                                                                         jint messageId) {
    return dovunative::newJavaString(env, Language::lan(messageId));
}

JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_reviewYes(JNIEnv*, jclass) {
    PNRecordIO::write(PNRecordKeys::kReview, 1);
}

JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_postedTweet(JNIEnv*, jclass) {
    GameCore::sharedGameCore()->successTweet();
}

JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_setRegistrationId(JNIEnv* env, jclass,
                                                                                        jstring registrationId) {
    DeviceCore::sharedDeviceCore()->setPushToken(dovunative::javaStringToUtf8(env, registrationId));
}

JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_notificationFriendRequest(JNIEnv* env, jclass,
                                                                                                jstring type,
                                                                                                jstring message) {
    const std::string typeText = dovunative::javaStringToUtf8(env, type);
    const std::string messageText = dovunative::javaStringToUtf8(env, message);
    GameCore::sharedGameCore()->observedPushMessage(typeText, messageText);
}

JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_checkReceipt(JNIEnv* env, jclass,
                                                                                   jstring purchaseData,
                                                                                   jstring signature) {
    const std::string data = dovunative::javaStringToUtf8(env, purchaseData);
    const std::string signatureText = dovunative::javaStringToUtf8(env, signature);
    GameCore::sharedGameCore()->checkReceiptForAndroid(data, signatureText);
}

// Only the home scene has a purchase to cancel; the start-up scenes and a visit ignore it.
JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_buyCancel(JNIEnv*, jclass) {
    if (auto* home = dynamic_cast<SelfGameScene*>(runningSceneLayer())) home->buyCancel();
}

JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_changeStatusToInvalidForegroundRequest(JNIEnv*,
                                                                                                            jclass) {
    GameCore::sharedGameCore()->changeStatusToInvalidForegroundRequest();
}

JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_backPressedBridgeCpp(JNIEnv*, jclass) {
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(engine::KeypadKey::BACK);
}

JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_end(JNIEnv*, jclass) {
    engine::Director::getInstance()->end();
}

}  // extern "C"
