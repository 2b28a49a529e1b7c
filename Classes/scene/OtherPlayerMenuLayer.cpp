/*
 * Drives the menu shown while visiting another player's aquarium. A tap arrives in
 * delegateClickedMenuButton: a like is handled on the spot, a menu tap starts a slide, and the
 * other board commands go to the delegate. _menuState ties the slide together: _slide sets it to
 * kMoving and locks the buttons, and the callback at the end of the movement sets kOpen or kClosed
 * and unlocks them. A like runs from the question through the server's answer to the aquarium's
 * flag, the button picture and the day's count.
 */
#include "scene/OtherPlayerMenuLayer.h"

#include <new>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/VisitRow.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"

namespace {

constexpr int kAlreadyLikedMessage = 103;
constexpr int kLikeQuestionMessage = 102;
constexpr int kLikesPerDayMessage = 105;

// Null when the manager or the current aquarium is missing, so callers check the result before
// use.
WaterBox* currentWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

}  // namespace

// Autoreleased before init runs, so a failed init needs no delete: null is returned and the pool
// frees the object. The delegate is stored first and is already set while init builds the buttons.
OtherPlayerMenuLayer* OtherPlayerMenuLayer::create(MenuLayerDelegate* delegate) {
    OtherPlayerMenuLayer* layer = new (std::nothrow) OtherPlayerMenuLayer();
    if (!layer) return nullptr;
    layer->autorelease();
    layer->_delegate = delegate;
    return layer->init() ? layer : nullptr;
}

// Looks the relation up anew on each call. A missing visit row or missing player info counts as
// not being a friend.
bool OtherPlayerMenuLayer::_isFriend() {
    VisitRow* row = GameCore::sharedGameCore()->getVisitRow();
    const OtherPlayerInfo* info = row ? row->getOtherPlayerInfo() : nullptr;
    return info && info->getStatus() == OtherPlayerInfo::STATUS_FRIEND;
}

bool OtherPlayerMenuLayer::init() {
    if (!MasterLayer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _buildBoard("bg_visit_menu.png");
    const bool friends = _isFriend();
    _foodButton = _addBoardButton(friends ? "btn_feeding.png" : "btn_feeding_off.png", kFoodTag, 0);
    _cleaningButton = _addBoardButton(friends ? "btn_clean.png" : "btn_clean_off.png", kCleaningTag, 1);
    _friendButton = _addBoardButton("btn_friend.png", kFriendTag, 2);
    _buildMenuButton();

    _homeButton = _addButton(this, "btn_home.png", kHomeTag);
    if (_homeButton) {
        const engine::Size size = _homeButton->getContentSize();
        // The position is that of the button's middle, so half its size is taken off as well. With
        // a window 640 wide, a margin of 20 and a button 100 wide, x is 640 - 20 - 50 = 570 and
        // the right edge lies at 620.
        _homeButton->setPosition(window.width - WindowUtility::resizeX(20) - size.width / 2, size.height / 2);
    }
    WaterBox* waterBox = currentWaterBox();
    const bool liked = waterBox && waterBox->getFavoriteStatus();
    _likeButton = _addButton(this, liked ? "btn_likeit_on.png" : "btn_likeit_off.png", kLikeTag);
    if (_likeButton) {
        const engine::Size size = _likeButton->getContentSize();
        _likeButton->setPosition(WindowUtility::resizeX(510) + size.width / 2,
                                 window.height - WindowUtility::resizeY(24) - size.height / 2);
    }
    return true;
}

// A null button is ignored, and a frame name the cache does not know leaves the old picture in
// place.
void OtherPlayerMenuLayer::_setFrame(MenuButton* button, const char* frameName) {
    if (!button) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        button->setDisplayFrame(frame);
    }
}

// Swaps pictures only; whether the two buttons take touches is settled in unlock, from the same
// relation.
void OtherPlayerMenuLayer::reload() {
    const bool friends = _isFriend();
    _setFrame(_foodButton, friends ? "btn_feeding.png" : "btn_feeding_off.png");
    _setFrame(_cleaningButton, friends ? "btn_clean.png" : "btn_clean_off.png");
}

void OtherPlayerMenuLayer::checkFavoriteButton() {
    WaterBox* waterBox = currentWaterBox();
    _setFrame(_likeButton, waterBox && waterBox->getFavoriteStatus() ? "btn_likeit_on.png" : "btn_likeit_off.png");
}

// The direction is read before _menuState becomes kMoving, since afterwards it could no longer be
// told. From kOpen the board closes; from another state it opens, after reload has matched the
// pictures to the relation.
void OtherPlayerMenuLayer::_slide() {
    const bool open = _menuState == kOpen;
    if (!open) reload();
    _menuState = kMoving;
    menuButtonLock();
    // The like button is no part of the board: it stays usable during the slide.
    if (_likeButton) _likeButton->touchOn();
    if (open) {
        _close();
    } else {
        _open();
    }
}

void OtherPlayerMenuLayer::delegateClickedMenuButton(engine::Sprite* button) {
    GameCore* core = GameCore::sharedGameCore();
    if (button->getTag() == kLikeTag) {
        Sound::button2();
        WaterBox* waterBox = currentWaterBox();
        FavoriteManager* likes = core->getFavoriteManager();
        // The flag is tested before the daily limit, so an aquarium already liked gets its own
        // message even when no likes are left today.
        if (waterBox && waterBox->getFavoriteStatus()) {
            core->showMessage(Language::lan(kAlreadyLikedMessage), 0);
        } else if (likes && likes->canFavoriteToday()) {
            core->showConfirmMessage(Language::lan(kLikeQuestionMessage), this,
                                     callfuncO_sel(OtherPlayerMenuLayer::_choseFavoriteExecute),
                                     callfuncO_sel(OtherPlayerMenuLayer::_choseFavoriteCancel), nullptr);
        } else {
            core->showMessage(Language::lan(kLikesPerDayMessage), 0);
        }
        return;
    }
    // Other taps are dropped until an end callback sets kOpen or kClosed; otherwise a second menu
    // tap could start a new slide in the middle of the first.
    if (_menuState == kMoving) return;
    Sound::button2();
    switch (button->getTag()) {
        case kMenuTag:
            _slide();
            break;
        case kFoodTag:
            if (_delegate) _delegate->delegate_clickedFoodButton();
            break;
        case kCleaningTag:
            if (_delegate) _delegate->delegate_clickedCleaningButton();
            break;
        case kHomeTag:
            if (_delegate) _delegate->delegate_clickedHomeButton();
            break;
        case kFriendTag:
            if (_delegate) _delegate->delegate_clickedFriendButton();
            if (_likeButton) _likeButton->setVisible(true);
            break;
        default:
            break;
    }
}

// The full unlock is used here because the food and cleaning buttons now on show depend on the
// relation.
void OtherPlayerMenuLayer::callfunc_openedMenuBoard() {
    _menuState = kOpen;
    unlock();
}

// Uses menuButtonUnlock rather than unlock, so the friend check is left out. The base class is
// called last and finds the state already closed.
void OtherPlayerMenuLayer::callfunc_closedMenuBoard() {
    _menuState = kClosed;
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
    MenuLayer::callfunc_closedMenuBoard();
}

void OtherPlayerMenuLayer::lock() {
    _locked = true;
    menuButtonLock();
    menuButtonRefreshFixBoundingBox();
}

// The general unlock comes first and the friend check after it, so that food and cleaning end up
// off for a stranger. The bounding boxes are refreshed last, once the touch states are final.
void OtherPlayerMenuLayer::unlock() {
    _locked = false;
    menuButtonUnlock();
    const bool friends = _isFriend();
    for (MenuButton* button : {_foodButton, _cleaningButton}) {
        if (!button) continue;
        if (friends) {
            button->touchOn();
        } else {
            button->touchOff();
        }
    }
    menuButtonRefreshFixBoundingBox();
}

// Runs after a yes to the question. Friend and aquarium are looked up here, not at the tap, and if
// either is missing no request is sent.
void OtherPlayerMenuLayer::_choseFavoriteExecute(engine::Ref*) {
    Player* friendPlayer = GameCore::sharedGameCore()->getFriend();
    WaterBox* waterBox = currentWaterBox();
    if (!friendPlayer || !waterBox) return;
    Server::sharedServer()->favorite(friendPlayer->getId(), waterBox->getWaterBoxId(), this,
                                     jsonhandler_sel(OtherPlayerMenuLayer::_responsedFavorite));
}

void OtherPlayerMenuLayer::_choseFavoriteCancel(engine::Ref*) {}

// An answer without favo_ok changes nothing. Otherwise the flag is set before checkFavoriteButton,
// which reads it to choose the picture. The day's count rises here and not at the question, so a
// cancelled or refused like uses none up.
void OtherPlayerMenuLayer::_responsedFavorite(JsonMap response) {
    if (!hasJsonKey(response, "favo_ok")) return;
    GameCore* core = GameCore::sharedGameCore();
    if (WaterBox* waterBox = currentWaterBox()) waterBox->setFavoriteStatus(true);
    checkFavoriteButton();
    if (FavoriteManager* likes = core->getFavoriteManager()) likes->incrementFavoriteTodayCount();
    core->event();
}
