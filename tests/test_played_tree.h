// A game to play in: a copy of the generated scenes (snapshots are written
// and deleted there), the pictures of the run directory, the working
// directory moved into the copy and a small window for GL. Tests that load
// and change real scenes build on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "scene/scene.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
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

// A test that plays real scenes: message boxes recorded, its own played tree
// and a fake clock. Skipped where the generated tree lacks the scene it needs.
struct Played_Scene_Test : ::testing::Test {
    Played_Scene_Test(const char* needs, const char* title, int clock_start_ms)
        : needs(needs), title(title), clock(clock_start_ms) {}
    const char* needs;
    const char* title;
    test_support::Box_Recorder boxes;
    // Each test plays in its own copy of the scene files: the menus delete
    // the snapshots beside them.
    Played_Tree tree;
    test_support::Fake_Clock clock;
    void SetUp() override {
        if (!std::filesystem::exists(needs)) GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        const char* error = "";
        ASSERT_TRUE(tree.Open(title, &error)) << error;
        Opened();
    }
    void TearDown() override {
        tree.Close();
        test_support::Reset_Game_State();
    }
    void Load(int ep, int sc) {
        episode = ep;
        scene = sc;
        Before_Load();
        ASSERT_TRUE(LoadScene(ep, sc, true)) << ep << "/" << sc;
        Loaded();
    }
    // The fixture's own state once the tree is open, and around each load.
    virtual void Opened() {}
    virtual void Before_Load() {}
    virtual void Loaded() {}
};

}  // namespace scene_fixture
