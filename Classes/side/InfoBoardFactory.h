#pragma once

class InfoBoard;
class InfoRow;
class MenuButtonDelegate;

// The board of a notice by its type. A present type whose record is not of
// its kind gets no board. Boards are autoreleased; null means no board.
class InfoBoardFactory {
public:
    // Every notice: friend boards for 1 and 2, present boards for the six
    // present types, news boards for every other type.
    static InfoBoard* factory(MenuButtonDelegate* delegate, InfoRow* row);
    static InfoBoard* factoryFriend(MenuButtonDelegate* delegate, InfoRow* row);
    static InfoBoard* factoryPresent(MenuButtonDelegate* delegate, InfoRow* row);
    static InfoBoard* factoryNews(MenuButtonDelegate* delegate, InfoRow* row);
};
