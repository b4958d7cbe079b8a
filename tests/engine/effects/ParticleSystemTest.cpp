/*
 * Plays particle effects from property lists that the tests write themselves, and checks their
 * count, life in the scene and drawn pixels. A helper turns pairs of key and number into the file,
 * loads it and adds the system to a fresh scene; the tests then run frames and look.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "tests/engine/effects/EffectFiles.h"
#include "tests/support/Frames.h"

namespace engine {
namespace {

// Extra XML goes in unchanged through the second argument, for values that are not numbers. The
// picture is written before create, which loads the file that names it. The scene owns the system,
// so the answer is a plain pointer.
ParticleSystem* show(std::initializer_list<std::pair<std::string, float>> numbers, const std::string& more = "") {
    std::string plist = "<plist><dict><key>texture</key><string>halves.png</string>" + more;
    for (const auto& [key, value] : numbers)
        plist += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    test::writeHalves();
    Scene* scene = test::showScene();
    ParticleSystem* system = ParticleSystem::create(test::writeFile("effect.plist", plist + "</dict></plist>"));
    scene->addChild(system);
    return system;
}

TEST(ParticleSystem, RemovesItselfWhenSpentAndPlaysAgainAfterAReset) {
    // The reference keeps the system alive after it has removed itself from the scene.
    const RefPtr<ParticleSystem> system = show({{"burst", 5}, {"rate", 21}, {"duration", 0.5f}, {"life", 1}});
    Node* scene = system->getParent();
    system->setAutoRemoveOnFinish(true);
    for (int play = 0; play < 2; ++play) {
        test::runSeconds(0.8f);
        // The burst of 5 and 21 x 0.5 = 10.5, cut to 10, make 15. At 0.8 s emission is over and no
        // particle has reached its life of 1 s; by 1.6 s all have.
        EXPECT_EQ(system->getParticleCount(), 15);
        EXPECT_FALSE(system->isActive());
        test::runSeconds(0.8f);
        EXPECT_EQ(system->getParent(), nullptr);
        system->resetSystem();
        scene->addChild(system);
    }
    test::runFrames();
    // A reset drops the living particles at once; a new burst does not show in the count before a
    // frame has run.
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST(ParticleSystem, EndlessEmissionKeepsItsLimitAndLeavesTheGamesLuckAlone) {
    random::seed(7);
    const float undisturbed = random::unit();
    random::seed(7);
    ParticleSystem* system = show({{"rate", 600}, {"maxParticles", 30}, {"life", 10}});
    system->setDuration(ParticleSystem::kEndless);
    // In 2 s the rate asks for 1200 particles and none dies, so the count stands exactly at the
    // limit.
    test::runSeconds(2);
    EXPECT_EQ(system->getParticleCount(), 30);
    EXPECT_TRUE(system->isActive());
    // The same seed must give the same number, so the particles may not draw from the game's
    // generator.
    EXPECT_EQ(random::unit(), undisturbed);
}

TEST(ParticleSystem, OnlyATrailStaysBehindTheEmitter) {
    for (const bool trail : {false, true}) {
        ParticleSystem* system =
            show({{"burst", 1}, {"size", 40}, {"angle", 90}, {"speed", 100}}, trail ? "<key>trail</key><true/>" : "");
        system->setPosition(50, 50);
        // Half a second at speed 100, straight up, takes the particle from y = 50 to y = 100.
        // Sampling 10 left of its centre hits the red half of the picture.
        test::runSeconds(0.5f);
        system->setPosition(150, 50);
        EXPECT_EQ(test::colorAt(*system, trail ? 40 : 140, 100), test::kRed);
        EXPECT_EQ(test::colorAt(*system, trail ? 140 : 40, 100), test::kClear);
    }
}

TEST(ParticleSystem, FailsWithoutItsFile) {
    EXPECT_EQ(ParticleSystem::create("particle/absent.plist"), nullptr);
}

}  // namespace
}  // namespace engine
