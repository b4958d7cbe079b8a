#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Http.h"

namespace stress {

/// A newer build of every level package, whose chunks pass every check of their sizes and digests while each of their
/// levels would stall the game or exhaust its memory if it were played, or whose index lists one level over and over.
class HostileLevels {
public:
    /// The chunk is made in `folder`, and then kept in memory; `origin` is the server's, ending in a slash.
    HostileLevels(const std::string& folder, const std::string& origin, uint32_t seed);

    /// The offer and the chunk; nothing for any other request.
    std::optional<server::Response> answer(const server::Request& request) const;

private:
    std::string _offer;  ///< JSON.
    std::string _chunk;
};

}  // namespace stress
