/*
 * Adds a node with four particle effects to the target scene, two for each side.
 */
#include "Velko/Classes/voui/WinFirework.h"

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "engine/core/Format.h"
#include "engine/effects/ParticleSystem.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr int kCannonsPerSide = 2;

}  // namespace

void WinFirework::show() {
    if (Scene* scene = getTargetScene()) make<WinFirework>(scene);
}

bool WinFirework::init() {
    for (int number = 1; number <= 2 * kCannonsPerSide; ++number) {
        auto* cannon = make<ParticleSystem>(this, format("particle/Endfire%d.plist", number));
        // An effect that cannot be made costs only its own cannon.
        if (!cannon) continue;
        cannon->setAutoRemoveOnFinish(true);
        // Numbers 1 and 2 keep their side; 3 and 4 go to the right edge.
        if (number > kCannonsPerSide) Align(cannon).right(0);
        Align(cannon).centerY(-100);
    }
    return true;
}

}  // namespace voui
