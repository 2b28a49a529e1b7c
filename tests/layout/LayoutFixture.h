#pragma once
// A fresh engine per test: temporary app package and writable directories, a director whose window has the
// design size the test sets, and layout factors back at 1.

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = testsupport::makeTempDirectory("coralune-layout");
        ASSERT_FALSE(_root.empty());
        std::filesystem::create_directories(_root + "/package");
        resetEngine();
        engine::FileUtils::getInstance()->setPackagePath(_root + "/package/");
        engine::FileUtils::getInstance()->setWritablePath(_root + "/writable/");
    }

    void TearDown() override {
        resetEngine();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    // The window the launch would set up: a frame shown with the design size, and the factors for it.
    static void useDesignSize(float width, float height) {
        engine::GLView* view = engine::GLView::create("layout test");
        view->setFrameSize(width * 2, height * 2);
        view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        WindowUtility::calculateDisplayScale(width, height);
    }

    std::string packageFile(const std::string& name, const std::string& contents) const {
        const std::string path = _root + "/package/" + name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
        return path;
    }

    const std::string& root() const { return _root; }

private:
    static void resetEngine() {
        engine::Director::getInstance()->resetForTests();
        engine::TextureCache::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::AutoreleasePool::getInstance()->clear();
    }

    std::string _root;
};
