/*
 * Takes requests from any thread, runs them on one of two background threads and hands the outcome
 * to the main thread. send() wraps a request in an HttpTransfer and queues it in a Worker's
 * _waiting; the Worker's loop opens it, keeps it in _active under its curl handle, and on
 * completion finishes it and passes it to handBack(). An address refused at construction skips the
 * Worker. The queue, the hold flag and the multi handle's pointer are shared under the mutex,
 * while transfers run outside it, so add() does not wait for the network.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <condition_variable>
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

// The task holds a reference of its own, so the transfer and its pending-work mark live until
// deliver() has run.
void handBack(TransferPtr transfer) {
    runOnMainThread([transfer = std::move(transfer)] { transfer->deliver(); });
}

}  // namespace

class HttpClient::Worker {
public:
    Worker() : _thread([this] { run(); }) {}

    ~Worker() { stop(); }

    void add(TransferPtr transfer) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(transfer));
        wake();
    }

    void setHeld(bool held) {
        const std::lock_guard lock(_mutex);
        _held = held;
        wake();
    }

    // May be called twice, as at exit and again by the destructor: the second call finds nothing
    // to join. The mutex is released before the join because the thread needs it to leave its
    // loop.
    void stop() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
            wake();
        }
        if (_thread.joinable()) _thread.join();
    }

private:
    static constexpr long kMaxConnectionsPerHost = 8;
    static constexpr int kIdleMilliseconds = 60'000;

    /// With the mutex held.
    void wake() {
        // Once _multi exists the thread sleeps in multiPoll, which a condition variable cannot
        // end. A wake-up sent while the thread is busy makes its next poll return at once, so a
        // request queued between startWaiting() and the poll is not left lying.
        if (_multi) {
            curl().multiWakeup(_multi);
        } else {
            _changed.notify_one();
        }
    }

    void run() {
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _stopping || (!_held && !_waiting.empty()); });
            if (_stopping) return;
        }
        // The library is loaded here, by the first request, so that nobody waits for it.
        if (!CurlLibrary::get()) return refuseAll();
        {
            const std::lock_guard lock(_mutex);
            _multi = curl().multiInit();
        }
        curl().multiSetopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        // Each round starts what is queued, moves bytes, and collects what is done before it
        // sleeps. The poll ends on socket activity, on a timer of the library, on wake(), or after
        // the idle time.
        while (!_stopping) {
            startWaiting();
            int running = 0;
            curl().multiPerform(_multi, &running);
            collectFinished();
            curl().multiPoll(_multi, nullptr, 0, kIdleMilliseconds, nullptr);
        }
        // Handles must leave the multi handle before they are cleaned up, which clearing the map
        // does. Callbacks of these transfers are not run.
        for (const auto& [handle, transfer] : _active) curl().multiRemoveHandle(_multi, handle);
        _active.clear();
        const std::lock_guard lock(_mutex);
        // Other threads reach _multi through wake(), so it is cleared under the mutex; a later
        // wake() then falls back to the condition variable.
        curl().multiCleanup(std::exchange(_multi, nullptr));
    }

    /// Without the library, every request fails as soon as it comes.
    void refuseAll() {
        // _multi stays null on this path, so wake() keeps signalling the condition variable. A
        // hold has no effect here.
        while (!_stopping) {
            std::vector<TransferPtr> refused;
            {
                std::unique_lock lock(_mutex);
                _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
                refused = std::exchange(_waiting, {});
            }
            for (TransferPtr& transfer : refused) {
                transfer->open();  // Fails, and tells why.
                handBack(std::move(transfer));
            }
        }
    }

    void startWaiting() {
        std::vector<TransferPtr> waiting;
        {
            const std::lock_guard lock(_mutex);
            // Takes the whole queue in one swap, so that the mutex is free while the handles are
            // set up.
            waiting = std::exchange(_waiting, {});
        }
        for (TransferPtr& transfer : waiting) {
            if (!transfer->open()) {
                handBack(std::move(transfer));
                continue;
            }
            CURL* handle = transfer->getHandle();
            curl().multiAddHandle(_multi, handle);
            _active.emplace(handle, std::move(transfer));
        }
    }

    void collectFinished() {
        int left = 0;
        while (const CURLMsg* message = curl().multiInfoRead(_multi, &left)) {
            // Copied first: the message is no longer valid once its handle is removed from the
            // multi handle.
            const CURLcode result = message->data.result;
            TransferPtr transfer = std::move(_active.extract(message->easy_handle).mapped());
            curl().multiRemoveHandle(_multi, transfer->getHandle());
            transfer->finish(result);
            handBack(std::move(transfer));
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;      ///< Wakes the thread until it has the library's own means.
    CURLM* _multi = nullptr;               ///< Guarded by the mutex; set and cleared by the worker thread only.
    std::vector<TransferPtr> _waiting;     ///< Guarded by the mutex.
    bool _held = false;                    ///< Guarded by the mutex.
    std::map<CURL*, TransferPtr> _active;  ///< The worker thread's own.
    std::atomic<bool> _stopping = false;
    // Declared last, because the thread starts running during construction and uses the fields
    // above.
    std::thread _thread;
};

// An empty value passes, and so does "a\tb"; " a" and "a\nb" do not. The cast to unsigned keeps
// UTF-8 bytes out of the control range: 0xC3 is 195, but would be -61 in a signed char.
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
    // The TLS library leaves its tidying at exit to the system (see CryptoLibrary), so the stop can come at any time.
    [[maybe_unused]] static const int stopsAtExit = std::atexit([] {
        client->_requests->stop();
        client->_downloads->stop();
    });
    return *client;
}

HttpClient::HttpClient() : _requests(std::make_unique<Worker>()), _downloads(std::make_unique<Worker>()) {}

// Defined here because the header only declares Worker, and unique_ptr needs the full type to
// delete it.
HttpClient::~HttpClient() = default;

void HttpClient::holdRequests() {
    _requests->setHeld(true);
    _downloads->setHeld(true);
}

void HttpClient::releaseRequests() {
    _requests->setHeld(false);
    _downloads->setHeld(false);
}

void HttpClient::send(HttpRequest request) {
    // Chosen before the request is moved into the transfer.
    Worker& worker = workerFor(request);
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), getConnectTimeout(), getReadTimeout());
    if (transfer->isRefused()) {
        handBack(std::move(transfer));
    } else {
        worker.add(std::move(transfer));
    }
}

}  // namespace engine
