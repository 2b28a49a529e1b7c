#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

class PlistValue;
class SpriteFrame;
class Texture2D;

// Sprite frames by name, read from sheet property lists. All sheets share
// one namespace: a frame added under an existing name replaces the earlier
// frame. The cache holds one reference to each frame. Main thread only.
//
// Sheet files: a "frames" dictionary of per-frame dictionaries and a
// "metadata" dictionary with "format" and "textureFileName". Formats 1 and 2
// use "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated" and
// "sourceSize" "{w,h}"; format 0 uses the number keys "x", "y", "width",
// "height", "offsetX", "offsetY", "originalWidth", "originalHeight"; format 3
// uses "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize".
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Releases every frame and drops the instance.
    static void destroyInstance();

    // The picture is the metadata's "textureFileName", else the sheet's name
    // with ".png"; looked for next to the sheet first, then by FileUtils.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The picture given: a package name (resolved by FileUtils) or a full
    // path (a downloaded picture). False when the sheet or picture is missing.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when no frame has that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes every frame name the sheet lists.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops the frames nobody but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    std::size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void addFramesFromSheet(const PlistValue& sheet, Texture2D* texture, const std::string& plist);

    std::unordered_map<std::string, SpriteFrame*> _frames;
};

}  // namespace engine
