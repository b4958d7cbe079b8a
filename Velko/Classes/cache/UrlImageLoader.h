#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/Downloader.h"

namespace engine {
class Texture;
}

namespace orrin {

/// Turns a picture's address into a local file: a built-in copy, a file of the image cache, or a download that all who
/// ask meanwhile share. Main thread only. A callback may run before the call that was given it returns.
class UrlImageLoader {
public:
    /// The path is empty on failure.
    using Callback = std::function<void(bool ok, const std::string& path)>;
    /// The texture is null on failure.
    using TextureCallback = std::function<void(engine::Texture* texture, const std::string& path)>;
    /// Answers a path, or the empty text for an address that has no built-in copy.
    using BuiltinCallback = std::function<std::string(const std::string& url)>;

    static UrlImageLoader* getInstance();
    /// Drops a texture from the texture cache unless more than one sprite shows it. Null is ignored.
    static void releaseTexture(const engine::Texture* texture);

    UrlImageLoader();

    /// An address that starts with `prefix` is first looked for under `folder`, by what follows the prefix.
    void setBuiltinCache(std::string prefix, std::string folder);
    /// Asked before the prefix is tried.
    void setBuiltinCacheCallback(BuiltinCallback callback) { _builtinCallback = std::move(callback); }
    /// Empty when there is none.
    std::string getBuiltinFile(const std::string& url) const;

    /// A failure is not retried until the address is asked for again.
    void loadUrl(const std::string& url, Callback callback);
    /// Goes on to put the picture into the texture cache. A file that does not decode leaves the image cache.
    void loadTexture(const std::string& url, TextureCallback callback);

private:
    struct RunningTask {
        std::vector<Callback> callbacks;  ///< In order of arrival.
    };

    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onFileTaskFailure(const engine::DownloadTask& task);
    void finish(const std::string& url, const std::string& path);

    engine::Downloader _downloader;
    std::map<std::string, RunningTask> _tasks;  ///< By address.
    std::string _builtinPrefix;
    std::string _builtinFolder;
    BuiltinCallback _builtinCallback;
};

}  // namespace orrin
