#pragma once

#include <string>

#include "engine/draw/Sprite.h"

// A food pellet: it remembers where it was thrown, so that it can tell when
// it has sunk far enough to vanish.
class FoodSprite : public engine::Sprite {
public:
    // Autoreleased; null without the frame.
    static FoodSprite* createWithSpriteFrameName(const std::string& name);
    static FoodSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    // The first place given becomes the start point.
    void setPosition(const engine::Vec2& position) override;
    using engine::Sprite::setPosition;

    const engine::Vec2& getStartPoint() const { return _startPoint; }
    // Thrown at the bottom edge or below, or sunk 100 points or more.
    bool checkOverDropLimit() const;

private:
    engine::Vec2 _startPoint;
};
