#include "Velko/Classes/util/PicturesAhead.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Frame.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace orrin {
namespace {

/// A tree as it is made, before anything has shown or emitted; it is not added to the scene.
RefPtr<Node> makeTree(const std::string& name) {
    if (name.ends_with(".xml")) return makeNodeWithXml(nullptr, name);
    if (name.ends_with(".plist")) return ParticleSystem::create(name);
    if (name.ends_with(".json")) return engine::create<SpineAnimation>(name, std::string());
    return nullptr;
}

void askFor(const std::string& name) {
    if (const RefPtr<Node> tree = makeTree(name)) return decodeAhead(*tree, Reach::kAnyMoment);
    if (const SpriteFrame* frame = SpriteFrameCache::get().getSpriteFrameByName(name)) {
        return decodeAhead(frame->getTexture());
    }
    // Read on the file thread, and then decoded ahead.
    TextureCache::get().addImageAsync(name, nullptr);
}

}  // namespace

void askForPictures(std::initializer_list<std::string_view> names) {
    if (!isDecodingAhead()) return;
    for (const std::string_view name : names) askFor(std::string(name));
}

void askForPictures(const std::vector<std::string>& names) {
    if (!isDecodingAhead()) return;
    for (const std::string& name : names) askFor(name);
}

}  // namespace orrin
