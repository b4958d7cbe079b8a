#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace host {

enum class Program { kWindow, kDrive };

/// The command line of `trundle` and `trundle-drive`.
struct Options {
    std::string dataDir;
    std::optional<engine::Size> size;
    std::string configFile;
    std::string serverUrl;  ///< Empty: the local server runs inside the process, unless `offline`.
    bool offline = false;
    std::string link;

    // The driver's alone.
    uint32_t seed = 1;
    std::optional<std::time_t> time;
    /// Pictures are decoded ahead and uploaded a few at a time, and every frame is drawn, at a window's pace.
    bool asWindow = false;

    /// Nothing when the line only asked for the help or the version, which have been printed. Throws `StartupError`.
    static std::optional<Options> parse(Program program, int argc, const char* const* argv);
};

/// Whether a screen of this many pixels can be drawn.
bool isUsableScreenSize(double width, double height);

}  // namespace host
