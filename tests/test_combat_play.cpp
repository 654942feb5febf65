// Combat on the generated play level, in the running game: an explosion is
// drawn from its effect sheets where it goes off, and a grenade thrown at the
// sandbag post kills and knocks back its riflemen, credits the player and
// leaves debris and smoke that expire. The explosion frame is kept as
// build/play_level_blast.tga.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/play_level_fixture.h"
#include "world/combat_local.h"

namespace {

using namespace play_level;
using namespace fx_state;

struct Recorded {
    static std::vector<int>& Exp() {
        static std::vector<int> v;
        return v;
    }
    static std::vector<int>& Drops() {
        static std::vector<int> v;
        return v;
    }
};

class CombatOnThePlayLevel : public Play_Level {
  protected:
    void SetUp() override {
        Play_Level::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Experience and loot belong to the player's code; here they are recorded.
        Recorded::Exp().clear();
        Recorded::Drops().clear();
        combat_calls.calculate_exp = [](int index, int xp) {
            if (index == ply_id) Recorded::Exp().push_back(xp);
        };
        combat_calls.spawn_pickup = [](int, int kind) { Recorded::Drops().push_back(kind); };
    }
    // Moves the player's box centre to (cx, cy) and lets the camera follow.
    static void Put_Player(float cx, float cy) {
        object& p = sprite[ply_id];
        float dx = cx - (p.w + p.box_width / 2), dy = cy - (p.z + p.box_height / 2);
        p.x += dx, p.w += dx, p.y += dy, p.z += dy;
        Run_Camera();
    }
    static int Live(int state) {
        int n = 0;
        for (int i = 0; i < no_fx; ++i)
            if (Fx[i].sector == state && !Fx[i].turn_off) ++n;
        return n;
    }
    // The units of kind GUNNER whose box centre lies in the cell (c, r).
    static int Unit_In_Cell(int c, int r) {
        for (int i = 0; i < no_sprites; ++i) {
            const object& u = sprite[i];
            if (u.type == object_kind::UNT && u.sector == unit_type::GUNNER &&
                World_Cell_At(u.w + u.box_width / 2, u.z + u.box_height / 2) == Cell_Index(c, r))
                return i;
        }
        return -1;
    }
    static float Cell_X(int c) { return c * 0.1f + 0.05f - map_startX; }
    static float Cell_Y(int r) { return r * 0.1f + 0.05f - map_startY; }
};

TEST_F(CombatOnThePlayLevel, AnExplosionDrawsItsEffectSheetsWhereItGoesOff) {
    Run_Loop(3000);  // the fade-in
    const object& p = sprite[ply_id];
    const float bx = p.w + 0.35f, by = p.z + 0.1f;
    Shell_Landed(bx, by, -1, 10, blast_kind::BLAST_STANDARD);
    std::vector<int> blast;
    for (int i = 0; i < no_fx; ++i)
        if (Fx[i].anim == 37 || Fx[i].anim == 86) blast.push_back(i);
    ASSERT_EQ(blast.size(), 2u);
    Run_Loop(60);  // into the visible list, a few cells in
    frame shot = Draw_Frame();
    ASSERT_TRUE(shot.Save_Tga(std::string(KESTROVE_RUNDIR) + "/../play_level_blast.tga"));
    for (int i : blast) Fx[i].alpha = 0.0f;
    frame without = Draw_Frame();

    rect quad = Screen_Rect(bx - 0.2f, by - 0.2f, 0.4f, 0.6f, true);
    ASSERT_GT(quad.Area(), 0);
    change c = Compare(shot, without, quad);
    EXPECT_GT(c.inside, quad.Area() / 10) << "the blast covers a good part of its quad";
    EXPECT_TRUE(quad.Inside(c.box.x0, c.box.y0, 2) && quad.Inside(c.box.x1 - 1, c.box.y1 - 1, 2))
        << "changes reach (" << c.box.x0 << "," << c.box.y0 << ")-(" << c.box.x1 << "," << c.box.y1 << ")";
    // The fireball's colours, from the effects sheet: orange and yellow.
    int fire = 0;
    for (int y = quad.y0; y < quad.y1; ++y)
        for (int x = quad.x0; x < quad.x1; ++x) {
            rgb px = shot.At(x, y);
            if (px.r > 200 && px.g > 90 && px.b < 140 && px.r > px.b + 100) ++fire;
        }
    EXPECT_GT(fire, quad.Area() / 40);
}

TEST_F(CombatOnThePlayLevel, AGrenadeAtTheSandbagPostKillsItsRiflemen) {
    const int left = Unit_In_Cell(42, 88), right = Unit_In_Cell(44, 88);
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    const float post_x = Cell_X(43), post_y = Cell_Y(88);
    // The player stands south of the post, a throw's length away, facing it.
    Put_Player(post_x, post_y - 0.48f);
    object& p = sprite[ply_id];
    p.angle = p.tar_angle = 1.5f;
    Run_Loop(200);
    mouse_row_x = 43, mouse_row_y = 88;
    const float lx0 = sprite[left].y, rx0 = sprite[right].y;
    // The hero's throw: the grenade and its shadow from the centre of his quad.
    const int before = no_fx;
    Grenade_Effects(ply_id);
    ASSERT_EQ(no_fx, before + 2);

    // Flight and fuse in the running game.
    Run_Loop(1300);
    EXPECT_EQ(Live(FX_STATE_GRENADE), 0) << "the grenade has gone off";
    for (int u : {left, right}) {
        SCOPED_TRACE(u);
        EXPECT_EQ(sprite[u].score, 0);
        EXPECT_EQ(sprite[u].status, unit_status::STATUS_DYING);
        EXPECT_EQ(sprite[u].grenaded, death_kind::DEATH_BLAST);
    }
    // Knocked away from the thrower, to the north.
    EXPECT_GT(sprite[left].y, lx0);
    EXPECT_GT(sprite[right].y, rx0);
    EXPECT_EQ(Recorded::Exp(), (std::vector<int>{8, 8}));
    EXPECT_EQ(player_kill_count, 2);
    EXPECT_EQ(Recorded::Drops(), (std::vector<int>{drop_kind::DROP_ENEMY, drop_kind::DROP_ENEMY}));
    EXPECT_GT(Live(FX_STATE_DEBRIS) + Live(FX_STATE_DEBRIS_SHADOW), 0);
    EXPECT_EQ(Live(FX_STATE_PUFF), 1);

    // Debris lands and goes; the smoke fades out.
    Run_Loop(1200);
    EXPECT_EQ(Live(FX_STATE_DEBRIS) + Live(FX_STATE_DEBRIS_SHADOW), 0);
    for (int t = 0; t < 12000; t += 20) {
        Clock_Fake_Advance(20);
        Animate(0, 1);
        Run_Fx(20);
    }
    EXPECT_EQ(Live(FX_STATE_PUFF), 0);
    EXPECT_EQ(no_fx, 0);
}

}  // namespace
