#pragma once

#include <memory>
#include <string>

#include "engine/io/JsonFwd.h"
#include "engine/scene/TransitionScene.h"

namespace orrin {

/// A scene change played from action files (docs/layouts.md). It carries the kept dialogs, such as the loading layer,
/// over to the new scene. File names are given without ".xml".
class TransitionCustom : public engine::TransitionScene {
public:
    /// A transition whose actions never call "finish" ends after this many seconds.
    static constexpr float kTimeLimit = 5;

    /// Both are null without a scene, which `Director::replaceScene` ignores.
    static TransitionCustom* create(engine::Scene* scene, const std::string& file);
    static TransitionCustom* create(engine::Scene* scene, const std::string& inActionFile,
                                    const std::string& outActionFile, bool inSceneOnTop);

    TransitionCustom();
    ~TransitionCustom() override;

    bool init(engine::Scene* scene, const std::string& file);
    bool init(engine::Scene* scene, const std::string& inActionFile, const std::string& outActionFile,
              bool inSceneOnTop);

    void onEnter() override;
    /// Only the first call counts.
    void finishTransition();

protected:
    void sceneOrder() override;
    /// Puts the incoming scene off screen; its actions must bring it in.
    virtual void initScenes();

private:
    struct Script;

    void carryDialogsOver();

    std::unique_ptr<Script> _script;
    bool _finished = false;
};

}  // namespace orrin
