#pragma once
// A small window with a running scene, depth test on and a 2D projection, as the game sets it up; pictures of it
// and textures of chosen colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/resources/Image.h"

namespace engine {
class Scene;
class Texture2D;
}  // namespace engine

namespace render_test {

inline constexpr engine::Color4B kRed(255, 0, 0, 255);
inline constexpr engine::Color4B kGreen(0, 255, 0, 255);
inline constexpr engine::Color4B kBlue(0, 0, 255, 255);
inline constexpr engine::Color4B kWhite(255, 255, 255, 255);
inline constexpr engine::Color4B kBlack(0, 0, 0, 255);
inline constexpr engine::Color4B kClear(0, 0, 0, 0);

// Decoded with libpng or libjpeg directly: RGBA rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    // y counted from the bottom row, as the engine's coordinates are.
    engine::Color4B at(int x, int y) const;
};
bool readPng(const std::string& path, Picture* picture);
bool readJpeg(const std::string& path, Picture* picture);
Picture pictureOf(const engine::Image& image);

using PixelAt = std::function<engine::Color4B(int x, int y)>;  // y from the top row
// Straight RGBA pixels; written as a PNG at the path.
void writePng(const std::string& path, int width, int height, const PixelAt& pixel);
// A texture in the cache under the key, made from straight RGBA pixels.
engine::Texture2D* makeTexture(const std::string& key, int width, int height, const PixelAt& pixel);
engine::Texture2D* solidTexture(const std::string& key, int width, int height, const engine::Color4B& color);

// Channels within `tolerance` of each other.
::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance = 1);

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void SetUp() override;
    void TearDown() override;

    // The screen as it stands.
    Picture render();

    engine::Scene* scene = nullptr;
    std::string dir;  // a fresh directory, the writable one
};

}  // namespace render_test
