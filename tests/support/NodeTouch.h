#pragma once
// Touching and reading the pieces of a screen: a tap at a node's centre
// through the director's dispatcher, and whether a sprite shows a frame.
// Suites that include this link the game library.

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"

namespace testsupport {

// A tap at the centre of a node, in world coordinates.
inline void tapOn(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Director::getInstance()->getTouchDispatcher()->tap(centre.x, centre.y);
}

inline bool showsFrame(const engine::Node* node, const std::string& frameName) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

}  // namespace testsupport
