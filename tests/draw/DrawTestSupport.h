#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Scene;
}

namespace draw_test {

// A fresh directory under the system's temporary folder, removed with its
// contents at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// An RGBA picture of the given size, fully opaque.
void writePng(const std::string& path, int width, int height);
void writeText(const std::string& path, const std::string& text);

struct SheetFrame {
    std::string name;
    engine::Rect rect;         // in the picture
    engine::Size sourceSize;   // untrimmed
    engine::Vec2 offset;
};
// A sheet property list (format 2) naming `picture` as its texture.
void writeSheet(const std::string& path, const std::string& picture, const std::vector<SheetFrame>& frames);

// Every case starts from an empty engine: no scenes, no textures, no
// frames, the built-in programs, a 960 × 640 window; a running scene is
// ready for nodes that need to be in the tree.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of `dt` seconds through the director.
    void stepFrames(int frames, float dt);

    engine::Scene* scene = nullptr;  // the running scene
    TempDir dir;
};

}  // namespace draw_test
