#pragma once

#include <string>

#include "engine/draw/Sprite.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

// A sprite whose fully transparent pixels are discarded, so that they write
// no depth: the game runs with the depth test on, and the background pictures
// and buttons must not hide what lies behind their transparent parts.
class AlphaTestSprite : public engine::Sprite {
public:
    // Null when the picture, frame or texture cannot be used.
    static AlphaTestSprite* create(const std::string& filename);
    static AlphaTestSprite* createWithSpriteFrameName(const std::string& frameName);
    static AlphaTestSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static AlphaTestSprite* createWithTexture(engine::Texture2D* texture);

    void draw() override;

    // Makes `sprite` draw with the shared alpha-test program at threshold 0.
    // Called before each draw: the program is shared, so another drawable may
    // have changed its threshold meanwhile.
    static void useAlphaTestProgram(engine::Sprite* sprite);
};
