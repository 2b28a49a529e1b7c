/*
 * Shows a board with the player's rank, the reward and a text on where to collect it. The board is
 * built anew by each showMessage that is accepted, and a tap hides the pop-up and then informs the
 * delegate. The rank is laid out first because its width decides how far the crown and the count
 * plate move aside.
 */
#include "side/FavoriteRankInLayer.h"

#include <cstdio>
#include <new>

#include "Util/AppToolBox.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "side/MessageTable.h"

namespace {

// Three digits of the rank picture; a wider rank pushes the crown out.
constexpr float kCrownRoom = 3 * 38;

engine::LabelAtlas* rankNumber(int value, const engine::Vec2& position) {
    // The result can be null, so callers test it before adding it to the board.
    engine::LabelAtlas* atlas = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_RANK, value);
    if (atlas) {
        atlas->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        atlas->setPosition(position);
    }
    return atlas;
}

}  // namespace

FavoriteRankInLayer* FavoriteRankInLayer::create(FavoriteRankInLayerDelegate* delegate) { return createPopup<FavoriteRankInLayer>(delegate); }

const char* FavoriteRankInLayer::englishMonth(int month) {
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // The empty string, in place of null, keeps the %s in rankingText valid for any month.
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

std::string FavoriteRankInLayer::rankingText(int year, int month) {
    char text[256];
    if (MessageTable::isJapanese()) {
        std::snprintf(text, sizeof text, "%d年%d月のランキング\nボーナスです\nお知らせから受け取れます", year, month);
    } else {
        // English names the month before the year, so the arguments are in the opposite order to
        // the Japanese call. In both, snprintf cuts a text that would not fit the buffer.
        std::snprintf(text, sizeof text, "You can receive Ranking\nReward -%s %d-\nfrom the notifications page.",
                      englishMonth(month), year);
    }
    return text;
}

bool FavoriteRankInLayer::showMessage(int year, int month, int rank, int value) {
    // Refused before anything is removed, so a board on screen stays as it is.
    if (isVisible()) return false;
    removeContent();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("board_rank.png")) {
        board->setPosition(window.width / 2, window.height / 2);
        addChild(board, 1, kBoardTag);
        float shift = 0;
        if (engine::LabelAtlas* rankLabel = rankNumber(rank, at(326, 204))) {
            board->addChild(rankLabel);
            const float width = rankLabel->getContentSize().width;
            if (width >= WindowUtility::resizeX(kCrownRoom)) {
                // The rank is centred, so extra width spreads evenly to both sides. At scale 1 the
                // room is 114: a rank 152 wide gives 2 + 38 / 2 = 21, which puts the crown at 215
                // in place of 236. At exactly 114 the shift is 2, and below that or without a rank
                // label it stays 0.
                shift = WindowUtility::resizeX(2) + (width - WindowUtility::resizeX(kCrownRoom)) / 2;
            }
        }
        if (engine::Sprite* crown = engine::Sprite::createWithSpriteFrameName("board_rank_crown.png")) {
            crown->setPosition(WindowUtility::resizeX(236) - shift, WindowUtility::resizeY(206));
            board->addChild(crown, 1, kCrownTag);
        }
        if (engine::LabelAtlas* reward = rankNumber(value, at(140, 162))) board->addChild(reward);
        const bool japanese = MessageTable::isJapanese();
        if (japanese) {
            if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("board_rank_count.png")) {
                // Moves right by the same amount as the crown moves left, keeping both clear of
                // the number. Only the Japanese board has this plate.
                plate->setPosition(WindowUtility::resizeX(414) + shift, WindowUtility::resizeY(202));
                board->addChild(plate, 1, kPlateTag);
            }
        }
        if (engine::LabelTTF* text = AppToolBox::generateLabel(rankingText(year, month), 26)) {
            text->setHorizontalAlignment(engine::TextHAlignment::LEFT);
            text->setAnchorPoint(engine::Vec2(0, 0.5f));
            text->setPosition(at(japanese ? 242 : 230, 106));
            board->addChild(text);
        }
    }
    // Reached even when the board picture is missing, so the pop-up opens and can be tapped away
    // in that case too.
    showPopup(true);
    return true;
}

void FavoriteRankInLayer::tapped(engine::Touch*) {
    // Hiding comes before the report, so the delegate is called once the closing has been asked
    // for.
    hidePopup();
    if (_delegate) _delegate->delegate_closedFavoriteRankInLayer();
}
