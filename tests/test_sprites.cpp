/*
 * Drives New_Sprite directly, one behaviour per test: which slot it takes (fresh, a removed unit
 * listed in player_list, or none), which cells refuse it, what rank, score and AI a unit gets by
 * level, kind and role, how player, buddy and legs ids are recorded, and how facing, geometry and
 * animation are set up. Every test starts from a freshly reset game state with object arrays
 * allocated and ten slots already in use, so the first new sprite lands at index 10. Level, player
 * and buddy health, buddy rank and vitality are fixed in SetUp, and the expected ranks and scores
 * depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace unit_type;

namespace {

// Short names for the object kinds passed as New_Sprite's type argument; crates are the BOX kind.
constexpr int KIND_NON = object_kind::NON, KIND_OBJ = object_kind::OBJ, KIND_DOR = object_kind::DOR;
constexpr int KIND_BAG = object_kind::BAG, KIND_UNT = object_kind::UNT, KIND_CRATE = object_kind::BOX;

constexpr int L_UNRANKED = level_id::LVL_TRENCH_B;  // a level without a rank of its own

class NewSpriteTest : public ::testing::Test {
  protected:
    // Controls TimerNow, so timers set by New_Sprite can be checked exactly.
    test_support::Fake_Clock fake_clock;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        // Every byte -1 marks every texture as having no animation layout until a test sets one.
        std::memset(animation_fx, -1, sizeof animation_fx);
        // New slots are therefore numbered from 10.
        no_sprites = 10;  // the scene file's sprites
        Level = L_UNRANKED;
        // Player health becomes a player's score (55); buddy health, rank and vitality feed the
        // buddy tests.
        player_health = 55;
        buddy_health = 33;
        buddy_rank = 2;
        BUDDY_VITALITY = 90;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // A unit of kind `kind` at (x, y) with the usual spawner arguments.
    int Unit(int kind, int p_type, int linked = 1, float x = 0.0f, float y = 0.0f, float angle = 0.5f) {
        return New_Sprite(x, y, x, y, 0, 2, 0.1f, 0.05f, 0.275f, 0.285f, 2, KIND_UNT, 1.0f, 0, 0, kind, linked, 5, 0,
                          angle, p_type);
    }
    // The cell of map_col containing (x, y).
    char& Cell(float x, float y) {
        // Ten cells per world unit, counted from map_startX and map_startY.
        int c = (int)((x + map_startX) * 10), r = (int)((y + map_startY) * 10);
        return map_col[r * MAP_HEIGHT + c];
    }
};

// Expected rank, score and AI state for one level, kind, role and side.
struct RankCase {
    int level, kind, p_type, linked;
    int rank, score, ai;
};

}  // namespace

TEST_F(NewSpriteTest, RankAndHealthByLevelAndKind) {
    // Score follows rank per kind: soldiers get 20 a rank (rank 5 gives 100, rank 3 gives 60, rank
    // 1 gives 20), chiefs 30 (5 gives 150, 4 gives 120), while animals and boxes score 10 at any
    // rank.
    const RankCase cases[] = {
        {level_id::LVL_FARMS, GUNNER, -1, 1, 5, 100, ai_type::AI_DEFEND},
        {level_id::LVL_FARMS, CHIEF, -1, 1, 5, 150, ai_type::AI_DEFEND},
        {level_id::LVL_FARMS, BOMBER, -1, 1, 6, 120, ai_type::AI_DEFEND},
        {level_id::LVL_TANK_BOSS, SHIELD, 18, 1, 9, 180, ai_type::AI_DEFEND},
        {level_id::LVL_VILLAGE, GUNNER, 14, 1, 4, 80, ai_type::AI_DEFEND},  // fixed rank 4
        {level_id::LVL_HIGHWAY, GUNNER, -1, 1, 3, 60, ai_type::AI_DEFEND},
        {level_id::LVL_HIGHWAY, CHIEF, 18, 1, 4, 120, ai_type::AI_DEFEND},
        {level_id::LVL_BAY, GUNNER, -1, 1, 1, 20, ai_type::AI_DEFEND},
        {L_UNRANKED, GUNNER, -1, 1, 1, 20, ai_type::AI_DEFEND},  // unlisted level
        {level_id::LVL_FARMS, UNIT_BIRD, -1, 1, 1, 10, ai_type::AI_DEFEND},
        {level_id::LVL_FARMS, UNIT_SHOTGUN, -1, 1, 5, 100, ai_type::AI_DEFEND},
        {level_id::LVL_TANK_BOSS, UNIT_SHOTGUN, -1, 1, 8, 1000, ai_type::AI_DEFEND},
        {level_id::LVL_VILLAGE, UNIT_MACHINE, -1, 1, 2, 150, ai_type::AI_DEFEND},
        {level_id::LVL_VILLAGE, UNIT_GUARD, -1, 1, 2, 150, ai_type::AI_DEFEND},
        {level_id::LVL_FARMS, MONKEY, -1, 1, 5, 10, ai_type::AI_DEFEND},
        {level_id::LVL_FARMS, DOG, -1, 1, 5, 10, ai_type::AI_DEFEND},
        {level_id::LVL_FARMS, BOX, -1, 1, 5, 10, ai_type::AI_DEFEND},
        {level_id::LVL_FARMS, UNIT_SKELETON, -1, 1, 5, 40, ai_type::AI_DEFEND},
        {level_id::LVL_FARMS, UNIT_DEAD_CHIEF, -1, 1, 5, 40, ai_type::AI_DEFEND},
        {level_id::LVL_VILLAGE, GUNNER, -1, 0, 2, 40, ai_type::AI_BUDDY},  // a player-side unit
        {level_id::LVL_FARMS, GUNNER, 13, 1, 0, 0, ai_type::AI_NONE},      // no unit defaults
    };
    // Stepping 0.2 moves each unit two cells on, so no case lands on a cell an earlier one took.
    float x = -5.0f;
    for (const RankCase& c : cases) {
        Level = c.level;
        x += 0.2f;  // a cell of its own each
        int i = Unit(c.kind, c.p_type, c.linked, x);
        ASSERT_GE(i, 0);
        const object& s = sprite[i];
        EXPECT_EQ(s.rank, c.rank) << "level " << c.level << " kind " << c.kind << " role " << c.p_type;
        EXPECT_EQ(s.score, c.score) << "level " << c.level << " kind " << c.kind << " role " << c.p_type;
        EXPECT_EQ(s.sector_action, c.ai) << "level " << c.level << " kind " << c.kind << " role " << c.p_type;
        EXPECT_EQ(s.sector, c.kind);
    }
}

TEST_F(NewSpriteTest, RisingDeadAndTheTankBossLaugh) {
    // A skeleton rises, playing its animation once, and sets the drown sound flag, not the laugh.
    int skel = Unit(UNIT_SKELETON, -1);
    EXPECT_EQ(sprite[skel].status, unit_status::STATUS_RISING);
    EXPECT_EQ(sprite[skel].anim_state, anim_mode::ANIM_ONCE);
    EXPECT_TRUE(drown_sfx);
    EXPECT_FALSE(evil_laugh_sfx);
    Level = level_id::LVL_TANK_BOSS;
    // On the tank-boss level a shotgun unit stands idle and sets the evil laugh flag.
    int gun = Unit(UNIT_SHOTGUN, -1, 1, 0.5f);
    EXPECT_EQ(sprite[gun].status, unit_status::STATUS_IDLE);
    EXPECT_TRUE(evil_laugh_sfx);
}

TEST_F(NewSpriteTest, BuddyCarriesRankAndHealth) {
    // Role 2 on the player's side becomes p1_buddy, with rank from buddy_rank and score from
    // buddy_health.
    int b = Unit(GUNNER, 2, 0);
    EXPECT_EQ(p1_buddy, b);
    EXPECT_EQ(sprite[b].rank, 2);
    EXPECT_EQ(sprite[b].score, 33);
    EXPECT_EQ(sprite[b].sector_action, ai_type::AI_BUDDY);
    // A dead buddy comes back at full health.
    ply_buddy_dead = true;
    // The dead flag is cleared and health restored to BUDDY_VITALITY, 90, which also becomes the
    // score.
    int b2 = Unit(GUNNER, 2, 0, 0.5f);
    EXPECT_EQ(p1_buddy, b2);
    EXPECT_FALSE(ply_buddy_dead);
    EXPECT_EQ(buddy_health, 90);
    EXPECT_EQ(sprite[b2].score, 90);
}

TEST_F(NewSpriteTest, BlockedCellRefusesAllButPlayersAndPlacedObjects) {
    // Marks the cell under (0, 0) as taken.
    Cell(0.0f, 0.0f) = 1;  // a wall
    struct {
        int p_type;
        bool created;
    } roles[] = {{-1, false}, {2, false}, {13, false}, {14, false}, {18, false}, {19, false},
                 {0, true},   {1, true},  {15, true},  {21, true},  {22, true}};
    for (auto& r : roles) {
        int before = no_sprites, listed = player_counter;
        int i = Unit(GUNNER, r.p_type, 1, 0.0f, 0.0f);
        if (r.created) {
            EXPECT_GE(i, 0) << "role " << r.p_type;
        } else {
            EXPECT_EQ(i, -1) << "role " << r.p_type;
            EXPECT_EQ(no_sprites, before) << "role " << r.p_type;
            EXPECT_EQ(player_counter, listed) << "role " << r.p_type;
        }
    }
    // Any non-zero code blocks: an occupied cell and water too.
    Cell(1.0f, 0.0f) = 6;
    Cell(2.0f, 0.0f) = 9;
    EXPECT_EQ(Unit(GUNNER, -1, 1, 1.0f, 0.0f), -1);
    EXPECT_EQ(Unit(GUNNER, -1, 1, 2.0f, 0.0f), -1);
    EXPECT_GE(Unit(GUNNER, -1, 1, 3.0f, 0.0f), 0);
}

TEST_F(NewSpriteTest, PointsOffTheMapHaveNoFreeCell) {
    // Well past each edge: the cell would lie outside map_col.
    const float far[][2] = {{-9.0f, 0.0f}, {9.0f, 0.0f}, {0.0f, -9.0f}, {0.0f, 9.0f}, {1e30f, 0.0f}};
    // Each point off the map is refused, and no slot is used.
    for (auto& p : far) EXPECT_EQ(Unit(GUNNER, -1, 1, p[0], p[1]), -1) << p[0] << "," << p[1];
    EXPECT_EQ(no_sprites, 10);
    // Column 150 of a row would wrap to the next row's first cell: refused
    // even though that cell is free.
    EXPECT_EQ(Unit(GUNNER, -1, 1, 7.55f, 0.0f), -1);
    // A player is placed wherever it is asked.
    EXPECT_GE(Unit(GUNNER, 0, 0, 9.0f, 0.0f), 0);
}

TEST_F(NewSpriteTest, LaterRemovedUnitSlotIsReused) {
    // Three units at 0.3 apart, so each has a cell of its own.
    int a = Unit(GUNNER, -1, 1, 0.0f);
    int b = Unit(GUNNER, -1, 1, 0.3f);
    int c = Unit(GUNNER, -1, 1, 0.6f);
    sprite[a].status = unit_status::STATUS_REMOVED;
    sprite[b].status = unit_status::STATUS_REMOVED;
    int count = no_sprites, listed = player_counter;
    int d = Unit(DOG, -1, 1, 1.0f);
    // Both a and b are removed, and the later one, b, is the slot handed out.
    EXPECT_EQ(d, b);
    EXPECT_EQ(no_sprites, count);
    // The reused slot is already in player_list, so the list does not grow.
    EXPECT_EQ(player_counter, listed);  // already listed
    EXPECT_EQ(sprite[d].sector, DOG);
    EXPECT_EQ(sprite[d].status, unit_status::STATUS_IDLE);
    EXPECT_NE(c, d);
}

TEST_F(NewSpriteTest, HeldPlayerAndBuddySlotsAreNeverReused) {
    int buddy = Unit(GUNNER, 2, 0, 0.0f);
    int player = Unit(GUNNER, 0, 0, 0.3f);
    int crate = New_Sprite(0.6f, 0, 0.6f, 0, 0, 2, 0.1f, 0.1f, 0.2f, 0.2f, 2, KIND_CRATE, 1.0f, 0, 0, 0, 1, 5, 0, -1, 15);
    // Held player, buddy and crate slots stay off-limits even when marked removed.
    for (int i : {buddy, player, crate}) sprite[i].status = unit_status::STATUS_REMOVED;
    int count = no_sprites;
    int e = Unit(GUNNER, -1, 1, 1.0f);
    // With nothing reusable, the new unit takes the next fresh slot.
    EXPECT_EQ(e, count);  // a fresh slot
    EXPECT_EQ(no_sprites, count + 1);
    EXPECT_EQ(p1_buddy, buddy);
    // Once p1_buddy moves on, the old buddy slot is free for reuse.
    p1_buddy = -1;
    EXPECT_EQ(Unit(GUNNER, -1, 1, 1.3f), buddy);
}

TEST_F(NewSpriteTest, FullArrayWithNothingReusableRefuses) {
    // A full array where no listed slot is removed.
    no_sprites = MAX_SPRITES;
    object last = sprite[MAX_SPRITES - 1];
    int listed = player_counter;
    EXPECT_EQ(Unit(GUNNER, -1), -1);
    EXPECT_EQ(Unit(GUNNER, 0, 0), -1);  // not even a player
    EXPECT_EQ(no_sprites, MAX_SPRITES);
    EXPECT_EQ(player_counter, listed);
    // The last slot is left byte for byte as it was.
    EXPECT_EQ(std::memcmp(&last, &sprite[MAX_SPRITES - 1], sizeof last), 0);
    EXPECT_EQ(p1_id, -1);
    // A removed unit still makes room.
    player_list[0] = 700;
    player_counter = 1;
    sprite[700].type = KIND_UNT;
    sprite[700].status = unit_status::STATUS_REMOVED;
    EXPECT_EQ(Unit(GUNNER, -1), 700);
}

TEST_F(NewSpriteTest, FullPlayerListStillCreates) {
    // Every place in the list is taken, by entries for slot 0.
    for (int k = 0; k < PLAYER_LIST_MAX; ++k) player_list[k] = 0;
    player_counter = PLAYER_LIST_MAX;
    int i = Unit(GUNNER, -1);
    // Creation still succeeds at the first fresh slot, but the list neither grows nor has its last
    // entry overwritten.
    EXPECT_EQ(i, 10);
    EXPECT_EQ(player_counter, PLAYER_LIST_MAX);
    EXPECT_EQ(player_list[PLAYER_LIST_MAX - 1], 0);
}

TEST_F(NewSpriteTest, NoFacingMeansFacingDown) {
    // An angle of -1 means no facing was given.
    int i = Unit(GUNNER, -1, 1, 0.0f, 0.0f, -1.0f);
    const object& s = sprite[i];
    // The look point is 0.2 below the box centre, so the angle is atan2(-1, 0), which is -pi/2.
    EXPECT_FLOAT_EQ(s.mov_x, s.w + s.box_width / 2);
    EXPECT_FLOAT_EQ(s.mov_y, s.y - 0.2f);
    // Facing down, it heads at once for the look point straight below it.
    EXPECT_FLOAT_EQ(s.angle, std::atan2(-1.0f, 0.0f));
    EXPECT_FLOAT_EQ(s.tar_angle, s.angle);
    // A given facing: the look point two units ahead.
    int j = Unit(GUNNER, -1, 1, 0.5f, 0.0f, 1.5f);
    const object& t = sprite[j];
    EXPECT_FLOAT_EQ(t.angle, 1.5f);
    EXPECT_FLOAT_EQ(t.tar_angle, 1.5f);
    // With angle 1.5 the look point is about 0.141 right of the centre and about 1.995 above y.
    EXPECT_NEAR(t.mov_x, t.w + t.box_width / 2 + 2 * std::cos(1.5f), 1e-5);
    EXPECT_NEAR(t.mov_y, t.y + 2 * std::sin(1.5f), 1e-5);
}

TEST_F(NewSpriteTest, GeometryHalvesTheBoxAndCentresIt) {
    // A bird keeps the size it is made with (other kinds take their standard size).
    int i = New_Sprite(1.0f, 2.0f, 1.02f, 2.01f, 0, 2, 0.2f, 0.06f, 0.3f, 0.4f, 2, KIND_UNT, 0.5f, 9, 9, UNIT_BIRD, 1, 7, 9,
                       0.0f, -1);
    const object& s = sprite[i];
    EXPECT_FLOAT_EQ(s.x, 1.0f);
    EXPECT_FLOAT_EQ(s.y, 2.0f);
    EXPECT_FLOAT_EQ(s.w, 1.07f);
    EXPECT_FLOAT_EQ(s.z, 2.01f);
    EXPECT_FLOAT_EQ(s.box_width, 0.1f);
    EXPECT_FLOAT_EQ(s.box_height, 0.06f);
    EXPECT_FLOAT_EQ(s.width, 0.3f);
    EXPECT_FLOAT_EQ(s.height, 0.4f);
    EXPECT_EQ(s.id, 7);
    EXPECT_FLOAT_EQ(s.alpha, 0.5f);
    EXPECT_FALSE(s.file_full);
    EXPECT_TRUE(s.grab_switch);
}

// Every flag and timer set below must be reset when the slot is handed out again.
TEST_F(NewSpriteTest, ReusedUnitSlotStartsFresh) {
    int a = Unit(GUNNER, -1);
    object& s = sprite[a];
    s.status = unit_status::STATUS_REMOVED;
    s.turn_off = s.moving = s.spotted = s.splatted = s.on_ladder = s.training = true;
    s.grenaded = 2;
    s.fire_target = s.group_id = 4;
    s.all_timer = s.reload_timer = 999;
    s.mouseover = true;
    // A removed slot is reused even when the new unit asks for another cell.
    ASSERT_EQ(Unit(GUNNER, -1, 1, 0.4f), a);
    EXPECT_EQ(s.status, unit_status::STATUS_IDLE);
    EXPECT_FALSE(s.turn_off || s.moving || s.spotted || s.splatted || s.on_ladder || s.training || s.mouseover);
    EXPECT_EQ(s.grenaded, 0);
    EXPECT_EQ(s.fire_target, -1);
    EXPECT_EQ(s.group_id, -1);
    EXPECT_EQ(s.onDeath_action, -1);
    EXPECT_EQ(s.all_timer, 0);
    EXPECT_EQ(s.reload_timer, 0);
    EXPECT_EQ(s.anim, -1);  // the next Set_Sprite always applies
}

TEST_F(NewSpriteTest, HeldAnimationKeepsTheSlotsPicture) {
    sprite[10].fx_id = 3;
    sprite[10].anim = 7;
    sprite[10].frame = 12;
    no_sprites = 10;
    animation_fx[5] = 1;
    // ANIM_HOLD on slot 10 keeps the fx_id, anim and frame already in that slot.
    int i = New_Sprite(0, 0, 0, 0, 2, anim_mode::ANIM_HOLD, 0.1f, 0.1f, 0.2f, 0.2f, 3, KIND_DOR, 1.0f, 0, 0, 0, 1, 5, 0,
                       -1.0f, 15);
    ASSERT_EQ(i, 10);
    EXPECT_EQ(sprite[i].fx_id, 3);
    EXPECT_EQ(sprite[i].anim, 7);
    EXPECT_EQ(sprite[i].frame, 12);
}

TEST_F(NewSpriteTest, AnimationSetUpFromTheLayout) {
    // Texture 5 uses layout 2, whose animation 4 starts at frame 17.
    animation_fx[5] = 2;
    a_texture[2].anims[4][0] = 17;
    int i = New_Sprite(0, 0, 0, 0, 4, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.2f, 0.2f, 3, KIND_OBJ, 1.0f, 0, 0, 0, 1, 5, 0,
                       -1.0f, 15);
    EXPECT_EQ(sprite[i].fx_id, 2);
    EXPECT_EQ(sprite[i].frame, 17);
    EXPECT_EQ(sprite[i].base_anim, 4);
    EXPECT_EQ(sprite[i].anim, 4);
    // A texture slot outside the table has no layout.
    int j = New_Sprite(0.5f, 0, 0.5f, 0, 4, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.2f, 0.2f, 3, KIND_OBJ, 1.0f, 0, 0, 0, 1,
                       MAX_TEXTURES + 5, 0, -1.0f, 15);
    EXPECT_EQ(sprite[j].fx_id, -1);
    // Set back to 0, the value the layout had before this test.
    a_texture[2].anims[4][0] = 0;
}

TEST_F(NewSpriteTest, DoorsAndBarrels) {
    // A door is listed both as a door and in player_list, with score 90, no side and door AI.
    int door = New_Sprite(0, 0, 0, 0, 0, 2, 0.1f, 0.1f, 0.2f, 0.2f, 3, KIND_DOR, 1.0f, 0, 0, 0, 1, 5, 0, -1.0f, 15);
    EXPECT_EQ(door_counter, 1);
    EXPECT_EQ(door_list[0], door);
    EXPECT_EQ(sprite[door].score, 90);
    EXPECT_EQ(sprite[door].linked_sprite, -1);
    EXPECT_EQ(sprite[door].sector_action, ai_type::AI_DOOR);
    EXPECT_EQ(player_list[player_counter - 1], door);

    // A bag becomes a barrel on side 1 even though side 0 was asked for, and it is not counted as
    // a door.
    int bag = New_Sprite(0.2f, 0, 0.2f, 0, 0, 2, 0.1f, 0.1f, 0.2f, 0.2f, 2, KIND_BAG, 1.0f, 0, 0, 0, 0, 5, 0, -1.0f, 15);
    const object& b = sprite[bag];
    EXPECT_EQ(b.sector, UNIT_BARREL);
    EXPECT_EQ(b.priority, 4);
    EXPECT_EQ(b.score, 1);
    EXPECT_EQ(b.onDeath_action, 4);
    EXPECT_EQ(b.linked_sprite, 1);
    EXPECT_EQ(door_counter, 1);
}

TEST_F(NewSpriteTest, PlayersAndLegsTakeTheirIds) {
    // Local player 3 in a deathmatch game.
    NET_PLAYER = 3;
    dm_game = 1;
    int p1 = Unit(GUNNER, 0, 0, 0.0f);
    // Role 22 is player 3; as the local player it also becomes ply_id, and its side is forced to
    // 0.
    int p3 = Unit(GUNNER, 22, 2, 0.3f);
    EXPECT_EQ(p1_id, p1);
    EXPECT_EQ(p3_id, p3);
    EXPECT_EQ(ply_id, p3);
    EXPECT_EQ(sprite[p3].linked_sprite, 0);  // the local player's own side
    EXPECT_EQ(sprite[p1].linked_sprite, 0);  // as given
    for (int i : {p1, p3}) {
        EXPECT_EQ(sprite[i].score, 55);
        EXPECT_EQ(sprite[i].sector_action, ai_type::AI_NONE);
        EXPECT_EQ(sprite[i].rank, 1);
    }
    int listed = player_counter;
    // Legs of player 3: they record legs ids only, are not added to player_list, and score 0.
    int legs = New_Sprite(0.6f, 0, 0.6f, 0, 0, 2, 0.1f, 0.1f, 0.2f, 0.2f, 2, KIND_NON, 1.0f, 0, 0, UNIT_LEGS3, 0, 5, 0,
                          -1.0f, 22);
    EXPECT_EQ(p3_legs_id, legs);
    EXPECT_EQ(ply_legs_id, legs);
    EXPECT_EQ(p3_id, p3);  // legs never take a body's id
    EXPECT_EQ(player_counter, listed);  // legs are not walked by the unit update
    EXPECT_EQ(sprite[legs].status, unit_status::STATUS_IDLE);
    EXPECT_EQ(sprite[legs].score, 0);
}

TEST_F(NewSpriteTest, HuntersWalkToThePlayer) {
    // The player's box is set so its centre is at (1.02, 1.03).
    int p = Unit(GUNNER, 0, 0, 1.0f, 1.0f);
    sprite[p].w = 1.0f;
    sprite[p].box_width = 0.04f;
    sprite[p].z = 1.0f;
    sprite[p].box_height = 0.06f;
    Clock_Fake_Advance(1000);
    // With a player present, role 19 counts as an enemy, hunts, and walks to the centre of the
    // player's cell, rechecking 200 ms after TimerNow.
    int h = Unit(GUNNER, 19, 1, 0.0f, 0.0f);
    const object& s = sprite[h];
    EXPECT_EQ(enemy_count, 1);
    EXPECT_EQ(s.sector_action, ai_type::AI_HUNT);
    EXPECT_EQ(s.status, unit_status::STATUS_WALK);
    EXPECT_TRUE(s.moving);
    // The walk ends at the centre of the player's cell.
    float cx, cy;
    ASSERT_TRUE(Cell_Centre(World_Cell_At(1.02f, 1.03f), cx, cy));
    EXPECT_FLOAT_EQ(s.end_x, cx);
    EXPECT_FLOAT_EQ(s.end_y, cy);
    EXPECT_EQ(s.all_timer, TimerNow() + 200);
    // Without a player a hunter is an ordinary unit.
    ply_id = -1;
    // Without a player, role 19 defends and is not counted as an enemy.
    int o = Unit(GUNNER, 19, 1, 0.5f, 0.0f);
    EXPECT_EQ(enemy_count, 1);
    EXPECT_EQ(sprite[o].sector_action, ai_type::AI_DEFEND);
}
