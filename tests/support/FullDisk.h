#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// While it lives, the disk is full for the whole process: no file that it writes may grow beyond `room` bytes. A
/// write past that fails with EFBIG instead of ending the process.
struct FullDisk {
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = room;
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }

    rlimit before{};
    void (*oldHandler)(int) = nullptr;
};

}  // namespace test
