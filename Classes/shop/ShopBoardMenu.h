#pragma once

#include "engine/draw/Menu.h"

namespace engine {
class MenuItem;
class Touch;
}  // namespace engine

// What a ShopBoardMenu reports about the touches it claims.
class ShopBoardMenuDelegate {
public:
    virtual ~ShopBoardMenuDelegate() = default;

    // A touch began on the item and the menu claimed it.
    virtual void delegate_touchBegan(engine::MenuItem* item) = 0;
    // The claimed touch ended or was cancelled.
    virtual void delegate_touchEnded() = 0;
    virtual void delegate_touchCancelled() = 0;
};

// A menu that, after its own item handling, tells its delegate when a touch
// it claimed begins, ends or is cancelled, so the count board can step and
// repeat while an item is held. The delegate is not retained.
class ShopBoardMenu : public engine::Menu {
public:
    // The items up to the terminating null; null when the menu cannot be made.
    static ShopBoardMenu* create(ShopBoardMenuDelegate* delegate, engine::MenuItem* item, ...);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    ShopBoardMenuDelegate* getDelegate() const { return _delegate; }

private:
    ShopBoardMenuDelegate* _delegate = nullptr;  // not retained
};
