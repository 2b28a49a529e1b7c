// The entry points of the host's renderer (class jp.dovu.engine.EngineRenderer): the drawing surface, frames,
// touches, keys, pause and resume. All arrive on the host's GL thread, the engine's main thread.
#include <jni.h>

#include "bridge/GameApp.h"
#include "engine/Application.h"
#include "engine/HostSurface.h"

extern "C" {

// Every time the surface is created. The first time the application object is made (it lives until the process
// ends) and launched; later times only reload the GL state.
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    if (!engine::HostSurface::surfaceCreated(width, height)) return;
    if (!engine::Application::getInstance()) new GameApp();
    engine::Application::getInstance()->run();
}

JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeRender(JNIEnv*, jclass) {
    engine::HostSurface::renderFrame();
}

JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                             jfloat y) {
    engine::HostSurface::touchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeTouchesMove(JNIEnv*, jclass, jint id, jfloat x,
                                                                            jfloat y) {
    engine::HostSurface::touchMoved(id, x, y);
}

JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                           jfloat y) {
    engine::HostSurface::touchEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeTouchesCancel(JNIEnv*, jclass, jint id, jfloat x,
                                                                              jfloat y) {
    engine::HostSurface::touchCancelled(id, x, y);
}

JNIEXPORT jboolean JNICALL Java_jp_dovu_engine_EngineRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    return engine::HostSurface::keyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
    engine::HostSurface::pause();
}

JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
    engine::HostSurface::resume();
}

}  // extern "C"
