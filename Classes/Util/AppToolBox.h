#pragma once

// Device helpers shared by every screen. So far only the art-size choice
// stored at the first launch ("is_hd": 2 HD, 1 SD, 0 not chosen).
class AppToolBox {
public:
    static void saveIsHD(bool hd);
    // An art size has been chosen.
    static bool existIsHDKey();
    // HD art was chosen.
    static bool isHD();

    AppToolBox() = delete;
};
