#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/io/JsonFwd.h"

namespace stress {

/// Chance of the tools' own, so that their choices draw nothing from the game's generator.
class Dice {
public:
    explicit Dice(uint32_t seed) : _generator(seed) {}

    size_t below(size_t end) { return _generator() % end; }
    bool oneIn(size_t times) { return below(times) == 0; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(10'001)) / 10'000; }
    decltype(auto) pick(auto&& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 _generator;
};

/// Spoils a document but leaves it well-formed, which gets past the parser to the code that trusts it: a few values
/// are dropped, repeated, or replaced by extremes and by values of another kind.
void mangle(engine::Json& document, Dice& dice);

/// The same for JSON text, MessagePack and the attributes of XML. Anything else has a few bytes changed.
std::string mangled(std::string bytes, Dice& dice);

}  // namespace stress
