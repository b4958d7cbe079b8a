#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// One request on its way through the HTTP library. Internal to HttpClient.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout, std::chrono::milliseconds readTimeout);

    /// Null when the request was refused; it is then finished as it stands.
    CURL* getHandle() const { return _handle.get(); }

    /// Takes the outcome and lets go of the handle. On the worker's thread.
    void finish(CURLcode result);
    /// Calls the request's callback and lets go of it. On the main thread.
    void deliver();

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(_handle.get(), option, value);
    }
    void setMethodAndBody();
    void setHeaders();
    static std::size_t onBytes(char* bytes, std::size_t size, std::size_t count, void* self);

    PendingWork _pending;
    HttpRequest _request;
    HttpResponse _response;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{nullptr, curl_easy_cleanup};
};

}  // namespace engine
