#include "tests/stress/monkey/BadServer.h"

#include "engine/io/Json.h"

using namespace std::chrono_literals;
using server::Request;
using server::Response;

namespace stress {
namespace {

/// An update message far too long for its dialog, or of far too many lines, which must still show a title and a way
/// out.
Response hostileUpdate(uint32_t seed) {
    const bool manyLines = seed % 2 == 1;
    std::string lines;
    for (int line = 0; line < 2000; ++line) lines += "M\n";
    const engine::Json button = {{"title", manyLines ? "\n\n\nB" : std::string(300, 'B')}, {"action", "cancel"}};
    return Response::json({{"result",
                            {{"id", 77},
                             {"title", manyLines ? std::string(300, '\n') + "T" : std::string(5000, 'T')},
                             {"msg", manyLines ? lines : std::string(20'000, 'M')},
                             {"buttons", {button, button, button}}}}});
}

/// Each timed event's bundle offered eight times over, under ids of its own, so that they all arrive side by side.
Response manyBundles(Response listed) {
    constexpr int kCopies = 8;
    const engine::Json activities =
        engine::optArray(engine::tryParseJson(listed.body).value_or(engine::Json()), "activities");
    engine::Json copies = engine::Json::array();
    for (const engine::Json& activity : activities) {
        for (int copy = 0; copy < kCopies; ++copy) {
            copies.push_back(activity);
            copies.back()["id"] = engine::opt<int>(activity, "id") * 100 + copy;
        }
    }
    return Response::json({{"activities", copies}});
}

}  // namespace

BadServer::BadServer(const std::string& dataFolder, Fault fault, uint32_t seed)
    : _fault(fault),
      _seed(seed),
      _server({.dataFolder = dataFolder, .intercept = [this](const Request& request) { return answer(request); }}) {
    // Before the game makes its first request.
    if (fault == Fault::kHostile) {
        _levels.emplace(dataFolder, origin(), seed);
        _saves.emplace(seed);
    }
}

std::string BadServer::origin() const {
    const std::string api = getApiUrl();
    return api.substr(0, api.size() - std::string_view("api/").size());
}

void BadServer::setPrompt(bool prompt) {
    const std::lock_guard lock(_mutex);
    _prompt = prompt;
    _changed.notify_all();
}

Response BadServer::answer(const Request& request) {
    if (_levels && request.target.starts_with("/api/checkUpdate")) return hostileUpdate(_seed);
    if (_levels && request.target.starts_with("/api/activity")) return manyBundles(_server.handle(request));
    if (_saves) {
        const std::lock_guard lock(_mutex);
        if (auto save = _saves->answer(request)) return *save;
    }
    if (_levels) return _levels->answer(request).value_or(_server.handle(request));
    Response response = _server.handle(request);

    // Requests that race each other meet the same fate whichever comes first, so a run can be repeated.
    std::unique_lock lock(_mutex);
    Dice dice(static_cast<uint32_t>(std::hash<std::string>()(request.target)) + _seed * 1000 +
              _timesAsked[request.target]++);
    if (_fault == Fault::kSlow) {
        _changed.wait_for(lock, dice.oneIn(20) ? 1min : 1ms * (1 << dice.below(11)), [this] { return _prompt; });
    } else if (dice.oneIn(2)) {
        spoil(response, dice);
    }
    return response;
}

void BadServer::spoil(Response& response, Dice& dice) {
    static constexpr int kStatuses[] = {204, 302, 400, 401, 403, 404, 500, 503};
    switch (dice.below(10)) {
        case 0: response.status = dice.pick(kStatuses); break;
        case 1: response.body.resize(dice.below(response.body.size() + 1)); break;
        case 2: response = Response::bytes(dice.oneIn(2) ? "" : "<html>Welcome to the hotel's network</html>"); break;
        default: response.body = mangled(std::move(response.body), dice);
    }
}

}  // namespace stress
