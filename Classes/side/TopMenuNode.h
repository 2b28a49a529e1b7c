/*
 * Declares a node that wraps one menu, can be locked and unlocked as a whole through
 * MenuNodeInterface, and passes the chosen category to its delegate.
 */
#pragma once

#include "engine/Node.h"
#include "side/MenuNodeInterface.h"

namespace engine {
class Menu;
}
class TopMenuNodeDelegate;

// The help browser's first level: the four categories.
class TopMenuNode : public engine::Node, public MenuNodeInterface {
public:
    // Also the tags of the menu items. _clicked checks against the first and last value, so keep
    // them consecutive.
    enum MENU_TAG {
        MENU_TAG_GAME = 0,
        MENU_TAG_HINT = 1,
        MENU_TAG_FAVORITE = 2,
        MENU_TAG_OTHER = 3,
    };

    static TopMenuNode* create(TopMenuNodeDelegate* delegate);

    float sizeHeight() override { return _height; }
    void lock() override;
    void unlock() override;

    engine::Menu* getMenu() const { return _menu; }

protected:
    TopMenuNode() = default;
    bool initWithDelegate(TopMenuNodeDelegate* delegate);

    void _clicked(engine::Ref* sender);

private:
    TopMenuNodeDelegate* _delegate = nullptr;  // the browser, not retained
    engine::Menu* _menu = nullptr;             // a child
    // Its address goes to HelpMenu::createMenu during init.
    float _height = 0.f;
};
