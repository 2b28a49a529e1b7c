/*
 * Shows a message on a board that grows into view, and closes it with its OK button. The board's
 * tag is the only record of the message's kind: show sets it, and the button handler reads it to
 * choose which delegate method to call. OK is dead while the board grows and is switched on by the
 * callback at the end of the growth.
 */
#include "side/PushLayer.h"

#include <new>

#include "Util/AppToolBox.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"

namespace {
constexpr float kGrowSeconds = 0.1f;
}  // namespace

PushLayer* PushLayer::create(PushLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) PushLayer();
    if (layer && layer->init()) {
        layer->_delegate = delegate;
        ModalBackdrop::setUpModalLayer(layer, kTouchPriority);
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Sprite* PushLayer::getBoard() const {
    engine::Node* board = getChildByTag(kFriendBoardTag);
    if (!board) board = getChildByTag(kMessageBoardTag);
    return static_cast<engine::Sprite*>(board);
}

void PushLayer::show(const std::string& kind, const std::string& message) {
    setTouchEnabled(true);
    // Only one board at a time: closing must tell the kind of the board shown.
    while (engine::Sprite* old = getBoard()) old->removeFromParent();

    // Each "|" stands for a line break, and one is enough for the second board picture: "A|B"
    // counts 1 and becomes two lines.
    const int lines = dovunative::NativeCodeLauncher::stringFindCount(message, "|");
    const std::string text = dovunative::NativeCodeLauncher::stringReplace(message, "|", "\n");
    engine::Sprite* board = ModalBackdrop::spriteFrameOrEmpty(lines >= 1 ? "bg_board_2.png" : "bg_board_1.png");
    _adjustBoard(board);
    addChild(board, 1, kind == "friend" ? kFriendBoardTag : kMessageBoardTag);

    const engine::Size size = board->getContentSize();
    if (engine::LabelTTF* label = AppToolBox::generateLabel(text, 26)) {
        label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        label->setAnchorPoint(engine::Vec2(0.5f, 1));
        label->setPosition(size.width / 2, size.height - WindowUtility::resizeY(76));
        board->addChild(label);
    }
    if (MenuButton* ok = MenuButton::createWithSpriteFrameName("btn_ok.png", this)) {
        ok->setTag(kOkTag);
        ok->changeTouchPriority(kOkTouchPriority);
        ok->setPosition(size.width / 2, WindowUtility::resizeY(80));
        // Kept off until _callback_showed, so that a board still growing cannot be closed.
        ok->touchOff();
        board->addChild(ok);
    }
    board->setScale(0);
    setVisible(true);
    board->runAction(engine::Sequence::create(engine::ScaleTo::create(kGrowSeconds, 1.f),
                                              engine::CallFunc::create(this, callfunc_sel(PushLayer::_callback_showed)),
                                              nullptr));
}

void PushLayer::_adjustBoard(engine::Sprite* board) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    float y = window.height / 2;
    if (dovunative::NativeCodeAD::isDisplay()) {
        const float banner = AppToolBox::getADynamicHeight();
        // With a window 960 high and a banner of 100, the middle is 100 + 860 / 2 = 530 instead of
        // 480.
        y = banner + (window.height - banner) / 2;
    }
    board->setPosition(window.width / 2, y);
}

// Looks the board up afresh instead of relying on a stored pointer, and does nothing when the
// board or its button is gone.
void PushLayer::_callback_showed() {
    engine::Sprite* board = getBoard();
    auto* ok = board ? dynamic_cast<MenuButton*>(board->getChildByTag(kOkTag)) : nullptr;
    if (!ok) return;
    ok->touchOn();
    // Done only now that the board has its full scale; bounds taken at scale 0 would not match the
    // button on the screen.
    ok->refreshFixBoundingBox();
}

bool PushLayer::onTouchBegan(engine::Touch*) { return true; }

void PushLayer::delegateClickedMenuButton(engine::Sprite*) {
    // Keeps the layer alive should the delegate release it. The layer is hidden and its board
    // removed before the delegate is told, so a new show from inside the callback is not undone
    // afterwards.
    retain();
    setVisible(false);
    setTouchEnabled(false);
    if (engine::Node* friendBoard = getChildByTag(kFriendBoardTag)) {
        friendBoard->removeFromParent();
        if (_delegate) _delegate->delegate_closedPushLayerReload();
    } else {
        removeChildByTag(kMessageBoardTag, true);
        if (_delegate) _delegate->delegate_closedPushLayer();
    }
    release();
}
