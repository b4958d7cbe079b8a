// trundle-fuzz without libFuzzer: hands each of the files named on the command line to the target, once.

#include <cstdio>

#include "engine/io/Files.h"
#include "tests/stress/fuzz/FuzzTargets.h"

int main(int argc, char** argv) {
    const stress::FuzzTarget target = stress::startFuzzTarget();
    for (int word = 1; word < argc; ++word) {
        std::fprintf(stderr, "Running: %s\n", argv[word]);
        if (!engine::files::exists(argv[word])) return 1;
        target(engine::files::readText(argv[word]));
    }
    return 0;
}
