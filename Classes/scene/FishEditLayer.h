#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"

namespace engine {
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine

class Fish;
class MenuButton;

// What FishEditLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FishEditLayerDelegate {
public:
    virtual ~FishEditLayerDelegate() = default;

    // The scene resizes the focus fish.
    virtual void delegate_clickedFishResizeButton() {}
};

// The fish edit mode's control board in the middle of the aquarium: the
// resize button for a full-grown fish, a dimmed picture of it for a young
// one. It claims only the touches on its board, so the aquarium below keeps
// the rest. Main thread only.
class FishEditLayer : public DelegateLayer<FishEditLayerDelegate>, public MenuButtonDelegate {
public:
    static constexpr int kResizeTag = 102;
    static constexpr int kButtonTouchPriority = -201;
    static constexpr int kTouchPriority = -200;

    static FishEditLayer* create(FishEditLayerDelegate* delegate) { return createWithDelegate<FishEditLayer>(delegate); }
    bool init() override;

    // The board for the mode's focus fish; clears the changed-size flag.
    // Null hides a shown board.
    virtual void show(Fish* fish);
    virtual void hidden();
    // While a touch holds the focus fish the board goes and comes back.
    virtual void showControlBoard(Fish* fish);
    virtual void hiddenControlBoard();
    // The resize button for a full-grown fish, the dimmed picture for a young
    // one, neither without a fish.
    void _resizeButtonControl(Fish* fish);
    // True once the resize button was pressed since the last `show`.
    bool getChangedSize() const { return _changedSize; }

    void delegateClickedMenuButton(engine::Sprite* button) override;
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Scale9Sprite* getBoard() const { return _board; }
    MenuButton* getResizeButton() const { return _resizeButton; }
    engine::Sprite* getResizeOff() const { return _resizeOff; }
    bool isBoardVisible() const;

protected:
    friend class DelegateLayer<FishEditLayerDelegate>;
    FishEditLayer() = default;

private:
    bool _changedSize = false;
    engine::Scale9Sprite* _board = nullptr;  // child
    MenuButton* _resizeButton = nullptr;     // child
    engine::Sprite* _resizeOff = nullptr;    // child
};
