/*
 * Reads sprite sheets and serves their frames by name. _sheets records each loaded sheet under its
 * full path with its texture, and each entry of _frames names the sheet that it came from; removal
 * and the check for use rely on that link. Lookups try the frames first and then a picture file.
 */
#include "engine/render/SpriteFrameCache.h"

#include <sstream>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::string textOf(const Json& dict, const char* key) {
    return tryGet<std::string>(member(dict, key)).value_or("");
}

/// A sheet writes lists of numbers as one text, with blanks between them.
template <class Number>
std::vector<Number> numbersOf(const Json& dict, const char* key) {
    std::vector<Number> numbers;
    std::istringstream text(textOf(dict, key));
    // Reading stops at the first text that is not a number, so "1 2 x 3" gives 1 and 2. Callers
    // check how many they got.
    for (Number number; text >> number;) numbers.push_back(number);
    return numbers;
}

Vec2 pairOf(const Json& dict, const char* key, Vec2 fallback) {
    const auto numbers = numbersOf<float>(dict, key);
    return numbers.size() == 2 ? Vec2(numbers[0], numbers[1]) : fallback;
}

/// Empty when an index points past the vertices.
SpriteMesh readMesh(const Json& dict, float sourceHeight, float density) {
    SpriteMesh mesh{{}, numbersOf<uint16_t>(dict, "triangles")};
    const auto coordinates = numbersOf<float>(dict, "vertices");
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        // In a picture 100 texels high at density 2, the vertex "10 30" becomes (5, 35). An odd
        // coordinate at the end is dropped.
        mesh.vertices.push_back(Vec2(coordinates[i], sourceHeight - coordinates[i + 1]) / density);
    }
    const auto isVertex = [&](uint16_t index) { return index < mesh.vertices.size(); };
    return mesh.indices.size() % 3 == 0 && std::ranges::all_of(mesh.indices, isVertex) ? mesh : SpriteMesh();
}

/// The sheet measures in texels from the top left; frames measure in design pixels.
RefPtr<SpriteFrame> readFrame(const Json& dict, Texture* texture) {
    const auto rect = numbersOf<float>(dict, "rect");
    if (rect.size() != 4) return nullptr;
    const Size size(rect[2], rect[3]);
    const Vec2 source = pairOf(dict, "sourceSize", size.toVec2());
    const Vec2 trim = pairOf(dict, "trim", {});
    const float density = texture->getDensity();
    // The bottom margin is what the top margin and the kept part leave over: 100 high, 10 trimmed
    // above and 60 kept make 30 texels, or 15 design pixels at density 2.
    return makeRef<SpriteFrame>(texture, Rect(Vec2(rect[0], rect[1]) / density, size / density),
                                Vec2(trim.x, source.y - trim.y - size.height) / density,
                                Size(source.x, source.y) / density, readMesh(dict, source.y, density));
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::get() {
    static Immortal<SpriteFrameCache> instance;
    return *instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string path = files::fullPath(plist);
    if (const auto loaded = _sheets.find(path); loaded != _sheets.end()) {
        // The texture cache may have dropped the picture since, while the sheet kept it, so it is
        // put back; the frames are not read again.
        TextureCache::get().addTexture(loaded->second.texture, loaded->second.picture);
        return true;
    }

    const Json root = readPlist(plist);
    const Json& frames = member(root, "frames");
    const std::string picture = files::directory(path) + textOf(root, "texture");
    // Frames and picture are both checked before anything is stored, so a sheet that fails leaves
    // the loaded frames as they were.
    Texture* texture = frames.is_object() ? TextureCache::get().addImage(picture) : nullptr;
    if (!texture) {
        log::error("Cannot load the sprite sheet %s", plist.c_str());
        return false;
    }

    for (const auto& [name, dict] : frames.items()) {
        if (RefPtr<SpriteFrame> frame = readFrame(dict, texture)) {
            // A frame of the same name now belongs to this sheet, so removing the earlier sheet
            // leaves it in place.
            _frames[name] = {std::move(frame), path};
        } else {
            log::error("The frame %s of %s has no rectangle", name.c_str(), plist.c_str());
        }
    }
    _sheets[path] = {picture, texture};
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _sheets.contains(files::fullPath(plist));
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // A downloaded sheet may have been deleted since it was loaded.
    const std::string path = files::isAbsolute(plist) ? plist : files::fullPath(plist);
    if (_sheets.erase(path)) std::erase_if(_frames, [&](const auto& entry) { return entry.second.sheet == path; });
}

bool SpriteFrameCache::isSheetInUse(const std::string& plist) const {
    const auto sheet = _sheets.find(files::isAbsolute(plist) ? plist : files::fullPath(plist));
    if (sheet == _sheets.end()) return false;
    unsigned frames = 0;
    for (const auto& [name, entry] : _frames) {
        if (entry.sheet != sheet->first) continue;
        // One reference is the cache's own.
        if (entry.frame->getReferenceCount() > 1) return true;
        ++frames;
    }
    // Each of its frames holds the picture, and so do the sheet and maybe the texture cache.
    const Texture* texture = sheet->second.texture.get();
    const unsigned cached = TextureCache::get().getTextureForKey(sheet->second.picture) == texture ? 1 : 0;
    // A sprite may hold the texture through a frame of its own, made for another rectangle. With
    // 12 cached frames and the picture in the texture cache, 14 references are accounted for, and
    // a 15th means use.
    return texture->getReferenceCount() > frames + 1 + cached;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // The empty path ties the frame to no sheet, so removing a sheet does not take it.
    _frames[name] = {frame, {}};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = _frames.find(name);
    return found != _frames.end() ? found->second.frame.get() : nullptr;
}

RefPtr<SpriteFrame> SpriteFrameCache::getFrameOrFile(const std::string& name) const {
    if (SpriteFrame* frame = getSpriteFrameByName(name)) return frame;
    // A frame made from a file is not stored here: each call makes a new one, which lives as long
    // as its holders.
    return SpriteFrame::make(TextureCache::get().addImage(name));
}

}  // namespace engine
