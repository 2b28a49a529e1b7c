/*
 * Shows the purchase screen, a board with three tabs and their product pages that slides in from
 * below. open() builds everything through generateLayer(), selects a tab and starts the slide;
 * callback_opened() then unlocks the tabs and the close button. _close() slides the board out and
 * callback_closed() tears it down through destoryLayer(), while noAnimationClose() does this at
 * once. The pointers to the parts are valid only between building and teardown, and a null
 * _background means that nothing is built. The pages handle product taps, and their reports are
 * passed on to this layer's delegate.
 */
#include "shop/PurchaseLayer.h"

#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/ShopTabButton.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr const char* kSheet = "sheet_purchase.plist";
constexpr const char* kPicture = "sheet_purchase.png";
constexpr float kOtherTabScale = 0.9f;
// Keeps the close button in front of the pages, which are added at the default order.
constexpr int kCloseZOrder = 3;

}  // namespace

PurchaseLayer* PurchaseLayer::create(PurchaseLayerDelegate* delegate) {
    PurchaseLayer* layer = createWithDelegate<PurchaseLayer>(delegate);
    if (layer) layer->setVisible(false);
    return layer;
}

// --- building

void PurchaseLayer::generateLayer() {
    ModalBackdrop::loadSheet16(kSheet, kPicture);
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    _background = ModalBackdrop::fileOrEmpty("bg_shop_sea.png");
    _background->setPosition(window.width / 2, window.height / 2);
    addChild(_background);
    const engine::Size backgroundSize = _background->getContentSize();
    if (engine::Sprite* status = engine::Sprite::createWithSpriteFrameName("bg_shop_status.png")) {
        status->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        status->setPosition(backgroundSize.width / 2, backgroundSize.height);
        _background->addChild(status);
    }
    _board = ModalBackdrop::spriteFrameOrEmpty("bg_charge.png");
    _board->setPosition(backgroundSize.width / 2, backgroundSize.height / 2);
    _background->addChild(_board);
    const engine::Size boardSize = _board->getContentSize();

    // This sprite is not shown; it only supplies the tab width. Neighbouring tabs overlap by 10
    // units: with a width of 200 and no scaling, the centres lie at 220, 410 and 600.
    const engine::Sprite* tabLook = engine::Sprite::createWithSpriteFrameName("tab_charge_coin.png");
    const float tabWidth = tabLook ? tabLook->getContentSize().width : 0.f;
    const float tabLeft = WindowUtility::resizeX(120);
    _goldTab = _addTab("tab_charge_coin.png", kGoldTabTag, tabLeft + tabWidth / 2, boardSize.height);
    _diamondTab = _addTab("tab_charge_diamond.png", kDiamondTabTag,
                          tabLeft + 1.5f * tabWidth - WindowUtility::resizeX(10), boardSize.height);
    _otherTab = _addTab("tab_charge_etc.png", kOtherTabTag, tabLeft + 2.5f * tabWidth - WindowUtility::resizeX(20),
                        boardSize.height);

    _goldPage = GoldButtonLayer::create(this);
    _diamondPage = DiamondButtonLayer::create(this);
    _otherPage = OtherButtonLayer::create(this);
    for (PurchaseButtonLayer* page : {_goldPage, _diamondPage, _otherPage}) {
        if (page) _board->addChild(page);
    }

    _closeButton = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this);
    if (_closeButton) {
        _closeButton->changeTouchPriority(kButtonTouchPriority);
        _closeButton->setTag(kCloseTag);
        _closeButton->setPosition(boardSize.width - WindowUtility::resizeX(100),
                                  boardSize.height - WindowUtility::resizeY(100));
        _board->addChild(_closeButton, kCloseZOrder);
        _menuButtonList->addObject(_closeButton);
    }

    // The background starts wholly below the window: with a height of 640 its centre is at -320
    // and its top edge at 0.
    _background->setPositionY(-backgroundSize.height / 2);
    setVisible(false);
    menuButtonLock();
    for (PurchaseButtonLayer* page : {_goldPage, _diamondPage, _otherPage}) {
        if (page) page->menuButtonLock();
    }
    setTouchEnabled(false);
}

// `top` is the board's top edge: the tab's bottom lies one tab height below it.
ShopTabButton* PurchaseLayer::_addTab(const char* frameName, int tag, float x, float top) {
    ShopTabButton* tab = ShopTabButton::createWithSpriteFrameName(frameName, this);
    if (!tab) return nullptr;
    tab->changeTouchPriority(kButtonTouchPriority);
    tab->setTag(tag);
    tab->setPosition(x, top - tab->getContentSize().height);
    _board->addChild(tab);
    _menuButtonList->addObject(tab);
    return tab;
}

// --- opening, tabs and closing

void PurchaseLayer::open(PURCHASE_TYPE type) {
    _opened = false;
    // A slide still under way would end on the new screen.
    if (_background) {
        stopAllActions();
        // The slide runs on _background, so it ends when this call removes the children with
        // cleanup.
        destoryLayer();
    }
    generateLayer();
    // These calls must follow generateLayer(), which ends by hiding the layer and disabling its
    // touches.
    setVisible(true);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    ShopTabButton* const tabs[] = {_goldTab, _diamondTab, _otherTab};
    // _switchTab() sets the start and end scales of the chosen tab but not its present scale, so
    // that is done here. The type serves as an array index, hence the range check.
    if (type >= PURCHASE_TYPE_GOLD && type <= PURCHASE_TYPE_OTHER && tabs[type]) tabs[type]->setScale(1.f);
    _switchTab(type);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _background->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(window.width / 2, window.height / 2)),
        engine::CallFunc::create(this, callfunc_sel(PurchaseLayer::callback_opened))));
}

void PurchaseLayer::callback_opened() {
    _opened = true;
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
    // The boxes were last refreshed while the board lay below the window, so they are taken again
    // at the final position. _switchTab() leaves one page visible, so the loop can stop at the
    // first.
    for (PurchaseButtonLayer* page : {_goldPage, _diamondPage, _otherPage}) {
        if (page && page->isVisible()) {
            page->menuButtonRefreshFixBoundingBox();
            break;
        }
    }
    if (_delegate) _delegate->delegate_openedPurchaseLayer();
}

void PurchaseLayer::_switchTab(int type) {
    // A type outside the three tabs leaves the screen as it is.
    if (type < PURCHASE_TYPE_GOLD || type > PURCHASE_TYPE_OTHER) return;
    ShopTabButton* const tabs[] = {_goldTab, _diamondTab, _otherTab};
    PurchaseButtonLayer* const pages[] = {_goldPage, _diamondPage, _otherPage};
    // A scale animation still running on another tab would override the reduced scale set below.
    for (int other = PURCHASE_TYPE_GOLD; other <= PURCHASE_TYPE_OTHER; ++other) {
        if (other != type && tabs[other]) tabs[other]->stopAllActions();
    }
    if (tabs[type]) {
        tabs[type]->setStartScale(1.f);
        tabs[type]->setEndScale(1.f);
    }
    if (pages[type]) {
        pages[type]->setVisible(true);
        pages[type]->menuButtonUnlock();
        pages[type]->menuButtonRefreshFixBoundingBox();
    }
    for (int other = PURCHASE_TYPE_GOLD; other <= PURCHASE_TYPE_OTHER; ++other) {
        if (other == type) continue;
        if (tabs[other]) {
            tabs[other]->setScale(kOtherTabScale);
            // An unselected tab keeps different start and end scales, 0.9 and 1, whereas the
            // chosen tab has 1 for both.
            tabs[other]->setStartScale(kOtherTabScale);
            tabs[other]->setEndScale(1.f);
        }
        if (pages[other]) {
            // The pages share the same place on the board, so a hidden page is locked as well.
            pages[other]->setVisible(false);
            pages[other]->menuButtonLock();
        }
    }
}

void PurchaseLayer::_close() {
    _opened = false;
    if (_delegate) _delegate->delegaet_willClosePurchaseLayer();
    // Locking keeps a second tap on the close button from starting another slide. The parts must
    // live until callback_closed(), because the slide still moves them.
    menuButtonLock();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _background->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds,
                               engine::Vec2(window.width / 2, -_background->getContentSize().height / 2)),
        engine::CallFunc::create(this, callfunc_sel(PurchaseLayer::callback_closed))));
}

void PurchaseLayer::noAnimationClose() {
    if (!_background) return;
    _opened = false;
    if (_delegate) _delegate->delegaet_willClosePurchaseLayer();
    menuButtonLock();
    // A slide in progress has to stop first, or its callback could still arrive after the
    // teardown.
    _background->stopAllActions();
    _background->setPositionY(-_background->getContentSize().height / 2);
    callback_closed();
}

void PurchaseLayer::callback_closed() {
    setVisible(false);
    setTouchEnabled(false);
    // The teardown comes before the report, so the delegate may call open() again from within it.
    destoryLayer();
    if (_delegate) _delegate->delegate_closedPurchaseLayer();
}

void PurchaseLayer::destoryLayer() {
    _menuButtonList->removeAllObjects();
    // The children go before the cached picture, so that their sprites no longer hold it.
    removeAllChildrenWithCleanup(true);
    engine::TextureCache::getInstance()->removeTextureForKey(kPicture);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_CHARGE_AMOUNT);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_CHARGE_PRICE);
    // The children are gone, so these pointers would dangle; open() and noAnimationClose() also
    // test _background to learn whether a screen is built.
    _background = nullptr;
    _board = nullptr;
    _closeButton = nullptr;
    _goldTab = nullptr;
    _diamondTab = nullptr;
    _otherTab = nullptr;
    _goldPage = nullptr;
    _diamondPage = nullptr;
    _otherPage = nullptr;
    dovunative::NativeCodeLauncher::releaseMemory();
}

// --- input

bool PurchaseLayer::onTouchBegan(engine::Touch*) { return true; }

// Tells the tabs and the close button apart by tag; product buttons report to their own page
// instead.
void PurchaseLayer::delegateClickedMenuButton(engine::Sprite* sprite) {
    switch (sprite->getTag()) {
    case kGoldTabTag:
        _switchTab(PURCHASE_TYPE_GOLD);
        break;
    case kDiamondTabTag:
        _switchTab(PURCHASE_TYPE_DIAMOND);
        break;
    case kOtherTabTag:
        _switchTab(PURCHASE_TYPE_OTHER);
        break;
    case kCloseTag:
        _close();
        break;
    default:
        break;
    }
}

// The page calls this before it asks the host for the product, so the delegate's work here
// precedes the purchase.
void PurchaseLayer::delegate_clickedBuyButton() {
    if (_delegate) _delegate->delegate_clickedBuyButton();
}

void PurchaseLayer::delegate_restartBuy() {
    if (_delegate) _delegate->delegate_restartBuy();
}
