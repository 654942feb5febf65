// A game to play in: a copy of the generated scenes (snapshots are written
// and deleted there), the pictures of the run directory and a copy of its
// saves, the working directory moved into the copy and a small window for
// GL. Tests that load and change real scenes build on it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "ai/ai.h"
#include "game/game_local.h"
#include "game/scene_load.h"
#include "platform/platform.h"
#include "player/player.h"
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
        // The data tree linked, but for the saves: menus and profiles write
        // there, never into the shared run directory.
        std::filesystem::create_directory(dir.path / "data");
        for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(run / "data")) {
            if (e.path().filename() == "save") continue;
            std::filesystem::create_directory_symlink(e.path(), dir.path / "data" / e.path().filename());
        }
        if (std::filesystem::exists(run / "data" / "save"))
            std::filesystem::copy(run / "data" / "save", dir.path / "data" / "save",
                                  std::filesystem::copy_options::recursive);
        else
            std::filesystem::create_directory(dir.path / "data" / "save");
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

// A walk level entered from a front screen, as a new game enters it: message
// boxes dropped, the game's dice seeded, no snapshots left from before.
struct Played_Level_Test : Played_Scene_Test {
    Played_Level_Test(const char* needs, const char* title, unsigned seed)
        : Played_Scene_Test(needs, title, 50000), seed(seed) {}
    test_support::Silent_Boxes quiet;
    unsigned seed;
    void Opened() override {
        Game_Srand(seed);
        Remove_Temps(0);
        current_spawn = -1;
        player_health = 60;
    }
    void Before_Load() override { old_game_mode = 4; }
    void Loaded() override { ASSERT_EQ(game_mode, game_mode_code::walk); }
    // The loaded level's loop deadlines from now, faded in.
    static void Start_Play() {
        Loop_Init_Deadlines();
        fade = 1.0f;
    }
    // Play on the level in 20 ms ticks (unit update, then the main tick)
    // around a soldier who does not die, for up to `ticks` ticks or until a
    // scene change is asked; the lists stay in their bounds throughout.
    // Returns the ticks played.
    static int Play_Ticks(int ticks) {
        int played = 0;
        for (; played < ticks && !next_scene; ++played) {
            Clock_Fake_Advance(20);
            if (Valid_Sprite(ply_id)) sprite[ply_id].score = 1000;
            AI(20);
            Main_Tick_Body();
            EXPECT_LE(trigger_counter, TRIGGER_LIST_MAX);
            EXPECT_LE(no_sprites, MAX_SPRITES);
            if (trigger_counter > TRIGGER_LIST_MAX || no_sprites > MAX_SPRITES) break;
        }
        return played;
    }
};

// Cells reachable on foot from the player's cell: free ground and cells
// units stand on, through the eight neighbours.
inline std::vector<char> Walkable_From(int start) {
    std::vector<char> seen(MAP_MAX_TILES, 0);
    std::deque<int> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
        int cell = todo.front();
        todo.pop_front();
        int c = cell % MAP_WIDTH, r = cell / MAP_WIDTH;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                int n = Cell_Index(c + dc, r + dr);
                if (n < 0 || seen[n]) continue;
                char code = map_col[n];
                if (code != cell_code::CELL_FREE && code != cell_code::CELL_OCCUPIED) continue;
                seen[n] = 1;
                todo.push_back(n);
            }
    }
    return seen;
}

// Some cell within two of the object's box centre was reached.
inline bool Near_Reached(const std::vector<char>& seen, const object& o) {
    int c, r;
    if (!World_Column_Row(o.w + o.box_width / 2, o.z + o.box_height / 2, c, r)) return false;
    for (int dr = -2; dr <= 2; ++dr)
        for (int dc = -2; dc <= 2; ++dc) {
            int n = Cell_Index(c + dc, r + dr);
            if (n >= 0 && seen[n]) return true;
        }
    return false;
}

// What a walk from the player's cell on the loaded scene must reach: the
// objects its script names by index and, where asked, every exit but one
// that lies behind a locked door; `room`, when above 0, is the number of
// cells the walk must pass.
struct Walk_Goals {
    std::vector<int> named;
    int room = 0;
    bool exits = true;
    int locked_exit = -1;
};

inline void Expect_Walkable(const Walk_Goals& goals) {
    ASSERT_TRUE(Valid_Sprite(ply_id));
    const int start = Unit_Cell(ply_id);
    ASSERT_GE(start, 0);
    const std::vector<char> seen = Walkable_From(start);
    if (goals.room > 0) {
        int reached = 0;
        for (char s : seen) reached += s;
        EXPECT_GT(reached, goals.room) << "room to walk";
    }
    for (int i : goals.named) EXPECT_TRUE(Valid_Sprite(i) && Near_Reached(seen, sprite[i])) << i;
    if (!goals.exits) return;
    int exits = 0;
    for (int i = 0; i < no_sprites; ++i)
        if (sprite[i].type == object_kind::TRI && i != goals.locked_exit) {
            ++exits;
            EXPECT_TRUE(Near_Reached(seen, sprite[i])) << "exit " << i;
        }
    EXPECT_GE(exits, 1);
}

}  // namespace scene_fixture
