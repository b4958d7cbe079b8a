#pragma once

#include <cstddef>

namespace engine {

/// Those that the process may run on, which may be fewer than the machine has: where it is one, every thread's work
/// comes out of the main thread's time.
size_t countProcessorsGiven();

}  // namespace engine
