/*
 * Builds the home menu board and turns taps on its buttons into delegate calls. A tap on the menu
 * button sets _menuState to kMoving, locks the buttons and starts the slide; the opened and closed
 * callbacks then set the final state and unlock them. Taps during the slide are dropped. The badge
 * numbers are worked out from the player's data when the board is built and again before each
 * opening, not while it stands open.
 */
#include "scene/SelfMenuLayer.h"

#include <new>

#include "Util/MenuButton.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "model/Achievement.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "scene/CountBadge.h"

namespace {

// Shows n on the badge, or hides it below 1.
void drawBadge(engine::Scale9Sprite* badge, engine::LabelAtlas* number, int n) {
    // _addBadge gives null when a badge or its button is missing; such a badge is simply not
    // drawn.
    if (!badge) return;
    if (n < 1) {
        badge->setVisible(false);
        return;
    }
    CountBadge::setCount(badge, number, n);
    badge->setVisible(true);
}

}  // namespace

// Autoreleased before init(), so a layer whose init() fails is freed by the pool and the caller
// gets null.
SelfMenuLayer* SelfMenuLayer::create(MenuLayerDelegate* delegate) {
    SelfMenuLayer* layer = new (std::nothrow) SelfMenuLayer();
    if (!layer) return nullptr;
    layer->autorelease();
    layer->_delegate = delegate;
    return layer->init() ? layer : nullptr;
}

bool SelfMenuLayer::init() {
    if (!MasterLayer::init()) return false;
    _buildBoard("bg_menu.png");
    const char* const frames[] = {"btn_shop.png",  "btn_challenge.png", "btn_feeding.png",
                                  "btn_clean.png", "btn_friend.png",    "btn_setting.png"};
    // Tags follow the order of the pictures: i = 1 gives btn_challenge.png the tag kShopTag + 1,
    // which must equal kChallengeTag. Reordering one list without the other sends taps to the
    // wrong delegate call.
    for (int i = 0; i < 6; ++i) _addBoardButton(frames[i], kShopTag + i, i);
    // The badges come after the buttons, because _addBadge looks its button up by tag.
    _challengeBadge = _addBadge(kChallengeTag, &_challengeBadgeNumber);
    _approvalBadge = _addBadge(kFriendTag, &_approvalBadgeNumber);
    refreshChallengeBadge();
    refreshApprovalBadge();
    _buildMenuButton();
    return true;
}

// The badge becomes a child of the button and sits 10 scaled units in from its top right corner.
// The number may be set even when null is returned, so test the badge, not the number.
engine::Scale9Sprite* SelfMenuLayer::_addBadge(int tag, engine::LabelAtlas** number) {
    MenuButton* button = getButton(tag);
    engine::Scale9Sprite* badge = CountBadge::create(number);
    if (!badge || !button) return nullptr;
    const engine::Size size = button->getContentSize();
    badge->setPosition(size.width - WindowUtility::resizeX(10), size.height - WindowUtility::resizeY(10));
    button->addChild(badge);
    return badge;
}

void SelfMenuLayer::refreshChallengeBadge() {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    Achievement* achievement = player ? player->getAchievement() : nullptr;
    // With 5 cleared and 3 received the badge shows 2; with nothing left to receive, or no player,
    // it is 0 and hidden.
    const int n = achievement ? achievement->countClear() - achievement->countReceived() : 0;
    drawBadge(_challengeBadge, _challengeBadgeNumber, n);
}

void SelfMenuLayer::refreshApprovalBadge() {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    const int n =
        player ? static_cast<int>(player->getFriends(OtherPlayerInfo::STATUS_REQUEST_RECEIVED)->count()) : 0;
    drawBadge(_approvalBadge, _approvalBadgeNumber, n);
}

void SelfMenuLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (_menuState == kMoving) return;
    Sound::button2();
    switch (button->getTag()) {
        case kMenuTag:
            if (_menuState == kOpen) {
                _menuState = kMoving;
                menuButtonLock();
                _close();
            } else {
                refreshChallengeBadge();
                refreshApprovalBadge();
                // State and lock are set before _open(), so they cannot overwrite what its end
                // callback sets.
                _menuState = kMoving;
                menuButtonLock();
                _open();
            }
            return;
        default:
            break;
    }
    if (!_delegate) return;
    switch (button->getTag()) {
        case kShopTag:
            _delegate->delegate_clickedShopButton();
            break;
        case kChallengeTag:
            _delegate->delegate_clickedChallengeButton();
            break;
        case kFoodTag:
            _delegate->delegate_clickedFoodButton();
            break;
        case kCleaningTag:
            _delegate->delegate_clickedCleaningButton();
            break;
        case kFriendTag:
            _delegate->delegate_clickedFriendButton();
            break;
        case kSettingTag:
            _delegate->delegate_clickedSettingButton();
            break;
        default:
            break;
    }
}

void SelfMenuLayer::callfunc_openedMenuBoard() {
    _menuState = kOpen;
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
    // Told last: the home scene steps the tour here, and the tour may then ask for button
    // rectangles.
    if (_delegate) _delegate->delegate_endedOpenMenuBoard();
}

void SelfMenuLayer::callfunc_closedMenuBoard() {
    _menuState = kClosed;
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
    MenuLayer::callfunc_closedMenuBoard();
}

// Running actions are stopped first, or a slide cut short would go on moving the board after
// _placeClosed().
void SelfMenuLayer::closeNoAnimation() {
    if (_board) _board->stopAllActions();
    if (_menuButton) _menuButton->stopAllActions();
    _menuState = kClosed;
    _placeClosed();
    if (_delegate) _delegate->delegate_endedAutoCloseMenuBoard();
}

void SelfMenuLayer::lock() {
    _locked = true;
    menuButtonLock();
    menuButtonRefreshFixBoundingBox();
}

void SelfMenuLayer::unlock() {
    _locked = false;
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
}
