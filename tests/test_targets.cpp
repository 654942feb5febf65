// Target choice and shot timers, sight and hearing, the spawner's refusals,
// and the unit loop's indexes against the plain scans on random worlds.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "render/render.h"
#include "tests/world_fixture.h"

namespace {

using namespace world_fixture;
using namespace unit_status;
using namespace unit_type;
using namespace ai_type;

// The float nearest π/2. A target straight along +y from a unit ends with tar_angle at this value,
// as the first test shows with a target at (0, 0.3).
constexpr float UP_ANGLE = 1.5707964f;

// Each test starts with a player unit made by Player(10, 10), well away from the units the tests
// place around the origin.
class TargetTest : public World_Test {
  protected:
    void SetUp() override {
        World_Test::SetUp();
        player = Player(10, 10);
    }
    // A unit of side (0 the player's, 1 the enemy) with its box centre at (x, y).
    static int At(float x, float y, int side, int kind = GUNNER, int mode = AI_DEFEND) {
        // Every unit starts at cell (75, 75) before Put moves it. linked_sprite holds the side
        // that the target checks compare, so 0 and 1 must stay the only values used.
        int u = Unit(75, 75, mode, kind);
        sprite[u].linked_sprite = side;
        Put(u, x, y);
        return u;
    }
    // The aim is read from tar_angle, the angle the unit turns towards, not from angle, the way it
    // faces now.
    static float Aim(int u) { return sprite[u].tar_angle; }
    int player = -1;
};

TEST_F(TargetTest, FriendlyTakesTheNearestInSightOrItsOwnTargetFirst) {
    int s = At(0, 0, 0);
    int far_one = At(0.4f, 0, 1);  // ahead, listed first
    int near_one = At(0, 0.3f, 1);  // to the side, nearer
    // With no fire_target of its own, the unit picks near_one at distance 0.3 over far_one at 0.4,
    // even though far_one was listed first. So the aim goes up.
    Shoot_Test(s, 1);
    EXPECT_NEAR(Aim(s), UP_ANGLE, 1e-3);
    (void)near_one;

    // The unit is turned to face halfway, so that both units stay in its field of view. Once
    // fire_target names far_one, that target wins over the nearer one and the aim swings to 0,
    // along +x.
    sprite[s].tar_angle = sprite[s].angle = UP_ANGLE / 2;  // facing up-right: both still in sight
    sprite[s].fire_target = far_one;
    Shoot_Test(s, 1);
    EXPECT_NEAR(Aim(s), 0.0f, 1e-3);
}

TEST_F(TargetTest, EnemyWithATargetIgnoresCloserOnes) {
    int s = At(0, 0, 1);
    At(0.2f, 0, 0);
    int chosen = At(0, 0.45f, 0);
    // An enemy keeps its given target at 0.45 although another player-side unit stands at 0.2.
    // turning is set because the unit still faces angle 0, away from its target straight up.
    sprite[s].fire_target = chosen;
    Shoot_Test(s, 1);
    EXPECT_NEAR(Aim(s), UP_ANGLE, 1e-3);
    EXPECT_TRUE(sprite[s].turning);
}

TEST_F(TargetTest, WallsBlockOnlyIndoorsAndNotAtPointBlank) {
    struct row {
        bool dungeon;
        float dx;
        bool chosen;
    };
    // Each row sets up the dungeon flag and the target's distance, and says whether the target is
    // chosen. Indoors the wall on cell (76, 75) blocks at 0.16 but not at 0.14, where the target
    // counts as point blank. Outdoors it never blocks.
    const row rows[] = {{true, 0.14f, true}, {true, 0.16f, false}, {false, 0.16f, true}};
    for (const row& r : rows) {
        in_dungeon = r.dungeon;
        int s = Unit(75, 75, AI_DEFEND);
        sprite[s].linked_sprite = 1;
        sprite[s].angle = sprite[s].tar_angle = UP_ANGLE;  // facing up; the target lies to the right (in sight)
        map_col[Cell(76, 75)] = cell_code::CELL_WALL;
        int t = At(CX(s) + r.dx, CY(s), 0);
        Shoot_Test(s, 1);
        EXPECT_EQ(sprite[s].turning, r.chosen) << r.dungeon << " " << r.dx;
        EXPECT_NEAR(Aim(s), r.chosen ? 0.0f : UP_ANGLE, 1e-3) << r.dungeon << " " << r.dx;
        // The row's two units are switched off and their score zeroed, and the cells are cleared,
        // so the next row's shooter cannot see or be blocked by what this row left.
        sprite[s].turn_off = sprite[t].turn_off = true;
        sprite[s].score = sprite[t].score = 0;
        map_col[Cell(75, 75)] = map_col[Cell(76, 75)] = cell_code::CELL_FREE;
    }
}

TEST_F(TargetTest, NoTargetStraightBehind) {
    int s = At(0, 0, 1);
    // The unit faces 1.5 rad, nearly +y, and the target sits at -0.3 on y, straight behind.
    // Neither turning nor tar_angle may change.
    sprite[s].angle = sprite[s].tar_angle = 1.5f;
    At(0, -0.3f, 0);
    Shoot_Test(s, 1);
    EXPECT_FALSE(sprite[s].turning);
    EXPECT_FLOAT_EQ(Aim(s), 1.5f);
}

TEST_F(TargetTest, HeavyMortarDropsItsRoundOnThePlayer) {
    int buddy = At(0.5f, 0, 0);
    // The heavy mortar picks neither the buddy at 0.5 nor the nearest unit. It drops its one new
    // effect on the centre of the player's box.
    int s = At(0, 0, 1, UNIT_MORTAR1);
    (void)buddy;
    const int before = no_fx;
    Shoot_Test(s, 1);
    ASSERT_EQ(no_fx, before + 1);
    const object& round = Fx[before];
    const object& p = sprite[player];
    EXPECT_EQ(round.sector, fx_state::FX_STATE_MORTAR);
    EXPECT_FLOAT_EQ(round.x, p.x + p.width / 2);
    EXPECT_FLOAT_EQ(round.y, p.y + p.height / 2);
    EXPECT_EQ(sprite[s].status, STATUS_FIRE);
    EXPECT_TRUE(sprite[s].emy_shooting);
    // 3100 ms is the same all_timer that the "heavy mortar fires" row of the timer table expects.
    EXPECT_EQ(sprite[s].all_timer, Now() + 3100);
}

TEST_F(TargetTest, TankFiresAgainOnlyAfterItsShellLanded) {
    int t = At(0.45f, 0, 0);
    int s = At(0, 0, 1, UNIT_TANK);
    // When the tank fires, it records the shell's landing x from the target's centre and lets 1000
    // ms pass before the shell lands.
    Shoot_Test(s, 1);
    ASSERT_TRUE(sprite[s].bombs_away);
    EXPECT_FLOAT_EQ(sprite[s].shell_x, CX(t));
    EXPECT_EQ(sprite[s].bomb_timer, Now() + 1000);
    Clock_Fake_Advance(500);
    Put(t, 0.4f, 0.1f);
    Shoot_Test(s, 1);
    // While bombs_away holds, a second call 500 ms later leaves bomb_timer and shell_x as they
    // were, even though the target has moved to x 0.4.
    EXPECT_EQ(sprite[s].bomb_timer, Now() - 500 + 1000);
    EXPECT_FLOAT_EQ(sprite[s].shell_x, 0.45f);
    // Only clearing bombs_away, which marks the shell as landed, lets the tank fire again with a
    // fresh timer of 1000 ms.
    sprite[s].bombs_away = false;
    Shoot_Test(s, 1);
    EXPECT_TRUE(sprite[s].bombs_away);
    EXPECT_EQ(sprite[s].bomb_timer, Now() + 1000);
}

TEST_F(TargetTest, ShotTimersByStatusAndKind) {
    const int buddy = At(1, 1, 0, GUNNER, AI_BUDDY);
    p1_buddy = buddy;
    BUDDY_VITALITY = 100;
    // The player's reload on a plain shot is GUN_FIRERATE itself: the "player fires" row expects
    // 333.
    GUN_FIRERATE = 333;
    struct row {
        const char* what;
        int status, kind, who;  // who: 0 another unit, 1 the player, 2 the buddy
        int skill, score, level;
        int all, reload;  // ms from now; -1 unchanged
    };
    // K marks a timer that Rank_Timer must leave alone. Both timers are set to 7 before each call,
    // so an untouched timer still reads 7.
    const int K = -1;
    const row rows[] = {
        {"gunner fires", STATUS_FIRE, GUNNER, 0, 0, 50, 0, 320, 1000},
        {"bomber fires", STATUS_FIRE, BOMBER, 0, 0, 50, 0, 320, 2000},
        {"heavy mortar fires", STATUS_FIRE, UNIT_MORTAR1, 0, 0, 50, 0, 3100, 2000},
        {"duck fires", STATUS_FIRE, DUCK, 0, 0, 50, 0, 220, 1000},
        {"machine gunner fires", STATUS_FIRE, UNIT_MACHINE, 0, 0, 50, 0, 110, 50},
        {"shark bites", STATUS_FIRE, UNIT_SHARK, 0, 0, 50, 0, 200, 1000},
        {"player fires", STATUS_FIRE, GUNNER, 1, 0, 50, 0, 250, 333},
        {"player as chief fires", STATUS_FIRE, CHIEF, 1, 0, 50, 0, 320, 1000},
        {"player knifes", STATUS_KNIFE, GUNNER, 1, 0, 50, 0, 200, 250},
        {"unit knifes", STATUS_KNIFE, GUNNER, 0, 0, 50, 0, K, K},
        {"unit throws", STATUS_THROW, GUNNER, 0, 0, 50, 0, 100, 500},
        {"unit flinches", STATUS_HIT, GUNNER, 0, 0, 50, 0, 250, K},
        {"shield flinches", STATUS_HIT, SHIELD, 0, 0, 50, 0, 500, K},
        {"player flinches", STATUS_HIT, GUNNER, 1, 0, 50, 0, 200, K},
        {"foot shot", STATUS_FOOTSHOT, GUNNER, 0, 0, 50, 0, 2750, K},
        {"foot shot, tank boss", STATUS_FOOTSHOT, GUNNER, 0, 0, 50, level_id::LVL_TANK_BOSS, 1000, K},
        {"buddy fires", STATUS_FIRE, GUNNER, 2, 0, 50, 0, 320, 750},
        {"skilled buddy fires", STATUS_FIRE, GUNNER, 2, 2, 50, 0, 320, 600},
        {"wounded buddy fires", STATUS_FIRE, GUNNER, 2, 3, 25, 0, 320, 250},
        {"weapon up", STATUS_ALERT, GUNNER, 0, 0, 50, 0, 1000, K},
        {"heavy mortar weapon up", STATUS_ALERT, UNIT_MORTAR1, 0, 0, 50, 0, 4000, K},
        {"guard weapon up", STATUS_ALERT, UNIT_GUARD, 0, 0, 50, 0, 25, K},
        {"skilled buddy weapon up", STATUS_ALERT, GUNNER, 2, 3, 50, 0, 525, K},
        {"wounded buddy weapon up", STATUS_ALERT, GUNNER, 2, 3, 25, 0, 500, K},
        {"player weapon up", STATUS_ALERT, GUNNER, 1, 0, 50, 0, 1500, K},
    };
    const int other = At(2, 2, 1);
    for (const row& r : rows) {
        // One unit stands for each role, and the row rewrites its kind (sector), score, buddy
        // skill and level before every call. A row may therefore depend only on these fields, not
        // on what earlier rows did.
        const int u = r.who == 1 ? player : r.who == 2 ? buddy : other;
        object& o = sprite[u];
        o.sector = r.kind;
        o.score = r.score;
        st_buddy_stat1 = r.skill;
        Level = r.level;
        o.all_timer = o.reload_timer = 7;
        Rank_Timer(u, r.status);
        EXPECT_EQ(o.all_timer, r.all < 0 ? 7 : Now() + r.all) << r.what;
        EXPECT_EQ(o.reload_timer, r.reload < 0 ? 7 : Now() + r.reload) << r.what;
    }
    // The dead chief's shot runs on from its last timer, not from now.
    sprite[other].sector = UNIT_DEAD_CHIEF;
    sprite[other].all_timer = Now() - 5000;
    Rank_Timer(other, STATUS_FIRE);
    EXPECT_EQ(sprite[other].all_timer, Now() - 4830);
    EXPECT_EQ(sprite[other].reload_timer, Now() + 1000);
}

TEST_F(TargetTest, SightRangeAndFieldOfViewByKindAndMode) {
    struct row {
        const char* what;
        int kind, mode;
        float dx, dy;
        bool sees;
    };
    const row rows[] = {
        {"soldier ahead", GUNNER, AI_DEFEND, 1.1f, 0, true},
        {"soldier, too far", GUNNER, AI_DEFEND, 1.3f, 0, false},
        {"soldier, behind", GUNNER, AI_DEFEND, -0.5f, 0, false},
        {"hunter, far", GUNNER, AI_HUNT, 2.9f, 0, true},
        {"dog, behind", DOG, AI_ATTACK, -0.5f, 0, true},
        {"skeleton, behind", UNIT_SKELETON, AI_ATTACK, -0.5f, 0, true},
        {"skeleton, far", UNIT_SKELETON, AI_ATTACK, 0.9f, 0, false},
        {"shotgun, far", UNIT_SHOTGUN, AI_DEFEND, 1.1f, 0, false},
    };
    int row_y = 0;
    for (const row& r : rows) {
        // Each row sits 1.5 further along y, from -6 to 4.5, so that a row's watcher does not pick
        // up the units of its neighbours.
        float y = -6.0f + 1.5f * row_y++;
        int s = At(-4.0f, y, 1, r.kind, r.mode);
        int t = At(-4.0f + r.dx, y + r.dy, 0);
        AI_Check_For_Enemies(s);
        EXPECT_EQ(sprite[s].fire_target, r.sees ? t : -1) << r.what;
        // The pair is switched off after the row, so it cannot become a target for any later row.
        sprite[s].turn_off = sprite[t].turn_off = true;
        sprite[s].score = sprite[t].score = 0;
    }
}

TEST_F(TargetTest, SightingIsANoiseExceptForABuddyModeUnit) {
    for (int mode : {AI_BUDDY, AI_DEFEND}) {
        alert_enemies = false;
        // The mode's value shifts the pair along x, so the two passes do not place units on top of
        // each other.
        int s = At(3.0f + mode, 0, 0, GUNNER, mode);
        int t = At(3.5f + mode, 0, 1);
        AI_Check_For_Enemies(s);
        ASSERT_EQ(sprite[s].fire_target, t);
        EXPECT_EQ(alert_enemies, mode != AI_BUDDY) << mode;
        if (mode != AI_BUDDY) {
            // The noise is raised at the centre of the sighted unit, not at the unit that saw it.
            EXPECT_FLOAT_EQ(noise_x, CX(t));
            EXPECT_FLOAT_EQ(noise_y, CY(t));
        }
    }
}

TEST_F(TargetTest, MedicStopsLookingForEnemies) {
    int s = At(0, 0, 1);
    // A fallen ally with score 0 lies nearer than the enemy at 0.6. The unit turns medic, takes
    // the ally as its group_id, and gives up looking for a fire target.
    int fallen = At(0.2f, 0, 1);
    sprite[fallen].score = 0;
    sprite[fallen].status = STATUS_FALLEN;
    At(0.6f, 0, 0);  // an enemy in plain sight, later in the list
    AI_Check_For_Enemies(s);
    EXPECT_EQ(sprite[s].ai_brain, brain_mode::BRAIN_MEDIC);
    EXPECT_EQ(sprite[s].group_id, fallen);
    EXPECT_EQ(sprite[s].fire_target, -1);

    // A revived unit is never a patient again; a blown-up one never was.
    int s2 = At(3, 3, 1);
    int revived = At(3.2f, 3, 1), blown = At(3, 3.2f, 1);
    for (int p : {revived, blown}) {
        sprite[p].score = 0;
        sprite[p].status = STATUS_FALLEN;
    }
    // group_id -2 marks a revived unit and DEATH_BLAST a blown-up one. Neither of the two may make
    // s2 a medic, so its brain stays normal.
    sprite[revived].group_id = -2;
    sprite[blown].grenaded = death_kind::DEATH_BLAST;
    AI_Check_For_Enemies(s2);
    EXPECT_EQ(sprite[s2].ai_brain, brain_mode::BRAIN_NORMAL);
}

TEST_F(TargetTest, HearingGuardsEveryoneInEarshotAlertsSomeAndSparesTheNoiseMaker) {
    Level = level_id::LVL_BAY;
    std::vector<int> near;
    // 40 units are spread from x -1 to 0.95 at y 0.5, all within earshot of the noise at the
    // origin.
    for (int k = 0; k < 40; ++k) near.push_back(At(-1.0f + 0.05f * k, 0.5f, 1, GUNNER, AI_ATTACK));
    int maker = At(0, 0.2f, 1, GUNNER, AI_ATTACK);
    int deaf = At(0, 2.0f, 1, GUNNER, AI_ATTACK);  // 1.8 away
    int posed = At(0, 0.6f, 1, GUNNER, AI_ATTACK);
    sprite[posed].status = STATUS_POSED;
    sprite[posed].end_x = -99;
    noise_x = 0;
    noise_y = 0;
    // Every unit, the noise maker included, is passed to Alert_Enemies once.
    for (int u : near) Alert_Enemies(maker, u);
    for (int u : {maker, deaf, posed}) Alert_Enemies(maker, u);
    int alerted = 0;
    for (int u : near) {
        EXPECT_TRUE(sprite[u].spotted);
        // Every listener in earshot is spotted with a 12000 ms timer. Only some of them turn
        // alerted, more than 2 and fewer than 25, and each alerted unit logs exactly one
        // MSG_CHARGE message.
        EXPECT_EQ(sprite[u].spotted_timer, Now() + 12000);
        alerted += sprite[u].ai_brain == brain_mode::BRAIN_ALERTED;
    }
    EXPECT_GT(alerted, 2);
    EXPECT_LT(alerted, 25);
    EXPECT_EQ((int)Log().messages.size(), alerted);
    for (auto& m : Log().messages) EXPECT_EQ(m.second, message_id::MSG_CHARGE);
    EXPECT_FALSE(sprite[maker].spotted);
    EXPECT_FALSE(sprite[deaf].spotted);
    // A posed unit hears but walks only to noises within 0.5.
    EXPECT_TRUE(sprite[posed].spotted);
    // end_x keeps its marker -99 because the noise lies 0.6 from the posed unit, outside 0.5.
    EXPECT_EQ(sprite[posed].end_x, -99);
}

class SpawnTest : public TargetTest {
  protected:
    void SetUp() override {
        TargetTest::SetUp();
        // The player sits at the origin with the view on it at zoom 1, and every tile is spawning
        // ground. Each refusal row then removes just one condition.
        Put(player, 0, 0);
        camX = camY = 0;
        zoom_factor = 1.0f;
        for (int i = 0; i < MAP_MAX_TILES; ++i) tiles[i] = tile_id::TILE_SPAWN_GROUND_FIRST;
    }
    static int Count_Units() { return no_sprites; }
    static a_point& Add_Point(int c1, float x, float y) {
        a_point& p = points[no_points++];
        p = a_point{};
        p.c1 = c1;
        p.x = x;
        p.y = y;
        return p;
    }
};

TEST_F(SpawnTest, RefusesAndLeavesNoMark) {
    struct row {
        const char* what;
        void (*prepare)();
        int point;
    };
    const row rows[] = {
        {"no player", [] { ply_id = -1; }, -1},
        {"point out of range", [] {}, 7},
        {"negative point", [] {}, -3},
        {"the convoy", [] { Level = level_id::LVL_CONVOY; }, -1},
        {"no spawning ground", [] { std::fill(tiles, tiles + MAP_MAX_TILES, 0); }, -1},
        {"ground all taken", [] { std::fill(map_col, map_col + MAP_MAX_TILES, cell_code::CELL_OBSTACLE); }, -1},
        {"lately spawned here", [] { Add_Point(point_type::DEAD_PNT, 1.4f, 0.5f); }, -1},
    };
    for (const row& r : rows) {
        // The fixture is rebuilt for each row, so the row's prepare step is the only thing that
        // differs from a setup where spawning works.
        TearDown();
        SetUp();
        r.prepare();
        const int points_before = no_points, units_before = Count_Units();
        // Each refusal must answer false and add neither a point nor a unit. The "lately spawned
        // here" row refuses because of a DEAD_PNT mark at (1.4, 0.5).
        EXPECT_FALSE(Spawn_A_Guy(3, r.point, false, 0)) << r.what;
        EXPECT_EQ(no_points, points_before) << r.what;
        EXPECT_EQ(Count_Units(), units_before) << r.what;
    }
}

TEST_F(SpawnTest, StopsWhenTheCellsRunOutAndNeverStacks) {
    for (int i = 0; i < MAP_MAX_TILES; ++i) tiles[i] = 0;
    // Only two cells are spawning ground. A request for 3 units near the room point yields 2, each
    // on its own cell.
    tiles[Cell(40, 40)] = tiles[Cell(42, 41)] = tile_id::TILE_SPAWN_GROUND_FIRST;
    Add_Point(point_type::ROOM_PNT, Cell_Centre_X(41), Cell_Centre_Y(40));
    const int before = no_sprites;
    EXPECT_TRUE(Spawn_A_Guy(3, 0, false, 0));
    ASSERT_EQ(no_sprites, before + 2);
    std::set<int> cells;
    for (int i = before; i < no_sprites; ++i) cells.insert(Unit_Cell(i));
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(no_points, 2);  // the spawn mark beside the room point
    // The spawn leaves a DEAD_PNT mark after the room point, at index 1.
    EXPECT_EQ(points[1].c1, point_type::DEAD_PNT);
}

TEST_F(SpawnTest, TravelGroupsAppearOffScreenAheadOfThePlayer) {
    for (int round = 0; round < 20; ++round) {
        // The player's heading turns 0.7 rad each round, so groups are spawned ahead in many
        // directions.
        sprite[player].angle = round * 0.7f;
        const int before = no_sprites;
        Spawn_A_Guy(3, -1, false, 0);
        no_points = 0;  // no keep-away mark for the next round
        for (int i = before; i < no_sprites; ++i) {
            // Every spawned unit lies further from the player than zoom_factor minus 0.2, and
            // joins side 1.
            EXPECT_GT(Node_Distance(CX(player), CY(player), sprite[i].x, sprite[i].y), zoom_factor - 0.2f);
            EXPECT_EQ(sprite[i].linked_sprite, 1);
        }
    }
    EXPECT_GT(no_sprites, 20);
}

TEST_F(SpawnTest, TrapsMakeHuntersButAnswerFalse) {
    const int before = no_sprites;
    // The last argument 4 spawns hunting machine gunners. The call still answers false and leaves
    // no point.
    EXPECT_FALSE(Spawn_A_Guy(2, -1, false, 4));
    ASSERT_GT(no_sprites, before);
    for (int i = before; i < no_sprites; ++i) {
        EXPECT_EQ(sprite[i].sector, UNIT_MACHINE);
        EXPECT_EQ(sprite[i].sector_action, AI_HUNT);
    }
    EXPECT_EQ(no_points, 0);
}

// ---- The indexes against the plain scans ------------------------------------------

struct target_outcome {
    std::vector<float> numbers;
    std::vector<int> codes;
    bool operator==(const target_outcome& o) const { return numbers == o.numbers && codes == o.codes; }
};

// The seed alone decides the world. Up to 600 wall cells are placed in cells 5 to 144, the dungeon
// is used on odd seeds, units are added only on free cells with mode and kind cycling, and about
// 30% join the player's side. 60 effects cycle through five states within ±6.5/3 of the origin.
void Random_World(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-6.5f, 6.5f), unit(0, 1);
    std::uniform_int_distribution<int> cell(5, 144);
    for (int k = 0; k < 600; ++k) map_col[Cell(cell(rng), cell(rng))] = cell_code::CELL_WALL;
    in_dungeon = seed % 2;
    World_Test::Player(75, 75);
    const int modes[] = {AI_ATTACK, AI_DEFEND, AI_STAND, AI_HUNT, AI_NONE};
    const int kinds[] = {GUNNER, CHIEF, DOG, UNIT_MORTAR1, UNIT_SHOTGUN, UNIT_GUARD};
    for (int k = 0; k < 150; ++k) {
        int c = cell(rng), r = cell(rng);
        if (map_col[Cell(c, r)] != cell_code::CELL_FREE) continue;
        int u = World_Test::Unit(c, r, modes[k % 5], kinds[k % 6]);
        sprite[u].linked_sprite = unit(rng) < 0.3f ? 0 : 1;
        sprite[u].rank = 1;
        sprite[u].score = 30;
        sprite[u].angle = sprite[u].tar_angle = unit(rng) * 6.28f;
    }
    for (int k = 0; k < 60; ++k) {
        static const int states[] = {fx_state::FX_STATE_FIRE, fx_state::FX_STATE_GAS, fx_state::FX_STATE_FIRE_ROUND,
                                     fx_state::FX_STATE_PROJECTILE, fx_state::FX_STATE_PUFF};
        float x = pos(rng) / 3, y = pos(rng) / 3;
        New_FX(x, y, x, y, 0, anim_mode::ANIM_LOOP, 0.1f + unit(rng) * 0.3f, 0.1f, 0.2f, 0.2f, 2,
               fx_type::FX_EFFECT, 1.0f, -1, 2, states[k % 5], 1 + k % 100, 0, 0, 0);
    }
}

target_outcome Run_World(unsigned seed, bool indexes) {
    // The clock and the game's random generator are reset to the same values for both runs, so
    // ai_use_indexes is the only difference between them.
    Clock_Fake_Set(100000);
    Random_World(seed);
    ai_use_indexes = indexes;
    Game_Srand(seed);
    // The steps run from 1 to 7 ms so that timers fall due at uneven moments.
    for (int t = 0; t < 400; ++t) World_Test::Pass(1 + t % 7);
    target_outcome o;
    for (int i = 0; i < no_sprites; ++i) {
        const object& s = sprite[i];
        o.numbers.insert(o.numbers.end(), {s.w, s.z, s.angle, s.tar_angle, s.mov_x, s.mov_y});
        o.codes.insert(o.codes.end(), {s.score, s.status, s.fire_target, s.ai_brain, s.group_id, (int)s.spotted,
                                       s.all_timer, s.reload_timer});
    }
    for (int i = 0; i < no_fx; ++i) o.codes.insert(o.codes.end(), {Fx[i].sector, (int)Fx[i].turn_off});
    // The next draw shows whether both runs consumed the same number of random values.
    o.codes.push_back(Game_Rand());
    return o;
}

class IndexTest : public World_Test {};

TEST_F(IndexTest, SameDecisionsWithAndWithoutIndexesOnRandomWorlds) {
    for (unsigned seed : {3u, 8u, 21u}) {
        // Each run starts on a freshly set up fixture, so the indexed run leaves nothing behind
        // for the plain run.
        TearDown();
        SetUp();
        target_outcome indexed = Run_World(seed, true);
        TearDown();
        SetUp();
        target_outcome plain = Run_World(seed, false);
        EXPECT_TRUE(indexed == plain) << "seed " << seed;
        EXPECT_FALSE(indexed.codes.empty());
    }
}

TEST_F(IndexTest, EffectAndTriggerIndexesNeverMissWhatReaches) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-7.4f, 7.4f), size(0.02f, 0.6f);
    Player(75, 75);
    std::vector<int> units;
    for (int k = 0; k < 300; ++k) {
        int u = Unit(75, 75, AI_DEFEND);
        Put(u, pos(rng), pos(rng));
        units.push_back(u);
    }
    for (int k = 0; k < 120; ++k) {
        // The effects are written straight into Fx with only a kind, a square box and a position.
        // Half are fire and half are projectiles.
        object& e = Fx[no_fx++];
        e = object{};
        e.sector = k % 2 ? fx_state::FX_STATE_FIRE : fx_state::FX_STATE_PROJECTILE;
        e.box_width = e.box_height = size(rng);
        e.w = pos(rng) / 4;
        e.z = pos(rng) / 4;
    }
    for (int k = 0; k < 20; ++k) {
        // Triggers are units retyped as TRI boxes and entered in trigger_list, which is what the
        // trigger index is built from.
        int t = Unit(75, 75, AI_NONE);
        object& b = sprite[t];
        b.type = object_kind::TRI;
        b.w = pos(rng);
        b.z = pos(rng);
        b.box_width = size(rng);
        b.box_height = size(rng);
        trigger_list[trigger_counter++] = t;
    }
    // The indexes are built once here, after every unit, effect and trigger has been placed and
    // before any query.
    Index_Begin_Pass();
    int reached = 0, held = 0;
    for (int u : units) {
        const object& o = sprite[u];
        bool reach = false, inside = false;
        for (int i = 0; i < no_fx; ++i)
            reach |= Node_Distance(Box_Centre_X(Fx[i]), Box_Centre_Y(Fx[i]), CX(u), CY(u)) <
                     Fx[i].box_width / 2 + o.box_width / 2;
        for (int k = 0; k < trigger_counter; ++k) {
            const object& b = sprite[trigger_list[k]];
            inside |= CX(u) > b.w && CX(u) < b.w + b.box_width && CY(u) > b.z && CY(u) < b.z + b.box_height;
        }
        // Only misses are checked. The index may answer true where the scan finds nothing, but
        // never false where the scan finds a hit.
        if (reach) {
            EXPECT_TRUE(Fx_May_Reach(u)) << u;
        }
        if (inside) {
            EXPECT_TRUE(Trigger_May_Hold(u)) << u;
        }
        reached += reach;
        held += inside;
    }
    // These checks ensure that the random layout actually produced both hits, so the loop above
    // did not pass on nothing.
    EXPECT_GT(reached, 0);
    EXPECT_GT(held, 0);
}

}  // namespace
