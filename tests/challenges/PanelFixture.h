#pragma once
// The challenge panel in the running scene, with a scene that logs what the
// panel reports, and the helpers to reach its rows through the dispatcher.

#include "ChallengesFixture.h"
#include "Util/MenuButton.h"
#include "engine/Array.h"
#include "shop/PurchaseLayer.h"
#include "side/ChallengeBoard.h"
#include "side/ChallengeLayer.h"
#include "side/ChallengeList.h"
#include "side/DailyList.h"

namespace challenges_test {

class PanelScene : public ChallengeLayerDelegate, public PurchaseLayerDelegate {
public:
    explicit PanelScene(CallLog& log) : _log(log) {}
    void delegate_openedChallengeLayer() override { _log.push_back("opened"); }
    void delegate_beganCloseChallengeLayer() override { _log.push_back("beganClose"); }
    void delegate_endedCloseChallengeLayer() override { _log.push_back("endedClose"); }
    void delegate_receivedLevelup() override { _log.push_back("receivedLevelup"); }
    void delegate_clickedOpenGoldPurchaseButton() override { _log.push_back("openGold"); }
    void delegate_clickedOpenDiamondPurchaseButton() override { _log.push_back("openDiamond"); }

private:
    CallLog& _log;
};

class PanelTest : public ChallengesTest {
protected:
    void SetUp() override {
        ChallengesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        makePanel();
    }

    void makePanel() {
        panel = ChallengeLayer::create(&panelScene);
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
    }

    // Opens the panel and lets it slide in.
    void openPanel(bool helpSeen = true) {
        if (helpSeen && !GameCore::sharedGameCore()->haveShowedChallengeHelp()) {
            GameCore::sharedGameCore()->showedChallengeHelp();
        }
        panel->open();
        stepSeconds(ChallengeLayer::kSlideSeconds + 0.1f);
    }

    void closePanel() {
        tapOn(buttonOf(panel, ChallengeLayer::kCloseTag));
        stepSeconds(ChallengeLayer::kSlideSeconds + 0.1f);
    }

    // The registered button of a layer with the tag, or null.
    static MenuButton* buttonOf(MasterLayer* layer, int tag) {
        engine::Array* buttons = layer->getMenuButtonList();
        for (unsigned i = 0; i < buttons->count(); ++i) {
            auto* button = static_cast<MenuButton*>(buttons->objectAtIndex(i));
            if (button->getTag() == tag) return button;
        }
        return nullptr;
    }

    // The challenge row of the id shown, or null.
    ChallengeBoard* rowOf(int id) const {
        engine::Array* rows = panel->getChallengeList()->getRows();
        for (unsigned i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<ChallengeBoard*>(rows->objectAtIndex(i));
            if (row->getId() == id) return row;
        }
        return nullptr;
    }

    // Scrolls the challenge list so that the row lies in the middle of its window.
    void scrollTo(ChallengeBoard* row) {
        engine::ScrollView* view = panel->getChallengeScrollView();
        view->setContentOffset(engine::Vec2(0, view->getViewSize().height / 2 - row->getPositionY()));
        stepFrames(1);
    }

    PanelScene panelScene{log};
    ChallengeLayer* panel = nullptr;
};

}  // namespace challenges_test
