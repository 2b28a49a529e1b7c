#include "bridge/GameApp.h"

namespace {
GameApp* s_sharedApp = nullptr;
}

GameApp::GameApp() {
    s_sharedApp = this;
}

GameApp::~GameApp() {
    if (s_sharedApp == this) s_sharedApp = nullptr;
}

GameApp* GameApp::sharedApp() {
    return s_sharedApp;
}
