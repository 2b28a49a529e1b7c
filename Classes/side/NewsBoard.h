#pragma once

#include "side/InfoBoard.h"

// Operator news, and in the all tab every notice of a kind without a board
// of its own: the title and a read button.
class NewsBoard : public InfoBoard {
public:
    static NewsBoard* create(MenuButtonDelegate* delegate, InfoRow* row);
    ~NewsBoard() override;

    void _setMark() override;
    void _setMessage() override;
    void _setButton() override;
    void lock() override;
    void unlock() override;
    void changeAlreadyReadTexture() override;
    virtual engine::Sprite* getTitle() const { return _titleLabel; }

    MenuButton* getReadButton() const { return _readButton; }

private:
    NewsBoard() = default;

    MenuButton* _readButton = nullptr;      // a child
    engine::Sprite* _titleLabel = nullptr;  // retained
};
