/*
 * Builds the settings screen anew at each opening, slides it up from below and turns a button's
 * tag into its action. open() clears the last tree, builds a locked one and starts a slide whose
 * callback unlocks the buttons; _close() runs the way back, and its callback frees the tree,
 * sheets and pictures. For push and sound the button's tag holds the state shown and changes with
 * it. Dialogs are children made on first use, and the screen's own buttons stay locked from
 * _openDialog until the dialog reports that it closed.
 */
#include "side/SettingLayer.h"

#include <new>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/Server.h"
#include "network/ServerSettings.h"
#include "side/ReNameLayer.h"
#include "side/RestoreLayer.h"
#include "side/SettingHelpLayer.h"
#include "side/SettingLayerDelegate.h"
#include "side/SettingMoneyHistoryLayer.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr unsigned kButtonCapacity = 29;
constexpr int kTokenEnabled = 1;

constexpr const char* kSettingSheet = "sheet_setting.plist";
constexpr const char* kSettingPicture = "sheet_setting.png";
constexpr const char* kDialogSheet = "sheet_setting_other_01.plist";
constexpr const char* kDialogPicture = "sheet_setting_other_01.png";
constexpr const char* kHelpSheet = "sheet_setting_help.plist";
constexpr const char* kHelpPicture = "sheet_setting_help.png";
constexpr const char* kHelpMenuPicture = "img_help_menu.png";

// The settings' sheets take half the memory in 16-bit colour.
void loadSheet(const char* plist, const char* picture) {
    // The default format applies to textures loaded afterwards in general, so it is set back right
    // after this sheet; otherwise later pictures would lose colour depth too.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, picture);
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
}

// Null counts as height 0, so a missing node shifts the layout or shortens the slide instead of
// stopping it.
float heightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0.f; }

}  // namespace

SettingLayer* SettingLayer::create(SettingLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) SettingLayer();
    if (layer && layer->initWithDelegate(delegate)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool SettingLayer::initWithDelegate(SettingLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    // Only a hidden, empty layer is made here; the sheet and the buttons come with open().
    setVisible(false);
    return true;
}

// --- building

void SettingLayer::generateLayer() {
    // Must come first: the sprites below are looked up by frame names from this sheet.
    loadSheet(kSettingSheet, kSettingPicture);
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    _background = ModalBackdrop::fileOrEmpty("bg_shop_sea.png");
    _background->setPosition(window.width / 2, window.height / 2);
    addChild(_background);
    if (engine::Sprite* status = engine::Sprite::createWithSpriteFrameName("bg_shop_status.png")) {
        // The top centre anchor sets the status picture flush with the background's upper edge.
        status->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        status->setPosition(_background->getContentSize().width / 2, _background->getContentSize().height);
        _background->addChild(status);
    }

    _board = ModalBackdrop::spriteFrameOrEmpty("bg_setting.png");
    _board->setPosition(window.width / 2, window.height / 2);
    addChild(_board);
    _buttonBatchNode = engine::SpriteBatchNode::create(kSettingPicture, kButtonCapacity);
    // Without the sheet's picture the buttons that exist sit on the board.
    engine::Node* buttons = _buttonBatchNode ? static_cast<engine::Node*>(_buttonBatchNode) : _board;
    if (_buttonBatchNode) _board->addChild(_buttonBatchNode);

    const float boardWidth = _board->getContentSize().width;
    const float top = WindowUtility::resizeY(524);
    const float gapX = WindowUtility::resizeX(12);
    const float gapY = WindowUtility::resizeY(12);
    // This sprite is only measured and not added. Its size sets the grid for both columns and the
    // rows; without it the size is 0 and only the gaps keep the buttons apart.
    const engine::Sprite* pushLook = engine::Sprite::createWithSpriteFrameName("btn_push_on.png");
    const float buttonHeight = heightOf(pushLook);
    const float buttonWidth = pushLook ? pushLook->getContentSize().width : 0.f;
    // The centres lie half a button and one gap from the middle. With a board 600 wide, buttons
    // 200 wide and a gap of 12, they are at 188 and 412, which leaves 24 between the columns.
    const float leftX = boardWidth / 2 - gapX - buttonWidth / 2;
    const float rightX = boardWidth / 2 + gapX + buttonWidth / 2;

    // Push and sound are added in their "on" look and corrected at once by the switch call that
    // follows. If the state is on, that call finds no button with the "off" tag and changes
    // nothing.
    _addButton(buttons, "btn_push_on.png", kPushOnTag, leftX, top - buttonHeight / 2);
    _switchPushButton();
    _addButton(buttons, "btn_sound_on.png", kSoundOnTag, rightX, top - buttonHeight / 2);
    _switchSoundButton();

    struct Row {
        const char* leftFrame;
        int leftTag;
        const char* rightFrame;
        int rightTag;
    };
    const Row rows[] = {
        {"btn_name_setting.png", kNameTag, "btn_convert_setting.png", kTransferCodeTag},
        {"btn_help.png", kHelpTag, "btn_policy.png", kTermsTag},
        {"btn_privacy_policy.png", kPrivacyTag, "btn_act_commercial.png", kCommercialActTag},
        {"btn_act_settlement.png", kSettlementActTag, "btn_report.png", kMoneyHistoryTag},
    };
    for (int r = 1; r <= 4; ++r) {
        // Row 0 is the push and sound pair above. With top 524, height 60 and gap 12 its centre is
        // 494, and row 1 gives 524 - 90 - 12 = 422, one height and one gap lower.
        const float y = top - (static_cast<float>(r) + 0.5f) * buttonHeight - static_cast<float>(r) * gapY;
        const Row& row = rows[r - 1];
        _addButton(buttons, row.leftFrame, row.leftTag, leftX, y);
        _addButton(buttons, row.rightFrame, row.rightTag, rightX, y);
    }

    // The same formula with r = 5; the numbers above give 524 - 330 - 60 = 134.
    const float bottomY = top - 5.5f * buttonHeight - 5 * gapY;
    _addButton(buttons, "btn_leader_board.png", kLeaderboardTag, boardWidth / 2 + WindowUtility::resizeX(50), bottomY);
    _addButton(buttons, "btn_developer_app.png", kDeveloperAppsTag, boardWidth / 2 + WindowUtility::resizeX(132),
               bottomY);
    // Added to the board directly, so it is not bound to the batch node's single picture.
    _addButton(_board, "btn_tw.png", kShareTag, boardWidth / 2 + WindowUtility::resizeX(212), bottomY);
    _addButton(buttons, "btn_review.png", kReviewTag, boardWidth / 2 + WindowUtility::resizeX(292), bottomY);

    const engine::Vec2 board = _board->getPosition();
    const engine::Size boardSize = _board->getContentSize();
    // The close button is a child of the layer, not of the board, so its place is worked out from
    // the board's centre to the upper right corner. Its tag is handled by the default case of
    // delegateClickedMenuButton.
    _closeButton = _addButton(this, "btn_cancel_shop.png", kCloseTag,
                              board.x + boardSize.width / 2 - WindowUtility::resizeX(6),
                              board.y + boardSize.height / 2 - WindowUtility::resizeY(18));

    menuButtonLock();
    // The slide starts one background height below the final place; open() shows the layer and
    // moves it to 0.
    setPositionY(-heightOf(_background));
    setVisible(false);
}

MenuButton* SettingLayer::_addButton(engine::Node* parent, const char* frameName, int tag, float x, float y) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frameName, this);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setPosition(x, y);
    parent->addChild(button);
    // A button of another picture than the batch node's stays on the board.
    if (!button->getParent()) _board->addChild(button);
    // getButton searches this list, so a button left out of it could not be found by tag or
    // switched.
    _menuButtonList->addObject(button);
    return button;
}

// Finds the first button with the tag. Since push and sound change their tags, they are found only
// by the tag of their present state; otherwise the result is null.
MenuButton* SettingLayer::getButton(int tag) const {
    for (engine::Ref* object : *_menuButtonList) {
        auto* button = dynamic_cast<MenuButton*>(object);
        if (button && button->getTag() == tag) return button;
    }
    return nullptr;
}

void SettingLayer::_switchButton(int fromTag, int toTag, const char* frameName) {
    MenuButton* button = getButton(fromTag);
    // No button with `fromTag` usually means that the wanted state is already shown, so repeated
    // calls are harmless. If only the frame is missing, the tag still changes and the old picture
    // stays.
    if (!button) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        button->setDisplayFrame(frame);
    }
    button->setTag(toTag);
}

void SettingLayer::_switchPushButton() {
    if (GameCore::sharedGameCore()->getPlayer()->getTokenEnable() == kTokenEnabled) {
        _switchButton(kPushOffTag, kPushOnTag, "btn_push_on.png");
    } else {
        _switchButton(kPushOnTag, kPushOffTag, "btn_push_off.png");
    }
}

void SettingLayer::_switchSoundButton() {
    if (Sound::isSoundOn()) {
        _switchButton(kSoundOffTag, kSoundOnTag, "btn_sound_on.png");
    } else {
        _switchButton(kSoundOnTag, kSoundOffTag, "btn_sound_off.png");
    }
}

// --- opening and closing

void SettingLayer::open() {
    // While this is false the back key is ignored, so the screen cannot be closed halfway through
    // its slide in.
    _open = false;
    // A slide still under way would end on the new board.
    stopAllActions();
    destoryLayer();
    generateLayer();
    setVisible(true);
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, 0)),
                                       engine::CallFunc::create(this, callfunc_sel(SettingLayer::callback_opened))));
}

void SettingLayer::callback_opened() {
    _open = true;
    if (_delegate) _delegate->delegate_openedSettingLayer();
    // Unlocked only now that the layer has stopped moving. The touch boxes are refreshed because
    // the buttons were built a whole background height lower.
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
}

void SettingLayer::_close() {
    // Cleared at once, so that another press of the back key during the slide does not start a
    // second close.
    _open = false;
    if (_delegate) _delegate->delegate_willCloseSettingLayer();
    menuButtonLock();
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, -heightOf(_background))),
                                       engine::CallFunc::create(this, callfunc_sel(SettingLayer::callback_closed))));
}

void SettingLayer::callback_closed() {
    setVisible(false);
    // The tree is removed before the owner is told, so the owner's callback finds the screen
    // already empty. The slide out needed the height of `_background`, so this cannot move into
    // _close().
    destoryLayer();
    dovunative::NativeCodeLauncher::releaseMemory();
    if (_delegate) _delegate->delegate_closedSettingLayer();
}

void SettingLayer::destoryLayer() {
    // The button list and the tree go before the pictures and frames that their sprites were
    // using.
    _menuButtonList->removeAllObjects();
    removeAllChildrenWithCleanup(true);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const char* picture : {kSettingPicture, kDialogPicture, kHelpPicture, kHelpMenuPicture}) {
        textures->removeTextureForKey(picture);
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {kSettingSheet, kDialogSheet, kHelpSheet}) frames->removeSpriteFramesFromFile(sheet);
    // These pointed into the tree just removed. Null dialog pointers also make _openDialog create
    // new dialogs after the next opening.
    _background = nullptr;
    _buttonBatchNode = nullptr;
    _board = nullptr;
    _closeButton = nullptr;
    _reNameLayer = nullptr;
    _restoreLayer = nullptr;
    _settingMoneyHistoryLayer = nullptr;
    _settingHelpLayer = nullptr;
}

void SettingLayer::keyBackClickedForLayer() {
    if (!_open) return;
    // One press closes one thing: a visible dialog first, and the screen itself only when none is
    // showing.
    if (_reNameLayer && _reNameLayer->isVisible()) {
        _reNameLayer->close();
    } else if (_restoreLayer && _restoreLayer->isVisible()) {
        _restoreLayer->close();
    } else if (_settingMoneyHistoryLayer && _settingMoneyHistoryLayer->isVisible()) {
        _settingMoneyHistoryLayer->close();
    } else if (_settingHelpLayer && _settingHelpLayer->isVisible()) {
        _settingHelpLayer->close();
    } else {
        _close();
    }
}

// --- buttons

void SettingLayer::delegateClickedMenuButton(engine::Sprite* sprite) {
    switch (sprite->getTag()) {
    case kPushOnTag:
    case kPushOffTag:
        // The button changes only by the server's answer.
        Server::sharedServer()->toggleTokenEnable(this, jsonhandler_sel(SettingLayer::_toggleTokenEnable));
        break;
    case kSoundOnTag:
        // The sound is switched first because _switchSoundButton reads the state back. The button
        // then carries kSoundOffTag, so the next tap takes the other case.
        Sound::switchSound(false);
        _switchSoundButton();
        break;
    case kSoundOffTag:
        Sound::switchSound(true);
        _switchSoundButton();
        break;
    case kNameTag:
        _openDialog(_reNameLayer, kDialogSheet, kDialogPicture);
        break;
    case kTransferCodeTag:
        _openDialog(_restoreLayer, kDialogSheet, kDialogPicture);
        break;
    case kHelpTag:
        _openDialog(_settingHelpLayer, kHelpSheet, kHelpPicture);
        break;
    case kTermsTag:
        _openWebPage("legal.php", 83);
        break;
    case kPrivacyTag:
        _openWebPage("policy.php", 84);
        break;
    case kCommercialActTag:
        _openWebPage("tokutei.php", 85);
        break;
    case kSettlementActTag:
        _openWebPage("shikin.php", 86);
        break;
    case kMoneyHistoryTag:
        // This dialog is opened without loading a sheet for it.
        _openDialog(_settingMoneyHistoryLayer, nullptr, nullptr);
        break;
    case kLeaderboardTag:
        GameCore::sharedGameCore()->changeStatusToInvalidForegroundRequest();
        dovunative::NativeCodeLauncher::showRankings();
        break;
    case kDeveloperAppsTag:
        dovunative::NativeCodeLauncher::showApps();
        break;
    case kShareTag:
        GameCore::sharedGameCore()->changeStatusToInvalidForegroundRequest();
        dovunative::NativeCodeLauncher::twitter("", GameCore::sharedGameCore()->getPlayer()->getLevel());
        break;
    case kReviewTag:
        dovunative::NativeCodeLauncher::review();
        break;
    default:
        // The close button ends up here, as does any tag without a case of its own.
        _close();
        break;
    }
}

void SettingLayer::_toggleTokenEnable(JsonMap response) {
    // The player takes in the answer first, since the button is drawn from the player's value. If
    // that value did not change, the button stays as it is.
    GameCore::sharedGameCore()->getPlayer()->checkTokenEnable(response);
    _switchPushButton();
}

std::string SettingLayer::sitePageUrl(const std::string& page) {
    std::string base = ServerSettings::getGameServerBaseUrl();
    if (base.empty()) return std::string();
    // Avoids a double slash. With base "B/", language "en" and page "legal.php" the result is
    // "B/site/en/legal.php"; a base without the slash gives the same.
    if (base.back() == '/') base.pop_back();
    return base + "/site/" + Language::lanIdentifier() + "/" + page;
}

// `titleMessage` is the number of a text in Language, which becomes the title of the web view.
void SettingLayer::_openWebPage(const char* page, int titleMessage) {
    const std::string url = sitePageUrl(page);
    // No usable server address: there is no page to show.
    if (url.empty()) return;
    GameCore::sharedGameCore()->changeStatusToInvalidForegroundRequest();
    dovunative::NativeCodeLauncher::openWebView(url, Language::lan(titleMessage));
}

// `dialog` is a reference to the layer's own pointer, so the new dialog is remembered and reused
// until destoryLayer clears it.
template <typename Dialog>
void SettingLayer::_openDialog(Dialog*& dialog, const char* plist, const char* picture) {
    // Loaded before the dialog is created and opened, so that its frames are there when it builds
    // itself.
    if (plist) loadSheet(plist, picture);
    // The lock must come before open(): the help browser can report itself closed from inside
    // open(), and a later lock would then stay on.
    menuButtonLock();
    if (!dialog) {
        dialog = Dialog::create(this);
        if (dialog) addChild(dialog);
    }
    if (dialog) {
        dialog->open();
    } else {
        // Without a dialog no closed callback will come, so the lock is taken back here.
        menuButtonUnlock();
    }
}

// This and the three callbacks below undo the lock set by _openDialog.
void SettingLayer::delegate_closedReNameLayer() { menuButtonUnlock(); }

void SettingLayer::delegate_closedRestorLayer() { menuButtonUnlock(); }

void SettingLayer::delegate_closedSettingMoneyHistoryLayer() { menuButtonUnlock(); }

void SettingLayer::delegate_closedSettingHelpLayer() { menuButtonUnlock(); }
