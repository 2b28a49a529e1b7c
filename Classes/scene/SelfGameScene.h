#pragma once

#include <string>
#include <vector>

#include "Util/OnePointHelpLayerDelegate.h"
#include "scene/CameraLayer.h"
#include "scene/FishDetailLayer.h"
#include "scene/FishSellListLayer.h"
#include "scene/GameScene.h"
#include "scene/TutorialLayer.h"
#include "shop/PurchaseLayer.h"
#include "shop/ShopBoardLayer.h"
#include "shop/ShopLayer.h"
#include "side/FavoriteLayer.h"
#include "side/FavoriteRankInLayer.h"
#include "side/FriendLayer.h"
#include "side/InfoLayer.h"
#include "side/SettingLayer.h"
#include "side/SettingLayerDelegate.h"

namespace engine {
class Scene;
}

class OnePointHelpLayer;
class VisitRow;

// The home scene's layer: the player's own aquariums with every screen of
// the main game. The sign-in and sign-up scenes load its sheets, build it
// and fade to it; it stays the director's root scene until a verdict returns
// to the sign-in scene. While a friend is visited the visit scene lies over
// it, and its entrance runs again when the visit ends.
class SelfGameScene : public GameScene,
                      public ShopLayerDelegate,
                      public FriendLayerDelegate,
                      public SettingLayerDelegate,
                      public InfoLayerDelegate,
                      public FavoriteLayerDelegate,
                      public FishDetailLayerDelegate,
                      public TutorialLayerDelegate,
                      public PurchaseLayerDelegate,
                      public CameraLayerDelegate,
                      public FishSellListLayerDelegate,
                      public OnePointHelpLayerDelegate,
                      public FavoriteRankInLayerDelegate,
                      public ShopBoardLayerDelegate {
public:
    static constexpr float kPairCheckSeconds = 5.f;
    // The counted home start on which the host invites to the maker's other apps.
    static constexpr int kAppsAlertBoot = 5;

    // A new, autoreleased engine scene holding a new home layer, which the
    // game core knows as its home scene before the layer's initialiser runs.
    static engine::Scene* scene();
    // The home screens' sprite sheets, each "name.plist" with "name.png";
    // a missing sheet is skipped. Leaves the default pixel format at RGBA 8888.
    static void loadSpriteFrameCache();

    // The entrance: the first time after the fade from a start-up scene, and
    // again after each visit.
    void onEnterTransitionDidFinish() override;
    // The game scene's frame step, then the breeding pairs of the current aquarium.
    void update(float dt) override;

    // The visit scene's home button, before the director pops back here:
    // the next entrance does not ask for the next event.
    void returnFriendFlag() { _returnFriend = true; }

    // Reload, foreground and visits (SelfGameSceneReload.cpp) -------------
    // The app came back to the foreground, or an edit mode that held a
    // return back has ended: the reload, unless the tutorial runs, the game
    // itself sent the player out (that one return is skipped), or fish edit
    // mode or an item edit mode the player opened is shown (deferred to the
    // mode's end through the game core's flag).
    void foreground() override;
    // The reload answer merged into the model and the screens; its failures
    // end in the reboot verdict.
    void _reloadSuccess(JsonMap response);
    void _reloadError();
    void _reloadOffline(engine::Ref* request);
    // FriendCloudDelegate: a visit asked for from a panel of this scene; the
    // scene pauses until the answer.
    void delegate_visit(VisitRow* row) override;
    // The visit answer: the friend's model, then the visit scene pushed over this one.
    void _visitSuccess(JsonMap response);
    // The server refused the visit, or the device is offline: at home again.
    void _visitError();
    void _visitOffline(engine::Ref* request);
    // After the visit scene popped back here and the entrance ran: sheets the
    // home aquarium does not use go, and everything is reloaded.
    void returnOtherPlayerGameScene();
    // Verdicts at home: breeding stops before the game scene's handling.
    void delegate_reboot(const std::string& message) override;
    void delegate_maintenance(const std::string& message) override;
    void delegate_extend(const std::string& message) override;
    void delegate_end(const std::string& message) override;
    // ----------------------------------------------------------------------
    // The store purchase the player started was cancelled: the request
    // indicator stops.
    virtual void buyCancel();

    // A store purchase waits for the server's confirmation: a notice whose
    // OK sends the kept receipt again (restartBuy).
    virtual void delegate_restartBuy();

    // A bought aquarium joins the water layer and the switcher's board; the
    // board gets a new buy button while one more may be bought.
    void delegate_successBuyWaterBox(WaterBox* box) override;
    // CameraLayerDelegate: copies of the visible sprites of the background
    // and the aquarium layer, in depth order, drawn into a window-sized
    // texture; autoreleased, null when it cannot be made.
    engine::RenderTexture* delegate_generateScreenShot() override;

    // GameCoreDelegate: the current aquarium's thumbnail, half the window,
    // saved under the name; the boards then show the new file.
    void delegate_capWaterBox(const std::string& name) override { _capWaterBox(name); }
    void delegate_reloadCap(int waterBoxId) override;
    virtual void _capWaterBox(const std::string& name);
    // Appends the visible sprites of the subtree to the list, ascending by
    // vertex z, ties in the order met; the aquarium's dirt and render
    // textures are left out with their subtrees.
    void _sortNode(engine::Node* node, std::vector<engine::Sprite*>& list);

    // Queue one help picture each, once per device (the record says so).
    void _showHintWaterBox1();
    void _showHintWaterBox2();
    void _showHintLight1();
    void _showHintLight2();
    void _showHintBox1();
    void delegate_showBoxHelp() override;
    void _showDropItemHint() override;
    void _scheduleCheckPairFish(float dt);

    // OnePointHelpLayerDelegate.
    bool delegate_EnableShowHelpTypeDropItem() override;
    bool delegate_EnableShowHelpTypeAddWaterBox1() override { return _noEventShowing(); }
    bool delegate_EnableShowHelpTypeAddWaterBox2() override { return _noEventShowing(); }
    bool delegate_EnableShowHelpTypeAddLight() override { return _noEventShowing(); }
    bool delegate_EnableShowHelpTypeAddBox() override { return _noEventShowing(); }
    void delegate_closedOnePointHelpLayer() override {}
    void delegate_closedShopLimitItemHelp() override;
    bool delegate_EventingCheck() override { return _noEventShowing(); }
    void delegate_showAD_FavoriteRankingPage() override;
    void delegate_showAD_DailyMission() override;
    void delegate_showAD_GoldFish() override;

    // Screen routing: no screen opens or closes another one; each reports
    // here and the scene sets the screen mode, locks or frees the heads-up
    // layers, covers the aquarium under a full-screen panel and shows the
    // camera button. Closing a panel does not ask for the next event.

    // MenuLayerDelegate.
    void delegate_clickedShopButton() override;
    void delegate_clickedChallengeButton() override;
    void delegate_clickedFriendButton() override;
    void delegate_clickedSettingButton() override;
    void delegate_clickedHomeButton() override {}
    // The camera button goes before any of the menu's modes can start.
    void delegate_beganOpenMenuBoard() override;
    void delegate_endedCloseMenuBoard() override;
    // WaterLayerDelegate: food and cleaning mode ended.
    void delegate_clickedFoodModeCancelButton() override;
    void delegate_clickedCleaningModeCancelButton() override;
    void delegate_clickedBoxButton() override;
    // StatusLayerDelegate.
    void delegate_clickedMailBoxButton() override;
    void delegate_clickedFavoriteButton() override;

    // ShopLayerDelegate.
    void delegate_openedShopLayer() override;
    void delegate_beginCloseShopLayer() override;
    void delegate_endedCloseShopLayer() override;
    void delegate_switchGoldFishTab() override;
    void delegate_showLimitItemHelp() override;
    // Shop purchases (SelfGameSceneShop.cpp): the count board between the
    // shop's buy buttons and its purchase, and what the scene does with the
    // goods the shop reports as it closes after a purchase.
    // ShopLayerDelegate: the count board shows, or drops its pictures before the shop releases its sheets.
    void delegate_buyFishes(Fish::FISH_TYPE type) override;
    void delegate_buyItems(Item::ITEM_TYPE type) override;
    void delegate_shopLayerBeforeDestory() override;
    // The bought fish swim in the current aquarium with their detail pages; back to the aquarium.
    void delegate_closedShopLayerByShoppedFish(engine::Array* fishes) override;
    // The bought items (already in the current aquarium) are placed; the last
    // one is the focus of an item edit mode, which holds the scene still.
    void delegate_closedShopLayerByShoppedItem(engine::Array* items) override;
    void delegate_closedShopLayerByShoppedExp() override;
    void delegate_closedShopLayerByShoppedExpLevelup() override;
    // The diamond item purchase was refused at its confirmation.
    void delegate_useDiamondCancelForItem() override;
    // ShopBoardLayerDelegate: OK hands type and count to the shop.
    void delegate_desideBuyFishes(Fish::FISH_TYPE type, int count) override;
    void delegate_desideBuyItems(Item::ITEM_TYPE type, int count) override;
    // Before an item purchase: timers and actions pause, the current aquarium's pairs go.
    void delegate_releasePairBoxes() override;
    // ServerDelegate: as the game scene's; a pending item purchase that failed or could not be sent no longer holds
    // the scene still.
    void delegate_requestFailed(const std::string& message) override;
    void delegage_offline(const std::string& message) override;
    ShopBoardLayer* getShopBoardLayer() const { return _shopBoardLayer; }
    ShopLayer* getShopLayer() const { return _shopLayer; }
    // True from the count board's item OK until the purchase is placed or has ended without goods.
    bool isPausedForItemPurchase() const { return _pausedForItemPurchase; }

    // ChallengeLayerDelegate.
    void delegate_openedChallengeLayer() override { _openedSidePanel(); }
    void delegate_beganCloseChallengeLayer() override { _uncover(); }
    void delegate_endedCloseChallengeLayer() override { _closedPanel(false); }
    void delegate_receivedLevelup() override;
    // FriendLayerDelegate.
    void delegate_openedFriendLayer() override { _openedSidePanel(); }
    void delegate_willCloseFriendLayer() override { _uncover(); }
    void delegate_closedFriendLayer() override { _closedPanel(false); }
    // SettingLayerDelegate.
    void delegate_openedSettingLayer() override { _openedSidePanel(); }
    void delegate_willCloseSettingLayer() override { _uncover(); }
    void delegate_closedSettingLayer() override { _closedPanel(false); }
    // InfoLayerDelegate (the mailbox).
    void delegate_openedMailBoxLayer() override;
    void delegate_clickedCloseButton() override;
    void delegate_closedMailBoxLayer() override;
    // FavoriteLayerDelegate (the likes).
    void delegate_openedFavoriteLayer() override;
    void delegate_beginCloseFavoriteLayer() override { _uncover(); }
    void delegate_endedCloseFavoriteLayer() override { _closedPanel(true); }

    // PurchaseLayerDelegate; the status bar and the panels open it too.
    void delegate_clickedOpenGoldPurchaseButton() override { _openPurchase(PurchaseLayer::PURCHASE_TYPE_GOLD); }
    void delegate_clickedOpenDiamondPurchaseButton() override {
        _openPurchase(PurchaseLayer::PURCHASE_TYPE_DIAMOND);
    }
    void delegate_clickedOpenHolderPurchaseButton() override { _openPurchase(PurchaseLayer::PURCHASE_TYPE_OTHER); }
    void delegate_openedPurchaseLayer() override { _cover(); }
    void delegaet_willClosePurchaseLayer() override;
    void delegate_closedPurchaseLayer() override;

    // WindowModeDelegate: a tapped fish put the screen mode into fish detail mode.
    void delegateChangedWindowModeToFishDetailMode() override;
    // FishDetailLayerDelegate.
    void delegate_clickedFishDetailModeCancelButton() override;
    void delegate_showFishSellListLayer() override;
    void delegate_autoCloseFishSellListLayer() override;
    void delegate_returnFishSellListLayer(bool reload) override;
    void delegate_relayTouchBeganToFishSellListLayer(const engine::Vec2& point) override;
    void delegate_relayTouchEndedToFishSellListLayer(const engine::Vec2& point) override;
    // FishSellListLayerDelegate.
    void delegate_clickedCloseButtonInFishSellListLayer() override;
    void delegate_clickedSellButton(engine::Array* fishes) override;
    void delegate_clickedGrowButton(engine::Array* fishes) override;

    // CameraLayerDelegate: the camera's board closed.
    void delegate_hiddenCameraLayer() override { _showHelp(); }

    // FriendCloudDelegate: a friend action of any screen finished; the open
    // lists follow it.
    void delegate_finishedFriendDelete() override;
    void delegate_finishedFriendRequest(VisitRow* row) override;
    void delegate_finishedFriendRequestDelete() override;
    void delegate_finishedFriendApprovalOk(VisitRow* row) override;
    void delegate_finishedFriendApprovalNg(int memberId) override;

    // The host's back press: the first screen that may take it does.
    void keyBackClicked() override;

    // The switch is made behind the black cover: the home screens follow the new aquarium.
    void _callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite(engine::Node* cover) override;
    // Touch layer off; menu board, status bar and switcher locked.
    void _switchSubLayer() override;
    // Normal mode; touch layer on; menu board, status bar and switcher unlocked.
    void _resetNormalSetting() override;

    // Tutorial hooks (SelfGameSceneTutorial.cpp) ---------------------------
    // One step of the tour while it runs; nothing once it has finished.
    void stepTutorial();
    // While the tour runs, a queued event the tour did not ask for goes back
    // into the queue unshown (true then): the sign-in's login bonus and what
    // follows it show after the tour, not over the controls it points at.
    bool _holdEventForTutorial();
    // TutorialLayerDelegate: the rectangles come unchanged from the layers that draw the controls.
    void touchEndedFromTutorial(const engine::Vec2& point) override;
    void presentFishInWaterBox(Fish* fish) override;
    void growMossFromTutorial() override;
    void checkPossibleSpawnFromTutorial() override;
    // The tour is over: the tutorial's aquarium gives way to the game state of the answer.
    void finishTutorial(const JsonMap& response) override;
    engine::Rect getMenuButtonRectFromTutorial() override;
    engine::Rect getMenuShopButtonRectFromTutorial() override;
    engine::Rect getShopFishBuyButtonRectFromTutorial() override;
    engine::Rect getFishDetailWindowOnGrowGaugeRectFromTutorial() override;
    engine::Rect getFishDetailWindowOnDirectGrowButtonRectFromTutorial() override;
    engine::Rect getFishDetailWindowExecuteDirectGrowButtonRectFromTutorial() override;
    engine::Rect getMenuFoodButtonRectFromTutorial() override;
    engine::Rect getStatusHolderInfoRectFromTutorial() override;
    engine::Rect getShopItemTabRectFromTutorial() override;
    engine::Rect getShopItemBuyButtonRectFromTutorial() override;
    engine::Rect getMenuCleanButtonRectFromTutorial() override;
    engine::Rect getInfoButtonRectFromTutorial() override;
    engine::Rect getInfoLoginBonusTabRectFromTutorial() override;
    engine::Rect getInfoLoginBonusButtonRectFromTutorial() override;
    engine::Rect getInfoLayerCloseButtonRectFromTutorial() override;
    engine::Rect getFoodAndCleanModeEndButtonRectFromTutorial() override;
    void lockFoodAndCleanModeEndButtonRectFromTutorial() override;
    void unlockFoodAndCleanModeEndButtonRectFromTutorial() override;
    // Screens' events that move the tour on (their own steps first).
    void delegate_endedOpenMenuBoard() override;
    void delegate_switchItemTab() override;
    void delegate_clickedDirectGrowButton() override;
    // The tutorial's growth is done: the fish detail closes at once.
    void delegate_successedDirectGrowFish() override;
    void delegate_clickedFoodButton() override;
    void delegate_clickedCleaningButton() override;
    void delegate_switchPresentTab() override;
    // -----------------------------------------------------------------------

    // Edit modes and moves between aquariums (SelfGameSceneEdit.cpp) -------
    // While an edit mode runs the scene's timers, frame step and actions are
    // paused; the mode's end stores the arrangement on the server with the
    // one command its changes call for, and with a next aquarium chosen on
    // the tank board switches to it behind the black cover and goes on.

    // WindowModeDelegate: an edit mode begins (also again after a tank switch).
    void delegateChangedWindowModeToFishEditMode() override;
    void delegateChangedWindowModeToItemEditMode() override;
    // WindowModeDelegate: an edit mode ends, or is left for a tank switch.
    void delegateChangedWindowModeToNormalModeFromFishEditMode() override;
    void delegateChangedWindowModeToNormalModeFromItemEditMode() override;
    // The drop of the focus object after the game scene's handling.
    void touchEnded(const engine::Vec2& point) override;
    // The focus object taken by the touch goes back.
    void touchCancelled(const engine::Vec2& point) override;
    // WaterLayerDelegate: the close button or a tank button of the edit board.
    void delegate_clickedExitEditModeButton() override;
    // Answers of the sync commands; their offline and error handler.
    void _response_closeFishEditModeTypeSync(JsonMap response);
    void _response_closeItemEditModeTypeSync(JsonMap response);
    void _response_moveItemOfflineSync(engine::Ref* request);
    // The silent commands' offline and time-out: the next reload corrects the device.
    void _response_moveFishOffline(engine::Ref*) {}
    void _response_moveFishTimeout(engine::Ref*) {}
    void _response_moveItemOffline(engine::Ref*) {}
    void _response_moveItemTimeout(engine::Ref*) {}
    // The tank switch inside an edit mode; the scene stays paused meanwhile.
    void _switchWaterBoxStartInEditMode(int waterBoxId);
    void _call_switchWaterBoxCompletedDarkInEditMode(engine::Node* cover);
    void _call_switchWaterBoxFinishedInEditMode(engine::Node* cover);
    // The scene runs again; a reload deferred by the mode runs now, else the next event.
    void _endedEditModeCommon();
    void _restartFishesEndedFishEditMode();
    FishEditLayer* getFishEditLayer() const { return _fishEditLayer; }
    ItemEditLayer* getItemEditLayer() const { return _itemEditLayer; }

    // Events, level-up and store purchase (SelfGameSceneEvents.cpp) --------
    // The queue's events show one at a time: each operation below shows one,
    // each pop-up's close ends it and asks for the next, except a plain push.

    // GameCoreDelegate.
    bool delegate_executeEventByLoginBonus() override;
    bool delegate_executeEventByDailyPickupEvent(DailyPickupEvent* event) override;
    bool delegate_executeEventByInfoEvent(InfoEvent* event) override;
    bool delegate_executeEventByAchievement(int achievementId) override;
    bool delegate_executeEventByDaily(int dailyId) override;
    bool delegate_executeEventByFavoriteRankIn(int year, int month, int rank, int value) override;
    // Kind 20 (the tutorial's) makes a tutorial step now and another on OK.
    void delegate_showMessage(const std::string& text, int kind) override;
    void delegate_showPushMessage(PushEvent* event) override;
    void delegate_showLevelupBoard(const JsonMap& response) override;
    void delegate_addBornFish(const JsonMap& response) override;
    void delegate_successTweet() override;
    void delegate_sendNewFish(Fish* fish) override;

    // The pop-ups' closes.
    void delegate_closedLoginBonusLayer() override;
    void delegate_closedPickupEventLayer() override;
    void delegate_closedInfoEventLayer() override;
    void delegate_closedChallengeMessageLayer() override;
    void delegate_closedFavoriteRankInLayer() override;
    void delegate_closedDailyMessageLayer() override;
    void delegate_closedPushLayer() override;
    // A friend push: the player, friends and mailbox are reloaded first.
    void delegate_closedPushLayerReload() override;
    // The last stacked message board closed.
    void delegate_closedMessageBoard() override;
    void delegate_clickedLevelUpCloseButton() override;
    void responsedPushReloadData(JsonMap response);

    // Store purchase: the indicator runs from the buy button until the
    // receipt's command completes or the store dialog is cancelled.
    void delegate_clickedBuyButton() override;
    // The resume notice's OK: the kept receipt is sent again.
    void restartBuy(engine::Ref* sender);

    // The shop's diamond and gold-ticket confirmations, handed on unchanged.
    void delegate_confirmBuyDiamondFish(Fish::FISH_TYPE type, int count, engine::Ref* target,
                                        engine::SEL_CallFuncO okSelector, engine::SEL_CallFuncO cancelSelector) override;
    void delegate_confirmBuyDiamondItem(Item::ITEM_TYPE type, int count, engine::Ref* target,
                                        engine::SEL_CallFuncO okSelector, engine::SEL_CallFuncO cancelSelector) override;
    void delegate_confirmBuyDiamondExp(int no, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                       engine::SEL_CallFuncO cancelSelector) override;
    void delegate_confirmBuyGoldTicket(ShopProduct* product, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                       engine::SEL_CallFuncO cancelSelector) override;

    // The share bonus: the answer of "tweet", and its one retry while offline.
    void responseSuccessTweet(JsonMap response);
    void _retrySuccessTweet(float dt);
    static constexpr float kTweetRetrySeconds = 1.f;

    // --------------------------------------------------------------------------

    bool getEnteredOnce() const { return _enteredOnce; }
    bool getReturnFriend() const { return _returnFriend; }
    CameraLayer* getCameraLayer() const { return _cameraLayer; }
    FishDetailLayer* getFishDetailLayer() const { return _fishDetailLayer; }
    OnePointHelpLayer* getOnePointHelpLayer() const { return _onePointHelpLayer; }
    TutorialLayer* getTutorialLayer() const { return _tutorialLayer; }
    LoginBonusLayer* getLoginBonusLayer() const { return _loginBonusLayer; }
    LevelUpLayer* getLevelUpLayer() const { return _levelUpLayer; }

protected:
    // Builds every layer with the scene as its delegate.
    SelfGameScene();
    // Releases the screen mode; the game core no longer reaches this scene.
    ~SelfGameScene() override;

private:
    bool _noEventShowing();
    // Queues the help type when the record is still 0, and sets the record.
    void _queueHelpOnce(const char* record, int type);
    static void _adOn();
    static void _adOff();
    // Menu board, status bar and switcher locked.
    void _lockHeadsUp();
    // Background, aquarium, status bar and menu board invisible or visible again; their state stays.
    void _cover();
    void _uncover();
    void _setCovered(bool covered);
    void _showHelp();
    void _showCameraButton();
    void _hideCameraButton();
    // A full-screen panel's button: sub-screen setting, then the mode
    // (WindowMode::MODE_SHOP, MODE_CHALLENGE, MODE_FRIEND or MODE_SETTING).
    void _beginPanel(int mode);
    // Challenges, friends and settings have slid in.
    void _openedSidePanel();
    // A panel has gone: normal setting, help, the camera button (while the
    // menu board is closed when `unlessMenuOpen`).
    void _closedPanel(bool unlessMenuOpen);
    void _openPurchase(PurchaseLayer::PURCHASE_TYPE type);
    bool _menuOpen() const;
    // After an approval's answer; the likes history of the row's member, else of `memberId` (0: none).
    void _reloadFriendAnswerLists(VisitRow* row, int memberId);
    // Rules of the back key before the screen mode decides; true when the key is taken.
    bool _keyBackBlocked();
    void _keyBackByMode();
    void _add(engine::Node* layer, int z);
    // Edit modes (SelfGameSceneEdit.cpp).
    void _enterEditMode(bool fish);
    void _dropItem(Item* item, const engine::Vec2& point);
    void _dropFish(Fish* fish, const engine::Vec2& point);
    // The heads-up layers and the camera button back after an edit mode.
    void _showScreenAfterEditMode();
    // Takes the next aquarium chosen on the tank board and starts the switch;
    // false when none was chosen.
    bool _switchToNextWaterBox();

    // Events: the closing steps shared by the pop-ups, and the tutorial message's OK.
    void _endEventAndAskNext();
    void _adOnOnBannerPage();
    void _stepTutorialByMessage(engine::Ref* sender);
    void _sendTweet();

    bool _enteredOnce = false;
    ShopLayer* _shopLayer = nullptr;  // children of the scene, not retained
    FriendLayer* _friendLayer = nullptr;
    SettingLayer* _settingLayer = nullptr;
    InfoLayer* _infoLayer = nullptr;
    FavoriteLayer* _favoriteLayer = nullptr;
    FishDetailLayer* _fishDetailLayer = nullptr;
    TutorialLayer* _tutorialLayer = nullptr;
    PurchaseLayer* _purchaseLayer = nullptr;
    CameraLayer* _cameraLayer = nullptr;
    FishSellListLayer* _fishSellListLayer = nullptr;
    OnePointHelpLayer* _onePointHelpLayer = nullptr;
    FavoriteRankInLayer* _favoriteRankInLayer = nullptr;
    ShopBoardLayer* _shopBoardLayer = nullptr;
    bool _returnFriend = false;
    // Reload, foreground and visits: the return from a visit turned the touch
    // layer off; the reload's answer turns it on again.
    void _sendReload();
    // The friend panel's four lists read the player's lists again.
    void _reloadFriendLists();
    void _stopBreeding();
    bool _touchOffForVisit = false;

    // Shop purchases (SelfGameSceneShop.cpp).
    // Resumes the timers and actions paused for an item purchase, once.
    void _resumeAfterItemPurchase();
    // Normal setting, the next event, the tutorial's step when asked, the camera button; the help unless `help`
    // is false.
    void _closedShopAfterPurchase(bool help, bool tutorialStep = false);
    bool _pausedForItemPurchase = false;
};
