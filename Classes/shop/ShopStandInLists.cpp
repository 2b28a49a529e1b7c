// The experience list, as far as the shop needs it so far.

#include "model/GameCore.h"
#include "model/Player.h"
#include "shop/ExpListLayer.h"
#include "shop/ShopListFactory.h"

// The delegate is set only after the list initialised; a failed newShopList passes on as null.
ExpListLayer* ExpListLayer::create(ExpListLayerDelegate* delegate, const engine::Size& size) {
    ExpListLayer* list = newShopList<ExpListLayer>(size);
    if (list) list->_delegate = delegate;
    return list;
}

// Takes the level before save, since save applies the response to the player: 4 to 5 reports a
// level-up, 4 to 4 a plain purchase.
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
