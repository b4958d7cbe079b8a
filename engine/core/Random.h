#pragma once

#include <cstdint>

/// The only source of chance, so that a run can be repeated from a seed.
namespace engine::random {

/// Restarts the shared generator and the series of `freshSeed`. Unseeded, both come from the system's random device.
void seed(uint32_t value);

// Uniform draws from the shared Mersenne twister. Main thread only.

/// Both ends included, in either order.
int integer(int low, int high);
float real(float low, float high);
inline float unit() {
    return real(0, 1);
}

/// A seed for a private generator. Draws nothing from the shared one, and is safe from any thread.
uint32_t freshSeed();

}  // namespace engine::random
