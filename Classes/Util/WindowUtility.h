#pragma once

#include "engine/Geometry.h"

// Turns design units of the 960 × 640 layout into the current design
// resolution: positions follow the design size, sizes the art size (1 for HD
// art, 0.5 for SD). Every factor is 1 until the launch sets them.
class WindowUtility {
public:
    // Sets the four factors from the design size chosen at launch.
    static void calculateDisplayScale(float designWidth, float designHeight);

    static engine::Vec2 relocation(float x, float y);
    static float relocationX(float value);
    static float relocationY(float value);

    static engine::Size resize(float width, float height);
    static float resizeX(float value);
    static float resizeY(float value);

    // HD art: the horizontal size factor is 1.
    static bool isHD();

    WindowUtility() = delete;
};
