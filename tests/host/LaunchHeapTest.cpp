/*
 * Reserves the launch heap, ends the launch and compares how much of the heap the kernel lists as
 * marked for huge pages after each step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/Device.h"

namespace {

/// Bytes of the heap that are marked for huge pages, by the kernel's own account of this process's mappings.
size_t markedHeapBytes() {
    std::ifstream maps("/proc/self/smaps");
    size_t marked = 0;
    size_t bytes = 0;
    bool heap = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's header line comes before its Size and VmFlags lines, so the flag is held
        // until VmFlags has been read.
        if (line.find("[heap]") != std::string::npos) {
            heap = true;
        } else if (line.starts_with("Size:")) {
            // The size is given in kB: "132 kB" becomes 132 << 10 = 135168 bytes. stoul skips the
            // leading blanks and stops at the unit.
            bytes = std::stoul(line.substr(5)) << 10;
        } else if (line.starts_with("VmFlags:")) {
            // The added space lets " hg " match when it is the last flag of the line.
            if (heap && (line + " ").find(" hg ") != std::string::npos) marked += bytes;
            heap = false;
        }
    }
    return marked;
}

}  // namespace

TEST(LaunchHeap, IsMarkedForHugePagesUntilTheFirstFrame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the C library's";
#endif
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) GTEST_SKIP() << "no huge pages here";
    host::Device::reserveLaunchHeap();
    EXPECT_GE(markedHeapBytes(), size_t(24) << 20) << "most of what the launch fills";
    host::Device::endLaunch();
    EXPECT_EQ(markedHeapBytes(), 0u);
}
