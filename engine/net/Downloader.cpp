/*
 * Passes a download from the HTTP client to the file queue and back to the caller. The response is
 * checked for failure, status and room in turn, the body is written on the queue's thread, and the
 * outcome returns to the main thread through `report`. Each stage holds the callbacks only weakly,
 * so an unfinished download doesn't keep them alive.
 */
#include "engine/net/Downloader.h"

#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr int kHttpOk = 200;

}  // namespace

void Downloader::download(const std::string& url, const std::string& storagePath, const std::string& identifier,
                          std::size_t maxBytes) {
    HttpRequest request;
    request.url = url;
    // A caller can only lower the cap: the default of SIZE_MAX gives 64 MiB.
    request.maxResponseBytes = std::min(maxBytes, kMaxFileBytes);
    request.isDownload = true;
    request.callback = [owner = std::weak_ptr(_callbacks),
                        task = DownloadTask{url, storagePath, identifier}](HttpResponse& response) {
        // A downloader destroyed by now gets no file; one destroyed after the post below still
        // gets it, but no callback.
        if (owner.expired()) return;
        if (!response.succeeded) return report(owner, task, response.error);
        if (response.status != kHttpOk) return report(owner, task, "HTTP status " + std::to_string(response.status));

        std::shared_ptr<void> room;
        if (const auto callbacks = owner.lock(); callbacks && callbacks->room) {
            room = callbacks->room(task, response.body.size());
            if (!room) return report(owner, task, "no room on the disk");
        }
        // Shared by the write and its hand-back, which run one after the other and so need no
        // lock; empty means success.
        const auto error = std::make_shared<std::string>();
        TaskQueue::io().post(
            [error, path = task.storagePath, body = std::move(response.body), room = std::move(room)]() mutable {
                if (!files::write(path, body)) *error = "Cannot write the file";
                room.reset();  // The file, once written, counts for itself.
            },
            [owner, task, error] { report(owner, task, *error); });
    };
    HttpClient::get().send(std::move(request));
}

void Downloader::report(const std::weak_ptr<Callbacks>& owner, const DownloadTask& task, const std::string& error) {
    // The lock keeps the callbacks alive even when one of them destroys the downloader.
    const auto callbacks = owner.lock();
    if (!callbacks) return;
    if (error.empty()) {
        if (callbacks->onSuccess) callbacks->onSuccess(task);
    } else if (callbacks->onError) {
        callbacks->onError(task, error);
    }
}

}  // namespace engine
