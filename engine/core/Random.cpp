/*
 * Keeps two generators apart: a shared one for ordinary draws, and a locked series that exists
 * only after `seed` and supplies `freshSeed`.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <random>

namespace engine::random {
namespace {

std::mutex seedMutex;
std::optional<std::mt19937> seedSeries;

std::mt19937& shared() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void seed(uint32_t value) {
    shared().seed(value);
    const std::lock_guard lock(seedMutex);
    // The inverted value starts this series from a different state than the shared generator.
    seedSeries.emplace(~value);
}

int integer(int low, int high) {
    // The distribution requires its bounds in ascending order.
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(shared());
}

float real(float low, float high) {
    // 24 bits are the full precision of a float.
    return low + (high - low) * std::generate_canonical<float, 24>(shared());
}

uint32_t freshSeed() {
    const std::lock_guard lock(seedMutex);
    return seedSeries ? (*seedSeries)() : std::random_device{}();
}

}  // namespace engine::random
