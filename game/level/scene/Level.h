#pragma once

#include <optional>

#include "game/level/model/Puzzle.h"
#include "game/level/scene/BallCollector.h"
#include "game/level/scene/BombBlasts.h"
#include "game/level/scene/ContactRules.h"
#include "game/level/scene/GameScene.h"
#include "game/level/scene/HintArrow.h"
#include "game/level/scene/LevelAnalytics.h"
#include "game/level/scene/LevelBackdrop.h"
#include "game/level/scene/LevelCamera.h"
#include "game/level/scene/LevelControls.h"
#include "game/level/scene/LevelEntries.h"
#include "game/level/scene/LevelField.h"
#include "game/level/scene/LevelFlow.h"
#include "game/level/scene/LevelHud.h"
#include "game/level/scene/LevelSkins.h"
#include "game/level/scene/MoveRules.h"
#include "game/level/scene/PostWinChain.h"
#include "game/level/scene/ShakeGesture.h"
#include "game/level/scene/StartUpChain.h"
#include "game/level/scene/TutorialGuide.h"

namespace engine {
class PhysicsWorld;
}

/// The inside of a `GameScene`: the state that its collaborators share, and the collaborators themselves.
struct Level {
    /// A level of up to this height fits on every screen.
    static constexpr float kViewHeight = 1334;

    explicit Level(GameScene& scene) : scene(scene) {}

    void build();
    void buildContainer();
    /// Builds the objects of the puzzle at hand, and starts everything afresh that is counted by the stage.
    void rebuildGameContainer();
    /// Adds a node that keeps all input from the level and its buttons until it is removed.
    engine::Node* addTouchShield();

    bool isKind(PuzzleType kind) const { return puzzle && puzzle->kind == kind; }
    bool isBoss() const { return isKind(PuzzleType::kBonus); }
    bool isChallenge() const { return isKind(PuzzleType::kChallenge); }
    /// One of the numbered levels, of one stage or several.
    bool isOrdinary() const { return isKind(PuzzleType::kNormal) || isKind(PuzzleType::kStage); }
    bool hasFurtherStage() const { return isKind(PuzzleType::kStage) && puzzle->stageIndex < puzzle->stageCount - 1; }
    bool isLastStage() const { return isKind(PuzzleType::kStage) && !hasFurtherStage(); }
    /// Whether a win now finishes a numbered level, which is what the events and the lucky draw count.
    bool endsOrdinaryLevel() const { return isKind(PuzzleType::kNormal) || isLastStage(); }
    /// The first three levels.
    bool isTutorial() const { return isKind(PuzzleType::kNormal) && puzzle->index <= 2; }
    bool shouldShowAd() const { return !isTutorial(); }
    /// The game has no such mode.
    static bool isGreenMode() { return false; }
    bool isLong() const { return puzzle && puzzle->designSize.height > kViewHeight; }
    bool isPlaying() const { return state == PlayState::kPlaying; }
    bool isDecided() const { return state == PlayState::kPostWin || state == PlayState::kFailed; }
    /// False while a dialog or a shield lies over the level.
    bool takesInput() const;

    GameScene& scene;
    engine::PhysicsWorld* world = nullptr;
    engine::RefPtr<Puzzle> puzzle;
    PlayState state = PlayState::kPlaying;
    std::optional<FailReason> failReason;
    bool paused = false;
    bool suppressBonusIntro = false;
    bool bombInBowl = false;

    // Both are null once the level has been cleared away for its result.
    engine::RefPtr<engine::Node> container;  ///< Frames the level on the screen; the camera moves it.
    engine::RefPtr<LevelField> field;

    LevelSkins skins{*this};
    LevelBackdrop backdrop{*this};
    LevelHud hud{*this};
    LevelEntries entries{*this};
    LevelControls controls{*this};
    LevelCamera camera{*this};
    HintArrow hint{*this};
    TutorialGuide guide{*this};
    ContactRules contacts{*this};
    MoveRules moves{*this};
    BallCollector collector{*this};
    BombBlasts blasts{*this};
    ShakeGesture shake{*this};
    StartUpChain startUp{*this};
    LevelFlow flow{*this};
    PostWinChain postWin{*this};
    LevelAnalytics analytics{*this};
};
