/*
 * Shows a finished mission with its reward and lets the player silence it for good. showMessage
 * first consults the record store and, unless the mission was silenced, builds a board that
 * carries the mission id. When a tap closes the pop-up, that id and the check box decide whether a
 * record is written. Writing and reading must both use recordKey, or the choice would be lost.
 */
#include "side/DailyMessageLayer.h"

#include <new>
#include <string>

#include "Util/AppToolBox.h"
#include "Util/PNAtlas.h"
#include "Util/PNRecordIO.h"
#include "Util/TCheckBox.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/Values.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "side/DailyList.h"
#include "side/ListRows.h"
#include "side/MessageTable.h"

namespace {

// Where the mission text starts, by language and mission.
engine::Vec2 textPosition(bool japanese, int id) {
    // Positions are in design units and get scaled by the caller. In Japanese, mission 4 starts at
    // 264 and mission 5 at 248; otherwise both start at 244, and missions 1 and 3 fall to the
    // default 268.
    if (japanese) {
        if (id == 0) return {264, 124};
        return id <= 4 ? engine::Vec2(264, 150) : engine::Vec2(248, 150);
    }
    switch (id) {
        case 0: return {230, 124};
        case 2: return {230, 150};
        case 4:
        case 5: return {244, 150};
        default: return {268, 150};
    }
}

engine::LabelTTF* leftLabel(const std::string& text, float size, const engine::Vec2& position) {
    engine::LabelTTF* label = AppToolBox::generateLabel(text, size);
    if (!label) return nullptr;
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    // The anchor is the middle of the left edge, so texts of different lengths start at the same
    // x.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(position);
    return label;
}

}  // namespace

DailyMessageLayer* DailyMessageLayer::create(DailyMessageLayerDelegate* delegate) { return createPopup<DailyMessageLayer>(delegate); }

std::string DailyMessageLayer::recordKey(int dailyId) { return "daily_popup_" + std::to_string(dailyId); }

bool DailyMessageLayer::showMessage(int dailyId) {
    if (isVisible()) return false;
    removeContent();
    // A record of 1 is what tapped writes for a ticked box. The delegate is told closed at once,
    // because no tap will follow to do it.
    if (PNRecordIO::maxRecord(recordKey(dailyId)) == 1) {
        if (_delegate) _delegate->delegate_closedDailyMessageLayer();
        return false;
    }
    const engine::PlistValue::Array rows = ListRows::read(ListRows::kDailyList);
    const engine::PlistValue* row = ListRows::find(rows, dailyId);
    engine::Sprite* board = row ? engine::Sprite::createWithSpriteFrameName("board_dairy.png") : nullptr;
    if (board) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        board->setPosition(window.width / 2, window.height / 2);
        // tapped has no other source for the mission id when it writes the record.
        board->setUserObject(engine::Integer::create(dailyId));
        addChild(board, 1, kBoardTag);

        const int likes = ListRows::value(*row, "reward_like");
        // One reward is shown, and likes win: with 3 likes the like icon and 3 appear; with none,
        // the coin icon and the coin amount.
        const bool coins = likes < 1;
        if (engine::Sprite* icon =
                engine::Sprite::createWithSpriteFrameName(coins ? "icon_lvup_coin.png" : "icon_lvup_likeit.png")) {
            icon->setPosition(at(142, 120));
            board->addChild(icon);
        }
        const int amount = coins ? ListRows::value(*row, "reward_gold") : likes;
        if (engine::LabelAtlas* atlas = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_RANK, amount)) {
            atlas->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            atlas->setPosition(at(140, 168));
            board->addChild(atlas);
        }
        const bool japanese = MessageTable::isJapanese();
        const engine::Vec2 place = textPosition(japanese, dailyId);
        if (engine::LabelTTF* text = leftLabel(DailyList::getDailyMessage(dailyId), 26,
                                               at(place.x, place.y))) {
            board->addChild(text);
        }
        if (likes == 0) {
            if (TCheckBox* box = createCheckBox()) {
                // The box normally sits 10 left of the text. These three missions use a fixed 258
                // instead: for mission 2 the text starts at 230, which would otherwise put the box
                // at 220.
                const bool own = !japanese && (dailyId == 2 || dailyId == 4 || dailyId == 5);
                box->setPosition(at(own ? 258 : place.x - 10, 74));
                board->addChild(box, 1, kCheckBoxTag);
                // The caption is placed from the box's position and width, so it follows whichever
                // x was chosen above.
                const engine::Vec2 caption(box->getPositionX() + box->getContentSize().width + WindowUtility::resizeX(10),
                                           box->getPositionY());
                if (engine::LabelTTF* label =
                        leftLabel(japanese ? "今後表示しない" : "Do not show again.", 24, caption)) {
                    board->addChild(label);
                }
            }
        }
    }
    showPopup(true);
    return true;
}

void DailyMessageLayer::tapped(engine::Touch* touch) {
    // A tap on the box just toggles it and leaves the pop-up open; any other tap closes it.
    if (toggleCheckBoxAt(touch)) return;
    TCheckBox* box = getCheckBox();
    engine::Sprite* board = getBoard();
    // The choice is saved at closing, so ticking and unticking beforehand leaves no record.
    if (box && box->isCheckOn() && board) {
        if (auto* id = dynamic_cast<engine::Integer*>(board->getUserObject())) {
            PNRecordIO::write(recordKey(id->getValue()), 1);
        }
    }
    hidePopup();
    if (_delegate) _delegate->delegate_closedDailyMessageLayer();
}
