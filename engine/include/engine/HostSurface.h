#pragma once

namespace engine {

class GLView;

// The engine's side of the host's renderer. The host creates the drawing
// surface, renders frames, passes touches and keys, and says when the app
// pauses and resumes; the library's exported entry points forward here.
// Main (GL) thread only.
class HostSurface {
public:
    // Posted when the surface was created again (the app came back).
    static constexpr const char* kEventComeToForeground = "event_come_to_foreground";
    // Posted when the host app leaves the foreground, before its background handler.
    static constexpr const char* kEventComeToBackground = "event_come_to_background";
    // The host's key codes.
    static constexpr int kKeyCodeBack = 4;
    static constexpr int kKeyCodeMenu = 82;

    // The view of the host's surface, made by the first `surfaceCreated`; null before.
    static GLView* getView();

    // The host created its drawing surface of width × height pixels.
    // While the director has no view, the surface gets a new view of that
    // frame size and true is answered: the app is to be made and run now
    // (its launch hands the view to the director). Otherwise the surface was
    // recreated: the shader programs are reloaded and the drawing
    // primitives reinitialised, "event_come_to_foreground" is posted and the
    // director's GL settings applied again; false.
    static bool surfaceCreated(int width, int height);
    // How often the GL state was reloaded.
    static unsigned getGLReloadCount();

    // One frame of the host's renderer, a step of the animation interval.
    static void renderFrame();

    // Touches at frame pixels measured from the top-left corner.
    static void touchBegan(int id, float x, float y);
    static void touchMoved(int id, float x, float y);
    static void touchEnded(int id, float x, float y);
    static void touchCancelled(int id, float x, float y);
    // A key press of the host; true when a handler was told.
    static bool keyDown(int keyCode);

    // The host app left or returned to the foreground: the application's
    // background or foreground handler, once the app runs; leaving posts
    // "event_come_to_background" first.
    static void pause();
    static void resume();

    // Forgets the view and the reload count.
    static void resetForTests();

    HostSurface() = delete;
};

}  // namespace engine
