#pragma once

#include "engine/Layer.h"
#include "engine/draw/MenuItem.h"

namespace engine {

// A layer of menu items. It sits at the window's centre with its anchor
// ignored, so item positions are offsets from the centre unless moved.
// Only menu items can be its children; anything else is refused with a log
// line.
//
// Touches: enabled at `kMenuHandlerPriority`, swallowing. A touch that
// begins on an item (see `getItemForTouch`) is claimed and selects it; the
// selection follows the finger from item to item; lifting the finger
// unselects and activates the item under it; a cancel or the menu leaving
// the scene only unselects. One touch at a time.
class Menu : public Layer {
public:
    static constexpr int kMenuHandlerPriority = -128;

    ENGINE_CREATE_FUNC(Menu)
    // The items up to the terminating null.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithArray(Array* items);
    static Menu* createWithItem(MenuItem* item);

    bool init() override;
    virtual bool initWithArray(Array* items);

    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // The topmost visible, enabled item whose content holds the world
    // point; null when none does.
    MenuItem* getItemForTouch(const Vec2& worldPoint) const;
    // The item under the finger that the menu tracks, if any.
    MenuItem* getSelectedItem() const { return _selectedItem; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    // Stack the items, centred on the menu's origin.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    ~Menu() override;

private:
    static constexpr float kDefaultPadding = 5.f;

    // Whether the menu and every ancestor are visible.
    bool isShownInTree() const;
    void selectItem(MenuItem* item);
    // Unselects and gives up the tracked item; returns it, retained, to the caller.
    MenuItem* endTracking();

    bool _enabled = true;
    bool _tracking = false;
    MenuItem* _selectedItem = nullptr;  // retained while tracked
};

}  // namespace engine
