#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Array;
class Touch;
}  // namespace engine

class ScrollSpriteDelegate;

// A horizontally paged container: a row of pages one view width apart that
// the finger drags sideways and that snaps to a page on release, with
// optional page dots.
//
// Touches: a targeted handler at priority -105, swallowing. It follows one
// touch at a time that begins inside the view rect; after 30 points of
// sideways travel the drag becomes a slide and, with steal touches on, every
// other handler holding that touch gets it cancelled. On release the pager
// moves (0.3 s) to the page the slide points at and then tells its delegate.
class ScrollSprite : public engine::Layer {
public:
    static constexpr int kTouchPriority = -105;
    // Seconds of the move to a page.
    static constexpr float kMoveDuration = 0.3f;
    // Distance between page dots, their size and colours.
    static constexpr float kDotSpacing = 16.f;
    static constexpr float kDotSize = 6.f;
    static constexpr engine::Color4B kDotColor{150, 150, 150, 255};
    static constexpr engine::Color4B kCurrentDotColor{255, 255, 255, 255};

    // A pager over the whole window; null when it cannot be set up.
    static ScrollSprite* nodeWithSprites(engine::Array* pages, float pagesWidthOffset);

    ScrollSprite() = default;
    ~ScrollSprite() override;

    // The pages are copied into a list of the pager's own; the caller's list
    // is left as it is. No list (or an empty one) is logged and gives a pager
    // without pages.
    bool initWithSprites(engine::Array* pages, float pagesWidthOffset, const engine::Rect& viewRect);
    // With the view rect already set.
    bool initWithSprites(engine::Array* pages, float pagesWidthOffset);

    void onExit() override;
    // Draws the page dots after the children.
    void visit() override;

    // --- properties
    virtual ScrollSpriteDelegate* getDelegate() const { return _delegate; }
    virtual void setDelegate(ScrollSpriteDelegate* delegate) { _delegate = delegate; }
    virtual float getMinimumTouchLengthToSlide() const { return _minimumTouchLengthToSlide; }
    virtual void setMinimumTouchLengthToSlide(float length) { _minimumTouchLengthToSlide = length; }
    virtual float getMinimumTouchLengthToChangePage() const { return _minimumTouchLengthToChangePage; }
    virtual void setMinimumTouchLengthToChangePage(float length) { _minimumTouchLengthToChangePage = length; }
    virtual bool getStealTouches() const { return _stealTouches; }
    virtual void setStealTouches(bool steal) { _stealTouches = steal; }
    virtual bool getShowPagesIndicator() const { return _showPagesIndicator; }
    virtual void setShowPagesIndicator(bool show) { _showPagesIndicator = show; }
    virtual engine::Vec2 getPagesIndicatorPosition() const { return _pagesIndicatorPosition; }
    virtual void setPagesIndicatorPosition(const engine::Vec2& position) { _pagesIndicatorPosition = position; }
    virtual int getCurrentScreen() const { return _currentScreen; }
    virtual float getPagesWidthOffset() const { return _pagesWidthOffset; }
    virtual void setPagesWidthOffset(float offset) { _pagesWidthOffset = offset; }
    virtual float getMarginOffset() const { return _marginOffset; }
    virtual void setMarginOffset(float offset) { _marginOffset = offset; }
    virtual engine::Array* getPages() const { return _pages; }
    virtual bool getMoving() const { return _moving; }
    virtual void setMoving(bool moving) { _moving = moving; }

    const engine::Rect& getViewRect() const { return _viewRect; }
    void setViewRect(const engine::Rect& rect) { _viewRect = rect; }

    // --- pages
    unsigned getTotalScreens() const;
    // The pager's position that shows page n.
    engine::Vec2 positionForPageWithNumber(int n) const;
    // The page nearest the pager's present x position; 0 without pages.
    int pageNumberForPosition() const;
    // Animated; the delegate is told when it arrives. Numbers outside the
    // pages are ignored.
    void moveToPage(int n);
    // At once; the delegate is not told. Numbers outside the pages are ignored.
    void selectPage(int n);
    void addPage(engine::Node* page);
    // An index beyond the end appends.
    void addPage(engine::Node* page, unsigned index);
    void removePage(engine::Node* page);
    void removePageWithNumber(int n);
    void updatePages();

    // Where the page dots are drawn, in world coordinates, left to right.
    std::vector<engine::Vec2> pagesIndicatorPoints() const;

    // --- touches
    // Gives the pager's own handler a claim on the touch, unless it holds one.
    void claimTouch(engine::Touch* touch);
    // Cancels the touch for every other handler, then claims it, so that its
    // further moves and its end reach only the pager (and later claimers).
    void cancelAndStoleTouch(engine::Touch* touch);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    // The distance between page positions.
    float pageStep() const;
    bool isValidPage(int n) const;
    void follow(engine::Touch* touch);
    void stopFollowing();
    void drawPagesIndicator() const;
    void tellScrolledToCurrentPage();

    ScrollSpriteDelegate* _delegate = nullptr;  // not retained
    float _minimumTouchLengthToSlide = 30.f;
    float _minimumTouchLengthToChangePage = 100.f;
    bool _stealTouches = true;
    bool _showPagesIndicator = true;
    engine::Vec2 _pagesIndicatorPosition;
    int _currentScreen = 0;
    float _pagesWidthOffset = 0.f;
    float _marginOffset = 0.f;
    engine::Array* _pages = nullptr;  // owned
    bool _moving = false;
    engine::Rect _viewRect;
    float _slideStartX = 0.f;
    int _sliding = 0;
    bool _stealing = false;
    engine::Touch* _trackedTouch = nullptr;  // retained while followed
};
