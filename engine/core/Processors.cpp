#include "engine/core/Processors.h"

#include <sched.h>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <thread>

namespace engine {
namespace {

/// A thread's turn when it asks for short ones, in nanoseconds: the shortest that the scheduler grants.
constexpr uint64_t kShortTurnNs = 100'000;
/// Of a thread that gives way: a tenth of the main thread's weight, so that beside a main thread that is always busy
/// it still gets some 10 % of the processor.
constexpr int kGivingWayNice = 10;

}  // namespace

size_t countProcessorsGiven() {
#ifdef __linux__
    cpu_set_t given;
    if (sched_getaffinity(0, sizeof given, &given) == 0) return size_t(CPU_COUNT(&given));
#endif
    return std::thread::hardware_concurrency();
}

void takeShortTurns(bool shortTurns) {
#if defined(__linux__) && defined(SYS_sched_setattr)
    // The system's own layout, which the C library does not declare; a run time of 0 is the default turn.
    struct {
        uint32_t size = sizeof *this;
        uint32_t policy = SCHED_OTHER;
        uint64_t flags = 0;
        int32_t nice = 0;
        uint32_t priority = 0;
        uint64_t runtime = 0;
        uint64_t deadline = 0;
        uint64_t period = 0;
    } attributes;
    attributes.nice = getpriority(PRIO_PROCESS, 0);
    attributes.runtime = shortTurns ? kShortTurnNs : 0;
    syscall(SYS_sched_setattr, 0, &attributes, 0);
#else
    (void)shortTurns;
#endif
}

void giveWayToFrames() {
#ifdef __linux__
    // On Linux the nice value is the thread's own, and a thread may always lower its share.
    const int thread = int(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, id_t(thread), std::max(getpriority(PRIO_PROCESS, id_t(thread)), kGivingWayNice));
#endif
}

}  // namespace engine
