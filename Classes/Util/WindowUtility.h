#pragma once

// Design units of the 960 x 640 layout turned into the current design
// resolution: positions grow with the design size, sizes follow the art
// (full size for HD, half size for SD). Every factor is 1.0 until the launch
// sets them.
class WindowUtility {
public:
    // Sets the factors from the design size chosen at launch.
    static void calculateDisplayScale(float designWidth, float designHeight);

    static float relocationX(float x);
    static float relocationY(float y);
    static float resizeX(float x);
    static float resizeY(float y);

    // The layout uses full-size (HD) units.
    static bool isHD();

    WindowUtility() = delete;
};
