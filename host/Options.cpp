/*
 * Builds the command line for either program, parses it, then checks what the parser can't: the
 * screen size, the data folder and the server address. A bad value ends in a `StartupError` whose
 * text is meant for the person at the terminal, while help and version requests end in an empty
 * result.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/net/Url.h"
#include "host/StartupError.h"

namespace host {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

std::string defaultDataDir() {
    // The XDG rules say to ignore a relative path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/trundle";
    }
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) throw StartupError("there is no home folder to save in; name one with --data-dir");
    return std::string(home) + "/.local/share/trundle";
}

engine::Size parseSize(const std::string& text) {
    // Five digits at most are read for each side, so neither number can overflow. `rest` catches
    // trailing text: "800x600" fills two values and passes, "800x600a" fills three and is refused.
    unsigned width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5ux%5u%c", &width, &height, &rest) != 2 || !isUsableScreenSize(width, height)) {
        throw StartupError("--size takes WIDTHxHEIGHT, each from " + std::to_string(kSmallestSide) + " to " +
                           std::to_string(kLargestSide) + ", not \"" + text + "\"");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// The HTTP client would refuse every request to such an address, and the game would merely seem to be offline.
void checkServerUrl(const std::string& text) {
    const auto url = engine::Url::parse(text);
    if (!url || !url->isWeb() || !text.ends_with("/api/"))
        throw StartupError("--server takes a URL that ends in /api/");
    if (!url->isSafeToFetch()) throw StartupError("--server takes https, or plain http to this machine only");
}

}  // namespace

bool isUsableScreenSize(double width, double height) {
    // The limits hold for both sides, whichever is longer: 100 by 8192 passes, 99 by 500 does not.
    return std::min(width, height) >= kSmallestSide && std::max(width, height) <= kLargestSide;
}

std::optional<Options> Options::parse(Program program, int argc, const char* const* argv) {
    const bool drive = program == Program::kDrive;
    CLI::App app(drive ? "Trundle without a window: reads one command a line and answers each with a line of JSON."
                       : "Trundle: pull the pins so that every ball rolls into the truck.",
                 drive ? "trundle-drive" : "trundle");
    Options options;
    // Kept as text until the parser is done, so that `parseSize` can quote it whole in its
    // message.
    std::optional<std::string> size;

    app.set_version_flag("--version", "Trundle " TRUNDLE_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where to save (default: $XDG_DATA_HOME/trundle)")->type_name("DIR");
    app.add_option("--size", size, "Screen size in pixels")->type_name("WxH");
    app.add_option("--config", options.configFile, "A JSON object laid over the remote configuration")
        ->type_name("FILE");
    CLI::Option* server =
        app.add_option("--server", options.serverUrl, "API base URL, ending in /api/ (default: a built-in server)")
            ->type_name("URL");
    // Naming a server and asking for none contradict each other, so the parser refuses the pair.
    app.add_flag("--offline", options.offline, "Use no server at all")->excludes(server);
    app.add_option("LINK", options.link, "A link to open once the game is ready");
    // Registered for the driver alone: the window's program rejects these as unknown, and its help
    // doesn't list them.
    if (drive) {
        app.add_option("--seed", options.seed, "Seed of all chance (default: 1)")->type_name("N");
        app.add_option("--time", options.time, "Start of the virtual clock (default: now)")
            ->type_name("EPOCH_SECONDS")
            ->check(CLI::Range(std::time_t{0}, std::time_t{1} << 36));
        app.add_flag("--as-window", options.asWindow,
                     "Decode and upload pictures as the window does, drawing every frame at 60 a second of real time");
    }

    try {
        // Help and version requests arrive as exceptions too. `CLI::Success` derives from
        // `CLI::ParseError`, so it must be caught first, or asking for help would be reported as
        // an error.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartupError(std::string(error.what()) + " (see --help)");
    }

    if (size) options.size = parseSize(*size);
    // Looked up only when no folder was named, so a missing home folder doesn't matter to those
    // who pass `--data-dir`.
    if (options.dataDir.empty()) options.dataDir = defaultDataDir();
    // Tests whether the option was given, not whether it has text: an explicit empty address is
    // refused rather than taken as a wish for the built-in server.
    if (*server) checkServerUrl(options.serverUrl);
    return options;
}

}  // namespace host
