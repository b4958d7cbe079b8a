#pragma once

#include <chrono>
#include <memory>

#include "engine/core/MainThread.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// One request on its way through the HTTP library. Internal to HttpClient.
class HttpTransfer {
public:
    /// Checks the address; the handle is made later, by open().
    HttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout, std::chrono::milliseconds readTimeout);

    /// True when the request was refused; it is then finished as it stands.
    bool isRefused() const { return !_response.error.empty(); }
    /// Makes the handle, loading the library first if need be. False when it cannot, which the response tells; the
    /// transfer is then finished as it stands. On the worker's thread.
    bool open();
    CURL* getHandle() const { return _handle.get(); }

    /// Takes the outcome and lets go of the handle. On the worker's thread.
    void finish(CURLcode result);
    /// Calls the request's callback and lets go of it. On the main thread.
    void deliver();

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl().easySetopt(_handle.get(), option, value);
    }
    void setMethodAndBody();
    void setHeaders();
    static std::size_t onBytes(char* bytes, std::size_t size, std::size_t count, void* self);

    struct FreeLines {
        void operator()(curl_slist* lines) const { curl().slistFreeAll(lines); }
    };
    struct CleanUp {
        void operator()(CURL* handle) const { curl().easyCleanup(handle); }
    };

    PendingWork _pending;
    HttpRequest _request;
    HttpResponse _response;
    std::chrono::milliseconds _connectTimeout{};
    std::chrono::milliseconds _readTimeout{};
    bool _isLoopback = false;
    std::unique_ptr<curl_slist, FreeLines> _headers;
    std::unique_ptr<CURL, CleanUp> _handle;
};

}  // namespace engine
