#include "scene/ScrollPageSprite.h"

#include <new>

#include "Util/WindowUtility.h"
#include "fish/Fish.h"

ScrollPageSprite* ScrollPageSprite::create(Fish* fish) {
    auto* page = new (std::nothrow) ScrollPageSprite();
    if (!page || !page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    page->_fish = fish;
    engine::Sprite* board = fish ? fish->getFishWindowBoard() : nullptr;
    // A board already shown elsewhere stays there; the page is then empty.
    if (board && !board->getParent()) {
        board->setPosition(engine::Vec2(WindowUtility::resizeX(275), 0));
        page->addChild(board);
    }
    return page;
}
