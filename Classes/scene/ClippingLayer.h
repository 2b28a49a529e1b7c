#pragma once

#include "Util/MasterLayer.h"
#include "Util/ScrollSpriteDelegate.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "scene/ClippingLayerDelegate.h"

class Fish;
class ScrollPageSprite;
class ScrollSprite;

// The fish detail pager: one page per fish of the aquarium on screen, in
// purchase order, cut to the detail board's rectangle. Only the current
// page and its neighbours are drawn. The pager's touch starts off; the owner
// switches it on while the board is open.
class ClippingLayer : public MasterLayer, public ScrollSpriteDelegate {
public:
    // Autoreleased; the pages of the current aquarium are built at once.
    // `clipRect` is in screen coordinates.
    static ClippingLayer* create(ClippingLayerDelegate* delegate, const engine::Rect& clipRect);

    // Null fish: nothing.
    void createScrollSprite(Fish* fish);
    // Appends a page; the first one creates the pager.
    void addPage(Fish* fish);
    // No pager or no page of that fish: nothing.
    void removePage(Fish* fish);
    void removeAll();
    // Brings every fish of the current aquarium up to date, jumps to the
    // fish's page (page 0 when it has none) and tells the server of fish
    // that have just become adults.
    void showFishWindow(Fish* fish);
    // Null without pages.
    Fish* getCurrentFish() const;
    // Ignored while moving or at the first (last) page.
    void clickLeftButton();
    void clickRightButton();
    void touchOn();
    void touchOff();
    bool isTouchOn() const;

    // "grow_fish" answered: the next queued event.
    void response_growFish(JsonMap response);

    // ScrollSpriteDelegate.
    void scrollSpriteScrollingStarted(ScrollSprite* scroller) override;
    void scrollSpriteScrolledToPageNumber(ScrollSprite* scroller, unsigned page) override;
    void delegate_touchBeganFishWindow(engine::Touch* touch) override;

    // Draws the layer cut to the clip rectangle.
    void visit() override;

    ScrollSprite* getScrollSprite() const { return _scrollSprite; }
    const engine::Rect& getClipRect() const { return _clipRect; }
    // The page of the fish; null when none holds it.
    ScrollPageSprite* pageOf(Fish* fish) const;
    unsigned pageCount() const;

private:
    ClippingLayer() = default;
    void _move(int page);

    ClippingLayerDelegate* _delegate = nullptr;  // not retained
    engine::Rect _clipRect;
    ScrollSprite* _scrollSprite = nullptr;  // a child; null until the first page
};
