#pragma once

#include <initializer_list>

#include "engine/actions/Actions.h"

/// One step of a squash and stretch: the scale to reach, and the seconds that it takes.
struct Squash {
    float seconds;
    float x;
    float y;
};

/// Goes up by `height` and comes back, while it runs through the squashes. They are multiples of `restScale`.
engine::ActionInterval* hop(float height, float upSeconds, float downSeconds, std::initializer_list<Squash> squashes,
                            float restScale = 1);

/// The jelly-like jump of a building that was tapped or has grown. It lasts a third longer than `pace` seconds.
engine::ActionInterval* bounce(float pace, float restScale = 1);
