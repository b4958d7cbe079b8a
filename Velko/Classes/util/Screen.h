#pragma once

#include "engine/core/Geometry.h"

namespace orrin {

/// The design area: 750 to 1000 wide, 1334 to 1668 high.
engine::Size getVisibleSize();
float getScreenHeight();

/// Screens on which layouts use their "offsetX" and "offsetPad" alternatives.
bool isTallScreen();
bool isWideScreen();

/// The design area less the display's cut-outs. Cached until `resetSafeAreaRect`.
engine::Rect getSafeAreaRect();
void resetSafeAreaRect();

}  // namespace orrin
