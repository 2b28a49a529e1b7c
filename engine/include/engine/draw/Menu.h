#pragma once

#include "engine/Layer.h"
#include "engine/draw/MenuItem.h"

namespace engine {

// A layer of menu items. It sits at the window's centre with its anchor
// ignored, so item positions are offsets from the centre unless moved.
// Only menu items can be its children; anything else is refused with a log
// line. Touches reach it through the input side, which finds the item under
// a finger with `getItemForTouch`.
class Menu : public Layer {
public:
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

    // Stack the items, centred on the menu's origin.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

private:
    static constexpr float kDefaultPadding = 5.f;

    bool _enabled = true;
};

}  // namespace engine
