// The home scene's events, level-up and store purchase: what it shows for
// each event of the game core's queue, what each pop-up's close does (which
// decides when the next event shows), and its part in a store purchase.
#include "Util/Language.h"
#include "Util/MessageLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/PNRecordIO.h"
#include "bridge/NativeCodeReachability.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "model/AtlasManager.h"
#include "model/DropItemHolder.h"
#include "model/Event.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "network/Server.h"
#include "scene/SelfGameScene.h"
#include "scene/SelfMenuLayer.h"
#include "scene/WindowMode.h"

namespace {

// Shows the game core's events one at a time and keeps the queue moving. A handler first gives way
// to the tutorial, then opens its pop-up; if the layer is missing it usually runs that pop-up's
// close itself, so the event still ends. Most closes end the event and ask for the next one, while
// the push pop-up leaves that to a later caller or to the answer of its reload. Births, level-up
// and the share answer also ask for the next event when they are done, and the purchase calls
// mainly pass through to the message and network layers.
constexpr int kMessageResumePurchase = 28;
constexpr int kMessageTweetBonus = 82;
constexpr int kTutorialMessageKind = 20;
constexpr char kDailyMission[] = "daily_mission";
constexpr char kTweetBonusKey[] = "t_b_s";

// Turns a null engine string into an empty one, so event fields can be passed on without a check.
std::string text(const engine::String* string) { return string ? string->getString() : std::string(); }

}  // namespace

void SelfGameScene::_stepTutorialByMessage(engine::Ref*) { stepTutorial(); }

// The ad comes back only on a page that shows it, so closing a pop-up elsewhere leaves it off.
void SelfGameScene::_adOnOnBannerPage() {
    if (_windowMode && _windowMode->isADynamicShowPage()) _adOn();
}

// The shown event is closed before the next is requested. Both calls belong together: closing
// alone would leave the queue waiting for another caller.
void SelfGameScene::_endEventAndAskNext() {
    GameCore* core = GameCore::sharedGameCore();
    core->closeEvent();
    core->event();
}

// The queue's events ----------------------------------------------------------

bool SelfGameScene::delegate_executeEventByLoginBonus() {
    // While the tutorial holds events, false is returned before anything is touched, so neither
    // the ad nor the pop-up changes.
    if (_holdEventForTutorial()) return false;
    _adOff();
    if (_loginBonusLayer) {
        _loginBonusLayer->show();
    } else {
        // Running the close by hand does what the player's tap would have done: the event ends,
        // the next is asked for and the ad may return.
        delegate_closedLoginBonusLayer();
    }
    return true;
}

bool SelfGameScene::delegate_executeEventByDailyPickupEvent(DailyPickupEvent* event) {
    if (_holdEventForTutorial()) return false;
    _adOff();
    // Without its picture the event closes at once, so the queue moves on.
    const char* file = event ? event->getFileName() : nullptr;
    // A null event, a null file name and an empty file name are all treated as having no picture.
    if (_pickupEventLayer && file && *file) {
        _pickupEventLayer->show(file);
    } else {
        delegate_closedPickupEventLayer();
    }
    return true;
}

bool SelfGameScene::delegate_executeEventByInfoEvent(InfoEvent* event) {
    if (_holdEventForTutorial()) return false;
    _adOff();
    if (_infoEventLayer && event) {
        _infoEventLayer->show();
    } else {
        delegate_closedInfoEventLayer();
    }
    return true;
}

bool SelfGameScene::delegate_executeEventByAchievement(int achievementId) {
    if (_holdEventForTutorial()) return false;
    // The close has already ended the event here, so false reports that nothing was shown. With a
    // layer, the layer's own answer is returned.
    if (!_challengeMessageLayer) {
        delegate_closedChallengeMessageLayer();
        return false;
    }
    const bool answer = _challengeMessageLayer->showMessage(achievementId);
    // The badge and the list are refreshed whatever showMessage answered. The cast relies on
    // _menuOpen() having vouched for the menu layer.
    if (_menuOpen()) static_cast<SelfMenuLayer*>(_menuLayer)->refreshChallengeBadge();
    if (_challengeLayer) _challengeLayer->reload();
    return answer;
}

bool SelfGameScene::delegate_executeEventByDaily(int dailyId) {
    if (_holdEventForTutorial()) return false;
    if (!_dailyMessageLayer) {
        delegate_closedDailyMessageLayer();
        return false;
    }
    // The layer decides the result, as with achievements; only a missing layer is answered here.
    return _dailyMessageLayer->showMessage(dailyId);
}

bool SelfGameScene::delegate_executeEventByFavoriteRankIn(int year, int month, int rank, int value) {
    if (_holdEventForTutorial()) return false;
    if (!_favoriteRankInLayer) {
        delegate_closedFavoriteRankInLayer();
        return false;
    }
    return _favoriteRankInLayer->showMessage(year, month, rank, value);
}

void SelfGameScene::delegate_showPushMessage(PushEvent* event) {
    if (_holdEventForTutorial()) return;
    // Ends the event without asking for the next, just as the push pop-up's normal close does.
    if (!_pushLayer || !event) {
        GameCore::sharedGameCore()->closeEvent();
        return;
    }
    _pushLayer->show(text(event->getKey()), text(event->getMessage()));
}

void SelfGameScene::delegate_showMessage(const std::string& message, int kind) {
    // Only kind 20 is handled here, with a callback that steps the tutorial. Every other kind goes
    // to the base class unchanged.
    if (kind != kTutorialMessageKind) {
        GameScene::delegate_showMessage(message, kind);
        return;
    }
    if (_messageLayer) _messageLayer->showMessage(message, this, callfuncO_sel(SelfGameScene::_stepTutorialByMessage));
    stepTutorial();
}

// The pop-ups' closes ---------------------------------------------------------

void SelfGameScene::delegate_closedLoginBonusLayer() {
    _adOnOnBannerPage();
    _endEventAndAskNext();
    _showHelp();
    stepTutorial();
    if (_challengeLayer) _challengeLayer->reloadDailyList();
}

void SelfGameScene::delegate_closedPickupEventLayer() {
    _endEventAndAskNext();
    _showHelp();
    _adOnOnBannerPage();
}

void SelfGameScene::delegate_closedInfoEventLayer() {
    _endEventAndAskNext();
    _showHelp();
    _adOnOnBannerPage();
}

void SelfGameScene::delegate_closedChallengeMessageLayer() {
    // The base class closes its part first, so the next event is not requested while that is still
    // to be done.
    GameScene::delegate_closedChallengeMessageLayer();
    _endEventAndAskNext();
    _showHelp();
}

void SelfGameScene::delegate_closedFavoriteRankInLayer() {
    _endEventAndAskNext();
    _showHelp();
}

void SelfGameScene::delegate_closedDailyMessageLayer() {
    _endEventAndAskNext();
    if (_challengeLayer) _challengeLayer->reloadDailyList();
    // A highest record of zero means this help has not been recorded yet. It is queued before
    // _showHelp below, so that the same call can already find it.
    if (_onePointHelpLayer && PNRecordIO::maxRecord(kDailyMission) == 0) {
        _adOff();
        _queueHelpOnce(kDailyMission, OnePointHelpLayer::OnePointHelpTypeDailyMission);
    }
    _showHelp();
}

void SelfGameScene::delegate_closedPushLayer() {
    // The next event waits for whatever asks for it next.
    GameCore::sharedGameCore()->closeEvent();
}

// Differs from the plain close in that the next event is requested at the end of the server's
// answer, after the new data is in place.
void SelfGameScene::delegate_closedPushLayerReload() {
    GameCore::sharedGameCore()->closeEvent();
    Server::sharedServer()->pushReload(this, jsonhandler_sel(SelfGameScene::responsedPushReloadData));
}

void SelfGameScene::responsedPushReloadData(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    // The player and the core take in the answer first, because the lists and the badge refreshed
    // below are built on their data. The event request comes last for the same reason.
    if (Player* player = core->getPlayer()) player->reloadData(response);
    core->reload(response);
    _reloadFriendLists();
    if (_infoLayer) _infoLayer->reloadList();
    core->reloadInfoBadge();
    core->event();
}

// Asks for the next event without closing one.
void SelfGameScene::delegate_closedMessageBoard() { GameCore::sharedGameCore()->event(); }

// Level-up and births ---------------------------------------------------------

void SelfGameScene::delegate_showLevelupBoard(const JsonMap& response) {
    // The drops are memorised before the base class opens the level-up board. An aquarium without
    // a holder is simply skipped.
    if (WaterBox* waterBox = _currentWaterBox()) {
        if (DropItemHolder* drops = waterBox->getDropItemHolder()) drops->memory();
    }
    GameScene::delegate_showLevelupBoard(response);
    if (_cameraLayer) _cameraLayer->reloadTwitterBonusValue();
}

void SelfGameScene::delegate_clickedLevelUpCloseButton() {
    GameScene::delegate_clickedLevelUpCloseButton();
    // Follows the base class's close, so the board has been dealt with before another event can
    // show.
    GameCore::sharedGameCore()->event();
    _showHelp();
    stepTutorial();
}

void SelfGameScene::delegate_addBornFish(const JsonMap& response) {
    GameCore* core = GameCore::sharedGameCore();
    WaterBox* waterBox = _currentWaterBox();
    // Without an aquarium the answer is not converted and the list stays null. The atlases are
    // still refreshed and the queue still goes on, so a birth that yields no fish cannot hold up
    // later events.
    engine::Array* fishes = waterBox ? waterBox->convertFish(response) : nullptr;
    if (AtlasManager* atlases = core->getAtlasManager()) atlases->refreshFishHolderAtlases();
    if (fishes) {
        for (engine::Ref* fish : *fishes) {
            // The two layers are independent: if one is missing, the fish is still added to the
            // other.
            if (_waterLayer) _waterLayer->putFish(static_cast<Fish*>(fish));
            if (_fishDetailLayer) _fishDetailLayer->addPage(static_cast<Fish*>(fish));
        }
    }
    core->event();
    stepTutorial();
}

void SelfGameScene::delegate_sendNewFish(Fish* fish) {
    // A null fish adds nothing, but the queue and the tutorial move on all the same.
    if (fish) {
        if (_waterLayer) _waterLayer->putFish(fish);
        if (_fishDetailLayer) _fishDetailLayer->addPage(fish);
    }
    GameCore::sharedGameCore()->event();
    stepTutorial();
}

// Store purchase --------------------------------------------------------------

void SelfGameScene::delegate_clickedBuyButton() {
    // Only starts the indicator; the purchase itself is not begun here.
    if (_networkLayer) _networkLayer->start();
}

void SelfGameScene::delegate_restartBuy() {
    if (_messageLayer) {
        // The purchase resumes in restartBuy, through the message's callback, not at this point.
        _messageLayer->showMessage(Language::lan(kMessageResumePurchase), this, callfuncO_sel(SelfGameScene::restartBuy));
    }
}

void SelfGameScene::restartBuy(engine::Ref*) {
    GameCore* core = GameCore::sharedGameCore();
    // Nothing would be sent, and nothing would stop the indicator.
    if (!core->existOldReceipt()) return;
    // Started before the receipt is posted, so whatever ends the posting finds the indicator
    // already running.
    if (_networkLayer) _networkLayer->start();
    core->postOldReceipt();
}

void SelfGameScene::delegate_confirmBuyDiamondFish(Fish::FISH_TYPE type, int count, engine::Ref* target,
                                                   engine::SEL_CallFuncO okSelector,
                                                   engine::SEL_CallFuncO cancelSelector) {
    // The target and both selectors are handed on untouched. Without a message layer neither
    // selector is called, so the caller gets no answer; the three confirmations below behave the
    // same way.
    if (_messageLayer) _messageLayer->showConfirmBuyDiamondFish(type, count, target, okSelector, cancelSelector);
}

void SelfGameScene::delegate_confirmBuyDiamondItem(Item::ITEM_TYPE type, int count, engine::Ref* target,
                                                   engine::SEL_CallFuncO okSelector,
                                                   engine::SEL_CallFuncO cancelSelector) {
    if (_messageLayer) _messageLayer->showConfirmBuyDiamondItem(type, count, target, okSelector, cancelSelector);
}

void SelfGameScene::delegate_confirmBuyDiamondExp(int no, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                                  engine::SEL_CallFuncO cancelSelector) {
    if (_messageLayer) _messageLayer->showConfirmBuyDiamondExp(no, target, okSelector, cancelSelector);
}

void SelfGameScene::delegate_confirmBuyGoldTicket(ShopProduct* product, engine::Ref* target,
                                                  engine::SEL_CallFuncO okSelector,
                                                  engine::SEL_CallFuncO cancelSelector) {
    if (_messageLayer) _messageLayer->showConfirmBuyGoldTicket(product, target, okSelector, cancelSelector);
}

// Share bonus -----------------------------------------------------------------

void SelfGameScene::_sendTweet() {
    Server::sharedServer()->tweet(this, jsonhandler_sel(SelfGameScene::responseSuccessTweet));
}

void SelfGameScene::delegate_successTweet() {
    if (dovunative::NativeCodeReachability::isOnline()) {
        _sendTweet();
    } else {
        // When offline, the report is put off once by kTweetRetrySeconds instead of being sent
        // straight away.
        scheduleOnce(schedule_sel(SelfGameScene::_retrySuccessTweet), kTweetRetrySeconds);
    }
}

// Sends without testing the connection again, so there is one delayed attempt and no repeating
// timer.
void SelfGameScene::_retrySuccessTweet(float) { _sendTweet(); }

void SelfGameScene::responseSuccessTweet(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    // The bonus is given only if the answer carries this key. The player's info is replaced before
    // the badge is reloaded, so the badge counts the new entries. Closing the camera layer's bonus
    // button and asking for the next event happen with or without a bonus.
    if (hasJsonKey(response, kTweetBonusKey)) {
        if (Player* player = core->getPlayer()) player->resetInfoHolder(response);
        core->showMessage(Language::lan(kMessageTweetBonus), 0);
        core->reloadInfoBadge();
    }
    if (_cameraLayer) _cameraLayer->twitterBonusCloseButton();
    core->event();
}
