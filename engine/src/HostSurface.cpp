/*
 * Passes the host's surface, frame, touch, key and pause events on to the director, its
 * dispatchers and the application. The first surface makes the view kept in s_view; one that
 * arrives when the director already has a view means a new GL context, whose state is then
 * rebuilt. Touches arrive in frame coordinates and are converted to design coordinates before they
 * are injected. Pause and resume have no effect until the application has launched and the
 * director has a view.
 */
#include "engine/HostSurface.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Geometry.h"
#include "engine/NotificationCenter.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/draw/ShaderCache.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

namespace {

GLView* s_view = nullptr;  // retained
unsigned s_glReloads = 0;

// The GL state is lost with the surface. Headless, the shader programs and
// the drawing primitives' render state are what is rebuilt; textures keep no
// pixels to upload again.
void reloadGLState() {
    ShaderCache::getInstance()->reloadDefaultShaders();
    DrawPrimitives::getInstance()->reinit();
    ++s_glReloads;
}

// The director's GL settings, applied again to the new context.
void applyDirectorGLDefaults() {
    Director* director = Director::getInstance();
    director->setDepthTest(director->isDepthTest());
    director->setProjection(director->getProjection());
}

Vec2 toDesign(float x, float y) { return TouchDispatcher::convertFrameToDesign(Vec2(x, y)); }

// Also does the null check on the application for pause and resume, which use the instance
// directly afterwards.
bool appIsRunning() {
    Application* app = Application::getInstance();
    return app && app->hasLaunched() && Director::getInstance()->getOpenGLView();
}

}  // namespace

GLView* HostSurface::getView() { return s_view; }

// Returns true when it made a view and false when it rebuilt the GL state for an existing one. The
// test is on the director's view, not on s_view: until the director has been given one, another
// call makes a fresh view.
bool HostSurface::surfaceCreated(int width, int height) {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) {
        GLView* view = GLView::create("host surface");
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // The view from create is autoreleased; this reference keeps it alive when the pool is
        // next cleared.
        assignRetained(s_view, view);
        return true;
    }
    // Shaders and primitives are rebuilt before the notification goes out, so its observers find
    // them ready. The director's settings go on last, after whatever the observers did.
    reloadGLState();
    NotificationCenter::getInstance()->postNotification(kEventComeToForeground);
    applyDirectorGLDefaults();
    return false;
}

unsigned HostSurface::getGLReloadCount() { return s_glReloads; }

void HostSurface::renderFrame() {
    Director* director = Director::getInstance();
    // The step is the set animation interval, not measured time: at 1/60 a slow frame still moves
    // actions and timers on by 1/60 of a second.
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
}

void HostSurface::touchBegan(int id, float x, float y) {
    const Vec2 point = toDesign(x, y);
    Director::getInstance()->getTouchDispatcher()->injectTouchBegan(id, point.x, point.y);
}

void HostSurface::touchMoved(int id, float x, float y) {
    const Vec2 point = toDesign(x, y);
    Director::getInstance()->getTouchDispatcher()->injectTouchMoved(id, point.x, point.y);
}

void HostSurface::touchEnded(int id, float x, float y) {
    const Vec2 point = toDesign(x, y);
    Director::getInstance()->getTouchDispatcher()->injectTouchEnded(id, point.x, point.y);
}

void HostSurface::touchCancelled(int id, float x, float y) {
    const Vec2 point = toDesign(x, y);
    Director::getInstance()->getTouchDispatcher()->injectTouchCancelled(id, point.x, point.y);
}

// True only when the dispatcher returns a count above zero for the back or menu key; other keys
// are refused without asking it.
bool HostSurface::keyDown(int keyCode) {
    KeypadDispatcher* keys = Director::getInstance()->getKeypadDispatcher();
    switch (keyCode) {
        case kKeyCodeBack: return keys->dispatchKeypad(KeypadKey::BACK) > 0;
        case kKeyCodeMenu: return keys->dispatchKeypad(KeypadKey::MENU) > 0;
        default: return false;
    }
}

void HostSurface::pause() {
    if (!appIsRunning()) return;
    // Observers hear of the move to the background before the application's own handler runs.
    NotificationCenter::getInstance()->postNotification(kEventComeToBackground);
    Application::getInstance()->applicationDidEnterBackground();
}

void HostSurface::resume() {
    if (appIsRunning()) Application::getInstance()->applicationWillEnterForeground();
}

void HostSurface::resetForTests() {
    // Gives up only the reference held by s_view; the director drops its own in its resetForTests.
    releaseAndClear(s_view);
    s_glReloads = 0;
}

}  // namespace engine
