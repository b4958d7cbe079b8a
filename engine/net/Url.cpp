/*
 * Splits addresses with uriparser and decides which of them may be fetched. parse() copies the
 * parts into a Url of plain strings, on which the checks build: isSafeToFetch() combines isWeb()
 * and isLoopback(). The percent functions work on single pieces of text and are independent of
 * Url.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <strings.h>
#include <uriparser/Uri.h>

namespace engine {
namespace {

// A missing part and an empty one both give an empty string.
std::string toString(const UriTextRangeA& range) {
    return range.first ? std::string(range.first, range.afterLast) : std::string();
}

bool equalsIgnoringCase(const std::string& text, const char* other) {
    return strcasecmp(text.c_str(), other) == 0;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
    const std::string source(text);
    UriUriA uri;
    // The parsed ranges point into source, which therefore outlives the copying below. On failure
    // the library has freed its own members.
    if (uriParseSingleUriExA(&uri, source.data(), source.data() + source.size(), nullptr) != URI_SUCCESS) {
        return std::nullopt;
    }
    Url url{toString(uri.scheme), toString(uri.hostText), toString(uri.portText), {},
            toString(uri.query),  toString(uri.fragment)};
    if (uri.absolutePath || (uri.hostText.first && uri.pathHead)) url.path += '/';
    for (const UriPathSegmentA* segment = uri.pathHead; segment; segment = segment->next) {
        url.path += toString(segment->text);
        if (segment->next) url.path += '/';
    }
    uriFreeUriMembersA(&uri);
    return url;
}

bool Url::isWeb() const {
    return !host.empty() && (equalsIgnoringCase(scheme, "http") || equalsIgnoringCase(scheme, "https"));
}

bool Url::isLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "::1" || equalsIgnoringCase(host, "localhost");
}

bool Url::isSafeToFetch() const {
    return isWeb() && (equalsIgnoringCase(scheme, "https") || isLoopback());
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != std::string_view::npos) {
            encoded += static_cast<char>(byte);
        } else {
            // One byte becomes three characters: 0xE9 gives "%E9".
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded(text);
    // Decoding never lengthens the text, so it works in place; "%41b" shrinks from four characters
    // to "Ab", and the returned end gives the new length.
    const char* end = uriUnescapeInPlaceExA(decoded.data(), URI_FALSE, URI_BR_DONT_TOUCH);
    decoded.resize(end - decoded.data());
    return decoded;
}

}  // namespace engine
