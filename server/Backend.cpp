/*
 * Opens the server's database with its tables, and reads JSON files so that a missing or malformed
 * one gives null instead of an exception.
 */
#include "server/Backend.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "server/LocalServer.h"

using namespace engine;

namespace server {
namespace {

Json readJson(const std::string& path) {
    if (!files::exists(path)) return {};
    if (auto value = tryParseJson(files::readText(path))) return std::move(*value);
    log::error("Not JSON: %s", path.c_str());
    return {};
}

}  // namespace

// Members are built in the order of their declaration, so the database is open before the tables
// use it. `this->` is needed because the parameter has been moved from by then.
Backend::Backend(std::string stateFolder, std::string contentFolder, std::function<std::time_t()> clock)
    : stateFolder(std::move(stateFolder)),
      contentFolder(std::move(contentFolder)),
      now(std::move(clock)),
      db(this->stateFolder + LocalServer::kDatabaseFile),
      accounts(db),
      identities(db) {}

Json Backend::readContent(const std::string& name) const {
    return readJson(contentFolder + name);
}

Json Backend::readOverride(const std::string& name) const {
    return readJson(stateFolder + name);
}

}  // namespace server
