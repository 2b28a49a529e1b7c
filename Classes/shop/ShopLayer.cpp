/*
 * Runs the shop window: a header with the player's balances above four tabbed panels of scrolling
 * goods. open() builds it all below the screen with the buttons locked, callback_opened unlocks it
 * once the slide ends, and close() locks it again and stores a completion for callback_closed to
 * run. The z-order 1 marks the chosen panel, and both opening and closing read the choice back
 * from there. Purchases pass through the delegate for a count or consent and return here or to the
 * list. The nodes die with each close, while the chosen tab and the scroll offsets stay for the
 * next build.
 */
#include "shop/ShopLayer.h"

#include <cstdio>

#include "Util/AppToolBox.h"
#include "Util/BandCulling.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/PNAtlas.h"
#include "Util/PNRecordIO.h"
#include "Util/ShopTabButton.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "model/AtlasManager.h"
#include "model/CampaignManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerHandlers.h"
#include "shop/FishCart.h"
#include "shop/ItemCart.h"
#include "shop/PurchaseLayer.h"
#include "shop/ShopDefine.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
// Pairs of frame list and texture. generateLayer loads them by index, the first two through
// loadSheet16, and destoryLayer walks the whole table, so a sheet added here must also be loaded
// there.
constexpr const char* kSheets[][2] = {
    {"sheet_shop.plist", "sheet_shop.png"},
    {"sheet_shop_4444.plist", "sheet_shop_4444.png"},
    {"sheet_shop_8888.plist", "sheet_shop_8888.png"},
};
// This table, kTabFrames and kTabX are all indexed by panel number, so their order must match the
// PANEL_ constants and the lists array in _buildPanels.
constexpr int kTabTags[ShopLayer::PANELS] = {ShopLayer::kFishTabTag, ShopLayer::kItemTabTag, ShopLayer::kExpTabTag,
                                             ShopLayer::kGoldTicketTabTag};
constexpr const char* kTabFrames[ShopLayer::PANELS] = {"btn_fish_shop.png", "btn_interior_shop.png",
                                                       "btn_fish_exp.png", "btn_gold_shop.png"};
constexpr float kTabX[ShopLayer::PANELS] = {140, 320, 500, 680};
constexpr int kTabTouchPriority = -3;
// Set to 1 once the limited item help has been due, so callback_opened asks for it a single time.
constexpr const char* kLimitHelpRecord = "shop_va_2022";

int panelOfTag(int tag) {
    for (int panel = 0; panel < ShopLayer::PANELS; ++panel) {
        if (kTabTags[panel] == tag) return panel;
    }
    // -1 tells a caller that the tag belongs to no tab; the click handler then tries the other
    // buttons, and _buildPanels falls back to the fish panel.
    return -1;
}

WaterBox* currentWaterBox() { return GameCore::sharedGameCore()->getWaterBoxManager_I()->getCurrentWaterBox(); }

}  // namespace

ShopLayer::ShopLayer() {
    // kNoOffset in x means that no scroll position is stored, and the next build then starts that
    // list at its top.
    for (engine::Vec2& offset : _offsets) offset = engine::Vec2(kNoOffset, 0);
}

ShopLayer::~ShopLayer() {
    // Drops the reference taken in close() when the layer dies before callback_closed could hand
    // the object on.
    if (_closeObject) _closeObject->release();
}

ShopLayer* ShopLayer::create(ShopLayerDelegate* delegate) {
    ShopLayer* layer = createWithDelegate<ShopLayer>(delegate);
    if (!layer) return nullptr;
    // The layer starts hidden and without children; open() builds the content.
    layer->setVisible(false);
    ShopDefine::sharedInstance();
    return layer;
}

void ShopLayer::resetAllScrollViewContentOffset() {
    for (engine::Vec2& offset : _offsets) offset = engine::Vec2(kNoOffset, 0);
}

// --- building

void ShopLayer::generateLayer() {
    // The sheets must be in the frame cache before the header and panels are built, because those
    // look up their pictures by frame name. destoryLayer unloads them, so each build loads them
    // again.
    ModalBackdrop::loadSheet16(kSheets[0][0], kSheets[0][1]);
    ModalBackdrop::loadSheet16(kSheets[1][0], kSheets[1][1]);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheets[2][0], kSheets[2][1]);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _background = ModalBackdrop::fileOrEmpty("bg_shop_sea.png");
    _background->setPosition(window.width / 2, window.height / 2);
    addChild(_background);
    const engine::Size backgroundSize = _background->getContentSize();
    // With the background centred on the window, ox and oy are the parts of it hidden beyond the
    // left and the bottom or top edge. A background 1136 wide in a window 960 wide gives ox = 88,
    // so x = 88 in the background is the window's left edge.
    const float ox = (backgroundSize.width - window.width) / 2;
    const float oy = (backgroundSize.height - window.height) / 2;
    _buildHeader(backgroundSize, ox, oy);
    _buildPanels(backgroundSize);

    // Parks the background with its top edge at the bottom of the screen, ready for the slide.
    // This must follow _buildPanels, which measures world positions with the background at its
    // open place.
    _background->setPositionY(-backgroundSize.height / 2);
    setVisible(false);
    // Nothing may react to touches during the slide; callback_opened unlocks the buttons.
    menuButtonLock();
    _lockLists();
}

void ShopLayer::_buildHeader(const engine::Size& backgroundSize, float ox, float oy) {
    GameCore* core = GameCore::sharedGameCore();
    Player* player = core->getPlayer();
    AtlasManager* atlases = core->getAtlasManager();
    WaterBox* waterBox = currentWaterBox();

    engine::Sprite* status = ModalBackdrop::spriteFrameOrEmpty("bg_shop_status.png");
    status->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    status->setPosition(backgroundSize.width / 2, backgroundSize.height);
    _background->addChild(status);
    // The top oy of the status bar lies beyond the window's edge, so the boxes are centred in what
    // remains visible. A bar 120 high with oy = 20 shows its lower 100, which gives hy = 50.
    const float hy = (status->getContentSize().height - oy) / 2;

    engine::Sprite* star = ModalBackdrop::spriteFrameOrEmpty("star_shop.png");
    const engine::Size starSize = star->getContentSize();
    star->setPosition(
        AppToolBox::deviceAdjustPosition(1, engine::Vec2(ox + WindowUtility::resizeX(30) + starSize.width / 2, hy)));
    status->addChild(star);
    if (engine::LabelAtlas* level = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL, player->getLevel())) {
        level->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        level->setPosition(starSize.width / 2 - WindowUtility::resizeX(2), starSize.height / 2 - WindowUtility::resizeY(3));
        // From level 100 on the label has three digits and is shrunk a little to fit the star.
        level->setScale(player->getLevel() >= 100 ? 0.9f : 1.f);
        star->addChild(level);
    }

    // The holder, coin and diamond boxes are buttons to the store-purchase screen.
    auto box = [&](const char* frame, int tag, float left, float y, bool adjusted) -> MenuButton* {
        MenuButton* button = MenuButton::createWithSpriteFrameName(frame, this);
        // Without its frame a box is left out, and the code that fills or toggles it checks for
        // null.
        if (!button) return nullptr;
        button->setTag(tag);
        // left is the box's left edge in layout units; half the width is added because the button
        // is placed by its centre.
        engine::Vec2 at(ox + WindowUtility::relocationX(left) + button->getContentSize().width / 2, y);
        if (adjusted) at = AppToolBox::deviceAdjustPosition(1, at);
        button->setPosition(at);
        status->addChild(button);
        // Being in the button list is what puts the box under this layer's lock and unlock calls.
        // destoryLayer empties the list again.
        _menuButtonList->addObject(button);
        return button;
    };
    auto moneyLabel = [](engine::Node* parent, engine::LabelAtlas* label) {
        if (!label || !parent) return;
        const engine::Size size = parent->getContentSize();
        // Anchored at the right edge, so a longer number grows to the left and keeps its distance
        // from the box's end.
        label->setAnchorPoint(engine::Vec2(1, 0.5f));
        label->setPosition(size.width - WindowUtility::resizeX(42), size.height / 2 - WindowUtility::resizeY(5));
        parent->addChild(label);
    };

    // Without a current aquarium the holder counts show zero.
    const int fishes = waterBox ? waterBox->getFishHolderCount() : 0;
    const int items = waterBox ? waterBox->getItemHolderCount() : 0;
    if (MenuButton* holder = box("bg_item.png", kHolderBoxTag, 140, hy + WindowUtility::resizeY(6), true)) {
        const engine::Size size = holder->getContentSize();
        _fishHolderLabel = PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT, fishes,
                                                           player->fishHolderCount());
        _itemHolderLabel = PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_HOLDER_COUNT, items,
                                                           player->itemHolderCount());
        const float x[] = {WindowUtility::resizeX(82), size.width - WindowUtility::resizeX(70)};
        engine::LabelAtlas* labels[] = {_fishHolderLabel, _itemHolderLabel};
        for (int i = 0; i < 2; ++i) {
            if (!labels[i]) continue;
            labels[i]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            labels[i]->setPosition(x[i], size.height / 2 - WindowUtility::resizeY(9));
            holder->addChild(labels[i]);
        }
    }
    MenuButton* coinBox = box("bg_money.png", kGoldCoinBoxTag, 420, hy, true);
    _goldLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_COIN, player->getGold());
    moneyLabel(coinBox, _goldLabel);
    _diamondBox = box("bg_diamond.png", kDiamondBoxTag, 696, hy, false);
    _diamondLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_DIAMOND, player->getDiamond());
    moneyLabel(_diamondBox, _diamondLabel);
    // The ticket box takes the same place as the diamond box, and the two are shown in turn
    // depending on the tab. It is a plain sprite, so unlike its neighbours it takes no clicks.
    _ticketBox = engine::Sprite::createWithSpriteFrameName("bg_gold.png");
    if (_ticketBox) {
        _ticketBox->setPosition(ox + WindowUtility::relocationX(696) + _ticketBox->getContentSize().width / 2, hy);
        status->addChild(_ticketBox);
        _ticketLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_DIAMOND, player->getGoldTicket());
        moneyLabel(_ticketBox, _ticketLabel);
    }

    // The atlas manager gets these labels so that it can refresh them when the balances change.
    // destoryLayer has to take them out before the nodes are freed.
    if (_goldLabel) atlases->addGoldAtlases(_goldLabel);
    if (_diamondLabel) atlases->addDiamondAtlases(_diamondLabel);
    if (_fishHolderLabel) atlases->addFishHolderAtlases(_fishHolderLabel);
    if (_itemHolderLabel) atlases->addItemHolderAtlases(_itemHolderLabel);
}

void ShopLayer::_buildPanels(const engine::Size& backgroundSize) {
    const engine::Size panelSize = WindowUtility::resize(820, 608);
    const engine::Rect insets(WindowUtility::resizeX(30), WindowUtility::resizeY(30), WindowUtility::resizeX(40),
                              WindowUtility::resizeY(40));
    // Made just to read the bar's height; it is never added to a parent. A missing frame counts as
    // height zero.
    engine::Sprite* statusLook = engine::Sprite::createWithSpriteFrameName("bg_shop_status.png");
    const float statusHeight = statusLook ? statusLook->getContentSize().height : 0.f;
    const engine::Vec2 panelAt(backgroundSize.width / 2,
                               backgroundSize.height - statusHeight - WindowUtility::resizeY(50) - panelSize.height / 2);
    for (int panel = 0; panel < PANELS; ++panel) {
        engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("bg_shop_mini.png", insets);
        // An empty node stands in for a missing frame, so the panels exist in every build and the
        // measuring of _panels[0] below can rely on it.
        engine::Node* node = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
        node->setContentSize(panelSize);
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(panelAt);
        _background->addChild(node);
        _panels[panel] = node;
    }

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The band is measured where the background stands when the shop is open.
    _background->setPosition(window.width / 2, window.height / 2);
    // World height of the panels' top edge. Together with _bandBottom it bounds the strip in which
    // scrollViewDidScroll keeps rows drawn.
    _bandTop = _panels[0]->convertToWorldSpace(engine::Vec2(0, panelSize.height)).y;
    _bandBottom = AppToolBox::deviceAdjust(2, AppToolBox::getADynamicHeight());

    _closeButton = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this);
    if (_closeButton) {
        _closeButton->setTag(kCloseTag);
        _closeButton->setPosition(panelAt.x + panelSize.width / 2, panelAt.y + panelSize.height / 2);
        // Above the panels, whose z-order is 0 or 1, so the chosen panel cannot cover the close
        // button.
        _background->addChild(_closeButton, 2);
        _menuButtonList->addObject(_closeButton);
    }
    for (int panel = 0; panel < PANELS; ++panel) {
        ShopTabButton* tab = ShopTabButton::createWithSpriteFrameName(kTabFrames[panel], this);
        _tabs[panel] = tab;
        if (!tab) continue;
        tab->setTag(kTabTags[panel]);
        tab->changeTouchPriority(kTabTouchPriority);
        tab->setPosition(WindowUtility::resizeX(kTabX[panel]), panelSize.height - WindowUtility::resizeY(18));
        _panels[panel]->addChild(tab);
        _menuButtonList->addObject(tab);
    }

    // The height is chosen so that the view, hung a small margin below the panel's top, ends at
    // _bandBottom. With _bandTop 600, a margin of 16 and _bandBottom 100 it is 484, and 600 - 16 -
    // 484 = 100.
    const engine::Size viewSize(panelSize.width, _bandTop - WindowUtility::resizeY(16) - _bandBottom);
    _fishList = FishListLayer::create(this, viewSize);
    _itemList = ItemListLayer::create(this, viewSize);
    _expList = ExpListLayer::create(this, viewSize);
    _goldTicketList = GoldTicketListLayer::create(this, viewSize);
    // The order must follow the panel numbers, since list, panel, tab and stored offset share one
    // index.
    AppList* lists[PANELS] = {_fishList, _itemList, _expList, _goldTicketList};
    for (int panel = 0; panel < PANELS; ++panel) {
        AppList* list = lists[panel];
        if (!list) continue;
        engine::ScrollView* view = engine::ScrollView::create(viewSize, list);
        if (!view) continue;
        view->setDirection(engine::ScrollViewDirection::VERTICAL);
        view->setDelegate(this);
        view->setPosition(0, panelSize.height - WindowUtility::resizeY(16) - viewSize.height);
        _panels[panel]->addChild(view);
        // World coordinates, valid because the background still stands at its open place here;
        // after the move off screen they would come out too low.
        const float viewY = view->convertToWorldSpace(engine::Vec2(0, 0)).y;
        list->setTopY(viewY + viewSize.height);
        list->setBottomY(viewY);
        const engine::Size content = list->getListContentSize();
        view->setContentSize(content);
        // Offset 0 shows the bottom of the content, so the top needs a negative one: content 2000
        // high in a view of 484 gives -1516. Content shorter than the view gives a positive
        // offset, which still puts it against the top edge.
        const engine::Vec2 top(0, -(content.height - viewSize.height));
        engine::Vec2 start = _offsets[panel].x == kNoOffset ? top : _offsets[panel];
        // The interior list changes length when the limited sale starts or ends.
        if (panel == PANEL_ITEM && start.y < top.y) start = top;
        // For the interior list the start has been held to the top: a stored -1516 with content
        // now 1500 high has its top at -1016, so it opens at -1016 and not past the first row.
        view->setContentOffset(start);
        // Scrolling stays off until _switchTab enables it for the chosen panel.
        view->setTouchEnabled(false);
        _scrollViews[panel] = view;
        _lists[panel] = list;
    }

    // _focusTab holds the tab that was open at the last close; a tag that belongs to no tab
    // selects the fish panel.
    const int focus = panelOfTag(_focusTab) < 0 ? PANEL_FISH : panelOfTag(_focusTab);
    for (int panel = 0; panel < PANELS; ++panel) {
        // This z-order is more than drawing order: callback_opened and commonClosed find the
        // chosen panel by looking for the value 1.
        _background->reorderChild(_panels[panel], panel == focus ? 1 : 0);
        if (_lists[panel]) _lists[panel]->setVisible(panel == focus);
    }
    if (_diamondBox) _diamondBox->setVisible(focus != PANEL_GOLD_TICKET);
    if (_ticketBox) _ticketBox->setVisible(focus == PANEL_GOLD_TICKET);
}

void ShopLayer::_lockLists() {
    for (AppList* list : _lists) {
        if (list) list->menuButtonLock();
    }
}

// --- opening, tabs and closing

void ShopLayer::open() {
    // Keeps the back key from closing the shop until the slide has finished.
    _opened = false;
    // A slide still under way would end on the new build.
    if (_background) {
        // Opening over an existing build discards it first, so no second set of nodes or
        // registered labels is left behind.
        stopAllActions();
        destoryLayer();
    }
    generateLayer();
    setVisible(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _background->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(window.width / 2, window.height / 2)),
        engine::CallFunc::create(this, callfunc_sel(ShopLayer::callback_opened))));
}

void ShopLayer::callback_opened() {
    _opened = true;
    // The lists get their opening call after the slide, when they stand at their final place.
    if (_fishList) _fishList->willOpen();
    if (_itemList) _itemList->willOpen();
    if (_expList) _expList->willOpen();
    if (_goldTicketList) _goldTicketList->willOpen();

    GameCore* core = GameCore::sharedGameCore();
    if (core->haveFinishedTutorial()) {
        // When the help is due it takes the place of the advertisements for this opening. The
        // record is written before the delegate is asked, so the help counts as shown even without
        // a delegate. During the tutorial neither appears.
        if (core->getCampaignManager()->existLimitItemInShop() && PNRecordIO::maxRecord(kLimitHelpRecord) == 0) {
            PNRecordIO::write(kLimitHelpRecord, 1);
            if (_delegate) _delegate->delegate_showLimitItemHelp();
        } else {
            dovunative::NativeCodeAD::displayADynamic(true);
            dovunative::NativeCodeAD::displayDovucon();
        }
    }

    for (int panel = 0; panel < PANELS; ++panel) {
        if (_panels[panel] && _panels[panel]->getZOrder() == 1) {
            // The panel is already in front; going through _switchTab enables its scrolling and
            // buttons and tells the delegate when it is the interior or the ticket tab.
            _switchTab(kTabTags[panel]);
            break;
        }
    }
    menuButtonUnlock();
    // The buttons have moved with the background since they were built, so their fixed boxes are
    // taken anew.
    menuButtonRefreshFixBoundingBox();

    WaterBox* waterBox = currentWaterBox();
    Player* player = core->getPlayer();
    // A player with an empty aquarium who cannot pay for fish type 1 would be stuck, so the server
    // is asked for some gold.
    if (waterBox && waterBox->getFishHolderCount() == 0 && waterBox->getItemHolderCount() == 0 &&
        player->getGold() < Fish::buyPrice(1)) {
        Server::sharedServer()->helpGold(this, jsonhandler_sel(ShopLayer::response_helpGold));
    }
    if (_delegate) _delegate->delegate_openedShopLayer();
}

void ShopLayer::response_helpGold(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    // The answer is saved first, because the message below reads the new amount from the player.
    core->getPlayer()->save(response);
    char text[256];
    // Text 37 serves as the format, so it must have exactly one placeholder, fitting the gold
    // amount. snprintf cuts a longer result to 255 bytes plus the terminator.
    std::snprintf(text, sizeof text, Language::lan(37), core->getPlayer()->getGold());
    core->showMessage(text, 0);
}

void ShopLayer::_switchTab(int tag) {
    const int chosen = panelOfTag(tag);
    // An unknown tag leaves the current tab as it is.
    if (chosen < 0) return;
    for (int panel = 0; panel < PANELS; ++panel) {
        const bool on = panel == chosen;
        if (_panels[panel]) _background->reorderChild(_panels[panel], on ? 1 : 0);
        // All panels lie on the same spot, so the views and buttons of the others must be switched
        // off, or hidden rows could take touches meant for the visible ones.
        if (_scrollViews[panel]) _scrollViews[panel]->setTouchEnabled(on);
        if (AppList* list = _lists[panel]) {
            if (on) {
                list->menuButtonUnlock();
                list->menuButtonRefreshFixBoundingBox();
            } else {
                list->menuButtonLock();
            }
            list->setVisible(on);
        }
    }
    const bool tickets = chosen == PANEL_GOLD_TICKET;
    if (_diamondBox) _diamondBox->setVisible(!tickets);
    if (_ticketBox) _ticketBox->setVisible(tickets);
    if (!_delegate) return;
    if (tickets) _delegate->delegate_switchGoldFishTab();
    if (chosen == PANEL_ITEM) _delegate->delegate_switchItemTab();
}

void ShopLayer::delegateClickedMenuButton(engine::Sprite* sprite) {
    if (!sprite) return;
    const int tag = sprite->getTag();
    // Tabs are handled first; the switch below sees just the boxes and the close button.
    if (panelOfTag(tag) >= 0) {
        _switchTab(tag);
        return;
    }
    // The store is optional: when the delegate does not also implement PurchaseLayerDelegate, or
    // is null, the cast gives null and the boxes do nothing.
    auto* store = dynamic_cast<PurchaseLayerDelegate*>(_delegate);
    switch (tag) {
        case kGoldCoinBoxTag:
            if (store) store->delegate_clickedOpenGoldPurchaseButton();
            break;
        case kDiamondBoxTag:
            if (store) store->delegate_clickedOpenDiamondPurchaseButton();
            break;
        case kHolderBoxTag:
            if (store) store->delegate_clickedOpenHolderPurchaseButton();
            break;
        case kCloseTag:
            close(nullptr, callfuncO_sel(ShopLayer::closedByButton));
            break;
        default:
            break;
    }
}

void ShopLayer::keyBackClickedForLayer() {
    // _opened is false during both slides, so a repeated back key cannot start a second close.
    if (_opened) close(nullptr, callfuncO_sel(ShopLayer::closedByButton));
}

void ShopLayer::close(engine::Ref* object, engine::SEL_CallFuncO completion) {
    // Without a build there is nothing to slide out, and the completion is not stored or run
    // either.
    if (!_background) return;
    _opened = false;
    for (engine::ScrollView* view : _scrollViews) {
        if (view) view->setTouchEnabled(false);
    }
    menuButtonLock();
    _lockLists();
    dovunative::NativeCodeAD::displayADynamic(false);
    dovunative::NativeCodeAD::nonDisplayDovucon();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _background->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds,
                               engine::Vec2(window.width / 2, -_background->getContentSize().height / 2)),
        engine::CallFunc::create(this, callfunc_sel(ShopLayer::callback_closed))));
    // The object must survive the slide. Retaining the new one before releasing the old keeps it
    // alive even when both are the same. An old one can still be here when open() cut off an
    // earlier closing slide.
    if (object) object->retain();
    if (_closeObject) _closeObject->release();
    _closeObject = object;
    _closeCompletion = completion;
    // Sent as the slide starts; the delegate calls for the end come from the closedBy methods
    // after the teardown.
    if (_delegate) _delegate->delegate_beginCloseShopLayer();
}

void ShopLayer::callback_closed() {
    // The fields are emptied before the completion runs, since it notifies the delegate, which may
    // open or close the shop again. The local pointer still owns the reference from close(), and
    // it is released last, so the completion can use the object throughout.
    engine::Ref* object = _closeObject;
    const engine::SEL_CallFuncO completion = _closeCompletion;
    _closeObject = nullptr;
    _closeCompletion = nullptr;
    if (completion) (this->*completion)(object);
    if (object) object->release();
}

void ShopLayer::closedByButton(engine::Ref*) {
    // The teardown comes before the delegate is told, so the delegate finds the shop's nodes
    // already gone.
    commonClosed();
    if (_delegate) _delegate->delegate_endedCloseShopLayer();
}

void ShopLayer::closedByShoppedFish(engine::Ref* object) {
    commonClosed();
    auto* fishes = dynamic_cast<engine::Array*>(object);
    // The array is passed on as it is; this method adds nothing to the aquarium, unlike
    // closedByShoppedItem.
    if (fishes && _delegate) _delegate->delegate_closedShopLayerByShoppedFish(fishes);
}

void ShopLayer::closedByShoppedItem(engine::Ref* object) {
    commonClosed();
    auto* items = dynamic_cast<engine::Array*>(object);
    // Without an array the shop is closed all the same, but the delegate hears nothing.
    if (!items) return;
    if (WaterBox* waterBox = currentWaterBox()) {
        for (engine::Ref* item : *items) {
            if (auto* it = dynamic_cast<Item*>(item)) waterBox->addItem(it);
        }
    }
    // Must follow the adding, as the labels show the holder count. The shop's own label has been
    // taken out by commonClosed, so this is for the labels registered elsewhere.
    GameCore::sharedGameCore()->getAtlasManager()->refreshItemHolderAtlases();
    if (_delegate) _delegate->delegate_closedShopLayerByShoppedItem(items);
}

void ShopLayer::closedByShoppedExp(engine::Ref*) {
    commonClosed();
    if (_delegate) _delegate->delegate_closedShopLayerByShoppedExp();
}

void ShopLayer::closedByShoppedExpLevelup(engine::Ref*) {
    commonClosed();
    if (_delegate) _delegate->delegate_closedShopLayerByShoppedExpLevelup();
}

void ShopLayer::commonClosed() {
    setVisible(false);
    // The tab and the offsets must be read before destoryLayer, which sets the panel and view
    // pointers to null. _buildPanels uses both for the next opening.
    _focusTab = kFishTabTag;
    for (int panel = 0; panel < PANELS; ++panel) {
        if (_panels[panel] && _panels[panel]->getZOrder() == 1) {
            _focusTab = kTabTags[panel];
            break;
        }
    }
    for (int panel = 0; panel < PANELS; ++panel) {
        if (_scrollViews[panel]) _offsets[panel] = _scrollViews[panel]->getContentOffset();
    }
    destoryLayer();
}

void ShopLayer::destoryLayer() {
    // The delegate is told while the nodes still exist, so it can let go of anything tied to them.
    if (_delegate) _delegate->delegate_shopLayerBeforeDestory();
    AtlasManager* atlases = GameCore::sharedGameCore()->getAtlasManager();
    // The labels leave the atlas manager before their nodes are removed; otherwise a later balance
    // change could reach freed labels.
    atlases->removeGoldAtlases(_goldLabel);
    atlases->removeDiamondAtlases(_diamondLabel);
    atlases->removeFishHolderAtlases(_fishHolderLabel);
    atlases->removeItemHolderAtlases(_itemHolderLabel);
    _menuButtonList->removeAllObjects();
    removeAllChildrenWithCleanup(true);
    // Textures and frames go after the children that draw with them, so the memory can be freed
    // once nothing else refers to it.
    for (const auto& sheet : kSheets) {
        engine::TextureCache::getInstance()->removeTextureForKey(sheet[1]);
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet[0]);
    }
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_BUY_PRICE);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_EXPERIENCE_AMOUNT);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_SHOP_BOARD_COUNT);

    // The pointers into the removed tree do not own their nodes. Each must become null here,
    // because the null checks in open(), close() and the purchase methods use them to tell whether
    // the shop is built.
    _background = nullptr;
    _closeButton = nullptr;
    _diamondBox = nullptr;
    _ticketBox = nullptr;
    _goldLabel = _diamondLabel = _ticketLabel = _fishHolderLabel = _itemHolderLabel = nullptr;
    for (int panel = 0; panel < PANELS; ++panel) {
        _tabs[panel] = nullptr;
        _panels[panel] = nullptr;
        _scrollViews[panel] = nullptr;
        _lists[panel] = nullptr;
    }
    _fishList = nullptr;
    _itemList = nullptr;
    _expList = nullptr;
    _goldTicketList = nullptr;
    dovunative::NativeCodeLauncher::releaseMemory();
}

// --- culling

void ShopLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The view's container is the list itself, so its rows are checked against the band measured
    // in _buildPanels.
    if (view) cullRowsToBand(view->getContainer(), _bandTop, _bandBottom);
}

// --- purchases

void ShopLayer::desideBuyFishes(Fish::FISH_TYPE type, int count) {
    // A confirmation may come back after the shop has been torn down, and then the purchase is
    // dropped.
    if (!_fishList) return;
    const int price = Fish::buyPrice(type);
    const int diamonds = Fish::buyDiamond(type);
    // Goods that cost coins alone are ordered at once, and the list receives the answer. A price
    // of 500 with 0 diamonds takes this way; 500 with 3 diamonds, or 0 with 5, goes on to the
    // confirmation.
    if (price >= 1 && diamonds == 0) {
        Server::sharedServer()->buyFish(type, 0, price, 0, 0, count, _fishList,
                                        jsonhandler_sel(FishListLayer::response_insertFish));
        return;
    }
    // The cart is filled before the question is asked, because useDiamondFishAgree passes on
    // neither type nor count and the list has to know what was agreed to.
    _fishList->setCart(FishCart::create(type, count));
    if (_delegate) {
        _delegate->delegate_confirmBuyDiamondFish(type, count, this, callfuncO_sel(ShopLayer::useDiamondFishAgree),
                                                  callfuncO_sel(ShopLayer::useDiamondCancel));
    }
}

void ShopLayer::desideBuyItems(Item::ITEM_TYPE type, int count) {
    if (!_itemList) return;
    const int price = Item::buyPrice(type);
    const int diamonds = Item::buyDiamond(type);
    // Same split as for fish: coins alone go straight to the server, and everything else waits in
    // the cart for consent.
    if (price >= 1 && diamonds == 0) {
        Server::sharedServer()->buyItem(type, price, 0, 0, count, _itemList,
                                        jsonhandler_sel(ItemListLayer::response_insertItem));
        return;
    }
    _itemList->setCart(ItemCart::create(type, count));
    if (_delegate) {
        _delegate->delegate_confirmBuyDiamondItem(type, count, this, callfuncO_sel(ShopLayer::useDiamondItemAgree),
                                                  callfuncO_sel(ShopLayer::useDiamondCancelForItem));
    }
}

void ShopLayer::useDiamondFishAgree(engine::Ref*) {
    if (_fishList) _fishList->useDiamondFishAgree();
}

void ShopLayer::useDiamondItemAgree(engine::Ref*) {
    if (_itemList) _itemList->useDiamondItemAgree();
}

void ShopLayer::useGoldTicketAgree(engine::Ref*) {
    if (_goldTicketList) _goldTicketList->useGoldTicketAgree();
}

void ShopLayer::useDiamondExpAgree(engine::Ref*) {
    if (_expList) _expList->useDiamondExpAgree();
}

void ShopLayer::useDiamondCancelForItem(engine::Ref*) {
    if (_delegate) _delegate->delegate_useDiamondCancelForItem();
}

void ShopLayer::delegate_shoppedFish(engine::Array* fishes) {
    // close() retains the array through the slide and hands it to closedByShoppedFish, so the
    // delegate gets the fish once the shop is gone.
    close(fishes, callfuncO_sel(ShopLayer::closedByShoppedFish));
}

void ShopLayer::delegate_shoppedItem(engine::Array* items) {
    close(items, callfuncO_sel(ShopLayer::closedByShoppedItem));
}

void ShopLayer::delegate_shoppedExp() { close(nullptr, callfuncO_sel(ShopLayer::closedByShoppedExp)); }

void ShopLayer::delegate_shoppedExpLevelup() {
    close(nullptr, callfuncO_sel(ShopLayer::closedByShoppedExpLevelup));
}

void ShopLayer::delegate_confirmBuyCountFish(Fish::FISH_TYPE type) {
    // The count is still open at this point; desideBuyFishes takes it together with the type.
    if (_delegate) _delegate->delegate_buyFishes(type);
}

void ShopLayer::delegate_confirmBuyCountItem(Item::ITEM_TYPE type) {
    if (_delegate) _delegate->delegate_buyItems(type);
}

void ShopLayer::delegate_confirmBuyDiamondExp(int pack) {
    if (_delegate) {
        // The layer passes itself as the target, so the answer arrives at useDiamondExpAgree,
        // which forwards it to the list if that still exists.
        _delegate->delegate_confirmBuyDiamondExp(pack, this, callfuncO_sel(ShopLayer::useDiamondExpAgree),
                                                 callfuncO_sel(ShopLayer::useDiamondCancel));
    }
}

void ShopLayer::delegate_confirmBuyGoldTicket(ShopProduct* product) {
    if (_delegate) {
        _delegate->delegate_confirmBuyGoldTicket(product, this, callfuncO_sel(ShopLayer::useGoldTicketAgree),
                                                 callfuncO_sel(ShopLayer::useDiamondCancel));
    }
}

// --- tutorial highlights

engine::Rect ShopLayer::getShopFishBuyButtonRect() { return _fishList ? _fishList->getFishBuyButtonRect(1) : engine::Rect(); }

// As with the fish button, the rectangle is for type 1 and is empty while the list is not built.
engine::Rect ShopLayer::getShopItemBuyButtonRect() { return _itemList ? _itemList->getItemBuyButtonRect(1) : engine::Rect(); }

engine::Rect ShopLayer::getShopItemTabRect() {
    ShopTabButton* tab = _tabs[PANEL_ITEM];
    if (!tab || !tab->getParent()) return engine::Rect();
    // The bounding box is in the panel's coordinates, so its origin is converted to world space.
    // The size is taken over unchanged, which fits as long as no parent is scaled.
    const engine::Rect box = tab->getBoundingBox();
    const engine::Vec2 origin = tab->getParent()->convertToWorldSpace(box.origin);
    return engine::Rect(origin.x, origin.y, box.size.width, box.size.height);
}
