#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An RFC 3986 URL or relative reference, split up. Case and percent-escapes are kept as written.
struct Url {
    /// Nothing when the text is not well-formed.
    static std::optional<Url> parse(std::string_view text);

    /// Whether the scheme is http or https and there is a host.
    bool isWeb() const;
    /// Whether the host is this machine: "localhost", 127.x.x.x or ::1.
    bool isLoopback() const;
    /// Whether it is https, or plain http that never leaves this machine.
    bool isSafeToFetch() const;

    std::string scheme;
    std::string host;  ///< An IPv6 address comes without its brackets.
    std::string port;
    std::string path;
    std::string query;
    std::string fragment;
};

/// Escapes everything but letters, digits and "-._~", so that the result is one path segment or one query value.
/// "." and ".." come back unchanged: refuse those before making a segment of them.
std::string percentEncode(std::string_view text);
/// Undoes the escapes. A malformed one stays as it is, and "+" is not a blank.
std::string percentDecode(std::string_view text);

}  // namespace engine
