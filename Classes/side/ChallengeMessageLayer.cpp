/*
 * Shows one challenge at a time on a centred board and reports to the delegate when it closes.
 * showMessage clears the previous content, builds the new board from the challenge's row and then
 * opens the pop-up; a tap hides it and notifies the delegate.
 */
#include "side/ChallengeMessageLayer.h"

#include <new>

#include "Util/AppToolBox.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "side/ChallengeList.h"
#include "side/ListRows.h"
#include "side/MessageTable.h"

ChallengeMessageLayer* ChallengeMessageLayer::create(ChallengeMessageLayerDelegate* delegate) { return createPopup<ChallengeMessageLayer>(delegate); }

bool ChallengeMessageLayer::showMessage(int challengeId) {
    if (isVisible()) return false;
    if (challengeId == 0) {
        if (_delegate) _delegate->delegate_closedChallengeMessageLayer();
        return true;
    }
    removeContent();
    const engine::PlistValue::Array rows = ListRows::read(ListRows::kChallengeList);
    if (const engine::PlistValue* row = ListRows::find(rows, challengeId)) {
        // The sheet is loaded before the sprites below, which look up their frames by name in the
        // cache.
        ChallengeList::loadSheet();
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        if (engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("board_challenge.png")) {
            board->setPosition(window.width / 2, window.height / 2);
            addChild(board, 1, kBoardTag);
            if (engine::Sprite* icon = ChallengeList::createIcon(ListRows::value(*row, "type"))) {
                icon->setPosition(at(171, 58));
                board->addChild(icon);
            }
            if (engine::LabelTTF* text =
                    AppToolBox::generateLabel(ChallengeList::getChallengeMessage(challengeId), 23.5f)) {
                text->setHorizontalAlignment(engine::TextHAlignment::LEFT);
                text->setAnchorPoint(engine::Vec2(0, 0.5f));
                text->setPosition(WindowUtility::resizeX(227), WindowUtility::resizeY(62));
                // Passing false selects the pop-up's scale, so id 368 keeps its full size here.
                if (MessageTable::isJapanese()) text->setScale(ChallengeList::japaneseTextScale(challengeId, false));
                board->addChild(text);
            }
        }
    }
    showPopup(true);
    return true;
}

void ChallengeMessageLayer::tapped(engine::Touch*) {
    // Hiding comes before the notification because showMessage refuses while the layer is visible,
    // and the delegate may want to show the next message from its callback.
    hidePopup();
    if (_delegate) _delegate->delegate_closedChallengeMessageLayer();
}
