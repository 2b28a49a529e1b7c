#pragma once

#include <string>

#include "engine/draw/Sprite.h"

// A row of the challenge list: the row picture of one challenge, stamped
// once the challenge is cleared.
class ChallengeBoard : public engine::Sprite {
public:
    enum { kStampTag = 1 };

    // Null when the frame is missing.
    static ChallengeBoard* createWithSpriteFrameName(const std::string& frameName, int id);

    bool isCheck() const { return _check; }
    int getId() const { return _id; }
    // Sets the flag and puts the stamp on the row.
    virtual void check();

protected:
    ChallengeBoard() = default;
    template <typename Board>
    static Board* createBoard(const std::string& frameName, int id);

    int _id = 0;
    bool _check = false;
};

template <typename Board>
Board* ChallengeBoard::createBoard(const std::string& frameName, int id) {
    auto* board = new (std::nothrow) Board();
    if (board && board->initWithSpriteFrameName(frameName)) {
        board->_id = id;
        board->autorelease();
        return board;
    }
    delete board;
    return nullptr;
}
