#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Geometry.h"

/// How the prize of a stage of the hours rush is pictured.
struct StageLook {
    const char* small;
    const char* large;
    float scaleInEntry;
    engine::Vec2 offsetInEntry;  ///< From the middle of the bar's right end.
    float markerMargin;          ///< In the dialog: how far the picture's foot reaches into the label below it.

    /// 2 for the last of `count` stages, 1 for the one before it, and 0 for all others.
    static constexpr int getResourceIndex(int stage, int count) { return std::clamp(stage - count + 3, 0, 2); }

    static const StageLook& of(int stage, int count) {
        static constexpr std::array<StageLook, 3> kLooks{{
            {"hoursrush/img_coins_2_s.png", "voui/coin/2.png", 1, {18, 0}, 24},
            {"hoursrush/img_coins_3_s.png", "voui/coin/3.png", 0.9f, {15, 2}, 18},
            {"hoursrush/img_gift_box_s.png", "hoursrush/img_gift_box_l.png", 0.8f, {18, 6}, 24},
        }};
        return kLooks[getResourceIndex(stage, count)];
    }
};
