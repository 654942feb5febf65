// The world update on the generated levels: the riflemen at the sandbag post
// see the soldier walk up, turn and fire; the buddy follows him and stops;
// travelling groups come up off screen on the farms; a minute of the whole
// roadway with every unit awake leaves every unit on the map and the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/ai_local.h"
#include "game/game_local.h"
#include "game/scene_load.h"
#include "tests/play_level_fixture.h"
#include "world/measure.h"

namespace {

using namespace unit_status;

class PlayWorldTest : public play_level::Play_Level {
  protected:
    // The soldier walks at full pace: his keyboard ramp is held up (no keys
    // are pressed in these tests).
    void SetUp() override {
        Play_Level::SetUp();
        saved = ai_calls;
        ai_calls.do_player_accel = [](int) { ply_accel = ply_speed = 0.0005f; };
    }
    void TearDown() override {
        ai_calls = saved;
        Play_Level::TearDown();
    }
    ai_services saved;
    // ms of play without drawing: the world update every millisecond, the
    // main tick every 4 (effects, shots, scripts), the generator seeded per
    // pass as the loop does. each() runs after every millisecond.
    template <class F>
    static void Play(int ms, F each) {
        for (int t = 0; t < ms; ++t) {
            Clock_Fake_Advance(1);
            const int now = TimerNow();
            AI(1);
            Game_Srand((unsigned)now);
            if (t % 4 == 0) {
                f_rate1 = 4;
                Main_Tick_Body();
            }
            if (!each()) return;
        }
    }
    static float CX(int u) { return Box_Centre_X(sprite[u]); }
    static float CY(int u) { return Box_Centre_Y(sprite[u]); }
    // Moves sprite u (quad and box) so that its box centre is on cell (c, r).
    static void Move_To(int u, int c, int r) {
        object& o = sprite[u];
        Generate_Object_Collision(u, true);
        float dx = Cell_Centre_X(c) - CX(u), dy = Cell_Centre_Y(r) - CY(u);
        o.x += dx, o.w += dx, o.y += dy, o.z += dy;
        o.moving = false;
        o.status = STATUS_IDLE;
    }
    // The listed unit whose box centre lies on cell (c, r); -1 none.
    static int Unit_On(int c, int r) {
        for (int k = 0; k < player_counter; ++k) {
            int u = player_list[k];
            if (sprite[u].type == object_kind::UNT && u != ply_id &&
                World_Cell_At(CX(u), CY(u)) == c + r * MAP_WIDTH)
                return u;
        }
        return -1;
    }
    // The soldier stays alive, and walks at full pace (his keyboard ramp held up).
    static void Keep_Player_Alive() {
        object& p = sprite[ply_id];
        ply_accel = ply_speed = 0.0005f;
        p.score = 1000;
        ply_dead = false;
        game_condition = 0;
    }
};

TEST_F(PlayWorldTest, RiflemenAtThePostSeeTheSoldierComeUpTurnAndFire) {
    const int riflemen[2] = {Unit_On(42, 88), Unit_On(44, 88)};
    ASSERT_NE(riflemen[0], -1);
    ASSERT_NE(riflemen[1], -1);
    // He comes up the field south of the post, out of their sight at first.
    Move_To(ply_id, 43, 73);
    Play(200, [] { return true; });
    for (int r : riflemen) EXPECT_EQ(sprite[r].fire_target, -1);

    ASSERT_TRUE(Find_Path(ply_id, Cell_Centre_X(43), Cell_Centre_Y(81)));
    bool fired[2] = {false, false}, faced[2] = {false, false}, noise = false;
    Play(15000, [&] {
        Keep_Player_Alive();
        noise |= alert_enemies || noise_maker == 2;
        for (int k = 0; k < 2; ++k) {
            const object& r = sprite[riflemen[k]];
            if (r.status != STATUS_FIRE || r.fire_target != ply_id) continue;
            fired[k] = true;
            float a = std::atan2(CY(ply_id) - CY(riflemen[k]), CX(ply_id) - CX(riflemen[k]));
            faced[k] |= Convert_Angle_To_Dir(r.angle) == Convert_Angle_To_Dir(a);
        }
        return !(fired[0] && fired[1] && faced[0] && faced[1]);
    });
    EXPECT_TRUE(noise);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(fired[k]) << k;
        EXPECT_TRUE(faced[k]) << k;  // turned from the east toward him before the shot
    }
}

TEST_F(PlayWorldTest, BuddyFollowsTheSoldierAndStopsBesideHim) {
    Move_To(ply_id, 74, 20);
    buddy_health = 60;  // as the profile carries it
    ASSERT_TRUE(Spawn_A_Guy(1, 0, true, 0) == false);
    ASSERT_TRUE(Valid_Sprite(p1_buddy));
    EXPECT_EQ(sprite[p1_buddy].sector_action, ai_type::AI_BUDDY);
    ASSERT_GT(Node_Distance1(CX(p1_buddy), CY(p1_buddy), CX(ply_id), CY(ply_id)), 0.55f);
    ASSERT_TRUE(Find_Path(ply_id, Cell_Centre_X(74), Cell_Centre_Y(45)));
    bool moved = false;
    Play(20000, [&] {
        Keep_Player_Alive();
        moved |= sprite[p1_buddy].moving;
        return sprite[ply_id].moving;
    });
    ASSERT_FALSE(sprite[ply_id].moving);
    EXPECT_TRUE(moved);
    Play(5000, [] {
        Keep_Player_Alive();
        return true;
    });
    EXPECT_FALSE(sprite[p1_buddy].moving);
    EXPECT_TRUE(Is_Guy_In_Range(p1_buddy, ply_id, 0.55f));
    EXPECT_FALSE(Is_Guy_In_Range(p1_buddy, ply_id, 0.05f));  // beside him, not on him
}

TEST_F(PlayWorldTest, TravellingGroupsComeUpOffScreenOnTheFarms) {
    episode = 2;
    scene = 9;
    ASSERT_TRUE(LoadScene(2, 9, true));
    ASSERT_EQ(Level, level_id::LVL_FARMS);
    ASSERT_GT(spawn_level_number, 0);
    Move_To(ply_id, 10, 140);
    Play(1, [] { return true; });  // the latch a new game starts with is taken
    const int group = spawn_group;
    const int before = no_sprites;
    ASSERT_TRUE(Find_Path(ply_id, Cell_Centre_X(120), Cell_Centre_Y(140)));
    Play(30000, [&] {
        Keep_Player_Alive();
        return no_sprites == before && sprite[ply_id].moving;
    });
    ASSERT_GT(no_sprites, before) << "no group came";
    EXPECT_EQ(spawn_group, group + 1);
    bool marked = false;
    for (int k = 0; k < no_points; ++k) marked |= points[k].c1 == point_type::DEAD_PNT;
    EXPECT_TRUE(marked);
    for (int i = before; i < no_sprites; ++i) {
        EXPECT_EQ(sprite[i].linked_sprite, 1);
        EXPECT_GT(Node_Distance(CX(ply_id), CY(ply_id), CX(i), CY(i)), zoom_factor - 0.2f);
    }
}

TEST_F(PlayWorldTest, AMinuteOfBattleKeepsEveryUnitOnTheMapAndTheGrid) {
    // Every placed unit awake and after the soldier, who stands in the enemy camp.
    for (int k = 0; k < player_counter; ++k) {
        object& u = sprite[player_list[k]];
        if (u.type != object_kind::UNT || player_list[k] == ply_id) continue;
        if (u.status == STATUS_POSED) u.status = STATUS_IDLE;
        if (u.sector_action == ai_type::AI_NONE) u.sector_action = ai_type::AI_ATTACK;
    }
    Move_To(ply_id, 88, 100);
    std::vector<int> units;
    for (int k = 0; k < player_counter; ++k)
        if (sprite[player_list[k]].type == object_kind::UNT) units.push_back(player_list[k]);
    int firing = 0;
    const int start = TimerNow();
    Play(60000, [&] {
        Keep_Player_Alive();
        if (TimerNow() % 1000 == 0) {
            for (int u : units) {
                const object& o = sprite[u];
                const bool on_grid = World_Cell_At(CX(u), CY(u)) >= 0;
                EXPECT_TRUE(on_grid) << u << " at " << CX(u) << ", " << CY(u);
                if (!on_grid) return false;
                EXPECT_TRUE(std::isfinite(o.angle) && std::isfinite(o.x) && std::isfinite(o.y)) << u;
            }
        }
        for (int u : units) firing += sprite[u].status == STATUS_FIRE && u != ply_id;
        return true;
    });
    EXPECT_EQ(TimerNow() - start, 60000);
    EXPECT_GT(firing, 0);  // the fight was real
}

}  // namespace
