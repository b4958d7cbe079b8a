#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct DownloadTask {
    std::string url;
    std::string storagePath;
    std::string identifier;  ///< The caller's own, handed back untouched.
};

/// Fetches files from https addresses (or plain http on this machine). The target file appears whole or not at all.
/// Main thread only. Each download ends in exactly one callback, in a later frame, unless the downloader has been
/// destroyed by then.
class Downloader {
public:
    using SuccessCallback = std::function<void(const DownloadTask&)>;
    using ErrorCallback = std::function<void(const DownloadTask&, const std::string& error)>;
    /// Asked before a file of `bytes` is written: what it answers is held until the write has ended, and a null answer
    /// fails the download with "no room on the disk". So the room for files that arrive side by side is weighed by
    /// what each of them really takes, one after another.
    using RoomCallback = std::function<std::shared_ptr<void>(const DownloadTask&, std::uint64_t bytes)>;

    Downloader() = default;
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void setOnSuccess(SuccessCallback callback) { _callbacks->onSuccess = std::move(callback); }
    void setOnError(ErrorCallback callback) { _callbacks->onError = std::move(callback); }
    void setRoom(RoomCallback callback) { _callbacks->room = std::move(callback); }

    /// Missing folders of `storagePath` are created. Any status but 200 is an error, and so is a file longer than
    /// `maxBytes`, which is broken off there.
    void download(const std::string& url, const std::string& storagePath, const std::string& identifier = {},
                  std::size_t maxBytes = SIZE_MAX);

private:
    struct Callbacks {
        SuccessCallback onSuccess;
        ErrorCallback onError;
        RoomCallback room;
    };

    static void report(const std::weak_ptr<Callbacks>& owner, const DownloadTask& task, const std::string& error);

    std::shared_ptr<Callbacks> _callbacks = std::make_shared<Callbacks>();
};

}  // namespace engine
