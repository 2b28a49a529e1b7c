#pragma once
// The HD stage the aquarium benchmarks run on: the package's pictures on the
// search paths, a show-all view of the given design size, the layout factors.

#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/resources/FileUtils.h"

namespace bench {

inline engine::Director* setUpHdStage(const char* name, float width, float height) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackagePath(REPO_SOURCE_DIR "/Resources");
    files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/fish",
                           "images/common/hd/item"});
    engine::GLView* view = engine::GLView::create(name);
    view->setFrameSize(width, height);
    view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    WindowUtility::calculateDisplayScale(width, height);
    return director;
}

}  // namespace bench
