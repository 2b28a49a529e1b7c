/*
 * Makes the most recently constructed application globally reachable and runs its launch hook at
 * most once.
 */
#include "engine/Application.h"

namespace engine {

namespace {
Application* s_application = nullptr;
}

Application* Application::getInstance() { return s_application; }

Application::Application() { s_application = this; }

Application::~Application() {
    // A later instance may have taken over the pointer and must keep it.
    if (s_application == this) s_application = nullptr;
}

bool Application::run() {
    if (_launched) return _launchResult;
    // Set before the hook, so a nested call to run cannot launch again.
    _launched = true;
    _launchResult = applicationDidFinishLaunching();
    return _launchResult;
}

}  // namespace engine
