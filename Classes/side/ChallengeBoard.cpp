/*
 * Makes challenge rows through the header's shared factory template; marking one cleared sets its
 * flag first, so a missing stamp picture still leaves it cleared.
 */
#include "side/ChallengeBoard.h"

#include <new>

#include "Util/WindowUtility.h"

ChallengeBoard* ChallengeBoard::createWithSpriteFrameName(const std::string& frameName, int id) {
    return createBoard<ChallengeBoard>(frameName, id);
}

void ChallengeBoard::check() {
    _check = true;
    engine::Sprite* stamp = engine::Sprite::createWithSpriteFrameName("get.png");
    if (!stamp) return;
    stamp->setPosition(WindowUtility::resizeX(48), getContentSize().height / 2 + WindowUtility::resizeY(4));
    addChild(stamp, 1, kStampTag);
}
