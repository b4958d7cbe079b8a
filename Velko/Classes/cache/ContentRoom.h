#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// The room on the disk that content from the server may take: level packages and event bundles together, zips and
/// unpacked folders alike. A server could otherwise fill the disk with chunks and bundles that each keep their own
/// bound. What the game ships takes a few MB, so the bound leaves room for many times as much.
///
/// Before a file is written or a zip unpacked, its caller asks for the bytes that it may add: a chunk by its listed
/// size before it is downloaded, a downloaded zip by its length before it is written, a zip by what it unpacks to. What
/// is asked for counts as taken until the answer is dropped, so that transfers side by side cannot overrun the bound
/// together. Every function may be called from any thread.
namespace orrin::content_room {

constexpr std::uint64_t kMaxBytes = 256u << 20;
/// The most that one zip of a bundle may take, as the downloader's own bound.
constexpr std::uint64_t kMaxZipBytes = 64u << 20;

/// Held while a transfer may still add its bytes; dropping it gives them back to the room.
class Claim {
public:
    explicit Claim(std::uint64_t bytes);
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    std::uint64_t bytes() const { return _bytes; }

private:
    std::uint64_t _bytes;
};

/// A folder that holds such content, such as a package's remote home, by its full path. The folders that the game never
/// removes are named once each, at launch.
void watch(const std::string& folder);

/// The bytes that the watched folders hold now, and those that claims hold.
std::uint64_t taken();

/// A claim on `bytes`, or null when they would take the content past the bound; then one log line says that `what`
/// is not kept, and why.
std::shared_ptr<Claim> claim(std::uint64_t bytes, const std::string& what);

/// What is left of the room, the most that a download whose size is not known beforehand may fetch; it claims nothing,
/// for the file is claimed as it is written. When nothing is left, one log line says that `what` is not kept.
std::uint64_t left(const std::string& what);

/// Forgets the watched folders; for tests and for a new data folder.
void reset();

}  // namespace orrin::content_room
