/*
 * Turns the page answer into the rows of the history tab. generate first reads the numbered
 * objects into boards, then places the boards from top to bottom with their labels, adds the title
 * above them and records the content size. FavoriteLayer reads that size right afterwards to set
 * up the scroll view, so it has to be correct on an early return too.
 */
#include "side/FavoriteHistoryList.h"

#include <string>

#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/SpriteBatchNode.h"
#include "model/VisitRow.h"
#include "side/FavoriteHistoryBoard.h"

namespace {
// Negative, so neighbouring rows overlap by 3 units before scaling.
constexpr float kRowOverlap = -3.f;
// No answer lists more likes than this; the rest is not shown.
constexpr int kMaxHistoryRows = 200;

// The board of one "favo_h_%d" object; null when a key is missing.
FavoriteHistoryBoard* createBoard(const JsonMap& entry) {
    int lid = 0;
    int waterBox = 0;
    int memberId = 0;
    std::string name;
    int exp = 0;
    int64_t stamp = 0;
    // Reading ends at the first missing key, before a board exists, so there is nothing to free.
    if (!readJsonInt(entry, "favo_h_lid", lid) || !readJsonInt(entry, "favo_h_lwb", waterBox) ||
        !readJsonInt(entry, "favo_h_mid", memberId) || !readJsonString(entry, "favo_h_name", name) ||
        !readJsonInt(entry, "favo_h_exp", exp) || !readJsonInt64(entry, "favo_h_stamp", stamp)) {
        return nullptr;
    }
    FavoriteHistoryBoard* board = FavoriteHistoryBoard::create(lid);
    if (!board) return nullptr;
    board->setWaterBoxNo(waterBox);
    board->setMemberId(memberId);
    board->setName(engine::String::create(name));
    board->setExp(exp);
    board->setFavoTimestamp(stamp);
    return board;
}
}  // namespace

FavoriteHistoryList* FavoriteHistoryList::create(MenuButtonDelegate* delegate) {
    return createList(new (std::nothrow) FavoriteHistoryList(delegate));
}

void FavoriteHistoryList::reload(int) {}

void FavoriteHistoryList::reloadAll() {}

void FavoriteHistoryList::generate(const JsonMap& response) {
    _removeAllSprite();
    engine::Array* boards = getBoards();
    for (int i = 0; i < kMaxHistoryRows; ++i) {
        const JsonMap* entry = findJsonObject(response, "favo_h_" + std::to_string(i));
        // The numbers must run without a gap: given favo_h_0, favo_h_1 and favo_h_3, reading stops
        // at 2 and the last one is not shown.
        if (!entry) break;
        // An incomplete like is left out; the next one is read.
        if (FavoriteHistoryBoard* board = createBoard(*entry)) boards->addObject(board);
    }
    const int n = static_cast<int>(boards->count());
    engine::SpriteBatchNode* batch = getBatchNode();
    // Cleared before the early return, so an empty answer does not keep the height of an earlier
    // one.
    _listContentSize = engine::Size(0.f, 0.f);
    if (n == 0 || !batch) return;

    const float v = getScrollViewSize().width;
    // The first board's height serves for the whole list, since the boards share one background
    // picture.
    const float e = static_cast<FavoriteHistoryBoard*>(boards->objectAtIndex(0))->getContentSize().height;
    const float d = WindowUtility::resizeY(kRowOverlap);
    for (int k = 0; k < n; ++k) {
        auto* board = static_cast<FavoriteHistoryBoard*>(boards->objectAtIndex(k));
        const float x = v / 2;
        // y grows upwards, so row 0 gets the highest place. With 3 rows, e = 100 and d = -3, row 0
        // lies at -6 + 250 = 244, row 1 at 147 and row 2 at 50.
        const float y = d * (n - 1 - k) + e * (n - 1 - k + 0.5f);
        board->setPosition(x, y);
        batch->addChild(board);
        addPlayerParts(board, _delegate, x - WindowUtility::resizeX(295), y - WindowUtility::resizeY(2),
                       engine::Vec2(x - WindowUtility::resizeX(218), y + WindowUtility::resizeY(10)), false);
        addNumber(PNAtlas::PNATLAS_TYPE_CHARGE_AMOUNT, board->getWaterBoxNo(), engine::Vec2(0.5f, 0.5f),
                  engine::Vec2(x + WindowUtility::resizeX(80), y - WindowUtility::resizeY(2)));
        if (engine::LabelAtlas* time =
                VisitRow::createElapsedTimeSprite(board->getFavoTimestamp(), VisitRow::MODIFY_TIMESTAMP_COLOR_LIST)) {
            time->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            time->setPosition(x - WindowUtility::resizeX(218), y - WindowUtility::resizeY(22));
            // The label is no sprite and cannot join the batch, so it hangs on the list itself.
            addChild(time, 1);
        }
    }
    if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("ttl_log.png")) {
        title->setPosition(v / 2 - WindowUtility::resizeX(172), n * d + n * e + WindowUtility::resizeY(17));
        batch->addChild(title);
    }
    // For 3 rows with e = 100 and d = -3, unscaled, this gives -12 + 300 + 46 = 334, leaving room
    // for the title centred at 308.
    _listContentSize = engine::Size(v, (n + 1) * d + n * e + WindowUtility::resizeY(46));
}
