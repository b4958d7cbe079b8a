#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/io/JsonFwd.h"
#include "engine/net/HttpClient.h"

namespace orrin {

/// Every exchange with the game server. Requests may start on any thread; nothing is retried or cached.
class NetworkUtils {
public:
    /// Runs once, on the main thread, in a later frame. `ok` means status 200; `body` is the answer whatever its
    /// status, or an error text when there was none. May be empty.
    using Callback = std::function<void(bool ok, const std::string& body)>;
    using Fields = std::map<std::string, std::string>;

    struct MultipartFile {
        std::string name;  ///< Of the form field.
        std::string path;
    };

    NetworkUtils() = delete;

    // To a path under `kBaseUrl`, with the lines that identify the client and the account. Outside text in a path has
    // to go through `engine::percentEncode`. A 403 to the current token signs the account out before the callback runs.

    static void GET(const std::string& path, Callback callback);
    static void GET(const std::string& path, const Fields& headers, Callback callback);
    /// Null, an empty object and an empty array are sent as no body.
    static void POST(const std::string& path, const engine::Json& body, Callback callback);
    static void POST(const std::string& path, const std::string& body, Callback callback);
    static void POST(const std::string& path, const engine::Bytes& body, Callback callback);
    static void DELETE(const std::string& path, Callback callback);

    // To a full URL, with none of those lines. A failed exchange gives an empty text.

    /// Without data, the header lines are dropped too.
    static void POST(const std::string& url, std::vector<std::string> headers, const char* data, int size,
                     Callback callback);
    static void UPLOAD(const std::string& url, const MultipartFile& file, const Fields& fields, Callback callback);
};

/// A request to the game server, ready but for its verb and body; nothing while `kBaseUrl` is empty.
std::optional<engine::HttpRequest> createRequest(const std::string& path, const NetworkUtils::Fields& headers,
                                                 const NetworkUtils::Callback& callback);

}  // namespace orrin
