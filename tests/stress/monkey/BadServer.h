#pragma once

#include <condition_variable>
#include <mutex>

#include "server/LocalServer.h"
#include "tests/stress/Mangler.h"

namespace stress {

/// The real local server on a bad day.
class BadServer {
public:
    enum class Fault {
        kSlow,      ///< Answers late, in any order, and some requests not at all.
        kNonsense,  ///< Half of its answers are spoilt or are errors.
    };

    BadServer(const std::string& dataFolder, Fault fault, uint32_t seed);
    ~BadServer() { setPrompt(true); }

    std::string getApiUrl() const { return _server.getApiUrl(); }
    /// While it is prompt, a slow server holds nothing back.
    void setPrompt(bool prompt);

private:
    server::Response answer(const server::Request& request);
    static void spoil(server::Response& response, Dice& dice);

    const Fault _fault;
    const uint32_t _seed;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _prompt = false;
    std::map<std::string, uint32_t> _timesAsked;
    server::LocalServer _server;  ///< Last, so that its threads end before the rest goes.
};

}  // namespace stress
