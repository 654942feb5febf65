// Shot resolution, blasts, grenades, area effects and knock-back.
#include <cmath>
#include <initializer_list>

#include "tests/test_combat_fixture.h"

using namespace unit_type;
using namespace unit_status;
using namespace item_kind;
using namespace fx_state;
using namespace bullet_kind;
using namespace blast_kind;
using combat_fixture::Service_Log;

namespace {

// Sprite slots: the player, its buddy, two targets and an AI shooter.
constexpr int SHOT_PLY = 0, SHOT_BUDDY = 1, E1 = 5, E2 = 6, SHOT_AI = 7;

// Every test starts with the player at the origin and PLY_FIREPOWER 20, the 20-point drop a
// player's rifle hit makes below (200 to 180).
class Shots : public combat_fixture::Combat {
  protected:
    void SetUp() override {
        Combat::SetUp();
        Player(SHOT_PLY, 0.0f, 0.0f);
        PLY_FIREPOWER = 20;
    }
    // The local player holds item `code` in slot 3 with `clip` rounds.
    static void Hold(int code, int clip, int model = 0) {
        // current_weapon is pointed at slot 3 so the shot reads that slot.
        current_weapon = 3;
        player_inv[3] = code;
        player_inv_value[3] = model;
        player_inv_value2[3] = clip;
        // Slot 2 gets code - 1 and the same clip. For the long guns its count is checked against
        // slot 3 after a shot, while a pistol shot leaves it untouched.
        player_inv[2] = code - 1;
        player_inv_value2[2] = clip;
    }
    // Replaces the visible list var5 with exactly these ids, in order, and sets its count.
    static void See(std::initializer_list<int> ids) {
        new_no_sprites = 0;
        for (int id : ids) var5[new_no_sprites++] = id;
    }
    // Shoots from the player at the origin toward (x2, y2), with no chosen target and a 10 ms
    // frame.
    static void Fire(float x2, float y2, bool knife = false, bool cone = false) {
        TestSpriteToShootPly(SHOT_PLY, 0.0f, 0.0f, x2, y2, knife, -1, 10, cone);
    }
};

// Each row gives the held item, the clip and the double-barrel flag, then the rounds expected in
// slots 3 and 2 after one shot and whether both barrels fired. A double-barrel shotgun with 2
// rounds fires both (0 left, double_shot set); with 1 it fires one; without the double barrel, 2
// becomes 1.
TEST_F(Shots, AmmunitionByWeapon) {
    struct row {
        int code, clip;
        bool double_barrel;
        int left, before;
        bool both;
    } cases[] = {
        {ITEM_PISTOL_INV, 5, false, 4, 5, false},
        {ITEM_RIFLE_RIGHT, 5, false, 4, 4, false},
        {ITEM_MACHINE_RIGHT, 9, false, 8, 8, false},
        {ITEM_SHOTGUN_RIGHT, 2, true, 0, 0, true},
        {ITEM_SHOTGUN_RIGHT, 1, true, 0, 0, false},
        {ITEM_SHOTGUN_RIGHT, 2, false, 1, 1, false},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.code);
        Hold(c.code, c.clip);
        has_double_barrel = c.double_barrel;
        // Cleared so each row proves its own shot raised the alert.
        alert_enemies = false;
        Fire(0.5f, 0.5f);
        EXPECT_EQ(player_inv_value2[3], c.left);
        EXPECT_EQ(player_inv_value2[2], c.code == ITEM_PISTOL_INV ? c.clip : c.before);
        EXPECT_EQ(double_shot, c.both);
        EXPECT_TRUE(alert_enemies);
        EXPECT_EQ(sprite[SHOT_PLY].status, STATUS_FIRE);
    }
    // A grenade's count sits in the value field: 4 before the throw, 3 after.
    Hold(ITEM_GRENADE_INV, 0, 4);
    Fire(0.5f, 0.5f);
    EXPECT_EQ(player_inv_value[3], 3);
}

TEST_F(Shots, AnEmptyGunClicksAndFiresNothing) {
    Hold(ITEM_PISTOL_INV, 0);
    Unit(E1, GUNNER, 0.5f, 0.0f);
    See({E1});
    // With no rounds the gun only clicks: the press is used up, nobody is alerted, E1 keeps 100
    // and no effect is made.
    mouseleft = true;
    Fire(0.5f, 0.0f);
    EXPECT_EQ(player_inv_value2[3], 0);
    EXPECT_TRUE(pick_up_sfx);
    EXPECT_FALSE(mouseleft);
    EXPECT_FALSE(alert_enemies);
    EXPECT_EQ(sprite[E1].score, 100);
    EXPECT_EQ(no_fx, 0);
    // A two-cell gun keeps both halves whole.
    Hold(ITEM_RIFLE_RIGHT, 0);
    Fire(0.5f, 0.0f);
    EXPECT_EQ(player_inv_value2[3], 0);
    EXPECT_EQ(player_inv_value2[2], 0);
}

TEST_F(Shots, TheKnifeStrikesEveryoneInReachARifleOnlyTheFirst) {
    // Both targets lie within the knife's reach on different sides, and each loses 60.
    Unit(E1, GUNNER, 0.1f, 0.03f, 1, 2, 200);
    Unit(E2, GUNNER, 0.05f, -0.03f, 1, 2, 200);
    See({E1, E2});
    Fire(1.0f, 0.0f, true);
    EXPECT_EQ(sprite[E1].score, 140);
    EXPECT_EQ(sprite[E2].score, 140);
    EXPECT_EQ(sprite[SHOT_PLY].status, STATUS_KNIFE);
    EXPECT_TRUE(chop_sfx);
    // The rifle, aimed between E1 at 0.5 and E2 at 0.505, hits only the nearer one.
    Hold(ITEM_RIFLE_RIGHT, 5);
    Unit(E1, GUNNER, 0.5f, 0.0f, 1, 2, 200);
    Unit(E2, GUNNER, 0.505f, 0.0f, 1, 2, 200);
    Fire(0.502f, 0.0f);
    EXPECT_EQ(sprite[E1].score, 180);
    EXPECT_EQ(sprite[E2].score, 200);
    EXPECT_TRUE(sniperply_sfx);
}

TEST_F(Shots, FriendsAndTheDeadAreNotShot) {
    Hold(ITEM_PISTOL_INV, 5);
    Unit(E1, GUNNER, 0.5f, 0.0f, 0, 2, 100);  // the player's side
    See({E1});
    Fire(0.5f, 0.0f);
    EXPECT_EQ(sprite[E1].score, 100);
    EXPECT_TRUE(ric_sfx);  // a miss leaves an impact
    // The miss shows as one anim-12 sprite and one puff.
    EXPECT_EQ(Count_Anim(12), 1);
    EXPECT_EQ(Count_Fx(FX_STATE_PUFF), 1);
}

TEST_F(Shots, InADungeonAWallStopsTheBullet) {
    // Every tile is 100 except the blanked cell at 0.25 on the line. That cell stops the shot
    // before E1: a wall ricochet sound, no damage and no puff.
    in_dungeon = true;
    for (int& t : tiles) t = 100;
    Hold(ITEM_PISTOL_INV, 5);
    Unit(E1, GUNNER, 0.5f, 0.0f);
    See({E1});
    tiles[World_Cell_At(0.25f, 0.0f)] = tile_id::TILE_BLANK;
    Fire(0.5f, 0.0f);
    EXPECT_TRUE(ric2_sfx);
    EXPECT_EQ(sprite[E1].score, 100);
    EXPECT_EQ(Count_Fx(FX_STATE_PUFF), 0);
    EXPECT_FALSE(ric_sfx);
    // A line that leaves the grid ends there without a block.
    ric2_sfx = false;
    // Aimed far off the grid to the left, the line ends without a ricochet sound.
    Fire(-30.0f, 0.0f);
    EXPECT_FALSE(ric2_sfx);
}

TEST_F(Shots, AShotAtAWallRicochetsAndGlassAndMinesBreak) {
    Hold(ITEM_PISTOL_INV, 9);
    Unit(E1, GUNNER, 1.5f, 1.5f);
    See({E1});
    // A wall on the aim cell gives the ricochet sound.
    map_col[World_Cell_At(0.5f, 0.5f)] = cell_code::CELL_WALL;
    Fire(0.5f, 0.5f);
    EXPECT_TRUE(ric2_sfx);
    int pane = World_Cell_At(0.8f, 0.2f);
    tiles[pane] = tile_id::TILE_PANE;
    // A shot at a pane advances its tile by one.
    Fire(0.8f, 0.2f);
    EXPECT_EQ(tiles[pane], tile_id::TILE_PANE + 1);
    EXPECT_EQ(ping_tile_count, 0);  // the peers' queue fills only in a network game
    int bottle = World_Cell_At(-0.8f, 0.2f);
    // A bottle on a set cell in LVL_SUPPLIES breaks with the glass sound. It counts one bottle,
    // sets global_objects[28] and drops a valuable item effect.
    tiles[bottle] = tile_id::TILE_BOTTLE;
    map_set[bottle] = true;
    Level = level_id::LVL_SUPPLIES;
    Fire(-0.8f, 0.2f);
    EXPECT_TRUE(glass_sfx);
    EXPECT_EQ(bottle_count, 1);
    EXPECT_TRUE(global_objects[28]);
    bool pickup = false;
    for (int i = 0; i < no_fx; ++i) pickup |= Fx[i].type == fx_type::FX_ITEM && Fx[i].item_type == ITEM_VALUABLE;
    EXPECT_TRUE(pickup);
    int mine = World_Cell_At(0.3f, -0.6f);
    // Shooting a mine spends it, and its blast takes E2, 0.05 away, from 100 to 85.
    tiles[mine] = tile_id::TILE_MINE;
    Unit(E2, GUNNER, 0.35f, -0.6f, 1, 1, 100);
    Fire(0.3f, -0.6f);
    EXPECT_EQ(tiles[mine], tile_id::TILE_MINE_SPENT);
    EXPECT_EQ(sprite[E2].score, 85);  // a standard blast
    // Panes off the grid are never looked at.
    Fire(-9.0f, 0.2f);
}

TEST_F(Shots, FireRoundsAndGasAtTheAimPoint) {
    Hold(ITEM_PISTOL_INV, 9);
    // With a pistol equipped, st_fire_rounds 2 and daytime, the shot leaves one fire round of
    // width 0.16 and one light point.
    has_pistol_equipped = true;
    st_fire_rounds = 2;
    daytime = true;
    Fire(0.5f, 0.5f);
    ASSERT_EQ(Count_Fx(FX_STATE_FIRE_ROUND), 1);
    EXPECT_EQ(no_points, 1);
    for (int i = 0; i < no_fx; ++i)
        if (Fx[i].sector == FX_STATE_FIRE_ROUND) {
            EXPECT_FLOAT_EQ(Fx[i].width, 0.16f);
        }
    tiles[World_Cell_At(-0.5f, 0.5f)] = 29;  // mud: a spark only
    Fire(-0.5f, 0.5f);
    // On mud the count stays 1.
    EXPECT_EQ(Count_Fx(FX_STATE_FIRE_ROUND), 1);
    has_pistol_equipped = false;
    // With the shotgun equipped and st_gas 1, the shot leaves one gas cloud.
    Hold(ITEM_SHOTGUN_RIGHT, 9);
    has_shotgun_equipped = true;
    st_gas = 1;
    Fire(0.5f, -0.5f);
    EXPECT_EQ(Count_Fx(FX_STATE_GAS), 1);
}

// Each row gives the attacker's kind and rank, the target's rank, whether the target moves,
// whether the player shoots, whether the target is a bag, the distance and the expected chance.
// For a rank-8 gunner, a moving target falls from 100 at 0.25 to 75 at 0.4 and 10 at 0.52. A still
// one keeps 100 at 0.5 and falls to 10 at 0.55.
TEST_F(Shots, HitChances) {
    struct row {
        int attacker_kind, rank, target_rank;
        bool moving, is_player, bag;
        float d;
        int chance;
    } cases[] = {
        {GUNNER, 8, 1, true, false, false, 0.25f, 100}, {GUNNER, 8, 1, true, false, false, 0.4f, 75},
        {GUNNER, 8, 1, true, false, false, 0.52f, 10},  {GUNNER, 8, 1, false, false, false, 0.5f, 100},
        {GUNNER, 8, 1, false, false, false, 0.55f, 10}, {CHIEF, 3, 1, true, false, false, 0.4f, 70},
        {GUNNER, 1, 1, true, false, true, 0.45f, 80},   {UNIT_SHOTGUN, 1, 1, true, false, false, 0.4f, 85},
        {UNIT_MORTAR, 1, 1, true, false, false, 0.2f, 40}, {UNIT_SNIPER, 1, 1, true, false, false, 0.9f, 10},
        {GUNNER, 1, 2, true, true, false, 0.4f, 65},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attacker_kind << " at " << c.d);
        int attacker = c.is_player ? SHOT_PLY : SHOT_AI;
        // Player rows use SHOT_PLY as the fixture set it up.
        if (!c.is_player) Unit(SHOT_AI, c.attacker_kind, 1.0f, 1.0f, 1, c.rank);
        object& t = Unit(E1, GUNNER, 1.2f, 1.0f, 0, c.target_rank);
        t.moving = c.moving;
        if (c.bag) t.type = object_kind::BAG;
        // Every row aims at the body zone, so only the listed factors differ.
        targeted = hit_zone::TARGET_BODY;
        EXPECT_EQ(Unit_Hit_Chance(attacker, E1, c.d), c.chance);
    }
    // The player's rifle gives 100 at 0.5 and 10 at 0.52. The machine gun gives 90 at 0.4, and
    // has_stock raises it to 100.
    Hold(ITEM_RIFLE_RIGHT, 5);
    Unit(E1, GUNNER, 1.2f, 1.0f, 1, 4);
    EXPECT_EQ(Unit_Hit_Chance(SHOT_PLY, E1, 0.5f), 100);
    EXPECT_EQ(Unit_Hit_Chance(SHOT_PLY, E1, 0.52f), 10);
    Hold(ITEM_MACHINE_RIGHT, 5);
    EXPECT_EQ(Unit_Hit_Chance(SHOT_PLY, E1, 0.4f), 90);
    has_stock = true;
    EXPECT_EQ(Unit_Hit_Chance(SHOT_PLY, E1, 0.4f), 100);
    // The buddy by its skill, exempt from the long-range rule.
    Unit(SHOT_BUDDY, GUNNER, 1.0f, 1.0f, 0, 1);
    p1_buddy = SHOT_BUDDY;
    st_buddy_stat2 = 2;
    EXPECT_EQ(Unit_Hit_Chance(SHOT_BUDDY, E1, 0.6f), 80);
    EXPECT_EQ(Unit_Hit_Chance(SHOT_BUDDY, E1, 0.25f), 100);
    EXPECT_EQ(Unit_Hit_Chance(SHOT_BUDDY, E1, 0.55f), 80);
    Unit(SHOT_AI, GUNNER, 1.0f, 1.0f, 1, 3);
    // With ply_id -1, a rank-3 gunner at 0.4 gets 5.
    ply_id = -1;
    EXPECT_EQ(Unit_Hit_Chance(SHOT_AI, E1, 0.4f), 5);
}

TEST_F(Shots, AUnitAtArmsLengthAlwaysHits) {
    // A mortar's chance is 40, but at 0.1 the roll is never looked at.
    Unit(SHOT_AI, UNIT_MORTAR, 0.0f, 1.0f, 1, 1);
    Unit(E1, GUNNER, 0.1f, 1.0f, 0, 1, 1000);
    int before = sprite[E1].score;
    // Every call returns true and each takes 8, so 30 shots cost 240.
    for (int k = 0; k < 30; ++k) ASSERT_TRUE(TestSpriteToShoot(SHOT_AI, 0.0f, 1.0f, 0.1f, 1.0f, false, E1, 10));
    EXPECT_EQ(sprite[E1].score, before - 30 * 8);
    EXPECT_TRUE(mount_sfx);
    EXPECT_TRUE(sprite[SHOT_AI].emy_shooting);
}

TEST_F(Shots, ProjectilesAndBombsFromTheirKinds) {
    // The dead chief's shot makes one projectile effect instead of hitting at once.
    Unit(SHOT_AI, UNIT_DEAD_CHIEF, 1.0f, 1.0f, 1, 1);
    Unit(E1, GUNNER, 1.5f, 1.0f, 0, 1, 100);
    ASSERT_TRUE(TestSpriteToShoot(SHOT_AI, 1.0f, 1.0f, 1.5f, 1.0f, false, E1, 10));
    ASSERT_EQ(Count_Fx(FX_STATE_PROJECTILE), 1);
    EXPECT_EQ(sprite[E1].score, 100);  // the projectile does the damage, later
    EXPECT_EQ(Fx[0].sector_action, 1);
    // It flies to the unit and strikes with the dead chief's damage, body zone.
    for (int t = 0; t < 100 && Count_Fx(FX_STATE_PROJECTILE); ++t) {
        Advance(10);
        Run_Fx(10);
        Test_Sprite_to_Fx(E1, 10);
    }
    // The strike takes 8: 100 to 92.
    EXPECT_EQ(sprite[E1].score, 92);
    EXPECT_EQ(targeted, hit_zone::TARGET_BODY);
    EXPECT_EQ(Count_Fx(FX_STATE_HIT), 1);
}

// ---- Blasts ---------------------------------------------------------------------------

TEST_F(Shots, AGrenadeReachesQuarterAUnitEverySideAndItsThrower) {
    // E1, 0.2 from the centre, and the thrower at the centre each lose 60. E2 at 0.26 and the
    // player, about 1.41 away, are untouched.
    sprite[SHOT_PLY].score = 1000;
    Unit(E1, GUNNER, 1.2f, 1.0f, 1, 1, 1000);
    Unit(E2, GUNNER, 1.26f, 1.0f, 1, 1, 1000);
    Unit(SHOT_AI, GUNNER, 1.0f, 1.0f, 1, 1, 1000);  // the thrower
    Shell_Landed(1.0f, 1.0f, SHOT_AI, 10, BLAST_GRENADE);
    EXPECT_EQ(sprite[E1].score, 940);
    EXPECT_EQ(sprite[E2].score, 1000);
    EXPECT_EQ(sprite[SHOT_AI].score, 940);
    EXPECT_EQ(sprite[SHOT_PLY].score, 1000);
    EXPECT_TRUE(ready_sfx);
    // The blast sets alert_guy to the thrower and makes one of each animation and one light point.
    EXPECT_EQ(alert_guy, SHOT_AI);
    EXPECT_EQ(Count_Anim(37), 1);
    EXPECT_EQ(Count_Anim(86), 1);
    EXPECT_EQ(no_points, 1);
}

TEST_F(Shots, AShellsTwoBlastsReachInnerAndOuter) {
    // E1 at 0.1 is inside both blasts and loses 30; E2 at 0.18 is only in the outer one and loses
    // 20.
    Unit(E1, GUNNER, 0.1f, 1.0f, 1, 1, 1000);
    Unit(E2, GUNNER, 0.18f, 1.0f, 1, 1, 1000);
    Shell_Landed(0.0f, 1.0f, -1, 10, BLAST_SHELL_INNER);
    Shell_Landed(0.0f, 1.0f, -1, 10, BLAST_SHELL_OUTER);
    EXPECT_EQ(sprite[E1].score, 1000 - 10 - 20);
    EXPECT_EQ(sprite[E2].score, 1000 - 20);
}

TEST_F(Shots, TheShotgunConeGrowsWithItsRange) {
    // Aimed 1.4 away (half the sum of the differences): half-size 0.4.
    Unit(E1, GUNNER, 2.8f - 0.39f, 0.0f, 1, 1, 1000);
    Unit(E2, GUNNER, 2.8f - 0.41f, 0.41f, 1, 1, 1000);
    Shell_Landed(2.8f, 0.0f, SHOT_PLY, 10, BLAST_SHOTGUN);
    EXPECT_LT(sprite[E1].score, 1000);
    EXPECT_EQ(sprite[E2].score, 1000);
    EXPECT_EQ(no_fx, 0);  // a cone shows no explosion
    // The wide shot: 1.4 / 2.5.
    Hold(ITEM_SHOTGUN_RIGHT, 5, 0);
    has_shotgun_equipped = has_wideshot = true;
    Shell_Landed(2.8f, 0.0f, SHOT_PLY, 10, BLAST_SHOTGUN);
    EXPECT_LT(sprite[E2].score, 1000);
}

TEST_F(Shots, VehiclesTankTopsAndMovingObjects) {
    // Bomb_Run hits the mortar 0.1 away as a vehicle, 1000 to 985, but not the tank top or the
    // rolling barrel. A grenade at the same point then takes the top to 940.
    Unit(E1, UNIT_MORTAR, 0.1f, 0.5f, 1, 1, 1000);
    object& top = Unit(E2, GUNNER, -0.1f, 0.5f, 1, 1, 1000);
    top.onDeath_action = movable_kind::TANK_TOP;
    object& rolling = Thing(SHOT_AI, UNIT_BARREL, 0.0f, 0.6f, 1000);
    rolling.moving = true;
    Bomb_Run(0.0f, 0.5f, -1, 10);
    EXPECT_EQ(sprite[E1].score, 985);  // as a vehicle
    EXPECT_EQ(top.score, 1000);
    EXPECT_EQ(rolling.score, 1000);
    Shell_Landed(0.0f, 0.5f, -1, 10, BLAST_GRENADE);
    EXPECT_EQ(top.score, 940);
}

TEST_F(Shots, ABarrelsAndATanksBlastIsCreditedToWhoeverDestroyedIt) {
    // The big barrel with 1 point dies to the player's shot. Its blast, credited to the player,
    // kills E2 0.3 away with 50, and the player gains 2 + 8 experience.
    sprite[SHOT_PLY].score = 1000;
    object& barrel = Thing(E1, UNIT_BARREL, 0.5f, 0.0f, 1);
    barrel.onDeath_action = barrel_kind::BARREL_BIG;
    Unit(E2, GUNNER, 0.8f, 0.0f, 1, 1, 50);
    Man_Shot(unit_status::STATUS_FIRE, E1, SHOT_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(barrel.score, 0);
    EXPECT_EQ(alert_guy, SHOT_PLY);
    EXPECT_EQ(sprite[E2].status, STATUS_DYING);  // caught by the big barrel's blast
    EXPECT_EQ(Service_Log().Exp_To(SHOT_PLY), 2 + 8);
    // Nobody to credit: the blast is nobody's.
    Thing(E1, UNIT_BARREL, 0.5f, 0.0f, 1);
    Man_Shot(attack_code::SHOT_BLAST, E1, -1, BULLET_NORMAL, 10);
    EXPECT_EQ(alert_guy, -1);
}

TEST_F(Shots, AFullPointsTableDropsTheBlastsLight) {
    // With no_points at MAX_POINTS the blast adds no light but still shows its explosion anim.
    no_points = MAX_POINTS;
    Shell_Landed(0.0f, 0.0f, -1, 10, BLAST_STANDARD);
    EXPECT_EQ(no_points, MAX_POINTS);
    EXPECT_EQ(Count_Anim(37), 1);
}

TEST_F(Shots, TwoUnitsInOneFireAreHurtOneTickApart) {
    Unit(E1, GUNNER, 0.5f, 0.5f, 1, 1, 100);
    Unit(E2, GUNNER, 0.52f, 0.5f, 1, 1, 100);
    // A fire effect covers both units. E1 loses 4 on the first test, E2 in the same tick does not,
    // and 201 ms later E2 loses 4 too.
    New_FX(0.45f, 0.45f, 0.45f, 0.45f, 10, 2, 0.2f, 0.2f, 0.1f, 0.1f, 2, fx_type::FX_EFFECT, 1.0f, 0, 0, FX_STATE_FIRE,
           -1, 2, 0, 0);
    Advance(1);
    Test_Sprite_to_Fx(E1, 10);
    Test_Sprite_to_Fx(E2, 10);
    EXPECT_EQ(sprite[E1].score, 96);
    EXPECT_EQ(sprite[E2].score, 100);
    Advance(201);
    Test_Sprite_to_Fx(E2, 10);
    EXPECT_EQ(sprite[E2].score, 96);
    // A flame touching a gas cloud sets it off.
    New_FX(1.0f, 1.0f, 1.0f, 1.0f, 89, 2, 0.2f, 0.22f, 0.2f, 0.22f, 2, fx_type::FX_EFFECT, 0.6f, 0, 0, FX_STATE_GAS, -1,
           2, 0, 0);
    New_FX(1.02f, 1.0f, 1.02f, 1.0f, 36, 2, 0.12f, 0.14f, 0.12f, 0.14f, 2, fx_type::FX_EFFECT, 1.0f, 0, 0,
           FX_STATE_FIRE_ROUND, -1, 2, 0, 0);
    // The flame is the newest effect and the gas the one before it. Testing the flame against the
    // others turns both off with a clank.
    const int flame = no_fx - 1, gas = no_fx - 2;
    Test_Fx_to_Fx(flame, 10);
    EXPECT_TRUE(Fx[flame].turn_off);
    EXPECT_TRUE(Fx[gas].turn_off);
    EXPECT_TRUE(clank_sfx);
}

TEST_F(Shots, KnockBackSlidesAlongAWall) {
    object& v = Unit(E1, GUNNER, 0.48f, 0.48f, 1, 1, 100);
    // SHOT_AI stands below and to the left of E1.
    Unit(SHOT_AI, GUNNER, 0.43f, 0.43f);
    // A wall in the next column on the right: it moves only up.
    for (int r = 0; r < MAP_HEIGHT; ++r) map_col[r * MAP_HEIGHT + World_Cell_At(0.51f, 0.5f) % MAP_HEIGHT] = cell_code::CELL_WALL;
    float x0 = v.x, y0 = v.y;
    Knock_Back(SHOT_AI, E1, 10);
    EXPECT_FLOAT_EQ(v.x, x0);
    EXPECT_GT(v.y, y0);
    // After the push, E1's new cell is marked occupied.
    EXPECT_EQ(map_col[Unit_Cell(E1)], cell_code::CELL_OCCUPIED);
    // An attacker of -1 and a victim index of MAX_SPRITES are passed with nothing checked
    // afterwards; the calls only have to return.
    Knock_Back(-1, E1, 10);
    Knock_Back(SHOT_AI, MAX_SPRITES, 10);
    // Off the grid: nothing is written anywhere.
    object& far = Unit(E2, GUNNER, 7.52f, 0.0f, 1, 1, 100);
    Knock_Back(SHOT_AI, E2, 10);
    // The far unit ends still below 8.
    EXPECT_LT(far.x, 8.0f);
}

TEST_F(Shots, NonFiniteInputsNeverReachACell) {
    // Each entry point gets a NaN or infinite coordinate.
    const float nan = std::nanf(""), inf = INFINITY;
    Hold(ITEM_PISTOL_INV, 5);
    // The player's shots from a NaN origin and at an infinite aim spend no round: the clip is
    // still 5 at the end.
    TestSpriteToShootPly(SHOT_PLY, nan, 0.0f, 0.5f, 0.5f, false, -1, 10, false);
    TestSpriteToShootPly(SHOT_PLY, 0.0f, 0.0f, inf, 0.5f, false, -1, 10, true);
    Unit(SHOT_AI, GUNNER, 0.0f, 0.0f);
    EXPECT_FALSE(TestSpriteToShoot(SHOT_AI, nan, 0.0f, 0.5f, 0.5f, false, -1, 10));
    Shell_Landed(nan, 0.0f, -1, 10, BLAST_GRENADE);
    Create_Dust_Effect(inf, 0.0f, false);
    object& v = Unit(E1, GUNNER, 0.5f, 0.5f);
    // A NaN width on the victim before the knock-back.
    v.w = nan;
    Knock_Back(SHOT_AI, E1, 10);
    // The AI's angle is NaN before a muzzle effect tied to it.
    sprite[SHOT_AI].angle = nan;
    New_FX(0, 0, 0, 0, 0, 2, 0.1f, 0.1f, 0.1f, 0.1f, 0, fx_type::FX_EFFECT, 1.0f, 0, 0, FX_STATE_MUZZLE, SHOT_AI, 8, 0, 0);
    // A gold item effect at NaN is still flagged mouseover.
    New_FX(nan, nan, 0, 0, 0, 2, 0.1f, 0.1f, 0.1f, 0.1f, 0, fx_type::FX_ITEM, 1.0f, 0, ITEM_GOLD, 0, -1, 2, 0, 0);
    EXPECT_TRUE(Fx[no_fx - 1].mouseover);
    // 100 ms of running with all of these in place.
    Run_For(100);
    EXPECT_EQ(player_inv_value2[3], 5);
}

}  // namespace
