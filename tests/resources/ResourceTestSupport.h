/*
 * Gives the resource tests a common fixture and small file helpers. SetUp makes a temporary root,
 * resets the engine singletons and points FileUtils at a package and a writable path under that
 * root. TearDown resets the singletons again, drains the autorelease pool and deletes the root, so
 * no state or file passes from one test to the next. Tests fill the package through packageFile,
 * which returns the full path it wrote.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/FontMetrics.h"
#include "engine/resources/SoundEngine.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"

namespace restest {

namespace fs = std::filesystem;

// Creates the parent directories first, since opening an ofstream does not. An earlier file at the
// path is replaced, and binary mode keeps NUL bytes and newlines as given.
inline void writeFile(const std::string& path, const std::string& contents) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string fixturePath(const std::string& name) {
    return std::string(TEST_SOURCE_DIR) + "/resources/fixtures/" + name;
}

// Every test gets a fresh directory with an empty app package and an empty
// writable directory, and fresh engine singletons.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testsupport::makeTempDirectory("coralune-res");
        ASSERT_FALSE(root_.empty());
        package_ = root_ + "/package/";
        writable_ = root_ + "/writable/";
        fs::create_directories(package_);
        // Must come before the paths are set: it destroys the FileUtils instance they are set on.
        resetSingletons();
        engine::FileUtils::getInstance()->setPackagePath(package_);
        engine::FileUtils::getInstance()->setWritablePath(writable_);
    }

    void TearDown() override {
        resetSingletons();
        engine::AutoreleasePool::getInstance()->clear();
        // With an error code remove_all reports a failed cleanup instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    static void resetSingletons() {
        engine::UserDefault::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::SoundEngine::destroyInstance();
        engine::FontMetrics::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    }

    // A file inside the app package.
    std::string packageFile(const std::string& relative, const std::string& contents) {
        std::string path = package_ + relative;
        writeFile(path, contents);
        return path;
    }

    std::string root_;
    std::string package_;
    std::string writable_;
};

}  // namespace restest
