#pragma once

#include "engine/Node.h"

namespace engine {

// The root of a display tree that the director runs; as large as the window.
class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)

    bool init() override;
};

}  // namespace engine
