// Shared by the fuzz targets: a scratch file per process, silent message
// boxes, and a check that aborts (a finding) when an invariant breaks. Files
// are read back with the scene tests' Read_Text.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/platform.h"
#include "tests/test_scene_files.h"

namespace fuzz {

// Base path (no extension) of this process's scratch files.
inline const std::string& Base() {
    static const std::string base = [] {
        Platform_Set_Message_Box_Hook(&test_support::Silent_Box);
        std::random_device rd;
        auto dir = std::filesystem::temp_directory_path() / ("kestrove_fuzz_" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        return (dir / "scene").string();
    }();
    return base;
}

inline void Write(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
