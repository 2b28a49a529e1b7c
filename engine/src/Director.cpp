/*
 * Runs the program one frame at a time and keeps the stack of scenes it shows. Scene calls change
 * the stack at once but only record the scene to show in _nextScene; drawScene makes the switch,
 * so a scene can ask for its own replacement from inside an update. The stack, _nextScene and
 * _runningScene each hold a reference of their own, so a scene can be popped while it is still on
 * screen. Ending is put off in the same way: end() sets a flag, and the next mainLoop purges
 * instead of drawing.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/FrameHooks.h"
#include "engine/GLView.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Transition.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes freed during program exit still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(new Scheduler()),
      _actionManager(new ActionManager()),
      _touchDispatcher(new TouchDispatcher()),
      _keypadDispatcher(new KeypadDispatcher()) {}

void Director::setOpenGLView(GLView* view) { assignRetained(_view, view); }

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size(); }

// A win size of 480 x 320 with a content scale factor of 2 gives 960 x 640.
Size Director::getWinSizeInPixels() const {
    const Size win = getWinSize();
    return Size(win.width * _contentScaleFactor, win.height * _contentScaleFactor);
}

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : Size(); }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2(); }

void Director::setContentScaleFactor(float factor) {
    // Zero, negative and NaN factors fail this test and leave the old factor in place.
    if (factor > 0.f) _contentScaleFactor = factor;
}

NotificationCenter* Director::getNotificationCenter() const { return NotificationCenter::getInstance(); }

// --- scene stack

void Director::requestScene(Scene* scene) { assignRetained(_nextScene, scene); }

bool Director::isSceneInStack(const Scene* scene) const {
    return scene && std::find(_scenes.begin(), _scenes.end(), scene) != _scenes.end();
}

// A running scene that is off the stack was popped or replaced, so the coming switch is its end;
// one still on the stack is only being covered by a push.
bool Director::isSendCleanupToScene() const { return _runningScene && !isSceneInStack(_runningScene); }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!_scenes.empty()) {
        replaceScene(scene);
        return;
    }
    _ended = false;
    pushScene(scene);
}

// Swaps the top of the stack in place and leaves the scenes below alone. On an empty stack it
// hands over to runWithScene, which comes back here only when the stack is not empty, so the two
// cannot call each other forever.
void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (_scenes.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    Scene* replaced = _scenes.back();
    _scenes.back() = scene;
    requestScene(scene);
    // A replaced scene that never ran (requested this frame) is simply dropped.
    if (replaced != _runningScene && !replaced->isRunning()) replaced->cleanup();
    replaced->release();
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // A push made after the last pop but before the next mainLoop calls the ending off.
    _ended = false;
    scene->retain();
    _scenes.push_back(scene);
    requestScene(scene);
}

void Director::popScene() {
    if (_scenes.empty()) return;
    Scene* popped = _scenes.back();
    _scenes.pop_back();
    // Only a scene that is off screen is cleaned up here; _runningScene is left to setNextScene,
    // which makes it exit first.
    if (popped != _runningScene && !popped->isRunning()) popped->cleanup();
    popped->release();
    if (_scenes.empty()) {
        end();
        return;
    }
    requestScene(_scenes.back());
}

void Director::popSceneWithFade(float duration, const Color3B& color) {
    // A fade needs a scene beneath to reveal. With one scene this is a plain pop that ends the
    // loop, with none it does nothing.
    if (_scenes.size() < 2) {
        popScene();
        return;
    }
    Scene* revealed = _scenes[_scenes.size() - 2];
    TransitionFade* fade = TransitionFade::create(duration, revealed, color);
    popScene();
    // No fade when the revealed scene is the one running (a push of this frame).
    if (!fade) return;
    // The fade takes the revealed scene's place: the stack [A, B] is [A] after the pop and [fade]
    // after this. The request popScene made for A is overwritten before any switch happens.
    fade->retain();
    _scenes.back()->release();
    _scenes.back() = fade;
    requestScene(fade);
}

void Director::popToRootScene() {
    if (_scenes.size() <= 1) return;
    // With [root, A, B] and B running, B only loses the stack's reference and lives on through
    // _runningScene, while A is cleaned up and released here.
    while (_scenes.size() > 1) {
        Scene* popped = _scenes.back();
        _scenes.pop_back();
        // The running scene leaves at the switch; covered ones go now.
        if (popped != _runningScene) {
            if (popped->isRunning()) {
                popped->onExitTransitionDidStart();
                popped->onExit();
            }
            popped->cleanup();
        }
        popped->release();
    }
    requestScene(_scenes.back());
}

// Makes the requested scene the running one. The old scene exits before the new one enters, and it
// is cleaned up only if it has left the stack, so a covered scene keeps its actions and timers for
// its return. _nextScene must not be null.
void Director::setNextScene() {
    Scene* next = _nextScene;  // takes over the reference
    // Cleared before the hooks below run, so a scene change requested from onExit or onEnter is
    // kept for the following frame.
    _nextScene = nullptr;
    // A push and a pop within one frame lead back to the scene already on screen: it neither exits
    // nor enters, and only the extra reference goes.
    if (next == _runningScene) {
        next->release();
        return;
    }
    auto* transition = dynamic_cast<TransitionScene*>(next);
    // A transition that starts from the running scene makes it leave itself.
    const bool handedOver = transition && transition->getOutScene() == _runningScene;
    Scene* old = _runningScene;
    _runningScene = next;
    if (old && !handedOver) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        if (!isSceneInStack(old)) old->cleanup();
    }
    if (old) old->release();
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

// The members are emptied before any hook runs, so hooks find no running scene and an empty stack.
// The running scene may also be on the stack with a second reference: it is cleaned up once, and
// every release waits until all cleanups are done.
void Director::purge() {
    releaseAndClear(_nextScene);
    Scene* running = _runningScene;
    _runningScene = nullptr;
    std::vector<Scene*> scenes;
    scenes.swap(_scenes);
    if (running) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    for (Scene* scene : scenes) {
        if (scene != running) scene->cleanup();
    }
    if (running) running->release();
    for (Scene* scene : scenes) scene->release();
}

// --- frame

void Director::pause() { _paused = true; }

void Director::resume() { _paused = false; }

void Director::end() { _ended = true; }

void Director::drawScene() {
    if (_nextScene) setNextScene();
    // The notification node is visited after the scene and so draws over it; scene switches do not
    // affect it.
    if (_runningScene) _runningScene->visit();
    if (_notificationNode) _notificationNode->visit();
    ++_totalFrames;
}

void Director::mainLoop(float dt) {
    if (_ended) {
        purge();
        AutoreleasePool::getInstance()->clear();
        return;
    }
    // Frame times come from the host; a broken one stands still.
    if (!(dt >= 0.f)) dt = 0.f;
    runFrameHooks();
    // Pausing stops only actions and timers. Frame hooks still run, a requested scene still takes
    // over and the frame is still drawn.
    if (!_paused) {
        _actionManager->update(dt);
        _scheduler->update(dt);
    }
    drawScene();
    // Drained last, so that an autoreleased object made during the frame lasts until the frame is
    // drawn.
    AutoreleasePool::getInstance()->clear();
}

void Director::setNotificationNode(Node* node) { assignRetained(_notificationNode, node); }

void Director::resetForTests() {
    // Comes first because the exit and cleanup hooks of the scenes still use the scheduler, the
    // action manager and the dispatchers emptied below.
    purge();
    releaseAndClear(_notificationNode);
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    NotificationCenter::getInstance()->removeEveryObserver();
    _touchDispatcher->reset();
    _touchDispatcher->setDispatchEvents(true);
    _keypadDispatcher->removeAllDelegates();
    _keypadDispatcher->setDispatchEvents(true);
    releaseAndClear(_view);
    _contentScaleFactor = 1.f;
    _animationInterval = 1.0 / 60.0;
    _displayStats = false;
    _depthTest = false;
    _projection = Projection::_3D;
    _paused = false;
    _ended = false;
    _totalFrames = 0;
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
