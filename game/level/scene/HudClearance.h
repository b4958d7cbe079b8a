#pragma once

struct Level;

/// How far below its foot the view of a long level rests, in design pixels, so that no pin and no bomb lies under the
/// title, the buttons or the entries beside them. The view may sink only while the truck and its figures stay whole
/// on the screen, once the lift has sunk too: that is the room that a screen taller than the level band leaves below
/// it. On a screen of the band's height there is none, and the answer is 0, as it is when no sinking clears them all.
/// `footY` and `headY` are the container's heights with the foot and the head of the level in the band.
float sinkToClearHud(const Level& level, float footY, float headY);
