/*
 * Drives the outline editor by touches alone, as a user would: taps on the picture add points, and
 * taps below it press the buttons. The printed lines are caught through the log's sink.
 */
#include <gtest/gtest.h>

#include "Velko/Classes/util/Make.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/level/devtools/PhysicsEditor.h"
#include "game/player/skins/SkinManager.h"
#include "tests/support/Frames.h"

using namespace engine;

TEST(PhysicsEditor, TracesAnOutlineByTouchesAndPrintsIt) {
    Scene* scene = test::showScene();
    Skin* skin = SkinManager::skinBall()->getSkinById(8);
    EXPECT_EQ(create<PhysicsEditor>(skin, 5.0f), nullptr) << "its sheet is not loaded yet";

    SpriteFrameCache::get().addSpriteFramesWithFile(SkinManager::skinBall()->getSkinFilePath(8, -1) + ".plist");
    auto* editor = orrin::make<PhysicsEditor>(scene, skin, 5.0f);
    editor->setPosition(375, 900);
    const float bottom = editor->getBoundingBox().minY();
    // Taps are divided by the scale of 5, so an offset of {50, 75} is stored as {10, 15}. Undo
    // then takes back the third point, {0, 0}.
    for (const Vec2 offset : {Vec2(-100, 0), Vec2(50, 75), Vec2(0, 0)}) test::tapAt(editor->getPosition() + offset);

    test::tapAt({375, bottom - 140});  // Undo
    std::vector<std::string> printed;
    log::setSink([&](log::Level, const std::string& line) { printed.push_back(line); });
    test::tapAt({635, bottom - 140});  // Print
    // The sink holds a reference to the local list, so it must be gone before the test ends.
    log::setSink({});
    EXPECT_EQ(printed, (std::vector<std::string>{"{-20.0,0.0},{10.0,15.0},", "-20.0,0.0,10.0,15.0,"}));

    test::tapAt({115, bottom - 140});  // Clear
    EXPECT_TRUE(editor->getOutline().empty());
    test::tapAt({375, bottom - 340});  // Destroy
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
