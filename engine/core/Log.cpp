/*
 * Formats each message and hands it to the sink, if one is set, or else prints it to standard
 * error with its level. One mutex covers both the output and the replacing of the sink, so lines
 * from different threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/Format.h"
#include "engine/core/Immortal.h"

namespace engine::log {
namespace {

std::mutex outputMutex;

Sink& currentSink() {
    static Immortal<Sink> sink;
    return *sink;
}

[[gnu::format(printf, 2, 0)]] void write(Level level, const char* pattern, va_list arguments) {
    // Indexed by `Level`, so the order must follow the enum.
    static constexpr const char* kLabels[] = {"debug", "info", "warning", "error"};
    // Read once, at the first message; later changes to the environment have no effect. The sink
    // ignores this threshold.
    static const Level threshold = std::getenv("TRUNDLE_DEBUG") ? Level::kDebug : Level::kInfo;

    const std::string line = formatList(pattern, arguments);
    const std::lock_guard lock(outputMutex);
    if (currentSink()) {
        // Runs under the lock, which is not recursive: a sink must neither log nor call `setSink`.
        currentSink()(level, line);
    } else if (level >= threshold) {
        std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], line.c_str());
    }
}

}  // namespace

#define DEFINE_LOG_FUNCTION(name, level)  \
    void name(const char* pattern, ...) { \
        va_list arguments;                \
        va_start(arguments, pattern);     \
        write(level, pattern, arguments); \
        va_end(arguments);                \
    }

DEFINE_LOG_FUNCTION(debug, Level::kDebug)
DEFINE_LOG_FUNCTION(info, Level::kInfo)
DEFINE_LOG_FUNCTION(warn, Level::kWarning)
DEFINE_LOG_FUNCTION(error, Level::kError)

void setSink(Sink sink) {
    const std::lock_guard lock(outputMutex);
    currentSink() = std::move(sink);
}

}  // namespace engine::log
