#pragma once

#include <string>

#include "Util/BackgroundLayerDelegate.h"
#include "Util/MessageLayerDelegate.h"
#include "Util/NetworkLayerDelegate.h"
#include "Util/TouchLayerDelegate.h"
#include "engine/Layer.h"
#include "model/GameCoreDelegate.h"
#include "network/ServerDelegate.h"
#include "scene/FishEditLayer.h"
#include "scene/ItemEditLayer.h"
#include "scene/LevelUpLayer.h"
#include "scene/MenuLayer.h"
#include "scene/StatusLayer.h"
#include "scene/WaterBoxLayer.h"
#include "scene/WaterLayer.h"
#include "scene/WindowModeDelegate.h"
#include "side/ChallengeLayer.h"
#include "side/ChallengeMessageLayer.h"
#include "side/DailyMessageLayer.h"
#include "side/FriendCloud.h"
#include "side/InfoEventLayer.h"
#include "side/LoginBonusLayer.h"
#include "side/PickupEventLayer.h"
#include "side/PushLayer.h"

namespace engine {
class Node;
class Sprite;
}

class BackgroundLayer;
class MessageLayer;
class NetworkLayer;
class TouchLayer;
class WaterBox;
class WindowMode;

// The layer under both aquarium scenes (home and visit). It holds the layers
// both screens share, drives the shown aquarium every frame and on timers,
// routes the aquarium's touches to the screen mode and the aquarium layer,
// enters and leaves food and cleaning mode, switches the shown aquarium
// behind a black cover and turns the server client's verdicts into messages
// and a return to the sign-in scene. The concrete scene's constructor makes
// the layers; every layer pointer may be null (a scene that has not built
// that layer) and is then skipped. Main thread only.
class GameScene : public engine::Layer,
                  public WindowModeDelegate,
                  public BackgroundLayerDelegate,
                  public WaterLayerDelegate,
                  public StatusLayerDelegate,
                  public ItemEditLayerDelegate,
                  public FishEditLayerDelegate,
                  public MenuLayerDelegate,
                  public TouchLayerDelegate,
                  public ChallengeLayerDelegate,
                  public LevelUpLayerDelegate,
                  public ChallengeMessageLayerDelegate,
                  public NetworkLayerDelegate,
                  public MessageLayerDelegate,
                  public PushLayerDelegate,
                  public ServerDelegate,
                  public FriendCloudDelegate,
                  public LoginBonusLayerDelegate,
                  public PickupEventLayerDelegate,
                  public InfoEventLayerDelegate,
                  public GameCoreDelegate,
                  public WaterBoxLayerDelegate,
                  public DailyMessageLayerDelegate {
public:
    static constexpr float kDepthShuffleSeconds = 5.f;
    static constexpr float kHungrySeconds = 15.f;
    static constexpr float kGrowSeconds = 5.f;
    static constexpr float kAutoFoodSeconds = 0.1f;
    static constexpr unsigned kAutoFoodRepeats = 10;
    static constexpr float kBubbleSoundSeconds = 1.2f;
    static constexpr float kSwitchFadeSeconds = 0.5f;
    static constexpr float kVerdictFadeSeconds = 0.6f;
    // A schooled fish this hungry or hungrier leaves its school.
    static constexpr int kLeaveSchoolHunger = 74;

    // The entrance: registers the scene with the game core, the server
    // client and the friend-action service, turns the touch layer on and
    // starts the frame step and the depth shuffle.
    void onEnterTransitionDidFinish() override;
    // The frame step of the shown aquarium.
    void update(float dt) override;

    void _start_schedule_reloadFishHungryPercent();
    void _start_schedule_reloadFishGrowSize();
    void _startBubbleSoundSchedule();
    void _stopBubbleSoundSchedule();
    // Starts or stops the bubble sound by whether the current aquarium holds
    // a bubble item.
    void _followBubbleSound();

    // TouchLayerDelegate; screen coordinates.
    void touchBegan(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void touchCancelled(const engine::Vec2& point) override;

    // WaterBoxLayerDelegate.
    void delegate_beginOpenWaterBoxSelectBoard() override;
    void delegate_endedCloseWaterBoxSelectBoard() override;
    // Switches the shown aquarium behind the black cover.
    void delegate_replaceWaterBox(int waterBoxId) override;
    // The cover is black: the switch itself. `cover` carries the target id as its tag.
    virtual void _callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite(engine::Node* cover);
    virtual void _showDropItemHint() {}
    virtual void _switchSubLayer() {}
    virtual void _resetNormalSetting() {}

    // MenuLayerDelegate.
    void delegate_clickedFoodButton() override;
    void delegate_clickedCleaningButton() override;

    // The closing steps of the verdicts: back key off, then the sign-in
    // scene replaces the running scene through a fade. The argument is the
    // message board's, unused.
    virtual void _executeReboot(engine::Ref* sender);
    virtual void _executeMaintenence(engine::Ref* sender);
    virtual void _executeEnd(engine::Ref* sender);
    // The moved-account step: as maintenance.
    virtual void _executeExtend(engine::Ref* sender);
    virtual void _capWaterBox() {}

    // WaterLayerDelegate.
    void delegate_getExp() override;
    void delegate_clickedFoodModeCancelButton() override;
    void delegate_clickedCleaningModeCancelButton() override;

    // ItemEditLayerDelegate, FishEditLayerDelegate.
    void delegate_clickedItemSellButton() override;
    void delegate_clickedItemTurnButton() override;
    void delegate_clickedItemResizeButton() override;
    void delegate_finishedItemEditMode() override;
    void delegate_clickedFishResizeButton() override;

    // LevelUpLayerDelegate.
    void delegate_clickedLevelUpCloseButton() override;

    // ServerDelegate.
    void delegate_startRequestIndicator() override;
    void delegate_requestSuccess() override;
    void delegate_requestFailed(const std::string& message) override;
    void delegate_reboot(const std::string& message) override;
    void delegage_offline(const std::string& message) override;
    void delegate_maintenance(const std::string& message) override;
    void delegate_update(const std::string& message) override;
    void delegate_extend(const std::string& message) override;
    void delegate_end(const std::string& message) override;
    void delegate_stopIndicator() override;

    // ChallengeMessageLayerDelegate.
    void delegate_closedChallengeMessageLayer() override;
    // MessageLayerDelegate.
    void delegate_closedMessageBoard() override {}

    // The app came back to the foreground; called before the engine resumes.
    // Each scene decides what that does.
    virtual void foreground() = 0;

    // GameCoreDelegate: the event operations return false here.
    bool delegate_executeEventByLoginBonus() override { return false; }
    bool delegate_executeEventByDailyPickupEvent(DailyPickupEvent*) override { return false; }
    bool delegate_executeEventByAchievement(int) override { return false; }
    bool delegate_executeEventByDaily(int) override { return false; }
    bool delegate_executeEventByFavoriteRankIn(int, int, int, int) override { return false; }
    void delegate_showMessage(const std::string& text, int kind) override;
    void delegate_showConfirmMessage(const std::string& text, engine::Ref* target, engine::SEL_CallFuncO okSelector,
                                     engine::SEL_CallFuncO cancelSelector, engine::Ref* argument) override;
    void delegate_showPushMessage(PushEvent*) override {}
    bool delegate_executeEventByInfoEvent(InfoEvent*) override { return false; }
    // Level-up mode before the level-up request is sent.
    void delegate_startLevelup() override;
    void delegate_showLevelupBoard(const JsonMap& response) override;
    void delegate_addBornFish(const JsonMap&) override {}
    void delegate_successTweet() override {}
    void delegate_sendNewFish(Fish*) override {}
    void delegate_capWaterBox(const std::string&) override {}
    void delegate_reloadCap(int) override {}

    // The layers; null until the concrete scene made them.
    WindowMode* getWindowMode() const { return _windowMode; }
    BackgroundLayer* getBackgroundLayer() const { return _backgroundLayer; }
    WaterLayer* getWaterLayer() const { return _waterLayer; }
    StatusLayer* getStatusLayer() const { return _statusLayer; }
    MenuLayer* getMenuLayer() const { return _menuLayer; }
    TouchLayer* getTouchLayer() const { return _touchLayer; }
    NetworkLayer* getNetworkLayer() const { return _networkLayer; }
    MessageLayer* getMessageLayer() const { return _messageLayer; }
    WaterBoxLayer* getWaterBoxLayer() const { return _waterBoxLayer; }
    bool getBubbleSound() const { return _bubbleSound; }
    // True from a tank switch's start until its cover has faded out.
    bool isSwitchingWaterBox() const { return _switchingWaterBox; }

protected:
    GameScene() = default;
    // Forgets the scene where it is still registered.
    ~GameScene() override;

    static WaterBox* _currentWaterBox();
    // The sign-in scene through a fade; `hold` makes it wait for the next
    // return from the background.
    void _returnToSignIn(bool hold);

    void _schedule_checkNoContainItem(float dt);
    void _schedule_reloadFishHungryPercent(float dt);
    void _schedule_reloadFishGrowSize(float dt);
    void _schedule_autoFood(float dt);
    void _schedule_bubbleSound(float dt);
    void _stopAutoFood();
    void _openStorePage(engine::Ref* sender);
    // Back key off and the switch marked; a window-sized black sprite at
    // opacity 0 carrying the target id, added as the scene's last child.
    engine::Sprite* _addSwitchCover(int waterBoxId);
    // The aquarium layer emptied of the old aquarium and filled with the
    // shown one (objects, dirt, drops, light button), both boards marked.
    void _refillWaterLayer(WaterBox* old, WaterBox* shown);
    // The cover has faded out: it goes and the back key comes back.
    void _finishedSwitchWaterBoxFadeOutBlackSprite(engine::Node* cover);
    // Food or cleaning mode begins: the menu board, status bar and switcher are locked and hidden.
    void _hideHeadsUpLayers();
    // Food or cleaning mode has ended: heads-up layers back.
    void _showHeadsUpLayers();

    WindowMode* _windowMode = nullptr;  // owned by the concrete scene
    // Children of the scene, not retained.
    BackgroundLayer* _backgroundLayer = nullptr;
    WaterLayer* _waterLayer = nullptr;
    StatusLayer* _statusLayer = nullptr;
    ItemEditLayer* _itemEditLayer = nullptr;
    FishEditLayer* _fishEditLayer = nullptr;
    MenuLayer* _menuLayer = nullptr;
    TouchLayer* _touchLayer = nullptr;
    ChallengeLayer* _challengeLayer = nullptr;
    LevelUpLayer* _levelUpLayer = nullptr;
    NetworkLayer* _networkLayer = nullptr;
    MessageLayer* _messageLayer = nullptr;
    PushLayer* _pushLayer = nullptr;
    ChallengeMessageLayer* _challengeMessageLayer = nullptr;
    LoginBonusLayer* _loginBonusLayer = nullptr;
    PickupEventLayer* _pickupEventLayer = nullptr;
    InfoEventLayer* _infoEventLayer = nullptr;
    WaterBoxLayer* _waterBoxLayer = nullptr;
    DailyMessageLayer* _dailyMessageLayer = nullptr;
    bool _bubbleSound = false;
    bool _switchingWaterBox = false;
};
