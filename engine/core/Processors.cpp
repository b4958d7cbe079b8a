#include "engine/core/Processors.h"

#include <sched.h>

#include <thread>

namespace engine {

size_t countProcessorsGiven() {
#ifdef __linux__
    cpu_set_t given;
    if (sched_getaffinity(0, sizeof given, &given) == 0) return size_t(CPU_COUNT(&given));
#endif
    return std::thread::hardware_concurrency();
}

}  // namespace engine
