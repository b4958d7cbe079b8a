#pragma once

#include <string>
#include <thread>

namespace test {

/// Takes one HTTP request on a loopback socket and sends a canned answer. For tests of the very bytes on the wire.
class RawServer {
public:
    explicit RawServer(std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    ~RawServer();

    /// "http://127.0.0.1:port/"
    const std::string& getUrl() const { return _url; }
    /// Waits for the exchange to end, and answers the request line, header lines and body.
    const std::string& received();

private:
    void serve(const std::string& answer);

    int _socket;
    std::string _url;
    std::string _received;
    std::thread _thread;
};

}  // namespace test
