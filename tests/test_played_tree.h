// A game to play in: a copy of the generated scenes (snapshots are written
// and deleted there), the pictures of the run directory, the working
// directory moved into the copy and a small window for GL. Tests that load
// and change real scenes build on it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "scene/scene.h"
#include "tests/test_scene_files.h"
#include "world/world.h"

namespace scene_fixture {

struct Played_Tree {
    Temp_Dir dir;
    std::unique_ptr<Cwd_Guard> cwd;
    bool window = false;
    // From the run directory; error names what failed.
    bool Open(const char* title, const char** error) {
        std::filesystem::path run = std::filesystem::current_path();
        std::filesystem::copy(run / "scene", dir.path / "scene", std::filesystem::copy_options::recursive);
        std::filesystem::create_directory_symlink(run / "data", dir.path / "data");
        // Pictures the loader picks by the game's own names ("Data/front/...").
        if (std::filesystem::exists(run / "Data"))
            std::filesystem::create_directory_symlink(run / "Data", dir.path / "Data");
        cwd.reset(new Cwd_Guard(dir.path));
        window = Platform_Create_Window(title, 0, 0, 64, 64, false, error);
        if (!window) return false;
        if (!Allocate_Objects()) {
            *error = "out of memory";
            return false;
        }
        return true;
    }
    void Close() {
        cwd.reset();
        Free_Textures();
        Free_Objects();
        if (window) Platform_Destroy_Window();
        window = false;
    }
};

}  // namespace scene_fixture
