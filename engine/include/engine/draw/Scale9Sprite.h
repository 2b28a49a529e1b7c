#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/draw/BlendFunc.h"

namespace engine {

class SpriteFrame;

// A nine-slice picture: the corners keep their size, the edges and the
// centre stretch to the preferred size. The frame (retained), cap insets
// and sizes are kept. The cap insets are a rectangle of the
// original picture (the centre slice), y from its top as texture rectangles
// are; an empty one means the middle third.
// The content size is the preferred size, which starts as the picture's
// original size. Anchored at its centre.
class Scale9Sprite : public Node, public BlendProtocol {
public:
    // Factories give null when the picture or frame is missing.
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& filename);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);

    ~Scale9Sprite() override;

    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    SpriteFrame* getSpriteFrame() const { return _frame; }
    // Keeps the preferred size.
    void setSpriteFrame(SpriteFrame* frame);
    const Size& getOriginalSize() const { return _originalSize; }

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    void setContentSize(const Size& size) override;

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    // The fixed margins in picture units, from the cap insets.
    float getInsetLeft() const { return centreSlice().getMinX(); }
    float getInsetBottom() const { return _originalSize.height - centreSlice().getMaxY(); }
    float getInsetRight() const { return _originalSize.width - centreSlice().getMaxX(); }
    float getInsetTop() const { return centreSlice().getMinY(); }

    // Draws the nine slices on a canvas.
    void draw() override;

private:
    Scale9Sprite() = default;
    Rect centreSlice() const;

    SpriteFrame* _frame = nullptr;  // retained
    Rect _capInsets;
    Size _originalSize;
    Size _preferredSize;
};

}  // namespace engine
