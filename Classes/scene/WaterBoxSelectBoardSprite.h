#pragma once

#include <string>

#include "Util/MenuButtonDelegate.h"
#include "engine/draw/Sprite.h"
#include "engine/input/ScrollView.h"

namespace engine {
class Array;
class LabelAtlas;
class Node;
class SpriteFrame;
}  // namespace engine

class MenuButton;
class WaterBox;

// What the tank board reports to the layer that holds it.
class WaterBoxSelectBoardSpriteDelegate {
public:
    virtual ~WaterBoxSelectBoardSpriteDelegate() = default;
    virtual void delegate_opendSelectBoard() {}
    virtual void delegate_closedSelectBoard() {}
};

// A paged, sliding strip of tank buttons, one per aquarium, standing at the
// top or the bottom edge of the window. Three buttons make a page; with the
// page rule 3 a buy button takes the place after the last tank. Buttons out of
// the visible span and the current aquarium's button take no touch.
class WaterBoxSelectBoardSprite : public engine::Sprite,
                                  public engine::ScrollViewDelegate,
                                  public MenuButtonDelegate {
public:
    static constexpr int kNumberTag = 100;
    static constexpr int kStorageTag = 100;
    static constexpr int kMaskTag = 101;
    static constexpr int kBackTag = 102;
    static constexpr int kForwardTag = 103;
    static constexpr int kPageLimit = 3;
    static constexpr int kButtonsPerPage = 3;
    static constexpr float kMoveSeconds = 0.1f;

    // Null when the frame is missing.
    static WaterBoxSelectBoardSprite* createWithSpriteFrameName(const std::string& frameName, int touchPriority,
                                                                int pageRule);
    static WaterBoxSelectBoardSprite* createWithSpriteFrame(engine::SpriteFrame* frame, int touchPriority, int pageRule);
    ~WaterBoxSelectBoardSprite() override;

    void setDelegate(WaterBoxSelectBoardSpriteDelegate* delegate) { _delegate = delegate; }

    // --- filling
    // Appends a tank button (its user object an integer aquarium id) and places it.
    void setTank(MenuButton* button);
    // Kept only when a tank button of the label's aquarium id exists.
    void setHoldAtlas(engine::LabelAtlas* label);
    // Puts the storage mark on that aquarium's button.
    void setBox(int waterBoxId);
    // Placed after the last tank; null takes the button off the board's list.
    void setBuyTank(MenuButton* button);
    MenuButton* getBuyTank() const { return _buyTank; }

    MenuButton* getTank(int waterBoxId) const;
    engine::LabelAtlas* getHoldAtlas(int waterBoxId) const;
    engine::Array* getTanks() const { return _tanks; }
    void changeVisibleBox(WaterBox* box);
    void currentDisplayFrame(MenuButton* button);
    void normalDisplayFrame(MenuButton* button);
    void addMask(MenuButton* button);
    void removeMask(MenuButton* button);
    // Every child but the number label goes.
    void removeSprite(MenuButton* button);

    // --- places
    void directTop();
    void open();
    void showOpen();
    void close();
    void hiddenClose();
    void switchPosition();

    // --- paging and touches
    void reloadToches(int currentWaterBoxId);
    void reloadBoundingBox();
    void pageForward();
    void pageBack();

    int getStatus() const { return _status; }
    int getPointType() const { return _pointType; }
    bool isShown() const { return _shown; }
    int getPageCount() const { return _pageCount; }
    int getCurrentPage() const { return _currentPage; }
    float getPageWidth() const { return _pageWidth; }
    engine::Node* getInnerNode() const { return _innerNode; }
    void setInnerNode(engine::Node* node) { _innerNode = node; }
    engine::ScrollView* getScrollView() const { return _scrollView; }
    MenuButton* getBackButton() const { return _backButton; }
    MenuButton* getForwardButton() const { return _forwardButton; }
    engine::Sprite* getForwardOff() const { return _forwardOff; }

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void delegateClickedMenuButton(engine::Sprite* button) override;

protected:
    WaterBoxSelectBoardSprite();
    bool initBoard(int touchPriority, int pageRule);
    // The x of the button at a 1-based place of the strip.
    float placeX(int index, float buttonWidth) const;
    void _finishedOpen();
    void _finishedClose();
    static int idOf(const engine::Node* node);
    static WaterBox* waterBoxOf(int waterBoxId);

private:
    WaterBoxSelectBoardSpriteDelegate* _delegate = nullptr;  // not retained
    engine::Array* _tanks = nullptr;                          // owned
    engine::Array* _holdAtlases = nullptr;                    // owned
    engine::Array* _boxes = nullptr;                          // owned
    MenuButton* _buyTank = nullptr;                           // retained
    int _status = 0;
    int _pointType = 0;
    bool _shown = false;
    int _pageCount = 1;
    float _pageWidth = 0.f;
    int _currentPage = 0;
    int _touchPriority = 0;
    int _pageRule = 3;
    int _currentWaterBoxId = 0;
    engine::ScrollView* _scrollView = nullptr;  // child
    engine::Node* _innerNode = nullptr;         // the scroll view's container
    MenuButton* _backButton = nullptr;
    MenuButton* _forwardButton = nullptr;
    engine::Sprite* _forwardOff = nullptr;
};
