/*
 * Shows a help text on the smallest board that holds it, falling back to a scrolling board, or a
 * picture when the text is empty. init creates all the boards hidden, and setMessage clears the
 * old state, measures the new label and reveals one board. Scrolling by touch is switched
 * separately through lock and unlock, so unlock has to be called after setMessage has picked the
 * board.
 */
#include "side/DetailNode.h"

#include <algorithm>
#include <new>

#include "Util/AppToolBox.h"
#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/input/ScrollView.h"
#include "side/HelpMenu.h"

namespace {

constexpr float kTextInsetX = 36;
constexpr float kTextInsetTop = 32;
constexpr float kFontSize = 26;
constexpr int kMessageTag = 1;

void placeBoard(engine::Sprite* board) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The sprite is positioned by its centre, so half its height is taken off to line up the top
    // edges: with a level top of 600 and a board 400 high, y is 400.
    board->setPosition(window.width / 2, HelpMenu::levelTop() - board->getContentSize().height / 2);
    board->setVisible(false);
}

}  // namespace

DetailNode* DetailNode::create() {
    auto* node = new (std::nothrow) DetailNode();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool DetailNode::init() {
    if (!engine::Node::init()) return false;
    _smallBoard = ModalBackdrop::spriteFrameOrEmpty("bg_help_s.png");
    _largeBoard = ModalBackdrop::spriteFrameOrEmpty("bg_help_l.png");
    _scrollBoard = ModalBackdrop::spriteFrameOrEmpty("bg_help_l.png");
    _pictureBoard = ModalBackdrop::spriteFrameOrEmpty("bg_help_l.png");
    // The other methods use the boards without checking them, so init fails unless all four exist.
    if (!_smallBoard || !_largeBoard || !_scrollBoard || !_pictureBoard) return false;
    for (engine::Sprite* board : {_smallBoard, _largeBoard, _scrollBoard, _pictureBoard}) {
        placeBoard(board);
        addChild(board);
    }

    // A plain scroll view: its one row, the text, is taller than the window
    // and must never be hidden for lying outside it.
    const engine::Size board = _scrollBoard->getContentSize();
    // The side inset is taken off twice and the top inset once, since the view reaches down to the
    // board's lower edge. A board 600 wide with an inset of 36 leaves 528; the clamp keeps a tiny
    // board from giving a negative size.
    const engine::Size view(std::max(0.f, board.width - 2 * WindowUtility::resizeX(kTextInsetX)),
                            std::max(0.f, board.height - WindowUtility::resizeY(kTextInsetTop)));
    _scrollView = engine::ScrollView::create(view);
    if (!_scrollView) return false;
    _scrollView->setDirection(engine::ScrollViewDirection::VERTICAL);
    _scrollView->setPosition(WindowUtility::resizeX(kTextInsetX), 0);
    // Touch stays off until unlock, so the hidden view does not take drags.
    _scrollView->setTouchEnabled(false);
    _scrollBoard->addChild(_scrollView);

    if (engine::Sprite* picture = engine::Sprite::create("img_help_menu.png")) {
        const engine::Size size = _pictureBoard->getContentSize();
        picture->setPosition(size.width / 2, size.height / 2);
        _pictureBoard->addChild(picture);
    }
    return true;
}

void DetailNode::setMessage(const std::string& text) {
    // Old boards and labels go first, because the new text may land on a different board and the
    // early returns below must not leave the old one showing.
    _hideBoards();
    _removeMessages();
    if (text.empty()) {
        _pictureBoard->setVisible(true);
        return;
    }
    engine::LabelTTF* label = AppToolBox::generateBrownLabel(text, kFontSize);
    if (!label) return;
    const float insetX = WindowUtility::resizeX(kTextInsetX);
    const float insetTop = WindowUtility::resizeY(kTextInsetTop);
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    // The width is fixed and the height of 0 lets the label grow with its wrapped lines. This must
    // precede the measuring below, or the height would be that of unwrapped text.
    label->setDimensions(engine::Size(std::max(0.f, _largeBoard->getContentSize().width - 2 * insetX), 0));
    label->setTag(kMessageTag);
    const float height = label->getContentSize().height;

    // With boards 300 and 500 high and an inset of 32, text below 268 goes on the small board,
    // text below 468 on the large one, and 468 or more scrolls.
    if (height < _smallBoard->getContentSize().height - insetTop) {
        label->setPosition(insetX, _smallBoard->getContentSize().height - insetTop);
        _smallBoard->addChild(label);
        _smallBoard->setVisible(true);
    } else if (height < _largeBoard->getContentSize().height - insetTop) {
        label->setPosition(insetX, _largeBoard->getContentSize().height - insetTop);
        _largeBoard->addChild(label);
        _largeBoard->setVisible(true);
    } else {
        // The anchor is the top left corner, so y equals the text height and the last line ends at
        // 0 in the container.
        label->setPosition(0, height);
        _scrollView->getContainer()->addChild(label);
        _scrollView->setContentSize(label->getContentSize());
        // The lowest offset shows the top of the content.
        _scrollView->setContentOffset(_scrollView->minContainerOffset());
        _scrollBoard->setVisible(true);
    }
}

void DetailNode::setVisible(bool visible) {
    // Hiding discards the message, so showing the node again needs a new setMessage. The pointer
    // test covers a call made before init has created the boards.
    if (!visible && _smallBoard) {
        _hideBoards();
        _removeMessages();
    }
    engine::Node::setVisible(visible);
}

void DetailNode::lock() { _scrollView->setTouchEnabled(false); }

// Touch is enabled only if the scrolling board is the one on show; for a short text or the picture
// it stays off.
void DetailNode::unlock() { _scrollView->setTouchEnabled(_scrollBoard->isVisible()); }

engine::LabelTTF* DetailNode::getMessageLabel() const {
    // At most one label exists at a time, on one of these three holders; with the picture showing,
    // the result is null.
    for (engine::Node* holder : {static_cast<engine::Node*>(_smallBoard), static_cast<engine::Node*>(_largeBoard),
                                 _scrollView->getContainer()}) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(holder->getChildByTag(kMessageTag))) return label;
    }
    return nullptr;
}

void DetailNode::_hideBoards() {
    for (engine::Sprite* board : {_smallBoard, _largeBoard, _scrollBoard, _pictureBoard}) board->setVisible(false);
}

void DetailNode::_removeMessages() {
    _smallBoard->removeChildByTag(kMessageTag);
    _largeBoard->removeChildByTag(kMessageTag);
    _scrollView->getContainer()->removeAllChildrenWithCleanup(true);
    // The content size is reset as well, so the scroll range of a long text does not outlive it.
    _scrollView->setContentSize(engine::Size(0, 0));
}
