/*
 * Lays out one board per daily mission and keeps its look in step with the player's DailyMission.
 * Creation sets frame and stamp from the current state, and reload later changes them in either
 * direction. Icons, labels and rewards are placed through the static helpers of ChallengeList, so
 * a change there moves these rows as well.
 */
#include "side/DailyList.h"

#include <new>

#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/DailyMission.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "side/ChallengeList.h"
#include "side/DailyBoard.h"
#include "side/DailyListDelegate.h"
#include "side/ListRows.h"
#include "side/MessageTable.h"

namespace {

// Entries are read with the mission id itself, which starts at 0, unlike challenge ids.
const MessageTable kTexts("daily_text.plist");
constexpr int kMessages = 6;
constexpr float kOverlap = 14.f;
const char kRowFrame[] = "bg_challenge_dairy.png";
const char kClearedFrame[] = "bg_challenge_dairy_off.png";
// Same order as the reward pictures in ChallengeList, here including likes as the fourth.
const char* const kDailyRewards[] = {"reward_diamond", "reward_gold", "reward_experience", "reward_like"};

bool isCleared(int id) { return GameCore::sharedGameCore()->getPlayer()->getDailyMission()->isClearedMission(id); }

// If the frame is not in the cache, the board keeps its present picture.
void showFrame(DailyBoard* board, const char* frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        board->setDisplayFrame(frame);
    }
}

}  // namespace

DailyList* DailyList::create(DailyListDelegate* delegate, const engine::Size& size) {
    return createList<DailyList>(delegate, size);
}

bool DailyList::initWithDelegate(DailyListDelegate* delegate, const engine::Size& size) {
    if (!initRows(size, 700)) return false;
    _delegate = delegate;

    engine::Array* labels = delegate ? delegate->getDailyMessageLabels() : nullptr;
    const unsigned labelCount = labels ? labels->count() : 0;
    const engine::PlistValue::Array rows = ListRows::read(ListRows::kDailyList);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kRowFrame);
    const float rowHeight = frame ? frame->getContentSize().height : 0.f;
    const float overlap = WindowUtility::resizeY(kOverlap);
    const int count = static_cast<int>(rows.size());
    // Two rows of 100 with an overlap of 14 give 200 - 14 = 186, and 0 when there are no rows.
    const float height = count > 0 ? count * rowHeight - (count - 1) * overlap : 0.f;

    for (int i = 0; i < count; ++i) {
        const engine::PlistValue& row = rows[i];
        const int id = ListRows::value(row, "id");
        const bool cleared = isCleared(id);
        // The frame is chosen at creation and the stamp added below; reload relies on both
        // agreeing with the check flag.
        DailyBoard* board = DailyBoard::createWithSpriteFrameName(cleared ? kClearedFrame : kRowFrame, id);
        if (!board) continue;
        // No mission is hidden, so the file index is also the place. With height 186 the two
        // centres are 136 and 50.
        board->setPosition(size.width / 2, height - (i + 0.5f) * rowHeight + overlap * i);
        _batchNode->addChild(board);
        _rows->addObject(board);
        if (cleared) board->check();

        const int type = ListRows::value(row, "type");
        if (engine::Sprite* icon = type != 0 ? ChallengeList::createIcon(type) : nullptr) {
            icon->setPosition(WindowUtility::resizeX(102), rowHeight / 2 + WindowUtility::resizeY(4));
            board->addChild(icon);
        }
        if (static_cast<unsigned>(i) < labelCount) {
            // The labels are in file order too, so row and label share the index; rows beyond the
            // last label stay without text.
            ChallengeList::placeMessageLabel(static_cast<engine::Node*>(labels->objectAtIndex(static_cast<unsigned>(i))),
                                             board, this);
        }
        ChallengeList::addRewards(row, board, this, kDailyRewards, 4);
    }
    _listContentSize = engine::Size(size.width, height);
    setContentSize(_listContentSize);
    return true;
}

void DailyList::reload() {
    for (unsigned i = 0; i < _rows->count(); ++i) {
        auto* board = static_cast<DailyBoard*>(_rows->objectAtIndex(i));
        const bool cleared = isCleared(board->getId());
        // Acts only where the flag and the mission state differ, so repeated calls neither stack
        // stamps nor reset frames. The second branch covers a mission that is open again.
        if (!board->isCheck() && cleared) {
            showFrame(board, kClearedFrame);
            board->check();
        } else if (board->isCheck() && !cleared) {
            showFrame(board, kRowFrame);
            board->unCheck();
        }
    }
}

// Valid ids are 0 to 5 and need no shift; others give an empty text.
std::string DailyList::getDailyMessage(int id) { return id >= 0 && id < kMessages ? kTexts.text(id) : ""; }

std::string DailyList::_getDailyMessageJa(int id) { return id >= 0 && id < kMessages ? kTexts.textJa(id) : ""; }

std::string DailyList::_getDailyeMessageEn(int id) { return id >= 0 && id < kMessages ? kTexts.textEn(id) : ""; }
