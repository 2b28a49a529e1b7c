#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

bool Scene::init() {
    if (!Node::init()) return false;
    // The centre anchors rotations and scales; the position still places
    // the lower-left corner.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
