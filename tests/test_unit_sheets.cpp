// Every generated unit sheet carries every row the unit animation can pick:
// walk every status, facing and flag for each role, collect the rows chosen,
// then check them against the layouts the generator wrote into the run
// directory (tests run there; build it with kestrove_gen first).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

// Also used as the index into the per-role sets of picked rows.
enum Role { ENEMY, BUDDY, PLAYER, LEGS };

struct Sheet_Use {
    const char* name;  // path under the run directory, without ".dat"
    Role role;
};

// The sheets unit textures use: enemies and animals, the buddy (plain and in
// water), the player's five weapon and water variants, the same for each
// network player, and the legs.
const Sheet_Use SHEETS[] = {
    {"data/chars/gunner", ENEMY},        {"data/chars/chief", ENEMY},        {"data/chars/general", ENEMY},
    {"data/chars/sailor", ENEMY},        {"data/chars/elite", ENEMY},        {"data/chars/shield", ENEMY},
    {"data/chars/mortar", ENEMY},        {"data/chars/heavy", ENEMY},        {"data/chars/dog", ENEMY},
    {"data/chars/monkey", ENEMY},        {"data/chars/buddy", BUDDY},        {"data/chars/buddy_wading", BUDDY},
    {"data/chars/player", PLAYER},       {"data/chars/player_rifle", PLAYER}, {"data/chars/player_pistol", PLAYER},
    {"data/chars/player_wading", PLAYER}, {"data/chars/player_mg", PLAYER},
    {"data/chars/net1", PLAYER},         {"data/chars/net1_rifle", PLAYER},  {"data/chars/net1_pistol", PLAYER},
    {"data/chars/net1_wading", PLAYER},  {"data/chars/net1_mg", PLAYER},     {"data/chars/net2", PLAYER},
    {"data/chars/net2_rifle", PLAYER},   {"data/chars/net2_pistol", PLAYER}, {"data/chars/net2_wading", PLAYER},
    {"data/chars/net2_mg", PLAYER},      {"data/chars/net3", PLAYER},        {"data/chars/net3_rifle", PLAYER},
    {"data/chars/net3_pistol", PLAYER},  {"data/chars/net3_wading", PLAYER}, {"data/chars/net3_mg", PLAYER},
    {"data/chars/net4", PLAYER},         {"data/chars/net4_rifle", PLAYER},  {"data/chars/net4_pistol", PLAYER},
    {"data/chars/net4_wading", PLAYER},  {"data/chars/net4_mg", PLAYER},     {"data/chars/legs", LEGS},
    {"data/chars/legs1", LEGS},          {"data/chars/legs2", LEGS},         {"data/chars/legs3", LEGS},
    {"data/chars/legs4", LEGS},
};

// SHEET_TEX is the texture the units are given; UNIT is the sprite under test, OTHER stands as the
// player when the role is not the player, and LEGS_ID is the legs sprite.
constexpr int SHEET_TEX = 3;
constexpr int UNIT = 1, OTHER = 2, LEGS_ID = 4;

// Facings: one inside each sector, both sides, the shared bounds and beyond pi.
const float FACINGS[] = {-1.5f, 1.5f, 0.0f, 3.0f, -3.0f, -0.75f, 0.75f, 2.25f, -2.25f,
                         -1.125f, 1.125f, -1.875f, 1.875f, 2.625f, -2.625f, 0.375f, -0.375f, 4.0f};

class UnitSheets : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock;
    // Sheet 0 gets MAX_ANIMS rows of one frame each, so whatever row a rule names can be set and
    // read back as picked.
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        // A sheet with every row, to see which row a rule picks.
        animation_texture& all = a_texture[0];
        all.frames = 1;
        all.column = 1;
        all.no_of_anims = MAX_ANIMS;
        for (int a = 0; a < MAX_ANIMS; ++a) all.anim_frames[a] = 1;
        test_support::Units_On_Sheet(6, SHEET_TEX);
        sprite[LEGS_ID].type = object_kind::NON;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }

    // Every row Animation_System picks for a unit of this role.
    std::set<int> Rows_Picked(Role role) {
        std::set<int> rows;
        if (role == LEGS) {
            p1_legs_id = LEGS_ID;
            for (float angle : FACINGS)
                for (bool moving : {false, true}) {
                    object& s = sprite[LEGS_ID];
                    s.angle = angle;
                    s.moving = moving;
                    s.anim = -1;
                    Animation_System(LEGS_ID);
                    if (s.anim != -1) rows.insert(s.anim);
                }
            // Cleared so the other roles' walks do not run with a legs sprite set.
            p1_legs_id = -1;
            return rows;
        }
        // For each status there are 18 facings, 1024 flag sets, 3 death values and up to two
        // kinds: 110592 calls for an enemy, half that for the other roles.
        const code_table& statuses = unit_status::table;
        for (int st = 0; st < statuses.count; ++st)
            for (float angle : FACINGS)
                for (int flags = 0; flags < (1 << 10); ++flags)
                    for (int death = 0; death <= 2; ++death)
                        for (int kind : {(int)unit_type::GUNNER, (int)unit_type::UNIT_RESCUE}) {
                            // Only enemies take the rescue kind.
                            if (kind == unit_type::UNIT_RESCUE && role != ENEMY) continue;
                            int row = Pick(role, statuses.entries[st].value, angle, flags, death, kind);
                            if (row != -1) rows.insert(row);
                        }
        return rows;
    }

    // Flag bits: 1 no player, 2 water, 4 reloading, 8 spotted, 16 ladder, 32 moving, 64 training,
    // 128 kneel, 256 mud, 512 splat; for example flags 18 is a unit on a ladder in water.
    int Pick(Role role, int status, float angle, int flags, int death, int kind) {
        bool no_player = flags & 1;
        // The unit under test is the player only for that role; otherwise OTHER holds the player
        // id, unless bit 1 clears it.
        ply_id = no_player ? -1 : (role == PLAYER ? UNIT : OTHER);
        p1_id = ply_id;
        p1_buddy = role == BUDDY ? UNIT : -1;
        bool water = flags & 2;
        player_in_water = water && role == PLAYER;
        buddy_in_water = water && role == BUDDY;
        reloading = flags & 4;
        object& s = sprite[UNIT];
        s.status = status;
        s.angle = angle;
        s.spotted = flags & 8;
        s.on_ladder = flags & 16;
        s.moving = flags & 32;
        s.training = flags & 64;
        s.idle_type = (flags & 128) ? 3 : 0;
        s.on_mud = flags & 256;
        s.splatted = flags & 512;
        // The death value 0 to 2 is written as is into the death kind field.
        s.grenaded = death;
        s.sector = kind;
        // If no rule applies, the row stays -1 and the caller drops it.
        s.anim = -1;
        Animation_System(UNIT);
        return s.anim;
    }
};

// Reads a generated layout; "" when fine, else why not.
std::string Read_Sheet(const std::string& name, animation_texture* layout) {
    std::ifstream in(name + ".dat", std::ios::binary);
    if (!in) return "missing " + name + ".dat (run kestrove_gen on the run directory)";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::memset(layout, 0, sizeof *layout);
    if (!Read_Layout(text.data(), text.size(), layout)) return "unreadable layout " + name + ".dat";
    return "";
}

// A row counts as lacking if it is out of range, has no frames, or names a frame outside 0 to
// frames - 1; for example, with 3 frames an entry of 3 is lacking. Returns the lacking rows, each
// after a space, or an empty string.
std::string Rows_Lacking(const animation_texture& layout, const std::set<int>& rows) {
    std::ostringstream lacking;
    for (int row : rows) {
        bool ok = row >= 0 && row < layout.no_of_anims && row < MAX_ANIMS && layout.anim_frames[row] > 0;
        for (int j = 0; ok && j < layout.anim_frames[row] && j < MAX_ANIM_FRAMES; ++j)
            ok = layout.anims[row][j] >= 0 && layout.anims[row][j] < layout.frames;
        if (!ok) lacking << " " << row;
    }
    return lacking.str();
}

}  // namespace

// Collects the rows each role can get, checks that the walk reached the rows the rules name, then
// checks each sheet against its role's rows.
TEST_F(UnitSheets, EveryPickedRowIsOnEveryUnitSheet) {
    std::set<int> picked[4];
    for (Role role : {ENEMY, BUDDY, PLAYER, LEGS}) picked[role] = Rows_Picked(role);
    // The walk itself reaches the rows the rules name.
    EXPECT_TRUE(picked[LEGS] == std::set<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int row : {5, 9, 15, 22, 23, 24, 27, 28, 29, 31, 35, 41, 46, 51, 55, 56, 57, 58, 59, 60})
        EXPECT_EQ(picked[ENEMY].count(row), 1u) << "enemy row " << row;
    for (int row : {20, 36, 40, 51, 52, 53, 57, 58, 62, 63}) EXPECT_EQ(picked[PLAYER].count(row), 1u) << "player row " << row;

    // One layout reused for every sheet; Read_Sheet clears it each time.
    auto layout = std::make_unique<animation_texture>();
    for (const Sheet_Use& sheet : SHEETS) {
        std::string problem = Read_Sheet(sheet.name, layout.get());
        // A missing or unreadable sheet is reported as a failure, and the loop goes on to the next
        // sheet.
        if (!problem.empty()) {
            ADD_FAILURE() << problem;
            continue;
        }
        std::string lacking = Rows_Lacking(*layout, picked[sheet.role]);
        EXPECT_TRUE(lacking.empty()) << sheet.name << " lacks rows" << lacking;
    }
}
