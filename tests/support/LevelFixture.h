#pragma once

#include <gmock/gmock.h>

#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "game/level/objects/Ball.h"
#include "game/level/scene/Level.h"
#include "game/player/Settings.h"
#include "host/java/DesktopJava.h"
#include "tests/support/Frames.h"
#include "tests/support/LevelSketch.h"

namespace test {

/// Plays sketched levels in the real level scene, with the real physics and by touches.
class LevelFixture : public testing::Test {
protected:
    explicit LevelFixture(const host::DesktopJava::Options& phone = {}) : _java(phone) {
        // The same seed for every test, so that what one draws does not depend on those before it.
        engine::random::seed(1);
        showScene();
        orrin::loadStrings();
        for (const char* sheet : {"res/main.plist", "voui/voui.plist"}) {
            engine::SpriteFrameCache::get().addSpriteFramesWithFile(sheet);
        }
        for (const char* lesson : {Settings::kPressPinTutorial, Settings::kMagnetTutorial})
            Settings::set(lesson, false);
    }

    // Runs before any member is destroyed, so `_java` and `_scene` are still there while the
    // director ends.
    ~LevelFixture() override { engine::Director::get().end(); }

    /// Returns as soon as the scene runs.
    void open(Puzzle* puzzle) {
        _scene = engine::create<GameScene>(puzzle);
        showScene(_scene);
    }

    /// Returns when the level takes input and its balls have come to rest.
    void play(Puzzle* puzzle) {
        open(puzzle);
        // A failed assertion leaves only `play`; the test itself goes on unless it checks for the
        // failure.
        ASSERT_TRUE(runUntil([this] { return level().takesInput(); }));
        runSeconds(1.5f);
    }

    Level& level() const { return _scene->getLevel(); }

    std::vector<Ball*> balls() const { return level().field->getBalls(); }

    template <class T>
    T* findInField() const {
        // Looks at direct children only and returns the first match, or null.
        for (engine::Node* child : level().field->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) return match;
        }
        return nullptr;
    }

    template <class T = engine::Node>
    T* find(std::string_view id) const {
        return orrin::findChildById<T>(_scene, id);
    }

    // Takes a point in the field's own coordinates, while `tapAt` wants it in the world's. Two
    // frames pass.
    void tapLevel(engine::Vec2 point) const { tapAt(level().field->convertToWorldSpace(point)); }
    void pullShelf(float y) const { tapLevel({130, y}); }

    /// False when `seconds` pass first.
    static bool runUntil(const std::function<bool()>& condition, float seconds = 20) {
        // A condition that was met always gives less than the limit, so equality means that time
        // ran out.
        return secondsUntil(condition, seconds) < seconds;
    }

    /// In frame time; `limit` when that passes first.
    static float secondsUntil(const std::function<bool()>& condition, float limit = 20) {
        // The condition is checked before each frame: one that holds already gives 0 and runs
        // nothing, and one that first holds after 30 frames gives 0.5.
        for (int frame = 0; frame * kFrameSeconds < limit; ++frame) {
            if (condition()) return frame * kFrameSeconds;
            runFrames();
        }
        return limit;
    }

    // Looks once a frame, so a state that is entered and left within a single frame goes
    // unnoticed.
    bool reaches(PlayState state, float seconds = 20) const {
        return runUntil([&] { return _scene->getPlayState() == state; }, seconds);
    }

    /// The parameters of each analytics event of that name so far.
    std::vector<engine::Json> events(const std::string& name) {
        // Events of every name are kept in `_events`, so asking for one name does not lose those
        // of another, and asking again gives the earlier ones too.
        std::ranges::move(_java.takeEvents(), std::back_inserter(_events));
        std::vector<engine::Json> found;
        for (const auto& event : _events) {
            if (event.name == name) found.push_back(engine::Json::parse(event.params));
        }
        return found;
    }

    // Declared before `_scene`, and so destroyed after it.
    host::DesktopJava _java;
    engine::RefPtr<GameScene> _scene;

private:
    std::vector<host::DesktopJava::Event> _events;
};

}  // namespace test
