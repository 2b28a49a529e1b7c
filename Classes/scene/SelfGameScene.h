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

    // The app came back to the foreground. So far nothing: the reload on
    // return comes with the home scene's reloads.
    void foreground() override {}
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
    void delegate_beginCloseShopLayer() override { _uncover(); }
    void delegate_endedCloseShopLayer() override { _closedPanel(false); }
    void delegate_switchGoldFishTab() override;
    void delegate_showLimitItemHelp() override;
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
    void delegate_openedMailBoxLayer() override { _cover(); }
    void delegate_clickedCloseButton() override;
    void delegate_closedMailBoxLayer() override { _closedPanel(true); }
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

    // One step of the tutorial's tour while the tutorial runs.
    void stepTutorial();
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
};
