#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Util/MenuButtonDelegate.h"
#include "draw/DrawTestSupport.h"
#include "engine/Geometry.h"

namespace engine {
class TouchDispatcher;
}

namespace uikit_test {

// Sizes of the pictures every case can use.
constexpr float kButtonWidth = 100.f;   // "button.png", a picture file
constexpr float kButtonHeight = 40.f;
constexpr float kFrameWidth = 80.f;     // "button_frame.png", a sheet frame
constexpr float kFrameHeight = 30.f;

// A clean engine with a running scene on a 960 x 640 window, the app
// package and the writable directory in a fresh temporary folder (so the
// sound setting starts on), layout factors of that window, and a few small
// pictures: "button.png", "page.png", "bg.png" as files and the sheet frames
// "button_frame.png" and "bg_2.png".
class UiKitTest : public draw_test::DrawTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static engine::TouchDispatcher* touches();
    // One frame of `dt` seconds.
    void frame(float dt = 1.f / 60.f) { stepFrames(1, dt); }
    // The effect files the sound player was asked to play, in order.
    static std::vector<std::string> playedEffects();
    static void forgetPlayedEffects();
};

// Records the tags of the clicked buttons.
class ClickLog : public MenuButtonDelegate {
public:
    void delegateClickedMenuButton(engine::Sprite* button) override;

    std::vector<int> tags;
    // The button's scale at the moment of the click.
    std::vector<float> scales;
};

}  // namespace uikit_test
