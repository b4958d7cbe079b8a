/*
 * Maps each picture's key to one shared texture, loading it on a miss either at once or through
 * the I/O queue. Both ways end in `Texture::fromEncoded`, which is given the key as the file to
 * read again. The maps have no lock, so they are touched only on the main thread, and the
 * background task gets nothing but a key and a string to fill. The removals drop the cache's own
 * reference, and some of them first check that it is the last.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "engine/render/GlDevice.h"

namespace engine {
namespace {

// Where no path is found the name itself is the key, which lets images that come from no file be
// stored and found too.
std::string keyFor(const std::string& name) {
    const std::string path = files::fullPath(name);
    return path.empty() ? name : path;
}

}  // namespace

TextureCache& TextureCache::get() {
    static Immortal<TextureCache> instance;
    return *instance;
}

Texture* TextureCache::addImage(const std::string& file) {
    if (file.empty()) return nullptr;
    const std::string key = keyFor(file);
    // Noted before the lookup, so that a hit also counts as use for `removeIdleTextures`.
    _askedFor.insert(key);
    if (const auto found = _textures.find(key); found != _textures.end()) return found->second;

    std::string encoded = files::readText(key);
    if (encoded.empty()) return nullptr;
    const RefPtr<Texture> texture = Texture::fromEncoded(std::move(encoded), key);
    if (!texture) {
        log::error("%s is not a whole PNG, JPEG or WebP picture", file.c_str());
        return nullptr;
    }
    return _textures[key] = texture;
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
    return addTexture(Texture::fromImage(std::move(image)), key);
}

Texture* TextureCache::addTexture(Texture* texture, const std::string& key) {
    // `try_emplace` keeps an entry that is there already, so the caller may get another texture
    // than the one passed in.
    return texture ? _textures.try_emplace(keyFor(key), texture).first->second.get() : nullptr;
}

void TextureCache::addImageAsync(const std::string& file, Callback done) {
    const std::string key = keyFor(file);
    if (const RefPtr<Texture> cached = getTextureForKey(key)) {
        cached->decodeAhead();
        // The captured reference keeps the texture alive until the callback runs, even if the
        // cache drops it first.
        if (done) runOnMainThread([cached, done] { done(cached); });
        return;
    }

    std::vector<Callback>& waiting = _waiting[key];
    // An empty callback is queued too, since the list's size tells whether a read is under way:
    // the first request posts it, later ones only wait.
    waiting.push_back(std::move(done));
    if (waiting.size() > 1) return;
    const auto encoded = std::make_shared<std::string>();
    TaskQueue::io().post([encoded, key] { *encoded = files::readText(key); },
                         [this, encoded, key] { finishLoading(key, std::move(*encoded)); });
}

void TextureCache::finishLoading(const std::string& key, std::string encoded) {
    // Held here, because one callback may drop it from the cache before the next has had it.
    RefPtr<Texture> texture = getTextureForKey(key);
    // `addImage` may have loaded the same file during the read; its texture then wins and the
    // bytes are dropped.
    if (!texture && !encoded.empty()) {
        texture = Texture::fromEncoded(std::move(encoded), key);
        if (texture) _textures[key] = texture;
        if (!texture) log::error("%s is not a whole PNG, JPEG or WebP picture", key.c_str());
    }
    if (texture) texture->decodeAhead();
    // Taken out before the calls, so a callback that asks for this file again cannot change the
    // list being walked.
    const auto waiting = _waiting.extract(key);
    for (const Callback& done : waiting.mapped()) {
        if (done) done(texture);
    }
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    const auto found = _textures.find(keyFor(key));
    return found != _textures.end() ? found->second.get() : nullptr;
}

void TextureCache::removeTexture(const Texture* texture) {
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    _textures.erase(keyFor(key));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeUnusedTexture(const std::string& key) {
    if (const auto found = _textures.find(keyFor(key));
        found != _textures.end() && found->second->getReferenceCount() == 1)
        _textures.erase(found);
}

void TextureCache::removeIdleTextures() {
    // The exchange empties the set for the next round: a picture asked for in scene 1 only
    // survives the call after it, and goes at the one after scene 2 if nothing else holds it.
    std::erase_if(_textures, [recent = std::exchange(_askedFor, {})](const auto& entry) {
        return entry.second->getReferenceCount() == 1 && !recent.contains(entry.first);
    });
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

size_t TextureCache::getTotalBytes() const {
    const GlDevice* device = GlDevice::getIfOpen();
    return device ? device->getTextureBytes() : 0;
}

}  // namespace engine
