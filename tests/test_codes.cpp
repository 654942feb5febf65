#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "world/codes.h"

namespace {

struct family_range {
    const code_table* table;
    int lo, hi;
    std::vector<int> unnamed;
};

std::vector<int> Span(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every set with its value range and the values inside it that have no name.
const std::vector<family_range>& Ranges() {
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
        {&message_id::table, 1, 179, Join({35, 40, 41, 133, 147, 167}, Span(97, 100))},
        {&mission_id::table, -3, 16, {2, 4, 5, 9, 13}},
        {&level_id::table, 0, 118, {3, 14}},
        {&hit_type::table, 0, 2, {}},
        {&player_slot::table, 0, 4, {}},
        {&linked_kind::table, 0, 6, {}},
        {&light_state::table, 0, 1, {}},
        {&light_kind::table, 0, 1, {}},
        {&pickup_kind::table, 0, 28, Join({12}, Span(15, 19))},
        {&bin_type::table, 0, 1, {}},
        {&switch_requirement::table, -1, 6, {}},
        {&box_content::table, 0, 10, Join({2}, Span(4, 9))},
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
    };
    return r;
}

}  // namespace

TEST(Codes, EverySetNamesExactlyItsNamedValues) {
    for (const family_range& f : Ranges()) {
        SCOPED_TRACE(f.table->family);
        std::set<int> unnamed(f.unnamed.begin(), f.unnamed.end());
        for (int v = f.lo; v <= f.hi; ++v) {
            if (unnamed.count(v))
                EXPECT_EQ(Code_Name(*f.table, v), nullptr) << v;
            else
                EXPECT_NE(Code_Name(*f.table, v), nullptr) << v;
        }
        for (int i = 0; i < f.table->count; ++i) {
            int v = f.table->entries[i].value;
            EXPECT_TRUE(v >= f.lo && v <= f.hi) << f.table->entries[i].name << " = " << v;
        }
    }
}

TEST(Codes, NamesAreUniqueAndOnlyMessage34HasTwo) {
    for (const family_range& f : Ranges()) {
        SCOPED_TRACE(f.table->family);
        std::set<std::string> names;
        std::multiset<int> values;
        for (int i = 0; i < f.table->count; ++i) {
            const code_entry& e = f.table->entries[i];
            EXPECT_TRUE(names.insert(e.name).second) << "duplicate name " << e.name;
            // Every name reads back as its own value.
            EXPECT_EQ(Code_Value(*f.table, e.name, -999), e.value) << e.name;
            EXPECT_EQ(Code_Value(*f.table, e.ident, -999), e.value) << e.ident;
            values.insert(e.value);
        }
        for (int v : values) {
            bool alias = f.table == &message_id::table && v == 34;
            EXPECT_EQ((int)values.count(v), alias ? 2 : 1) << v;
        }
    }
}

TEST(Codes, AliasesAndSingleNames) {
    EXPECT_STREQ(Code_Name(message_id::table, 34), "ONMISSION1");
    EXPECT_EQ(message_id::HATCH, 34);
    EXPECT_EQ(message_id::ONMISSION1, 34);
    EXPECT_EQ(Code_Value(message_id::table, "HATCH", -1), 34);
    EXPECT_STREQ(Code_Name(unit_type::table, 35), "SEAGULL");
    EXPECT_STREQ(Code_Name(level_id::table, 45), "LVL_SHOP");
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_STREQ(Code_Name(*c.table, c.value), c.shown);
        EXPECT_EQ(Code_Value(*c.table, c.shown, -999), c.value);
    }
    EXPECT_STREQ(game_mode_code::table.family, "game_mode");
}

TEST(Codes, NamesDifferingInCaseAreDistinct) {
    EXPECT_EQ(Code_Value(door_type::table, "HEALTH", -1), 6);
    EXPECT_EQ(Code_Value(door_type::table, "Health", -1), -1);
    EXPECT_EQ(Code_Value(pickup_kind::table, "Health", -1), 0);
    EXPECT_EQ(Code_Value(pickup_kind::table, "HEALTH", -1), -1);
    EXPECT_EQ(Code_Value(switch_requirement::table, "KEY", -9), 0);
    EXPECT_EQ(Code_Value(pickup_kind::table, "Key", -9), 2);
    EXPECT_EQ(Code_Value(pickup_kind::table, nullptr, -9), -9);
}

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
