/*
 * Shares decoded textures by key and holds one reference to each. Pictures loaded from files are
 * keyed by their resolved full path, those added from an Image by the key the caller gives.
 * Returned pointers are borrowed, so callers must retain what they keep across a removal.
 */
#include "engine/resources/TextureCache.h"

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"

namespace engine {

namespace {

const char* kTag = "TextureCache";

TextureCache*& instanceSlot() {
    static TextureCache* instance = nullptr;
    return instance;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    TextureCache*& slot = instanceSlot();
    if (!slot) slot = new TextureCache();
    return slot;
}

void TextureCache::destroyInstance() {
    TextureCache*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    // Resolving first lets different spellings of one path share a texture.
    std::string key = keyFor(path);
    // Comes before the cache lookup, so a picture whose file has vanished gives null even if its
    // texture is still cached.
    if (key.empty() || !FileUtils::getInstance()->isFileExist(key)) {
        platformLog(LOG_WARN, kTag, "picture %s not found", path.c_str());
        return nullptr;
    }
    auto cached = _textures.find(key);
    if (cached != _textures.end()) return cached->second;

    Image image;
    if (!image.initWithImageFile(key)) {
        platformLog(LOG_WARN, kTag, "picture %s cannot be decoded", path.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    _textures.emplace(key, texture);  // the cache keeps the creation reference
    return texture;
}

// The key is used as given, without path resolution. If it is already taken, the cached texture is
// returned and the image is ignored.
Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    if (key.empty()) return nullptr;
    auto cached = _textures.find(key);
    if (cached != _textures.end()) return cached->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    _textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto found = _textures.find(key);
    if (found == _textures.end()) {
        // The exact key is tried first, which finds textures added from an Image; only then is it
        // treated as a path.
        std::string fullPath = keyFor(key);
        if (fullPath.empty()) return nullptr;
        found = _textures.find(fullPath);
    }
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // The map is ordered by key, not by texture, so this is a linear search that stops at the
    // first match.
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
        if (entry->second == texture) {
            _textures.erase(entry);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = _textures.find(key);
    if (found == _textures.end()) {
        std::string fullPath = keyFor(key);
        if (fullPath.empty()) return;
        found = _textures.find(fullPath);
        if (found == _textures.end()) return;
    }
    Texture2D* texture = found->second;
    _textures.erase(found);
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto entry = _textures.begin(); entry != _textures.end();) {
        // Only the cache's own reference is left. Sprite frames hold references too, so a texture
        // stays while any frame uses it.
        if (entry->second->getReferenceCount() == 1) {
            Texture2D* texture = entry->second;
            entry = _textures.erase(entry);
            texture->release();
        } else {
            ++entry;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::unordered_map<std::string, Texture2D*> textures;
    // Empties the map before releasing, so no lookup can meet a released texture.
    textures.swap(_textures);
    for (auto& entry : textures) entry.second->release();
}

}  // namespace engine
