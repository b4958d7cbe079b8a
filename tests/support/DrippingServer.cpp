/*
 * Serves HTTP on loopback with one accepting thread and one further thread for each connection. A
 * serving thread reads the request head, then either sends the canned answer and ends its sending
 * side, or sends a first byte and blocks. The mutex guards the lists that these threads share with
 * the test's own. The destructor wakes every blocked call by shutting its socket down and only
 * then joins, so it can run while downloads still drip.
 */
#include "tests/support/DrippingServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace test {
namespace {

constexpr int kBacklog = 64;
// The leading space ties the match to the start of the path: "GET /files/a" drips, "GET
// /x/files/a" does not.
constexpr std::string_view kDrippingPath = " /files/";
constexpr std::string_view kDripHead = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\nx";

std::string readHead(int connection) {
    std::string head;
    char buffer[4096];
    // Looks for the blank line before each read, as a further `recv` would block once the head is
    // complete. If the client closes first, the head comes back as far as it got.
    for (ssize_t count = 0;
         head.find("\r\n\r\n") == head.npos && (count = recv(connection, buffer, sizeof buffer, 0)) > 0;) {
        head.append(buffer, static_cast<std::size_t>(count));
    }
    return head;
}

}  // namespace

DrippingServer::DrippingServer(std::string answer)
    : _answer(std::move(answer)), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(_socket, kBacklog), 0);
    // The address was bound with port 0, which lets the system choose a free one; this reads back
    // which.
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    _acceptor = std::thread([this] { accept(); });
}

DrippingServer::~DrippingServer() {
    // Set before the lock is taken: a connection is either in the list by then, and is shut down
    // below, or its accepting thread sees the flag and closes it.
    _stopping = true;
    shutdown(_socket, SHUT_RDWR);
    {
        const std::lock_guard lock(_mutex);
        for (const int connection : _connections) shutdown(connection, SHUT_RDWR);
    }
    // Joined without the lock, which the accepting and serving threads may still need in order to
    // finish.
    _acceptor.join();
    close(_socket);
}

std::vector<std::string> DrippingServer::answered() const {
    const std::lock_guard lock(_mutex);
    return _answered;
}

void DrippingServer::accept() {
    for (int connection = 0; (connection = ::accept(_socket, nullptr, nullptr)) >= 0;) {
        const std::lock_guard lock(_mutex);
        if (_stopping) {
            close(connection);
            break;
        }
        _connections.push_back(connection);
        _threads.emplace_back([this, connection] { serve(connection); });
    }
    for (std::thread& thread : _threads) thread.join();
    for (const int connection : _connections) close(connection);
}

void DrippingServer::serve(int connection) {
    const std::string head = readHead(connection);
    const std::string requestLine = head.substr(0, head.find("\r\n"));
    if (requestLine.find(kDrippingPath) != requestLine.npos) {
        send(connection, kDripHead.data(), kDripHead.size(), MSG_NOSIGNAL);
        // The count falls again when the client hangs up, not only when the server goes.
        ++_dripping;
        char ignored = 0;
        recv(connection, &ignored, 1, 0);  // Returns once the server shuts the connection down.
        --_dripping;
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        // Recorded before the answer goes out, so a client that has its answer finds its request
        // in `answered`.
        _answered.push_back(requestLine);
    }
    send(connection, _answer.data(), _answer.size(), MSG_NOSIGNAL);
    shutdown(connection, SHUT_WR);
}

}  // namespace test
