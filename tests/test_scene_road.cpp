// The scene road over the generated data tree: every scene loads, the resets
// hold after a load, a level left and re-entered comes back from its
// snapshot, a death leads to its death screen, and start-up reaches the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "camp/camp.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "sound/sound_local.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

struct RoadTest : Played_Scene_Test {
    RoadTest() : Played_Scene_Test("scene/episode2/scene4.dat", "road", 50000) {}
    void Opened() override {
        Game_Srand(7);
        Remove_Temps(0);
        screen_mode = 1;
        current_spawn = -1;
        player_health = 60;
    }
    // A request as an exit makes it: target, spawn point, flag; then the
    // main tick's scene-change step.
    void Request(int ep, int sc, int spawn) {
        episode = ep;
        scene = sc;
        current_spawn = spawn;
        c_fade_out = 0;
        next_scene = true;
        Scene_Change(5);
        ASSERT_FALSE(next_scene);
        ASSERT_EQ(old_episode, ep);
        ASSERT_EQ(old_scene, sc);
    }
    // The first unit of the scene that is not one of the players.
    int Enemy(int skip = 0) {
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::UNT && i != ply_id && i != p1_buddy && sprite[i].sector != 50 &&
                skip-- == 0)
                return i;
        return -1;
    }
};

TEST_F(RoadTest, EveryGeneratedSceneLoads) {
    std::vector<std::pair<int, int>> found;
    for (auto& dir : std::filesystem::directory_iterator("scene")) {
        std::string d = dir.path().filename().string();
        if (d.rfind("episode", 0) != 0) continue;
        int ep = std::atoi(d.c_str() + 7);
        for (auto& f : std::filesystem::directory_iterator(dir.path())) {
            std::string n = f.path().filename().string();
            if (f.path().extension() != ".txd") continue;
            int sc = std::atoi(n.c_str() + 5);
            found.push_back({ep, sc});
        }
    }
    ASSERT_GE(found.size(), 13u);
    for (auto& s : found) {
        SCOPED_TRACE(testing::Message() << s.first << "/" << s.second);
        size_t boxes_before = boxes.Count();
        Load(s.first, s.second);
        EXPECT_EQ(boxes.Count(), boxes_before) << boxes.Last();
        // Only the start-up scene asks for its successor at once.
        EXPECT_EQ(next_scene, s.first == 10 && s.second == 0);
        EXPECT_EQ(old_episode, s.first);
        EXPECT_EQ(old_scene, s.second);
        EXPECT_GT(no_sprites, 0);
        if (game_mode == 3) {
            // A play scene has a spawn point: the player and his legs exist.
            ASSERT_TRUE(Valid_Sprite(ply_id));
            EXPECT_EQ(sprite[ply_id].type, object_kind::UNT);
            EXPECT_TRUE(Valid_Sprite(ply_legs_id));
            EXPECT_EQ(current_spawn, -1);
        }
    }
}

TEST_F(RoadTest, ResetsHoldAfterALoad) {
    Load(2, 4);
    flash_on = 12;
    exploding_id = 3;
    exploding_type = 1;
    alert_enemies = true;
    text_select = true;
    dialog_active = 4;
    next_weapon = 2;
    reloading = true;
    no_fx = 17;
    footstep_sfx = true;
    splash_sfx_counter = 1;
    temp_srange = 9;
    scre_srange = 4;
    temp_murders = 2;
    scre_murders = 5;
    total_success_condition = 3;
    weather = 1;
    hours = 22;
    current_main = 6;
    mouseleft = true;
    bump_player = true;
    tileset_selected = 1;
    Game_Srand(99);
    // Clear the snapshot the leave writes, so 3/0 loads from its files.
    Load(0, 8);
    EXPECT_EQ(flash_on, -1);
    EXPECT_EQ(exploding_id, -1);
    EXPECT_EQ(exploding_type, 0);
    EXPECT_FALSE(alert_enemies);
    EXPECT_FALSE(text_select);
    EXPECT_EQ(dialog_active, -1);
    EXPECT_EQ(next_weapon, -1);
    EXPECT_FALSE(reloading);
    EXPECT_FALSE(footstep_sfx);
    EXPECT_EQ(splash_sfx_counter, 0);
    EXPECT_EQ(scre_srange, 9);  // the largest range ever reached
    EXPECT_EQ(scre_murders, 7);  // the rest add up
    EXPECT_EQ(temp_srange, 0);
    EXPECT_EQ(temp_murders, 0);
    EXPECT_EQ(total_success_condition, 1000);
    EXPECT_FALSE(mouseleft);
    EXPECT_FALSE(bump_player);
    EXPECT_EQ(tileset_selected, 0);
    EXPECT_GE(chasers, 0);
    EXPECT_LE(chasers, 3);
    EXPECT_GE(runners, 4);
    EXPECT_LE(runners, 7);
    EXPECT_EQ(Level, 24);
    EXPECT_EQ(Level_Scene, 85);
    EXPECT_EQ(deathscreen_sfx, music_state::MUSIC_FADE_IN);
    EXPECT_EQ(lnd_sfx, music_state::MUSIC_FADE_OUT);
    EXPECT_EQ(c_fade_in, 5);
    EXPECT_EQ(c_fade_out, 5);
    EXPECT_FLOAT_EQ(fade, 0);
    EXPECT_EQ(counter[8].word[0], '\0');
    EXPECT_TRUE(start_text);
    current_main = -1;
    weather = 0;
}

TEST_F(RoadTest, FadeSpeedsIgnoreTheSign) {
    // Header values 5 and 6 (fade in, fade out) of the death screen, negated.
    std::string dat = Read_Text("scene/episode0/scene8.dat");
    std::istringstream in(dat);
    std::string v, out;
    for (int k = 0; in >> v; ++k) out += (k == 4 ? "-5" : k == 5 ? "-7" : v) + "\n";
    ASSERT_TRUE(Write_Text("scene/episode0/scene8.dat", out));
    Load(0, 8);
    EXPECT_EQ(fade_in, -5);
    EXPECT_EQ(c_fade_in, 5);
    EXPECT_EQ(c_fade_out, 7);
}

TEST_F(RoadTest, CosTableAfterTheLogoScene) {
    Load(0, 0);
    EXPECT_FLOAT_EQ(cos_table[0], 1.0f);
    EXPECT_NEAR(cos_table[19], std::cos(1.4915f), 1e-5);
}

TEST_F(RoadTest, LeaveALevelAndReturn) {
    Load(2, 4);
    ASSERT_TRUE(Valid_Sprite(ply_id));
    int dead = Enemy(0), moved = Enemy(1);
    ASSERT_GE(dead, 0);
    ASSERT_GE(moved, 0);
    sprite[dead].score = 0;
    sprite[dead].status = unit_status::STATUS_CORPSE;
    float moved_x = sprite[moved].x + 0.7f;
    sprite[moved].x = moved_x;
    sprite[moved].w += 0.7f;
    Clock_Fake_Advance(3000);
    sprite[moved].all_timer = TimerNow() + 2500;
    sprite[ply_id].score = 42;
    Request(2, 9, 0);  // through the east exit to the farms
    EXPECT_TRUE(HasTemp("scene/episode2/scene4.tmp"));
    EXPECT_EQ(old_health, 42);
    EXPECT_EQ(Level, 65);
    ASSERT_TRUE(Valid_Sprite(ply_id));
    sprite[ply_id].score = 37;  // hurt in the farms

    Clock_Fake_Advance(9000);
    Request(2, 4, 8);  // back through the farms' west exit
    EXPECT_EQ(sprite[dead].score, 0);
    EXPECT_EQ(sprite[dead].status, unit_status::STATUS_CORPSE);
    EXPECT_FLOAT_EQ(sprite[moved].x, moved_x);
    EXPECT_EQ(sprite[moved].all_timer, TimerNow() + 2500);  // 2.5 s left, as when he left
    ASSERT_TRUE(Valid_Sprite(ply_id));
    EXPECT_EQ(sprite[ply_id].score, 37);  // the health he comes back with
    // At the spawn point he came through: his box centre is on it.
    const object& p = sprite[ply_id];
    EXPECT_NEAR(p.w + p.box_width / 2, points[8].x, 1e-5);
    EXPECT_NEAR(p.z + p.box_height / 2, points[8].y, 1e-5);
}

TEST_F(RoadTest, DamagedSnapshotLoadsTheLevelFresh) {
    Load(2, 4);
    int count = no_sprites;
    sprite[Enemy(0)].score = 0;
    Load(2, 9);
    ASSERT_TRUE(HasTemp("scene/episode2/scene4.tmp"));
    ASSERT_TRUE(Write_Text("scene/episode2/scene4.tmp", "150\n150\n1\n0\n7\nrubbish"));
    current_spawn = -1;
    Load(2, 4);
    EXPECT_GT(sprite[Enemy(0)].score, 0);  // the level as its files have it
    EXPECT_EQ(no_sprites, count);
    EXPECT_TRUE(Valid_Sprite(ply_id));
    EXPECT_FALSE(HasTemp("scene/episode2/scene4.tmp"));
}

TEST_F(RoadTest, ASceneWithoutSpawnPointPlacesNoPlayer) {
    Load(2, 4);
    // The same level with its points file emptied.
    std::string saved = Read_Text("scene/episode2/scene4.pt");
    ASSERT_TRUE(Write_Text("scene/episode2/scene4.pt", "0\n"));
    current_spawn = 5;  // names no point of the emptied scene
    Remove_Temps(0);
    old_game_mode = 0;
    Load(2, 4);
    ASSERT_TRUE(Write_Text("scene/episode2/scene4.pt", saved));
    EXPECT_EQ(ply_id, -1);
    EXPECT_EQ(current_spawn, -1);
}

TEST_F(RoadTest, DeathLeadsToItsDeathScreen) {
    struct death_case {
        int difficulty, scene;
    };
    for (death_case c : {death_case{1, 8}, death_case{2, 29}}) {
        Load(2, 4);
        current_difficulty = c.difficulty;
        global_triggers[3] = 1;
        ply_dead = true;
        episode = 2;
        scene = 9;
        c_fade_out = 0;
        next_scene = true;
        Scene_Change(5);
        EXPECT_EQ(episode, 0);
        EXPECT_EQ(scene, c.scene);
        EXPECT_EQ(old_scene, c.scene);
        EXPECT_FALSE(next_scene);
        EXPECT_EQ(global_triggers[3], 0);
        EXPECT_FALSE(ply_dead);
    }
}

TEST_F(RoadTest, StartUpLeadsToTheMainMenu) {
    Load(10, 0);
    std::vector<std::pair<int, int>> seen{{10, 0}};
    for (int t = 0; t < 6000 && seen.size() < 4; ++t) {
        Clock_Fake_Advance(5);
        Run_Scripts(5);
        if (next_scene) {
            Scene_Change(5);
            if (!next_scene) seen.push_back({old_episode, old_scene});
        }
    }
    // The logo sequence, the title hold, the main menu.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], std::make_pair(0, 0));
    EXPECT_EQ(seen[2], std::make_pair(0, 32));
    EXPECT_EQ(seen[3], std::make_pair(0, 1));
    EXPECT_EQ(Level, 27);
}

}  // namespace
