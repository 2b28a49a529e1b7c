#pragma once

#include "Util/OnePointHelpLayerDelegate.h"
#include "scene/GameScene.h"
#include "side/FriendControlPanelLayerDelegate.h"

namespace engine {
class Scene;
}

class FriendControlPanelLayer;
class OnePointHelpLayer;

// The visit scene's layer: the aquariums of the player the game core is
// visiting. The home scene pushes it over itself once the visit answer is in
// the model; it is built anew for each visit with the smaller set of layers a
// visit needs. The visitor feeds and cleans there (the experience is the
// visitor's), likes the shown aquarium, acts on the friend relation through
// the friend panel, and goes home with the home button, which pops back to
// the home scene. Main thread only.
class OtherPlayerGameScene : public GameScene,
                             public OnePointHelpLayerDelegate,
                             public FriendControlPanelLayerDelegate {
public:
    // The wait between the restart board's OK and leaving the visit.
    static constexpr float kRebootDelaySeconds = 0.1f;

    // A new, autoreleased engine scene holding a new visit layer; null when
    // either cannot be made. Loads the visit sheet.
    static engine::Scene* scene();

    // The game scene's registrations first, so that the game core reaches
    // the scene from its first frame.
    void onEnter() override;
    // The entrance: the game scene's, then hunger and grow timers, schools,
    // the like help once per device, the back key.
    void onEnterTransitionDidFinish() override;
    // A return from the background never reloads during a visit; it only
    // re-allows the next foreground reload when the game had disallowed it.
    void foreground() override;
    void keyBackClicked() override;

    // The switch, then the like button of the newly shown aquarium.
    void _callfunc_selector_finishedSwitchWaterBoxFadeInBlackSprite(engine::Node* cover) override;

    // MenuLayerDelegate. Food and cleaning only where the owner lets visitors.
    void delegate_clickedFoodButton() override;
    void delegate_clickedCleaningButton() override;
    // WaterLayerDelegate: the modes ended; a lone aquarium keeps its switcher hidden.
    void delegate_clickedFoodModeCancelButton() override;
    void delegate_clickedCleaningModeCancelButton() override;
    void delegate_clickedFriendButton() override;
    // Leaves the visit and pops back to the home scene, which reloads.
    void delegate_clickedHomeButton() override;

    // Verdicts: the visit is left first, then the sign-in scene replaces the root.
    void _executeReboot(engine::Ref* sender) override;
    void _executeMaintenence(engine::Ref* sender) override;
    void _executeEnd(engine::Ref* sender) override;
    void _executeExtend(engine::Ref* sender) override;

    // FriendCloudDelegate: the visited row follows the relation, then the
    // status bar, the friend panel and the menu board redraw it.
    void delegate_finishedFriendDelete() override;
    void delegate_finishedFriendRequest(VisitRow* row) override;
    void delegate_finishedFriendRequestDelete() override;
    void delegate_finishedFriendApprovalOk(VisitRow* row) override;
    void delegate_finishedFriendApprovalNg(int memberId) override;

    // Events while visiting: challenges and daily missions show; pushes only end.
    bool delegate_executeEventByAchievement(int id) override;
    bool delegate_executeEventByDaily(int no) override;
    void delegate_closedChallengeMessageLayer() override;
    void delegate_closedDailyMessageLayer() override;
    void delegate_showPushMessage(PushEvent* event) override;
    void delegate_closedPushLayerReload() override;
    void delegate_closedPushLayer() override;

    // OnePointHelpLayerDelegate.
    bool delegate_EnableShowHelpTypeDropItem() override { return true; }
    bool delegate_EnableShowHelpTypeAddWaterBox1() override { return true; }
    bool delegate_EnableShowHelpTypeAddWaterBox2() override { return true; }
    bool delegate_EnableShowHelpTypeAddLight() override { return false; }
    bool delegate_EnableShowHelpTypeAddBox() override { return false; }
    void delegate_closedOnePointHelpLayer() override {}
    void delegate_closedShopLimitItemHelp() override {}
    bool delegate_EventingCheck() override;
    void delegate_showAD_FavoriteRankingPage() override {}
    void delegate_showAD_DailyMission() override {}
    void delegate_showAD_GoldFish() override {}

    // FriendControlPanelLayerDelegate.
    void delegate_clickedCancelButtonFriendControlPanel() override;

    FriendControlPanelLayer* getFriendControlPanelLayer() const { return _friendControlPanelLayer; }
    OnePointHelpLayer* getOnePointHelpLayer() const { return _onePointHelpLayer; }
    LevelUpLayer* getLevelUpLayer() const { return _levelUpLayer; }
    PushLayer* getPushLayer() const { return _pushLayer; }
    ChallengeMessageLayer* getChallengeMessageLayer() const { return _challengeMessageLayer; }
    DailyMessageLayer* getDailyMessageLayer() const { return _dailyMessageLayer; }

protected:
    // Builds the visit's layers with the scene as their delegate.
    OtherPlayerGameScene();
    // Releases the screen mode.
    ~OtherPlayerGameScene() override;

private:
    // Back key off, update and timers stopped, the visit left and its model
    // and sheet dropped.
    void _leaveVisit();
    // The clean-up of the verdicts, then the sign-in scene; `hold` makes it
    // wait for the next return from the background.
    void _leaveForSignIn(bool hold);
    void _rebootAfterDelay();
    // The relation changed: status bar, friend panel and menu board follow it.
    void _reloadRelation();
    void _hideLoneSwitcher();
    // Queues the help type when the record is still 0, sets the record, shows the help.
    void _showHelpOnce(const char* record, int type);

    FriendControlPanelLayer* _friendControlPanelLayer = nullptr;  // children of the scene, not retained
    OnePointHelpLayer* _onePointHelpLayer = nullptr;
    bool _left = false;
};
