#pragma once
// The design window and the layout scale that the launch would set, on a
// view of that size.

#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/GLView.h"

namespace testsupport {

inline void setDesignWindow(const char* viewName, float width, float height) {
    engine::GLView* view = engine::GLView::create(viewName);
    view->setFrameSize(width, height);
    view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setOpenGLView(view);
    WindowUtility::calculateDisplayScale(width, height);
}

}  // namespace testsupport
