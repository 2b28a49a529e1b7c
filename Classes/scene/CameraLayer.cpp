/*
 * Takes a picture of the aquarium and offers it for sharing or saving. A tap on the camera button
 * reaches delegateClickedMenuButton(), which sends it by tag to _takePicture(); that stores the
 * file, keeps its path in _picturePath and raises the board, whose buttons work on that path until
 * _closeBoard() lowers it and tells the delegate. Separately, show(), hidden() and
 * showTwitterBonusBoard() steer the camera button and the bonus bubble. Apart from the dimmer,
 * which init() insists on, buttons and bubble parts may be null and are tested before use.
 */
#include "scene/CameraLayer.h"

#include <cstdio>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/PNRecordIO.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeCamera.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "model/Player.h"

namespace {

constexpr int kMessageSendPicture = 48;
constexpr int kDimmerOpacity = 204;
constexpr auto kValueType = static_cast<PNAtlas::PNATLAS_TYPE>(35);
constexpr int kBonusPerLevel = 10;

bool japanese() { return std::string(Language::lanIdentifier()) == "ja"; }

void fadeIn(engine::Node* node) {
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(CameraLayer::kFadeSeconds));
}

}  // namespace

CameraLayer* CameraLayer::create(CameraLayerDelegate* delegate) { return createWithDelegate<CameraLayer>(delegate); }

// Makes, tags and attaches the button; place, touch and priority are left to the caller, who must
// also expect null. The tag is what delegateClickedMenuButton() switches on.
MenuButton* CameraLayer::_button(const char* frameName, int tag, engine::Node* parent) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frameName, this);
    if (!button) return nullptr;
    button->setTag(tag);
    parent->addChild(button);
    return button;
}

bool CameraLayer::init() {
    if (!MasterLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(false);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const bool ja = japanese();

    _camera = _button("btn_camera.png", kCameraTag, this);
    float cameraTop = 0.f;
    if (_camera) {
        const engine::Size size = _camera->getContentSize();
        _camera->soundOff();
        _camera->touchOn();
        _camera->setPosition(window.width - WindowUtility::resizeX(14) - size.width / 2, size.height / 2);
        _menuButtonList->addObject(_camera);
        cameraTop = size.height;
    }

    _bubble = engine::Sprite::createWithSpriteFrameName("txt_tweet.png");
    if (_bubble) {
        const engine::Size size = _bubble->getContentSize();
        // The bubble's lower edge sits 6 design units above the camera button: at a scale of 1,
        // with a button 100 high and a bubble 60 high, the centre is at 100 + 6 + 30 = 136.
        // Without a button cameraTop stays 0 and the bubble drops to the bottom.
        _bubble->setPosition(window.width - WindowUtility::resizeX(14) - size.width / 2,
                             cameraTop + WindowUtility::resizeY(6) + size.height / 2);
        _bubble->setVisible(false);
        if (engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("tweet_coin.png")) {
            coin->setPosition(WindowUtility::resizeX(58), WindowUtility::resizeX(ja ? 108 : 84));
            _bubble->addChild(coin);
        }
        if (engine::Sprite* plus = engine::Sprite::createWithSpriteFrameName("tweet_plus.png")) {
            plus->setPosition(WindowUtility::resizeX(100), WindowUtility::resizeX(ja ? 111 : 87));
            _bubble->addChild(plus);
        }
        _value = PNAtlas::createAtlasInt(kValueType, 0);
        if (_value) {
            _value->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            _value->setPosition(WindowUtility::resizeX(120), WindowUtility::resizeX(ja ? 111 : 87));
            _bubble->addChild(_value);
        }
        _bubbleClose = _button("btn_cancel_tweet.png", kBubbleCloseTag, _bubble);
        if (_bubbleClose) {
            _bubbleClose->setPosition(size.width - WindowUtility::resizeX(10), size.height - WindowUtility::resizeY(10));
            _bubbleClose->touchOff();
            _menuButtonList->addObject(_bubbleClose);
        }
        addChild(_bubble);
    }

    _dimmer = ModalBackdrop::create(kDimmerOpacity);
    // The one part that init() cannot do without, since _takePicture() uses _dimmer untested.
    if (!_dimmer) return false;
    _dimmer->setVisible(false);
    addChild(_dimmer, 1);
    engine::Sprite* board = ModalBackdrop::spriteFrameOrEmpty("bg_board_1.png");
    const engine::Size dimmerSize = _dimmer->getContentSize();
    board->setPosition(dimmerSize.width / 2, dimmerSize.height / 2);
    _dimmer->addChild(board);
    const engine::Size size = board->getContentSize();
    if (engine::LabelTTF* text = AppToolBox::generateLabel(Language::lan(kMessageSendPicture), 28)) {
        text->setPosition(size.width / 2, size.height - WindowUtility::resizeY(110));
        board->addChild(text);
    }
    _close = _button("btn_cancel_mini.png", kCloseTag, board);
    if (_close) _close->setPosition(size.width, size.height);
    _share = _button("btn_tw.png", kShareTag, board);
    if (_share) {
        _share->setPosition(size.width / 2 - WindowUtility::resizeX(24) - _share->getContentSize().width / 2,
                            WindowUtility::resizeY(92));
    }
    _save = _button("btn_save.png", kSaveTag, board);
    if (_save) {
        _save->setPosition(size.width / 2 + WindowUtility::resizeX(24) + _save->getContentSize().width / 2,
                           WindowUtility::resizeY(92));
    }
    // The layer claims touches itself while the board is up, so these buttons listen one step
    // ahead of it, at -181 against -180. At the layer's own priority they could lose their taps to
    // it.
    for (MenuButton* button : {_close, _share, _save}) {
        if (!button) continue;
        button->changeTouchPriority(kBoardTouchPriority);
        button->touchOn();
    }
    return true;
}

void CameraLayer::hidden() {
    if (_camera) _camera->setVisible(false);
    if (_bubble) _bubble->setVisible(false);
}

// Does nothing before the tutorial is finished or without a camera button, and brings the bubble
// along only while the bonus is enabled. The immediate form changes visibility alone; the other
// fades both in and keeps them untouchable until the fade has ended.
void CameraLayer::show(bool immediate) {
    GameCore* core = GameCore::sharedGameCore();
    if (!core->haveFinishedTutorial() || !_camera) return;
    const bool bonus = core->getEnableTwitterBonus() && _bubble;
    if (immediate) {
        _camera->setVisible(true);
        if (bonus) _bubble->setVisible(true);
        return;
    }
    _camera->touchOff();
    // A fade left from an earlier call would otherwise switch the touch back on in the middle of
    // this one.
    _camera->stopAllActions();
    _camera->setVisible(true);
    _camera->setOpacity(0);
    _camera->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::CallFunc::create([this] {
        _camera->touchOn();
        // The bonus is asked for again, since it may have ended during the 0.8 seconds of the
        // fade.
        if (_bubbleClose && GameCore::sharedGameCore()->getEnableTwitterBonus()) _bubbleClose->touchOn();
    })));
    if (!bonus) return;
    if (_bubbleClose) _bubbleClose->touchOff();
    _bubble->setVisible(true);
    fadeIn(_bubble);
    for (engine::Ref* child : *_bubble->getChildren()) fadeIn(static_cast<engine::Node*>(child));
}

bool CameraLayer::isBoardVisible() { return _dimmer && _dimmer->isVisible(); }

void CameraLayer::reloadTwitterBonusValue() {
    if (!_value) return;
    const int level = GameCore::sharedGameCore()->getPlayer()->getLevel();
    _value->setString(PNAtlas::createAtlasIntToString(kValueType, level * kBonusPerLevel));
    _value->setScale(level > 99 ? 0.85f : 1.f);
}

// First undoes what an interrupted fade or pulse may have left on the bubble, and refreshes the
// value. With the camera button hidden it stops there and leaves the bubble's visibility alone;
// otherwise the bubble appears and pulses three times, one second each.
void CameraLayer::showTwitterBonusBoard() {
    if (!_bubble) return;
    _bubble->stopAllActions();
    _bubble->setScale(1.f);
    reloadTwitterBonusValue();
    _bubble->setOpacity(255);
    if (!_camera || !_camera->isVisible()) return;
    _bubble->setVisible(true);
    if (_bubbleClose) _bubbleClose->touchOn();
    auto* pulse = engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.f));
    _bubble->runAction(engine::Repeat::create(pulse, 3));
}

void CameraLayer::twitterBonusCloseButton() {
    if (_bubbleClose) _bubbleClose->touchOff();
    if (_bubble) _bubble->setVisible(false);
    GameCore::sharedGameCore()->twitterBonusHidden();
}

// A step that fails leaves the board down. Once permission is given _picturePath is emptied, so
// that a failed attempt does not keep the previous picture's path. The record is written only
// after the file is saved: a record of 4 gives coralune_5.jpg, and if that fails the record stays
// 4 and the number is used again.
void CameraLayer::_takePicture() {
    if (!dovunative::NativeCodeLauncher::checkStragePermission()) return;
    _picturePath.clear();
    Sound::button2();
    const int number = PNRecordIO::maxRecord(kCountRecord) + 1;
    char name[48];
    std::snprintf(name, sizeof name, kFileNamePattern, number);
    engine::RenderTexture* picture = _delegate ? _delegate->delegate_generateScreenShot() : nullptr;
    if (!picture || !picture->saveToFile(name)) return;
    _picturePath = AppToolBox::filePathTempScreenShot(name);
    PNRecordIO::write(kCountRecord, number);
    _dimmer->setVisible(true);
    setTouchEnabled(true);
}

// The delegate is called last, when the board is hidden and the layer has stopped taking touches.
// _picturePath stays as it is until the next picture.
void CameraLayer::_closeBoard() {
    if (_dimmer) _dimmer->setVisible(false);
    setTouchEnabled(false);
    dovunative::NativeCodeLauncher::releaseMemory();
    if (_delegate) _delegate->delegate_hiddenCameraLayer();
}

void CameraLayer::keyBackClickedForLayer() { _closeBoard(); }

void CameraLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (!button) return;
    switch (button->getTag()) {
    case kCameraTag:
        _takePicture();
        break;
    case kShareTag:
        if (!dovunative::NativeCodeLauncher::checkStragePermission()) return;
        // The status is changed before the launcher is called, so it is already in place when the
        // share starts. The board stays up, and the same picture can still be saved afterwards.
        GameCore::sharedGameCore()->changeStatusToInvalidForegroundRequest();
        dovunative::NativeCodeLauncher::twitter(_picturePath, GameCore::sharedGameCore()->getPlayer()->getLevel());
        break;
    case kSaveTag:
        if (!dovunative::NativeCodeLauncher::checkStragePermission()) return;
        dovunative::NativeCodeCamera::saveImage(_picturePath);
        break;
    case kCloseTag:
        _closeBoard();
        break;
    case kBubbleCloseTag:
        twitterBonusCloseButton();
        break;
    default:
        break;
    }
}

// Claims the touch whatever its position; the layer listens only while the board is up, so this is
// what makes the board modal.
bool CameraLayer::onTouchBegan(engine::Touch*) { return true; }
