/*
 * Serves two reads out of the override files: a plan of experiments, cut to the level that the
 * caller asks from, and single puzzles packed as MessagePack. The two lists of the plan are
 * filtered by different rules, and "endIndex" tells how far the second one reaches. Neither route
 * writes anything.
 */
#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/Routes.h"

using namespace engine;

namespace server {
namespace {

/// How far beyond the asked level an answer reaches.
constexpr std::int64_t kLevelsAhead = 20;

Response listExperiments(const Backend& backend, int index) {
    const Json plan = backend.readOverride("experiments.json");
    // The sum is made in 64 bits, so an index near the top of int does not overflow.
    const std::int64_t endIndex = index + kLevelsAhead;

    // The game ends every experiment that an answer leaves out, so those far ahead are listed too.
    Json experiments = Json::array();
    for (const Json& experiment : optArray(plan, "matchedExpList")) {
        // Only the upper end of the scope is tested: at index 30 a "max" of 29 is dropped, while
        // 30 and 500 are kept.
        if (opt<int>(member(experiment, "scope"), "max") >= index) experiments.push_back(experiment);
    }
    Json replacements = Json::array();
    for (const Json& replacement : optArray(plan, "applyList")) {
        const int level = opt<int>(replacement, "level");
        // Both ends count: index 30 gives an `endIndex` of 50, so levels 30 to 50 pass and 51 does
        // not.
        if (level >= index && level <= endIndex) replacements.push_back(replacement);
    }
    return Response::json({{"matchedExpList", experiments}, {"applyList", replacements}, {"endIndex", endIndex}});
}

Response servePuzzle(const Backend& backend, int id) {
    const Json level = backend.readOverride("puzzles/" + std::to_string(id) + ".json");
    if (level.is_null()) throw HttpError(kNotFound, "no such puzzle");
    return Response::bytes(std::string(asText(toMsgPack({{"data", level}}))));
}

}  // namespace

void addExperimentRoutes(Router& router, Backend& backend) {
    router.get("experiment", Access::kAnyone,
               [&](const Request& request) { return listExperiments(backend, toInt(request.queryValue("index"))); });
    router.get("generalPuzzle/{}/data", Access::kAnyone,
               [&](const Request& request) { return servePuzzle(backend, toInt(request.captures[0])); });
}

}  // namespace server
