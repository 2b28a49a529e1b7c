// The desktop host's window into the library: what the bridge heard from the host, and what a player would see
// of the game (the running scene, the design resolution, the records kept on the device).
#include <jni.h>

#include <string>

#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "bridge/JavaString.h"
#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/UserDefault.h"
#include "scene/GameScene.h"
#include "scene/LegalScene.h"
#include "scene/OtherPlayerGameScene.h"
#include "scene/SelfGameScene.h"
#include "scene/SignInScene.h"
#include "scene/SignUpScene.h"

namespace {

// The first matching type wins, so the general GameScene is asked after the home and visit scenes;
// asked earlier, it would claim any scene derived from it.
std::string sceneName(engine::Ref* layer) {
    // A null layer means the running scene has no children. Without this check every cast below
    // would fail and the answer would be "another scene".
    if (!layer) return "an empty scene";
    if (dynamic_cast<LegalScene*>(layer)) return "the terms scene";
    if (dynamic_cast<SignUpScene*>(layer)) return "the sign-up scene";
    if (auto* signIn = dynamic_cast<SignInScene*>(layer)) {
        return "the sign-in scene (request step run " + std::to_string(signIn->getRequestStepRuns()) + " times)";
    }
    if (dynamic_cast<SelfGameScene*>(layer)) return "the home scene";
    if (dynamic_cast<OtherPlayerGameScene*>(layer)) return "the visit scene";
    if (dynamic_cast<GameScene*>(layer)) return "a game scene";
    return "another scene";
}

// A record as a line: integers with their value; texts by their length only, since they may hold account codes
// or store receipts.
std::string recordLine(const std::string& key, const engine::PlistValue& value) {
    if (value.getType() == engine::PlistValue::Type::Integer) return key + " = " + std::to_string(value.asInt64());
    if (value.isString()) {
        // The size counts bytes, not characters, so a text with non-ASCII characters reports more
        // than its visible length. A 12-byte text under "v51293" becomes "v51293 = a text of 12
        // bytes".
        const std::size_t length = value.asString().size();
        return key + (length == 0 ? " = empty text" : " = a text of " + std::to_string(length) + " bytes");
    }
    // Only the key is given for the remaining kinds, so nested values are neither opened nor
    // counted.
    return key + " = another kind";
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_hostBridgeReport(JNIEnv* env, jclass) {
    // The leading std::string makes each + a string concatenation; two bare literals could not be
    // added. The result reads like "online=true app_version=" followed by the version.
    const std::string report = std::string("online=") +
                               (dovunative::NativeCodeReachability::isOnline() ? "true" : "false") +
                               " app_version=" + dovunative::NativeCodeLauncher::getAppVersion();
    return dovunative::newJavaString(env, report);
}

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_runningScene(JNIEnv* env, jclass) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return dovunative::newJavaString(env, "no scene");
    // The first child stands for the whole scene. The count is checked before index 0 is read, and
    // an empty scene passes null on to sceneName, which keeps it apart from the "no scene" answer
    // above.
    engine::Ref* layer = scene->getChildrenCount() > 0 ? scene->getChildren()->objectAtIndex(0) : nullptr;
    return dovunative::newJavaString(env, sceneName(layer));
}

extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_screen(JNIEnv* env, jclass) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return dovunative::newJavaString(env, "no drawing surface");
    const engine::Size frame = view->getFrameSize();
    const engine::Size design = view->getDesignResolutionSize();
    const engine::Rect& port = view->getViewPortRect();
    // The casts to int drop fractions instead of rounding, so a width of 639.9 is reported as 639.
    // The language falls back to "English" while there is no shared app, so that word alone does
    // not prove the app is running.
    const std::string text = "surface " + std::to_string(static_cast<int>(frame.width)) + " x " +
                             std::to_string(static_cast<int>(frame.height)) + ", design " +
                             std::to_string(static_cast<int>(design.width)) + " x " +
                             std::to_string(static_cast<int>(design.height)) + " shown at " +
                             std::to_string(static_cast<int>(port.size.width)) + " x " +
                             std::to_string(static_cast<int>(port.size.height)) + " pixels, " +
                             (WindowUtility::isHD() ? "HD" : "SD") + " art, " +
                             (GameApp::sharedApp() && GameApp::sharedApp()->isAppJapanese() ? "Japanese" : "English") +
                             " texts";
    return dovunative::newJavaString(env, text);
}

// The records as the device keeps them (the store's file), one line each, "\n" between.
extern "C" JNIEXPORT jstring JNICALL Java_jp_dovu_desktop_LibraryProbe_records(JNIEnv* env, jclass) {
    engine::PlistValue stored;
    std::string lines;
    // The file is read afresh on each call, so a value still held only in memory does not show. An
    // unreadable file leaves the text empty, which the host cannot tell from a store without
    // records.
    if (engine::readPropertyListFile(engine::UserDefault::getInstance()->getFilePath(), &stored)) {
        for (const auto& [key, value] : stored.asDictionary()) {
            // The break goes before every line but the first, so the text has no trailing one.
            // Testing for emptiness is enough because recordLine always returns at least " = " and
            // a description.
            if (!lines.empty()) lines += '\n';
            lines += recordLine(key, value);
        }
    }
    return dovunative::newJavaString(env, lines);
}

// A picture of the screen as it stands, saved at the host's path (PNG or JPEG by the extension).
extern "C" JNIEXPORT jboolean JNICALL Java_jp_dovu_desktop_LibraryProbe_savePicture(JNIEnv* env, jclass, jstring path) {
    const std::string file = dovunative::javaStringToUtf8(env, path);
    engine::Image picture;
    // A null path arrives as an empty string, and it is tested first so that nothing is rendered
    // without a place to save it.
    if (file.empty() || !engine::Director::getInstance()->renderPicture(&picture)) return JNI_FALSE;
    // A failed save returns the same false as an empty path or a failed render.
    return engine::saveImageFile(picture, file) ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT jboolean JNICALL Java_jp_dovu_desktop_LibraryProbe_isPaused(JNIEnv*, jclass) {
    return engine::Director::getInstance()->isPaused() ? JNI_TRUE : JNI_FALSE;
}
