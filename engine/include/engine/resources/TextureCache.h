#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

class Image;
class Texture2D;

// Textures by the full path of their picture. The cache holds one reference
// to each; removing a texture only drops that reference, so whoever still
// retains it (a sprite frame, a sprite) keeps it alive. Main thread only.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Releases every cached texture and drops the instance.
    static void destroyInstance();

    // The texture of the picture, loaded on first use in the current default
    // pixel format; null when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // A texture from an already decoded picture under the given key; an
    // existing texture of that key is returned instead.
    Texture2D* addImage(const Image& image, const std::string& key);

    // Null when not cached. The key may be the full path or a name that
    // FileUtils resolves to it.
    Texture2D* textureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Texture2D*> _textures;
};

}  // namespace engine
