#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class ActionManager;
class GLView;
class Image;
class KeypadDispatcher;
class Node;
class NotificationCenter;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { _2D, _3D };

// Owner of the frame loop, the scene stack, the scheduler and the action
// manager. Frames walk the running scene's tree without drawing pixels; a
// picture of the screen draws them on request.
//
// Scene switches requested by run/replace/push/pop take effect at the next
// `drawScene` (each `mainLoop` draws); only the last request of a frame
// counts. At a switch, the leaving scene gets `onExitTransitionDidStart` then
// `onExit` (and `cleanup` unless it stays in the stack), then the new one
// gets `onEnter` then `onEnterTransitionDidFinish`. A scene already running
// is not entered again. A transition scene takes the order over: see
// Transition.h.
class Director {
public:
    static Director* getInstance();

    // The drawing surface and its design resolution.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    // The design size (through the resolution policy); zero without a view.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return _contentScaleFactor; }

    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }
    void setDepthTest(bool on) { _depthTest = on; }
    bool isDepthTest() const { return _depthTest; }
    void setProjection(Projection projection) { _projection = projection; }
    Projection getProjection() const { return _projection; }

    // --- scene stack
    void runWithScene(Scene* scene);
    // Replaces the top of the stack (the first scene when the stack is empty).
    void replaceScene(Scene* scene);
    // The covered scene exits and stays in the stack.
    void pushScene(Scene* scene);
    // The revealed scene enters again; popping the last scene ends the director.
    void popScene();
    // Pops with a fade of `duration` seconds through `color` to the revealed scene.
    void popSceneWithFade(float duration, const Color3B& color = Color3B(0, 0, 0));
    // Pops every scene above the first.
    void popToRootScene();
    Scene* getRunningScene() const { return _runningScene; }
    unsigned getSceneCount() const { return static_cast<unsigned>(_scenes.size()); }
    bool isSceneInStack(const Scene* scene) const;
    // Whether the running scene is to be cleaned up when it leaves (it is no
    // longer in the stack).
    bool isSendCleanupToScene() const;

    // Timers and actions stop while paused; frame hooks, scene switches and
    // drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Takes effect at the next frame: every scene exits and is cleaned up.
    void end();
    bool isEnded() const { return _ended; }

    // Applies a pending scene switch and walks the running scene's tree, then
    // the notification node's.
    void drawScene();
    // Shown over every scene; retained, never entered. Null removes it.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return _notificationNode; }
    // Draws the current frame (the running scene, then the notification node)
    // at the design resolution, on black with the depth at 1.0, into the
    // picture (rows from the top). False without a view.
    bool renderPicture(Image* picture);
    // One frame of dt seconds: frame hooks, then (unless paused) actions and
    // timers, transitions included, then the switch and drawing, then the
    // autorelease pool drains.
    void mainLoop(float dt);
    unsigned getTotalFrames() const { return _totalFrames; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    NotificationCenter* getNotificationCenter() const;
    TouchDispatcher* getTouchDispatcher() const { return _touchDispatcher; }
    KeypadDispatcher* getKeypadDispatcher() const { return _keypadDispatcher; }

    // Back to the state of a fresh process: no scenes, no view, nothing
    // scheduled, no actions, the default settings, the pool drained.
    void resetForTests();

private:
    // Asks whether it is still the scene its end would replace.
    friend class TransitionScene;

    Director();
    ~Director() = delete;

    bool isTopScene(const Scene* scene) const { return !_scenes.empty() && _scenes.back() == scene; }

    void setNextScene();
    void requestScene(Scene* scene);
    // Exits and cleans up every scene and empties the stack.
    void purge();

    GLView* _view = nullptr;  // retained
    Node* _notificationNode = nullptr;  // retained
    float _contentScaleFactor = 1.f;
    double _animationInterval = 1.0 / 60.0;
    bool _displayStats = false;
    bool _depthTest = false;
    Projection _projection = Projection::_3D;

    std::vector<Scene*> _scenes;  // each retained
    Scene* _runningScene = nullptr;  // retained
    Scene* _nextScene = nullptr;     // retained
    bool _paused = false;
    bool _ended = false;
    unsigned _totalFrames = 0;

    Scheduler* _scheduler;
    ActionManager* _actionManager;
    TouchDispatcher* _touchDispatcher;
    KeypadDispatcher* _keypadDispatcher;
};

}  // namespace engine
