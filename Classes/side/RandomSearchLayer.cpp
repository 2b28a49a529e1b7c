/*
 * Sends a random friend search each time the board is shown, with no input from the player.
 */
#include "side/RandomSearchLayer.h"

#include "Util/WindowUtility.h"
#include "engine/draw/Sprite.h"
#include "network/Server.h"

RandomSearchLayer* RandomSearchLayer::create(BaseSearchLayerDelegate* delegate, const engine::Size& size,
                                             const engine::Vec2& point) {
    return createLayer<RandomSearchLayer>(delegate, size, point, "board_search_random.png");
}

void RandomSearchLayer::buildBoard() {
    addSearchButton("btn_renew.png",
                    engine::Vec2(_board->getContentSize().width / 2, WindowUtility::resizeY(50)));
}

void RandomSearchLayer::_search() {
    // The answer goes to the handler of the base class, which this layer does not replace.
    Server::sharedServer()->friendRandomSearch(this, jsonhandler_sel(BaseSearchLayer::responsedSearchResult));
}

void RandomSearchLayer::show() {
    // The request goes out before the layer appears, without waiting for its answer.
    _search();
    showLayer();
}
