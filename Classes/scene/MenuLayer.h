#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "scene/MenuLayerDelegate.h"

namespace engine {
class Sprite;
}
class MenuButton;

// The bottom menu of an aquarium scene: a board that slides up from below
// the screen edge when the menu button is tapped and down again on the next
// tap. While it slides every button is locked and taps are ignored. Every tap
// is reported to the scene; the board itself opens nothing. Subclasses build
// the buttons and say what ends a slide.
class MenuLayer : public DelegateLayer<MenuLayerDelegate>, public MenuButtonDelegate {
public:
    enum {
        kMenuTag = 100,
        kShopTag = 101,
        kChallengeTag = 102,
        kFoodTag = 103,
        kCleaningTag = 104,
        kFriendTag = 105,
        kSettingTag = 106,
        kHomeTag = 109,
        kLikeTag = 120,
    };
    enum MenuState { kClosed = 0, kMoving = 1, kOpen = 2 };
    static constexpr float kSlideSeconds = 0.2f;

    // The ends of the opening and closing slides; the base's closing end
    // tells the scene.
    virtual void callfunc_openedMenuBoard() = 0;
    virtual void callfunc_closedMenuBoard();
    virtual void closeNoAnimation() {}
    // Every listed button and the board shown, or hidden.
    virtual void show();
    virtual void hidden();
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void reload() {}
    virtual void refreshChallengeBadge() {}

    bool isClose() const { return _menuState == kClosed; }
    int getMenuState() const { return _menuState; }
    // True between lock and unlock.
    bool isLocked() const { return _locked; }
    engine::Sprite* getBoard() const { return _board; }
    MenuButton* getMenuButton() const { return _menuButton; }
    // The listed button with the tag, or null.
    MenuButton* getButton(int tag) const;

    // For the tutorial's highlights, in world coordinates; empty when the
    // board has no such button.
    engine::Rect getMenuButtonRect() const;
    engine::Rect getMenuShopButtonRect() const;
    engine::Rect getMenuFoodButtonRect() const;
    engine::Rect getMenuCleanButtonRect() const;

protected:
    MenuLayer() = default;

    // The board below the screen edge, anchored at its top-left corner.
    void _buildBoard(const char* frameName);
    // Button i of the board's row, centred on its slot.
    MenuButton* _addBoardButton(const char* frameName, int tag, int index);
    MenuButton* _addButton(engine::Node* parent, const char* frameName, int tag);
    // The menu button, centred on the board's left edge.
    void _buildMenuButton();
    void _open();
    void _close();
    // Both at their closed places at once.
    void _placeClosed();
    engine::Rect _boardChildRect(int tag) const;

    int _menuState = kClosed;
    bool _locked = false;
    // Held by the display tree.
    MenuButton* _menuButton = nullptr;
    engine::Sprite* _board = nullptr;
};
