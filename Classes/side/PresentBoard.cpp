/*
 * Assembles the mailbox board of a present, choosing its pictures and amount from the type of the
 * row. The factory sets up the common board, adds a title for the one type that has one, and adds
 * the icon and amount last. Where the amount comes from depends on the type: the login-bonus
 * tables, the ranking row or the present row.
 */
#include "side/PresentBoard.h"

#include <new>

#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelAtlas.h"
#include "model/FavoriteRankingRow.h"
#include "model/InfoLoginBonusRow.h"
#include "model/InfoRow.h"
#include "model/PresentRow.h"
#include "side/LoginBonusTable.h"

namespace {
constexpr char kDiamondIcon[] = "i_diamond_challenge.png";
constexpr char kCoinIcon[] = "i_coin_challenge.png";
constexpr char kGoldTicketIcon[] = "diamond_gold.png";
}  // namespace

PresentBoard* PresentBoard::create(MenuButtonDelegate* delegate, InfoRow* row) {
    auto* board = new (std::nothrow) PresentBoard();
    if (!board || !board->initBoard(delegate, row, kKindPresent, "bg_letter_blue.png")) {
        delete board;
        return nullptr;
    }
    if (row->getType() == InfoRow::INFO_TABLE_TYPE_PRESENT) {
        board->addPicture("bg_letter_bar_422.png", engine::Vec2(0.f, 0.f),
                          engine::Vec2(WindowUtility::resizeX(115), WindowUtility::resizeY(69)));
        board->_titleLabel = board->createTextLabel();
    }
    board->buildParts();
    // Not one of the overridden part methods, so the factory calls it itself.
    board->_setPresentDetailMark();
    board->autorelease();
    return board;
}

// Either may still be null: the title on a board of another type, the amount when no detail was
// found.
PresentBoard::~PresentBoard() {
    engine::releaseAndClear(_titleLabel);
    engine::releaseAndClear(_detailAtlas);
}

void PresentBoard::_setMark() {
    addPicture("letter_icon_present.png", engine::Vec2(0.5f, 0.5f),
               engine::Vec2(WindowUtility::resizeX(68), getContentSize().height / 2));
}

void PresentBoard::_setMessage() {
    const char* picture = nullptr;
    switch (_infoRow->getType()) {
        case InfoRow::INFO_TABLE_TYPE_LOGIN_BONUS: picture = "letter_txt_bonus.png"; break;
        case InfoRow::INFO_TABLE_TYPE_FRIEND_CODE_BONUS:
        case InfoRow::INFO_TABLE_TYPE_FRIEND_CODE_BONUS_2: picture = "letter_txt_code.png"; break;
        case InfoRow::INFO_TABLE_TYPE_FAVORITE_RANKING: picture = "letter_txt_rank.png"; break;
        case InfoRow::INFO_TABLE_TYPE_SHARE_BONUS: picture = "letter_txt_twitter.png"; break;
        default: return;  // a present with a title shows the title instead
    }
    addPicture(picture, engine::Vec2(0.f, 0.5f),
               engine::Vec2(WindowUtility::resizeX(140), getContentSize().height / 2 - WindowUtility::resizeY(23)));
}

void PresentBoard::_setButton() {
    _getButton = addButton("btn_letter_get.png", kTagReceive,
                           engine::Vec2(getContentSize().width - WindowUtility::resizeX(100), getContentSize().height / 2));
}

// Picks icon and amount by type, then places them. A row whose class does not fit its type leaves
// the board without both.
void PresentBoard::_setPresentDetailMark() {
    const char* icon = nullptr;
    int amount = 0;
    const int type = _infoRow->getType();
    if (type == InfoRow::INFO_TABLE_TYPE_LOGIN_BONUS) {
        auto* bonus = dynamic_cast<InfoLoginBonusRow*>(_infoRow);
        if (!bonus) return;
        // Rank 1 reads the first table, every other rank the second.
        const engine::PlistValue table = LoginBonusTable::read(bonus->getRank() == 1 ? 1 : 2);
        const engine::PlistValue* entry = nullptr;
        // The first entry with the row's count wins. The pointer leads into the local table, which
        // therefore has to live until the amounts are read.
        for (const engine::PlistValue& candidate : table.asArray()) {
            if (LoginBonusTable::value(candidate, "login_count") == bonus->getCount()) {
                entry = &candidate;
                break;
            }
        }
        // A day the table does not know shows no amount.
        if (!entry) return;
        // Gold goes before diamonds here: 100 gold and 5 diamonds show the coin and 100. With gold
        // 0 or absent the diamond icon is shown, even if the diamond amount is 0.
        const int gold = LoginBonusTable::value(*entry, "gold");
        if (gold < 1) {
            icon = kDiamondIcon;
            amount = LoginBonusTable::value(*entry, "diamond");
        } else {
            icon = kCoinIcon;
            amount = gold;
        }
    } else if (type == InfoRow::INFO_TABLE_TYPE_FAVORITE_RANKING) {
        auto* ranking = dynamic_cast<FavoriteRankingRow*>(_infoRow);
        if (!ranking) return;
        icon = kGoldTicketIcon;
        amount = ranking->getGoldTicket();
    } else {
        auto* present = dynamic_cast<PresentRow*>(_infoRow);
        if (!present) return;
        // The other way round from the login bonus: 3 diamonds and 500 coins show the diamond and
        // 3.
        if (present->getDiamond() > 0) {
            icon = kDiamondIcon;
            amount = present->getDiamond();
        } else {
            icon = kCoinIcon;
            amount = present->getCoin();
        }
    }
    const float h = getContentSize().height;
    // A titled present has its amount below the middle, the others above it, clear of the message
    // picture that _setMessage puts below. On a board 100 high, with offsets left unscaled, that
    // is 31 against 72.
    const float y = type == InfoRow::INFO_TABLE_TYPE_PRESENT ? h / 2 - WindowUtility::resizeY(19)
                                                             : h / 2 + WindowUtility::resizeY(22);
    addPicture(icon, engine::Vec2(0.f, 0.5f), engine::Vec2(WindowUtility::resizeX(136), y));
    // The digits are neither placed nor added to the board here. getDetailAtlas hands them out,
    // and the reference taken below keeps them until the destructor.
    _detailAtlas = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_PRESENT_AMOUNT, amount);
    if (!_detailAtlas) return;
    _detailAtlas->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    _detailAtlas->retain();
}

void PresentBoard::lock() { touchButtons({_getButton}, false); }

void PresentBoard::unlock() { touchButtons({_getButton}, true); }

void PresentBoard::changeAlreadyReadTexture() { showReadLook(); }
