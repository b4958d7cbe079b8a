// Lets libFuzzer steer by GCC's coverage, so that the fuzzers try the very code that the game's compiler makes. GCC
// calls a function in every basic block where Clang would count; this one counts, in a table that libFuzzer watches.

#include <cstdint>

namespace {

constexpr int kCounterBits = 17;
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] uint8_t counters[1 << kCounterBits];

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the compiler and the linker choose these.
extern "C" {

void __wrap___sanitizer_cov_trace_pc() {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    ++counters[reinterpret_cast<uintptr_t>(__builtin_return_address(0)) * kGoldenRatio >> (64 - kCounterBits)];
}

// libFuzzer takes hints from comparisons of integers only.
void __sanitizer_cov_trace_cmpf(float /*left*/, float /*right*/) {}
void __sanitizer_cov_trace_cmpd(double /*left*/, double /*right*/) {}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
