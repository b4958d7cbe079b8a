#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpTransfer.h"

namespace engine {
namespace {

using TransferPtr = std::shared_ptr<HttpTransfer>;

void handBack(TransferPtr transfer) {
    runOnMainThread([transfer = std::move(transfer)] { transfer->deliver(); });
}

}  // namespace

class HttpClient::Worker {
public:
    Worker() {
        _multi = curl().multiInit();
        curl().multiSetopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        _thread = std::thread([this] { run(); });
    }

    ~Worker() {
        stop();
        for (const auto& [handle, transfer] : _active) curl().multiRemoveHandle(_multi, handle);
        _active.clear();
        curl().multiCleanup(_multi);
    }

    void add(TransferPtr transfer) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(transfer));
        curl().multiWakeup(_multi);
    }

    void stop() {
        _stopping = true;
        curl().multiWakeup(_multi);
        if (_thread.joinable()) _thread.join();
    }

private:
    static constexpr long kMaxConnectionsPerHost = 8;
    static constexpr int kIdleMilliseconds = 60'000;

    void run() {
        while (!_stopping) {
            startWaiting();
            int running = 0;
            curl().multiPerform(_multi, &running);
            collectFinished();
            curl().multiPoll(_multi, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(_mutex);
        for (TransferPtr& transfer : std::exchange(_waiting, {})) {
            CURL* handle = transfer->getHandle();
            curl().multiAddHandle(_multi, handle);
            _active.emplace(handle, std::move(transfer));
        }
    }

    void collectFinished() {
        int left = 0;
        while (const CURLMsg* message = curl().multiInfoRead(_multi, &left)) {
            const CURLcode result = message->data.result;
            TransferPtr transfer = std::move(_active.extract(message->easy_handle).mapped());
            curl().multiRemoveHandle(_multi, transfer->getHandle());
            transfer->finish(result);
            handBack(std::move(transfer));
        }
    }

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<TransferPtr> _waiting;     ///< Guarded by the mutex.
    std::map<CURL*, TransferPtr> _active;  ///< The worker thread's own.
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

bool isHeaderValue(std::string_view value) {
    const auto isBlank = [](char letter) { return letter == ' ' || letter == '\t'; };
    const auto isControl = [](char letter) {
        const auto code = static_cast<unsigned char>(letter);
        return (code < 0x20 && letter != '\t') || code == 0x7f;
    };
    if (!value.empty() && (isBlank(value.front()) || isBlank(value.back()))) return false;
    return std::ranges::none_of(value, isControl);
}

HttpClient& HttpClient::get() {
    static Immortal<HttpClient> client;
    // The thread must be out of the TLS library before that tidies itself up.
    [[maybe_unused]] static const int stopsAtExit = std::atexit([] {
        if (client->_worker) client->_worker->stop();
    });
    return *client;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), getConnectTimeout(), getReadTimeout());
    if (transfer->getHandle()) {
        // The worker needs the library, which the first transfer has loaded.
        std::call_once(_workerMade, [this] { _worker = std::make_unique<Worker>(); });
        _worker->add(std::move(transfer));
    } else {
        handBack(std::move(transfer));
    }
}

}  // namespace engine
