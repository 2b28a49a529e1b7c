#pragma once

#include "side/InfoBoard.h"

// A present to receive: login bonus, share and friend-code bonuses, a
// present with its title, a like-ranking reward; its amount with the icon of
// the money it gives, and a get button.
class PresentBoard : public InfoBoard {
public:
    static PresentBoard* create(MenuButtonDelegate* delegate, InfoRow* row);
    ~PresentBoard() override;

    void _setMark() override;
    void _setMessage() override;
    void _setButton() override;
    void lock() override;
    void unlock() override;
    void changeAlreadyReadTexture() override;
    // The title, only for a present with one (type 30).
    virtual engine::Sprite* getTitle() const { return _titleLabel; }
    // The amount; null when there is none to show.
    virtual engine::LabelAtlas* getDetailAtlas() const { return _detailAtlas; }

    MenuButton* getButton() const { return _getButton; }

private:
    PresentBoard() = default;

    void _setPresentDetailMark();

    MenuButton* _getButton = nullptr;            // a child
    engine::Sprite* _titleLabel = nullptr;       // retained
    engine::LabelAtlas* _detailAtlas = nullptr;  // retained
};
