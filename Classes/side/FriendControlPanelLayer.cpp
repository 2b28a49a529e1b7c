/*
 * Builds a hidden panel with five action buttons and a close button, and enables the actions that
 * fit the relation of the game core's visited row. The kActions table drives both init and reload,
 * so a button's pictures, place and enabling relation stay together. A press looks the visited row
 * up afresh and passes it to FriendCloud. Nothing here redraws the buttons after an action, so the
 * owner must call reload.
 */
#include "side/FriendControlPanelLayer.h"

#include <new>

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/VisitRow.h"
#include "side/FriendCloud.h"

namespace {

// An action button: its pictures, its place on the panel (x from the
// panel's middle) and the relation that enables it.
struct ActionButton {
    int tag;
    const char* onFrame;
    const char* offFrame;
    float x;
    float y;
    int status;
};

// Approve and decline share one relation and so light up together; each other relation in the
// table enables a single button.
const ActionButton kActions[] = {
    {FriendControlPanelLayer::kRequestTag, "btn_request_add_l.png", "btn_request_add_l_off.png", 76.f, 167.f,
     OtherPlayerInfo::STATUS_NONE},
    {FriendControlPanelLayer::kRequestCancelTag, "btn_request_cancel_l.png", "btn_request_cancel_l_off.png", -76.f,
     167.f, OtherPlayerInfo::STATUS_REQUEST_SENT},
    {FriendControlPanelLayer::kApprovalOkTag, "btn_add_l.png", "btn_add_l_off.png", 76.f, 254.f,
     OtherPlayerInfo::STATUS_REQUEST_RECEIVED},
    {FriendControlPanelLayer::kApprovalNgTag, "btn_decline_l.png", "btn_decline_l_off.png", -76.f, 254.f,
     OtherPlayerInfo::STATUS_REQUEST_RECEIVED},
    {FriendControlPanelLayer::kDeleteTag, "btn_delete_l.png", "btn_delete_l_off.png", -76.f, 80.f,
     OtherPlayerInfo::STATUS_FRIEND},
};

constexpr char kPanelFrame[] = "bg_visit_friend.png";
constexpr char kCloseFrame[] = "btn_cancel_mini.png";
constexpr float kPanelDropY = 12.f;

// The visited row's relation; -1 without a row or its player.
int visitedStatus() {
    GameCore* core = GameCore::existingGameCore();
    VisitRow* row = core ? core->getVisitRow() : nullptr;
    const OtherPlayerInfo* info = row ? row->getOtherPlayerInfo() : nullptr;
    // -1 equals no relation in kActions, so reload then turns every action button off.
    return info ? info->getStatus() : -1;
}

// A frame that is not in the cache leaves the button with the picture it already has.
void setFrame(MenuButton* button, const char* frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        button->setDisplayFrame(frame);
    }
}

}  // namespace

FriendControlPanelLayer* FriendControlPanelLayer::create(FriendControlPanelLayerDelegate* delegate) {
    FriendControlPanelLayer* layer = new (std::nothrow) FriendControlPanelLayer();
    if (!layer) return nullptr;
    // Handing the layer to the pool before init means a failed init needs no delete: the pool
    // frees it.
    layer->autorelease();
    layer->_delegate = delegate;
    return layer->init() ? layer : nullptr;
}

bool FriendControlPanelLayer::init() {
    if (!MasterLayer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _panel = engine::Sprite::createWithSpriteFrameName(kPanelFrame);
    if (!_panel) return false;
    _panel->setPosition(window.width / 2.f, window.height / 2.f - WindowUtility::resizeY(kPanelDropY));
    addChild(_panel);
    const float width = _panel->getContentSize().width;
    for (const ActionButton& action : kActions) {
        MenuButton* button = MenuButton::createWithSpriteFrameName(action.offFrame, this);
        // A missing picture costs only this one button; getButton later returns null for its tag
        // and the callers skip it.
        if (!button) continue;
        button->setTag(action.tag);
        button->setPosition(width / 2.f + WindowUtility::resizeX(action.x), WindowUtility::resizeY(action.y));
        // Buttons start with the off picture and touches off, because the relation is first read
        // in show.
        button->touchOff();
        _panel->addChild(button);
    }
    if (MenuButton* close = MenuButton::createWithSpriteFrameName(kCloseFrame, this)) {
        close->setTag(kCloseTag);
        close->setPosition(width, _panel->getContentSize().height);
        close->touchOff();
        _panel->addChild(close);
    }
    _panel->setVisible(false);
    return true;
}

MenuButton* FriendControlPanelLayer::getButton(int tag) const {
    return _panel ? dynamic_cast<MenuButton*>(_panel->getChildByTag(tag)) : nullptr;
}

// The panel's own visibility is the state; the layer itself stays visible while the panel is
// hidden.
bool FriendControlPanelLayer::isShowing() const { return _panel && _panel->isVisible(); }

void FriendControlPanelLayer::show() {
    if (!_panel) return;
    _panel->setVisible(true);
    if (MenuButton* close = getButton(kCloseTag)) {
        close->refreshFixBoundingBox();
        close->touchOn();
    }
    reload();
}

void FriendControlPanelLayer::reload() {
    const int status = visitedStatus();
    for (const ActionButton& action : kActions) {
        MenuButton* button = getButton(action.tag);
        if (!button) continue;
        const bool enabled = status == action.status;
        setFrame(button, enabled ? action.onFrame : action.offFrame);
        // Refreshed after the frame change, so that the box is taken from the picture now shown.
        button->refreshFixBoundingBox();
        if (enabled) {
            button->touchOn();
        } else {
            button->touchOff();
        }
    }
}

// Touches go off for all six buttons before the panel is hidden, and the delegate is told last, so
// isShowing is already false when it is called.
void FriendControlPanelLayer::_close() {
    for (int tag : {kCloseTag, kRequestTag, kRequestCancelTag, kApprovalOkTag, kApprovalNgTag, kDeleteTag}) {
        if (MenuButton* button = getButton(tag)) button->touchOff();
    }
    if (_panel) _panel->setVisible(false);
    if (_delegate) _delegate->delegate_clickedCancelButtonFriendControlPanel();
}

void FriendControlPanelLayer::keyBackClickedForLayer() {
    // Without this test, a back key pressed while the panel is hidden would report another close
    // to the delegate.
    if (isShowing()) _close();
}

void FriendControlPanelLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (!button) return;
    // Handled before the row lookup, so the panel can be closed even when there is no visited row.
    if (button->getTag() == kCloseTag) {
        _close();
        return;
    }
    GameCore* core = GameCore::existingGameCore();
    VisitRow* row = core ? core->getVisitRow() : nullptr;
    if (!row) return;
    FriendCloud* friends = FriendCloud::sharedFriendCloud();
    // The results are ignored: a refused action leaves the panel as it was.
    switch (button->getTag()) {
        case kRequestTag: friends->friendRequest(row); break;
        case kRequestCancelTag: friends->friendRequestDelete(row); break;
        case kApprovalOkTag: friends->friendApprovalOk(row); break;
        case kApprovalNgTag: friends->friendApprovalNg(row); break;
        case kDeleteTag: friends->friendDelete(row); break;
        default: break;
    }
}
