/*
 * Turns the surface's aspect ratio, the art size and the language into fixed launch values,
 * keeping no state between calls.
 */
#include "bridge/LaunchLayout.h"

namespace LaunchLayout {

engine::Size designSizeFor(float aspectRatio, bool hd) {
    float width = 1136.f;
    if (aspectRatio <= 1.6f) {
        width = 1024.f;
    } else if (aspectRatio <= 1.7f) {
        width = 1080.f;
    }
    // Both sides shrink alike, so SD keeps the HD proportions: ratio 1.5 gives 1024 x 640 in HD
    // and 512 x 320 in SD.
    const float scale = hd ? 1.f : 0.5f;
    return engine::Size(width * scale, 640.f * scale);
}

std::vector<std::string> searchPathsFor(bool japanese, bool hd) {
    const std::string language = japanese ? "ja" : "en";
    const std::string art = hd ? "hd" : "sd";
    return {
        "images",
        "images/common",
        "images/" + language,
        "sounds",
        "fonts",
        "particles",
        "plists",
        "images/common/" + art,
        "images/common/" + art + "/atlas",
        "images/common/" + art + "/fish",
        "images/common/" + art + "/item",
        "images/common/" + art + "/none",
        "images/" + language + "/" + art,
        "images/" + language + "/" + art + "/none",
    };
}

}  // namespace LaunchLayout
