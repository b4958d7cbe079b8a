/*
 * Builds jumps from two tracks that run side by side, a move up and back and a chain of scales;
 * the jump lasts as long as the longer track.
 */
#include "game/city/map/Bounce.h"

using namespace engine;

ActionInterval* hop(float height, float upSeconds, float downSeconds, std::initializer_list<Squash> squashes,
                    float restScale) {
    std::vector<Action*> steps;
    for (const auto& [seconds, x, y] : squashes) steps.push_back(scaleTo(seconds, x * restScale, y * restScale));
    return spawn(sequence(moveBy(upSeconds, {0, height}), moveBy(downSeconds, {0, -height})), sequence(steps));
}

ActionInterval* bounce(float pace, float restScale) {
    // The move ends at 0.66 of the pace and the squashes at 1.3333, so the building lands about
    // halfway and wobbles on.
    return hop(
        88, 0.2267f * pace, 0.4333f * pace,
        {{0.1f * pace, 1.2f, 0.9f}, {0.2667f * pace, 0.9f, 1.3f}, {0.4333f * pace, 1.2f, 0.9f}, {0.5333f * pace, 1, 1}},
        restScale);
}
