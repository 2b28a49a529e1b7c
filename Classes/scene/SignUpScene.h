#pragma once

#include "engine/EngineMacros.h"
#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The sign-up layer, after the terms on a device without an account. So far
// only its entry; the name and restore boards come with the sign-up.
class SignUpScene : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SignUpScene)

    // A new, autoreleased scene holding the sign-up layer as its one child.
    static engine::Scene* scene();

protected:
    SignUpScene() = default;
};
