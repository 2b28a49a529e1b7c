#include "engine/Transition.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

TransitionScene::~TransitionScene() {
    releaseAndClear(_inScene);
    releaseAndClear(_outScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    Scene* running = Director::getInstance()->getRunningScene();
    if (running == scene) return false;
    _duration = duration > 0.f ? duration : 0.f;
    assignRetained(_inScene, scene);
    if (running) {
        assignRetained(_outScene, running);
    } else {
        _outScene = Scene::create();
        if (!_outScene) return false;
        _outScene->retain();
    }
    return true;
}

float TransitionScene::getProgress() const {
    if (_duration <= 0.f) return _finished ? 1.f : 0.f;
    return std::min(1.f, _elapsed / _duration);
}

void TransitionScene::onEnter() {
    // Neither scene takes touches while they change places.
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    Scene::onEnter();
    _outScene->setVisible(true);
    _inScene->setVisible(false);
    if (_outScene->isRunning()) _outScene->onExitTransitionDidStart();
    if (!_inScene->isRunning()) _inScene->onEnter();
    if (!_finished) {
        progressChanged(getProgress());
        scheduleUpdate();
    }
}

void TransitionScene::onExit() {
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    Scene::onExit();
    if (_outScene->isRunning()) _outScene->onExit();
    if (_finished) {
        _inScene->onEnterTransitionDidFinish();
    } else if (_inScene->isRunning()) {
        // Replaced before its end: in never becomes the running scene.
        _inScene->onExitTransitionDidStart();
        _inScene->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // A scene that stays in the stack (out after a push) keeps its timers.
    Director* director = Director::getInstance();
    if (!director->isSceneInStack(_outScene)) _outScene->cleanup();
    if (!_finished && !director->isSceneInStack(_inScene)) _inScene->cleanup();
}

void TransitionScene::update(float dt) {
    if (_finished) return;
    _elapsed += dt;
    const float progress = _duration <= 0.f ? 1.f : std::min(1.f, _elapsed / _duration);
    if (!_swapped && progress >= 0.5f) {
        _swapped = true;
        _outScene->setVisible(false);
        _inScene->setVisible(true);
    }
    progressChanged(progress);
    if (progress >= 1.f) finish();
}

void TransitionScene::finish() {
    unscheduleUpdate();
    // A newer request took the top of the stack (another transition that now
    // shows this one as its out scene, a push, a replace): that one decides.
    Director* director = Director::getInstance();
    if (!director->isTopScene(this)) return;
    _finished = true;
    // Left as the scenes would be shown on their own (out may come back by a pop).
    _inScene->setVisible(true);
    _outScene->setVisible(true);
    director->replaceScene(_inScene);
}

void TransitionScene::progressChanged(float) {}

void TransitionScene::visit() {
    _outScene->visit();
    _inScene->visit();
    Scene::visit();
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B(0, 0, 0));
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    TransitionFade* fade = new (std::nothrow) TransitionFade();
    if (fade && fade->initWithDuration(duration, scene)) {
        fade->_color = color;
        fade->autorelease();
        return fade;
    }
    delete fade;
    return nullptr;
}

void TransitionFade::progressChanged(float progress) {
    const float strength = progress < 0.5f ? progress * 2.f : (1.f - progress) * 2.f;
    _fadeOpacity = static_cast<std::uint8_t>(std::lround(std::clamp(strength, 0.f, 1.f) * 255.f));
}

void TransitionFade::draw() {
    if (!Renderer::isDrawing()) return;
    const Size window = Director::getInstance()->getWinSize();
    Quad quad = colorQuad(Rect(0.f, 0.f, window.width, window.height));
    vertexColor(_color, _fadeOpacity, false, quad.color);
    quad.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Renderer::drawQuad(quad);
}

}  // namespace engine
