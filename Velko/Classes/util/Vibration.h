#pragma once

/// A brief tick, if the player has vibration on. Ticks within 50 ms of the last are dropped.
void shortVibrate();
