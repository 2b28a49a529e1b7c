/*
 * Runs the screen where a player either makes an account or takes over an old one. The restore
 * board hangs on the name board as its child, so one move action slides both. A button press
 * checks the typed text and sends a request; the answer must hold an account before it fills the
 * game core, is stored on the device and leads to the home scene. _nameBoardActive decides which
 * board gets its touches back, and touches go off before a slide or an edit and come on again
 * after it. The account is stored only after the core is filled, because the stored values are
 * read from the player.
 */
#include "scene/SignUpScene.h"

#include <cstring>
#include <new>
#include <string>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/MessageLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "Util/WindowUtility.h"
#include "bridge/KeychainEntries.h"
#include "bridge/NativeCodeKeychain.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Transition.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "model/FavoriteManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/SelfGameScene.h"

using dovunative::NativeCodeKeychain;
using dovunative::NativeCodeLauncher;

namespace {

constexpr char kSheetPlist[] = "sheet_signup.plist";
constexpr char kSheetTexture[] = "sheet_signup.png";
constexpr float kSlideSeconds = 0.4f;
constexpr float kSceneFadeSeconds = 0.6f;
// Names, user codes and passwords are all 8 characters at most.
constexpr int kBoxLetters = 8;
// For the restore board this is also the exact length: _restoreAccount turns away anything shorter
// or longer, while kBoxLetters only caps what can be typed.
constexpr int kRestoreLetters = 8;

// Ids for Language::lan. The texts of 40 and 41 go through withLetterCount, which fills their "%d"
// with the required length.
constexpr int kMessageRequestFailed = 38;
constexpr int kMessageConnectionFailed = 39;
constexpr int kMessageUserCodeLength = 40;
constexpr int kMessagePasswordLength = 41;

// The hint records that an account made here never needs.
const char* const kHintsSkippedAtSignUp[] = {PNRecordKeys::kWaterboxAdd1, PNRecordKeys::kLightAdd1,
                                             PNRecordKeys::kBoxAdd1};
// The hint records a restored account has seen on its old device.
const char* const kHintsSeenBeforeRestore[] = {PNRecordKeys::kFavoriteRankingPage, PNRecordKeys::kFavoriteMethod,
                                               PNRecordKeys::kDailyMission, PNRecordKeys::kGoldFish};

// The number is put in by text replacement, not by printf, so a translation may place "%d"
// anywhere. With kRestoreLetters at 8 the player reads the digit 8 in its place.
std::string withLetterCount(int messageId) {
    return AppToolBox::fillPlaceholder(Language::lan(messageId), "%d", std::to_string(kRestoreLetters));
}

}  // namespace

engine::Scene* SignUpScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    SignUpScene* layer = SignUpScene::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

// The sheet has to be loaded before init, which builds boards, boxes and buttons by frame name.
// Releasing the core first makes the next sharedGameCore call start a new one, so nothing of an
// earlier account mixes with the answer that _takeAnswer puts in.
SignUpScene::SignUpScene() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheetPlist, kSheetTexture);
    GameCore::releaseGameCore();
    GameCore::sharedGameCore();
}

SignUpScene::~SignUpScene() {
    Server* server = Server::sharedServer();
    // Another scene may have registered itself with the server client by the time this one is
    // destroyed. Clearing the delegate without the comparison would cut that scene off from its
    // reports.
    if (server->getDelegate() == this) server->setDelegate(nullptr);
}

// Makes a box that is not yet placed or added; the caller does both, and must check for null
// first. The box starts with touches off, and onEnterTransitionDidFinish or _touchOnActiveBoard
// turns them on.
engine::EditBox* SignUpScene::_createEditBox(engine::EditBoxInputMode mode) {
    const engine::Size size(WindowUtility::resizeX(280), WindowUtility::resizeY(46));
    engine::EditBox* box = engine::EditBox::create(size, engine::Scale9Sprite::createWithSpriteFrameName("bg_name.png"));
    if (!box) return nullptr;
    box->setFontColor(engine::Color3B(0, 0, 0));
    box->setPlaceHolder("");
    box->setMaxLength(kBoxLetters);
    box->setFont("Arial", static_cast<int>(WindowUtility::resizeX(27)));
    box->setReturnType(engine::KeyboardReturnType::DONE);
    box->setInputMode(mode);
    box->setDelegate(this);
    box->setTouchEnabled(false);
    return box;
}

// The tag is how the button is found again, by getButton, and how delegateClickedMenuButton tells
// the presses apart, so no pointer to it is kept. Like the boxes, it starts with touches off.
MenuButton* SignUpScene::_addButton(engine::Sprite* board, int tag, const char* frame, const engine::Vec2& position) {
    MenuButton* button = MenuButton::createWithSpriteFrameName(frame, this);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setPosition(position);
    button->touchOff();
    board->addChild(button);
    return button;
}

bool SignUpScene::init() {
    if (!engine::Layer::init()) return false;
    for (const char* hint : kHintsSkippedAtSignUp) PNRecordIO::write(hint, 1);
    _nameBoardActive = true;

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const std::string backgroundFile = "bg_newgame.png";
    if (engine::Sprite* background = engine::Sprite::create(backgroundFile)) {
        background->setPosition(window.width / 2, window.height / 2);
        addChild(background);
        // The sprite keeps its texture; the cache need not.
        engine::TextureCache::getInstance()->removeTextureForKey(backgroundFile);
    }

    _nameBoard = engine::Sprite::createWithSpriteFrameName("board_newgame.png");
    // An empty sprite stands in when the frame cannot be found, because the code below and
    // _slideTo use the board without a null check.
    if (!_nameBoard) _nameBoard = engine::Sprite::create();
    _nameBoard->setPosition(window.width / 2, window.height / 2 + WindowUtility::resizeY(49));
    addChild(_nameBoard);
    const engine::Size nameSize = _nameBoard->getContentSize();

    // The name box sits further right for Japanese, at 264 instead of 234 before scaling. The
    // place is kept in a member because _touchOnActiveBoard sets it again.
    const bool japanese = std::strcmp(Language::lanIdentifier(), "ja") == 0;
    _nameBoxPosition = engine::Vec2(WindowUtility::resizeX(japanese ? 264 : 234), WindowUtility::resizeY(212));
    _nameBox = _createEditBox(engine::EditBoxInputMode::SINGLE_LINE);
    if (_nameBox) {
        _nameBox->setPosition(_nameBoxPosition);
        _nameBoard->addChild(_nameBox);
    }
    _addButton(_nameBoard, kTagOk, "btn_ok.png", engine::Vec2(nameSize.width / 2, WindowUtility::resizeY(90)));
    _addButton(_nameBoard, kTagConvert, "btn_convert.png",
               engine::Vec2(nameSize.width / 2, nameSize.height / 2 - WindowUtility::resizeY(300)));

    _restoreBoard = engine::Sprite::createWithSpriteFrameName("board_convert_in2.png");
    if (!_restoreBoard) _restoreBoard = engine::Sprite::create();
    const engine::Size restoreSize = _restoreBoard->getContentSize();
    // The position counts from the name board's left edge and puts the restore board one window
    // width to the right of the name board's centre, with the top edges level. For a window 640
    // wide and a name board 500 wide, the name board's centre is at 320 and its left edge at 70,
    // so the restore board's centre is at 70 + 640 + 250 = 960, off the screen.
    _restoreBoard->setPosition(window.width + nameSize.width / 2, nameSize.height - restoreSize.height / 2);
    _nameBoard->addChild(_restoreBoard);

    _codeBoxPosition = engine::Vec2(restoreSize.width / 2, WindowUtility::resizeY(322));
    _passwordBoxPosition = engine::Vec2(restoreSize.width / 2, WindowUtility::resizeY(202));
    _codeBox = _createEditBox(engine::EditBoxInputMode::DECIMAL);
    if (_codeBox) {
        _codeBox->setPosition(_codeBoxPosition);
        _restoreBoard->addChild(_codeBox);
    }
    _passwordBox = _createEditBox(engine::EditBoxInputMode::DECIMAL);
    if (_passwordBox) {
        _passwordBox->setPosition(_passwordBoxPosition);
        _restoreBoard->addChild(_passwordBox);
    }
    _addButton(_restoreBoard, kTagRestore, "btn_ok.png",
               engine::Vec2(0.7f * nameSize.width, WindowUtility::resizeY(90)));
    _addButton(_restoreBoard, kTagCancel, "btn_cancel.png",
               engine::Vec2(0.3f * nameSize.width, WindowUtility::resizeY(90)));

    _networkLayer = NetworkLayer::create(this);
    if (_networkLayer) addChild(_networkLayer);
    _messageLayer = MessageLayer::create(this);
    if (_messageLayer) addChild(_messageLayer);

    // Registration comes last, when the indicator and message layers that the server reports use
    // have been set up.
    Server::sharedServer()->setDelegate(this);
    return true;
}

// Only the name board wakes up here. The restore board is still off the screen, and its inputs
// stay off until _restoreBoardArrived.
void SignUpScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (_nameBox) _nameBox->setTouchEnabled(true);
    if (MenuButton* ok = getButton(kTagOk)) ok->touchOn();
    if (MenuButton* convert = getButton(kTagConvert)) convert->touchOn();
}

// The OK and convert tags are looked up on the name board and any other tag on the restore board.
// An unknown tag, a missing button or a board not yet built gives null, so callers check the
// result.
MenuButton* SignUpScene::getButton(int tag) const {
    engine::Sprite* board = tag == kTagOk || tag == kTagConvert ? _nameBoard : _restoreBoard;
    return board ? dynamic_cast<MenuButton*>(board->getChildByTag(tag)) : nullptr;
}

// --- edit boxes

void SignUpScene::editBoxEditingDidBegin(engine::EditBox*) { _touchOffAll(); }

// The touch that ended the editing is still being handed out: the board takes
// touches from the next frame, so that this one presses no button.
void SignUpScene::editBoxEditingDidEnd(engine::EditBox*) {
    scheduleOnce(schedule_sel(SignUpScene::_editingEnded), 0.f);
}

void SignUpScene::_editingEnded(float) {
    // When the player goes straight from one box to another, the first box's end has scheduled
    // this call while the second is already being edited. Touches then stay off, and the end of
    // the second edit schedules the call again.
    engine::EditBox* editing = engine::EditBox::getEditingBox();
    if (editing == _nameBox || editing == _codeBox || editing == _passwordBox) return;
    _touchOnActiveBoard();
}

// Typing needs no reaction, since _createAccount and _restoreAccount read the text from the boxes
// when their button is pressed.
void SignUpScene::editBoxTextChanged(engine::EditBox*, const std::string&) {}

void SignUpScene::editBoxReturn(engine::EditBox*) {}

void SignUpScene::_touchOffAll() {
    for (engine::EditBox* box : {_nameBox, _codeBox, _passwordBox}) {
        if (box) box->setTouchEnabled(false);
    }
    for (int tag : {kTagOk, kTagConvert, kTagRestore, kTagCancel}) {
        if (MenuButton* button = getButton(tag)) button->touchOff();
    }
}

// This only turns inputs on. The other board's inputs are off because _touchOffAll ran before the
// slide or the edit, so a new caller has to keep that order and set _nameBoardActive first.
void SignUpScene::_touchOnActiveBoard() {
    struct PlacedBox {
        engine::EditBox* box;
        engine::Vec2 position;
    };
    const PlacedBox nameBoxes[] = {{_nameBox, _nameBoxPosition}};
    const PlacedBox restoreBoxes[] = {{_codeBox, _codeBoxPosition}, {_passwordBox, _passwordBoxPosition}};
    const int nameButtons[] = {kTagOk, kTagConvert};
    const int restoreButtons[] = {kTagRestore, kTagCancel};
    if (_nameBoardActive) {
        for (const PlacedBox& placed : nameBoxes) {
            if (!placed.box) continue;
            placed.box->setTouchEnabled(true);
            placed.box->setPosition(placed.position);
        }
    } else {
        for (const PlacedBox& placed : restoreBoxes) {
            if (!placed.box) continue;
            placed.box->setTouchEnabled(true);
            placed.box->setPosition(placed.position);
        }
    }
    for (int tag : _nameBoardActive ? nameButtons : restoreButtons) {
        if (MenuButton* button = getButton(tag)) {
            button->touchOn();
            // The board may have slid since the button last took touches, so its bounding box is
            // refreshed once the board has come to rest.
            button->refreshFixBoundingBox();
        }
    }
}

// --- buttons

void SignUpScene::delegateClickedMenuButton(engine::Sprite* button) {
    switch (button->getTag()) {
        case kTagOk:
            _createAccount();
            break;
        case kTagConvert:
            _slideTo(true);
            break;
        case kTagRestore:
            _restoreAccount();
            break;
        case kTagCancel:
            _slideTo(false);
            break;
        default:
            break;
    }
}

void SignUpScene::delegate_closedMessageBoard() {}

// validateName returns null for a name it accepts and otherwise the text to show. The signUp call
// is not given the name, so the name is set on the core's player beforehand. After a failed
// request the next try simply sets it again.
void SignUpScene::_createAccount() {
    const std::string name = _nameBox ? _nameBox->getText() : "";
    if (engine::String* problem = Player::validateName(name)) {
        _showMessage(problem->getString());
        return;
    }
    GameCore::sharedGameCore()->getPlayer()->setName(name);
    Server::sharedServer()->signUp(this, jsonhandler_sel(SignUpScene::responsedPlayerData));
}

// Both lengths are checked on the device, so a wrong one costs no request. A code of "1234567"
// counts 7, not 8, and brings up message 40. The code is checked first, so when both are wrong the
// player sees only the message about the code.
void SignUpScene::_restoreAccount() {
    const std::string code = _codeBox ? _codeBox->getText() : "";
    const std::string password = _passwordBox ? _passwordBox->getText() : "";
    if (AppToolBox::UTF8Len(code) != kRestoreLetters) {
        _showMessage(withLetterCount(kMessageUserCodeLength));
        return;
    }
    if (AppToolBox::UTF8Len(password) != kRestoreLetters) {
        _showMessage(withLetterCount(kMessagePasswordLength));
        return;
    }
    Server::sharedServer()->signRestore(engine::String::create(code), engine::String::create(password), this,
                                        jsonhandler_sel(SignUpScene::responsedSuccessRestore));
}

// Moves the name board by a full window width. With a window 640 wide it goes from x 320 to -320,
// which brings the restore board from 960 to 320, the middle. Touches stay off during the move,
// and _nameBoardActive keeps naming the old board until the arrival callback changes it.
void SignUpScene::_slideTo(bool restoreBoard) {
    _touchOffAll();
    const float width = engine::Director::getInstance()->getWinSize().width;
    const engine::Vec2 target(restoreBoard ? -width / 2 : width / 2, _nameBoard->getPositionY());
    engine::SEL_CallFunc arrived =
        restoreBoard ? callfunc_sel(SignUpScene::_restoreBoardArrived) : callfunc_sel(SignUpScene::_nameBoardArrived);
    _nameBoard->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, target),
                                                   engine::CallFunc::create(this, arrived)));
}

void SignUpScene::_restoreBoardArrived() {
    _nameBoardActive = false;
    _touchOnActiveBoard();
}

void SignUpScene::_nameBoardArrived() {
    _nameBoardActive = true;
    _touchOnActiveBoard();
}

// --- answers

bool SignUpScene::_answerHoldsAccount(const JsonMap& response) {
    int id = 0;
    std::string code;
    // The id is read before the code, and an id of 0 or an empty code counts as no account. Both
    // answers are checked here before _takeAnswer, so a refused one leaves the sheet, the keychain
    // and the core as they were.
    if (readJsonInt(response, "member_id", id) && id != 0 && readJsonString(response, "code", code) &&
        !code.empty()) {
        return true;
    }
    _showVerdict(Language::lan(kMessageRequestFailed));
    return false;
}

// After this the sign-up frames are gone from the cache, so no part of this screen can be built by
// frame name any more; both callers go on to the home scene. An answer without "s_code" writes no
// secret. The core is filled last, and _storeAccount and the steps after it depend on that.
void SignUpScene::_takeAnswer(const JsonMap& response) {
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheetPlist);
    SelfGameScene::loadSpriteFrameCache();
    std::string secret;
    if (readJsonString(response, "s_code", secret)) NativeCodeKeychain::saveData(secret, KeychainEntries::kAccountSecret);
    GameCore::sharedGameCore()->initSetUp(response);
}

// Id and code come from the player, not from the answer, so this has to follow _takeAnswer, whose
// initSetUp call hands the answer to the core.
void SignUpScene::_storeAccount() {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    PNRecordIO::write(PNRecordKeys::kMemberId, player->getId());
    NativeCodeKeychain::saveData(player->getCode(), KeychainEntries::kMemberCode);
}

void SignUpScene::responsedPlayerData(JsonMap response) {
    if (!_answerHoldsAccount(response)) return;
    _takeAnswer(response);
    NativeCodeLauncher::initPaymentObserver();
    _storeAccount();
    // A new account has its history written with zeros, where responsedSuccessRestore passes the
    // answer to initHistory instead.
    GameCore::sharedGameCore()->getFavoriteManager()->writeHistoryPlist(0, 0, false);
    _goToHome();
}

// Follows the same path as responsedPlayerData, with extra steps for what the old account brings
// along. These work on the filled core, so they must stay behind _takeAnswer.
void SignUpScene::responsedSuccessRestore(JsonMap response) {
    if (!_answerHoldsAccount(response)) return;
    _takeAnswer(response);
    GameCore* core = GameCore::sharedGameCore();
    if (WaterBoxManager* waterBoxes = core->getWaterBoxManager_I()) {
        if (engine::Array* all = waterBoxes->getWaterboxes()) {
            // The cast is unchecked, so the array may hold nothing but WaterBox objects. A missing
            // manager or array just skips the step.
            for (engine::Ref* each : *all) static_cast<WaterBox*>(each)->setReservedCap(true);
        }
    }
    core->overLevel99Data(response);
    NativeCodeLauncher::initPaymentObserver();
    _storeAccount();
    _skipSeenHints();
    core->getFavoriteManager()->initHistory(response, false);
    _goToHome();
}

void SignUpScene::_skipSeenHints() {
    GameCore* core = GameCore::sharedGameCore();
    // This record depends on what the core reports, so the method must run after the core is
    // filled. The four records in the loop below are written without a condition.
    if (core->haveFinishedDropItemHelp()) PNRecordIO::write(PNRecordKeys::kDropitemHelp, 1);
    core->showedFriendHelp();
    core->showedChallengeHelp();
    for (const char* hint : kHintsSeenBeforeRestore) PNRecordIO::write(hint, 1);
}

// The home scene is made before anything is replaced. If that fails, the current scene simply
// stays on.
void SignUpScene::_goToHome() {
    engine::Scene* home = SelfGameScene::scene();
    if (!home) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kSceneFadeSeconds, home));
}

// --- server client reports

void SignUpScene::_stopIndicator() {
    if (_networkLayer) _networkLayer->end();
}

void SignUpScene::_showMessage(const std::string& text) {
    if (_messageLayer) _messageLayer->showMessage(text, nullptr, nullptr);
}

// The indicator is stopped first because a failure report may arrive while it is still running
// from delegate_startRequestIndicator.
void SignUpScene::_showVerdict(const std::string& text) {
    _stopIndicator();
    _showMessage(text);
}

void SignUpScene::_openStorePage(engine::Ref*) { NativeCodeLauncher::versionup(); }

void SignUpScene::delegate_startRequestIndicator() {
    if (_networkLayer) _networkLayer->start();
}

void SignUpScene::delegate_requestSuccess() { _stopIndicator(); }

void SignUpScene::delegate_requestFailed(const std::string& message) { _showVerdict(message); }

// The text that comes with this report is dropped in favour of the device's own message 39; the
// other failure reports show the text they are given.
void SignUpScene::delegate_reboot(const std::string&) { _showVerdict(Language::lan(kMessageConnectionFailed)); }

void SignUpScene::delegage_offline(const std::string& message) { _showVerdict(message); }

void SignUpScene::delegate_maintenance(const std::string& message) { _showVerdict(message); }

// Of the server reports, this is the only one whose message carries a callback, so it calls
// showMessage itself instead of going through _showVerdict.
void SignUpScene::delegate_update(const std::string& message) {
    _stopIndicator();
    if (_messageLayer) _messageLayer->showMessage(message, this, callfuncO_sel(SignUpScene::_openStorePage));
}

void SignUpScene::delegate_extend(const std::string& message) { _showVerdict(message); }

void SignUpScene::delegate_end(const std::string& message) { _showVerdict(message); }

void SignUpScene::delegate_stopIndicator() { _stopIndicator(); }
