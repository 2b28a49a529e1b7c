/*
 * Builds a modal dialog from two kinds of board: message boards, made anew for each message and
 * stacked, and three confirm boards, made once and refilled for each question. An opening method
 * fills a board, puts what to call on its buttons as their user object and shows it. A click comes
 * back through delegateClickedMenuButton, which closes the board first and makes the stored call
 * afterwards. The confirm boards share one pair of buttons, so a single confirm can be open at a
 * time and _clearConfirmBoards has to run before the next one is filled.
 */
#include "Util/MessageLayer.h"

#include <climits>
#include <new>

#include "Util/AppToolBox.h"
#include "Util/MenuButton.h"
#include "Util/MessageLayerDelegate.h"
#include "Util/MessageLines.h"
#include "Util/MessageObject.h"
#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "bridge/NativeCodeAD.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Values.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "shop/ExpShopListBoard.h"
#include "shop/ShopProduct.h"

namespace {

constexpr std::uint8_t kBackdropOpacity = 204;
// The layer claims and swallows every touch it is offered, so its buttons need a priority of their
// own that is asked first; the lower number goes ahead.
constexpr int kLayerTouchPriority = -299;
constexpr int kButtonTouchPriority = -300;

// The tag picks the way of closing in delegateClickedMenuButton: 0 closes the one message board
// that holds the button, 1 and 2 close the confirm.
constexpr int kMessageOkTag = 0;
constexpr int kOkTag = 1;
constexpr int kCancelTag = 2;

// Kept on the purchase board as its user object, to tell which background it wears now.
constexpr int kPurchaseBoardDiamond = 0;
constexpr int kPurchaseBoardGold = 1;

constexpr float kOpenSeconds = 0.1f;
constexpr float kFontSize = 26;
constexpr float kTextFromTop = 110;
constexpr float kLongTextLower = 12;
// With these two limits a message of 1 line takes board 1, 2 to 6 lines take board 2, and 7 or
// more take board 3.
constexpr int kLongTextLines = 7;
constexpr int kMiddleBoardLines = 2;
constexpr float kButtonY = 80;
constexpr float kPurchaseButtonY = 52;
// Share of the board's width from its middle to each button: on a board 500 wide, OK is placed at
// x 150 and Cancel at x 350.
constexpr float kButtonSpread = 0.2f;
constexpr float kGoodsFromTop = 50;
// The one item whose shop icon sits a little lower on the board.
constexpr int kLowIconItemType = 156;
constexpr float kLowIconLowerBy = 2;

// The frames that the dialog loads only when a board that needs them opens.
constexpr char kMessageSheet[] = "sheet_message.plist";

void loadMessageSheetFor(const char* frameName) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The frame itself is the test for the sheet, so nothing is loaded again once the frame is
    // cached.
    if (!frames->spriteFrameByName(frameName)) frames->addSpriteFramesWithFile(kMessageSheet);
}

// No application object yet: English, as the texts decide.
bool appIsJapanese() {
    const GameApp* app = GameApp::sharedApp();
    return app && app->isAppJapanese();
}

void attachMessageObject(engine::Node* button, engine::Ref* target, engine::SEL_CallFuncO selector, engine::Ref* data) {
    auto* message = new MessageObject();
    message->setTarget(target);
    message->setSel(selector);
    message->setData(data);
    button->setUserObject(message);
    // The button holds its own reference by now; giving up this one leaves the button as the
    // owner, so clearing or replacing its user object frees the message.
    message->release();
}

// Disabled until its board has opened.
MenuButton* newDialogButton(const char* frameName, MenuButtonDelegate* delegate, int tag) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frameName, delegate);
    // Callers test for null: a message then opens nothing, and the layer's own creation fails.
    if (!button) return nullptr;
    button->setTag(tag);
    button->changeTouchPriority(kButtonTouchPriority);
    button->touchOff();
    return button;
}

// A missing node counts as zero wide, so it drops out of the sum in _addExpPicture.
float widthOf(const engine::Node* node) { return node ? node->boundingBox().size.width : 0.f; }

}  // namespace

MessageLayer* MessageLayer::create(MessageLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) MessageLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    // Reached with null when memory ran out and with a layer when its init failed; deleting null
    // does nothing.
    delete layer;
    return nullptr;
}

MessageLayer::~MessageLayer() {
    // These three are the layer's own references. The confirm boards are its children and go with
    // the tree.
    engine::releaseAndClear(_okButton);
    engine::releaseAndClear(_cancelButton);
    engine::releaseAndClear(_messageBoards);
}

bool MessageLayer::initWithDelegate(MessageLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    setTouchPriority(kLayerTouchPriority);
    setSwallowsTouches(true);

    if (engine::Sprite* backdrop = ModalBackdrop::create(kBackdropOpacity)) addChild(backdrop);
    _messageBoards = engine::Array::create();
    // The array joins no tree that would keep it, so the layer holds it until the destructor.
    _messageBoards->retain();

    _confirmBoard1 = ModalBackdrop::spriteFrameOrEmpty("bg_board_1.png");
    _confirmBoard2 = ModalBackdrop::spriteFrameOrEmpty("bg_board_2.png");
    _purchaseBoard = ModalBackdrop::spriteFrameOrEmpty("bg_shop_diamond.png");
    // Agrees with the frame just set, so a first diamond purchase needs no swap of background and
    // a first gold one does.
    _purchaseBoard->setUserObject(engine::Integer::create(kPurchaseBoardDiamond));
    for (engine::Sprite* board : {_confirmBoard1, _confirmBoard2, _purchaseBoard}) {
        board->setVisible(false);
        addChild(board);
    }

    // Without its buttons no board could ever be closed.
    engine::assignRetained(_okButton, newDialogButton("btn_ok.png", this, kOkTag));
    engine::assignRetained(_cancelButton, newDialogButton("btn_cancel.png", this, kCancelTag));
    if (!_okButton || !_cancelButton) return false;

    setVisible(false);
    return true;
}

// --- opening

void MessageLayer::showMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO selector) {
    // Made before anything is shown: a board without its OK could not be closed, so a failure here
    // leaves the screen as it was.
    MenuButton* ok = newDialogButton("btn_ok.png", this, kMessageOkTag);
    if (!ok) return;
    const MessageLines lines = MessageLines::fromMarkedText(text);
    engine::Sprite* board = _newMessageBoard(lines.lineCount);
    _addText(board, lines);
    _addMessageBoard(board, ok, target, selector);
}

void MessageLayer::showMessage44(const std::string&, engine::Ref* target, engine::SEL_CallFuncO selector) {
    MenuButton* ok = newDialogButton("btn_ok.png", this, kMessageOkTag);
    if (!ok) return;
    engine::Sprite* board = ModalBackdrop::spriteFrameOrEmpty("bg_board_1.png");
    // The wording is part of the picture, so the language chooses a frame instead of a text.
    const char* noticeFrame = appIsJapanese() ? "lang44_ja.png" : "lang44_en.png";
    loadMessageSheetFor(noticeFrame);
    if (engine::Sprite* notice = engine::Sprite::createWithSpriteFrameName(noticeFrame)) {
        const engine::Size size = board->getContentSize();
        notice->setPosition(size.width / 2, size.height - WindowUtility::resizeY(kTextFromTop));
        board->addChild(notice);
    }
    // Also reached without the notice picture; the board then holds just its OK and can still be
    // closed.
    _addMessageBoard(board, ok, target, selector);
}

void MessageLayer::showConfirmMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                      engine::SEL_CallFuncO cancelSelector, engine::Ref* data) {
    const MessageLines lines = MessageLines::fromMarkedText(text);
    // Frees the shared buttons from a confirm that is still open. That confirm goes away without
    // either of its selectors being called.
    _clearConfirmBoards();
    // A confirm has no long board: a text of 8 lines still goes on board 2, and _addText still
    // lowers it.
    engine::Sprite* board = lines.lineCount == 1 ? _confirmBoard1 : _confirmBoard2;
    _open();
    _showOnTop(board);
    _addText(board, lines);
    _placeConfirmButtons(board, WindowUtility::resizeY(kButtonY), target, okSelector, cancelSelector, data);
    // Has to follow the placing of the buttons, because the end of the animation turns on those it
    // finds on the board.
    _runOpenAnimation(board);
}

void MessageLayer::showConfirmBuyDiamondFish(int fishType, int count, engine::Ref* target,
                                             engine::SEL_CallFuncO okSelector, engine::SEL_CallFuncO cancelSelector) {
    _openPurchaseBoard(false);
    _addGoodsPicture(Fish::shopThumbnailFile(fishType), 0);
    // Widened before multiplying: 100000 pieces at 30000 make 3000000000, which an int could not
    // hold.
    _addPrice(static_cast<long long>(count) * Fish::buyDiamond(fishType));
    _finishPurchaseBoard(target, okSelector, cancelSelector);
}

void MessageLayer::showConfirmBuyDiamondItem(int itemType, int count, engine::Ref* target,
                                             engine::SEL_CallFuncO okSelector, engine::SEL_CallFuncO cancelSelector) {
    _openPurchaseBoard(false);
    const float lowerBy = itemType == kLowIconItemType ? WindowUtility::resizeY(kLowIconLowerBy) : 0.f;
    _addGoodsPicture(Item::shopThumbnailFile(itemType), lowerBy);
    _addPrice(static_cast<long long>(count) * Item::buyDiamond(itemType));
    _finishPurchaseBoard(target, okSelector, cancelSelector);
}

void MessageLayer::showConfirmBuyDiamondExp(int no, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                            engine::SEL_CallFuncO cancelSelector) {
    _openPurchaseBoard(false);
    _addExpPicture(no);
    // A pack has one price for the whole, with no count to multiply.
    _addPrice(ExpShopListBoard::expPrice(no));
    _finishPurchaseBoard(target, okSelector, cancelSelector);
}

void MessageLayer::showConfirmBuyGoldTicket(ShopProduct* product, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                            engine::SEL_CallFuncO cancelSelector) {
    if (!product) return;
    _openPurchaseBoard(true);
    const int type = product->getType();
    // Every mode other than fish is looked up as an item.
    if (product->getMode() == ShopProduct::MODE_FISH) {
        _addGoodsPicture(Fish::shopThumbnailFileG(type), 0);
        _addPrice(Fish::buyGoldTicket(type));
    } else {
        _addGoodsPicture(Item::shopThumbnailFile(type), 0);
        _addPrice(Item::buyGoldTicket(type));
    }
    _finishPurchaseBoard(target, okSelector, cancelSelector);
}

// --- closing

void MessageLayer::delegateClickedMenuButton(engine::Sprite* button) {
    const int tag = button->getTag();
    if (tag != kMessageOkTag && tag != kOkTag && tag != kCancelTag) return;

    // Closing takes the button, its board and maybe the last hold on the
    // caller's object off the tree; all of them are read again below.
    retain();
    button->retain();
    auto* message = dynamic_cast<MessageObject*>(button->getUserObject());
    if (message) message->retain();

    bool closed = true;
    if (tag == kMessageOkTag) {
        // False when the board has already left the open list, as on a second click of the same
        // OK; the callback is then not made twice.
        closed = _closeMessageBoard(button);
    } else {
        // OK and Cancel close alike and differ only in the selector they carry. The clear takes
        // that object off both buttons, so it had to be read and retained before this.
        _clearConfirmBoards();
        _closeWhenNoBoardIsOpen();
    }
    // Called once the closing is done, so that a dialog opened by the callback is not hidden again
    // by this click.
    if (closed && message) message->call();
    // A callback that opened a new confirm has given the button a new object: that one stays.
    if (closed && button->getUserObject() == message) button->setUserObject(nullptr);

    if (message) message->release();
    button->release();
    // The layer's hold goes last: the callback may have removed the layer from its scene, and no
    // member may be read after this.
    release();
}

void MessageLayer::keyBackClickedForLayer() {
    // Goes the same way as a press of Cancel, so the cancel selector runs, even while the board is
    // still opening and its buttons are off.
    if (_isConfirmOpen()) delegateClickedMenuButton(_cancelButton);
}

bool MessageLayer::onTouchBegan(engine::Touch*) { return true; }

// --- helpers

void MessageLayer::_open() {
    setVisible(true);
    setTouchEnabled(true);
}

void MessageLayer::_closeWhenNoBoardIsOpen() {
    // Messages and confirms share the layer's visibility, so closing a confirm over an open
    // message leaves the layer up, and the other way round.
    if (_messageBoards->count() > 0 || _isConfirmOpen()) return;
    setVisible(false);
    setTouchEnabled(false);
}

bool MessageLayer::_isConfirmOpen() const {
    // The visible flags are the only record of an open confirm, and they are already set while the
    // board is still growing.
    return _confirmBoard1->isVisible() || _confirmBoard2->isVisible() || _purchaseBoard->isVisible();
}

void MessageLayer::_clearConfirmBoards() {
    for (engine::Sprite* board : {_confirmBoard1, _confirmBoard2, _purchaseBoard}) {
        // An opening cut short must not reach its end callback, which would turn on the buttons of
        // a board that has been closed or refilled since.
        board->stopAllActions();
        board->setVisible(false);
        // The shared buttons leave the board along with its text and pictures; the layer's own
        // references keep them for the next confirm.
        board->removeAllChildren();
    }
    _okButton->touchOff();
    _cancelButton->touchOff();
    // Neither button can be pressed again before the next confirm gives it a new object.
    _okButton->setUserObject(nullptr);
    _cancelButton->setUserObject(nullptr);
}

bool MessageLayer::_closeMessageBoard(engine::Sprite* button) {
    // Each OK closes the board it sits on, whether or not that is the newest.
    engine::Node* board = button->getParent();
    if (!board || !_messageBoards->containsObject(board)) return false;
    // The list still holds the board after it leaves the tree, so the pointer stays valid for the
    // removal below.
    board->removeFromParent();
    _messageBoards->removeObject(board);
    if (_messageBoards->count() == 0) {
        _closeWhenNoBoardIsOpen();
        // Told when the last message board goes, even if a confirm is still open and keeps the
        // layer visible.
        if (_delegate) _delegate->delegate_closedMessageBoard();
    }
    return true;
}

engine::Vec2 MessageLayer::_boardPosition() const {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    float y = window.height / 2;
    if (dovunative::NativeCodeAD::isDisplay()) {
        const float banner = AppToolBox::getADynamicHeight();
        // Centres boards in the space above the banner: in a window 960 high with a banner of 100,
        // y is 100 + 860 / 2 = 530 instead of 480.
        y = banner + (window.height - banner) / 2;
    }
    return engine::Vec2(window.width / 2, y);
}

void MessageLayer::_showOnTop(engine::Sprite* board) {
    // Worked out at each opening, since the banner may have come or gone since the last one.
    board->setPosition(_boardPosition());
    board->setVisible(true);
    // The z-order stays the same; reordering makes the board the latest among its equals, so it is
    // drawn over message boards added after it.
    reorderChild(board, board->getZOrder());
}

engine::Sprite* MessageLayer::_newMessageBoard(int lineCount) {
    if (lineCount >= kLongTextLines) return ModalBackdrop::fileOrEmpty("bg_board_3.png");
    if (lineCount >= kMiddleBoardLines) return ModalBackdrop::spriteFrameOrEmpty("bg_board_2.png");
    return ModalBackdrop::spriteFrameOrEmpty("bg_board_1.png");
}

void MessageLayer::_addMessageBoard(engine::Sprite* board, MenuButton* ok, engine::Ref* target,
                                    engine::SEL_CallFuncO selector) {
    _open();
    board->setPosition(_boardPosition());
    addChild(board);
    _messageBoards->addObject(board);

    ok->setPosition(board->getContentSize().width / 2, WindowUtility::resizeY(kButtonY));
    board->addChild(ok);
    // Without a target the button carries no object, and its click just closes the board.
    if (target) attachMessageObject(ok, target, selector, nullptr);

    // The list already includes this board, so a count of 1 means that no other message was open.
    if (_messageBoards->count() == 1) {
        _runOpenAnimation(board);
    } else {
        // Over boards already open: shown at once, and the OK buttons beneath stay live.
        ok->touchOn();
        ok->refreshFixBoundingBox();
    }
}

void MessageLayer::_addText(engine::Sprite* board, const MessageLines& lines) {
    engine::LabelTTF* label = AppToolBox::generateLabel(lines.text, kFontSize);
    if (!label) return;
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = board->getContentSize();
    float y = size.height - WindowUtility::resizeY(kTextFromTop);
    // A long text is centred 122 below the top edge instead of 110, before resizing.
    if (lines.lineCount >= kLongTextLines) y -= WindowUtility::resizeY(kLongTextLower);
    label->setPosition(size.width / 2, y);
    board->addChild(label);
}

void MessageLayer::_placeConfirmButtons(engine::Sprite* board, float y, engine::Ref* target,
                                        engine::SEL_CallFuncO okSelector, engine::SEL_CallFuncO cancelSelector,
                                        engine::Ref* data) {
    const float width = board->getContentSize().width;
    _okButton->setPosition(width / 2 - kButtonSpread * width, y);
    _cancelButton->setPosition(width / 2 + kButtonSpread * width, y);
    _okButton->touchOff();
    _cancelButton->touchOff();
    // A node has one parent at a time, so both buttons must have been taken off their former board
    // by _clearConfirmBoards.
    board->addChild(_okButton);
    board->addChild(_cancelButton);
    // Attached even without a target, in which case MessageObject::call does nothing. The two
    // objects differ only in the selector.
    attachMessageObject(_okButton, target, okSelector, data);
    attachMessageObject(_cancelButton, target, cancelSelector, data);
}

void MessageLayer::_runOpenAnimation(engine::Sprite* board) {
    board->setVisible(true);
    board->setScale(0.f);
    // CallFuncN hands the board itself to the callback, so one method ends the opening of every
    // kind of board.
    board->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kOpenSeconds, 1.f),
        engine::CallFuncN::create(this, callfuncN_sel(MessageLayer::_openAnimationEnded)), nullptr));
}

void MessageLayer::_openAnimationEnded(engine::Node* board) {
    engine::Array* children = board->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) {
        // The cast picks the buttons out from among the text and pictures, be it a lone OK or the
        // confirm pair.
        if (auto* button = dynamic_cast<MenuButton*>(children->objectAtIndex(i))) {
            button->touchOn();
            button->refreshFixBoundingBox();
        }
    }
}

void MessageLayer::_openPurchaseBoard(bool gold) {
    // First step of every purchase confirm. The caller then adds picture and price, and ends with
    // _finishPurchaseBoard, which brings the buttons.
    _clearConfirmBoards();
    const int wanted = gold ? kPurchaseBoardGold : kPurchaseBoardDiamond;
    auto* shown = dynamic_cast<engine::Integer*>(_purchaseBoard->getUserObject());
    if (!shown || shown->getValue() != wanted) {
        const char* frameName = gold ? "bg_shop_gold.png" : "bg_shop_diamond.png";
        if (gold) loadMessageSheetFor(frameName);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
            _purchaseBoard->setDisplayFrame(frame);
            // Changed only together with the frame: if the frame is missing, the old background
            // and its mark stay and the next opening tries again.
            _purchaseBoard->setUserObject(engine::Integer::create(wanted));
        }
    }
    _open();
    _showOnTop(_purchaseBoard);
}

void MessageLayer::_addGoodsPicture(const char* frameName, float lowerBy) {
    // An empty name leaves the picture out and the board goes on with its price; the pointer
    // itself must not be null.
    if (!*frameName) return;
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!picture) return;
    const engine::Size size = _purchaseBoard->getContentSize();
    // lowerBy comes already resized from the caller, so it is subtracted as it is.
    picture->setPosition(size.width / 2, size.height - WindowUtility::resizeY(kGoodsFromTop) - lowerBy);
    _purchaseBoard->addChild(picture);
}

void MessageLayer::_addExpPicture(int no) {
    loadMessageSheetFor("shop_icon_exp_bg.png");
    engine::Sprite* backing = engine::Sprite::createWithSpriteFrameName("shop_icon_exp_bg.png");
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("shop_icon_exp.png");
    engine::Sprite* word = engine::Sprite::createWithSpriteFrameName("shop_exp.png");
    engine::LabelAtlas* value =
        PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_EXPERIENCE_AMOUNT, ExpShopListBoard::expValue(no));
    if (value) value->setAnchorPoint(engine::Vec2(0.f, 0.5f));

    const engine::Size size = _purchaseBoard->getContentSize();
    const float backingWidth = widthOf(backing);
    const float wordWidth = widthOf(word);
    // Centres backing, word and number as one row. Widths of 60, 50 and 40 less an overlap of 10
    // make 140, so on a board 400 wide the row starts at x 130, with the backing's centre at 160
    // and the word's at 215.
    const float all = backingWidth + wordWidth + widthOf(value) - WindowUtility::resizeX(10);
    const float y = size.height - WindowUtility::resizeY(kGoodsFromTop);
    const engine::Vec2 backingAt(size.width / 2 - all / 2 + backingWidth / 2, y);
    const engine::Vec2 wordAt(backingAt.x + backingWidth / 2 + wordWidth / 2, y);

    if (backing) {
        backing->setPosition(backingAt);
        _purchaseBoard->addChild(backing);
    }
    if (icon) {
        // Shares the backing's centre and is added after it, so it is drawn on top.
        icon->setPosition(backingAt);
        _purchaseBoard->addChild(icon);
    }
    if (word) {
        word->setPosition(wordAt);
        _purchaseBoard->addChild(word);
    }
    if (value) {
        // Measured from the word's centre, not its right edge; with its anchor at the left, the
        // number starts here and grows to the right.
        value->setPosition(wordAt.x + WindowUtility::resizeX(28), wordAt.y - WindowUtility::resizeY(19));
        _purchaseBoard->addChild(value);
    }
}

void MessageLayer::_addPrice(long long price) {
    // The label takes an int, so the price is held between 0 and INT_MAX: 3000000000 is shown as
    // 2147483647, and a negative price as 0.
    const int shown = static_cast<int>(price < 0 ? 0 : price > INT_MAX ? INT_MAX : price);
    engine::LabelAtlas* label = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BUTTON_DIAMOND, shown);
    if (!label) return;
    const float middle = _purchaseBoard->getContentSize().width / 2;
    // The Japanese price is centred on its point and grows both ways; the other starts at its
    // point and grows to the right.
    if (appIsJapanese()) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(middle - WindowUtility::resizeX(116), WindowUtility::resizeY(158));
    } else {
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(middle + WindowUtility::resizeX(156), WindowUtility::resizeY(175));
    }
    _purchaseBoard->addChild(label);
}

void MessageLayer::_finishPurchaseBoard(engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                        engine::SEL_CallFuncO cancelSelector) {
    _purchaseBoard->setPosition(_boardPosition());
    _placeConfirmButtons(_purchaseBoard, WindowUtility::resizeY(kPurchaseButtonY), target, okSelector, cancelSelector,
                         nullptr);
    _runOpenAnimation(_purchaseBoard);
}
