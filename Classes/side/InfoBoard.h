#pragma once

#include <initializer_list>
#include <string>

#include "engine/Geometry.h"
#include "engine/draw/Sprite.h"

namespace engine {
class LabelAtlas;
}
class InfoRow;
class MenuButton;
class MenuButtonDelegate;

// One notice of the mailbox drawn as a row: its background (unread or read),
// bar, icon, message picture and buttons are children in the panel's sheet;
// its time, name, title and amount labels are kept here and placed by the
// list, above the row batch.
class InfoBoard : public engine::Sprite {
public:
    enum BoardKind { kKindFriend = 0, kKindPresent = 1, kKindNews = 2 };
    enum ButtonTag { kTagVisit = 0, kTagApprove = 1, kTagDecline = 2, kTagReceive = 3, kTagReadNews = 4 };

    ~InfoBoard() override;

    virtual void _setMark() = 0;
    virtual void _setMessage() = 0;
    virtual void _setButton() = 0;
    virtual void _generateTime();
    virtual InfoRow* getInfoRow() const { return _infoRow; }
    virtual void setInfoRow(InfoRow* row);
    virtual int getType() const { return _kind; }
    virtual engine::LabelAtlas* getTimeAtlas() const { return _timeAtlas; }
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void changeAlreadyReadTexture() = 0;

    bool isReadLook() const { return _readLook; }

protected:
    InfoBoard() = default;

    // The background and the parts every board has, in build order; false
    // when the unread background is missing.
    bool initBoard(MenuButtonDelegate* delegate, InfoRow* row, int kind, const char* unreadFrame);
    // The parts after the bar, in build order.
    void buildParts();
    // A sheet picture at `position` as a child of the row; null when missing.
    engine::Sprite* addPicture(const std::string& frameName, const engine::Vec2& anchor, const engine::Vec2& position);
    // A row button reporting to the panel, at `position`; null when missing.
    MenuButton* addButton(const char* frameName, int tag, const engine::Vec2& position);
    // A sprite of the row's prerendered text, anchor (0, 0), retained; null without one.
    engine::Sprite* createTextLabel() const;
    // The read or unread background by the row's status.
    void showReadLook();
    static void touchButtons(std::initializer_list<MenuButton*> buttons, bool on);

    MenuButtonDelegate* _delegate = nullptr;  // not retained
    bool _readLook = false;
    // Retained, so that a board outlives a reload that replaced the notices.
    InfoRow* _infoRow = nullptr;
    int _kind = kKindNews;
    engine::LabelAtlas* _timeAtlas = nullptr;  // retained

private:
    std::string _unreadFrame;
};
