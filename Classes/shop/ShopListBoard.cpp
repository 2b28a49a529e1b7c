/*
 * Starts and stops the pulse of a row's marker; both do nothing without one.
 */
#include "shop/ShopListBoard.h"

#include "engine/ActionInterval.h"

void ShopListBoard::startNewAction() {
    if (!_newSprite) return;
    // stopNewAction can leave the marker enlarged midway.
    _newSprite->setScale(1.f);
    _newSprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1.f, 1.2f), engine::ScaleTo::create(1.f, 1.f))));
}

void ShopListBoard::stopNewAction() {
    if (_newSprite) _newSprite->stopAllActions();
}
