// Fixtures shared by the scene file tests, the scene benchmark and the fuzz
// targets: a scratch directory, small file writers and readers, and the
// message box recorder of test_support.h.
#pragma once

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "scene/scene.h"
#include "tests/test_support.h"

namespace scene_fixture {

// A fresh directory under the system's temporary directory, removed at the end.
struct Temp_Dir {
    std::filesystem::path path;
    Temp_Dir() {
        std::random_device rd;
        for (int tries = 0; tries < 100; ++tries) {
            path = std::filesystem::temp_directory_path() / ("kestrove_scene_" + std::to_string(rd()));
            if (std::filesystem::create_directory(path)) return;
        }
    }
    ~Temp_Dir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& rel) const { return (path / rel).string(); }
};

// Runs the test from dir (the game's paths are relative) and goes back after.
struct Cwd_Guard {
    std::filesystem::path old;
    explicit Cwd_Guard(const std::filesystem::path& dir) : old(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~Cwd_Guard() { std::filesystem::current_path(old); }
};

inline bool Write_Bytes(const std::string& file, const std::vector<unsigned char>& bytes) {
    auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

inline bool Write_Text(const std::string& file, const std::string& text) {
    return Write_Bytes(file, std::vector<unsigned char>(text.begin(), text.end()));
}

// The loaders take their path as an sString.
inline sString Path(const std::string& s) {
    sString p;
    std::snprintf(p.s, sizeof p.s, "%s", s.c_str());
    return p;
}

inline std::string Read_Text(const std::string& file) {
    std::string out;
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

// The 18-byte TGA header of an image of the given type (2 or 10).
inline std::vector<unsigned char> Tga_Header(int type, int width, int height, int bits) {
    return {0, 0, (unsigned char)type, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            (unsigned char)(width & 255), (unsigned char)(width >> 8),
            (unsigned char)(height & 255), (unsigned char)(height >> 8), (unsigned char)bits, 0};
}

// Uncompressed TGA from pixels in file order (B G R or B G R A per pixel).
inline std::vector<unsigned char> Tga_Raw(int width, int height, int bits, const std::vector<unsigned char>& bgr) {
    std::vector<unsigned char> out = Tga_Header(2, width, height, bits);
    out.insert(out.end(), bgr.begin(), bgr.end());
    return out;
}

// Run-length TGA from pixels in file order: equal neighbours become run packets.
inline std::vector<unsigned char> Tga_Rle(int width, int height, int bits, const std::vector<unsigned char>& bgr) {
    std::vector<unsigned char> out = Tga_Header(10, width, height, bits);
    size_t bpp = (size_t)bits / 8, count = (size_t)width * (size_t)height, i = 0;
    auto same = [&](size_t a, size_t b) {
        for (size_t k = 0; k < bpp; ++k)
            if (bgr[a * bpp + k] != bgr[b * bpp + k]) return false;
        return true;
    };
    while (i < count) {
        size_t run = 1;
        while (i + run < count && run < 128 && same(i, i + run)) ++run;
        if (run > 1) {
            out.push_back((unsigned char)(127 + run));
            out.insert(out.end(), bgr.begin() + (long)(i * bpp), bgr.begin() + (long)((i + 1) * bpp));
            i += run;
            continue;
        }
        size_t raw = 1;
        while (i + raw < count && raw < 128 && !(i + raw + 1 < count && same(i + raw, i + raw + 1))) ++raw;
        out.push_back((unsigned char)(raw - 1));
        out.insert(out.end(), bgr.begin() + (long)(i * bpp), bgr.begin() + (long)((i + raw) * bpp));
        i += raw;
    }
    return out;
}

// Pixels of a sheet: a coloured block per cell so cells tell apart, with a
// magenta border as the transparent key.
inline std::vector<unsigned char> Sheet_Pixels(int width, int height, int cols, int rows, int seed) {
    std::vector<unsigned char> px((size_t)width * (size_t)height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &px[((size_t)y * (size_t)width + (size_t)x) * 4];
            int cw = width / cols, ch = height / rows;
            int cx = x % cw, cy = y % ch;
            bool border = cx < 2 || cy < 2 || cx >= cw - 2 || cy >= ch - 2;
            int cell = (y / ch) * cols + x / cw;
            if (border) {
                p[0] = 255, p[1] = 0, p[2] = 255;
            } else {
                p[0] = (unsigned char)(cell * 37 + seed);
                p[1] = (unsigned char)(cell * 11 + seed * 3);
                p[2] = (unsigned char)(90 + (cx * 4) % 120);
            }
            p[3] = 255;
        }
    return px;
}

using test_support::Box_Recorder;

}  // namespace scene_fixture
