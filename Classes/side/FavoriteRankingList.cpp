/*
 * Turns the ranking rows held by the like manager into a scrolling list, for this month or for
 * last month's result. It first makes one board for each row, then places them from the bottom up
 * by index, and last adds the title and works out the content height. The manager must hold its
 * new data before generate is called, as the answer passed in is not read. Rows, reload note and
 * title share the same height terms, so a change to one has to be carried through to the others.
 */
#include "side/FavoriteRankingList.h"

#include <cstdio>
#include <vector>

#include "Util/AppToolBox.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/SpriteBatchNode.h"
#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "model/Ranking.h"
#include "side/FavoriteRankingBoard.h"

namespace {
constexpr float kRowOverlap = -3.f;
constexpr float kTitleFontSize = 28.f;
constexpr float kTitleRaise = 4.f;
constexpr float kLongLikesScale = 0.8f;
constexpr float kSixDigitLikesScale = 0.95f;
}  // namespace

FavoriteRankingList* FavoriteRankingList::create(MenuButtonDelegate* delegate, FavoriteRankingType type) {
    return createList(new (std::nothrow) FavoriteRankingList(delegate, type));
}

void FavoriteRankingList::generate(const JsonMap&) {
    _removeAllSprite();
    FavoriteManager* likes = GameCore::sharedGameCore()->getFavoriteManager();
    // The type picks the row set here and the year and month of the title further down; the two
    // choices must agree.
    engine::Array* rankings = _type == kTypeThisMonth ? likes->getRankingRowset() : likes->getRankingResultRowset();
    engine::Array* boards = getBoards();
    if (rankings) {
        for (engine::Ref* object : *rankings) {
            auto* ranking = static_cast<Ranking*>(object);
            FavoriteRankingBoard* board = FavoriteRankingBoard::create(ranking->getIndex(), ranking->getRank());
            if (!board) continue;
            board->setMemberId(ranking->getMemberId());
            board->setPoint(ranking->getPoint());
            board->setName(ranking->getName());
            board->setExp(ranking->getExp());
            boards->addObject(board);
        }
    }
    // Counts the boards that were made, not the rows received; a row whose board failed lowers the
    // number of places.
    const int c = static_cast<int>(boards->count());
    engine::SpriteBatchNode* batch = getBatchNode();
    // Nothing to show, nothing to scroll.
    _listContentSize = engine::Size(0.f, 0.f);
    if (c == 0 || !batch) return;

    const float v = getScrollViewSize().width;
    // The first board's height stands for all rows, so the layout relies on both frame pictures
    // being equally high.
    const float e = static_cast<FavoriteRankingBoard*>(boards->objectAtIndex(0))->getContentSize().height;
    const float d = WindowUtility::resizeY(kRowOverlap);
    // Index 1 is the top row; a board outside 1 to c or repeating a place is left out.
    for (int place = c; place >= 1; --place) {
        FavoriteRankingBoard* board = nullptr;
        for (engine::Ref* object : *boards) {
            auto* candidate = static_cast<FavoriteRankingBoard*>(object);
            if (candidate->getIndex() == place) {
                board = candidate;
                break;
            }
        }
        if (!board) continue;
        const float x = v / 2;
        // The last place sits at the bottom. With 3 rows, e = 60 and d = -3, place 3 is centred at
        // 30, place 2 at 87 and place 1 at 144. A place without a board is skipped but its space
        // stays open.
        const float y = d * (c - place) + e * (c - place + 0.5f);
        board->setPosition(x, y);
        batch->addChild(board);
        // Shows the rank, not the index used for placing, so the printed number need not match the
        // position.
        addNumber(PNAtlas::PNATLAS_TYPE_RANK, board->getRank(), engine::Vec2(0.5f, 0.5f),
                  engine::Vec2(x - WindowUtility::resizeX(313), y - WindowUtility::resizeY(5)));
        // The last argument leaves the visit button off the player's own row.
        addPlayerParts(board, _delegate, x - WindowUtility::resizeX(215), y - WindowUtility::resizeY(2),
                       engine::Vec2(x - WindowUtility::resizeX(166), y + WindowUtility::resizeY(1)), true);
        if (engine::LabelAtlas* likesLabel =
                addNumber(PNAtlas::PNATLAS_TYPE_RANKING_LIKES, board->getPoint(), engine::Vec2(1.f, 0.5f),
                          engine::Vec2(x + WindowUtility::resizeX(206), y - WindowUtility::resizeY(1)))) {
            // The label is anchored at its right edge and grows towards the name, so long numbers
            // shrink: five digits stay at full size, six are drawn at 0.95 and seven or more at
            // 0.8.
            const std::size_t digits = likesLabel->getString().size();
            if (digits > 6) {
                likesLabel->setScale(kLongLikesScale);
            } else if (digits == 6) {
                likesLabel->setScale(kSixDigitLikesScale);
            }
        }
    }

    // Stays 0 for last month's result or when the note's picture is missing, and the title then
    // sits directly on the rows.
    float g = 0.f;
    if (_type == kTypeThisMonth) {
        if (engine::Sprite* reload = engine::Sprite::createWithSpriteFrameName("txt_rank_reload.png")) {
            g = reload->getContentSize().height;
            // Top edge of the first place: in the example above, 2 * -3 + 3 * 60 = 174, which is
            // 144 plus half a row.
            const float rowsHeight = (c - 1) * d + c * e;
            reload->setPosition(v / 2, rowsHeight + g / 2);
            batch->addChild(reload);
        }
    }
    if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("bg_ttl_rank.png")) {
        // The title is placed like one more row above the first place, raised by the reload note:
        // 3 * -3 + 3.5 * 60 = 201 when there is no note.
        plate->setPosition(v / 2, c * d + (c + 0.5f) * e + g);
        batch->addChild(plate);
        const int year = _type == kTypeThisMonth ? likes->getRankingYear() : likes->getRankingResultYear();
        const int month = _type == kTypeThisMonth ? likes->getRankingMonth() : likes->getRankingResultMonth();
        char title[48];
        std::snprintf(title, sizeof title, "%d年%d月分", year, month);
        if (engine::LabelTTF* label = AppToolBox::generateLabelPlain(title, kTitleFontSize)) {
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // The plate lies in the batch and the label in the list; using one position for both
            // relies on the batch sitting at the list's origin.
            label->setPosition(plate->getPosition() + engine::Vec2(0.f, WindowUtility::resizeY(kTitleRaise)));
            addChild(label, 1);
        }
    }
    // Counts the title as a full row and leaves 10 above it: the example gives -9 + 240 + 10 =
    // 241, plus the note's height.
    _listContentSize = engine::Size(v, g + c * d + (c + 1) * e + WindowUtility::resizeY(10));
}
