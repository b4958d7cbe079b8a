#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "tests/support/Gestures.h"

namespace test {

/// An empty 750 x 1334 scene, a folder for assets of the test's own, and the log.
class UiTest : public testing::Test {
protected:
    UiTest() {
        engine::files::addSearchPath(engine::files::getWritablePath() + "assets", true);
        engine::log::setSink([this](engine::log::Level, const std::string& line) { logged += line + "\n"; });
    }
    ~UiTest() override { engine::log::setSink({}); }

    /// It hides a built-in asset of the same name.
    static void writeAsset(const std::string& name, const std::string& content) {
        engine::files::write(engine::files::getWritablePath() + "assets/" + name, content);
    }

    /// A blank sprite frame.
    static engine::SpriteFrame* addFrame(const std::string& name, int width, int height) {
        const auto frame = engine::SpriteFrame::make(engine::Texture::fromImage({width, height}));
        engine::SpriteFrameCache::get().addSpriteFrame(frame, name);
        return frame;
    }

    /// A plain node, anchored at its middle. `parent` may be null.
    static engine::Node* addBox(engine::Node* parent, engine::Size size, engine::Vec2 position = {}) {
        auto* box = engine::Node::create();
        box->setAnchorPoint(engine::kAnchorMiddle);
        box->setContentSize(size);
        box->setPosition(position);
        if (parent) parent->addChild(box);
        return box;
    }

    static void setDesignSize(engine::Size size) { engine::Director::get().getView()->setDesignSize(size); }
    static bool pressBack() { return engine::EventDispatcher::get().dispatchBackKey(); }

    engine::RefPtr<engine::Scene> scene = showScene();
    std::string logged;
};

/// Matches a Vec2 or a Size to within a hundredth of a pixel.
MATCHER_P2(IsAbout, x, y, "") {
    const auto [first, second] = arg;
    *result_listener << "which is " << first << ", " << second;
    return std::abs(first - x) < 0.01f && std::abs(second - y) < 0.01f;
}

}  // namespace test
