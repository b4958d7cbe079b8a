#pragma once

#include <exception>
#include <functional>
#include <string>

/// Lines go to standard error. Safe from any thread.
namespace engine::log {

enum class Level { kDebug, kInfo, kWarning, kError };

[[gnu::format(printf, 1, 2)]] void debug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void info(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void warn(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* pattern, ...);

/// Receives every line in place of standard error, debug lines too. An empty sink restores the default.
using Sink = std::function<void(Level, const std::string& line)>;
void setSink(Sink sink);

/// Runs a callback on behalf of the frame loop, which no exception may cross.
template <class Callback>
void containing(const char* what, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        error("%s failed: %s", what, failure.what());
    }
}

}  // namespace engine::log
