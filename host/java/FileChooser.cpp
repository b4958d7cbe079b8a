/*
 * Runs a file dialog as a child process and reads the chosen path from its standard output through
 * a pipe. A scheduled watch polls that pipe without blocking, and at its end closes everything and
 * hands the path on. One dialog is open at a time, as opening first closes the one before.
 */
#include "host/java/FileChooser.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/Scheduler.h"

using engine::Scheduler;

namespace host {
namespace {

constexpr float kPollSeconds = 0.1f;

// Unused places in a row are null, which ends the argument list that the spawn call needs.
constexpr const char* kCommands[][5] = {
    {"zenity", "--file-selection", "--file-filter=*.png *.jpg *.jpeg *.webp *.PNG *.JPG *.JPEG"},
    {"kdialog", "--getopenfilename", ".", "image/png image/jpeg image/webp"},
};

/// Starts the first of the programs that is installed; 0 when none is.
pid_t startDialog(int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made as standard output loses the close-on-exec flag, so it is the one pipe end the
    // program inherits.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    for (const auto& command : kCommands) {
        if (posix_spawnp(&process, command[0], &actions, nullptr, const_cast<char* const*>(command), environ) == 0)
            break;
        process = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

}  // namespace

bool FileChooser::open(Callback done) {
    close();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    _output = ends[0];
    _process = startDialog(ends[1]);
    ::close(ends[1]);
    if (!isOpen()) return false;

    const auto watch = [this, done = std::move(done)](float) {
        if (!poll()) return;
        // A cancelled dialog prints nothing, which leaves the path empty. It is copied out before
        // close() clears the text.
        const std::string path = _printed.substr(0, _printed.find('\n'));
        close();
        done(path);
    };
    Scheduler::get().schedule(watch, this, kPollSeconds, "watch");
    return true;
}

bool FileChooser::poll() {
    char buffer[512];
    ssize_t count = 0;
    while ((count = read(_output, buffer, sizeof buffer)) > 0) _printed.append(buffer, static_cast<std::size_t>(count));
    // Zero means that every write end is closed; while the program still runs, an empty pipe gives
    // -1 instead.
    return count == 0;
}

void FileChooser::close() {
    Scheduler::get().unscheduleAll(this);
    if (isOpen()) {
        kill(_process, SIGKILL);
        // Reaps the child, which would otherwise stay behind as a zombie.
        waitpid(_process, nullptr, 0);
    }
    if (_output >= 0) ::close(_output);
    _process = 0;
    _output = -1;
    _printed.clear();
}

}  // namespace host
