/*
 * Measures the room afresh at each question: it sums the files in the watched folders and adds the
 * bytes of outstanding claims. One mutex guards the folders and the claimed total. It stays locked
 * from the measuring to the granting, so that two callers cannot both be given the same free
 * bytes.
 */
#include "Velko/Classes/cache/ContentRoom.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace orrin::content_room {
namespace {

constexpr double kMebibyte = 1 << 20;

struct Room {
    std::mutex mutex;
    std::set<std::string> folders;
    std::uint64_t claimed = 0;
};

Room& room() {
    static Immortal<Room> instance;  // Claims held by tasks that end late may still give their bytes back.
    return *instance;
}

/// The files' sizes as the system reports them. A file that goes meanwhile counts as nothing.
std::uint64_t sizeOfFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::uint64_t total = 0;
    // A missing folder, or an error during the walk, ends the loop and leaves the sum so far.
    for (fs::recursive_directory_iterator each(folder, error), end; !error && each != end; each.increment(error)) {
        std::error_code sizeError;
        if (each->is_regular_file(sizeError)) {
            const std::uintmax_t size = each->file_size(sizeError);
            if (!sizeError) total += size;
        }
    }
    return total;
}

/// Called with the mutex held.
std::uint64_t takenNow(const Room& state) {
    // A file already written into a watched folder counts twice while its claim is held, which
    // errs toward refusing.
    std::uint64_t total = state.claimed;
    for (const std::string& folder : state.folders) total += sizeOfFolder(folder);
    return total;
}

double inMebibytes(std::uint64_t bytes) {
    return static_cast<double>(bytes) / kMebibyte;
}

void tellRefusal(const std::string& what, std::uint64_t taken, const std::string& more) {
    log::error("No room for %s: content from the server takes %.1f MB of %.0f MB%s", what.c_str(), inMebibytes(taken),
               inMebibytes(kMaxBytes), more.c_str());
}

}  // namespace

// Only records the number: claim() has already added it to the total from which the destructor
// subtracts it, so the two must go together.
Claim::Claim(std::uint64_t bytes) : _bytes(bytes) {}

Claim::~Claim() {
    const std::lock_guard lock(room().mutex);
    room().claimed -= _bytes;
}

void watch(const std::string& folder) {
    const std::lock_guard lock(room().mutex);
    room().folders.insert(folder);
}

std::uint64_t taken() {
    const std::lock_guard lock(room().mutex);
    return takenNow(room());
}

std::shared_ptr<Claim> claim(std::uint64_t bytes, const std::string& what) {
    const std::lock_guard lock(room().mutex);
    const std::uint64_t now = takenNow(room());
    // Subtracting avoids the overflow that adding a huge `bytes` could cause, and the first test
    // keeps the subtraction from wrapping. With 250 MB taken, 6 MB more still fits and 7 MB does
    // not.
    if (now > kMaxBytes || bytes > kMaxBytes - now) {
        tellRefusal(what, now, format(", and it would add %.1f MB", inMebibytes(bytes)));
        return nullptr;
    }
    room().claimed += bytes;
    return std::make_shared<Claim>(bytes);
}

std::uint64_t left(const std::string& what) {
    const std::lock_guard lock(room().mutex);
    const std::uint64_t now = takenNow(room());
    if (now < kMaxBytes) return kMaxBytes - now;
    tellRefusal(what, now, "");
    return 0;
}

void reset() {
    const std::lock_guard lock(room().mutex);
    // The claimed total stays, because live claims will still subtract their bytes from it.
    room().folders.clear();
}

}  // namespace orrin::content_room
