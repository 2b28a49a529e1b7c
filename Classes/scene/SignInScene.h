#pragma once

#include "engine/EngineMacros.h"
#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The sign-in layer, run at launch when an account is stored. So far only
// its entries: the screen and its request step (image check, then the
// online check or the sign-in request) are built with the start-up scenes;
// until then the step only counts its runs.
class SignInScene : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SignInScene)

    // A new, autoreleased scene holding the sign-in layer as its one child.
    static engine::Scene* scene();

    // The app came back to the foreground: the request step runs again.
    virtual void foreground();

    // How often the request step ran.
    unsigned getRequestStepRuns() const { return _requestStepRuns; }

protected:
    SignInScene() = default;

private:
    void _requestStep();

    unsigned _requestStepRuns = 0;
};
