#pragma once

#include <cstdint>
#include <optional>

#include "server/Http.h"

namespace stress {

/// Cloud saves and postcards of a player who is nobody the game could have: numbers that are not whole, that lie just
/// past a bound or far beyond it, and lists of skins, challenges, buildings and events that the game does not have.
/// The player who signs in gets one of them in place of their own, and must keep playing with nothing taken from it.
class HostileSaves {
public:
    explicit HostileSaves(uint32_t seed) : _seed(seed) {}

    /// A hostile answer to the fetch of a save or of postcards; nothing for any other request.
    std::optional<server::Response> answer(const server::Request& request);

private:
    uint32_t _seed;
    /// By path, so that a run repeats whichever of the two is asked first.
    uint32_t _savesAsked = 0;
    uint32_t _postcardsAsked = 0;
};

}  // namespace stress
