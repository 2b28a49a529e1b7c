// The gold-ticket list and the gold-ticket order, as far as the shop needs them so far.

#include "model/GameCore.h"
#include "model/Player.h"
#include "shop/GoldTicketListLayer.h"
#include "shop/ShopDefine.h"
#include "shop/ShopListFactory.h"

GoldTicketListLayer* GoldTicketListLayer::create(GoldTicketListLayerDelegate* delegate, const engine::Size& size) {
    GoldTicketListLayer* list = newShopList<GoldTicketListLayer>(size);
    if (list) list->_delegate = delegate;
    return list;
}

ShopDefine* ShopDefine::sharedInstance() {
    static ShopDefine* instance = new ShopDefine();
    return instance;
}
