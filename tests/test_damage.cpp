// Man_Shot: damage by attacker, kind, zone, armour and the boss divisor; then
// death, surrender, experience, drops, destruction and the hit reaction.
#include <algorithm>

#include "tests/test_combat_fixture.h"

using namespace unit_type;
using namespace unit_status;
using namespace bullet_kind;
using namespace attack_code;
using namespace hit_zone;
using namespace drop_kind;
using combat_fixture::Service_Log;

namespace {

// Sprite indices used throughout: player 0, buddy 1, an enemy victim at 5 and an attacking or
// second unit at 6.
constexpr int DAMAGE_PLY = 0, DAMAGE_BUDDY = 1, DAMAGE_ENEMY = 5, DAMAGE_AI = 6;

class Damage : public combat_fixture::Combat {
  protected:
    // The player stands at the origin with firepower 20, the base damage his own shots deal below.
    void SetUp() override {
        Combat::SetUp();
        Player(DAMAGE_PLY, 0.0f, 0.0f);
        PLY_FIREPOWER = 20;
        // The life bar cuts the player's health down to his maximum.
        PLY_VITALITY = BUDDY_VITALITY = 1000;
    }
    // Health lost by victim to one Man_Shot call.
    static int Loss(int status, int victim, int attacker, int bullet) {
        // Loss is the drop in the victim's score across one Man_Shot call, always with 10 as the
        // last argument.
        int before = sprite[victim].score;
        Man_Shot(status, victim, attacker, bullet, 10);
        return before - sprite[victim].score;
    }
};

// Damage from a unit depends on its kind and rank, less the victim's defence divided by 4. For a
// rank-3 gunner against defence 10 that is 12 - 2 = 10; against defence 60 it is 12 - 15, which is
// raised to 1.
TEST_F(Damage, AnAttackersRankAndKindSetItsDamage) {
    struct row {
        int kind, rank, victim_defense;
        bool at_buddy;
        int loss;
    } cases[] = {
        {GUNNER, 3, 10, false, 10},  // 12 - 10/4
        {GUNNER, 3, 60, false, 1},   // never below 1
        {CHIEF, 4, 0, false, 21},    // trunc(14 x 1.5)
        {CHIEF, 4, 0, true, 10},     // the buddy takes half
        {UNIT_MACHINE, 3, 0, false, 9},
        {DOG, 1, 0, false, 15},
        {UNIT_BOSS, 5, 0, false, 4},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.kind);
        // The defence read is PLY_DEFENSE, which stays set for later cases.
        PLY_DEFENSE = c.victim_defense;
        Unit(DAMAGE_AI, c.kind, 0.2f, 0.0f, 1, c.rank);
        int victim = DAMAGE_PLY;
        if (c.at_buddy) {
            Unit(DAMAGE_BUDDY, GUNNER, 0.1f, 0.1f, 0, 1, 100);
            p1_buddy = DAMAGE_BUDDY;
            victim = DAMAGE_BUDDY;
        }
        // Health is reset to 100 before each hit, so no loss is cut short by low health.
        sprite[victim].score = 100;
        EXPECT_EQ(Loss(STATUS_FIRE, victim, DAMAGE_AI, BULLET_NORMAL), c.loss);
        // Clearing p1_buddy keeps the next case's victim the player.
        p1_buddy = -1;
    }
    // After the hits, player_health mirrors sprite 0's score.
    EXPECT_EQ(player_health, sprite[DAMAGE_PLY].score);
}

// The player's 20 firepower is doubled on the head (40) and halved at the feet (10). The far
// shotgun hit gives 10.
TEST_F(Damage, ThePlayersShotByZone) {
    struct row {
        int zone, bullet;
        bool both_barrels;
        int loss;
    } cases[] = {
        {TARGET_BODY, BULLET_NORMAL, false, 20},
        {TARGET_HEAD, BULLET_NORMAL, false, 40},
        {TARGET_FOOT, BULLET_NORMAL, false, 10},
        {TARGET_BODY, BULLET_SHOTGUN_NEAR, true, 80},  // both barrels at the head: 40 + 40
        {TARGET_BODY, BULLET_SHOTGUN_FAR, false, 10},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.loss);
        Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f, 1, 2, 200);
        // Each case gets a fresh enemy with 200 health, so none of these hits kills.
        targeted = c.zone;
        // The double shot needs all three flags together, and they are cleared again for
        // single-barrel cases.
        has_double_barrel = has_shotgun_equipped = double_shot = c.both_barrels;
        EXPECT_EQ(Loss(STATUS_FIRE, DAMAGE_ENEMY, DAMAGE_PLY, c.bullet), c.loss);
    }
}

// Boss damage is halved at 75 health and below: 20 becomes 10, while 76 takes the full 20. Armour
// piercing doubles the mortar's 20 to 40, and its feet take nothing. An idle shield blocks a body
// shot down to 1, but once hit it takes 20.
TEST_F(Damage, ArmourAndTheBossDivisor) {
    struct row {
        int kind, zone, status, score;
        bool piercing;
        int loss;
        bool blocked;
    } cases[] = {
        {UNIT_BOSS, TARGET_BODY, STATUS_IDLE, 75, false, 10, false},  // below 76: half
        {UNIT_BOSS, TARGET_BODY, STATUS_IDLE, 76, false, 20, false},
        {UNIT_MORTAR, TARGET_BODY, STATUS_IDLE, 100, true, 40, false},
        {UNIT_MORTAR, TARGET_BODY, STATUS_IDLE, 100, false, 20, false},
        {UNIT_MORTAR, TARGET_FOOT, STATUS_IDLE, 100, false, 0, false},
        {SHIELD, TARGET_BODY, STATUS_IDLE, 100, false, 1, true},
        {SHIELD, TARGET_BODY, STATUS_HIT, 100, false, 20, false},
        {SHIELD, TARGET_FOOT, STATUS_IDLE, 100, false, 10, false},
        {UNIT_ARMOUR_HEAD, TARGET_BODY, STATUS_IDLE, 100, false, 2, false},
        {UNIT_ARMOUR_HEAD, TARGET_HEAD, STATUS_IDLE, 100, false, 40, false},
        {UNIT_GUARD, TARGET_BODY, STATUS_IDLE, 100, false, 1, false},
        {UNIT_ARMOUR_TURRET, TARGET_BODY, STATUS_IDLE, 100, false, 2, false},
        {UNIT_MACHINE, TARGET_HEAD, STATUS_IDLE, 100, false, 1, false},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " zone " << c.zone);
        object& v = Unit(DAMAGE_ENEMY, c.kind, 0.3f, 0.0f, 1, 2, c.score);
        v.status = c.status;
        targeted = c.zone;
        has_armour_piercing = c.piercing;
        ric2_sfx = false;
        EXPECT_EQ(Loss(STATUS_FIRE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL), c.loss);
        // flash_target is set only when the hit is not blocked and the victim is still alive
        // afterwards.
        EXPECT_EQ(sprite[DAMAGE_ENEMY].flash_target, !c.blocked && sprite[DAMAGE_ENEMY].score > 0);
        if (c.blocked) {
            EXPECT_NE(sprite[DAMAGE_ENEMY].status, STATUS_HIT);
        }
    }
    // The divisor halves every kind of loss.
    Unit(DAMAGE_ENEMY, UNIT_BOSS, 0.3f, 0.0f, 1, 2, 200).score = 76;
    // With no attacker (-1), a grenade blast costs the boss 50 at 76 health, and a bite-back costs
    // 25 at 75.
    EXPECT_EQ(Loss(SHOT_BLAST, DAMAGE_ENEMY, -1, BULLET_GRENADE), 50);
    sprite[DAMAGE_ENEMY].score = 75;
    EXPECT_EQ(Loss(SHOT_NONE, DAMAGE_ENEMY, -1, BULLET_BITE_BACK), 25);
}

TEST_F(Damage, BlastsByBulletAndTheFireDefence) {
    struct row {
        int victim;
        int bullet;
        float defense;
        int character;
        int loss;
    } cases[] = {
        {DAMAGE_PLY, BULLET_GRENADE, 1.0f, 0, 20},       {DAMAGE_PLY, BULLET_GRENADE, 1.0f, 1, 15},
        {DAMAGE_PLY, BULLET_GRENADE, 0.5f, 0, 10},       {DAMAGE_ENEMY, BULLET_GRENADE, 1.0f, 0, 60},
        {DAMAGE_ENEMY, BULLET_SHELL_OUTER, 1.0f, 0, 20}, {DAMAGE_PLY, BULLET_SHELL_INNER, 1.0f, 0, 10},
        {DAMAGE_ENEMY, BULLET_BARREL, 1.0f, 0, 100},     {DAMAGE_PLY, BULLET_BARREL, 1.0f, 0, 15},
        {DAMAGE_ENEMY, BULLET_NORMAL, 1.0f, 0, 15},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.loss);
        Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f, 1, 2, 200);
        // Both possible victims start at 200, so even the barrel's 100 is not capped.
        sprite[DAMAGE_PLY].score = 200;
        // The fire defence scales the player's blast loss: a grenade's 20 times 0.5 is 10.
        // Character 1 takes 15 from the same grenade.
        stat_fire_defense = c.defense;
        current_char = c.character;
        EXPECT_EQ(Loss(SHOT_BLAST, c.victim, -1, c.bullet), c.loss);
    }
}

// Burning with no attacker costs the player 6 at defence 8. The buddy, named by p1_buddy, loses 4.
TEST_F(Damage, FireAndGasWithoutAnAttacker) {
    PLY_DEFENSE = 8;
    EXPECT_EQ(Loss(SHOT_NONE, DAMAGE_PLY, -1, BULLET_BURN), 6);  // 4 - 2, then 4 more
    Unit(DAMAGE_BUDDY, GUNNER, 0.1f, 0.1f, 0, 1, 100);
    p1_buddy = DAMAGE_BUDDY;
    EXPECT_EQ(Loss(SHOT_NONE, DAMAGE_BUDDY, -1, BULLET_BURN), 4);  // 2 and 2
    // An ordinary gunner loses 4 to burning, the boss 1.
    Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f);
    EXPECT_EQ(Loss(SHOT_NONE, DAMAGE_ENEMY, -1, BULLET_BURN), 4);
    Unit(DAMAGE_ENEMY, UNIT_BOSS, 0.3f, 0.0f);
    EXPECT_EQ(Loss(SHOT_NONE, DAMAGE_ENEMY, -1, BULLET_BURN), 1);
    // With st_gas at 3, gas costs the player 2 and a gunner 4.
    st_gas = 3;
    EXPECT_EQ(Loss(SHOT_NONE, DAMAGE_PLY, -1, BULLET_GAS), 2);  // 1 and 1
    Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f);
    EXPECT_EQ(Loss(SHOT_NONE, DAMAGE_ENEMY, -1, BULLET_GAS), 4);
    // With st_fire_rounds at 2, a fire round costs a gunner 6.
    st_fire_rounds = 2;
    Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f);
    EXPECT_EQ(Loss(SHOT_NONE, DAMAGE_ENEMY, -1, BULLET_FIRE_ROUND), 6);
}

// The knife takes 60 from a gunner and kills a machine unit outright. An armour tank retyped as
// BAG takes 1.
TEST_F(Damage, TheKnife) {
    Unit(DAMAGE_ENEMY, GUNNER, 0.05f, 0.0f, 1, 2, 100);
    EXPECT_EQ(Loss(STATUS_KNIFE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL), 60);
    Unit(DAMAGE_ENEMY, UNIT_MACHINE, 0.05f, 0.0f, 1, 2, 100);
    Man_Shot(STATUS_KNIFE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(sprite[DAMAGE_ENEMY].score, 0);
    Unit(DAMAGE_ENEMY, UNIT_ARMOUR_TANK, 0.05f, 0.0f, 1, 2, 100).type = object_kind::BAG;
    EXPECT_EQ(Loss(STATUS_KNIFE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL), 1);
}

// A victim or attacker index below 0, or at or past the sprite count, makes Man_Shot return 0 and
// leave health at 100.
TEST_F(Damage, IndicesOutsideTheSceneAreIgnored) {
    Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f);
    EXPECT_EQ(Man_Shot(STATUS_FIRE, no_sprites, DAMAGE_PLY, BULLET_NORMAL, 10), 0);
    EXPECT_EQ(Man_Shot(STATUS_FIRE, -1, DAMAGE_PLY, BULLET_NORMAL, 10), 0);
    EXPECT_EQ(Man_Shot(STATUS_FIRE, DAMAGE_ENEMY, MAX_SPRITES + 3, BULLET_NORMAL, 10), 0);
    EXPECT_EQ(Man_Shot(STATUS_FIRE, DAMAGE_ENEMY, -7, BULLET_NORMAL, 10), 0);
    EXPECT_EQ(sprite[DAMAGE_ENEMY].score, 100);
}

TEST_F(Damage, ANetworkHitIsQueuedWithDistinctVictimRangesAndChangesNoLocalHealth) {
    dm_game = 1;
    Unit(3, GUNNER, 0.3f, 0.0f, 1, 1, 100);  // a sprite whose index a player number could mean
    // Sprite 4 is player 2, so a hit on it is sent as player number 2.
    p2_id = 4;
    Unit(4, GUNNER, 0.5f, 0.0f, 1, 1, 100);
    Unit(8, GUNNER, 0.4f, 0.0f, 1, 1, 100);
    Man_Shot(STATUS_FIRE, 3, DAMAGE_PLY, BULLET_NORMAL, 10);  // not sent: it would read as player 3
    Man_Shot(STATUS_FIRE, 4, DAMAGE_PLY, BULLET_NORMAL, 10);
    Man_Shot(STATUS_FIRE, 8, DAMAGE_PLY, BULLET_NORMAL, 10);
    ASSERT_EQ(ping_shot_count, 2);
    EXPECT_EQ(ping_guy_shot[0], 2);  // player 2 by number
    EXPECT_EQ(ping_guy_shot[1], 8);  // a sprite by its index
    EXPECT_EQ(ping_firepower[0], 20);
    EXPECT_EQ(ping_shot_uid[0], 7);
    EXPECT_LT(sprite[3].score, 100);
    EXPECT_EQ(sprite[4].score, 100);  // the victim's own copy applies it
    // With 49 hits already queued, one more leaves the queue count at 0.
    ping_shot_count = 49;
    Man_Shot(STATUS_FIRE, 8, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(ping_shot_count, 0);
}

// ---- Death, surrender and rewards ---------------------------------------------------

TEST_F(Damage, ExperienceIsSplitBetweenThePlayerAndTheBuddy) {
    // Kill_Experience grows with the victim's rank and kind: 8 for a rank-1 gunner, 30 for a
    // rank-6 guard. When the buddy is present the kill is split: the killer gets 12 and the other
    // 9, for a rank-2 gunner.
    EXPECT_EQ(Kill_Experience(1, GUNNER), 8);
    EXPECT_EQ(Kill_Experience(3, CHIEF), 20);
    EXPECT_EQ(Kill_Experience(6, UNIT_GUARD), 30);
    EXPECT_EQ(Kill_Experience(0, SHIELD), 5);
    Unit(DAMAGE_BUDDY, GUNNER, 0.1f, 0.1f, 0, 1, 100);
    p1_buddy = DAMAGE_BUDDY;
    Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f, 1, 2, 1);
    Man_Shot(STATUS_KNIFE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(Service_Log().Exp_To(DAMAGE_PLY), 12);
    EXPECT_EQ(Service_Log().Exp_To(DAMAGE_BUDDY), 9);
    EXPECT_EQ(player_kill_count, 1);
    EXPECT_EQ(player_knife_count, 1);
    // The experience log is cleared so the second kill's split is counted alone. With the buddy as
    // killer the shares swap.
    Service_Log().exp.clear();
    Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f, 1, 2, 1);
    Man_Shot(SHOT_BLAST, DAMAGE_ENEMY, DAMAGE_BUDDY, BULLET_GRENADE, 10);
    EXPECT_EQ(Service_Log().Exp_To(DAMAGE_BUDDY), 12);
    EXPECT_EQ(Service_Log().Exp_To(DAMAGE_PLY), 9);
}

// One health point makes every hit final. Head shots always kill, and body shots beg roughly half
// the time; 60 to 140 of 200 tries allows for chance. A begging unit keeps 1 health and sets
// mercy.
TEST_F(Damage, SurrenderNeverOnAHeadShotAboutHalfOnTheBodyNeverWithARifle) {
    int begged = 0;
    for (int k = 0; k < 200; ++k) {
        Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f, 1, 2, 1);
        targeted = TARGET_HEAD;
        Man_Shot(STATUS_FIRE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL, 10);
        ASSERT_EQ(sprite[DAMAGE_ENEMY].status, STATUS_DYING);
        Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f, 1, 2, 1);
        targeted = TARGET_BODY;
        Man_Shot(STATUS_FIRE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL, 10);
        if (sprite[DAMAGE_ENEMY].status == STATUS_MERCY) {
            ++begged;
            EXPECT_EQ(sprite[DAMAGE_ENEMY].score, 1);
            EXPECT_TRUE(sprite[DAMAGE_ENEMY].mercy);
        }
    }
    EXPECT_GT(begged, 60);
    EXPECT_LT(begged, 140);
    // targeted is still the body from the loop above, so the rifle is the only change and every
    // hit kills.
    has_rifle_equipped = true;
    for (int k = 0; k < 50; ++k) {
        Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f, 1, 2, 1);
        Man_Shot(STATUS_FIRE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL, 10);
        ASSERT_EQ(sprite[DAMAGE_ENEMY].status, STATUS_DYING);
    }
}

// A shotgunner with 5 health begs at the first hit and says MERCY. The second hit kills him, and
// he drops food instead of enemy loot.
TEST_F(Damage, AShotgunnerBegsFirstAndThenDropsFood) {
    object& v = Unit(DAMAGE_ENEMY, UNIT_SHOTGUN, 0.3f, 0.0f, 1, 2, 5);
    v.type = object_kind::UNT;
    Man_Shot(STATUS_FIRE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL, 10);
    ASSERT_EQ(sprite[DAMAGE_ENEMY].status, STATUS_MERCY);
    const auto& said = Service_Log().messages;
    EXPECT_TRUE(std::find(said.begin(), said.end(), combat_fixture::pair{DAMAGE_ENEMY, message_id::MERCY}) !=
                said.end());
    Man_Shot(STATUS_FIRE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(sprite[DAMAGE_ENEMY].status, STATUS_DYING);
    EXPECT_EQ(Service_Log().Drops(DROP_FOOD), 1);
    EXPECT_EQ(Service_Log().Drops(DROP_ENEMY), 0);
    // An ordinary soldier drops enemy loot; a hunter drops nothing.
    Unit(DAMAGE_AI, GUNNER, 0.6f, 0.0f, 1, 2, 1);
    // A gunner killed by the knife drops enemy loot. One set to AI_HUNT drops nothing, so the
    // count stays at 1.
    Man_Shot(STATUS_KNIFE, DAMAGE_AI, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(Service_Log().Drops(DROP_ENEMY), 1);
    Unit(DAMAGE_AI, GUNNER, 0.6f, 0.0f, 1, 2, 1).sector_action = ai_type::AI_HUNT;
    Man_Shot(STATUS_KNIFE, DAMAGE_AI, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(Service_Log().Drops(DROP_ENEMY), 1);
}

TEST_F(Damage, AKilledUnitDiesKnockedBackWithItsCellFreed) {
    object& v = Unit(DAMAGE_ENEMY, GUNNER, 0.3f, 0.0f, 1, 2, 1);
    int cell = Unit_Cell(DAMAGE_ENEMY);
    // The cell is marked occupied first, so the check afterwards shows the death cleared it.
    map_col[cell] = cell_code::CELL_OCCUPIED;
    float x0 = v.x;
    // The blast kills and sets the blast death kind and a 1000 ms timer. It pushes the body away
    // from the player and raises the alarm with noise type 3.
    Man_Shot(SHOT_BLAST, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_GRENADE, 10);
    EXPECT_EQ(v.status, STATUS_DYING);
    EXPECT_EQ(v.grenaded, death_kind::DEATH_BLAST);
    EXPECT_EQ(v.all_timer, Now() + 1000);
    EXPECT_TRUE(v.death_flash);
    EXPECT_GT(v.x, x0);  // pushed away from the player on its left
    EXPECT_EQ(map_col[Unit_Cell(DAMAGE_ENEMY)], cell_code::CELL_FREE);
    EXPECT_TRUE(alert_enemies);
    EXPECT_EQ(noise_type, 3);
}

// The player dies on an accepted mission (main 3, state 2) while in scene 4. Death sets the dead
// condition, a reset 4000 ms ahead, and the bicycle with cycle_scene 4.
TEST_F(Damage, TheLocalPlayerKilledOnAMission) {
    current_main = 3;
    main_mission[3] = 2;
    episode = 2, scene = 4, last_spawn = 1;
    sprite[DAMAGE_PLY].score = 5;
    Unit(DAMAGE_AI, GUNNER, 0.3f, 0.0f, 1, 4);
    Man_Shot(STATUS_FIRE, DAMAGE_PLY, DAMAGE_AI, BULLET_NORMAL, 10);
    EXPECT_TRUE(ply_dead);
    EXPECT_EQ(game_condition, game_condition_code::GAME_PLAYER_DEAD);
    EXPECT_EQ(reset_map_timer, Now() + 4000);
    EXPECT_TRUE(activate_bicycle);
    EXPECT_EQ(cycle_scene, 4);
    EXPECT_EQ(sprite[DAMAGE_PLY].end_x, -1.0f);
}

// A dog shot in the feet only flinches, while a man limps and turns on his shooter. The player
// standing in water does not limp.
TEST_F(Damage, DogsFlinchAtTheFeetAndThePlayerInWaterDoesNotLimp) {
    object& dog = Unit(DAMAGE_ENEMY, DOG, 0.3f, 0.0f, 1, 1, 100);
    targeted = TARGET_FOOT;
    Man_Shot(STATUS_FIRE, DAMAGE_ENEMY, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(dog.status, STATUS_HIT);
    object& man = Unit(DAMAGE_AI, GUNNER, 0.6f, 0.0f, 1, 1, 100);
    targeted = TARGET_FOOT;
    Man_Shot(STATUS_FIRE, DAMAGE_AI, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(man.status, STATUS_FOOTSHOT);
    EXPECT_EQ(man.fire_target, DAMAGE_PLY);  // turns on the shooter
    Unit(DAMAGE_BUDDY, UNIT_SHOTGUN, 0.2f, 0.2f, 1, 1, 100);
    player_in_water = true;
    targeted = TARGET_FOOT;
    Man_Shot(STATUS_FIRE, DAMAGE_PLY, DAMAGE_BUDDY, BULLET_SHOTGUN_FAR, 10);
    EXPECT_NE(sprite[DAMAGE_PLY].status, STATUS_FOOTSHOT);
}

TEST_F(Damage, ADogBitingThornsIsBittenBack) {
    has_thorns = true;
    object& dog = Unit(DAMAGE_ENEMY, DOG, 0.05f, 0.0f, 1, 1, 100);
    sprite[DAMAGE_PLY].score = 100;
    dog.status = STATUS_FIRE;
    // The rank timers are cleared before the dog's attack. With thorns on, a landed bite costs the
    // player 15 and the dog 50.
    Service_Log().rank_timers.clear();
    // At 0.1 the attack always lands.
    ASSERT_TRUE(TestSpriteToShoot(DAMAGE_ENEMY, 0.05f, 0.0f, 0.0f, 0.0f, false, DAMAGE_PLY, 10));
    EXPECT_EQ(sprite[DAMAGE_PLY].score, 85);
    EXPECT_EQ(dog.score, 50);
}

// ---- Objects and doors ---------------------------------------------------------------

TEST_F(Damage, ADoorBreaksAtTheFirstBulletAndATreeNever) {
    // A single door with 90 health breaks at one bullet. Its wall cell is freed, its grab_switch
    // is cleared and it gives 2 experience.
    object& d = Door(10, door_type::TYPE_SINGLE_DOOR, 0.5f, 0.0f, 90);
    int cell = Unit_Cell(10);
    map_col[cell] = cell_code::CELL_WALL;
    Man_Shot(STATUS_FIRE, 10, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(d.score, 0);
    EXPECT_EQ(d.priority, 3);
    EXPECT_FALSE(d.grab_switch);
    EXPECT_EQ(map_col[cell], cell_code::CELL_FREE);
    EXPECT_EQ(Service_Log().Exp_To(DAMAGE_PLY), 2);
    EXPECT_EQ(Count_Anim(87), 1);
    // A tree never breaks: after three shots it has 1 health, stays armed and has dropped 6
    // apples.
    object& tree = Door(11, door_type::TYPE_TREE, 0.8f, 0.0f, 90);
    for (int k = 0; k < 3; ++k) Man_Shot(STATUS_FIRE, 11, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(tree.score, 1);
    EXPECT_TRUE(tree.grab_switch);
    EXPECT_EQ(Service_Log().Drops(DROP_APPLE), 6);
}

// Thirty crates broken in turn give a gold shower at the 15th and 30th, and a normal crate drop
// for the other 28.
TEST_F(Damage, EveryFifteenthCrateShowersGold) {
    for (int k = 1; k <= 30; ++k) {
        Door(12, door_type::BARREL, 0.5f, 0.5f, 10);
        Man_Shot(STATUS_FIRE, 12, DAMAGE_PLY, BULLET_NORMAL, 10);
    }
    EXPECT_EQ(player_crate_count, 30);
    EXPECT_EQ(Service_Log().Drops(DROP_GOLD_SHOWER), 2);
    EXPECT_EQ(Service_Log().Drops(DROP_CRATE), 28);
}

// The first apple chest in 3/5 links valuable 14 and drops it. A second chest in the same scene
// drops no valuable.
TEST_F(Damage, AnAppleChestGivesItsValuableOnce) {
    episode = 3, scene = 5;
    object& chest = Door(12, door_type::TYPE_APPLE, 0.5f, 0.5f, 10);
    Man_Shot(STATUS_FIRE, 12, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(chest.linked_sprite, 14);
    EXPECT_EQ(Service_Log().Drops(DROP_LINKED_VALUABLE), 1);
    Door(13, door_type::TYPE_APPLE, 0.7f, 0.5f, 10);
    Man_Shot(STATUS_FIRE, 13, DAMAGE_PLY, BULLET_NORMAL, 10);
    EXPECT_EQ(Service_Log().Drops(DROP_LINKED_VALUABLE), 1);
}

// Three active points. The door's ambush wakes only the general point at 0.8, not the nearer
// patrol point or the room point. That one point is then made inactive.
TEST_F(Damage, ABrokenDoorWakesTheNearestAmbushOnce) {
    no_points = 3;
    points[0] = a_point{1.0f, 0.0f, 0, 0, 0, true, 0, point_type::ROOM_PNT, 0, 0, 0};
    points[1] = a_point{0.8f, 0.0f, 0, 0, 0, true, 0, point_type::GENERAL_PNT, 0, 0, 0};
    points[2] = a_point{0.6f, 0.0f, 0, 0, 0, true, 0, point_type::PATROL_PNT, 0, 0, 0};
    Door(12, door_type::TYPE_SINGLE_DOOR, 0.5f, 0.0f, 10).rank = spawn_switch::ON;
    Man_Shot(STATUS_FIRE, 12, DAMAGE_PLY, BULLET_NORMAL, 10);
    ASSERT_EQ(Service_Log().spawns.size(), 1u);
    // Exactly one spawn is logged.
    EXPECT_EQ(Service_Log().spawns[0], (combat_fixture::pair{101, 1}));
    EXPECT_FALSE(points[1].active);
    EXPECT_TRUE(points[0].active);
}

TEST_F(Damage, ATunnelTurnsIntoAnExitAndAFullTriggerListStaysWhole) {
    // With a full trigger list, a blasted tunnel still becomes a LAD exit that keeps priority 5.
    // The list count does not grow.
    trigger_counter = TRIGGER_LIST_MAX;
    object& t = Thing(12, TUNNEL, 0.5f, 0.0f, 5);
    Man_Shot(SHOT_BLAST, 12, DAMAGE_PLY, BULLET_GRENADE, 10);
    EXPECT_EQ(t.type, object_kind::LAD);
    EXPECT_EQ(t.priority, 5);
    EXPECT_EQ(trigger_counter, TRIGGER_LIST_MAX);
    // With room in the list, the new exit is appended at index 0.
    trigger_counter = 0;
    Thing(13, TUNNEL, 0.7f, 0.0f, 5);
    Man_Shot(SHOT_BLAST, 13, DAMAGE_PLY, BULLET_GRENADE, 10);
    EXPECT_EQ(trigger_counter, 1);
    EXPECT_EQ(trigger_list[0], 13);
}

}  // namespace
