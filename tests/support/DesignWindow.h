#pragma once
// The engine as a screen test starts from it: fresh caches and no scenes,
// then a window of the design size the test picks, with the layout factors
// the launch would set for it. Suites that include this link the game library.

#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/draw/ShaderCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace testsupport {

// No scenes, no view, nothing scheduled; no textures, frames or programs of earlier tests.
inline void resetEngineForScreens() {
    engine::Director::getInstance()->resetForTests();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::ShaderCache::getInstance()->resetForTests();
}

// A view of `width` × `height` design units on a frame of that many pixels.
inline void showDesignWindow(const char* name, float width, float height) {
    engine::GLView* view = engine::GLView::create(name);
    view->setFrameSize(width, height);
    view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setOpenGLView(view);
    WindowUtility::calculateDisplayScale(width, height);
}

}  // namespace testsupport
