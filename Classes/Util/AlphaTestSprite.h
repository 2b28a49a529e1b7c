#pragma once

#include <string>

#include "engine/draw/Sprite.h"

// A sprite drawn with the alpha-test program at threshold 0, so its fully
// transparent pixels write no depth and what lies behind shows through with
// the depth test on.
class AlphaTestSprite : public engine::Sprite {
public:
    // Null when the picture, frame or texture cannot be used.
    static AlphaTestSprite* create(const std::string& filename);
    static AlphaTestSprite* createWithSpriteFrameName(const std::string& frameName);
    static AlphaTestSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static AlphaTestSprite* createWithTexture(engine::Texture2D* texture);

    // Takes the shared alpha-test program and sets its threshold every time,
    // since other drawables share the program and a rebuilt program forgets it.
    void draw() override;

protected:
    AlphaTestSprite() = default;
};
