#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
class ParticleSystemQuad;
}  // namespace engine

// Small device and drawing helpers that every screen shares: labels in the
// game's font, particles at the art size, paths in the writable directory,
// the stored art choice, tall-screen offsets, the banner's height, a
// UTF-8 character count and the filling of a message's number.
class AppToolBox {
public:
    // The game's font.
    static constexpr const char* kFontName = "coralune_original.ttf";

    // The height panels keep free for the advertising banner at the bottom.
    static float getADynamicHeight();

    // Centred, with a brown stroke on HD art only.
    static engine::LabelTTF* generateLabel(const std::string& text, float fontSize);
    static engine::LabelTTF* generateRedLabel(const std::string& text, float fontSize);
    static engine::LabelTTF* generateBrownLabel(const std::string& text, float fontSize);
    static engine::LabelTTF* generateLabelPlain(const std::string& text, float fontSize);

    // A particle system with its sizes and speeds scaled to the art size; null
    // when the definition is missing or unreadable.
    static engine::ParticleSystemQuad* createParticle(const std::string& definitionFile);

    // A file in the writable directory.
    static std::string getPlistPath(const std::string& fileName);
    static std::string filePathTempScreenShot(const std::string& fileName);

    // The art size chosen at first launch ("is_hd": 2 HD, 1 SD, 0 not chosen).
    static void saveIsHD(bool hd);
    static bool existIsHDKey();
    static bool isHD();

    // Tall-screen offsets by flags (1 right, 2 up, 4 left); unchanged on this platform.
    static engine::Vec2 deviceAdjustPosition(int flags, const engine::Vec2& point);
    static float deviceAdjust(int flags, float value);
    static float diffBaseImageSizeHeight();

    // The number of UTF-8 characters, counted by lead bytes.
    static int UTF8Len(const std::string& text);

    // The text with its first `placeholder` ("%d", "%0.2f") replaced by
    // `value`: message texts are filled without being used as formats.
    static std::string fillPlaceholder(const std::string& text, const std::string& placeholder,
                                       const std::string& value);

    AppToolBox() = delete;
};
