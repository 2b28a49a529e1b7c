#pragma once

#include "engine/EngineMacros.h"
#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The terms layer: the terms of service on a first start, then the way to
// sign-up. So far only its entry: the screen is built with the start-up
// scenes.
class LegalScene : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LegalScene)

    // A new, autoreleased scene holding the terms layer as its one child.
    static engine::Scene* scene();

protected:
    LegalScene() = default;
};
