/*
 * Covers the scene with a dark layer that takes all touches and shows a turning spinner while the
 * state is running. A start counts only when idle, so repeated starts do not pile up actions on
 * the spinner. Starts are not counted either: one end closes the layer however many came before. A
 * focused native view is hidden on start and shown again on end.
 */
#include "Util/NetworkLayer.h"

#include <new>

#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"

namespace {

constexpr std::uint8_t kCoverOpacity = 200;
// Ahead of the message dialog's -299 and -300, so an open dialog gets no touches while this cover
// is up.
constexpr int kTouchPriority = -310;
constexpr float kSpinnerTurnSeconds = 1.6f;
constexpr float kSpinnerY = 84.f;

// The model is asked only when it exists: the indicator never builds one.
GameCore* focusedCore() {
    GameCore* core = GameCore::existingGameCore();
    return core && core->isFocusNativeView() ? core : nullptr;
}

}  // namespace

NetworkLayer* NetworkLayer::create(NetworkLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) NetworkLayer();
    if (layer && layer->initWithDelegate(delegate, kSpinnerY)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool NetworkLayer::initWithDelegate(NetworkLayerDelegate* delegate, float spinnerY) {
    if (!initWithColor(engine::Color4B(0, 0, 0, kCoverOpacity))) return false;
    _delegate = delegate;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _board = ModalBackdrop::spriteFrameOrEmpty("board_network.png");
    _board->setPosition(window.width / 2, window.height / 2);
    _board->setVisible(false);
    addChild(_board);

    _spinner = engine::Sprite::createWithSpriteFrameName("board_network_animation.png");
    if (_spinner) {
        _spinner->setPosition(_board->getContentSize().width / 2, WindowUtility::resizeY(spinnerY));
        // As a child of the board, the spinner is placed in the board's coordinates and hides with
        // it.
        _board->addChild(_spinner);
    }

    setVisible(false);
    return true;
}

void NetworkLayer::start() {
    if (_state != STATE_IDLE) return;
    _state = STATE_RUNNING;
    setTouchEnabled(true);
    setVisible(true);
    _board->setVisible(true);
    if (_spinner) {
        _spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinnerTurnSeconds, 360.f)));
    }
    if (GameCore* core = focusedCore()) core->hideFocusNativeView();
}

void NetworkLayer::end() {
    if (_state == STATE_RUNNING) {
        if (_spinner) _spinner->stopAllActions();
        _board->setVisible(false);
    }
    // From here on the steps run in any state, so an end without a start still hides the layer and
    // shows a focused native view.
    _state = STATE_IDLE;
    setTouchEnabled(false);
    setVisible(false);
    if (GameCore* core = focusedCore()) core->showFocusNativeView();
}

bool NetworkLayer::runningIndicator() { return _state == STATE_RUNNING; }

bool NetworkLayer::onTouchBegan(engine::Touch*) { return true; }
