/*
 * Plays a scene change whose movement comes from action sets in files. `init` fills the script,
 * either with sets read at once or with file names to read later; `onEnter` places the incoming
 * scene, runs a set on each scene and waits for the incoming one to call "finish". That call, the
 * time limit or a missing set leads to `finishTransition`. Dialogs cross over at the start when
 * the incoming scene is on top, otherwise at the end.
 */
#include "Velko/Classes/scenes/TransitionCustom.h"

#include "Velko/Classes/actions/ActionSets.h"
#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/layout/XmlReader.h"
#include "Velko/Classes/util/Screen.h"

using namespace engine;

namespace orrin {

/// For each scene either the action set itself, or the file to read it from when the transition starts.
struct TransitionCustom::Script {
    std::string inActionFile, outActionFile;
    Json inActionSet, outActionSet;
    bool inSceneOnTop = true;

    void readTransition(const Json& root) {
        if (hasAttribute(root, "isInSceneOnTop")) inSceneOnTop = getBool(root, "isInSceneOnTop");
        if (getString(root, "type") != "Transition") return;
        for (Json set : optArray(root, "children")) {
            const std::string type = getString(set, "type");
            // Other children are skipped, and the later of two sets for the same scene wins.
            if (type != "SceneIn" && type != "SceneOut") continue;
            set["type"] = "ActionSet";
            (type == "SceneIn" ? inActionSet : outActionSet) = std::move(set);
        }
    }

    void readActionFiles() {
        // A transition made from a single file has no names here and keeps the sets that
        // `readTransition` found.
        if (!inActionFile.empty()) inActionSet = xmlToJson(inActionFile + ".xml");
        if (!outActionFile.empty()) outActionSet = xmlToJson(outActionFile + ".xml");
    }
};

TransitionCustom* TransitionCustom::create(Scene* scene, const std::string& file) {
    return engine::create<TransitionCustom>(scene, file);
}

TransitionCustom* TransitionCustom::create(Scene* scene, const std::string& inActionFile,
                                           const std::string& outActionFile, bool inSceneOnTop) {
    return engine::create<TransitionCustom>(scene, inActionFile, outActionFile, inSceneOnTop);
}

TransitionCustom::TransitionCustom() : _script(std::make_unique<Script>()) {}

TransitionCustom::~TransitionCustom() = default;

bool TransitionCustom::init(Scene* scene, const std::string& file) {
    _script->readTransition(xmlToJson(file + ".xml"));
    return TransitionScene::init(0, scene);
}

bool TransitionCustom::init(Scene* scene, const std::string& inActionFile, const std::string& outActionFile,
                            bool inSceneOnTop) {
    *_script = {.inActionFile = inActionFile, .outActionFile = outActionFile, .inSceneOnTop = inSceneOnTop};
    return TransitionScene::init(0, scene);
}

void TransitionCustom::sceneOrder() {
    setInSceneOnTop(_script->inSceneOnTop);
}

void TransitionCustom::initScenes() {
    // On a view 1080 wide the scene starts at x = -1080, just past the left edge.
    getInScene()->setPosition(-getVisibleSize().width, 0);
}

void TransitionCustom::onEnter() {
    TransitionScene::onEnter();
    initScenes();

    _script->readActionFiles();
    const auto end = guarded(this, [this] { finishTransition(); });
    runActionWithJson(getInScene(), _script->inActionSet, {{"finish", end}});
    runActionWithJson(getOutScene(), _script->outActionSet);

    // Without a set nothing would call "finish", and the change would hang until the time limit.
    if (_script->inActionSet.is_null()) {
        finishTransition();
    } else {
        scheduleOnce(end, kTimeLimit, "time_limit");
    }
    if (isInSceneOnTop()) carryDialogsOver();
}

void TransitionCustom::finishTransition() {
    // A call while not running returns before `_finished` is set, so a later one can still end the
    // transition.
    if (!isRunning() || std::exchange(_finished, true)) return;
    finish();
    if (!isInSceneOnTop()) carryDialogsOver();
}

/// Dialogs keep their place on screen as they move. The two scenes are lined up for that moment, or a dialog would end
/// up displaced by however far apart they happen to be.
void TransitionCustom::carryDialogsOver() {
    Scene* scene = getInScene();
    const Vec2 position = scene->getPosition();
    scene->setPosition(getOutScene()->getPosition());
    DialogBase::transit2NewSceneIfAny(scene);
    // Put back at once, so that a movement under way goes on from where it was.
    scene->setPosition(position);
}

}  // namespace orrin
