/*
 * Runs the friend screen: a background that slides up from below, carrying a status strip and
 * three stacked tab frames with a scrolling list each, plus a search layer on top. open builds
 * everything and starts the slide, which ends in callback_opened; that shows the first-time help
 * or unlocks the screen. Closing slides the background down again, and callback_closed tears the
 * tree down, so each opening builds afresh. The node pointers are usable only between
 * generateLayer and destoryLayer. The active tab is held in no variable: it is the frame with
 * z-order 1.
 */
#include "side/FriendLayer.h"

#include <cstring>
#include <new>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/ShopTabButton.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInterval.h"
#include "engine/ActionInstant.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "shop/PurchaseLayer.h"
#include "side/ApprovalList.h"
#include "side/FriendList.h"
#include "side/RequestList.h"
#include "side/RowCulling.h"
#include "side/SelectSearchLayer.h"

namespace {

constexpr const char* kSheetPlist = "sheet_friend.plist";
constexpr const char* kSheetTexture = "sheet_friend.png";
constexpr const char* kHelpPicture = "txt_tutorial_friend.png";
constexpr const char* kFont = "Arial";
constexpr float kSlideSeconds = 0.3f;
constexpr std::uint8_t kHelpOpacity = 204;
constexpr int kTabTouchPriority = -3;
constexpr int kScrollTouchPriority = -2;
constexpr int kMessageCode = 88;
constexpr int kMessageCodeEnd = 89;
constexpr int kMessageCodeCopied = 13;
// Device adjustments of the status strip's pieces and of the friend count.
constexpr int kAdjustStrip = 1;
constexpr int kAdjustCount = 4;

// Per tab: its button, its frame's empty-list picture, its tab's x on the frame.
struct TabLook {
    const char* button;
    const char* empty;
    float x;
};
// The tabs stand 174 units apart (134, 308, 482). Their index is also the index into kTabStatus,
// _frames, _scrollViews and _lists, so a change of order has to be made in all of them.
constexpr TabLook kTabs[3] = {
    {"btn_friend_list.png", "friend_nul.png", 134},
    {"btn_request.png", "friend_request_add_nul.png", 308},
    {"btn_friend_wait.png", "txt_friend_wait.png", 482},
};
// In the order of kTabs. The three public reload methods repeat these index and status pairs by
// hand, so keep them in step.
constexpr int kTabStatus[3] = {OtherPlayerInfo::STATUS_FRIEND, OtherPlayerInfo::STATUS_REQUEST_SENT,
                               OtherPlayerInfo::STATUS_REQUEST_RECEIVED};

float rx(float x) { return WindowUtility::resizeX(x); }
float ry(float y) { return WindowUtility::resizeY(y); }

Player* currentPlayer() { return GameCore::sharedGameCore()->getPlayer(); }

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

// Depends on the three tab tags being consecutive, since generateLayer numbers the tabs as
// TAG_TAB_FRIEND + i.
int tabIndexOf(int tag) { return tag - FriendLayer::TAG_TAB_FRIEND; }

}  // namespace

FriendLayer* FriendLayer::create(FriendLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) FriendLayer();
    if (!layer || !layer->init()) {
        // A plain delete is right here because the layer joins the autorelease pool only after
        // init has succeeded.
        delete layer;
        return nullptr;
    }
    layer->_delegate = delegate;
    layer->setVisible(false);
    layer->autorelease();
    return layer;
}

FriendLayer::~FriendLayer() { forgetFriendCountLabel(); }

// Withdraws the label that generateLayer registered with the atlas manager. Both destoryLayer and
// the destructor call this; the second call finds a null label and does nothing.
void FriendLayer::forgetFriendCountLabel() {
    GameCore* core = GameCore::existingGameCore();
    if (_friendCountLabel && core) core->getAtlasManager()->removeFriendHolderAtlases(_friendCountLabel);
    _friendCountLabel = nullptr;
}

// Gives null for an index outside 0 to 2, and also while the screen is not built, because
// destoryLayer clears the array.
engine::Node* FriendLayer::getFrame(int tab) const { return tab >= 0 && tab < 3 ? _frames[tab] : nullptr; }

engine::ScrollView* FriendLayer::getScrollView(int tab) const {
    return tab >= 0 && tab < 3 ? _scrollViews[tab] : nullptr;
}

FriendListBase* FriendLayer::getList(int tab) const { return tab >= 0 && tab < 3 ? _lists[tab] : nullptr; }

// Call this only while nothing is built, since generateLayer adds a whole new tree each time. It
// also hides the layer at its end, which is why setVisible(true) has to follow it.
void FriendLayer::open() {
    _fullyOpened = false;
    generateLayer();
    setVisible(true);
    if (_nameLabel) _nameLabel->setString(currentPlayer()->getName());
    const engine::Size window = winSize();
    _background->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(window.width / 2, window.height / 2)),
        engine::CallFunc::create(this, callfunc_sel(FriendLayer::callback_opened))));
}

void FriendLayer::generateLayer() {
    // The sheet is loaded at 16 bits per pixel instead of 32 to halve its memory. The default must
    // go back to RGBA8888 straight afterwards, or textures loaded later would lose colour depth
    // too.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheetPlist, kSheetTexture);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);

    const engine::Size window = winSize();
    Player* player = currentPlayer();

    _background = ModalBackdrop::fileOrEmpty("bg_shop_sea.png");
    _background->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    addChild(_background);
    const engine::Size bgSize = _background->getContentSize();

    // The status strip: the name and code on the left, the friend count on the right.
    engine::Sprite* strip = ModalBackdrop::spriteFrameOrEmpty("bg_shop_status.png");
    strip->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    strip->setPosition(engine::Vec2(bgSize.width / 2, bgSize.height));
    _background->addChild(strip);
    const engine::Size stripSize = strip->getContentSize();
    // The background can be larger than the window, so positions count from its visible part. With
    // a background 800 wide and a window 640 wide, the visible part starts at x = 80. For the
    // height, a strip of 100 on a background 40 taller than the window has 20 hidden above the
    // screen, so the middle of the rest is (100 - 20) / 2 = 40.
    const float left = (bgSize.width - window.width) / 2;
    const float middle = (stripSize.height - (bgSize.height - window.height) / 2) / 2;

    if (engine::LabelTTF* code = engine::LabelTTF::create(Language::lan(kMessageCode), kFont, rx(24))) {
        code->setAnchorPoint(engine::Vec2(1.f, 0.f));
        code->setPosition(AppToolBox::deviceAdjustPosition(kAdjustStrip, engine::Vec2(left + rx(348), middle)));
        strip->addChild(code);
        _nameLabel = engine::LabelTTF::create(player->getName(), kFont, rx(26));
        if (_nameLabel) {
            _nameLabel->setAnchorPoint(engine::Vec2(1.f, 0.f));
            // Both labels are anchored at their right edge, so the name ends 3 units left of where
            // the caption begins, and a longer name grows to the left.
            _nameLabel->setPosition(
                engine::Vec2(code->getPositionX() - code->getContentSize().width - rx(3), code->getPositionY()));
            strip->addChild(_nameLabel);
        }
    }
    engine::Sprite* plate = ModalBackdrop::spriteFrameOrEmpty("bg_code.png");
    plate->setAnchorPoint(engine::Vec2(1.f, 0.f));
    plate->setPosition(AppToolBox::deviceAdjustPosition(kAdjustStrip, engine::Vec2(left + rx(348), middle - ry(35))));
    strip->addChild(plate);
    if (engine::LabelTTF* code = engine::LabelTTF::create(player->getFriendCode(), kFont, rx(22))) {
        code->setPosition(engine::Vec2(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
        plate->addChild(code);
    }
    // Only Japanese gets this second text; it starts 8 units right of the plate's right edge (356
    // against 348).
    if (std::strcmp(Language::lanIdentifier(), "ja") == 0) {
        if (engine::LabelTTF* end = engine::LabelTTF::create(Language::lan(kMessageCodeEnd), kFont, rx(24))) {
            end->setAnchorPoint(engine::Vec2(0.f, 0.f));
            end->setPosition(
                AppToolBox::deviceAdjustPosition(kAdjustStrip, engine::Vec2(left + rx(356), middle - ry(35))));
            strip->addChild(end);
        }
    }
    if (MenuButton* copy = MenuButton::createWithSpriteFrameName("btn_code_copy.png", this)) {
        copy->setTag(TAG_COPY_CODE);
        copy->setPosition(AppToolBox::deviceAdjustPosition(kAdjustStrip, engine::Vec2(left + rx(532), middle - ry(7))));
        strip->addChild(copy);
        _menuButtonList->addObject(copy);
    }
    // The count's plate is itself a button: pressing it asks the delegate to open the purchase of
    // more friend places.
    if (MenuButton* count = MenuButton::createWithSpriteFrameName("bg_amount_friend.png", this)) {
        count->setTag(TAG_FRIEND_COUNT);
        count->setPosition(AppToolBox::deviceAdjustPosition(
            kAdjustCount, engine::Vec2(stripSize.width - left - rx(212), middle + ry(2))));
        strip->addChild(count);
        _menuButtonList->addObject(count);
        // Shows the friends held against the places available, for instance 12/30.
        _friendCountLabel = PNAtlas::createAtlasIntSlashInt(
            PNAtlas::PNATLAS_TYPE_FRIEND_COUNT,
            static_cast<int>(player->getFriends(OtherPlayerInfo::STATUS_FRIEND)->count()), player->friendHolderCount());
        if (_friendCountLabel) {
            _friendCountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _friendCountLabel->setPosition(engine::Vec2(rx(110), ry(20)));
            count->addChild(_friendCountLabel);
            // The manager now knows this label, so forgetFriendCountLabel has to run before the
            // label goes away.
            GameCore::sharedGameCore()->getAtlasManager()->addFriendHolderAtlases(_friendCountLabel);
        }
    }

    _searchButton = MenuButton::createWithSpriteFrameName("btn_search.png", this);
    if (_searchButton) {
        _searchButton->setTag(TAG_SEARCH);
        _searchButton->changeTouchPriority(kTabTouchPriority);
        _searchButton->setPosition(
            engine::Vec2(bgSize.width / 2 + rx(276), bgSize.height - stripSize.height - ry(36)));
        _background->addChild(_searchButton);
        _menuButtonList->addObject(_searchButton);
    }

    // Three frames in one place; the front one (z-order 1) is the active tab.
    const engine::Size frameSize = WindowUtility::resize(820, 608);
    const float frameTop = bgSize.height - stripSize.height - ry(84);
    const float banner = AppToolBox::getADynamicHeight();
    for (int i = 0; i < 3; ++i) {
        engine::Scale9Sprite* frame =
            engine::Scale9Sprite::createWithSpriteFrameName("bg_shop_mini.png", engine::Rect(30, 30, 40, 40));
        engine::Node* node = frame;
        if (frame) {
            frame->setContentSize(frameSize);
        } else {
            // A plain node of the same size and anchor stands in for a missing frame picture, so
            // the tab, the empty-list picture and the scroll view keep their places.
            node = engine::Node::create();
            node->setContentSize(frameSize);
            node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        }
        node->setPosition(engine::Vec2(bgSize.width / 2, frameTop - frameSize.height / 2));
        _background->addChild(node, i == 0 ? 1 : 0);
        _frames[i] = node;
        if (engine::Sprite* empty = engine::Sprite::createWithSpriteFrameName(kTabs[i].empty)) {
            empty->setTag(TAG_EMPTY_LIST);
            empty->setPosition(engine::Vec2(frameSize.width / 2, frameSize.height - ry(220)));
            node->addChild(empty);
        }
        if (ShopTabButton* tab = ShopTabButton::createWithSpriteFrameName(kTabs[i].button, this)) {
            tab->setTag(TAG_TAB_FRIEND + i);
            tab->changeTouchPriority(kTabTouchPriority);
            tab->setPosition(engine::Vec2(rx(kTabs[i].x), frameSize.height - ry(18)));
            node->addChild(tab);
            _menuButtonList->addObject(tab);
            _tabs[i] = tab;
        }
    }
    _closeButton = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this);
    if (_closeButton) {
        _closeButton->setTag(TAG_CLOSE);
        _closeButton->setPosition(engine::Vec2(bgSize.width / 2 + frameSize.width / 2, frameTop));
        // Z-order 2 keeps the close button above the front frame, which has 1.
        _background->addChild(_closeButton, 2);
        _menuButtonList->addObject(_closeButton);
    }

    // The lists' views run from the banner's top up to 16 units under the frames' top.
    const float bgBottomOnScreen = window.height / 2 - bgSize.height / 2;
    const float frameTopOnScreen = bgBottomOnScreen + frameTop;
    const float frameBottomOnScreen = frameTopOnScreen - frameSize.height;
    const engine::Size viewSize(frameSize.width, frameTopOnScreen - ry(16) - banner);
    // Often negative, as the view may reach below its frame. Leaving out the device scaling, with
    // the frame's top at 800 on screen, a frame height of 608 and a banner of 100, the view is 800
    // - 16 - 100 = 684 high and starts at 608 - 16 - 684 = -92 in the frame. The frame's bottom is
    // at 192 on screen, so the view's bottom lands at 192 - 92 = 100, the banner's top.
    const float viewBottomInFrame = frameSize.height - ry(16) - viewSize.height;
    const float viewLeftOnScreen = window.width / 2 - frameSize.width / 2;
    // Screen coordinates for scrollViewDidScroll; the upper limit is the frame's top, 16 units
    // above the view's own top.
    _bandTop = frameTopOnScreen;
    _bandBottom = banner;
    FriendListBase* lists[3] = {FriendList::create(this), RequestList::create(this), ApprovalList::create(this)};
    for (int i = 0; i < 3; ++i) {
        engine::ScrollView* view = engine::ScrollView::create(viewSize);
        _scrollViews[i] = view;
        _lists[i] = lists[i];
        if (!view || !lists[i]) continue;
        view->setDirection(engine::ScrollViewDirection::VERTICAL);
        view->setTouchPriority(kScrollTouchPriority);
        view->setDelegate(this);
        view->setPosition(engine::Vec2(0.f, viewBottomInFrame));
        _frames[i]->addChild(view);
        // The list is filled first because the content size and the offset below are both taken
        // from its resulting height.
        lists[i]->reload(player->getFriends(kTabStatus[i]), viewSize);
        lists[i]->setTopY(frameBottomOnScreen + viewBottomInFrame + viewSize.height);
        lists[i]->setBottomY(frameBottomOnScreen + viewBottomInFrame);
        view->setContainer(lists[i]);
        view->setContentSize(lists[i]->getListContentSize());
        // Puts the top of the list at the top of the view: a view of 684 with 1000 of rows gets
        // -316, and with only 300 of rows gets 384, leaving the gap underneath.
        view->setContentOffset(engine::Vec2(0.f, viewSize.height - lists[i]->getListContentSize().height));
        // Lists stay deaf during the slide; _clearListLock turns the front one on once the screen
        // is open.
        view->setTouchEnabled(false);
        lists[i]->menuButtonLock();
        switchZeroMessage(i);
    }
    menuButtonLock();
    setVisible(false);

    // Receives the same size and screen position as the lists' views, so its results cover the
    // same area.
    _selectSearchLayer = SelectSearchLayer::create(
        this, viewSize, engine::Vec2(viewLeftOnScreen, frameBottomOnScreen + viewBottomInFrame));
    if (_selectSearchLayer) addChild(_selectSearchLayer, 10);

    // With its centre half its height below zero, the background's top edge lies exactly on the
    // screen's bottom edge, ready to slide up.
    _background->setPosition(engine::Vec2(window.width / 2, -bgSize.height / 2));
}

// Runs at the end of the slide and again when the help is dismissed. Until the help has been seen,
// the screen counts as not fully opened: the advertisement stays off, the buttons stay locked and
// the back key does nothing.
void FriendLayer::callback_opened() {
    GameCore* core = GameCore::sharedGameCore();
    if (core->haveShowedFriendHelp()) {
        _fullyOpened = true;
        dovunative::NativeCodeAD::displayADynamic(true);
        dovunative::NativeCodeAD::displayDovucon();
        _clearListLock();
        menuButtonUnlock();
        // The slide has moved the buttons since they were built, so their boxes are refreshed at
        // the final place.
        menuButtonRefreshFixBoundingBox();
    } else if (!getChildByTag(TAG_HELP)) {
        // The first opening ever: only the help's own button answers.
        if (engine::Sprite* help = ModalBackdrop::create(kHelpOpacity)) {
            help->setTag(TAG_HELP);
            addChild(help, 20);
            const engine::Size window = winSize();
            if (engine::Sprite* picture = engine::Sprite::create(kHelpPicture)) {
                picture->setPosition(engine::Vec2(window.width / 2, window.height / 2));
                help->addChild(picture);
            }
            if (MenuButton* close = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this)) {
                close->setTag(TAG_HELP);
                // Where the panel's own close button is drawn.
                if (_closeButton) {
                    const engine::Size size = _closeButton->getContentSize();
                    // The help is not a child of the background, so the close button's centre goes
                    // through world coordinates to reach the help's own space.
                    close->setPosition(help->convertToNodeSpace(
                        _closeButton->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
                }
                help->addChild(close);
            }
        }
    }
    // On a first opening the delegate hears this twice: when the help appears and again after it
    // is dismissed.
    if (_delegate) _delegate->delegate_openedFriendLayer();
}

void FriendLayer::callback_closed() {
    setVisible(false);
    destoryLayer();
    // The delegate is told last, when the tree is gone and the getters return null.
    if (_delegate) _delegate->delegate_closedFriendLayer();
}

void FriendLayer::destoryLayer() {
    // Must come first, while the label still exists; removing the children below takes it out of
    // the tree.
    forgetFriendCountLabel();
    _menuButtonList->removeAllObjects();
    removeAllChildrenWithCleanup(true);
    // The sheet and the number textures are dropped only after the sprites drawn from them have
    // left the tree.
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheetPlist);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_FRIEND_COUNT);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_LIST_LEVEL);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_ELAPSED_TIME);
    // The nodes went with the tree, so their pointers are cleared; refresh, reloadList and the
    // getters depend on finding null here.
    _background = nullptr;
    _nameLabel = nullptr;
    _searchButton = nullptr;
    _closeButton = nullptr;
    for (int i = 0; i < 3; ++i) {
        _tabs[i] = nullptr;
        _frames[i] = nullptr;
        _scrollViews[i] = nullptr;
        _lists[i] = nullptr;
    }
    _selectSearchLayer = nullptr;
    dovunative::NativeCodeLauncher::releaseMemory();
}

void FriendLayer::reloadFriendList() { reloadList(0, OtherPlayerInfo::STATUS_FRIEND); }

void FriendLayer::reloadFriendRequestList() { reloadList(1, OtherPlayerInfo::STATUS_REQUEST_SENT); }

void FriendLayer::reloadFriendApprovalList() { reloadList(2, OtherPlayerInfo::STATUS_REQUEST_RECEIVED); }

// Refills one list from the current player and does nothing while the screen is not built. The old
// height and offset are read before the refill, because they decide where the view stands
// afterwards.
void FriendLayer::reloadList(int index, int status) {
    FriendListBase* list = _lists[index];
    engine::ScrollView* view = _scrollViews[index];
    if (!list || !view) return;
    const float oldHeight = list->getListContentSize().height;
    const engine::Vec2 offset = view->getContentOffset();
    list->reload(currentPlayer()->getFriends(status), view->getViewSize());
    view->setContentSize(list->getListContentSize());
    const float height = list->getListContentSize().height;
    // An unchanged height keeps the player's scroll position. Otherwise the old offset may no
    // longer fit, so the view returns to the top: in a view of 600, rows shrinking from 1000 to
    // 200 move the top offset from -400 to 400.
    if (height == oldHeight) {
        view->setContentOffset(offset, false);
    } else {
        view->setContentOffset(engine::Vec2(0.f, view->getViewSize().height - height), true);
    }
    switchZeroMessage(index);
    // The refill may have made new rows, so the locks are set again: the front list answers, the
    // others do not.
    _clearListLock();
}

void FriendLayer::reloadSearchList() {
    if (_selectSearchLayer) _selectSearchLayer->reloadSearchList();
}

void FriendLayer::keyBackClickedForLayer() {
    // Ignores the key during either slide and while the help is up. An open search layer is closed
    // first, so leaving the whole screen from there takes a second press.
    if (!_fullyOpened) return;
    if (_selectSearchLayer && _selectSearchLayer->isVisible()) {
        _selectSearchLayer->close();
        return;
    }
    delegateClickedMenuButton(_closeButton);
}

void FriendLayer::delegateClickedMenuButton(engine::Sprite* button) {
    // A null button counts as tag 0; _clearListLock passes null just to have the lists switched
    // off.
    const int tag = button ? button->getTag() : 0;
    if (tag == TAG_COPY_CODE) {
        // The confirmation appears only when the copy succeeded.
        if (dovunative::NativeCodeLauncher::copyClipBoard(currentPlayer()->getFriendCode())) {
            GameCore::sharedGameCore()->showMessage(Language::lan(kMessageCodeCopied), 0);
        }
        return;
    }
    if (tag == TAG_FRIEND_COUNT) {
        // The delegate is asked at run time whether it can also open purchases; one that cannot,
        // or a null delegate, makes the press do nothing.
        if (auto* purchase = dynamic_cast<PurchaseLayerDelegate*>(_delegate)) {
            purchase->delegate_clickedOpenHolderPurchaseButton();
        }
        return;
    }
    if (tag == TAG_HELP) {
        removeChildByTag(TAG_HELP, true);
        engine::TextureCache::getInstance()->removeTextureForKey(kHelpPicture);
        // Must be recorded before callback_opened runs, as that asks haveShowedFriendHelp again
        // and would otherwise put the help back up.
        GameCore::sharedGameCore()->showedFriendHelp();
        callback_opened();
        return;
    }
    // The presses handled above leave the lists as they are. From here on all lists go off first;
    // a tab press turns one back on, while search and close leave them off.
    switchListsOff();
    switch (tag) {
    case TAG_TAB_FRIEND:
    case TAG_TAB_REQUEST:
    case TAG_TAB_APPROVAL: selectTab(tabIndexOf(tag)); break;
    case TAG_SEARCH:
        // The buttons stay locked until delegate_closeSearchLayer unlocks them.
        menuButtonLock();
        if (_selectSearchLayer) _selectSearchLayer->show();
        break;
    case TAG_CLOSE: {
        // Cleared before anything else, so a back key during the closing slide cannot start a
        // second close.
        _fullyOpened = false;
        if (_delegate) _delegate->delegate_willCloseFriendLayer();
        menuButtonLock();
        dovunative::NativeCodeAD::displayADynamic(false);
        dovunative::NativeCodeAD::nonDisplayDovucon();
        if (!_background) break;
        const engine::Size window = winSize();
        _background->runAction(engine::Sequence::create(
            engine::MoveTo::create(kSlideSeconds,
                                   engine::Vec2(window.width / 2, -_background->getContentSize().height / 2)),
            engine::CallFunc::create(this, callfunc_sel(FriendLayer::callback_closed))));
        break;
    }
    default: break;
    }
}

// The three frames share one place, so a list left on behind the front frame could still be seen
// or touched.
void FriendLayer::switchListsOff() {
    for (int i = 0; i < 3; ++i) {
        if (_scrollViews[i]) {
            _scrollViews[i]->setTouchEnabled(false);
            _scrollViews[i]->setVisible(false);
        }
        if (_lists[i]) _lists[i]->menuButtonLock();
    }
}

// Brings one frame to the front and turns its list on, but turns no other list off: call
// switchListsOff first, as both callers do. The index is used unchecked and must be 0 to 2.
void FriendLayer::selectTab(int index) {
    for (int i = 0; i < 3; ++i) {
        if (_frames[i] && _frames[i]->getParent()) _frames[i]->getParent()->reorderChild(_frames[i], i == index ? 1 : 0);
    }
    if (_scrollViews[index]) {
        _scrollViews[index]->setTouchEnabled(true);
        _scrollViews[index]->setVisible(true);
    }
    if (_lists[index]) _lists[index]->menuButtonUnlock();
}

// The search layer has to be hidden by the time it reports this, or _clearListLock would keep the
// lists off.
void FriendLayer::delegate_closeSearchLayer() {
    menuButtonUnlock();
    _clearListLock();
}

// Brings the lists back in line with what is on top. While the search layer shows, all of them go
// off; otherwise the frame with z-order 1 is found and its list alone is turned on.
void FriendLayer::_clearListLock() {
    if (_selectSearchLayer && _selectSearchLayer->isVisible()) {
        delegateClickedMenuButton(nullptr);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (_frames[i] && _frames[i]->getZOrder() == 1) {
            switchListsOff();
            selectTab(i);
            return;
        }
    }
}

void FriendLayer::switchZeroMessage(int index) {
    if (!_frames[index] || !_lists[index]) return;
    if (engine::Node* empty = _frames[index]->getChildByTag(TAG_EMPTY_LIST)) {
        // An empty list is recognised by its content height of zero, so the list must have been
        // reloaded before this is called.
        empty->setVisible(_lists[index]->getListContentSize().height <= 0.f);
    }
}

void FriendLayer::_switchFriendZeroMessage() { switchZeroMessage(0); }

void FriendLayer::_switchRequestZeroMessage() { switchZeroMessage(1); }

void FriendLayer::_switchApprovalZeroMessage() { switchZeroMessage(2); }

// True only while the background rests in the window's centre, so false during a slide and while
// nothing is built. The exact comparison relies on the move ending on the very point that open
// computes.
bool FriendLayer::refresh() {
    if (!_background) return false;
    const engine::Size window = winSize();
    return _background->getPositionX() == window.width / 2 && _background->getPositionY() == window.height / 2;
}

void FriendLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // Checks each row against the fixed screen band from generateLayer, which holds only while the
    // background is at its resting place.
    RowCulling::forEachRow(view, [this](engine::Node* row) { RowCulling::cullRow(row, _bandTop, _bandBottom); });
}

void FriendLayer::scrollViewDidZoom(engine::ScrollView* /*view*/) {}
