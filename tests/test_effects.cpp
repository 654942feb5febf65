// Effect creation, the effect loop and the effect recipes on the fake clock.
#include <cmath>

#include "tests/test_combat_fixture.h"

using namespace fx_state;
using namespace fx_type;
using combat_fixture::Service_Log;

namespace {

// Builds on the combat fixture; the two helpers wrap New_FX with fixed sizes so tests vary only
// position, state, animation mode and item code.
class Effects : public combat_fixture::Combat {
  protected:
    // A plain looping effect (it never ends by itself).
    static bool Plain(float x = 0.0f, int state = FX_STATE_PLAIN, int anim_state = anim_mode::ANIM_LOOP) {
        // Returns New_FX's result, which is false when no record could be made.
        return New_FX(x, 0, x, 0, 1, anim_state, 0.1f, 0.1f, 0.1f, 0.1f, 2, FX_EFFECT, 1.0f, 0, 0, state, -1, 2, 0, 0);
    }
    static bool Item(float x, float y, int code, int value = 3) {
        // Drops an FX_ITEM at (x, y) with the given item code and value; the item tests below
        // check where it ends up.
        return New_FX(x, y, x, y, 0, 2, 0.1f, 0.1f, 0.1f, 0.1f, 3, FX_ITEM, 1.0f, value, code, 0, -1, 2, 0, 0);
    }
    // The world point at the centre of cell (c, r).
    static float Cx(int c) { return c * 0.1f + 0.05f - map_startX; }
    // Cx(50) is 50 * 0.1 + 0.05 = 5.05 minus map_startX, the middle of column 50; Cy does the same
    // for rows.
    static float Cy(int r) { return r * 0.1f + 0.05f - map_startY; }
};

TEST_F(Effects, AFullArrayCreatesNothingAndSaysSo) {
    // Fills every effect slot.
    for (int i = 0; i < MAX_FX; ++i) ASSERT_TRUE(Plain());
    EXPECT_EQ(no_fx, MAX_FX);
    // The call after MAX_FX records returns false and leaves the count unchanged.
    EXPECT_FALSE(Plain());
    EXPECT_EQ(no_fx, MAX_FX);
}

TEST_F(Effects, AReusedSlotKeepsNothingOfItsLastOccupant) {
    // Stale values planted in slot 0 must not survive New_FX reusing it; sparkle_timer and
    // tile_row start at -1 rather than 0.
    Fx[0].action_timer = 12345;
    Fx[0].node_count = 9;
    Fx[0].flash_target = true;
    ASSERT_TRUE(Plain());
    EXPECT_EQ(Fx[0].action_timer, 0);
    EXPECT_EQ(Fx[0].node_count, 0);
    EXPECT_FALSE(Fx[0].flash_target);
    EXPECT_EQ(Fx[0].sparkle_timer, -1);
    EXPECT_EQ(Fx[0].tile_row, -1);
}

TEST_F(Effects, AnItemLiesOnAFreeNeighbourNeverItsOwnCell) {
    float x = Cx(50), y = Cy(50);
    // Eight drops on one cell fill its eight neighbours.
    for (int k = 0; k < 8; ++k) ASSERT_TRUE(Item(x, y, item_kind::ITEM_BEANS));
    std::vector<int> cells;
    for (int i = 0; i < 8; ++i) {
        // tile_row holds the cell as r * MAP_HEIGHT + c, and the drop cell itself is never chosen.
        EXPECT_NE(Fx[i].tile_row, 50 * MAP_HEIGHT + 50);
        EXPECT_FALSE(Fx[i].mouseover);
        EXPECT_TRUE(Fx[i].grab_switch);
        EXPECT_FLOAT_EQ(Fx[i].width, 0.1f);
        int c = Fx[i].tile_row % MAP_HEIGHT, r = Fx[i].tile_row / MAP_HEIGHT;
        EXPECT_LE(std::abs(c - 50), 1);
        EXPECT_LE(std::abs(r - 50), 1);
        // x lies on the chosen cell's left edge (no +0.05), unlike the cell centre passed in.
        EXPECT_NEAR(Fx[i].x, c * 0.1f - map_startX, 1e-5);
        // Each drop takes a neighbour no earlier drop took.
        for (int other : cells) EXPECT_NE(other, Fx[i].tile_row);
        cells.push_back(Fx[i].tile_row);
    }
    // All eight taken: the ninth is kept hidden and the drop fails.
    EXPECT_FALSE(Item(x, y, item_kind::ITEM_BEANS));
    // The failed ninth drop still occupies a record, hidden through mouseover, so no_fx counts it.
    EXPECT_EQ(no_fx, 9);
    EXPECT_TRUE(Fx[8].mouseover);
    EXPECT_EQ(Fx[8].type, FX_ITEM);
}

TEST_F(Effects, WallsWaterAndTheBorderRowsHoldNoItem) {
    // Dropped in row 2: rows 1 and 2 never hold items, row 3 is wall, water, wall.
    map_col[3 * MAP_HEIGHT + 9] = cell_code::CELL_WALL;
    map_col[3 * MAP_HEIGHT + 10] = cell_code::CELL_WATER;
    map_col[3 * MAP_HEIGHT + 11] = cell_code::CELL_WALL;
    // All three row-3 neighbours are blocked and rows 1 and 2 are barred, so no cell is free and
    // the drop fails.
    EXPECT_FALSE(Item(Cx(10), Cy(2), item_kind::ITEM_GOLD));
    map_col[3 * MAP_HEIGHT + 11] = cell_code::CELL_FREE;
    // Freeing (11, 3) makes it the only candidate; record 1 takes it because the failed drop left
    // record 0 behind.
    EXPECT_TRUE(Item(Cx(10), Cy(2), item_kind::ITEM_GOLD));
    EXPECT_EQ(Fx[1].tile_row, 3 * MAP_HEIGHT + 11);
    // The grid's first and last columns never hold one either.
    for (int r = 49; r <= 51; ++r) map_col[r * MAP_HEIGHT + 1] = cell_code::CELL_WALL;
    // Column 0 is a border column and walls fill column 1 in rows 49 to 51, leaving no cell for
    // the drop.
    EXPECT_FALSE(Item(Cx(0), Cy(50), item_kind::ITEM_GOLD));
}

TEST_F(Effects, AnEquippedItemDropsLooseAndEmptiesItsSlot) {
    current_weapon = 4;
    // The "was equipped" code is stored as the plain item and the matching equipment slot is
    // emptied to -1.
    ASSERT_TRUE(Item(Cx(40), Cy(40), item_kind::ITEM_RIFLE_WAS_EQUIPPED));
    EXPECT_EQ(Fx[0].item_type, item_kind::ITEM_RIFLE);
    EXPECT_EQ(current_weapon, -1);
    current_helmet = 2;
    ASSERT_TRUE(Item(Cx(40), Cy(40), item_kind::ITEM_HELMET_WAS_EQUIPPED));
    EXPECT_EQ(Fx[1].item_type, item_kind::ITEM_HELMET);
    EXPECT_EQ(current_helmet, -1);
    // No room: the code and the slot stay as they were.
    for (int r = 59; r <= 61; ++r)
        for (int c = 59; c <= 61; ++c) map_col[r * MAP_HEIGHT + c] = cell_code::CELL_WALL;
    current_weapon = 5;
    // When no neighbour is free, the weapon slot keeps 5.
    EXPECT_FALSE(Item(Cx(60), Cy(60), item_kind::ITEM_RIFLE_WAS_EQUIPPED));
    EXPECT_EQ(current_weapon, 5);
}

TEST_F(Effects, ASaleItemStaysWhereAskedWithItsCodeAndHalfItsBox) {
    // A sale item keeps its exact position, item code and last argument 6 in value2; box_width 0.1
    // is half the 0.2 first size passed.
    ASSERT_TRUE(New_FX(0.33f, 0.44f, 0.3f, 0.4f, 0, 2, 0.2f, 0.1f, 0.12f, 0.12f, 3, FX_SALE_ITEM, 1.0f, 2,
                       item_kind::ITEM_RIFLE_WAS_EQUIPPED, 0, -1, 2, 1, 6));
    const object& e = Fx[0];
    EXPECT_FLOAT_EQ(e.x, 0.33f);
    EXPECT_FLOAT_EQ(e.y, 0.44f);
    EXPECT_EQ(e.item_type, item_kind::ITEM_RIFLE_WAS_EQUIPPED);
    EXPECT_FLOAT_EQ(e.box_width, 0.1f);
    // Its tile_row is the cell under the given point itself, not a neighbour.
    EXPECT_EQ(e.tile_row, World_Cell_At(0.33f, 0.44f));
    EXPECT_EQ(e.value2, 6);
}

TEST_F(Effects, AProjectileWithoutATargetAimsAtTheOrigin) {
    Unit(3, unit_type::UNIT_DEAD_CHIEF, 1.0f, 1.0f).angle = 0.0f;  // facing right
    ASSERT_TRUE(New_FX(1.0f, 1.0f, 1.0f, 1.0f, 1, 2, 0.05f, 0.05f, 0.1f, 0.1f, 2, FX_EFFECT, 1.0f, -1, 1,
                       FX_STATE_PROJECTILE, 3, 2, 0, 0));
    const object& e = Fx[0];
    EXPECT_FLOAT_EQ(e.box_width, 0.1f);
    float cx = e.w + e.box_width / 2, cy = e.z + e.box_height / 2;
    // With no target the spin points from the box centre (w plus half the width, z plus half the
    // height) towards (0, 0).
    EXPECT_NEAR(e.spin, std::atan2(-cy, -cx), 1e-5);
    EXPECT_EQ(e.sector_action, 1);
    // value records the shooter's facing, RIGHT for angle 0.
    EXPECT_EQ(e.value, direction_code::RIGHT);
}

TEST_F(Effects, TheLocalPlayersGrenadeAimsAtTheMouseCellOthersFlyAlongTheirFacing) {
    combat_fixture::Combat::Player(0, 0.0f, 0.0f);
    object& gunner = Unit(1, unit_type::GUNNER, 0.5f, 0.5f);
    gunner.angle = 1.2f;
    mouse_row_x = 80, mouse_row_y = 90;
    New_FX(0, 0, 0, 0, 0, 2, 0.05f, 0.05f, 0.2f, 0.2f, 0, FX_EFFECT, 1.0f, -1, 2, FX_STATE_GRENADE, 0, 27, 0, 0);
    const object& g = Fx[0];
    float ax = Cx(80), ay = Cy(90);
    // The local player's grenade spins towards the centre of the mouse cell (80, 90), worked out
    // with Cx and Cy.
    EXPECT_NEAR(g.spin, std::atan2(ay - g.y, ax - g.x), 1e-5);
    EXPECT_EQ(g.priority, 2);
    EXPECT_FLOAT_EQ(g.width, 0.05f);
    // Throwing the local player's grenade also raises the chop sound flag.
    EXPECT_TRUE(chop_sfx);
    New_FX(0, 0, 0, 0, 0, 2, 0.05f, 0.05f, 0.2f, 0.2f, 0, FX_EFFECT, 1.0f, -1, 2, FX_STATE_GRENADE_SHADOW, 1, 8, 0, 0);
    // A shadow grenade from unit 1 takes the gunner's angle 1.2 instead, with priority 4.
    EXPECT_FLOAT_EQ(Fx[1].spin, 1.2f);
    EXPECT_EQ(Fx[1].priority, 4);
}

TEST_F(Effects, AStarsDriftPathIsOneOfFive) {
    int seen[5] = {};
    for (int k = 0; k < 200; ++k) {
        no_fx = 0;
        // Resetting no_fx puts each star in record 0; its tile_row holds the drift path, 0 to 4.
        Create_Star_Effect(0, 0, 0.1f, 27);
        ASSERT_GE(Fx[0].tile_row, 0);
        ASSERT_LT(Fx[0].tile_row, 5);
        ++seen[Fx[0].tile_row];
    }
    // 200 draws over five paths expect about 40 each; more than 15 in every bin shows all five
    // paths occur.
    for (int n : seen) EXPECT_GT(n, 15);
}

// ---- The effect loop ------------------------------------------------------------

TEST_F(Effects, AFlameOrCloudWithoutItsSkillEndsAtTheFirstTick) {
    // No skill level is set here, so neither effect has a lifetime.
    Plain(0, FX_STATE_FIRE_ROUND);
    Plain(0, FX_STATE_GAS);
    EXPECT_EQ(Fx[0].sparkle_timer, -1);
    Run_For(10);
    EXPECT_EQ(no_fx, 1);  // the cloud moved into the flame's slot waits a tick
    Run_For(10);
    EXPECT_EQ(no_fx, 0);
}

TEST_F(Effects, LifetimesOfFlamesAndCloudsBySkill) {
    struct life {
        int level;
        int state;
        int ms;
    } cases[] = {{1, FX_STATE_FIRE_ROUND, 2000}, {2, FX_STATE_FIRE_ROUND, 2500}, {3, FX_STATE_FIRE_ROUND, 3000},
                 {1, FX_STATE_GAS, 2000},        {2, FX_STATE_GAS, 3000},        {3, FX_STATE_GAS, 3750}};
    for (const life& c : cases) {
        SCOPED_TRACE(c.ms);
        no_fx = 0;
        // Both skill levels are set together so one loop covers both states.
        st_fire_rounds = st_gas = c.level;
        Plain(0, c.state);
        // Stopping 20 ms before the lifetime, the effect must still exist and already be fading;
        // 40 ms more carries it past the end.
        Run_For(c.ms - 20);
        ASSERT_EQ(no_fx, 1);
        EXPECT_LT(Fx[0].alpha, 1.0f);  // fading by now
        Run_For(40);
        EXPECT_EQ(no_fx, 0);
    }
}

TEST_F(Effects, AGrenadeFliesLiesAndExplodesWithFragmentsAndSmoke) {
    combat_fixture::Combat::Player(0, -3.0f, -3.0f);
    object& thrower = Unit(1, unit_type::GUNNER, 0.0f, 0.0f);
    thrower.angle = 0.0f;
    object& target = Unit(2, unit_type::GUNNER, 0.6f, 0.0f);
    (void)target;
    // Unit 1 throws at unit 2 while the player stands far off at (-3, -3).
    Throw_Grenade(1, 2);
    ASSERT_EQ(no_fx, 2);
    EXPECT_EQ(Fx[0].sector, FX_STATE_GRENADE);
    EXPECT_EQ(Fx[1].sector, FX_STATE_GRENADE_SHADOW);
    // 0.48 at 0.0009 per ms: about 533 ms of flight.
    Run_For(520);
    // Still in flight at 520 ms, just before the 533 ms landing.
    EXPECT_FALSE(Fx[0].grab_switch);
    Run_For(30);
    ASSERT_EQ(Fx[0].sector, FX_STATE_GRENADE);
    EXPECT_TRUE(Fx[0].grab_switch);  // landed
    // Landing removes the shadow record.
    EXPECT_EQ(Count_Fx(FX_STATE_GRENADE_SHADOW), 0);
    // Somebody else's grenade lies a full second.
    Run_For(980);
    EXPECT_EQ(Count_Fx(FX_STATE_DEBRIS), 0);
    // About one second after landing the grenade is replaced by three debris records, three debris
    // shadows and one puff, and the ready sound flag is set.
    Run_For(40);
    EXPECT_EQ(Count_Fx(FX_STATE_GRENADE), 0);
    EXPECT_EQ(Count_Fx(FX_STATE_DEBRIS), 3);
    EXPECT_EQ(Count_Fx(FX_STATE_DEBRIS_SHADOW), 3);
    EXPECT_EQ(Count_Fx(FX_STATE_PUFF), 1);
    EXPECT_TRUE(ready_sfx);
    // Debris flies 0.19 (475 ms), lies 250 ms faded, and is gone.
    Run_For(460);
    EXPECT_EQ(Count_Fx(FX_STATE_DEBRIS), 3);
    Run_For(300);
    EXPECT_EQ(Count_Fx(FX_STATE_DEBRIS), 0);
    EXPECT_EQ(Count_Fx(FX_STATE_DEBRIS_SHADOW), 0);
    // The smoke fades at 0.00007 per ms from 0.8: gone after about 11.4 s.
    Run_For(11500, 50);
    EXPECT_EQ(no_fx, 0);
}

TEST_F(Effects, TheLocalPlayersGrenadeGoesOffAfterHalfASecond) {
    combat_fixture::Combat::Player(0, 0.0f, 0.0f);
    New_FX(0, 0, 0, 0, 0, 2, 0.05f, 0.05f, 0.2f, 0.2f, 0, FX_EFFECT, 1.0f, -1, 2, FX_STATE_GRENADE, 0, 27, 0, 0);
    // By 540 ms the grenade has landed.
    Run_For(540);
    ASSERT_TRUE(Fx[0].grab_switch);
    Run_For(480);
    // Still lying at 1020 ms but gone by 1060 ms: the local player's grenade waits about half a
    // second after landing.
    EXPECT_EQ(Fx[0].sector, FX_STATE_GRENADE);
    Run_For(40);
    EXPECT_NE(Fx[0].sector, FX_STATE_GRENADE);
}

TEST_F(Effects, AGrenadeLandingInWaterSplashesAndNeverExplodes) {
    combat_fixture::Combat::Player(0, 0.0f, 0.0f);
    // Every tile is water, so the landing cell is water wherever the grenade comes down.
    for (int& t : tiles) t = tile_id::TILE_WATER_FIRST;
    New_FX(0, 0, 0, 0, 0, 2, 0.05f, 0.05f, 0.2f, 0.2f, 0, FX_EFFECT, 1.0f, -1, 2, FX_STATE_GRENADE, 0, 27, 0, 0);
    Run_For(600);
    EXPECT_TRUE(water_sfx);
    EXPECT_EQ(Count_Fx(FX_STATE_GRENADE), 0);
    Run_For(1000);
    // A second later no explosion has happened: no ready sound and no debris.
    EXPECT_FALSE(ready_sfx);
    EXPECT_EQ(Count_Fx(FX_STATE_DEBRIS), 0);
}

TEST_F(Effects, AGrenadeLandingOffTheGridExplodesAsOnDryGround) {
    combat_fixture::Combat::Player(0, 0.0f, 0.0f);
    // x 7.4 puts the landing point past the grid; the grenade still explodes, setting the ready
    // sound.
    New_FX(7.4f, 0, 7.4f, 0, 0, 2, 0.05f, 0.05f, 0.2f, 0.2f, 0, FX_EFFECT, 1.0f, -1, 2, FX_STATE_GRENADE, -1, 27, 0,
           direction_code::RIGHT);
    Run_For(1700);
    EXPECT_TRUE(ready_sfx);
}

TEST_F(Effects, AStarOnPathFourRisesStraight) {
    Create_Star_Effect(0.2f, 0.3f, 0.1f, 27);
    // Forcing path 4 after creation selects the straight path.
    Fx[0].tile_row = 4;
    Run_For(150);
    // y grows during the first 150 ms and falls by 500 ms, while x never changes.
    EXPECT_GT(Fx[0].y, 0.3f);
    float top = Fx[0].y;
    Run_For(350);
    EXPECT_LT(Fx[0].y, top);
    EXPECT_FLOAT_EQ(Fx[0].x, 0.2f);
}

TEST_F(Effects, AMuzzleFlashDriftsHalfASecondThenFades) {
    combat_fixture::Combat::Player(0, 0.0f, 0.0f).angle = 0.0f;
    // A muzzle flash at player 0, who faces right.
    New_FX(0, 0, 0, 0, 36, 2, 0.1f, 0.1f, 0.05f, 0.05f, 0, FX_EFFECT, 1.0f, 0, 0, FX_STATE_MUZZLE, 0, 8, 0, 0);
    float x0 = Fx[0].x;
    Run_For(490);
    EXPECT_LT(Fx[0].x, x0);  // facing right, it drifts left
    EXPECT_FLOAT_EQ(Fx[0].alpha, 1.0f);
    Run_For(20);
    // Past 510 ms the flash has started fading and moved to priority 3.
    Run_For(200);
    EXPECT_EQ(Fx[0].priority, 3);
    EXPECT_LT(Fx[0].alpha, 0.85f);
    Run_For(1000);
    // A second later it is gone.
    EXPECT_EQ(no_fx, 0);
}

TEST_F(Effects, ItemsSparkleAndAreCounted) {
    Item(Cx(30), Cy(30), item_kind::ITEM_RIFLE_AMMO, 12);
    Item(Cx(33), Cy(30), item_kind::ITEM_BEANS);
    Item(Cx(36), Cy(30), item_kind::ITEM_RIFLE_AMMO, 5);
    // Record 2 is the third item, the ammo of value 5.
    Fx[2].mouseover = true;  // hidden pickups are not counted
    Run_For(10);
    // Only the visible rifle ammo's value 12 is counted; the hidden one's 5 is not.
    EXPECT_EQ(FX_RIFLE_COUNT, 12);
    EXPECT_EQ(FX_HEALTH_COUNT, 45);
    // Three items plus one sparkle for each of the two visible ones.
    EXPECT_EQ(no_fx, 5);  // two sparkles, none for the hidden one
    EXPECT_EQ(Count_Anim(3), 2);
    Run_For(3000);
    // After 3 s the sparkles have ended, and new ones appear once 4 s have passed.
    EXPECT_EQ(no_fx, 3);  // played once and gone
    Run_For(1050);
    EXPECT_EQ(no_fx, 5);  // every 4 s
}

// ---- Deletion --------------------------------------------------------------------

TEST_F(Effects, DeletionFixesEveryHeldIndexAndClearsThoseToTheDeletedRecord) {
    // Five records at x 0, 0.1, 0.2, 0.3 and 0.4.
    for (int i = 0; i < 5; ++i) Plain(i * 0.1f);
    ply_pickup_target = 3;
    pkp_msg_target = 1;
    flash_on = Combined_From_Fx(4);
    new_no_sprites = 4;
    // var5 is read as a list of new_no_sprites entries; its 7 is not an effect reference and must
    // stay untouched.
    var5[0] = 7, var5[1] = Combined_From_Fx(1), var5[2] = Combined_From_Fx(3), var5[3] = Combined_From_Fx(0);
    Fx[1].turn_off = true;
    // Deleting record 1 moves records 2 to 4 down one slot in order, so slot 1 now holds the
    // record at x 0.2.
    Run_Fx(1);
    EXPECT_EQ(no_fx, 4);
    EXPECT_FLOAT_EQ(Fx[1].x, 0.2f);
    // Held indices above 1 drop by one (3 to 2, flash_on's 4 to 3); those equal to 1 become -1.
    EXPECT_EQ(ply_pickup_target, 2);
    EXPECT_EQ(pkp_msg_target, -1);
    EXPECT_EQ(flash_on, Combined_From_Fx(3));
    // The var5 entry that held record 1 is removed: later entries move up a place and are
    // renumbered, so Combined_From_Fx(3) becomes Combined_From_Fx(2) in var5[1],
    // Combined_From_Fx(0) moves to var5[2], and the count falls from 4 to 3.
    ASSERT_EQ(new_no_sprites, 3);
    EXPECT_EQ(var5[0], 7);
    EXPECT_EQ(var5[1], Combined_From_Fx(2));
    EXPECT_EQ(var5[2], Combined_From_Fx(0));
    // The last record deleted: what held it holds nothing.
    Fx[3].turn_off = true;
    flash_on = Combined_From_Fx(3);
    ply_pickup_target = 3;
    Run_Fx(1);
    EXPECT_EQ(flash_on, -1);
    EXPECT_EQ(ply_pickup_target, -1);
}

TEST_F(Effects, ARecordMovedDownWaitsForTheNextTickAndNewOnesRunInTheSamePass) {
    // Record 0 is plain and record 1 is a puff that fades over time.
    Plain(0.0f);
    Plain(0.5f, FX_STATE_PUFF);
    Fx[0].turn_off = true;
    // Deleting record 0 moves the puff into slot 0 after the pass has gone by that slot.
    Run_Fx(100);
    ASSERT_EQ(no_fx, 1);
    EXPECT_FLOAT_EQ(Fx[0].alpha, 1.0f);  // not faded in the pass that moved it
    Run_Fx(100);
    // On the next pass the moved puff runs and starts fading.
    EXPECT_LT(Fx[0].alpha, 1.0f);
    // An item's first sparkle is made in the pass and runs in it (its alpha
    // has not moved, but it has been seen: the item's turn set its timer).
    no_fx = 0;
    Item(Cx(20), Cy(20), item_kind::ITEM_GOLD);
    // A zero sparkle timer makes the item's first sparkle due at once.
    Fx[0].sparkle_timer = 0;
    Run_Fx(10);
    // The item and its new sparkle both exist after one pass.
    EXPECT_EQ(no_fx, 2);
}

TEST_F(Effects, AnAttachedMarkStaysUntilItsSpriteDiesOrHides) {
    Unit(4, unit_type::GUNNER, 0.0f, 0.0f);
    New_FX(0, 0, 0, 0, 1, 2, 0.1f, 0.1f, 0.1f, 0.1f, 2, FX_EFFECT, 1.0f, 0, 0, FX_STATE_ATTACHED, 4, 2, 0, 0);
    // turn_off is set, yet the mark stays while its sprite lives.
    Fx[0].turn_off = true;
    Run_For(50);
    EXPECT_EQ(no_fx, 1);
    sprite[4].x += 0.3f;
    Run_For(10);
    // The mark keeps following its sprite's x.
    EXPECT_FLOAT_EQ(Fx[0].x, sprite[4].x);
    // A score of 0 counts as dead, and the mark goes with it.
    sprite[4].score = 0;
    Run_For(10);
    EXPECT_EQ(no_fx, 0);
}

TEST_F(Effects, TheShakeEndsOnTimeExceptKindSix) {
    shake = 2;
    // Shake kind 2 with a deadline 200 ms ahead.
    shaking_counter = Now() + 200;
    Run_For(100);
    EXPECT_EQ(shake, 2);
    EXPECT_GT(shake_counter, Now());
    Run_For(120);
    // Once the deadline has passed, the shake is cleared to 0.
    EXPECT_EQ(shake, 0);
    shake = 6;
    // Kind 6 stays even with its deadline already reached.
    shaking_counter = Now();
    Run_For(500);
    EXPECT_EQ(shake, 6);
}

// ---- Recipes ---------------------------------------------------------------------

TEST_F(Effects, ABulletInWaterMakesOneSplashWhateverTheWeapon) {
    combat_fixture::Combat::Player(0, 0.0f, 0.0f);
    // Every tile is water; gas skill 2 is set to show it makes no difference in water.
    for (int& t : tiles) t = tile_id::TILE_WATER_LAST;
    st_gas = 2;
    for (bool shotgun : {false, true}) {
        no_fx = 0;
        water_sfx = false;
        Create_Dust_Effect(1.0f, 1.0f, shotgun);
        ASSERT_EQ(no_fx, 1);
        // Either weapon gives a single splash record, anim 39, and the water sound.
        EXPECT_EQ(Fx[0].anim, 39);
        EXPECT_TRUE(water_sfx);
    }
}

TEST_F(Effects, AShotgunWithTheGasSkillLeavesOnlyACloud) {
    combat_fixture::Combat::Player(0, 0.0f, 0.0f);
    st_gas = 1;
    // A shotgun with gas skill 1 leaves one gas record at alpha 0.6 and no dust.
    Create_Dust_Effect(1.0f, 1.0f, true);
    ASSERT_EQ(no_fx, 1);
    EXPECT_EQ(Fx[0].sector, FX_STATE_GAS);
    EXPECT_FLOAT_EQ(Fx[0].alpha, 0.6f);
    no_fx = 0;
    st_gas = 0;
    Create_Dust_Effect(1.0f, 1.0f, true);
    // Without the skill, the shotgun leaves dust (anim 12) followed by a puff.
    ASSERT_EQ(no_fx, 2);
    EXPECT_EQ(Fx[0].anim, 12);
    EXPECT_EQ(Fx[1].sector, FX_STATE_PUFF);
}

TEST_F(Effects, DustNeverLandsOnItsPointAndNeedsAPlayerAndTheGrid) {
    Create_Dust_Effect(1.0f, 1.0f, false);
    EXPECT_EQ(no_fx, 0);  // no player
    combat_fixture::Combat::Player(0, 0.0f, 0.0f);
    Create_Dust_Effect(40.0f, 1.0f, false);
    EXPECT_EQ(no_fx, 0);  // off the grid
    for (int k = 0; k < 100; ++k) {
        no_fx = 0;
        Create_Dust_Effect(1.0f, 1.0f, false);
        ASSERT_EQ(no_fx, 2);
        // Fx[0].x - 1 and Fx[0].y - 1 each equal 0.2, 0.1 or -0.1, so the dust is never placed on
        // the hit point itself.
        float dx = 1.0f - Fx[0].x, dy = 1.0f - Fx[0].y;
        for (float o : {dx, dy}) {
            bool one_of = std::fabs(o + 0.2f) < 1e-4 || std::fabs(o + 0.1f) < 1e-4 || std::fabs(o - 0.1f) < 1e-4;
            EXPECT_TRUE(one_of) << o;
        }
    }
}

TEST_F(Effects, FragmentsFlyIntoThreeSectorsAndGibsIntoFour) {
    using namespace direction_code;
    for (int k = 0; k < 20; ++k) {
        no_fx = 0;
        Create_Zeru_Effect(0.5f, 0.5f);
        // Six records: three debris pieces, each followed by its shadow.
        ASSERT_EQ(no_fx, 6);
        auto dir = [](int i) { return Fx[i].value; };
        // Each pair takes one of two neighbouring directions, one pair per sector.
        EXPECT_TRUE(dir(0) == UP_RIGHT || dir(0) == RIGHT);
        EXPECT_TRUE(dir(2) == DOWN_LEFT || dir(2) == LEFT);
        EXPECT_TRUE(dir(4) == DOWN || dir(4) == DOWN_RIGHT);
        for (int i = 0; i < 6; i += 2) {
            EXPECT_EQ(Fx[i].sector, FX_STATE_DEBRIS);
            EXPECT_EQ(Fx[i + 1].sector, FX_STATE_DEBRIS_SHADOW);
            // Each shadow copies its piece's direction.
            EXPECT_EQ(dir(i), dir(i + 1));
            EXPECT_EQ(Fx[i].anim, 4);
            EXPECT_EQ(Fx[i + 1].anim, 6);
            EXPECT_EQ(Fx[i].id, 27);
        }
    }
}

TEST_F(Effects, GibsTakeTheirPieceFromTheDeadUnit) {
    struct gib {
        int type, kind, rank;
        bool bones;
        int first, rest;
    } cases[] = {
        {object_kind::UNT, unit_type::GUNNER, 2, false, 12, 12},
        {object_kind::UNT, unit_type::GUNNER, 1, false, 13, 13},
        {object_kind::UNT, unit_type::DOG, 1, false, 14, 14},
        {object_kind::UNT, unit_type::UNIT_SKELETON, 1, false, 11, 11},
        {object_kind::BAG, unit_type::BOX, 1, false, 15, 15},
        {object_kind::DOR, 0, 0, false, 16, 16},
        {object_kind::UNT, unit_type::GUNNER, 2, true, 17, 11},
    };
    for (const gib& c : cases) {
        SCOPED_TRACE(c.kind);
        no_fx = 0;
        // Unit 5 is made with the case's kind and rank, then given the case's object type.
        object& u = Unit(5, c.kind, 0.0f, 0.0f, 1, c.rank);
        u.type = c.type;
        Create_Gibs_Effect(5, c.bones);
        // Eight records come out; the pieces sit in the even slots, and the first piece and the
        // rest are checked separately.
        ASSERT_EQ(no_fx, 8);
        EXPECT_EQ(Fx[0].anim, c.first);
        for (int i = 2; i < 8; i += 2) EXPECT_EQ(Fx[i].anim, c.rest);
        // Record 1, the first odd record, uses anim 10 in every case.
        EXPECT_EQ(Fx[1].anim, 10);
    }
}

TEST_F(Effects, ExplosionsFollowTheSequenceKind) {
    Unit(5, unit_type::UNIT_ARMOUR_TANK, 0.0f, 0.0f);
    exploding_type = 1;
    Create_Explosion(5);
    // Type 1 gives anim 85 with the destroy sound and no clank.
    EXPECT_EQ(Fx[0].anim, 85);
    EXPECT_TRUE(destroy_sfx);
    EXPECT_FALSE(clank_sfx);
    exploding_type = 0;
    destroy_sfx = false;
    Create_Explosion(5);
    // Type 0 gives anim 37 with the clank; record 0 remains, so this one is record 1.
    EXPECT_EQ(Fx[1].anim, 37);
    EXPECT_TRUE(clank_sfx);
    // Each of the two explosions asks the service for a shake.
    EXPECT_EQ(Service_Log().shakes.size(), 2u);
}

TEST_F(Effects, FirePointsOnlyInTheDarkAndNeverPastTheTable) {
    Create_Fire_Point(0.1f, 0.2f);
    // With daytime false no point is added.
    EXPECT_EQ(no_points, 0);
    daytime = true;
    Create_Fire_Point(0.1f, 0.2f);
    ASSERT_EQ(no_points, 1);
    EXPECT_EQ(points[0].c1, point_type::LIGHT_PNT);
    // The light point's score is set 1500 ms ahead of Now().
    EXPECT_EQ(points[0].score, Now() + 1500);
    no_points = MAX_POINTS;
    Create_Fire_Point(0.1f, 0.2f);
    // A full point table gets no new entry, and no_points stays at MAX_POINTS.
    EXPECT_EQ(no_points, MAX_POINTS);
}

}  // namespace
