#pragma once

#include "engine/draw/Sprite.h"

namespace engine {
class String;
}
class FavoriteRow;
class MenuButton;
class MenuButtonDelegate;

// A row of the like lists: another player with a visit button (the request,
// approve and reject buttons exist for rows that offer them). The row record
// rides on each button as its user object.
class FavoriteBoard : public engine::Sprite {
public:
    enum BoardType { kTypeRanking = 0, kTypeHistory = 1 };
    enum ButtonTag { kTagVisit = 101, kTagRequest = 102, kTagApprove = 103, kTagReject = 104 };

    ~FavoriteBoard() override;

    virtual int getMemberId() const { return _memberId; }
    virtual void setMemberId(int memberId) { _memberId = memberId; }
    virtual engine::String* getName() const { return _name; }
    virtual void setName(engine::String* name);
    virtual int getExp() const { return _exp; }
    virtual void setExp(int exp) { _exp = exp; }
    virtual int getType() const { return _type; }
    virtual void lock() = 0;
    virtual void unlock() = 0;

    void setVisitButton(MenuButtonDelegate* delegate, FavoriteRow* row);
    void setRequestButton(MenuButtonDelegate* delegate, FavoriteRow* row);
    void setApproveButton(MenuButtonDelegate* delegate, FavoriteRow* row);
    void setRejectButton(MenuButtonDelegate* delegate, FavoriteRow* row);
    MenuButton* getVisitButton() const { return _visitButton; }
    void removeRequestButton();
    void removeApproveButton();
    void removeRejectButton();

protected:
    explicit FavoriteBoard(int type) : _type(type) {}

    // A sheet picture at a design point of the row; skipped when missing.
    void addPicture(const char* frameName, float x, float y);

private:
    MenuButton* makeButton(const char* frameName, int tag, float x, MenuButtonDelegate* delegate, FavoriteRow* row);
    void removeButton(MenuButton*& button);

    MenuButton* _visitButton = nullptr;    // a child
    MenuButton* _requestButton = nullptr;  // a child
    MenuButton* _approveButton = nullptr;  // a child
    MenuButton* _rejectButton = nullptr;   // a child
    int _memberId = 0;
    engine::String* _name = nullptr;  // retained
    int _exp = 0;
    int _type;
};
