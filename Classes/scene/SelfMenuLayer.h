#pragma once

#include "scene/MenuLayer.h"

namespace engine {
class LabelAtlas;
class Scale9Sprite;
}  // namespace engine

// The home scene's menu board: shop, challenge, food, cleaning, friend and
// setting buttons, with count badges on the challenge button (challenges
// cleared but not yet received) and on the friend button (friend requests
// received).
class SelfMenuLayer : public MenuLayer {
public:
    static SelfMenuLayer* create(MenuLayerDelegate* delegate);

    void delegateClickedMenuButton(engine::Sprite* button) override;
    void callfunc_openedMenuBoard() override;
    void callfunc_closedMenuBoard() override;
    // Closed at once from any state, then the scene is told.
    void closeNoAnimation() override;
    void lock() override;
    void unlock() override;
    void refreshChallengeBadge() override;
    void refreshApprovalBadge();

    engine::Scale9Sprite* getChallengeBadge() const { return _challengeBadge; }
    engine::LabelAtlas* getChallengeBadgeNumber() const { return _challengeBadgeNumber; }
    engine::Scale9Sprite* getApprovalBadge() const { return _approvalBadge; }
    engine::LabelAtlas* getApprovalBadgeNumber() const { return _approvalBadgeNumber; }

protected:
    SelfMenuLayer() = default;
    bool init() override;

private:
    engine::Scale9Sprite* _addBadge(int tag, engine::LabelAtlas** number);

    // Held by the display tree.
    engine::Scale9Sprite* _challengeBadge = nullptr;
    engine::LabelAtlas* _challengeBadgeNumber = nullptr;
    engine::Scale9Sprite* _approvalBadge = nullptr;
    engine::LabelAtlas* _approvalBadgeNumber = nullptr;
};
