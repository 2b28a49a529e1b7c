#include "side/RandomSearchLayer.h"

#include <new>

#include "Util/WindowUtility.h"
#include "engine/draw/Sprite.h"
#include "network/Server.h"

RandomSearchLayer* RandomSearchLayer::create(BaseSearchLayerDelegate* delegate, const engine::Size& size,
                                             const engine::Vec2& point) {
    auto* layer = new (std::nothrow) RandomSearchLayer();
    if (!layer || !layer->initWithDelegate(delegate, size, point, "board_search_random.png")) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void RandomSearchLayer::buildBoard() {
    addSearchButton("btn_renew.png",
                    engine::Vec2(_board->getContentSize().width / 2, WindowUtility::resizeY(50)));
}

void RandomSearchLayer::_search() {
    Server::sharedServer()->friendRandomSearch(this, jsonhandler_sel(BaseSearchLayer::responsedSearchResult));
}

void RandomSearchLayer::show() {
    _search();
    showLayer();
}
