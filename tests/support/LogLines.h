#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// Takes the lines that the game logs, for as long as it lives.
struct LogLines {
    LogLines() {
        engine::log::setSink([this](engine::log::Level, const std::string& line) { lines.push_back(line); });
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    ~LogLines() { engine::log::setSink({}); }

    std::vector<std::string> lines;
};

}  // namespace test
