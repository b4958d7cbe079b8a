#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Identities.h"

namespace server {

/// What every route works with. Handlers run one at a time, each in a transaction of its own, so they need no locks.
struct Backend {
    Backend(std::string stateFolder, std::string contentFolder, std::function<std::time_t()> clock);

    /// The address from which the game can download a baked file, such as "event/1.zip".
    std::string contentUrl(const std::string& name) const { return origin + "/" + name; }
    /// A baked JSON file; null when it is absent or malformed.
    engine::Json readContent(const std::string& name) const;
    /// A JSON file that the server's operator may have put beside its database; null when there is none.
    engine::Json readOverride(const std::string& name) const;

    const std::string stateFolder;    ///< Ends in a slash.
    const std::string contentFolder;  ///< Ends in a slash.
    const std::function<std::time_t()> now;
    std::string origin;  ///< "http://127.0.0.1:port"
    Database db;
    Accounts accounts;
    Identities identities;
};

}  // namespace server
