/*
 * Runs the local server as a program of its own, which prints the API address and serves until it
 * gets SIGINT or SIGTERM.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "server/LocalServer.h"

int main(int argc, char** argv) {
    server::LocalServer::Options options;
    CLI::App app("Stands in for Trundle's game server, on this machine only.", "trundle-server");
    app.add_option("--data-dir", options.dataFolder, "The state is kept in DIR/server")->required()->type_name("DIR");
    app.add_option("--port", options.port, "Left out or 0: the port of the last run, or a free one")
        ->check(CLI::Range(0, 65535));
    // Returns from `main` here on bad options and after `--help`.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const server::LocalServer server(options);
        std::puts(server.getApiUrl().c_str());
        // Into a pipe, the line would otherwise stay in the buffer while the program waits.
        std::fflush(stdout);
        int received = 0;
        // Once this returns, the block ends and the server's destructor stops the listener and
        // joins its thread.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "trundle-server: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
