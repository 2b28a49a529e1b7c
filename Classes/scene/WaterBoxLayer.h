#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "network/JsonMap.h"
#include "scene/WaterBoxSelectBoardSprite.h"

class MenuButton;
class WaterBox;

// What WaterBoxLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class WaterBoxLayerDelegate {
public:
    virtual ~WaterBoxLayerDelegate() = default;

    virtual void delegate_beginOpenWaterBoxSelectBoard() {}
    virtual void delegate_endedCloseWaterBoxSelectBoard() {}
    virtual void delegate_replaceWaterBox(int /*waterBoxId*/) {}
    virtual void delegate_successBuyWaterBox(WaterBox* /*box*/) {}
};

// The aquarium switcher: the button at the top of the aquarium, its board of
// tank buttons and, at home, the purchase of one more aquarium. While the
// board is open the layer swallows every touch below the board's buttons; a
// touch outside the board closes it.
class WaterBoxLayer : public DelegateLayer<WaterBoxLayerDelegate>,
                      public MenuButtonDelegate,
                      public WaterBoxSelectBoardSpriteDelegate {
public:
    static constexpr int kTouchPriority = -101;
    static constexpr int kLayerTouchPriority = -100;
    static constexpr int kBoardTouchPriority = -102;
    static constexpr int kSwitcherTag = 10;
    static constexpr int kTankTag = 11;
    static constexpr int kBuyTag = 12;
    static constexpr int kYesTag = 20;
    static constexpr int kNoTag = 21;
    static constexpr int kPrice = 100;
    static constexpr int kMaxWaterBoxes = 9;

    static WaterBoxLayer* create(WaterBoxLayerDelegate* delegate);

    // The switcher button's touch and visibility.
    virtual void lock();
    virtual void unlock();
    virtual void hidden();
    virtual void show();
    // One button per aquarium of the shown set, ids 1 to 9, then the buy button at home.
    virtual void setWaterBoxs();
    virtual void setWaterBox(int index, int waterBoxId);
    virtual void setBuyWaterBox();
    virtual void changeVisibleBox();
    virtual void reloadWaterBoxCap(int waterBoxId);
    virtual void markCurrentWaterBox();
    virtual void finishedReplaceWaterBox() { _switching = false; }
    bool isShowSelectBoard() const { return _board && _board->getStatus() != 0; }
    void keyBackClickedForLayer();

    WaterBoxSelectBoardSprite* getBoard() const { return _board; }
    MenuButton* getSwitcherButton() const { return _switcher; }
    engine::Sprite* getPurchaseWindow() const { return _window; }
    MenuButton* getYesButton() const { return _yes; }
    MenuButton* getNoButton() const { return _no; }
    bool isSwitching() const { return _switching; }

    void delegateClickedMenuButton(engine::Sprite* button) override;
    void delegate_opendSelectBoard() override;
    void delegate_closedSelectBoard() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // The purchase answer.
    void _successBuyWaterBox(JsonMap response);

protected:
    friend class DelegateLayer<WaterBoxLayerDelegate>;
    WaterBoxLayer() = default;
    bool init() override;
    static bool visiting();
    static int currentId();
    // The aquarium's thumbnail and storage mark on its button, and the button's frame.
    void _dressTank(MenuButton* button, WaterBox* box);
    void _tankTouchesOff();
    void _restoreTankTouches();
    void _closeWindow();

    WaterBoxSelectBoardSprite* _board = nullptr;  // child
    MenuButton* _switcher = nullptr;
    engine::Sprite* _window = nullptr;
    MenuButton* _yes = nullptr;
    MenuButton* _no = nullptr;
    bool _switching = false;
};
