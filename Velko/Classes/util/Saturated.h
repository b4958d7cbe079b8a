#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace orrin {

/// A sum or product of counts, stopped at the ends of an int where it would wrap round.
constexpr int saturated(int64_t count) {
    return static_cast<int>(std::clamp<int64_t>(count, INT_MIN, INT_MAX));
}

constexpr int multiplied(int amount, int rate) {
    return saturated(int64_t{amount} * rate);
}

}  // namespace orrin
