// Helpers of the tests over the generated data tree (run from the run
// directory after kestrove_gen has written it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scene/scene_local.h"

namespace generated {

inline std::vector<unsigned char> Read_File(const std::string& path) {
    std::vector<unsigned char> out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// A decoded picture that frees its pixels.
struct Picture {
    Texture t{};
    bool ok = false;
    Picture(const std::string& path, bool sprite_keys) {
        std::vector<unsigned char> data = Read_File(path);
        ok = !data.empty() && Decode_TGA(&t, data.data(), data.size(), sprite_keys);
    }
    ~Picture() { std::free(t.imageData); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int bytes_per_pixel() const { return (int)t.bpp / 8; }
    // Alpha of pixel (x, row) with rows in file order (row 0 the bottom line).
    int alpha(int x, int row) const {
        if (bytes_per_pixel() != 4) return 255;
        return t.imageData[((size_t)row * t.width + (size_t)x) * 4 + 3];
    }
};

// The layout beside a picture, or nullptr when it is missing or broken.
inline std::unique_ptr<animation_texture> Layout(const std::string& texture_name) {
    std::vector<unsigned char> data = Read_File(texture_name + ".dat");
    if (data.empty()) return nullptr;
    std::unique_ptr<animation_texture> lay(new animation_texture{});
    if (!Read_Layout(data.data(), data.size(), lay.get())) return nullptr;
    return lay;
}

inline bool Is_Sheet(int kind) { return kind == 2 || kind == 3 || kind == 4; }

// The scenes the generator writes (episode, scene).
struct Scene_Id {
    int episode, scene;
};
inline const std::vector<Scene_Id>& Generated_Scenes() {
    static const std::vector<Scene_Id> ids = {{10, 0}, {0, 0},  {0, 32}, {0, 1},  {2, 4},  {0, 23}, {0, 24}, {0, 25},
                                              {0, 26}, {1, 160}, {3, 52}, {3, 53}, {3, 56}, {3, 57}, {3, 59}, {3, 60}};
    return ids;
}
inline std::string Scene_Base(const Scene_Id& id) {
    return "scene/episode" + std::to_string(id.episode) + "/scene" + std::to_string(id.scene);
}

}  // namespace generated
