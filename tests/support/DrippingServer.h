#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A loopback server that takes any number of connections at once. A request for a path under "/files/" gets the head
/// of a long answer and a first byte, and then nothing more until the server goes: a download that drips. Any other
/// request is answered at once with the canned answer.
class DrippingServer {
public:
    explicit DrippingServer(std::string answer);
    ~DrippingServer();

    /// "http://127.0.0.1:port/"
    const std::string& getUrl() const { return _url; }
    /// The requests that are dripping now.
    int countDripping() const { return _dripping; }
    /// The request lines of the answered requests, oldest first.
    std::vector<std::string> answered() const;

private:
    void accept();
    void serve(int connection);

    const std::string _answer;
    int _socket;
    std::string _url;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _dripping = 0;
    mutable std::mutex _mutex;
    std::vector<int> _connections;       ///< Guarded by the mutex.
    std::vector<std::string> _answered;  ///< Guarded by the mutex.
    std::vector<std::thread> _threads;   ///< The accepting thread's own, until it has been joined.
    std::thread _acceptor;
};

}  // namespace test
