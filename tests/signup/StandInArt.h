/*
 * Paints flat-coloured frames into pictures and saves them as PNG files, with a plist beside each
 * sheet that tells the engine where its frames lie. writeStartUpStandInArt holds the tables of
 * names, sizes and colours and passes each sheet to writeStandInSheet. That function has
 * StandInPicture lay out and paint the column, then builds the plist from the same padding and row
 * positions, so picture and plist agree. The background is a picture of its own and needs no
 * plist. Saving gives the pixels away, so it is the last use of a picture.
 */
#pragma once
// The start-up scenes' sheets and background for a package that does not ship
// them yet: plain frames of the sizes the boards are laid out for, each in its
// own colour. The fixture searches this folder after the package, so the
// package's own art wins wherever it exists.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"

namespace signuptest {

// The tables fill these fields by position: name, size, then colour. The name goes into the plist
// as it stands, so it must not contain characters that XML reserves.
struct StandInFrame {
    const char* name;
    int width;
    int height;
    std::uint8_t red, green, blue;
};

// Frames in a column, each filled with its colour and framed in a darker line.
struct StandInPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    std::vector<int> tops;  // each frame's top row

    // Two passes: the first finds the size and the rows, the second paints. For the legal sheet
    // with padding 2 the tops are 2, 424, 496 and 568, and the picture is 644 × 640.
    explicit StandInPicture(const std::vector<StandInFrame>& frames, int padding) {
        height = padding;
        for (const StandInFrame& frame : frames) {
            width = std::max(width, frame.width + 2 * padding);
            tops.push_back(height);
            height += frame.height + padding;
        }
        // Starts fully transparent, so the padding between frames shows nothing.
        rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const StandInFrame& frame = frames[i];
            for (int y = 0; y < frame.height; ++y) {
                for (int x = 0; x < frame.width; ++x) {
                    const bool edge = x < 3 || y < 3 || x >= frame.width - 3 || y >= frame.height - 3;
                    // Four bytes a pixel, rows from the top. The second legal frame starts at (424
                    // · 644 + 2) · 4 = 1092232.
                    unsigned char* pixel = &rgba[(static_cast<std::size_t>(tops[i] + y) * width + padding + x) * 4];
                    pixel[0] = edge ? frame.red / 2 : frame.red;
                    pixel[1] = edge ? frame.green / 2 : frame.green;
                    pixel[2] = edge ? frame.blue / 2 : frame.blue;
                    pixel[3] = 255;
                }
            }
        }
    }

    bool save(const std::string& path) {
        engine::Image picture;
        // Moves the pixels out, so a picture can be saved only once.
        return picture.initWithRawData(std::move(rgba), width, height, true) && engine::saveImageFile(picture, path);
    }
};

inline bool writeStandInSheet(const std::string& folder, const std::string& sheet,
                              const std::vector<StandInFrame>& frames) {
    constexpr int kPadding = 2;
    StandInPicture picture(frames, kPadding);
    std::string entries;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const StandInFrame& frame = frames[i];
        const std::string size = "{" + std::to_string(frame.width) + "," + std::to_string(frame.height) + "}";
        // Nothing is trimmed or rotated, so the offset is zero and the source rectangle covers the
        // whole frame. The second legal frame reads {{2,424},{300,70}}.
        entries += std::string("<key>") + frame.name + "</key><dict><key>frame</key><string>{{" +
                   std::to_string(kPadding) + "," + std::to_string(picture.tops[i]) + "}," + size +
                   "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                   "<key>sourceColorRect</key><string>{{0,0}," + size + "}</string><key>sourceSize</key><string>" +
                   size + "</string></dict>";
    }
    // The picture goes first; if it fails, no plist is left that names a missing texture.
    if (!picture.save(folder + "/" + sheet + ".png")) return false;
    std::ofstream plist(folder + "/" + sheet + ".plist");
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
          << entries << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
          << "<key>textureFileName</key><string>" << sheet << ".png</string></dict></dict></plist>";
    return static_cast<bool>(plist);
}

// HD sizes, as the design of the 960 × 640 layout places the boards.
inline bool writeStartUpStandInArt(const std::string& folder) {
    // Each result is kept on its own, so one failure does not stop the other files from being
    // written.
    const bool legal = writeStandInSheet(folder, "sheet_legal",
                                         {{"board_newgame2.png", 640, 420, 236, 222, 190},
                                          {"btn_policy_newgame.png", 300, 70, 90, 130, 200},
                                          {"btn_accept_on.png", 160, 70, 90, 170, 70},
                                          {"btn_accept_off.png", 160, 70, 170, 80, 70}});
    const bool signUp = writeStandInSheet(folder, "sheet_signup",
                                          {{"board_newgame.png", 600, 460, 226, 210, 176},
                                           {"board_convert_in2.png", 600, 420, 200, 220, 236},
                                           {"bg_name.png", 60, 46, 250, 250, 250},
                                           {"btn_convert.png", 240, 70, 90, 130, 200}});
    // No padding, so the single frame fills the picture to its 1136 × 640 edges.
    const bool background = StandInPicture({{"bg_newgame.png", 1136, 640, 40, 110, 150}}, 0)
                                .save(folder + "/bg_newgame.png");
    return legal && signUp && background;
}

}  // namespace signuptest
