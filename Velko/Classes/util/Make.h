#pragma once

#include <utility>

#include "engine/scene/Scene.h"

namespace orrin {

constexpr int kDialogZOrder = 500;
/// Loading covers lie above dialogs and toasts.
constexpr int kLoadingZOrder = 1001;

using engine::create;

/// Constructs a T, passes the arguments to its `init` and adds it to `parent`, which may be null. Null if `init` fails.
template <class T, class... Args>
T* make(engine::Node* parent, Args&&... args) {
    T* node = engine::create<T>(std::forward<Args>(args)...);
    if (parent) parent->addChild(static_cast<engine::Node*>(node));
    return node;
}

/// Where things are to be shown: the running scene, or the incoming one during a transition. Null before the first.
engine::Scene* getTargetScene();

/// Opens a dialog on the target scene. Null without a scene, or if `init` fails.
template <class T, class... Args>
T* show(Args&&... args) {
    engine::Scene* scene = getTargetScene();
    if (!scene) return nullptr;
    T* dialog = engine::create<T>(std::forward<Args>(args)...);
    scene->addChild(dialog, kDialogZOrder);
    return dialog;
}

}  // namespace orrin
