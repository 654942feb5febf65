// The world update's pass and its unit loop: what each AI mode does, the
// buddy's following, the look-around, medics, bodies on ladders, the camera,
// reloads and grenade throws, off-screen spawning, the projectile cull,
// waypoint expiry, the respawn after death and a guard's call.
#include <gtest/gtest.h>

#include <cmath>

#include "hud/hud.h"
#include "net/net.h"
#include "render/render.h"
#include "tests/world_fixture.h"

namespace {

using namespace world_fixture;
using namespace unit_status;
using namespace unit_type;
using namespace ai_type;

// Gives one unit to each AI mode along row 100, two columns apart from column 100, with the player
// far off at (10, 10). After one pass, each combat mode has its combat check due 100 ms ahead and
// mode none has 0. The look-around column gives the delay in ms: 4000 for defend, buddy and hunt,
// 1000 for stand, and 0 where no look-around is set.
TEST_F(World_Test, EachModeChecksHearsAndLooksAroundAsItShould) {
    struct row {
        const char* what;
        int mode;
        bool combat, hears;
        int look;  // ms to the next look-around, 0 none
    };
    const row rows[] = {
        {"none", AI_NONE, false, false, 0},      {"attack", AI_ATTACK, true, true, 0},
        {"defend", AI_DEFEND, true, true, 4000}, {"buddy mode", AI_BUDDY, true, true, 4000},
        {"stand", AI_STAND, true, true, 1000},   {"hunt", AI_HUNT, true, true, 4000},
        {"boss", AI_BIG_BOSS, true, true, 0},
    };
    Player(10, 10);
    std::vector<int> units;
    for (size_t k = 0; k < sizeof rows / sizeof rows[0]; ++k)
        units.push_back(Unit(100 + 2 * (int)k, 100, rows[k].mode));
    // The first pass only fills the timers; no noise has been made yet.
    Pass();
    for (size_t k = 0; k < units.size(); ++k) {
        const object& u = sprite[units[k]];
        EXPECT_EQ(u.emy_shoot, rows[k].combat ? Now() + 100 : 0) << rows[k].what;
        EXPECT_EQ(u.ai_timer, rows[k].look ? Now() + rows[k].look : 0) << rows[k].what;
    }
    // Index 4 is the stand row. It comes out of the first pass already spotted and set to return
    // fire, so the hearing check below accepts spotted for stand whatever it hears.
    EXPECT_TRUE(sprite[units[4]].return_fire);
    EXPECT_TRUE(sprite[units[4]].spotted);

    // A noise among them: every mode but none hears it.
    check_timer = 0;
    // The noise sits on column 106, which is the buddy-mode unit's own cell (100 + 2 * 3), well
    // within reach of the others two columns apart.
    alert_enemies = true;
    noise_x = Cell_Centre_X(106);
    noise_y = Cell_Centre_Y(100);
    Pass();
    for (size_t k = 0; k < units.size(); ++k) {
        const object& u = sprite[units[k]];
        // Mode none hears nothing and is not stand, so its spotted flag must still be false.
        EXPECT_EQ(u.spotted, rows[k].hears || rows[k].mode == AI_STAND) << rows[k].what;
        if (rows[k].hears) {
            // A heard noise keeps the unit alerted for 12 s counted from this pass.
            EXPECT_EQ(u.spotted_timer, Now() + 12000) << rows[k].what;
        }
    }
}

// The player sits at cell (50, 50) with a box of no size at w = z = 0, and the buddy is a gunner
// in buddy mode. Distances in these tests are therefore measured between exact points.
class BuddyTest : public World_Test {
  protected:
    void SetUp() override {
        World_Test::SetUp();
        player = Player(50, 50);
        buddy = Unit(70, 50, AI_BUDDY, GUNNER, 2);
        object& p = sprite[player];
        p.box_width = p.box_height = 0;
        p.w = p.z = 0;
        distance_traveled = 0.05f;  // the follow point is the player
    }
    // Boxes of no size: their centres are exact.
    void At(float dx) {
        // Puts the buddy dx to the right of the player and resets it to a standing state before
        // each pass. The end_x value of -99 marks that no destination was given, so a pass that
        // writes end_x has sent the buddy off.
        object& b = sprite[buddy];
        b.box_width = b.box_height = 0;
        b.w = dx;
        b.z = 0;
        b.moving = false;
        b.status = STATUS_IDLE;
        b.col_timer = 0;
        b.end_x = -99;
    }
    int player = -1, buddy = -1;
};

// At exactly 0.55 from the player, the assert pins the boundary. One pass gives the buddy a
// destination within 0.051 of follow_x, which is the player's centre, and sets the next follow
// check 150 ms ahead.
TEST_F(BuddyTest, FollowsFromJustOutsideTheOuterCircleAtMostEveryHundredFiftyMs) {
    At(0.55f);
    ASSERT_EQ(Node_Distance1(CX(buddy), CY(buddy), CX(player), CY(player)), 0.55f);
    Pass();
    EXPECT_EQ(follow_timer, Now() + 150);
    EXPECT_NEAR(sprite[buddy].end_x, follow_x, 0.051f);
    EXPECT_FLOAT_EQ(follow_x, CX(player));

    // Kept out there, it asks again only once 150 ms have passed.
    int requests = 1, first = Now();
    // The buddy is put back out at 0.55 before each of 300 passes. A pass that writes end_x counts
    // as a new request and must come more than 150 ms after the previous one. Only one further
    // request is expected over the whole run.
    for (int t = 1; t <= 300; ++t) {
        At(0.55f);
        distance_traveled = 0.05f;
        Pass();
        if (sprite[buddy].end_x != -99) {
            ++requests;
            EXPECT_GT(Now() - first, 150);
            first = Now();
        }
    }
    EXPECT_EQ(requests, 2);
}

TEST_F(BuddyTest, StaysWithinTheOuterCircleAndStopsInsideTheInner) {
    // At 0.549, just inside 0.55, the buddy gets no destination, and the next follow check moves
    // out to 750 ms.
    At(0.549f);
    Pass();
    EXPECT_EQ(sprite[buddy].end_x, -99);
    EXPECT_EQ(follow_timer, Now() + 750);

    // At 0.2 from the player, a walking buddy is halted and set idle, and its col_timer is pushed
    // 100 ms ahead.
    At(0.2f);
    sprite[buddy].moving = true;
    sprite[buddy].status = STATUS_WALK;
    Pass();
    EXPECT_FALSE(sprite[buddy].moving);
    EXPECT_EQ(sprite[buddy].status, STATUS_IDLE);
    EXPECT_EQ(sprite[buddy].col_timer, Now() + 100);
}

// While buddy_in_water holds, a pass leaves emy_shoot at 0. Once the flag is cleared, the next
// pass books the combat check 100 ms ahead as usual.
TEST_F(BuddyTest, MakesNoCombatCheckInDeepWater) {
    At(0.3f);
    buddy_in_water = true;
    crouch_timer = Now() + 100000;  // no deep-water check to end it
    Pass();
    EXPECT_EQ(sprite[buddy].emy_shoot, 0);
    buddy_in_water = false;
    Pass();
    EXPECT_EQ(sprite[buddy].emy_shoot, Now() + 100);
}

// Reseeding with 42 before the pass makes the pass draw the same numbers recorded in draws. The
// test expects unit a to use the first draw and unit b the third. Each direction is draw % 6 - 3
// radians, in -3..2; a draw of 17, for example, gives 2. The goal lies 2 units away along that
// angle, measured from the box centre in x and from o.y in y.
TEST_F(World_Test, UnitsIdleInTheSameMillisecondDrawTheirOwnDirections) {
    Player(10, 10);
    int a = Unit(80, 80, AI_DEFEND), b = Unit(120, 120, AI_DEFEND);
    Game_Srand(42);
    int draws[4];
    for (int& d : draws) d = Game_Rand();
    Game_Srand(42);
    Pass();
    const int expect[2] = {draws[0] % 6 - 3, draws[2] % 6 - 3};
    int k = 0;
    for (int u : {a, b}) {
        const object& o = sprite[u];
        EXPECT_FLOAT_EQ(o.mov_x, Box_Centre_X(o) + 2 * std::cos((float)expect[k]));
        EXPECT_FLOAT_EQ(o.mov_y, o.y + 2 * std::sin((float)expect[k]));
        ++k;
    }
    // The next look-around: 4 s later, or 1 s later while on alert.
    EXPECT_EQ(sprite[a].ai_timer, Now() + 4000);
    // Puts b on alert for a long time and clears its look-around timer, so this pass looks around
    // again and books the next one only 1 s ahead.
    sprite[b].spotted = true;
    sprite[b].spotted_timer = Now() + 100000;
    sprite[b].ai_timer = 0;
    Pass();
    EXPECT_EQ(sprite[b].ai_timer, Now() + 1000);
}

// Each row pairs a patient with a medic that already holds it, in columns 4 apart. Both timers are
// pushed far ahead, so the pass only decides whether the medic keeps its patient or drops back to
// a normal brain with group_id -1. Dying, pleading and fallen patients are kept.
TEST_F(World_Test, MedicKeepsOrGivesUpItsPatient) {
    struct row {
        const char* what;
        int status, score;
        bool keeps;
    };
    const row rows[] = {
        {"still dying", STATUS_DYING, 0, true},      {"pleading", STATUS_MERCY, 5, true},
        {"fallen", STATUS_FALLEN, 0, true},          {"blown to a corpse", STATUS_CORPSE, 0, false},
        {"removed", STATUS_REMOVED, 0, false},       {"on its feet", STATUS_IDLE, 20, false},
    };
    Player(10, 10);
    int column = 40;
    for (const row& r : rows) {
        int patient = Unit(column, 120, AI_DEFEND), medic = Unit(column, 110, AI_DEFEND);
        column += 4;
        sprite[patient].status = r.status;
        sprite[patient].score = r.score;
        sprite[patient].all_timer = Now() + 100000;
        sprite[medic].ai_brain = brain_mode::BRAIN_MEDIC;
        sprite[medic].group_id = patient;
        sprite[medic].ai_timer = Now() + 100000;  // no revival in this pass
        Pass();
        EXPECT_EQ(sprite[medic].group_id, r.keeps ? patient : -1) << r.what;
        EXPECT_EQ(sprite[medic].ai_brain, r.keeps ? brain_mode::BRAIN_MEDIC : brain_mode::BRAIN_NORMAL) << r.what;
    }
}

// The medic's look-around timer is left unset, so its first pass revives the fallen patient. The
// patient stands idle and spotted with group_id -2, and the medic turns alerted and lets go of it.
TEST_F(World_Test, MedicRevivesAtItsLookAround) {
    Player(10, 10);
    int patient = Unit(60, 60, AI_DEFEND), medic = Unit(61, 60, AI_DEFEND);
    sprite[patient].status = STATUS_FALLEN;
    sprite[patient].score = 0;
    sprite[patient].all_timer = Now() + 100000;
    sprite[medic].ai_brain = brain_mode::BRAIN_MEDIC;
    sprite[medic].group_id = patient;
    Pass();
    EXPECT_EQ(sprite[patient].status, STATUS_IDLE);
    EXPECT_TRUE(sprite[patient].spotted);
    EXPECT_EQ(sprite[patient].group_id, -2);
    EXPECT_EQ(sprite[medic].ai_brain, brain_mode::BRAIN_ALERTED);
    EXPECT_EQ(sprite[medic].group_id, -1);
}

// Ladder tiles fill column 80 from row 50 to row 60, and the fallen body starts at row 58. A 10 ms
// pass lowers both y and z by 0.01, which is 0.001 per ms.
TEST_F(World_Test, BodyOnALadderSlidesDownAndStopsWhereTheLadderEnds) {
    Player(10, 10);
    for (int r = 50; r <= 60; ++r) tiles[Cell(80, r)] = tile_id::TILE_LADDER;
    int body = Unit(80, 58, AI_DEFEND);
    sprite[body].score = 0;
    sprite[body].status = STATUS_FALLEN;
    sprite[body].on_ladder = true;
    float y0 = sprite[body].y, z0 = sprite[body].z;
    Pass(10);
    EXPECT_NEAR(sprite[body].y, y0 - 0.01f, 1e-5);
    EXPECT_NEAR(sprite[body].z, z0 - 0.01f, 1e-5);
    Pass(150);  // a stalled pass moves nothing
    EXPECT_NEAR(sprite[body].y, y0 - 0.01f, 1e-5);
    // 200 passes of 10 ms could slide the body 2.0 units, far more than the ladder. The body must
    // leave the ladder no lower than row 50, where the row is (CY + map_startY) * 10, so cells are
    // a tenth of a unit.
    for (int t = 0; t < 200; ++t) Pass(10);
    EXPECT_FALSE(sprite[body].on_ladder);
    int row = (int)((CY(body) + map_startY) * 10);
    EXPECT_GE(row, 50);
    EXPECT_GT(sprite[body].y, Cell_Centre_Y(0));
}

// AI(0) and AI(1) start from the same camera and must give the same camera, so an elapsed time of
// zero is run as 1 ms.
TEST_F(World_Test, CameraTreatsNoTimeAsOneMsAndNeverLeavesTheMap) {
    int p = Player(20, 20);
    zoom_factor = 1.0f;
    sc_ratio = 0.75f;
    camX = camY = 0;
    AI(0);
    float x0 = camX, y0 = camY;
    EXPECT_NE(x0, 0.0f);
    camX = camY = 0;
    AI(1);
    EXPECT_FLOAT_EQ(camX, x0);
    EXPECT_FLOAT_EQ(camY, y0);

    // A player in the map's corners: the view stops at the edge.
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of corner picks the sign of x and bit 1 the sign of y; corner 3 puts the player at
        // (7.4, 7.4).
        Put(p, corner & 1 ? 7.4f : -7.4f, corner & 2 ? 7.4f : -7.4f);
        // 3000 passes of 20 ms give the camera 60 s to settle. The bounds keep zoom_factor (scaled
        // by sc_ratio in y) between the view centre and either map edge.
        for (int t = 0; t < 3000; ++t) Pass(20);
        EXPECT_LE(camX, map_startX - zoom_factor + 1e-4f);
        EXPECT_GE(camX, zoom_factor - 0.05f * MAP_WIDTH - 1e-4f);
        EXPECT_LE(camY, map_startY - zoom_factor * sc_ratio + 1e-4f);
        EXPECT_GE(camY, zoom_factor * sc_ratio - 0.05f * MAP_HEIGHT - 1e-4f);
    }
}

class PlayerActions : public World_Test {
  protected:
    // Clears all four inventory arrays, so that no slot carries weapons, ammo or clips from an
    // earlier test.
    void SetUp() override {
        World_Test::SetUp();
        player = Player(50, 50);
        for (int k = 0; k < INV_SLOTS; ++k)
            player_inv[k] = player_inv_value[k] = player_inv_value1[k] = player_inv_value2[k] = 0;
    }
    // Makes slot the current weapon holding item with clip rounds loaded, and starts a reload
    // whose time is now.
    void Reload(int slot, int item, int clip, int capacity) {
        current_weapon = slot;
        player_inv[slot] = item;
        player_inv_value2[slot] = clip;
        GUN_CAPACITY = capacity;
        reloading = true;
        ply_reload_timer = Now();
    }
    int player = -1;
};

// How the clip is filled is the weapons' own rule; the pass owns when.
TEST_F(PlayerActions, AReloadCompletesOnlyOnceItsTimeHasPassed) {
    using namespace item_kind;
    // Slot 3 holds 40 rifle rounds, with the right rifle in slot 1 and the left in slot 0. While
    // the reload timer is 500 ms ahead, a pass changes nothing. Once it is due, both rifle slots
    // fill to the stats capacity and the ammo drops by it; a capacity of 30, for example, leaves
    // 10.
    player_inv[3] = ITEM_RIFLE_AMMO;
    player_inv_value[3] = 40;
    Reload(1, ITEM_RIFLE_RIGHT, 0, 10);
    player_inv[0] = ITEM_RIFLE_LEFT;
    const int capacity = (int)Get_Weapon_Stats(1, 4);
    ASSERT_GT(capacity, 0);
    ply_reload_timer = Now() + 500;
    Pass();
    EXPECT_TRUE(reloading);
    EXPECT_EQ(player_inv_value2[1], 0);
    EXPECT_EQ(player_inv_value[3], 40);

    ply_reload_timer = Now();
    Pass();
    EXPECT_FALSE(reloading);
    EXPECT_EQ(player_inv_value2[1], capacity);
    EXPECT_EQ(player_inv_value2[0], capacity) << "both cells carry the clip";
    EXPECT_EQ(player_inv_value[3], 40 - capacity);
    EXPECT_EQ(weapon_type, ITEM_RIFLE);
}

// A grenade slot with two left is thrown twice. Each throw clears the request, sets the throw
// status and adds two effects. After the first throw one grenade is left and the weapon stays
// selected. The second throw wipes all four slot values and drops the selection to -1, with one
// grenade check and one inventory update logged across both passes.
TEST_F(PlayerActions, ThrowingTheLastGrenadeEmptiesItsSlotAtOnce) {
    using namespace item_kind;
    player_inv[2] = ITEM_GRENADE_INV;
    player_inv_value[2] = 2;
    player_inv_value1[2] = 3;
    player_inv_value2[2] = 4;
    current_weapon = 2;
    sprite[player].score = 50;
    for (int left : {1, 0}) {
        throw_grenade = true;
        sprite[player].status = STATUS_IDLE;
        // Clearing reload_timer before each pass lets the second throw follow the first at once.
        sprite[player].reload_timer = 0;
        int fx_before = no_fx;
        Pass();
        EXPECT_FALSE(throw_grenade);
        EXPECT_EQ(sprite[player].status, STATUS_THROW);
        EXPECT_EQ(no_fx, fx_before + 2);  // the grenade and its shadow
        if (left) {
            EXPECT_EQ(player_inv_value[2], left);
            EXPECT_EQ(current_weapon, 2);
        }
    }
    EXPECT_EQ(current_weapon, -1);
    EXPECT_EQ(player_inv[2], 0);
    EXPECT_EQ(player_inv_value[2], 0);
    EXPECT_EQ(player_inv_value1[2], 0);
    EXPECT_EQ(player_inv_value2[2], 0);
    EXPECT_EQ(Log().grenade_checks, 1);
    EXPECT_EQ(Log().inventories, 1);
}

class TravelSpawn : public World_Test {
  protected:
    // The camera is centred on the player, every tile is spawning ground, and the spawn level is
    // 2.
    void SetUp() override {
        World_Test::SetUp();
        player = Player(75, 75);
        camX = -CX(player);
        camY = -CY(player);
        zoom_factor = 1.0f;
        sc_ratio = 0.75f;
        camX_OFFSET = camY_OFFSET = 0;
        for (int i = 0; i < MAP_MAX_TILES; ++i) tiles[i] = tile_id::TILE_SPAWN_GROUND_FIRST;
        spawn_level_number = 2;
    }
    // Counts the units in player_list; the player counts as one, so 1 means nothing was spawned.
    int Units() const {
        int n = 0;
        for (int k = 0; k < player_counter; ++k) n += sprite[player_list[k]].type == object_kind::UNT;
        return n;
    }
    int player = -1;
};

// On each listed level, 20 passes with 5 units of travel spawn no unit, add no point and spend
// none of the distance.
TEST_F(TravelSpawn, NothingSpawnsOnTheQuietLevels) {
    using namespace level_id;
    for (int level : {LVL_BASE, LVL_TRAINING, LVL_TEST, LVL_ROADWAY, LVL_ORCHARD, LVL_BOOT_ROAD, LVL_BEACH_ROAD,
                      LVL_AIRFIELD, LVL_CASTLEROOF}) {
        Level = level;
        distance_traveled = 5.0f;
        for (int t = 0; t < 20; ++t) Pass();
        EXPECT_EQ(Units(), 1) << level;
        EXPECT_EQ(no_points, 0) << level;
        EXPECT_FLOAT_EQ(distance_traveled, 5.0f) << level;
    }
}

// With no spawning ground, the spawn fails and the distance of 1.5 is kept for the next try.
TEST_F(TravelSpawn, FailedSpawnKeepsTheDistanceAndAPlacedGroupStartsTheNext) {
    Level = level_id::LVL_SUPPLIES;
    for (int i = 0; i < MAP_MAX_TILES; ++i) tiles[i] = 0;  // no spawning ground
    distance_traveled = 1.5f;
    Pass();
    EXPECT_FLOAT_EQ(distance_traveled, 1.5f);
    EXPECT_EQ(spawn_group, 0);

    for (int i = 0; i < MAP_MAX_TILES; ++i) tiles[i] = tile_id::TILE_SPAWN_GROUND_FIRST;
    // Ordinary groups draw 0 or 1 unit; a draw of none places nothing and is
    // tried again, so walk on until a group comes.
    for (int t = 0; t < 200 && spawn_group == 0; ++t) Pass();
    // A placed group uses up the distance, adds one unit and leaves a DEAD_PNT point whose score
    // is 480000 ms ahead. The new unit stands at least zoom_factor - 0.1 from the player, outside
    // the view.
    ASSERT_EQ(spawn_group, 1);
    EXPECT_FLOAT_EQ(distance_traveled, 0.0f);
    EXPECT_EQ(Units(), 2);
    ASSERT_EQ(no_points, 1);
    EXPECT_EQ(points[0].c1, point_type::DEAD_PNT);
    EXPECT_EQ(points[0].score, Now() + 480000);
    // The new unit stands off screen.
    const object& u = sprite[player_list[player_counter - 1]];
    EXPECT_GT(Node_Distance(CX(player), CY(player), Box_Centre_X(u), Box_Centre_Y(u)), zoom_factor - 0.1f);
}

// The player's zero-size box sits at the origin, and each effect lies dx along x from it. A
// projectile is culled at exactly 1.0 and kept at 0.999; muzzle and aimed effects past 1 are
// culled too. A grenade 3.0 away is kept. A cull shows as turn_off set.
TEST_F(World_Test, FarProjectilesGoFromOneUnitAway) {
    int p = Player(75, 75);
    object& me = sprite[p];
    me.box_width = me.box_height = 0;
    me.w = me.z = 0;
    struct row {
        int state;
        float dx;
        bool culled;
    };
    const row rows[] = {{fx_state::FX_STATE_PROJECTILE, 1.0f, true},   {fx_state::FX_STATE_PROJECTILE, 0.999f, false},
                        {fx_state::FX_STATE_MUZZLE, 1.5f, true},        {fx_state::FX_STATE_AIMED, 1.2f, true},
                        {fx_state::FX_STATE_GRENADE, 3.0f, false}};
    for (const row& r : rows) {
        object& e = Fx[no_fx++];
        e = object{};
        e.sector = r.state;
        e.x = r.dx;
        e.y = 0;
    }
    Pass();
    for (int i = 0; i < no_fx; ++i) EXPECT_EQ(Fx[i].turn_off, rows[i].culled) << i;
}

TEST_F(World_Test, ExpiredMarksGoAndLaterPointsMoveDownWhole) {
    Player(10, 10);
    const int now = Now() + 1;  // the pass below runs at this time
    // anim tags each point, and anim_state and x are set from it, so the check below can see that
    // each point moved as a whole record.
    auto point = [](int c1, int score, int anim) {
        a_point& p = points[no_points++];
        p = a_point{};
        p.c1 = c1;
        p.score = score;
        p.anim = anim;
        p.anim_state = anim + 1;
        p.x = (float)anim;
    };
    point(point_type::DEAD_PNT, now, 10);          // expires this millisecond
    point(point_type::PATROL_PNT, 0, 20);          // untimed
    point(point_type::LIGHT_PNT, now + 1, 30);     // not yet
    point(point_type::LIGHT_PNT, now - 5, 40);     // expired
    point(point_type::PATROL_PNT, 0, 50);
    // Points with score 0 never expire; a score at or before the pass time does. Points 10 and 40
    // go, 30 stays one ms early, and 20, 30 and 50 close up in order.
    Pass();
    ASSERT_EQ(no_points, 3);
    const int left[3] = {20, 30, 50};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(points[k].anim, left[k]);
        EXPECT_EQ(points[k].anim_state, left[k] + 1);
        EXPECT_FLOAT_EQ(points[k].x, (float)left[k]);
    }
}

// The host respawns a dead player twice, once with three points and once with none. Each pass
// moves the game to GAME_RESTARTING, restores PLY_VITALITY and clears ply_dead. With points, the
// box centre lands on one point's x (-2, -1 or 0); with none, the player stays where it was.
TEST_F(World_Test, NetworkRespawnUsesOnlyThePointsTheSceneHas) {
    int p = Player(75, 75);
    dm_game = net_role::NET_HOST;
    no_game_kills = 100;
    for (int have : {3, 0}) {
        no_points = have;
        for (int k = 0; k < have; ++k) {
            points[k] = a_point{};
            points[k].x = -2.0f + k;
            points[k].y = 1.0f;
        }
        const float x0 = sprite[p].x;  // a point to stand on becomes the box centre
        sprite[p].score = 0;
        ply_dead = true;
        game_condition = game_condition_code::GAME_PLAYER_DEAD;
        reset_map_timer = Now();
        Pass();
        EXPECT_EQ(game_condition, game_condition_code::GAME_RESTARTING);
        EXPECT_EQ(sprite[p].score, PLY_VITALITY);
        EXPECT_FALSE(ply_dead);
        if (have) {
            bool on_one = false;
            for (int k = 0; k < have; ++k) on_one |= std::fabs(CX(p) - points[k].x) < 1e-5f;
            EXPECT_TRUE(on_one) << CX(p);
        } else {
            EXPECT_FLOAT_EQ(CX(p), x0);
        }
    }
    // No restart is logged, so the network respawn never reloads the scene.
    EXPECT_EQ(Log().restarts, 0);
}

// The guard is held alert on the player for 1000 passes, with every timer pushed far ahead each
// time. Only one charge call from it is logged, and the guard ends spotted with its goal on the
// player's centre.
TEST_F(World_Test, ChasingGuardCallsOncePerChase) {
    int p = Player(60, 60);
    int guard = Unit(80, 60, AI_ATTACK, UNIT_GUARD);
    for (int t = 0; t < 1000; ++t) {
        sprite[guard].status = STATUS_ALERT;
        sprite[guard].fire_target = p;
        sprite[guard].all_timer = Now() + 100000;
        sprite[guard].emy_shoot = Now() + 100000;  // no combat check
        Pass();
    }
    int calls = 0;
    for (auto& m : Log().messages) calls += m.first == guard && m.second == message_id::MSG_CHARGE_GUARD;
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sprite[guard].spotted);
    EXPECT_FLOAT_EQ(sprite[guard].mov_x, CX(p));
}

// A unit alerted on a player 1.2 away, out of its reach, keeps walking if it was moving and
// otherwise goes idle. The moving round uses row 84 and the standing round row 80.
TEST_F(World_Test, AlertUnitOutOfReachWalksOnOrIdles) {
    int p = Player(60, 60);
    Put(p, 0.0f, 0.0f);
    for (bool moving : {true, false}) {
        int u = Unit(80, 80 + 4 * moving, AI_ATTACK);
        Put(u, 1.2f, 0.0f);
        sprite[u].status = STATUS_ALERT;
        sprite[u].fire_target = p;
        sprite[u].moving = moving;
        sprite[u].all_timer = Now() + 100000;
        sprite[u].emy_shoot = Now() + 100000;
        Pass();
        EXPECT_EQ(sprite[u].status, moving ? STATUS_WALK : STATUS_IDLE) << moving;
        sprite[u].turn_off = true;  // out of the next round
        sprite[u].score = 0;
    }
}

}  // namespace

namespace {

using namespace world_fixture;

// Player regeneration follows st_regen and the buddy's follows 3 - level. A level of 1, 2 or 3
// heals once per pass, with the next heal 1500, 1000 or 500 ms ahead; level 0 heals nothing. At
// level 1, for example, the player waits 1500 ms and the buddy, at level 2, 1000 ms.
TEST_F(World_Test, RegenerationTicksByLevelForThePlayerAndTheBuddy) {
    int p = Player(40, 40);
    int b = Unit(60, 60, ai_type::AI_BUDDY, unit_type::GUNNER, 2);
    const int periods[4] = {0, 1500, 1000, 500};
    for (int level = 0; level <= 3; ++level) {
        st_regen = level;
        st_buddy_regen = 3 - level;
        sprite[p].heal_timer = sprite[b].heal_timer = 0;
        Log().healed.clear();
        Pass();
        int player_heals = 0, buddy_heals = 0;
        for (int i : Log().healed) player_heals += i == p, buddy_heals += i == b;
        EXPECT_EQ(player_heals, level ? 1 : 0) << level;
        EXPECT_EQ(buddy_heals, level < 3 ? 1 : 0) << level;
        if (level) {
            EXPECT_EQ(sprite[p].heal_timer, Now() + periods[level]) << level;
        }
        if (level < 3) {
            EXPECT_EQ(sprite[b].heal_timer, Now() + periods[3 - level]) << level;
        }
    }
    // Nothing while the soldier is dead.
    st_regen = st_buddy_regen = 3;
    // Both levels are at the top and both timers are due, yet with the player dead neither the
    // player nor the buddy heals.
    sprite[p].heal_timer = sprite[b].heal_timer = 0;
    ply_dead = true;
    Log().healed.clear();
    Pass();
    EXPECT_TRUE(Log().healed.empty());
}

}  // namespace
