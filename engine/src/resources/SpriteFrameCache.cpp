/*
 * Loads sprite sheets and keeps their frames by name, with one reference held per entry. Each
 * addSpriteFramesWithFile() overload validates the property list with readSheet(), settles on a
 * texture and hands both to addFramesFromSheet(), which turns the entries into SpriteFrames
 * through readFrame(). Names are shared by all sheets, so a later frame replaces an earlier one of
 * the same name. Lookups return borrowed pointers, which stay valid only while the cache or the
 * caller holds a reference.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/GeometryText.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {

const char* kTag = "SpriteFrameCache";

// Returns a reference to the pointer itself, so that getInstance() can fill it and
// destroyInstance() can null it.
SpriteFrameCache*& instanceSlot() {
    static SpriteFrameCache* instance = nullptr;
    return instance;
}

// The common result of all sheet formats, so that building a frame doesn't depend on how its entry
// was written.
struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// A missing key and a NaN or infinite number both give the fallback, so neither reaches the
// geometry.
float numberOf(const PlistValue& entry, const char* key, float fallback) {
    const PlistValue* value = entry.find(key);
    if (!value) return fallback;
    double number = value->asDouble();
    return std::isfinite(number) ? static_cast<float>(number) : fallback;
}

// Reads format 0, where each number has its own key. Width and height must be present; position
// and offset default to 0.
bool readOldStyleFrame(const PlistValue& entry, FrameGeometry* out) {
    if (!entry.find("width") || !entry.find("height")) return false;
    out->rect = Rect(numberOf(entry, "x", 0), numberOf(entry, "y", 0), numberOf(entry, "width", 0),
                     numberOf(entry, "height", 0));
    out->offset = Vec2(numberOf(entry, "offsetX", 0), numberOf(entry, "offsetY", 0));
    // The original size falls back to the rectangle's and loses its sign: width 64 with no
    // originalWidth gives 64, an originalWidth of -80 gives 80.
    out->originalSize = Size(std::fabs(numberOf(entry, "originalWidth", out->rect.size.width)),
                             std::fabs(numberOf(entry, "originalHeight", out->rect.size.height)));
    return true;
}

// Formats 1 to 3 differ only in their key names.
bool readTextFrame(const PlistValue& entry, const char* rectKey, const char* offsetKey, const char* rotatedKey,
                   const char* sourceSizeKey, FrameGeometry* out) {
    const PlistValue* rect = entry.find(rectKey);
    if (!rect || !parseRectText(rect->asString(), &out->rect)) return false;
    // Offset and source size may be absent, but one that is present and cannot be parsed rejects
    // the whole frame.
    const PlistValue* offset = entry.find(offsetKey);
    if (offset && !parsePointText(offset->asString(), &out->offset)) return false;
    const PlistValue* rotated = entry.find(rotatedKey);
    out->rotated = rotated && rotated->asBool();
    // Set before the source size is looked up, so that an entry without one keeps the rectangle's
    // size.
    out->originalSize = out->rect.size;
    const PlistValue* sourceSize = entry.find(sourceSizeKey);
    if (sourceSize && !parseSizeText(sourceSize->asString(), &out->originalSize)) return false;
    out->originalSize = Size(std::fabs(out->originalSize.width), std::fabs(out->originalSize.height));
    return true;
}

bool readFrame(int format, const PlistValue& entry, FrameGeometry* out) {
    bool ok = false;
    switch (format) {
        case 0: ok = readOldStyleFrame(entry, out); break;
        case 1:
        case 2: ok = readTextFrame(entry, "frame", "offset", "rotated", "sourceSize", out); break;
        case 3:
            ok = readTextFrame(entry, "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize", out);
            break;
        default: return false;
    }
    // Negative rectangle sizes are refused here for every format, while a negative original size
    // was already made positive by the readers. A NaN size fails the comparison too.
    return ok && out->rect.size.width >= 0 && out->rect.size.height >= 0;
}

// A sheet without metadata, or without a format in it, counts as format 0.
int sheetFormat(const PlistValue& sheet) {
    const PlistValue* metadata = sheet.find("metadata");
    const PlistValue* format = metadata ? metadata->find("format") : nullptr;
    return format ? format->asInt() : 0;
}

// A sheet with a frames dictionary in a known format.
bool readSheet(const std::string& plist, PlistValue* sheet) {
    if (!readPropertyListFile(plist, sheet)) {
        platformLog(LOG_WARN, kTag, "sheet %s missing or unreadable", plist.c_str());
        return false;
    }
    const PlistValue* frames = sheet->find("frames");
    // addFramesFromSheet() and removeSpriteFramesFromFile() dereference the frames entry without a
    // check of their own and rely on this one.
    if (!frames || !frames->isDictionary()) {
        platformLog(LOG_WARN, kTag, "sheet %s has no frames", plist.c_str());
        return false;
    }
    int format = sheetFormat(*sheet);
    if (format < 0 || format > 3) {
        platformLog(LOG_WARN, kTag, "sheet %s has unknown format %d", plist.c_str(), format);
        return false;
    }
    return true;
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/shop.plist" gives
// "ui/", and "shop.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Only a dot after the last slash starts an extension: "ui/shop.plist" becomes "ui/shop.png",
// while "pack.v2/shop" becomes "pack.v2/shop.png" rather than "pack.png".
std::string withPngExtension(const std::string& name) {
    std::string::size_type dot = name.find_last_of('.');
    std::string::size_type slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ".png";
    return name.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    SpriteFrameCache*& slot = instanceSlot();
    if (!slot) slot = new SpriteFrameCache();
    return slot;
}

void SpriteFrameCache::destroyInstance() {
    SpriteFrameCache*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    PlistValue sheet;
    if (!readSheet(plist, &sheet)) return false;

    const PlistValue* metadata = sheet.find("metadata");
    const PlistValue* named = metadata ? metadata->find("textureFileName") : nullptr;
    // A non-empty name in the metadata wins; otherwise the picture is taken to share the sheet's
    // name.
    std::string picture = named && !named->asString().empty() ? named->asString() : withPngExtension(plist);
    if (!FileUtils::isAbsolutePath(picture)) {
        // A picture next to the sheet is preferred: "shop.png" named by "/pkg/ui/shop.plist" is
        // tried as "/pkg/ui/shop.png". If that doesn't exist, the relative name stays as it is and
        // TextureCache resolves it.
        std::string besideSheet = directoryOf(FileUtils::getInstance()->fullPathForFilename(plist)) + picture;
        if (FileUtils::getInstance()->isFileExist(besideSheet)) picture = besideSheet;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    if (!texture) {
        platformLog(LOG_WARN, kTag, "picture of sheet %s missing", plist.c_str());
        return false;
    }
    addFramesFromSheet(sheet, texture, plist);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    PlistValue sheet;
    if (!readSheet(plist, &sheet)) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        platformLog(LOG_WARN, kTag, "picture of sheet %s missing", plist.c_str());
        return false;
    }
    addFramesFromSheet(sheet, texture, plist);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) return false;
    PlistValue sheet;
    if (!readSheet(plist, &sheet)) return false;
    addFramesFromSheet(sheet, texture, plist);
    return true;
}

// Expects a sheet that passed readSheet(). A malformed entry is counted and skipped without
// failing the load, so the callers return true even if some frames are missing.
void SpriteFrameCache::addFramesFromSheet(const PlistValue& sheet, Texture2D* texture, const std::string& plist) {
    int format = sheetFormat(sheet);
    int skipped = 0;
    for (const auto& entry : sheet.find("frames")->asDictionary()) {
        // Declared inside the loop, so that values from a half-read entry cannot carry over into
        // the next one.
        FrameGeometry geometry;
        if (!entry.second.isDictionary() || !readFrame(format, entry.second, &geometry)) {
            ++skipped;
            continue;
        }
        auto* frame =
            new SpriteFrame(texture, geometry.rect, geometry.rotated, geometry.offset, geometry.originalSize);
        addSpriteFrame(frame, entry.first);
        // Gives up the creation reference after the cache has taken its own, leaving a count of 1.
        // removeUnusedSpriteFrames() depends on that count, which is why the frame isn't made with
        // create(), whose autorelease would hold another reference for a while.
        frame->release();
    }
    if (skipped > 0) platformLog(LOG_WARN, kTag, "sheet %s: %d malformed frames skipped", plist.c_str(), skipped);
}

// Null is turned away before the map is touched, because operator[] would leave a null entry that
// the removal methods would dereference.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    SpriteFrame*& slot = _frames[name];
    assignRetained(slot, frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = _frames.find(name);
    if (found == _frames.end()) return;
    // Saved first because erase() invalidates the iterator. The release comes last, when the map
    // no longer holds the pointer.
    SpriteFrame* frame = found->second;
    _frames.erase(found);
    frame->release();
}

// Reads the sheet again just for its names, so nothing is removed if the file can no longer be
// read. Removal goes by name alone: a frame that another sheet has since stored under the same
// name goes too.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    PlistValue sheet;
    if (!readSheet(plist, &sheet)) return;
    for (const auto& entry : sheet.find("frames")->asDictionary()) removeSpriteFrameByName(entry.first);
}

// A count of 1 means that only the cache holds the frame. Frames hold their textures, so call this
// before TextureCache::removeUnusedTextures() if the textures are to go as well.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto entry = _frames.begin(); entry != _frames.end();) {
        if (entry->second->getReferenceCount() == 1) {
            SpriteFrame* frame = entry->second;
            entry = _frames.erase(entry);
            frame->release();
        } else {
            ++entry;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    std::unordered_map<std::string, SpriteFrame*> frames;
    // The map is emptied before the first release, so nothing that runs during the releases can
    // find a frame that is already gone.
    frames.swap(_frames);
    for (auto& entry : frames) entry.second->release();
}

}  // namespace engine
