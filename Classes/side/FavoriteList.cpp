/*
 * Keeps what the lists of the like panel share: an array of row boards, one batch for their
 * sprites, and the labels drawn over them. A subclass empties the list with _removeAllSprite,
 * fills the array with boards, puts those boards in the batch and then calls addPlayerParts for
 * each placed row. A board is thus held by the array and by the batch at once, and both have to be
 * emptied together.
 */
#include "side/FavoriteList.h"

#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LabelTTF.h"
#include "model/FavoriteRow.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"
#include "side/FavoriteBoard.h"
#include "side/RowBatch.h"

namespace {
constexpr char kNameFont[] = "Arial";
constexpr float kNameFontSize = 22.f;
constexpr int kLargeLevel = 100;
constexpr float kLargeLevelScale = 0.9f;
}  // namespace

FavoriteList::~FavoriteList() {
    // The batch is a child and goes with the node tree; the array is not, so it is released here.
    engine::releaseAndClear(_boards);
}

bool FavoriteList::init() {
    if (!AppList::init()) return false;
    // The array keeps the reference from new; no autorelease, because it must live as long as the
    // list.
    _boards = new engine::Array();
    _batchNode = RowBatch::addTo(this);
    return true;
}

void FavoriteList::_removeAllSprite() {
    RowBatch::clear(this, _batchNode);
    _boards->removeAllObjects();
}

// What locking means is left to the board: a ranking board overrides both calls with empty bodies,
// so these loops change nothing in a ranking.
void FavoriteList::lock() {
    for (engine::Ref* board : *_boards) static_cast<FavoriteBoard*>(board)->lock();
}

void FavoriteList::unlock() {
    for (engine::Ref* board : *_boards) static_cast<FavoriteBoard*>(board)->unlock();
}

engine::LabelAtlas* FavoriteList::addNumber(int type, int value, const engine::Vec2& anchor,
                                            const engine::Vec2& position) {
    engine::LabelAtlas* label = PNAtlas::createAtlasInt(static_cast<PNAtlas::PNATLAS_TYPE>(type), value);
    // Callers must test the result, since a number that could not be made is left out and the row
    // goes on without it.
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    // The label joins the list and not the board, so its position is counted in list coordinates.
    addChild(label, 1);
    return label;
}

void FavoriteList::addPlayerParts(FavoriteBoard* board, MenuButtonDelegate* delegate, float levelX, float levelY,
                                  const engine::Vec2& nameAt, bool ownWithoutVisit) {
    const int level = PlayerLevel::calculateLevel(board->getExp());
    if (engine::LabelAtlas* label = addNumber(PNAtlas::PNATLAS_TYPE_LEVEL, level, engine::Vec2(0.5f, 0.5f),
                                              engine::Vec2(levelX, levelY))) {
        // Level 99 keeps full size and level 100 is drawn at 0.9, which makes room for the third
        // digit.
        label->setScale(level >= kLargeLevel ? kLargeLevelScale : 1.f);
    }
    engine::String* name = board->getName();
    // A board without a name gives an empty text, used both for the label and for the record
    // below.
    const std::string text = name ? name->getString() : std::string();
    if (engine::LabelTTF* label = engine::LabelTTF::create(text, kNameFont, WindowUtility::resizeX(kNameFontSize))) {
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(nameAt);
        addChild(label, 1);
    }

    // The record the friend-action service gets from the visit button.
    auto* info = new OtherPlayerInfo();
    // The board supplies only the member id, name and experience; status and sign-in time get
    // neutral values.
    info->setStatus(OtherPlayerInfo::STATUS_NONE);
    info->setMemberId(board->getMemberId());
    info->setName(engine::String::create(text));
    info->setTotalExperience(board->getExp());
    info->setSignInTimestamp(0);
    auto* row = new FavoriteRow();
    row->setMemberId(board->getMemberId());
    row->setOtherPlayerInfo(info);
    info->release();
    const bool own = board->getMemberId() == GameCore::sharedGameCore()->getPlayer()->getId();
    // Both conditions must hold to leave the button out: with the flag false, even the player's
    // own row gets one.
    if (!(ownWithoutVisit && own)) board->setVisitButton(delegate, row);
    row->release();
}
