#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>

#include "server/LocalServer.h"
#include "tests/stress/Mangler.h"
#include "tests/stress/monkey/HostileLevels.h"
#include "tests/stress/monkey/HostileSaves.h"

namespace stress {

/// The real local server on a bad day.
class BadServer {
public:
    enum class Fault {
        kSlow,      ///< Answers late, in any order, and some requests not at all.
        kNonsense,  ///< Half of its answers are spoilt or are errors.
        kHostile,   ///< Offers level packages that would bring the game down, saves that no player has and an update
                    ///< message too long for any dialog, and answers the rest well.
    };

    BadServer(const std::string& dataFolder, Fault fault, uint32_t seed);
    ~BadServer() { setPrompt(true); }

    std::string getApiUrl() const { return _server.getApiUrl(); }
    /// While it is prompt, a slow server holds nothing back.
    void setPrompt(bool prompt);

private:
    /// Ends in a slash.
    std::string origin() const;
    server::Response answer(const server::Request& request);
    static void spoil(server::Response& response, Dice& dice);

    const Fault _fault;
    const uint32_t _seed;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _prompt = false;
    std::map<std::string, uint32_t> _timesAsked;
    std::optional<HostileLevels> _levels;
    std::optional<HostileSaves> _saves;
    server::LocalServer _server;  ///< Last, so that its threads end before the rest goes.
};

}  // namespace stress
