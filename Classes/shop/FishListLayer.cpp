#include "shop/FishListLayer.h"

#include "shop/ShopListFactory.h"

#include "Util/Sound.h"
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
    if (list) list->_delegate = delegate;
    return list;
}

FishListLayer::~FishListLayer() {
    if (_cart) _cart->release();
}

void FishListLayer::setCart(FishCart* cart) {
    if (cart == _cart) return;
    if (cart) cart->retain();
    if (_cart) _cart->release();
    _cart = cart;
}

void FishListLayer::delegateClickedMenuButton(engine::Sprite*) {}

void FishListLayer::willOpen() {}

void FishListLayer::response_insertFish(JsonMap response) {
    Sound::cashier();
    GameCore* core = GameCore::sharedGameCore();
    core->getPlayer()->save(response);
    engine::Array* fishes = nullptr;
    if (WaterBox* waterBox = core->getWaterBoxManager_I()->getCurrentWaterBox()) {
        fishes = waterBox->convertFish(response);
        core->getAtlasManager()->refreshFishHolderAtlases();
    }
    if (!fishes) fishes = engine::Array::create();
    if (_delegate) _delegate->delegate_shoppedFish(fishes);
}

void FishListLayer::useDiamondFishAgree() {
    if (!_cart) return;
    const Fish::FISH_TYPE type = _cart->getType();
    const int count = _cart->getCount();
    setCart(nullptr);
    Server::sharedServer()->buyFish(type, 0, 0, Fish::buyDiamond(type), 0, count, this,
                                    jsonhandler_sel(FishListLayer::response_insertFish));
}

engine::Rect FishListLayer::getFishBuyButtonRect(Fish::FISH_TYPE) { return engine::Rect(); }
