/*
 * Draws a letter about a friend or a tank cleaning, with its mark, message picture and buttons.
 * The type of the info row decides the pictures, and for a friend request the player's current
 * friend rows decide whether it can still be answered. That check is made when the buttons are
 * set, and nothing here repeats it afterwards.
 */
#include "side/FriendBoard.h"

#include <new>

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "model/GameCore.h"
#include "model/InfoRow.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"

FriendBoard* FriendBoard::create(MenuButtonDelegate* delegate, InfoRow* row) {
    auto* board = new (std::nothrow) FriendBoard();
    // This has to come before buildParts, because the mark, message and button steps read the info
    // row and the board's size.
    if (!board || !board->initBoard(delegate, row, kKindFriend, "bg_letter_yellow.png")) {
        delete board;
        return nullptr;
    }
    board->addPicture("bg_letter_bar_240.png", engine::Vec2(0.f, 0.f),
                      engine::Vec2(WindowUtility::resizeX(115), WindowUtility::resizeY(63)));
    board->buildParts();
    board->_nameLabel = board->createTextLabel();
    board->autorelease();
    return board;
}

FriendBoard::~FriendBoard() {
    // The board holds its own reference to the name label, given back here.
    engine::releaseAndClear(_nameLabel);
}

void FriendBoard::_setMark() {
    const bool cleaning = _infoRow->getType() == InfoRow::INFO_TABLE_TYPE_CLEANING;
    // Cleaning is the special case; every other type gets the friend pictures, both here and in
    // _setMessage.
    addPicture(cleaning ? "letter_icon_clean.png" : "letter_icon_friend.png", engine::Vec2(0.5f, 0.5f),
               engine::Vec2(WindowUtility::resizeX(68), getContentSize().height / 2));
}

void FriendBoard::_setMessage() {
    const bool cleaning = _infoRow->getType() == InfoRow::INFO_TABLE_TYPE_CLEANING;
    addPicture(cleaning ? "letter_txt_clean.png" : "letter_txt_friend.png", engine::Vec2(0.f, 0.5f),
               engine::Vec2(WindowUtility::resizeX(140), getContentSize().height / 2 - WindowUtility::resizeY(23)));
}

void FriendBoard::_setButton() {
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    // A request still waiting: the sender stands in the friend rows as a received request.
    const bool waiting = _infoRow->getType() == InfoRow::INFO_TABLE_TYPE_FRIEND_REQUEST &&
                         GameCore::sharedGameCore()->getPlayer()->checkExistMemberInFriend(
                             _infoRow->getMemberId(), OtherPlayerInfo::STATUS_REQUEST_RECEIVED);
    if (!waiting) {
        _visitButton = addButton("i_btn_visit.png", kTagVisit, engine::Vec2(w - WindowUtility::resizeX(100), h / 2));
        return;
    }
    // With three buttons the row of them is raised by 15. Counted from the right edge they stand
    // at 100 for visit, 217 for approve and 336 for decline.
    const float y = h / 2 + WindowUtility::resizeY(15);
    _visitButton = addButton("i_btn_visit.png", kTagVisit, engine::Vec2(w - WindowUtility::resizeX(100), y));
    _declineButton = addButton("i_btn_decline.png", kTagDecline, engine::Vec2(w - WindowUtility::resizeX(336), y));
    _approveButton = addButton("i_btn_add.png", kTagApprove, engine::Vec2(w - WindowUtility::resizeX(217), y));
}

// Approve and decline are made only for a waiting request. A button added in _setButton must be
// listed both here and in unlock, or it would not follow the lock.
void FriendBoard::lock() { touchButtons({_visitButton, _approveButton, _declineButton}, false); }

void FriendBoard::unlock() { touchButtons({_visitButton, _approveButton, _declineButton}, true); }

void FriendBoard::changeAlreadyReadTexture() { showReadLook(); }
