/*
 * Gives a list row its pictures and action buttons. The four setters differ in frame, tag and
 * distance from the right edge; makeButton does the rest, leaving the tag to tell the action and
 * the user object to tell the player. Button positions come from the row's content size, so the
 * background has to be set before a button is placed.
 */
#include "side/FavoriteBoard.h"

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/String.h"
#include "model/FavoriteRow.h"

namespace {
constexpr int kRowButtonPriority = -111;
}  // namespace

FavoriteBoard::~FavoriteBoard() {
    engine::releaseAndClear(_name);
}

// The row holds its own reference to the name, which the destructor gives back.
void FavoriteBoard::setName(engine::String* name) { engine::assignRetained(_name, name); }

void FavoriteBoard::addPicture(const char* frameName, float x, float y) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!picture) return;
    picture->setPosition(x, y);
    addChild(picture);
}

MenuButton* FavoriteBoard::makeButton(const char* frameName, int tag, float x, MenuButtonDelegate* delegate,
                                      FavoriteRow* row) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frameName, delegate);
    if (!button) return nullptr;
    button->changeTouchPriority(kRowButtonPriority);
    // The rows scroll: hit boxes follow at each touch.
    button->autoRefreshFixBoundingBox();
    button->setTag(tag);
    button->setUserObject(row);
    button->setPosition(x, getContentSize().height / 2);
    addChild(button);
    return button;
}

void FavoriteBoard::setVisitButton(MenuButtonDelegate* delegate, FavoriteRow* row) {
    // The old button goes first, so a second call replaces it; if the new one cannot be made, the
    // row is left with none.
    removeButton(_visitButton);
    _visitButton = makeButton("i_btn_visit.png", kTagVisit, getContentSize().width - WindowUtility::resizeX(88),
                              delegate, row);
}

void FavoriteBoard::setRequestButton(MenuButtonDelegate* delegate, FavoriteRow* row) {
    removeButton(_requestButton);
    _requestButton = makeButton("i_btn_request_add.png", kTagRequest,
                                getContentSize().width - WindowUtility::resizeX(200), delegate, row);
}

// Sits 200 units from the right edge, the same place as the request button, so the two would cover
// each other on one row. Reject follows at 312, which is 112 further left.
void FavoriteBoard::setApproveButton(MenuButtonDelegate* delegate, FavoriteRow* row) {
    removeButton(_approveButton);
    _approveButton = makeButton("i_btn_add.png", kTagApprove, getContentSize().width - WindowUtility::resizeX(200),
                                delegate, row);
}

void FavoriteBoard::setRejectButton(MenuButtonDelegate* delegate, FavoriteRow* row) {
    removeButton(_rejectButton);
    _rejectButton = makeButton("i_btn_decline.png", kTagReject, getContentSize().width - WindowUtility::resizeX(312),
                               delegate, row);
}

void FavoriteBoard::removeRequestButton() { removeButton(_requestButton); }

void FavoriteBoard::removeApproveButton() { removeButton(_approveButton); }

void FavoriteBoard::removeRejectButton() { removeButton(_rejectButton); }

// Takes the member itself by reference and leaves it null, so a further call does nothing.
void FavoriteBoard::removeButton(MenuButton*& button) {
    if (!button) return;
    removeChild(button, true);
    button = nullptr;
}
