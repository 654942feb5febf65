// Which row of the unit sheet Animation_System picks, by status, role and
// facing, played through the real sheet animation.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace unit_status;

// Short names for the play modes the expected rows use; UNCHANGED is a sentinel that no row takes,
// meaning the rule leaves the sprite's row and mode as they were.
constexpr int ONCE = anim_mode::ANIM_ONCE, LOOP = anim_mode::ANIM_LOOP, HOLD = anim_mode::ANIM_HOLD;
constexpr int ONCE_HOLD = anim_mode::ANIM_ONCE_HOLD;
constexpr int UNCHANGED = -2;
// The sheet built in SetUp has SPARE_ROW + 1 rows, so 64 is a valid index that a case can start
// from and still show any change.
constexpr int SPARE_ROW = 64;  // a row no rule picks
constexpr int TEX = 7;

// One facing per sector k: down, up, sideways (right), down and up diagonals.
const float FACING[5] = {-1.5f, 1.5f, 0.2f, -0.75f, 0.75f};

// One expected outcome: for a status and a set of words, the row the unit should get (the base row
// for facing rules), its mode, whether the rule resets, and the status left afterwards.
struct Row {
    int status;
    const char* words;  // role and flags
    int anim;           // row, or UNCHANGED
    int mode;
    // With reset, a unit moving onto the row keeps its frame (unless the mode is once-hold), and a
    // unit already on the row gets the mode applied again; without reset, the frame goes back to 0
    // and a unit already on the row is left alone.
    bool reset;
    // Usually the same status; an alert in water, for example, falls back to STATUS_IDLE.
    int status_after;
};

class UnitRows : public ::testing::Test {
  protected:
    // Sprite indices of the four actors; the enemy is the default target of a case.
    static constexpr int PLAYER = 1, BUDDY = 2, ENEMY = 3, LEGS = 4;

    test_support::Fake_Clock fake_clock;
    // Sheet 0 gets SPARE_ROW + 1 rows, each playing frames 0, 1, 2 with 100 per frame, so every
    // row a rule can pick is playable.
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        animation_texture& sheet = a_texture[0];
        sheet.frames = 3;
        sheet.column = 1;
        sheet.no_of_anims = SPARE_ROW + 1;
        for (int a = 0; a <= SPARE_ROW; ++a) {
            sheet.anim_frames[a] = 3;
            for (int j = 0; j < 3; ++j) sheet.anims[a][j] = j;
        }
        for (int c = 0; c < 3; ++c) sheet.delay[c] = 100;
        test_support::Units_On_Sheet(6, TEX);
        // A non-zero score on every unit, so no case runs on a dead one.
        for (int i = 0; i < no_sprites; ++i) sprite[i].score = 20;
        sprite[LEGS].type = object_kind::NON;
        ply_id = p1_id = PLAYER;
        p1_buddy = BUDDY;
        p1_legs_id = LEGS;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }

    void Expect_Row(const Row& r, float angle, int base_offset);
    // Applies a case's words to the world and returns the sprite it is about.
    int Arrange(int status, const std::string& words, float angle) {
        // The buddy check comes after the player check, so words naming both pick the buddy.
        int who = ENEMY;
        std::istringstream in(words);
        std::string w;
        std::string all;
        while (in >> w) all += " " + w + " ";
        auto has = [&](const char* word) { return all.find(std::string(" ") + word + " ") != std::string::npos; };
        if (has("player")) who = PLAYER;
        if (has("buddy")) who = BUDDY;
        object& s = sprite[who];
        s.status = status;
        s.angle = angle;
        s.spotted = has("spotted");
        s.on_ladder = has("ladder");
        s.moving = has("moving");
        s.training = has("training");
        // Kneeling is idle type 3; any other word leaves type 0.
        s.idle_type = has("kneel") ? 3 : 0;
        s.on_mud = has("mud");
        s.splatted = has("splat");
        // When both words are given, blast is taken over shot.
        s.grenaded = has("blast") ? death_kind::DEATH_BLAST : has("shot") ? death_kind::DEATH_SHOT : 0;
        // The unit kind goes into the sector field; with neither word it is 0.
        s.sector = has("rescue") ? unit_type::UNIT_RESCUE : has("vehicle") ? unit_type::UNIT_VEHICLE : 0;
        reloading = has("reload");
        // Water is set only on the flag of the sprite the case is about, so a buddy case never
        // puts the player in water.
        player_in_water = has("water") && who == PLAYER;
        buddy_in_water = has("water") && who == BUDDY;
        // This clears the player id; the caller must set ply_id back before the next case.
        if (has("noplayer")) ply_id = -1;
        return who;
    }
};

// Rules that do not look at the facing.
const Row STATUS_ROWS[] = {
    {STATUS_FALLEN, "mud", 21, LOOP, true, STATUS_FALLEN},
    {STATUS_CORPSE, "player mud", 21, LOOP, true, STATUS_CORPSE},
    {STATUS_STILL, "", 5, LOOP, true, STATUS_STILL},
    {STATUS_DYING, "player", 20, ONCE_HOLD, false, STATUS_DYING},
    {STATUS_CORPSE, "player", 22, ONCE_HOLD, true, STATUS_CORPSE},
    {STATUS_FALLEN, "player", UNCHANGED, 0, false, STATUS_FALLEN},
    {STATUS_DYING, "shot", 20, ONCE_HOLD, false, STATUS_DYING},
    {STATUS_DYING, "blast", 29, ONCE_HOLD, false, STATUS_DYING},
    {STATUS_DYING, "splat shot", 56, LOOP, false, STATUS_DYING},
    {STATUS_FALLEN, "blast", 30, ONCE_HOLD, true, STATUS_FALLEN},
    {STATUS_CORPSE, "blast", 31, ONCE_HOLD, true, STATUS_CORPSE},
    {STATUS_FALLEN, "splat", 57, ONCE_HOLD, true, STATUS_FALLEN},
    {STATUS_CORPSE, "splat blast", 58, ONCE_HOLD, true, STATUS_CORPSE},
    {STATUS_FALLEN, "shot", 22, ONCE_HOLD, true, STATUS_FALLEN},
    {STATUS_CORPSE, "buddy shot", 23, ONCE_HOLD, true, STATUS_CORPSE},
    {STATUS_FOOTSHOT, "", 24, LOOP, true, STATUS_FOOTSHOT},
    {STATUS_FOOTSHOT, "player", 52, LOOP, true, STATUS_FOOTSHOT},
    {STATUS_MERCY, "", 26, LOOP, true, STATUS_MERCY},
    {STATUS_IDLE, "noplayer", 27, LOOP, true, STATUS_IDLE},
    {STATUS_SUCCESS, "player", 34, LOOP, true, STATUS_SUCCESS},
    {STATUS_ACCOMPLISHED, "", 34, LOOP, true, STATUS_ACCOMPLISHED},
    {STATUS_FAILED, "", 5, LOOP, true, STATUS_FAILED},
    {STATUS_FALLING, "rescue", 27, ONCE_HOLD, true, STATUS_FALLING},
    {STATUS_FALLING, "", 28, ONCE_HOLD, true, STATUS_FALLING},
    {STATUS_FALLING, "player", 51, ONCE_HOLD, true, STATUS_FALLING},
    {STATUS_SELLING, "player", 35, LOOP, true, STATUS_SELLING},
    {STATUS_KNOCKED_DOWN, "player water", 20, ONCE, true, STATUS_KNOCKED_DOWN},
    {STATUS_KNOCKED_DOWN, "player", 35, LOOP, true, STATUS_KNOCKED_DOWN},
    {STATUS_KNOCKED_DOWN, "", 22, ONCE, true, STATUS_KNOCKED_DOWN},
    {STATUS_RISING, "", 28, ONCE, true, STATUS_RISING},
    // No rule here for these, nor for vehicles.
    {STATUS_POSED, "", UNCHANGED, 0, false, STATUS_POSED},
    {STATUS_HIDDEN, "", UNCHANGED, 0, false, STATUS_HIDDEN},
    {STATUS_STARTLED, "", UNCHANGED, 0, false, STATUS_STARTLED},
    {STATUS_IDLE, "vehicle", UNCHANGED, 0, false, STATUS_IDLE},
    {STATUS_WALK, "noplayer", UNCHANGED, 0, false, STATUS_WALK},
    {STATUS_ALERT, "noplayer", UNCHANGED, 0, false, STATUS_ALERT},
    {STATUS_THROW, "noplayer", UNCHANGED, 0, false, STATUS_THROW},
    // A ladder row regardless of the facing.
    {STATUS_IDLE, "ladder", 60, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "player ladder", 63, ONCE_HOLD, false, STATUS_IDLE},
    {STATUS_ALERT, "player ladder", 63, ONCE_HOLD, false, STATUS_IDLE},
    {STATUS_WALK, "ladder", 59, LOOP, true, STATUS_WALK},
    {STATUS_WALK, "player ladder", 63, LOOP, true, STATUS_WALK},
    {STATUS_WALK, "ladder noplayer", 0, LOOP, true, STATUS_WALK},
};

// Rules by facing: the row is base + k.
const Row FACING_ROWS[] = {
    {STATUS_IDLE, "", 5, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "spotted", 51, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "player", 5, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "player reload", 24, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "buddy spotted", 51, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "player training", 36, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "player training reload", 24, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "buddy training", 46, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "kneel", 46, LOOP, true, STATUS_IDLE},
    {STATUS_IDLE, "training", 5, LOOP, true, STATUS_IDLE},  // training is the player's and the buddy's
    {STATUS_WALK, "", 0, LOOP, true, STATUS_WALK},
    {STATUS_WALK, "player", 0, LOOP, true, STATUS_WALK},
    {STATUS_WALK, "player reload", 24, LOOP, true, STATUS_WALK},
    {STATUS_FIRE, "moving", 10, ONCE_HOLD, true, STATUS_FIRE},
    {STATUS_FIRE, "player", 10, ONCE_HOLD, true, STATUS_FIRE},
    {STATUS_FIRE, "player moving", 53, ONCE_HOLD, true, STATUS_FIRE},
    {STATUS_ALERT, "", 41, ONCE_HOLD, true, STATUS_ALERT},
    {STATUS_ALERT, "player", 58, LOOP, true, STATUS_ALERT},
    {STATUS_ALERT, "player reload", 24, LOOP, true, STATUS_ALERT},
    {STATUS_ALERT, "player water", 5, LOOP, true, STATUS_IDLE},
    {STATUS_ALERT, "buddy water", 5, LOOP, true, STATUS_IDLE},
    {STATUS_ALERT, "buddy", 41, ONCE_HOLD, true, STATUS_ALERT},
    {STATUS_KNIFE, "player", 29, ONCE_HOLD, true, STATUS_KNIFE},
    {STATUS_KNIFE, "", 29, ONCE_HOLD, true, STATUS_KNIFE},
    {STATUS_THROW, "", 35, ONCE_HOLD, true, STATUS_THROW},
    {STATUS_THROW, "player", 41, ONCE_HOLD, true, STATUS_THROW},
    {STATUS_THROW, "player water", 10, ONCE_HOLD, true, STATUS_THROW},
    {STATUS_HIT, "", 15, ONCE_HOLD, false, STATUS_HIT},
    {STATUS_HIT, "player", 15, ONCE_HOLD, false, STATUS_HIT},
};

// Label attached to every failed expectation, naming the case's status, words and facing.
std::string Describe(const Row& r, float angle) {
    return "status " + std::to_string(r.status) + " [" + r.words + "] facing " + std::to_string(angle);
}

}  // namespace

// A row is played in its mode; a rule with reset restarts nothing in range, a
// rule without reset starts its animation from the beginning (the once-hold
// mode always starts there).
void UnitRows::Expect_Row(const Row& r, float angle, int base_offset) {
    // First pass: the unit starts on SPARE_ROW at frame 1 in HOLD, so any row, mode or frame
    // change the rule makes shows.
    int who = Arrange(r.status, r.words, angle);
    object& s = sprite[who];
    s.anim = SPARE_ROW;
    s.cur = 1;
    s.anim_state = HOLD;
    Animation_System(who);
    std::string what = Describe(r, angle);
    // A rule that does not apply must leave both the row and the mode alone.
    if (r.anim == UNCHANGED) {
        EXPECT_EQ(s.anim, SPARE_ROW) << what;
        EXPECT_EQ(s.anim_state, HOLD) << what;
    } else {
        EXPECT_EQ(s.anim, r.anim + base_offset) << what;
        EXPECT_EQ(s.anim_state, r.mode) << what;
        // Worked example: a LOOP rule with reset keeps frame 1, while a ONCE_HOLD rule, or any
        // rule without reset, restarts at frame 0.
        EXPECT_EQ(s.cur, r.mode == ONCE_HOLD || !r.reset ? 0 : 1) << what;
    }
    EXPECT_EQ(s.status, r.status_after) << what;

    // Without a rule there is no second pass to check.
    if (r.anim == UNCHANGED) return;
    // Already playing that row: only a rule with reset applies again.
    who = Arrange(r.status, r.words, angle);
    // Second pass: the unit already plays the expected row, at frame 2 in HOLD.
    s.anim = r.anim + base_offset;
    s.cur = 2;
    s.anim_state = HOLD;
    Animation_System(who);
    // Only a resetting rule writes its mode again; otherwise HOLD shows the rule skipped the unit.
    EXPECT_EQ(s.anim_state, r.reset ? r.mode : HOLD) << what << " (already playing)";
}

// Each facing-free rule is tried at a down, an up-diagonal and a beyond-sideways facing, and the
// same row must come out each time.
TEST_F(UnitRows, RowsThatDoNotDependOnTheFacing) {
    for (const Row& r : STATUS_ROWS) {
        for (float angle : {-1.5f, 0.75f, 3.0f}) {
            Expect_Row(r, angle, 0);
            // Restores the player id that a "noplayer" case cleared.
            ply_id = PLAYER;
        }
    }
}

// Facing k adds k to the base row; both near-pi facings must give sector 2.
TEST_F(UnitRows, RowsByFacing) {
    for (const Row& r : FACING_ROWS) {
        for (int k = 0; k < 5; ++k) Expect_Row(r, FACING[k], k);
        Expect_Row(r, 3.0f, 2);    // left shares the sideways rows
        Expect_Row(r, -3.0f, 2);
    }
}

// Angles on the edge between two sectors must give the diagonal sector (3 or 4); 4.0 and -7.0,
// outside the usual range, must come out as sideways.
TEST_F(UnitRows, SharedBoundsTakeTheLaterSector) {
    const struct {
        float angle;
        int k;
    } bounds[] = {{-1.125f, 3}, {-1.875f, 3}, {1.125f, 4}, {1.875f, 4}, {2.625f, 4}, {-2.625f, 3},
                  {0.375f, 4},  {-0.375f, 3}, {4.0f, 2},   {-7.0f, 2}};
    for (auto& b : bounds) {
        Arrange(STATUS_IDLE, "spotted", b.angle);
        Animation_System(ENEMY);
        EXPECT_EQ(sprite[ENEMY].anim, 51 + b.k) << "facing " << b.angle;
    }
}

// Legs rows: moving gives walk row k, standing gives 5 + k, whatever the status.
TEST_F(UnitRows, LegsWalkOrStandByTheFacing) {
    object& legs = sprite[LEGS];
    legs.anim = SPARE_ROW;
    for (int k = 0; k < 5; ++k) {
        legs.angle = FACING[k];
        legs.status = STATUS_WALK;
        legs.moving = true;
        Animation_System(LEGS);
        EXPECT_EQ(legs.anim, k);
        EXPECT_EQ(legs.anim_state, LOOP);
        legs.moving = false;
        legs.status = STATUS_DYING;  // the legs go by moving alone
        Animation_System(LEGS);
        EXPECT_EQ(legs.anim, 5 + k);
    }
    // Without reset: a legs sprite already walking keeps its step.
    legs.angle = 0.0f;
    legs.moving = true;
    legs.anim = 2;
    legs.cur = 2;
    legs.anim_state = HOLD;
    Animation_System(LEGS);
    EXPECT_EQ(legs.anim_state, HOLD);
    EXPECT_EQ(legs.cur, 2);
}

// None of these cases may change a row: player 2's body in a network game, a sprite of type OBJ,
// and indices outside the six units.
TEST_F(UnitRows, NotAnimatedHere) {
    // Another player's body in a network game, plain sprites and bad ids.
    dm_game = 1;
    p2_id = 5;
    sprite[5].status = STATUS_IDLE;
    sprite[5].anim = SPARE_ROW;
    Animation_System(5);
    EXPECT_EQ(sprite[5].anim, SPARE_ROW);
    sprite[0].type = object_kind::OBJ;
    sprite[0].anim = SPARE_ROW;
    Animation_System(0);
    EXPECT_EQ(sprite[0].anim, SPARE_ROW);
    // These ids must return without touching anything; sprite 6, just past the units, keeps row 0.
    for (int id : {-1, 6, 750, 5000}) Animation_System(id);
    EXPECT_EQ(sprite[6].anim, 0);
}
