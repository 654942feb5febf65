/*
 * Tests the code tables from world/codes.h, where each family's table pairs integer values with a
 * constant identifier and an optional shown name. Lookups go through Code_Name (value to shown
 * name, null when the value has none) and Code_Value (shown name or identifier to value, else a
 * caller-given fallback). Ranges() lists each family's inclusive value range and the values inside
 * it that carry no name. The first two tests walk every family against that list. The rest check
 * exact spellings, case-sensitive lookup, the one doubled value (34 in message_id), identifiers
 * shared between families and the fixed numbers of the tile ranges.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "world/codes.h"

namespace {

// One row per family: lo and hi are inclusive bounds, and unnamed lists the values inside them
// that must have no shown name. A value listed in unnamed but outside lo..hi would never be
// visited, so it would check nothing.
struct family_range {
    const code_table* table;
    int lo, hi;
    std::vector<int> unnamed;
};

// Builds the inclusive run a..b, so Span(54, 100) yields 47 values; when a is greater than b the
// loop never runs and the result is empty.
std::vector<int> Span(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

// Takes a by value, so the caller's vector is untouched and b is appended to the copy in order;
// duplicates are kept, and the std::set built in the test collapses them.
std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every set with its value range and the values inside it that have no name.
const std::vector<family_range>& Ranges() {
    // Built once on the first call and then shared by every test through the returned reference.
    // Examples: mission_outcome spans -1..102 with 0..100 unnamed, so only -1, 101 and 102 carry
    // names; ladder_visibility spans just -1; net_msg lives wholly in negative values -141..-102.
    static const std::vector<family_range> r = {
        {&game_mode_code::table, 0, 5, {}},
        {&scene_kind::table, 0, 13, {}},
        {&music_track::table, 0, 21, {20}},
        {&editor_mode::table, 0, 7, {0, 5}},
        {&brush_size::table, 0, 3, {}},
        {&copy_switch::table, 0, 1, {}},
        {&object_kind::table, 0, 46, {}},
        {&frontend_kind::table, 0, 67, {12, 46, 56}},
        {&unit_type::table, 0, 102, Span(54, 100)},
        {&ai_type::table, 0, 7, {}},
        {&obj_kind::table, 0, 101, {9, 39}},
        {&door_type::table, 0, 17, {}},
        {&message_id::table, 1, 180, Joined({35, 40, 41, 133, 147, 167}, Span(97, 100))},
        {&mission_id::table, -3, 16, {2, 4, 5, 9, 13}},
        {&mission_state::table, 0, 3, {}},
        {&mission_outcome::table, -1, 102, Span(0, 100)},
        {&award_kind::table, 1, 3, {}},
        {&difficulty::table, 0, 2, {}},
        {&level_id::table, 0, 118, {3, 14}},
        {&hit_type::table, 0, 2, {}},
        {&player_slot::table, 0, 4, {}},
        {&linked_kind::table, 0, 6, {}},
        {&light_state::table, 0, 1, {}},
        {&light_kind::table, 0, 1, {}},
        {&pickup_kind::table, 0, 28, Joined({12}, Span(15, 19))},
        {&bin_type::table, 0, 1, {}},
        {&switch_requirement::table, -1, 6, {}},
        {&box_content::table, 0, 10, Joined({2}, Span(4, 9))},
        {&sleep_kind::table, 0, 4, {}},
        {&movable_kind::table, 0, 3, {}},
        {&direction_code::table, 0, 8, {}},
        {&zap_type::table, 0, 1, {}},
        {&cover_kind::table, 0, 2, {0}},
        {&shark_speed::table, 0, 5, {}},
        {&sector_command::table, 0, 9, {}},
        {&key_colour::table, 0, 3, {}},
        {&death_fx_kind::table, 0, 4, {}},
        {&ply_health::table, 1, 2, {}},
        {&bouncy_switch::table, 0, 1, {}},
        {&spawn_switch::table, 0, 1, {}},
        {&tall_flag::table, 0, 1, {}},
        {&ladder_visibility::table, -1, -1, {}},
        {&portal_flag::table, 0, 1, {}},
        {&button_switch::table, 0, 1, {}},
        {&move_switch::table, 0, 1, {}},
        {&reset_switch::table, 0, 1, {}},
        {&dspawn_point::table, 1, 6, {}},
        {&hallway::table, 0, 0, {}},
        {&global_flag_label::table, 0, 0, {}},
        {&button_target::table, 0, 10, {}},
        {&mp_map::table, 0, 5, {}},
        {&mp_time::table, 0, 5, {}},
        {&kill_limit::table, 0, 2, {}},
        {&point_type::table, 0, 35, {}},
        {&sale_kind::table, 0, 7, {}},
        {&map_colour::table, 0, 3, {}},
        {&sprite_role::table, -1, 23, Joined(Joined(Span(3, 12), {16, 17}), {20})},
        {&fx_type::table, 10, 47, Joined(Span(11, 14), Span(16, 46))},
        {&fx_state::table, 0, 37, Span(2, 20)},
        {&item_kind::table, 0, 48, {12, 24, 46, 47}},
        {&valuable_kind::table, 0, 31, {}},
        {&book_kind::table, 0, 3, {}},
        {&rifle_model::table, 0, 3, {}},
        {&pistol_model::table, 0, 4, {}},
        {&shotgun_model::table, 0, 1, {}},
        {&machine_model::table, 0, 0, {}},
        {&armour_variant::table, 0, 5, {}},
        {&medal_bonus::table, 0, 9, {2, 7}},
        {&watch_kind::table, 0, 2, {}},
        {&texture_kind::table, 0, 5, {}},
        {&hud_index::table, 0, 74, Span(60, 74)},
        {&cell_code::table, 0, 9, {}},
        {&attack_code::table, -1, 102, Joined(Joined({0}, Span(2, 4)), Span(6, 101))},
        {&bullet_kind::table, -1, 15, Span(0, 4)},
        {&blast_kind::table, -1, 49, Joined(Joined(Joined(Span(0, 27), Span(29, 31)), Span(33, 45)), {48})},
        {&hit_zone::table, 0, 2, {}},
        {&drop_kind::table, 0, 19, {1, 3, 13}},
        {&net_sound::table, 1, 11, {}},
        {&barrel_kind::table, 4, 4, {}},
        {&game_condition_code::table, 0, 3, {1}},
        {&spawn_count::table, 101, 101, {}},
        {&net_role::table, 0, 2, {}},
        {&net_traffic::table, 0, 4, {2}},
        {&net_status::table, 0, 7, {1}},
        {&net_order::table, 1, 4, {}},
        {&net_msg::table, -141, -102, Joined(Joined({-138, -121}, Span(-118, -109)), {-106, -104, -103})},
        {&supply_class::table, 0, 5, {}},
        {&hover_kind::table, 0, 8, {1, 3, 4, 5}},
        {&cursor_row::table, 0, 9, {3, 5}},
        {&control_scheme::table, 0, 2, {}},
    };
    // Returns a reference to the function-local static, which lives until the program ends.
    return r;
}

}  // namespace

// Checks both directions of the range contract for each family. First, each value in lo..hi has a
// name exactly when it is missing from unnamed: for music_track, 0..21 with {20} means 21 named
// values and a null at 20. Second, every table entry, named or not, lies within lo..hi, so a table
// cannot hold values the range does not cover.
TEST(Codes, EverySetNamesExactlyItsNamedValues) {
    for (const family_range& f : Ranges()) {
        // Tags every failure inside this iteration with the family string, so a failing value can
        // be traced to its table.
        SCOPED_TRACE(f.table->family);
        // Set form gives a quick membership test; any duplicates produced by Joined collapse here.
        std::set<int> unnamed(f.unnamed.begin(), f.unnamed.end());
        for (int v = f.lo; v <= f.hi; ++v) {
            if (unnamed.count(v))
                EXPECT_EQ(Code_Name(*f.table, v), nullptr) << v;
            else
                EXPECT_NE(Code_Name(*f.table, v), nullptr) << v;
        }
        // count is the number of entries in the table, so this visits each stored entry once,
        // including entries that have an identifier but no shown name.
        for (int i = 0; i < f.table->count; ++i) {
            int v = f.table->entries[i].value;
            EXPECT_TRUE(v >= f.lo && v <= f.hi) << f.table->entries[i].name << " = " << v;
        }
    }
}

// The per-family rules are: identifiers are unique, shown names are unique, every name and every
// identifier reads back through Code_Value as its own value, and each value appears in exactly one
// entry. The single exception is message_id 34, which has two entries. -999 lies outside every
// range in Ranges(), so a failed lookup can never pass as a match.
TEST(Codes, NamesAreUniqueAndOnlyMessage34HasTwo) {
    for (const family_range& f : Ranges()) {
        SCOPED_TRACE(f.table->family);
        std::set<std::string> names, idents;
        std::multiset<int> values;
        for (int i = 0; i < f.table->count; ++i) {
            const code_entry& e = f.table->entries[i];
            // insert reports false in .second when the identifier is already in the set, which is
            // how a repeat is caught.
            EXPECT_TRUE(idents.insert(e.ident).second) << "duplicate constant " << e.ident;
            // The name may be null for entries that only define a constant, so only present names
            // join the uniqueness check.
            if (e.name) {
                EXPECT_TRUE(names.insert(e.name).second) << "duplicate name " << e.name;
                // Every name reads back as its own value.
                EXPECT_EQ(Code_Value(*f.table, e.name, -999), e.value) << e.name;
            }
            // Identifiers must resolve through Code_Value too, even when the entry has no shown
            // name.
            EXPECT_EQ(Code_Value(*f.table, e.ident, -999), e.value) << e.ident;
            values.insert(e.value);
        }
        // Iterating a multiset visits a repeated value once per copy, so a duplicate fails once
        // for each of its entries.
        for (int v : values) {
            bool alias = f.table == &message_id::table && v == 34;
            EXPECT_EQ((int)values.count(v), alias ? 2 : 1) << v;
        }
    }
}

// Value 34 in message_id has two entries. Code_Name returns ONMISSION1, so that is the name shown
// for 34, yet both HATCH and ONMISSION1 exist as constants equal to 34. Looking up HATCH by string
// still yields 34.
TEST(Codes, AliasesAndSingleNames) {
    EXPECT_STREQ(Code_Name(message_id::table, 34), "ONMISSION1");
    EXPECT_EQ(message_id::HATCH, 34);
    EXPECT_EQ(message_id::ONMISSION1, 34);
    EXPECT_EQ(Code_Value(message_id::table, "HATCH", -1), 34);
    EXPECT_STREQ(Code_Name(unit_type::table, 35), "SEAGULL");
    EXPECT_STREQ(Code_Name(level_id::table, 45), "LVL_SHOP");
}

// The order of ON and OFF is per family, not global: death_fx_kind and spawn_switch put ON at 0,
// while bouncy_switch puts it at 1. ladder_visibility names only -1, as NO, and 0 has no name at
// all.
TEST(Codes, OnOffLabelsFollowTheirKind) {
    EXPECT_STREQ(Code_Name(death_fx_kind::table, 0), "ON");
    EXPECT_STREQ(Code_Name(death_fx_kind::table, 1), "OFF");
    EXPECT_STREQ(Code_Name(spawn_switch::table, 0), "ON");
    EXPECT_STREQ(Code_Name(spawn_switch::table, 1), "OFF");
    EXPECT_STREQ(Code_Name(bouncy_switch::table, 0), "OFF");
    EXPECT_STREQ(Code_Name(bouncy_switch::table, 1), "ON");
    EXPECT_STREQ(Code_Name(copy_switch::table, 1), "ON");
    EXPECT_STREQ(Code_Name(ladder_visibility::table, -1), "NO");
    EXPECT_EQ(Code_Name(ladder_visibility::table, 0), nullptr);
}

// Shown names are kept exactly as the game spells them, including spaces, hyphens, plus signs,
// mixed case and misspellings. Each case must round-trip: value to name and name back to value.
TEST(Codes, ShownNamesKeepSpacesSignsAndSpelling) {
    struct {
        const code_table* table;
        int value;
        const char* shown;
    } cases[] = {
        {&frontend_kind::table, frontend_kind::NEW_GAME, "NEW GAME"},
        {&frontend_kind::table, 4, "QUIT GAME"},
        {&frontend_kind::table, 5, "LOAD GAME"},
        {&frontend_kind::table, 67, "FE_MKEYBOARD1"},
        {&door_type::table, door_type::DOUBLE_BACK, "DOUBLE-BACK"},
        {&death_fx_kind::table, 3, "TYPE-EMY"},
        {&sleep_kind::table, sleep_kind::ANIM_PLUS1, "ANIM+1"},
        {&sleep_kind::table, 2, "ANIM+2"},
        {&brush_size::table, brush_size::SIZE_1X1, "1X1"},
        {&brush_size::table, 3, "8X8"},
        {&button_switch::table, 0, "BUTTON-OFF"},
        {&move_switch::table, 1, "MOVE-ON"},
        {&reset_switch::table, 0, "RESET-OFF"},
        {&editor_mode::table, 1, "Placement Mode"},
        {&editor_mode::table, 7, "Tiling Mode"},
        {&pickup_kind::table, pickup_kind::red_key, "red key"},
        {&pickup_kind::table, 25, "yellow key"},
        {&pickup_kind::table, 1, "Bannana"},
        {&switch_requirement::table, 1, "BANNANA"},
        {&switch_requirement::table, -1, "NON"},
        {&message_id::table, 141, "MSG_EMBARASS"},
        {&message_id::table, 101, "MSG_TARGETTING"},
        {&level_id::table, 58, "LVL_SH00T_TRENCH"},
        {&obj_kind::table, 101, "OBJ_FANYMEISTER"},
        {&mission_id::table, -3, "MISSION_T_START"},
        {&mission_id::table, 8, "MISSION_NUN"},
        {&music_track::table, 21, "CREDITS"},
        {&game_mode_code::table, game_mode_code::walk, "walk"},
        {&scene_kind::table, 7, "STS"},
        {&point_type::table, point_type::GLOBAL_SIDE_PNT, "GLOBAL_SIDE_PNT"},
        {&map_colour::table, 3, "COLOR_GREEN"},
        {&dspawn_point::table, 6, "DSPAWN_POINT_6"},
    };
    // Both directions are checked for each case, with -999 as a fallback outside every range.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_STREQ(Code_Name(*c.table, c.value), c.shown);
        EXPECT_EQ(Code_Value(*c.table, c.shown, -999), c.value);
    }
    // The family string drops the _code suffix of the namespace name.
    EXPECT_STREQ(game_mode_code::table.family, "game_mode");
}

// Code_Value compares strings case-sensitively. HEALTH resolves in door_type to 6, but Health does
// not; pickup_kind is the reverse, with Health resolving to 0. A null name returns the fallback
// (-9 here) instead of matching an entry.
TEST(Codes, NamesDifferingInCaseAreDistinct) {
    EXPECT_EQ(Code_Value(door_type::table, "HEALTH", -1), 6);
    EXPECT_EQ(Code_Value(door_type::table, "Health", -1), -1);
    EXPECT_EQ(Code_Value(pickup_kind::table, "Health", -1), 0);
    EXPECT_EQ(Code_Value(pickup_kind::table, "HEALTH", -1), -1);
    EXPECT_EQ(Code_Value(switch_requirement::table, "KEY", -9), 0);
    EXPECT_EQ(Code_Value(pickup_kind::table, "Key", -9), 2);
    EXPECT_EQ(Code_Value(pickup_kind::table, nullptr, -9), -9);
}

// Each constant is scoped to its family's namespace, so one identifier can hold unrelated values,
// for example BOX is 44 as an object_kind and 48 as a unit_type.
TEST(Codes, SharedNamesKeepTheirOwnValuePerSet) {
    EXPECT_EQ(object_kind::BOX, 44);
    EXPECT_EQ(unit_type::BOX, 48);
    EXPECT_EQ(scene_kind::FLY, 12);
    EXPECT_EQ(object_kind::FLY, 24);
    EXPECT_EQ(message_id::TUNNEL, 3);
    EXPECT_EQ(unit_type::TUNNEL, 38);
    EXPECT_EQ(door_type::SINGLE, 0);
    EXPECT_EQ(frontend_kind::SINGLE, 9);
    EXPECT_EQ(switch_requirement::NON, -1);
    EXPECT_EQ(point_type::NON, 0);
    EXPECT_EQ(direction_code::DOWN_LEFT, 8);
    EXPECT_EQ(sector_command::SEC_NOCOL, 9);
    EXPECT_EQ(key_colour::YELLOW, 3);
}

// editor_mode 0 and 5 exist as constants but have no shown name. Code_Value still finds
// WAYPOINT_MODE through its identifier, and an empty string does not match an entry whose name is
// missing.
TEST(Codes, PlayAndWaypointModesHaveConstantsButNoLabel) {
    EXPECT_EQ(editor_mode::PLAY_MODE, 0);
    EXPECT_EQ(editor_mode::WAYPOINT_MODE, 5);
    EXPECT_EQ(Code_Name(editor_mode::table, 0), nullptr);
    EXPECT_EQ(Code_Name(editor_mode::table, 5), nullptr);
    EXPECT_EQ(Code_Value(editor_mode::table, "WAYPOINT_MODE", -1), 5);
    EXPECT_EQ(Code_Value(editor_mode::table, "", -1), -1);  // no label is not a name
    EXPECT_STREQ(Code_Name(editor_mode::table, 6), "Nodes Mode");
}

// Values the game's own tables give these families: roles of New_Sprite,
// effect types and states, item and book ids, drawing kinds, the roles of
// the HUD objects and the collision codes.
TEST(Codes, FamiliesWithoutShownNamesKeepTheirValues) {
    // Each case pairs a table with an identifier string and its expected value; these families are
    // checked by identifier alone.
    struct {
        const code_table* table;
        const char* name;
        int value;
    } cases[] = {
        {&sprite_role::table, "ROLE_PLAYER1", 0},        {&sprite_role::table, "ROLE_PLAYER2", 1},
        {&sprite_role::table, "ROLE_PLAYER3", 22},       {&sprite_role::table, "ROLE_PLAYER4", 23},
        {&sprite_role::table, "ROLE_BUDDY", 2},          {&sprite_role::table, "ROLE_NO_DEFAULTS", 13},
        {&sprite_role::table, "ROLE_RANK4", 14},         {&sprite_role::table, "ROLE_PLACED", 15},
        {&sprite_role::table, "ROLE_RANK_UP", 18},       {&sprite_role::table, "ROLE_HUNTER", 19},
        {&sprite_role::table, "ROLE_HUNTER_PLACED", 21}, {&fx_type::table, "FX_ITEM", 10},
        {&fx_type::table, "FX_EFFECT", 15},              {&fx_type::table, "FX_SALE_ITEM", 47},
        {&fx_state::table, "FX_STATE_ATTACHED", 22},     {&fx_state::table, "FX_STATE_HIT", 26},
        {&fx_state::table, "FX_STATE_GAS", 37},          {&item_kind::table, "ITEM_GRENADE_INV", 29},
        {&item_kind::table, "ITEM_VALUABLE", 31},        {&item_kind::table, "ITEM_MACHINE_WAS_EQUIPPED", 40},
        {&item_kind::table, "ITEM_AMMO_CRATE", 48},      {&book_kind::table, "BOOK_SWIMMING_MANUAL", 2},
        {&valuable_kind::table, "VALUABLE_WARDENS_KEY", 21}, {&valuable_kind::table, "VALUABLE_AMMO_CRATE", 31},
        {&valuable_kind::table, "VALUABLE_DIRTY_MAGAZINES", 4},
        {&pistol_model::table, "PISTOL_MOOR_TRAINING", 4}, {&rifle_model::table, "RIFLE_SORREL_K", 3},
        {&shotgun_model::table, "SHOTGUN_COMBAT", 1},    {&machine_model::table, "MACHINE_HALBERD", 0},
        {&armour_variant::table, "ARMOUR_BARBED", 2},    {&armour_variant::table, "ARMOUR_PLAIN", 5},
        {&medal_bonus::table, "MEDAL_BONUS_LIFE", 1},    {&medal_bonus::table, "MEDAL_BONUS_GOLD", 6},
        {&medal_bonus::table, "MEDAL_BONUS_REGENERATE", 8}, {&medal_bonus::table, "MEDAL_BONUS_XP", 9},
        {&watch_kind::table, "WATCH_SILVER", 1},
        {&texture_kind::table, "TEX_PLAIN", 0},          {&texture_kind::table, "TEX_OPAQUE_SHEET", 2},
        {&texture_kind::table, "TEX_WORLD_SHEET", 4},    {&texture_kind::table, "TEX_BLENDED", 5},
        {&hud_index::table, "HUD_CURSOR", 1},            {&hud_index::table, "HUD_MESSAGE", 2},
        {&hud_index::table, "HUD_RADAR", 3},             {&hud_index::table, "HUD_TOOLTIP", 6},
        {&hud_index::table, "HUD_AMMO_0", 7},            {&hud_index::table, "HUD_AMMO_3", 10},
        {&hud_index::table, "HUD_INV_0", 11},            {&hud_index::table, "HUD_INV_15", 26},
        {&hud_index::table, "HUD_CARRIED", 27},          {&hud_index::table, "HUD_PANEL_BUDDY", 30},
        {&hud_index::table, "HUD_STATS", 33},            {&hud_index::table, "HUD_BUDDY_HEALTH", 38},
        {&hud_index::table, "HUD_OK", 40},               {&hud_index::table, "HUD_CANCEL", 41},
        {&hud_index::table, "HUD_SFX_SLIDER", 42},       {&hud_index::table, "HUD_MUSIC_SLIDER", 43},
        {&hud_index::table, "HUD_QUIT", 46},             {&hud_index::table, "HUD_PALETTE", 47},
        {&hud_index::table, "HUD_ARROW", 56},            {&hud_index::table, "HUD_CLIP_DIGIT", 59},
        {&cell_code::table, "CELL_FREE", 0},             {&cell_code::table, "CELL_OCCUPIED", 6},
        {&cell_code::table, "CELL_OBSTACLE", 7},         {&cell_code::table, "CELL_WATER", 9},
    };
    // Any name that fails to resolve yields -999, which never equals an expected value here.
    for (const auto& c : cases) EXPECT_EQ(Code_Value(*c.table, c.name, -999), c.value) << c.name;
    // The inventory slots are the sixteen HUD objects after the ammunition.
    for (int slot = 0; slot < 16; ++slot) {
        // Builds HUD_INV_0 through HUD_INV_15, which must map to consecutive values starting at
        // HUD_INV_0, that is 11..26 given HUD_INV_0 = 11.
        std::string name = "HUD_INV_" + std::to_string(slot);
        EXPECT_EQ(Code_Value(hud_index::table, name.c_str(), -1), hud_index::HUD_INV_0 + slot) << name;
    }
}

// Pins the tile_id constants to fixed tile numbers and checks how the ranges relate. Every named
// tile lies in 0..511. Paired ranges (burning and unlit, water, mud, wood) must keep their fixed
// bounds and widths.
TEST(Codes, TileRangesHoldTheTilesTheGameNames) {
    using namespace tile_id;
    // Inclusive range test used by the assertions below.
    auto in = [](int t, int first, int last) { return t >= first && t <= last; };
    // Every named tile, whether it is a single tile or a range bound, must be a tile index from 0
    // to 511.
    for (int i = 0; i < table.count; ++i) {
        EXPECT_GE(table.entries[i].value, 0) << table.entries[i].name;
        EXPECT_LE(table.entries[i].value, 511) << table.entries[i].name;
    }
    EXPECT_EQ(TILE_WATER_FIRST, 480);
    EXPECT_EQ(TILE_WATER_LAST, 483);
    // A spent mine is the tile right after the live one, so 14 becomes 15.
    EXPECT_EQ(TILE_MINE_SPENT, TILE_MINE + 1);
    EXPECT_EQ(TILE_MINE, 14);
    // Obstacles: 32..287 and 496..501; 288 and 495 are free ground.
    EXPECT_TRUE(in(287, TILE_OBSTACLE_FIRST, TILE_OBSTACLE_LAST) && !in(288, TILE_OBSTACLE_FIRST, TILE_OBSTACLE_LAST));
    // Together with the check above, the obstacle range starts at 32 and ends at 287.
    EXPECT_EQ(TILE_OBSTACLE_FIRST, 32);
    EXPECT_EQ(TILE_SOLID_FIRST, 496);
    EXPECT_EQ(TILE_SOLID_LAST, 501);
    // Glass: four intact pieces, the first two are bottles.
    EXPECT_EQ(TILE_BOTTLE, 502);
    EXPECT_EQ(TILE_BOTTLE2, 504);
    EXPECT_EQ(TILE_PANE, 506);
    EXPECT_EQ(TILE_PANE2, 508);
    // The ladder and its top take the last two tile indices, 510 and 511.
    EXPECT_EQ(TILE_LADDER, 510);
    EXPECT_EQ(TILE_LADDER_TOP, 511);
    // Fires are spawned on 390, 392, 394 and 438, 440, 442; their unlit
    // variants lie one tile row (16) further on.
    for (int t : {390, 392, 394})
        EXPECT_TRUE(in(t, TILE_BURNING_FIRST, TILE_BURNING_LAST) && in(t + 16, TILE_UNLIT_FIRST, TILE_UNLIT_LAST)) << t;
    // The second fire set follows the same rule as the first, with its burning and unlit ranges
    // also one row (16) apart.
    for (int t : {438, 440, 442})
        EXPECT_TRUE(in(t, TILE_BURNING2_FIRST, TILE_BURNING2_LAST) && in(t + 16, TILE_UNLIT2_FIRST, TILE_UNLIT2_LAST))
            << t;
    // Equal widths mean each burning tile maps one-to-one onto an unlit tile at the same offset,
    // so the +16 step never runs past the unlit range.
    EXPECT_EQ(TILE_BURNING_LAST - TILE_BURNING_FIRST, TILE_UNLIT_LAST - TILE_UNLIT_FIRST);
    EXPECT_EQ(TILE_BURNING2_LAST - TILE_BURNING2_FIRST, TILE_UNLIT2_LAST - TILE_UNLIT2_FIRST);
    // Hunters spawn on ground 416..431.
    EXPECT_EQ(TILE_SPAWN_GROUND_FIRST, 416);
    // Hunter spawn ground covers exactly 16 tiles, 416..431.
    EXPECT_EQ(TILE_SPAWN_GROUND_LAST, 431);
    // Mud is 16 and 29..31, shallow water the 12 pieces between; a dug hole
    // is 32; the rock mine 78 goes off into 79; wood is 48..63 and 192..207;
    // 389..392 add no spawning distance.
    EXPECT_EQ(TILE_MUD_FIRST, 16);
    // Shallow water sits between the first mud tile and the muddy tracks: 17..28 is 12 tiles, so
    // mud takes 16 and then 29..31.
    EXPECT_EQ(TILE_SHALLOW_FIRST, 17);
    EXPECT_EQ(TILE_SHALLOW_LAST, 28);
    EXPECT_EQ(TILE_MUD_TRACKS, 29);
    EXPECT_EQ(TILE_MUD_LAST, 31);
    EXPECT_EQ(TILE_HOLE, 32);
    EXPECT_EQ(TILE_MINE2, 78);
    EXPECT_EQ(TILE_MINE2_SPENT, 79);
    // Checks the width before the bounds: the first wood range is 16 tiles, so 48..63 follows from
    // the first bound being 48.
    EXPECT_EQ(TILE_WOOD_LAST - TILE_WOOD_FIRST, 15);
    EXPECT_EQ(TILE_WOOD_FIRST, 48);
    EXPECT_EQ(TILE_WOOD2_FIRST, 192);
    EXPECT_EQ(TILE_WOOD2_LAST, 207);
    // Tiles 389..392 add no spawning distance.
    EXPECT_EQ(TILE_NO_SPAWN_FIRST, 389);
    EXPECT_EQ(TILE_NO_SPAWN_LAST, 392);
}

