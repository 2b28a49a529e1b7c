#pragma once

#include "engine/Node.h"

namespace engine {

// A full-window container of a scene's content.
class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)

    bool init() override;
};

}  // namespace engine
