// trundle-fuzz in the fuzz preset: libFuzzer brings main(), and calls these.

#include "tests/stress/Mangler.h"
#include "tests/stress/fuzz/FuzzTargets.h"

namespace {

stress::FuzzTarget target = nullptr;

}  // namespace

extern "C" {

size_t LLVMFuzzerMutate(char* data, size_t size, size_t capacity);

int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    target = stress::startFuzzTarget();
    return 0;
}

int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    target({data, size});
    return 0;
}

/// Changing bytes seldom leaves JSON or XML well-formed, so an input that ends in either mostly has its values changed.
size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t capacity, unsigned seed) {
    stress::Dice dice(seed);
    const std::string input(data, size);
    const size_t start = input.find_first_of("{<");
    if (start == input.npos || dice.oneIn(3)) return LLVMFuzzerMutate(data, size, capacity);
    return (input.substr(0, start) + stress::mangled(input.substr(start), dice)).copy(data, capacity);
}
}
