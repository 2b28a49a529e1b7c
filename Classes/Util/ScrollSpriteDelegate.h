#pragma once

namespace engine {
class Touch;
}

class ScrollSprite;

// Told of a pager's drags, moves and touches.
class ScrollSpriteDelegate {
public:
    virtual ~ScrollSpriteDelegate() = default;

    // A drag has become a slide.
    virtual void scrollSpriteScrollingStarted(ScrollSprite* scroller) = 0;
    // A move to a page has finished.
    virtual void scrollSpriteScrolledToPageNumber(ScrollSprite* scroller, unsigned page) = 0;
    // A touch began inside the view and is now followed by the pager.
    virtual void delegate_touchBeganFishWindow(engine::Touch* touch) = 0;
};
