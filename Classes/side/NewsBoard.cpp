/*
 * Assembles a mailbox board whose text is a title label instead of a picture. The factory sets up
 * the common board first, then adds the title strip, the parts and the label. The read button is
 * kept in a field so that locking and unlocking act on the same one.
 */
#include "side/NewsBoard.h"

#include <new>

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"

NewsBoard* NewsBoard::create(MenuButtonDelegate* delegate, InfoRow* row) {
    auto* board = new (std::nothrow) NewsBoard();
    if (!board || !board->initBoard(delegate, row, kKindNews, "bg_letter_pink.png")) {
        delete board;
        return nullptr;
    }
    board->addPicture("bg_letter_bar_372.png", engine::Vec2(0.f, 0.f),
                      engine::Vec2(WindowUtility::resizeX(115), WindowUtility::resizeY(50)));
    board->buildParts();
    board->_titleLabel = board->createTextLabel();
    board->autorelease();
    return board;
}

NewsBoard::~NewsBoard() {
    // Gives back the board's own reference to the title.
    engine::releaseAndClear(_titleLabel);
}

void NewsBoard::_setMark() {
    addPicture("letter_icon_news.png", engine::Vec2(0.5f, 0.5f),
               engine::Vec2(WindowUtility::resizeX(68), getContentSize().height / 2));
}

// News carries its title instead of a message picture.
void NewsBoard::_setMessage() {}

void NewsBoard::_setButton() {
    // Measured from the right edge, so the button keeps its distance whatever the board's width.
    _readButton = addButton("btn_letter_read.png", kTagReadNews,
                            engine::Vec2(getContentSize().width - WindowUtility::resizeX(100), getContentSize().height / 2));
}

void NewsBoard::lock() { touchButtons({_readButton}, false); }

void NewsBoard::unlock() { touchButtons({_readButton}, true); }

void NewsBoard::changeAlreadyReadTexture() { showReadLook(); }
