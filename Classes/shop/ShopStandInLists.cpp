// The experience and gold-ticket lists and the gold-ticket order, as far as the shop needs them so far.

#include "model/GameCore.h"
#include "model/Player.h"
#include "shop/ExpListLayer.h"
#include "shop/GoldTicketListLayer.h"
#include "shop/ShopDefine.h"
#include "shop/ShopListFactory.h"

ExpListLayer* ExpListLayer::create(ExpListLayerDelegate* delegate, const engine::Size& size) {
    ExpListLayer* list = newShopList<ExpListLayer>(size);
    if (list) list->_delegate = delegate;
    return list;
}

void ExpListLayer::response_insertExp(JsonMap response) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    const int levelBefore = player->getLevel();
    player->save(response);
    if (!_delegate) return;
    if (player->getLevel() > levelBefore) {
        _delegate->delegate_shoppedExpLevelup();
    } else {
        _delegate->delegate_shoppedExp();
    }
}

GoldTicketListLayer* GoldTicketListLayer::create(GoldTicketListLayerDelegate* delegate, const engine::Size& size) {
    GoldTicketListLayer* list = newShopList<GoldTicketListLayer>(size);
    if (list) list->_delegate = delegate;
    return list;
}

ShopDefine* ShopDefine::sharedInstance() {
    static ShopDefine* instance = new ShopDefine();
    return instance;
}
