#pragma once

#include <algorithm>
#include <random>

#include "engine/core/Random.h"

namespace orrin {

/// A uniform permutation from a generator of its own, so that it is safe on any thread.
template <class Iterator>
void shuffle(Iterator first, Iterator last) {
    std::mt19937 generator(engine::random::freshSeed());
    for (auto others = last - first - 1; others > 0; --others, ++first) {
        const auto step = std::uniform_int_distribution<decltype(others)>(0, others)(generator);
        if (step != 0) std::iter_swap(first, first + step);
    }
}

template <class List>
List shuffled(List list) {
    orrin::shuffle(list.begin(), list.end());
    return list;
}

}  // namespace orrin
