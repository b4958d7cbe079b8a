/*
 * Puts a dimming overlay into the target scene and takes it away again. The node name links the
 * two: show adds the layer under it, and both show and dismiss look it up there, so no pointer is
 * kept. The layer and its content fade in separately, and go out in one fade.
 */
#include "Velko/Classes/dialogs/LoadingLayer.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

using namespace engine;

namespace orrin::exp {
namespace {

constexpr const char* kNodeName = "_velko_loading";
constexpr uint8_t kDimOpacity = 102;
constexpr float kFadeSeconds = 0.2f;
constexpr int kFadeInTag = 9998;

std::string gLayoutPath = "velko/layout/loading_layer.xml";

}  // namespace

LoadingLayer* LoadingLayer::show(const std::string& text, float delay) {
    Scene* scene = getTargetScene();
    if (!scene) return nullptr;
    if (auto* shown = scene->getChildByName<LoadingLayer>(kNodeName)) return shown;

    auto* layer = engine::create<LoadingLayer>(text, delay);
    scene->addChild(layer, kLoadingZOrder, kNodeName);
    return layer;
}

void LoadingLayer::dismiss() {
    const Scene* scene = getTargetScene();
    if (auto* layer = scene ? scene->getChildByName<LoadingLayer>(kNodeName) : nullptr) layer->dismissSelf();
}

void LoadingLayer::setContentLayout(std::string path) {
    gLayoutPath = std::move(path);
}

bool LoadingLayer::init(const std::string& text, float wait) {
    if (!LayerColor::init({kBlack, 0})) return false;
    // Added outside the content's delay, so input is taken while nothing but the dimming shows.
    make<ShallowTouches>(this);
    runAction(fadeTo(kFadeSeconds, kDimOpacity), kFadeInTag);

    _content = makeNodeWithXml(this, gLayoutPath);
    if (auto* label = findChildById<Label>(_content, "label_desc")) label->setString(text);
    if (_content) _content->runAction(sequence(delay(wait), fadeIn(kFadeSeconds)), kFadeInTag);
    return true;
}

void LoadingLayer::dismissSelf() {
    // A fade-in still waiting or running would work against the fade-out. It runs on both nodes,
    // so both need stopping.
    stopActionByTag(kFadeInTag);
    if (_content) _content->stopActionByTag(kFadeInTag);
    // Lets the layer's one fade take the content with it.
    setCascadeOpacityEnabled(true);
    runAction(sequence(fadeOut(kFadeSeconds), removeSelf()));
}

}  // namespace orrin::exp
