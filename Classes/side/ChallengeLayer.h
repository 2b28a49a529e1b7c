#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "engine/input/ScrollView.h"
#include "side/ChallengeListDelegate.h"
#include "side/DailyListDelegate.h"

namespace engine {
class Array;
class LabelAtlas;
class Node;
class Sprite;
}  // namespace engine
class AppList;
class ChallengeList;
class DailyList;
class MenuButton;
class ProgressBar;

// What the challenge panel tells the scene that shows it; each operation
// does nothing unless the scene overrides it.
class ChallengeLayerDelegate {
public:
    virtual ~ChallengeLayerDelegate() = default;

    virtual void delegate_openedChallengeLayer() {}
    virtual void delegate_beganCloseChallengeLayer() {}
    virtual void delegate_endedCloseChallengeLayer() {}
    // A reward raised the level: the level-up board shows.
    virtual void delegate_receivedLevelup() {}
};

// The challenge panel: the status strip, the cleared/total count and two
// tabbed boards, the challenges and the daily missions. Built at each
// opening, slid in from below, thrown away when closed; the text labels of
// the rows are made once and kept.
class ChallengeLayer : public MasterLayer,
                       public MenuButtonDelegate,
                       public ChallengeListDelegate,
                       public DailyListDelegate,
                       public engine::ScrollViewDelegate {
public:
    enum {
        kCoinTag = 101,
        kDiamondTag = 102,
        kChallengeTab = 103,
        kDailyTab = 104,
        kCloseTag = 109,
        kHelpTag = 400,
    };
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr int kTabTouchPriority = -3;

    static ChallengeLayer* create(ChallengeLayerDelegate* delegate);
    ~ChallengeLayer() override;

    void open();
    // Both do nothing while the panel is closed.
    void reload();
    void reloadDailyList();
    // A tap on the close button while fully open; otherwise nothing.
    void keyBackClickedForLayer();

    void delegateClickedMenuButton(engine::Sprite* button) override;

    // ChallengeListDelegate
    engine::Array* getMessageLabels() override { return _messageLabels; }
    void delegate_clickedReviewButton() override;
    void delegate_receivedLevelup() override;
    // DailyListDelegate
    engine::Array* getDailyMessageLabels() override { return _dailyMessageLabels; }
    // Scroll-view delegate: rows outside the band are hidden.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The cleared/total count of the challenges, as the panel shows it.
    static void countChallenges(int* cleared, int* total);

    bool isOpened() const { return _opened; }
    int getCurrentTab() const { return _currentTab; }
    ChallengeList* getChallengeList() const { return _challengeList; }
    DailyList* getDailyList() const { return _dailyList; }
    engine::ScrollView* getChallengeScrollView() const { return _challengeScroll; }
    engine::ScrollView* getDailyScrollView() const { return _dailyScroll; }
    engine::Sprite* getBackground() const { return _background; }
    engine::LabelAtlas* getCountLabel() const { return _countLabel; }
    engine::Node* getChallengeBoard() const { return _challengeBoard; }
    engine::Node* getDailyBoard() const { return _dailyBoard; }

protected:
    ChallengeLayer() = default;
    bool initWithDelegate(ChallengeLayerDelegate* delegate);

private:
    void generateLayer();
    void destoryLayer();
    void _opened_step();
    void _closeHelp();
    void _close();
    void _closed();
    void _switchTab(int tab);
    void _refreshCount();
    void _lockAll();
    void _unlockAll();
    void _cull(engine::Node* container);
    engine::ScrollView* _makeScrollView(engine::Node* board, AppList* list);

    ChallengeLayerDelegate* _delegate = nullptr;  // the scene, not retained
    bool _opened = false;
    engine::Array* _messageLabels = nullptr;       // retained
    engine::Array* _dailyMessageLabels = nullptr;  // retained
    int _currentTab = kChallengeTab;
    engine::Vec2 _scrollOffset{999, 0};
    float _bandTop = 0.f;
    float _bandBottom = 0.f;

    // Built parts, held by the display tree while the panel is built.
    engine::Sprite* _background = nullptr;
    MenuButton* _closeButton = nullptr;
    engine::LabelAtlas* _levelLabel = nullptr;
    engine::LabelAtlas* _experienceLabel = nullptr;
    ProgressBar* _experienceGauge = nullptr;
    engine::LabelAtlas* _goldLabel = nullptr;
    engine::LabelAtlas* _diamondLabel = nullptr;
    engine::LabelAtlas* _countLabel = nullptr;
    engine::Node* _challengeBoard = nullptr;
    engine::Node* _dailyBoard = nullptr;
    engine::ScrollView* _challengeScroll = nullptr;
    engine::ScrollView* _dailyScroll = nullptr;
    ChallengeList* _challengeList = nullptr;
    DailyList* _dailyList = nullptr;
};
