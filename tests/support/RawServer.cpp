/*
 * Answers one connection from a thread of its own and keeps the raw request. The constructor
 * listens before the thread starts, so a client may connect as soon as the URL is known. The
 * request text belongs to the thread until received joins it.
 */
#include "tests/support/RawServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace test {
namespace {

bool isComplete(const std::string& request) {
    constexpr std::string_view kLengthLine = "Content-Length:";
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == request.npos) return false;
    // A match behind the blank line is part of the body and counts as no length. A head ending at
    // 60 with a length of 5 needs 60 + 4 + 5 = 69 bytes.
    const std::size_t line = request.find(kLengthLine);
    const std::size_t bodySize = line < headEnd ? std::stoul(request.substr(line + kLengthLine.size())) : 0;
    return request.size() >= headEnd + 4 + bodySize;
}

}  // namespace

RawServer::RawServer(std::string answer) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(_socket, 1), 0);
    // The port was left at 0 for the system to choose, so it has to be asked for.
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    _thread = std::thread([this, answer = std::move(answer)] { serve(answer); });
}

RawServer::~RawServer() {
    // Wakes an accept that no client has reached; without this the join would wait for ever. The
    // socket is closed after the join, while nobody uses it.
    shutdown(_socket, SHUT_RDWR);
    received();
    close(_socket);
}

const std::string& RawServer::received() {
    if (_thread.joinable()) _thread.join();
    return _received;
}

void RawServer::serve(const std::string& answer) {
    const int connection = accept(_socket, nullptr, nullptr);
    if (connection < 0) return;
    char buffer[4096];
    for (ssize_t count = 0; !isComplete(_received) && (count = recv(connection, buffer, sizeof buffer, 0)) > 0;) {
        _received.append(buffer, static_cast<std::size_t>(count));
    }
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
}

}  // namespace test
