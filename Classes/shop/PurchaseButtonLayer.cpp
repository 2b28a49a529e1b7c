/*
 * Builds the pages of purchasable products and decides whether a tap may start a store purchase.
 * Each page's create() goes through createPage(), whose init() call lays out the buttons in three
 * columns. A button reports its tap to the page, which first looks for an unfinished purchase,
 * then compares the player's holdings with the limits, and only then tells the delegate and passes
 * the product number to the host. Nothing is credited to the player here.
 */
#include "shop/PurchaseButtonLayer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "Util/Language.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "model/GameCore.h"
#include "model/Player.h"

namespace {

constexpr int kButtonTouchPriority = -131;
constexpr int kColumns = 3;
constexpr int kOverLimitMessage = 25;

const char* productPicture(BuyButton::BUY_TYPE type, int position) {
    // The buffer is shared by all calls, so a returned coin or diamond name must be used before
    // the next call. Gold at position 2 gives icon_charge_coin_2.png.
    static char name[40];
    static const char* const kOther[] = {"icon_charge_fishmax.png", "icon_charge_interiormax.png",
                                         "icon_charge_friend.png"};
    if (type == BuyButton::BUY_TYPE_OTHER) return position >= 1 && position <= 3 ? kOther[position - 1] : "";
    std::snprintf(name, sizeof name, type == BuyButton::BUY_TYPE_GOLD ? "icon_charge_coin_%d.png"
                                                                      : "icon_charge_diamond_%d.png",
                  position);
    return name;
}

// The places already bought for the holder a product extends.
int boughtPlaces(const Player* player, int no) {
    switch (no) {
    case 301:
        return player->getAddFishCount();
    case 302:
        return player->getAddItemCount();
    case 303:
        return player->getAddFriendCount();
    default:
        return 0;
    }
}

}  // namespace

// The delegate is set only after init(), so init() cannot report to it. autorelease() comes last
// because a page that failed is deleted directly and must not also sit in the pool. The caller has
// to add or retain the result.
template <typename Page>
Page* PurchaseButtonLayer::createPage(PurchaseButtonLayerDelegate* delegate) {
    auto* page = new (std::nothrow) Page();
    if (!page || !page->init()) {
        delete page;
        return nullptr;
    }
    page->_delegate = delegate;
    page->autorelease();
    return page;
}

GoldButtonLayer* GoldButtonLayer::create(PurchaseButtonLayerDelegate* delegate) {
    return createPage<GoldButtonLayer>(delegate);
}

bool GoldButtonLayer::init() {
    if (!MasterLayer::init()) return false;
    placeButtons(BuyButton::BUY_TYPE_GOLD, 6);
    return true;
}

DiamondButtonLayer* DiamondButtonLayer::create(PurchaseButtonLayerDelegate* delegate) {
    return createPage<DiamondButtonLayer>(delegate);
}

bool DiamondButtonLayer::init() {
    if (!MasterLayer::init()) return false;
    placeButtons(BuyButton::BUY_TYPE_DIAMOND, 6);
    return true;
}

OtherButtonLayer* OtherButtonLayer::create(PurchaseButtonLayerDelegate* delegate) {
    return createPage<OtherButtonLayer>(delegate);
}

bool OtherButtonLayer::init() {
    if (!MasterLayer::init()) return false;
    placeButtons(BuyButton::BUY_TYPE_OTHER, 3);
    return true;
}

// Columns are 168 wide with gaps of 56, after a left margin of 172: the centres are 256, 480 and
// 704.
float PurchaseButtonLayer::columnX(int column) {
    const float i = static_cast<float>(column);
    return 168 * (i + 0.5f) + 172 + 56 * i;
}

// Row 0 is the upper one, as y grows upwards: it gives 387 and row 1 gives 165, a step of 44 + 158
// + 14 + 6 = 222.
float PurchaseButtonLayer::rowY(int row) {
    const float r = static_cast<float>(row);
    return 44 * (2 - r) + 158 * (1.5f - r) + 22 + 14 * (2 - r) + 6 * (2 - r);
}

void PurchaseButtonLayer::placeButtons(BuyButton::BUY_TYPE type, int count) {
    // Positions count from 1 but columns and rows from 0: position 5 falls in column 1, row 1, at
    // 480, 165 in design units.
    for (int position = 1; position <= count; ++position) {
        const int column = (position - 1) % kColumns;
        const int row = (position - 1) / kColumns;
        _placeButton(type, position, WindowUtility::resizeX(columnX(column)), WindowUtility::resizeY(rowY(row)));
    }
}

void PurchaseButtonLayer::_placeButton(BuyButton::BUY_TYPE type, int position, float x, float y) {
    BuyButton* button = BuyButton::create(type, position, this);
    if (!button) return;
    button->changeTouchPriority(kButtonTouchPriority);
    button->setPosition(x, y);
    // getBuyButton() finds the button by this tag, searching only _menuButtonList.
    button->setTag(position);
    addChild(button);
    _menuButtonList->addObject(button);

    engine::Sprite* tag = engine::Sprite::createWithSpriteFrameName("bg_charge_price.png");
    if (tag) {
        // The price tag hangs by its top edge 6 units below the button. It is a child of the page,
        // not of the button, so it does not follow when the button moves or scales.
        tag->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        tag->setPosition(x, y - button->getContentSize().height / 2 - WindowUtility::resizeY(6));
        addChild(tag);
    }

    const engine::Size size = button->getContentSize();
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(productPicture(type, position))) {
        picture->setPosition(size.width / 2, size.height / 2);
        button->addChild(picture);
    }
    const float valueY = WindowUtility::resizeY(16);
    engine::LabelAtlas* value = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_CHARGE_AMOUNT, button->getValue());
    // Holder extensions show a plus sign and the number on either side of the centre, 4 units
    // apart; the packs centre the number alone.
    if (type == BuyButton::BUY_TYPE_OTHER) {
        if (engine::Sprite* plus = engine::Sprite::createWithSpriteFrameName("plus_charge.png")) {
            plus->setAnchorPoint(engine::Vec2(1.f, 0.f));
            plus->setPosition(size.width / 2 - WindowUtility::resizeX(2), valueY);
            button->addChild(plus);
        }
        if (value) {
            value->setAnchorPoint(engine::Vec2(0.f, 0.f));
            value->setPosition(size.width / 2 + WindowUtility::resizeX(2), valueY);
        }
    } else if (value) {
        value->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        value->setPosition(size.width / 2, valueY);
    }
    if (value) button->addChild(value);

    // The yen mark and the price are children of the tag, so without it nothing is left to place.
    if (!tag) return;
    const float middle = tag->getContentSize().height / 2;
    if (engine::Sprite* yen = engine::Sprite::createWithSpriteFrameName("yen_charge.png")) {
        yen->setPosition(WindowUtility::resizeX(34), middle);
        tag->addChild(yen);
    }
    engine::LabelAtlas* price = nullptr;
    // Japanese shows the stored price as it is; other languages show what englishPrice() makes of
    // it, in a different atlas.
    if (std::strcmp(Language::lanIdentifier(), "ja") == 0) {
        price = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_CHARGE_PRICE, button->getPrice());
        if (price) price->setPosition(WindowUtility::resizeX(48), middle);
    } else {
        price = PNAtlas::createPurchasePriceEn(BuyButton::englishPrice(button->getPrice()));
        if (price) price->setPosition(WindowUtility::resizeX(47), middle + WindowUtility::resizeY(1));
    }
    if (price) {
        price->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        tag->addChild(price);
    }
}

BuyButton* PurchaseButtonLayer::getBuyButton(int position) const {
    for (engine::Ref* object : *_menuButtonList) {
        auto* button = dynamic_cast<BuyButton*>(object);
        if (button && button->getTag() == position) return button;
    }
    return nullptr;
}

void PurchaseButtonLayer::delegateClickedMenuButton(engine::Sprite* sprite) {
    GameCore* core = GameCore::sharedGameCore();
    // An earlier purchase still waits for the server: it is resumed, whatever was tapped.
    if (core->existOldReceipt()) {
        if (_delegate) _delegate->delegate_restartBuy();
        return;
    }
    auto* button = dynamic_cast<BuyButton*>(sprite);
    if (!button) return;
    const Player* player = core->getPlayer();
    const std::int64_t value = button->getValue();
    bool overLimit = false;
    switch (button->getType()) {
    case BuyButton::BUY_TYPE_OTHER:
        // The new total must stay below 70 places: 55 bought plus 10 passes, 60 plus 10 is
        // refused.
        overLimit = boughtPlaces(player, button->getNo()) + value >= kHolderPlacesLimit;
        break;
    case BuyButton::BUY_TYPE_DIAMOND:
        // The sum is formed in 64 bits so that it cannot overflow before the comparison. A total
        // of exactly 99999999 still passes.
        overLimit = static_cast<std::int64_t>(player->getDiamond()) + value > kMoneyLimit;
        break;
    case BuyButton::BUY_TYPE_GOLD:
        overLimit = static_cast<std::int64_t>(player->getGold()) + value > kMoneyLimit;
        break;
    }
    if (overLimit) {
        core->showMessage(Language::lan(kOverLimitMessage), 0);
        return;
    }
    // The delegate and the game core both learn of the purchase before the host is asked to start
    // it.
    if (_delegate) _delegate->delegate_clickedBuyButton();
    // The return from the store's own screen does not reload the game state.
    core->changeStatusToInvalidForegroundRequest();
    dovunative::NativeCodeLauncher::purchase(button->getNo());
}
