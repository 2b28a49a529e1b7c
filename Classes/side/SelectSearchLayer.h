#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"

class MenuButton;
class SelectSearchLayerDelegate;

// The friend search chooser over the friend panel. So far a stand-in: a
// dimmed board with its close button; the code and random searches come
// later, with their result lists in the place of the panel's lists.
class SelectSearchLayer : public MasterLayer, public MenuButtonDelegate {
public:
    enum { TAG_CLOSE = 109 };

    // Hidden and locked; `size` and `point` are the panel's list view size and
    // its lower-left corner in screen coordinates.
    static SelectSearchLayer* create(SelectSearchLayerDelegate* delegate, const engine::Size& size,
                                     const engine::Vec2& point);

    // Visible, its buttons unlocked.
    void show();
    // Closes the innermost shown layer: so far always the chooser itself.
    void close();
    // Re-renders the search results after a friend action; none so far.
    void reloadSearchList() {}

    // Any button closes the chooser.
    void delegateClickedMenuButton(engine::Sprite* button) override;

    MenuButton* getCloseButton() const { return _closeButton; }

protected:
    SelectSearchLayer() = default;
    bool initWithDelegate(SelectSearchLayerDelegate* delegate, const engine::Size& size, const engine::Vec2& point);

private:
    SelectSearchLayerDelegate* _delegate = nullptr;  // not retained
    MenuButton* _closeButton = nullptr;              // held by the display tree
    engine::Size _listSize;
    engine::Vec2 _listPoint;
};
