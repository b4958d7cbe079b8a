#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Shares one texture for each picture file. A file is known by its full path, so any spelling of it finds the same
/// texture. The cache is only one holder: a removed texture lives on for as long as a sprite uses it.
class TextureCache {
public:
    using Callback = std::function<void(Texture*)>;

    static TextureCache& get();

    /// Null when the file is missing or is no picture.
    Texture* addImage(const std::string& file);
    /// Stores the image under `key`, unless a texture is there already. Null for an empty image.
    Texture* addImage(Image image, const std::string& key);
    /// The same for a texture that exists.
    Texture* addTexture(Texture* texture, const std::string& key);
    /// Reads the file in the background, and has the picture threads decode it and the next frames upload it. `done`
    /// gets the texture, or null, on the main thread and never inside this call; it may not be decoded yet.
    void addImageAsync(const std::string& file, Callback done);

    /// Null when it is not in the cache; loads nothing.
    Texture* getTextureForKey(const std::string& key) const;

    void removeTexture(const Texture* texture);
    void removeTextureForKey(const std::string& key);
    /// Drops those that only the cache holds.
    void removeUnusedTextures();
    /// The same for one: for a picture that was asked for ahead and may not have been drawn.
    void removeUnusedTexture(const std::string& key);
    /// The same, but spares those that `addImage` was asked for since the last such call. Called once a scene, it keeps
    /// what comes back in every scene and drops what came once.
    void removeIdleTextures();
    void removeAllTextures();

    /// GPU memory of all pictures and glyph pages that have been drawn and still live, cached or not.
    size_t getTotalBytes() const;

private:
    void finishLoading(const std::string& key, std::string encoded);

    std::unordered_map<std::string, RefPtr<Texture>> _textures;
    std::unordered_set<std::string> _askedFor;
    /// Who waits for each file that is being decoded.
    std::unordered_map<std::string, std::vector<Callback>> _waiting;
};

}  // namespace engine
