/*
 * Runs the plain scene set-up, ignoring the state, and builds named XML layouts into the scene.
 */
#include "Velko/Classes/scenes/StatefulScene.h"

#include "Velko/Classes/layout/Layout.h"

namespace orrin {

bool StatefulScene::init(SceneState* /*state*/) {
    return Scene::init();
}

void StatefulScene::setContent(const std::string& name) {
    makeNodeWithXml(this, "layout/" + name + ".xml");
}

}  // namespace orrin
