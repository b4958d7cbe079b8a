#include "Velko/Classes/cache/UrlImageLoader.h"

#include "Velko/Classes/cache/FileCache.h"
#include "Velko/Classes/util/Digest.h"
#include "engine/core/Immortal.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace orrin {
namespace {

/// The texture cache and one sprite.
constexpr unsigned kHoldersOfUnsharedTexture = 2;

/// Decodes at once, where the texture cache would find damage only at the first draw. The file stays the picture's
/// source, which a window that grows reads again for the finer levels that a smaller one left out.
Texture* decode(const std::string& path) {
    if (Texture* texture = TextureCache::get().getTextureForKey(path)) return texture;
    Image image;
    if (!image.initWithImageFile(path)) return nullptr;
    return TextureCache::get().addTexture(Texture::fromImage(std::move(image), path), path);
}

}  // namespace

UrlImageLoader* UrlImageLoader::getInstance() {
    static Immortal<UrlImageLoader> instance;
    return instance.get();
}

void UrlImageLoader::releaseTexture(const Texture* texture) {
    if (texture && texture->getReferenceCount() <= kHoldersOfUnsharedTexture)
        TextureCache::get().removeTexture(texture);
}

UrlImageLoader::UrlImageLoader() {
    _downloader.setOnSuccess([this](const DownloadTask& task) { onFileTaskSuccess(task); });
    _downloader.setOnError([this](const DownloadTask& task, const std::string&) { onFileTaskFailure(task); });
}

void UrlImageLoader::setBuiltinCache(std::string prefix, std::string folder) {
    _builtinPrefix = std::move(prefix);
    _builtinFolder = std::move(folder);
}

std::string UrlImageLoader::getBuiltinFile(const std::string& url) const {
    if (std::string path = _builtinCallback ? _builtinCallback(url) : ""; !path.empty()) return path;
    if (_builtinPrefix.empty() || !url.starts_with(_builtinPrefix)) return {};

    // The rest starts with a slash when the prefix does not end in one.
    const std::string rest = url.substr(_builtinPrefix.size());
    if (!files::staysInsideFolder("./" + rest)) return {};
    return files::exists(_builtinFolder + rest) ? _builtinFolder + rest : "";
}

void UrlImageLoader::loadUrl(const std::string& url, Callback callback) {
    if (url.empty()) return callback(false, {});
    if (const std::string path = getBuiltinFile(url); !path.empty()) return callback(true, path);

    const FileCache& cache = FileCache::getImages();
    const std::string name = md5(url);
    // Without a digest the picture has no name in the cache, and the cache's folder is no picture.
    if (name.empty()) return callback(false, {});
    // The file of a running task appears a little before its report, and has not been checked yet.
    const bool running = _tasks.contains(url);
    if (!running && cache.isExists(name)) return callback(true, cache.getFullName(name));

    _tasks[url].callbacks.push_back(std::move(callback));
    if (!running) _downloader.download(url, cache.getFullName(name));
}

void UrlImageLoader::loadTexture(const std::string& url, TextureCallback callback) {
    loadUrl(url, [url, callback = std::move(callback)](bool ok, const std::string& path) {
        const RefPtr<Texture> texture = ok ? decode(path) : nullptr;
        if (ok && !texture) files::remove(FileCache::getImages().getFullName(md5(url)));
        callback(texture, path);
    });
}

void UrlImageLoader::onFileTaskSuccess(const DownloadTask& task) {
    // A server may answer with an error page and still call it success.
    if (!Texture::fromEncoded(files::readText(task.storagePath))) {
        files::remove(task.storagePath);
        return onFileTaskFailure(task);
    }
    FileCache::getImages().checkQuota(files::fileName(task.storagePath));
    finish(task.url, task.storagePath);
}

void UrlImageLoader::onFileTaskFailure(const DownloadTask& task) {
    finish(task.url, {});
}

/// The task leaves the list first, so that a callback can ask for the same address again.
void UrlImageLoader::finish(const std::string& url, const std::string& path) {
    const auto finished = _tasks.extract(url);
    if (!finished) return;
    for (const Callback& callback : finished.mapped().callbacks) callback(!path.empty(), path);
}

}  // namespace orrin
