#pragma once

#include <string>

#include "engine/render/LayerColor.h"

namespace orrin::exp {

/// The framework's overlay for short waits: it dims the scene, takes all input and shows a spinner with a text.
/// A scene has at most one.
class LoadingLayer : public engine::LayerColor {
public:
    /// Answers the scene's overlay unchanged when it already has one, and null without a scene.
    static LoadingLayer* show(float delay = 0) { return show({}, delay); }
    static LoadingLayer* show(const std::string& text, float delay = 0);
    static void dismiss();

    /// The layout of later overlays. Its label "label_desc", if it has one, shows the text.
    static void setContentLayout(std::string path);

    /// The dimming starts at once; the content fades in after `delay` seconds.
    bool init(const std::string& text, float delay);
    void dismissSelf();

private:
    engine::Node* _content = nullptr;
};

}  // namespace orrin::exp
