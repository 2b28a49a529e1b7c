/*
 * Turns lists of frame names and sizes into PNG files and sprite sheets inside a given folder.
 * writeSettingsArt is the way in: it builds the lists and passes each to writeArtSheet, which
 * works out positions, paints every frame on one canvas, then saves the picture and the plist that
 * describes it. Pictures outside a sheet take the shorter path through writeArtPicture. Nothing is
 * kept between calls. A failed write is reported through a fatal GoogleTest assertion, which
 * leaves only the helper it stands in, so a caller has to check HasFatalFailure() afterwards.
 */
#pragma once
// Stand-in art for the settings screens, written into a folder that the tests
// put first on the search path: every frame and picture the screens name, each
// a flat colour of its own with a darker rim, so a picture of a screen shows
// which element lies where whatever the app package holds.

#include <png.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "draw/DrawTestSupport.h"

namespace settings_test {

// Sizes are in pixels. The name includes ".png": in a sheet it is the frame's key, for a single
// picture it is the file name.
struct ArtFrame {
    std::string name;
    int width;
    int height;
};

// Takes one byte of the name's hash per channel and maps it to 70..239, so no channel is near
// black or full white. A byte of 200 gives 70 + 200 % 170 = 100.
inline void colourOf(const std::string& name, png_byte* rgb) {
    const std::size_t hash = std::hash<std::string>()(name);
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<png_byte>(70 + ((hash >> (i * 8)) & 0xff) % 170);
}

// Paints a frame's rectangle of an RGBA canvas `stride` pixels wide.
inline void paintFrame(std::vector<png_byte>& canvas, int stride, int x0, int y0, const ArtFrame& frame) {
    png_byte rgb[3];
    colourOf(frame.name, rgb);
    // A sixteenth of the shorter side, but at least one pixel so that tiny frames keep a rim: 560
    // x 60 gets 3, 1136 x 640 gets 40.
    const int rim = std::max(1, std::min(frame.width, frame.height) / 16);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const bool edge = x < rim || y < rim || x >= frame.width - rim || y >= frame.height - rim;
            // The index is not checked, so the caller must keep the whole rectangle inside the
            // canvas. The cast comes first so that the product is computed in std::size_t rather
            // than int.
            png_byte* pixel = &canvas[(static_cast<std::size_t>(y0 + y) * stride + (x0 + x)) * 4];
            // Halving gives 35..119, always darker than the fill of the same frame.
            for (int i = 0; i < 3; ++i) pixel[i] = edge ? rgb[i] / 2 : rgb[i];
            pixel[3] = 255;
        }
    }
}

// Uses libpng's simplified API, which needs the version set and the rest of the struct zeroed. The
// row stride of 0 tells libpng that rows are tightly packed, so the canvas must hold exactly width
// * height * 4 bytes.
inline bool writeCanvas(const std::string& path, int width, int height, const std::vector<png_byte>& canvas) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, canvas.data(), 0, nullptr) != 0;
}

// "<name>.plist" and "<name>.png" in the folder, the frames packed in rows.
inline void writeArtSheet(const std::string& folder, const std::string& name, const std::vector<ArtFrame>& frames) {
    constexpr int kWidth = 2048;
    std::vector<draw_test::SheetFrame> placed;
    int x = 0, y = 0, rowHeight = 0;
    for (const ArtFrame& frame : frames) {
        // Starts a new row when the frame would cross the right edge. In the help sheet the first
        // seven frames reach x = 2000, so the 820 wide bg_help_s.png moves to x = 0, y = 90. No
        // frame may be wider than kWidth, as wrapping cannot make it fit.
        if (x + frame.width > kWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        placed.push_back({frame.name,
                          engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(frame.width),
                                       static_cast<float>(frame.height)),
                          engine::Size(static_cast<float>(frame.width), static_cast<float>(frame.height)),
                          engine::Vec2(0, 0)});
        x += frame.width;
        rowHeight = std::max(rowHeight, frame.height);
    }
    // The last row was never closed by a wrap, so its height is added here.
    const int height = y + rowHeight;
    std::vector<png_byte> canvas(static_cast<std::size_t>(kWidth) * height * 4, 0);
    // placed has one entry per frame in the same order, so one index serves both.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        paintFrame(canvas, kWidth, static_cast<int>(placed[i].rect.origin.x), static_cast<int>(placed[i].rect.origin.y),
                   frames[i]);
    }
    // On failure this returns before the plist is written.
    ASSERT_TRUE(writeCanvas(folder + "/" + name + ".png", kWidth, height, canvas)) << name;
    draw_test::writeSheet(folder + "/" + name + ".plist", name + ".png", placed);
}

inline void writeArtPicture(const std::string& folder, const ArtFrame& picture) {
    std::vector<png_byte> canvas(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    paintFrame(canvas, picture.width, 0, 0, picture);
    ASSERT_TRUE(writeCanvas(folder + "/" + picture.name, picture.width, picture.height, canvas)) << picture.name;
}

inline std::vector<std::string> helpTopicStems() {
    return {"menu", "fish", "interior", "clean", "friend", "star", "love", "rare", "gage", "loginbonus", "news",
            "challenge", "like", "gold", "likepage", "goldfish", "dairy", "logout", "convert", "carge", "enjoy",
            "addtank", "move"};
}

// Every sheet and picture of the settings screen, its dialogs and the help browser.
inline void writeSettingsArt(const std::string& folder) {
    std::vector<ArtFrame> help = {
        {"btn_help_off.png", 560, 60},       {"btn_help_on.png", 560, 60},       {"bg_ttl_help.png", 480, 90},
        {"btn_help_back_off.png", 100, 76},  {"btn_help_back_on.png", 100, 76},  {"btn_help_close_off.png", 100, 76},
        {"btn_help_close_on.png", 100, 76},  {"bg_help_s.png", 820, 200},        {"bg_help_l.png", 820, 420},
        {"txt_help_game.png", 260, 34},      {"txt_help_hint.png", 260, 34},     {"txt_help_likesystem.png", 260, 34},
        {"txt_help_etc.png", 260, 34},       {"txt_ttl_help_help.png", 300, 44}, {"txt_ttl_help_game.png", 300, 44},
        {"txt_ttl_help_hint.png", 300, 44},  {"txt_ttl_help_likesystem.png", 300, 44},
        {"txt_ttl_help_etc.png", 300, 44},
    };
    for (const std::string& stem : helpTopicStems()) {
        help.push_back({"txt_help_" + stem + ".png", 260, 34});
        help.push_back({"txt_ttl_help_" + stem + ".png", 300, 44});
    }
    // A fatal failure in here does not stop writeSettingsArt; the remaining sheets are still
    // attempted.
    writeArtSheet(folder, "sheet_setting_help", help);

    std::vector<ArtFrame> setting = {
        {"bg_shop_status.png", 1136, 90}, {"bg_setting.png", 800, 560}, {"btn_cancel_shop.png", 72, 72},
        {"bg_developer_news_mini.png", 200, 200},
    };
    for (const char* button : {"btn_push_on.png", "btn_push_off.png", "btn_sound_on.png", "btn_sound_off.png",
                               "btn_name_setting.png", "btn_convert_setting.png", "btn_help.png", "btn_policy.png",
                               "btn_privacy_policy.png", "btn_act_commercial.png", "btn_act_settlement.png",
                               "btn_report.png"}) {
        setting.push_back({button, 300, 70});
    }
    for (const char* button : {"btn_leader_board.png", "btn_developer_app.png", "btn_tw.png", "btn_review.png"}) {
        setting.push_back({button, 70, 70});
    }
    writeArtSheet(folder, "sheet_setting", setting);

    writeArtSheet(folder, "sheet_setting_other_01",
                  {{"board_name.png", 640, 360},
                   {"board_convert_out2.png", 640, 360},
                   {"bg_name.png", 300, 56},
                   {"btn_code_copy.png", 120, 56}});

    writeArtPicture(folder, {"bg_newgame.png", 1136, 640});
    writeArtPicture(folder, {"bg_shop_sea.png", 1136, 640});
    writeArtPicture(folder, {"img_help_menu.png", 700, 340});
}

}  // namespace settings_test
