#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

class Fish;
class Item;
class WindowModeDelegate;

// Which screen of an aquarium scene is in front, and which was in front
// before it. Every setter first copies the current mode into the previous
// mode. It also owns the touch rules of the plain aquarium: a tap on a fish
// opens its detail, a tap on an item plays its tap animation, a 0.8 s press
// puts the object into its edit mode; in the edit modes it picks the object
// the finger takes. Never in the display tree: it enters itself so that its
// long-press timer runs.
class WindowMode : public engine::Node {
public:
    typedef int MODE_TYPE;
    enum {
        MODE_NORMAL = 0,
        MODE_FISH_DETAIL = 1,
        MODE_FISH_EDIT = 2,
        MODE_ITEM_EDIT = 3,
        MODE_SHOP = 4,
        MODE_CHALLENGE = 5,
        MODE_FOOD = 6,
        MODE_CLEANING = 7,
        MODE_FRIEND = 8,
        MODE_SETTING = 9,
        MODE_INFO = 10,
        MODE_FAVORITE = 11,
        MODE_PURCHASE = 12,
        MODE_LEVELUP = 13,
    };

    // Constructed directly by the scene, which releases it; the delegate is
    // not retained.
    explicit WindowMode(WindowModeDelegate* delegate);
    ~WindowMode() override;

    static constexpr float kLongPressSeconds = 0.8f;

    virtual bool getSuccessTouchFocus() { return _successTouchFocus; }
    virtual Fish* getFocusFish() { return _focusFish; }
    virtual Item* getFocusItem() { return _focusItem; }

    MODE_TYPE getMode() const { return _mode; }
    MODE_TYPE getPreMode() const { return _preMode; }

    // Also clears the focus fish and item.
    void normalMode();
    void fishDetailMode() { _setMode(MODE_FISH_DETAIL); }
    void fishEditMode() { _setMode(MODE_FISH_EDIT); }
    void itemEditMode() { _setMode(MODE_ITEM_EDIT); }
    void shopMode() { _setMode(MODE_SHOP); }
    void challengeMode() { _setMode(MODE_CHALLENGE); }
    void foodMode() { _setMode(MODE_FOOD); }
    void cleaningMode() { _setMode(MODE_CLEANING); }
    void friendMode() { _setMode(MODE_FRIEND); }
    void settingMode() { _setMode(MODE_SETTING); }
    void infoMode() { _setMode(MODE_INFO); }
    void favoriteMode() { _setMode(MODE_FAVORITE); }
    void purchaseMode() { _setMode(MODE_PURCHASE); }
    void levelupMode() { _setMode(MODE_LEVELUP); }
    // Swaps the mode and the previous mode.
    void revertMode();

    bool isNormalMode() const { return _mode == MODE_NORMAL; }
    bool isFishDetailMode() const { return _mode == MODE_FISH_DETAIL; }
    bool isFishEditMode() const { return _mode == MODE_FISH_EDIT; }
    bool isItemEditMode() const { return _mode == MODE_ITEM_EDIT; }
    bool isShopMode() const { return _mode == MODE_SHOP; }
    bool isChallengeMode() const { return _mode == MODE_CHALLENGE; }
    bool isFoodMode() const { return _mode == MODE_FOOD; }
    bool isCleaningMode() const { return _mode == MODE_CLEANING; }
    bool isFriendMode() const { return _mode == MODE_FRIEND; }
    bool isSettingMode() const { return _mode == MODE_SETTING; }
    bool isInfoMode() const { return _mode == MODE_INFO; }
    bool isFavoriteMode() const { return _mode == MODE_FAVORITE; }
    bool isPurchaseMode() const { return _mode == MODE_PURCHASE; }
    bool isLevelupMode() const { return _mode == MODE_LEVELUP; }
    bool isShopPreMode() const { return _preMode == MODE_SHOP; }
    bool isChallengePreMode() const { return _preMode == MODE_CHALLENGE; }
    bool isFoodPreMode() const { return _preMode == MODE_FOOD; }
    bool isFriendPreMode() const { return _preMode == MODE_FRIEND; }
    // The panels on which the advertising banner shows.
    bool isADynamicShowPage() const;

    // Touch entry points, window coordinates.
    void containsBegan(const engine::Vec2& point);
    void containsMoved(const engine::Vec2& point);
    void containsEnded(const engine::Vec2& point);

    // Set the focus and enter the edit mode at once (after a tank switch or
    // a purchase).
    void directEditModeFish(Fish* fish);
    void directEditMode(Item* item);
    // Fish edit mode goes on without a focus fish (the new tank has none).
    void nullFocusFish();
    // Clears the focus item only.
    void nullFocusItem() { _focusItem = nullptr; }
    // Item edit mode goes on without a focus item after a tank switch.
    void nullFocusItemSwitchWaterBox();
    void exitFishEditMode();
    void exitItemEditMode();
    // Release the focus object but stay in the mode, before a tank switch.
    void exitFishEditModePseudo();
    void exitItemEditModePseudo();

    // The two full-height overlay items, hit in a band of the window.
    static bool isOverlayItem(Item* item);
    // The object drawn topmost under the point; in the edit modes the focus
    // object wins as soon as it is met.
    Fish* topmostFish(const engine::Vec2& point, bool preferFocus) const;
    Item* topmostItem(const engine::Vec2& point, bool preferFocus) const;

    bool hasPendingFishPress() const { return _pendingFishPress; }
    bool hasPendingItemPress() const { return _pendingItemPress; }

    WindowModeDelegate* getDelegate() const { return _delegate; }

private:
    void _setMode(MODE_TYPE mode);
    void _schedule_finishedEditModeFocusTimer(float dt);
    void _finishedFishEditModeFocusTimer();
    void _finishedItemEditModeFocusTimer();
    void _containsBeganEdit(const engine::Vec2& point, bool items);
    void _unfocusFish();
    void _unfocusItem();
    void _cancelPress();

    bool _pendingFishPress = false;
    bool _pendingItemPress = false;
    WindowModeDelegate* _delegate;  // not retained
    MODE_TYPE _mode = MODE_NORMAL;
    MODE_TYPE _preMode = MODE_NORMAL;
    bool _successTouchFocus = false;
    Fish* _focusFish = nullptr;  // not retained
    Item* _focusItem = nullptr;  // not retained
};
