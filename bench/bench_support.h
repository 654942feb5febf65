// Shared by the benchmarks that read the generated data tree; message boxes
// are answered silently with the tests' Silent_Box.
#pragma once

#include <cstdio>
#include <filesystem>

#include "tests/test_support.h"

namespace bench {

// Enters the run directory that holds the generated play level; false (with a
// hint on stderr) when none of the usual places has it.
inline bool Enter_Run_Dir() {
    for (const char* dir : {".", "build/run", "run", "../run"}) {
        if (std::filesystem::exists(std::filesystem::path(dir) / "scene/episode2/scene4.dat")) {
            std::filesystem::current_path(dir);
            return true;
        }
    }
    std::fprintf(stderr, "no generated tree: run kestrove_gen build/run first\n");
    return false;
}

}  // namespace bench
