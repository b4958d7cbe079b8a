/*
 * Forks a child that reads the file and sends its contents back through a pipe, marked with
 * whether the file exists.
 */
#include "tests/support/Relaunch.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace test {

std::optional<std::string> readAtRelaunch(const std::string& path) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // A first byte tells whether there is a file at all, so that an empty one differs from none.
        const std::string answer = engine::files::exists(path) ? "+" + engine::files::readText(path) : "-";
        // A pipe may take fewer bytes than offered, so the rest is offered again.
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t count = ::write(pipeEnds[1], answer.data() + done, answer.size() - done);
            if (count <= 0) ::_exit(1);
            done += static_cast<std::size_t>(count);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[4096];
    // Emptied before waiting for the child: one with more to say than the pipe holds would block
    // in its write and not exit.
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, count);
    ::close(pipeEnds[0]);
    int status = -1;
    ::waitpid(child, &status, 0);
    // A lone "+" is an empty file and gives an empty string, not nothing.
    if (status != 0 || answer.empty() || answer[0] == '-') return std::nullopt;
    return answer.substr(1);
}

}  // namespace test
