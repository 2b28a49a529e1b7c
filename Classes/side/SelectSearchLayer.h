#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "side/BaseSearchLayerDelegate.h"

class IdSearchLayer;
class MenuButton;
class RandomSearchLayer;
class SelectSearchLayerDelegate;

// The friend search chooser over the friend panel: search by a friend code
// or ask for random players. It makes both search layers, whose result lists
// take the place of the panel's lists; all three go with the panel's content.
class SelectSearchLayer : public MasterLayer, public MenuButtonDelegate, public BaseSearchLayerDelegate {
public:
    enum { TAG_CODE_SEARCH = 100, TAG_RANDOM_SEARCH = 102, TAG_CLOSE = 109 };

    // Hidden and locked; `size` and `point` are the panel's list view size and
    // its lower-left corner in screen coordinates, handed on to the search layers.
    static SelectSearchLayer* create(SelectSearchLayerDelegate* delegate, const engine::Size& size,
                                     const engine::Vec2& point);

    // Visible, its buttons unlocked.
    void show();
    // Closes the innermost shown layer: the random search, else the code
    // search, else the chooser itself, each as a press of its close button.
    void close();
    // Draws the results again after a friend action, keeping the scroll
    // offsets: the code search's always, the random search's while it is shown.
    void reloadSearchList();

    // The code and random buttons open their search; any other closes the chooser.
    void delegateClickedMenuButton(engine::Sprite* button) override;
    // A search layer closed: the chooser's buttons answer again.
    void delegate_closeLayer() override;

    MenuButton* getCodeButton() const { return _codeButton; }
    MenuButton* getRandomButton() const { return _randomButton; }
    MenuButton* getCloseButton() const { return _closeButton; }
    IdSearchLayer* getIdSearchLayer() const { return _idSearchLayer; }
    RandomSearchLayer* getRandomSearchLayer() const { return _randomSearchLayer; }

protected:
    SelectSearchLayer() = default;
    bool initWithDelegate(SelectSearchLayerDelegate* delegate, const engine::Size& size, const engine::Vec2& point);

private:
    // A button of the board at that point, in the button list.
    MenuButton* addBoardButton(engine::Sprite* board, const char* picture, int tag, const engine::Vec2& position);

    SelectSearchLayerDelegate* _delegate = nullptr;  // not retained
    // Held by the display tree.
    IdSearchLayer* _idSearchLayer = nullptr;
    RandomSearchLayer* _randomSearchLayer = nullptr;
    MenuButton* _codeButton = nullptr;
    MenuButton* _randomButton = nullptr;
    MenuButton* _closeButton = nullptr;
};
