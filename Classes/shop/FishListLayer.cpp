/*
 * Supplies what is special to fish in the shop's goods list: the row with its growth time, the
 * bought history, the holder check and the purchase. After the tutorial, coin and diamond buys
 * both go to the delegate, which is asked for a count. The tutorial's coin buy is answered on the
 * spot with a text in the form of a server response. That text and the real answer to a diamond
 * buy meet in response_insertFish.
 */
#include "shop/FishListLayer.h"

#include <cstdio>

#include "Util/Language.h"
#include "Util/PNAtlas.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "side/MessageTable.h"
#include "shop/ShopListBoard.h"
#include "shop/ShopListFactory.h"
#include "engine/Array.h"
#include "fish/Fish.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerHandlers.h"

FishListLayer* FishListLayer::create(FishListLayerDelegate* delegate, const engine::Size& size) {
    FishListLayer* list = newShopList<FishListLayer>(size);
    if (!list) return nullptr;
    list->_delegate = delegate;
    list->buildRows(size);
    return list;
}

FishListLayer::~FishListLayer() {
    // Gives back the reference that setCart took.
    if (_cart) _cart->release();
}

void FishListLayer::setCart(FishCart* cart) { replaceRetained(_cart, cart); }

bool FishListLayer::boughtBefore(int type) const {
    return GameCore::sharedGameCore()->getPlayer()->checkHistoryBoughtFish(type);
}

ShopListBoard* FishListLayer::createRow(int type) {
    FishShopListBoard* row = FishShopListBoard::createWithSpriteFrameName("bg_shop_list.png");
    if (row) row->setType(type);
    return row;
}

void FishListLayer::decorateRow(ShopListBoard* row, int type, float rowY) {
    if (engine::Sprite* box = engine::Sprite::createWithSpriteFrameName("bg_shop_time.png")) {
        box->setPosition(WindowUtility::resizeX(150), WindowUtility::resizeY(29));
        row->addChild(box);
    }
    addGrowthTime(row, type, rowY);
}

bool FishListLayer::checkHolderSpace() { return roomInHolder(true); }

void FishListLayer::buyWithCoins(int type) {
    GameCore* core = GameCore::sharedGameCore();
    if (core->haveFinishedTutorial()) {
        if (_delegate) _delegate->delegate_confirmBuyCountFish(type);
        return;
    }
    // The tutorial's purchase is answered here: always fish type 1 in aquarium 1.
    const long long now = static_cast<long long>(core->nowTimeStamp());
    char text[768];
    // The gold field is the balance after the purchase, not the price: 500 coins and a price of
    // 100 give 400. Only this balance depends on the type argument. The keys must match what
    // response_insertFish expects of the server, as it handles this text too.
    std::snprintf(text, sizeof text,
                  "{\"gold\":%d,\"fish_0\":{\"c_w_b_i\":1,\"fish_id\":1,\"fish_no\":1,\"fish_buy_timestamp\":%lld,"
                  "\"fish_rank\":0,\"kind_type\":0,\"fish_hungry_percent_update_timestamp\":%lld,"
                  "\"fish_hungry_percent\":50,\"fish_full_grown\":0,\"fish_full_grown_timestamp\":9999999999,"
                  "\"fish_shortest_born_timestamp\":9999999999,\"fish_born_step\":0,\"fish_lock\":0,"
                  "\"fish_scale_type\":0}}",
                  core->getPlayer()->getSystemGold() - Fish::buyPrice(type), now, now);
    response_insertFish(Server::convertPicoJson(text));
}

void FishListLayer::buyWithDiamonds(int type) {
    // Drops a cart left from an earlier offer, so useDiamondFishAgree sends nothing until a new
    // cart is set.
    setCart(nullptr);
    if (_delegate) _delegate->delegate_confirmBuyCountFish(type);
}

void FishListLayer::response_insertFish(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    engine::Array* fishes = takeBoughtFish(response);
    // A purchase is sent for a single type, so the first fish is enough to find the row whose
    // marker goes. With no fish the marker stays, but the delegate is still told.
    if (fishes->count() > 0) {
        if (auto* fish = dynamic_cast<Fish*>(fishes->objectAtIndex(0))) {
            Player* player = core->getPlayer();
            dropMarkerOfBought(_rowsBatch, _overlayBatch, fish->getFishType(),
                               [player](int type) { return player->writeHistoryBuyFish(type); });
        }
    }
    if (_delegate) _delegate->delegate_shoppedFish(fishes);
}

void FishListLayer::useDiamondFishAgree() {
    if (!_cart) return;
    // Type and count are copied first because clearing the cart releases it and may destroy it.
    // With the cart already empty when the command goes out, a repeated confirmation sends
    // nothing.
    const Fish::FISH_TYPE type = _cart->getType();
    const int count = _cart->getCount();
    setCart(nullptr);
    // The price sent is that of one piece; the count is a separate argument and is not multiplied
    // in.
    Server::sharedServer()->buyFish(type, 0, 0, Fish::buyDiamond(type), 0, count, this,
                                    jsonhandler_sel(FishListLayer::response_insertFish));
}

engine::Rect FishListLayer::getFishBuyButtonRect(Fish::FISH_TYPE type) { return buyButtonRect(type); }
