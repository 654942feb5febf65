// The editor's information panel: the lines each edit mode writes for the
// selected sprite, waypoint, node or brush, with codes spelled out by name;
// lines no rule writes keep their text; selections out of range show none.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "game/game.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

// Every test starts from a reset game state with one sprite allocated and selected, in placement
// mode and walk game mode, so each Debug_Display call has a sprite 0 it can describe.
struct EditorPanel : ::testing::Test {
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        // With one sprite, index 0 is the only selection inside the sprite table; the out-of-range
        // test later moves the selection past it on purpose.
        no_sprites = 1;
        selection = 0;
        mode = editor_mode::PLACEMENT_MODE;
        game_mode = game_mode_code::walk;
        // Every slot is stamped with "(before)" so a test can tell a line the panel left alone
        // from one it wrote, even when it wrote an empty string.
        for (int k = 0; k < MAX_TEXT_SLOTS; ++k) std::strcpy(text[k].word, "(before)");
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // Copies one slot of the shared text table into a std::string so EXPECT_EQ compares contents
    // rather than pointers.
    static std::string Line(int k) { return text[k].word; }
};

TEST_F(EditorPanel, PlayWritesNothing) {
    // Play mode is the panel's off state: after the call every slot, not only the header ones,
    // must still hold the stamp.
    mode = editor_mode::PLAY_MODE;
    Debug_Display();
    for (int k = 0; k < MAX_TEXT_SLOTS; ++k) EXPECT_EQ(Line(k), "(before)") << k;
}

TEST_F(EditorPanel, HeaderLines) {
    // The header joins episode, scene and scene kind, then timer, shake and music, with dashes;
    // kind and track print by name when they have one.
    episode = 2, scene = 4, g_type = scene_kind::WLK, music_loop = music_track::CREDITS;
    game_time = 7, scene_shake = 1, cur_keyframe = 3, fade_in = 2, fade_out = -1;
    sprite[0].id = 15;
    sprite[0].alpha = 0.75f;
    selection = 0;
    Debug_Display();
    EXPECT_EQ(Line(0), "Scene : 2-4-WLK");
    EXPECT_EQ(Line(1), "Timer-Shake : 7-1-CREDITS");
    EXPECT_EQ(Line(2), "Sprite[0].Id : 15");
    EXPECT_EQ(Line(3), "Placement Mode");
    EXPECT_EQ(Line(4), "Editing...");
    EXPECT_EQ(Line(5), "Keyframe[3]");
    EXPECT_EQ(Line(6), "Game Mode : walk");
    EXPECT_EQ(Line(7), "Fading : [2][-1][0.8]");
    // Values without a name keep the numeric form.
    g_type = 99, music_loop = 20;
    Debug_Display();
    EXPECT_EQ(Line(0), "Scene : 2-4-99");
    EXPECT_EQ(Line(1), "Timer-Shake : 7-1-???");
    // Running twice writes the same lines.
    std::string before[MAX_TEXT_SLOTS];
    // Snapshot of all slots after one pass, compared against a second pass below.
    for (int k = 0; k < MAX_TEXT_SLOTS; ++k) before[k] = Line(k);
    Debug_Display();
    // A second call must overwrite each line with the same text rather than append to it or shift
    // it.
    for (int k = 0; k < MAX_TEXT_SLOTS; ++k) EXPECT_EQ(Line(k), before[k]) << k;
}

// One sprite, one line: what the panel shows for it.
struct sprite_case {
    const char* what;
    // Mutates a freshly reset sprite 0; fields the lambda leaves alone keep their reset values,
    // which cases such as "switch reset off" and "exit portal" depend on.
    std::function<void(object&)> set;
    // Slot index of the one panel line the case checks; the other lines are not examined.
    int line;
    const char* want;
};

TEST_F(EditorPanel, SpriteLinesByKind) {
    using namespace object_kind;
    // Cases are grouped by the sprite's type; entries that set no type keep the reset type and
    // test lines chosen by fields such as sector, onDeath_action, priority or light.
    const sprite_case cases[] = {
        {"switch mission", [](object& o) { o.type = SWI, o.linked_sprite = mission_id::MISSION_CONVOY; }, 10,
         "Mission : MISSION_CONVOY"},
        {"switch unnamed mission", [](object& o) { o.type = SWI, o.linked_sprite = 2; }, 10, "Mission : [2]"},
        {"switch mission giver", [](object& o) { o.type = SWI, o.linked_sprite = -1; }, 10,
         "LEVEL : MISSION_GIVER"},
        {"switch reset on", [](object& o) { o.type = SWI, o.mouseover = true; }, 14, "RESET-ON"},
        {"switch reset off", [](object& o) { o.type = SWI; }, 14, "RESET-OFF"},
        {"switch right", [](object& o) { o.type = SWI, o.sector_action = 0; }, 16, "Align : RIGHT 0"},
        {"switch left", [](object& o) { o.type = SWI, o.sector_action = 3; }, 16, "Align : LEFT 3"},
        {"object message", [](object& o) { o.type = OBJ, o.sector_action = 5, o.score = 34; }, 8,
         "MSG : ONMISSION1"},
        {"object without kind", [](object& o) { o.type = OBJ, o.score = 34; }, 8, "score : 34"},
        {"light radius", [](object& o) { o.type = OBJ, o.sector_action = obj_kind::OBJ_LIGHT1, o.score = 3; }, 8,
         "Radius : [3]"},
        {"light state", [](object& o) { o.type = OBJ, o.sector_action = obj_kind::OBJ_LIGHT, o.linked_sprite = 1; },
         10, "LIGHT_TYPE_:LIGHT_ON"},
        {"light kind", [](object& o) { o.type = OBJ, o.sector_action = obj_kind::OBJ_LIGHT1, o.onCreate_action = 1; },
         20, "Type : LIGHT_ELECTRIC"},
        {"object linked", [](object& o) { o.type = OBJ, o.linked_sprite = 3; }, 10, "LINKED_DOG"},
        {"object sleeps", [](object& o) { o.type = OBJ, o.rank = sleep_kind::ANIM_PLUS1; }, 17, "SLEEPS : ANIM+1"},
        {"object mission", [](object& o) { o.type = OBJ, o.sector = mission_id::MISSION_GIVER; }, 15,
         "Mission : MISSION_GIVER"},
        {"object mission not in the list", [](object& o) { o.type = OBJ, o.sector = mission_id::MISSION_NUN; },
         15, "Mission : 8"},
        {"exit to level 14", [](object& o) { o.type = TRI, o.sector = 14; }, 15, "Sector : 14"},
        {"exit to the shop", [](object& o) { o.type = TRI, o.sector = level_id::LVL_SHOP; }, 15, "LVL_SHOP"},
        {"exit portal", [](object& o) { o.type = TRI; }, 14, "IS_A_PORTAL"},
        {"exit key", [](object& o) { o.type = LAD, o.onCreate_action = 2; }, 20, "Key : BLUE"},
        {"exit radius", [](object& o) { o.type = TRI, o.light = 1.25f; }, 21, "Radius : 1.2"},
        {"ladder invisible", [](object& o) { o.type = LAD, o.rank = -1; }, 17, "Visible : NO"},
        {"movable", [](object& o) { o.sector = 1, o.onDeath_action = 2; }, 18, "MOVABLE : TURRET"},
        {"movable 14", [](object& o) { o.sector = 14, o.onDeath_action = 9; }, 18, "MOVABLE : 9"},
        {"direction", [](object& o) { o.sector = 29, o.onDeath_action = 3; }, 18, "Direction : LEFT"},
        {"special off", [](object& o) { o.sector = 5, o.onDeath_action = -1; }, 18, "Special : OFF"},
        {"special anim", [](object& o) { o.sector = 5, o.onDeath_action = 2; }, 18, "Special : PLAY_ANIM2"},
        {"zapper", [](object& o) { o.type = ZAP, o.onDeath_action = 1; }, 18, "Zap Type : TYPE_GRABBER"},
        {"unit type", [](object& o) { o.type = UNT, o.sector = unit_type::UNIT_SHARK; }, 15,
         "UNIT TYPE : UNIT_SHARK"},
        {"shark speed", [](object& o) { o.type = UNT, o.sector = unit_type::UNIT_SHARK, o.onCreate = 4; }, 19,
         "Speed : SHARK_BACK_MEDIUM"},
        {"unit slot", [](object& o) { o.type = UNT, o.linked_sprite = 2; }, 10, "CLIENT2"},
        {"unit slot out of walk range", [](object& o) { o.type = UNT, o.linked_sprite = 4; }, 10, "Linked : [4]"},
        {"unit ai", [](object& o) { o.type = UNT, o.sector_action = ai_type::AI_HUNT; }, 16, "AI Type : AI_HUNT"},
        {"unit rank", [](object& o) { o.type = UNT, o.rank = 3; }, 17, "Rank : 3"},
        {"door kind", [](object& o) { o.type = DOR, o.sector_action = door_type::DOUBLE_BACK; }, 16,
         "Door Type : DOUBLE-BACK"},
        {"door hit", [](object& o) { o.type = DOR, o.sector = 2; }, 15, "Hit Type : HIT_BUDDY"},
        {"door cover", [](object& o) { o.type = DOR, o.onCreate = 2; }, 19, "COVERABLE : SHOOTTHRU"},
        {"door spawn", [](object& o) { o.type = DOR, o.rank = 0; }, 17, "Spawn : ON"},
        {"pickup", [](object& o) { o.type = PKU, o.linked_sprite = 23; }, 10, "red key"},
        {"pickup health", [](object& o) { o.type = PKU, o.linked_sprite = 1, o.score = 30; }, 8, "health : 30"},
        {"box", [](object& o) { o.type = object_kind::BOX, o.linked_sprite = 10; }, 10, "Inside : BOX_HEALTH"},
        {"bin", [](object& o) { o.type = BIN, o.linked_sprite = 1; }, 10, "DRAWER"},
        {"player health", [](object& o) { o.type = PLY, o.score = 2; }, 8, "LOWHEALTH"},
        {"bouncy", [](object& o) { o.type = JBK, o.score = 1; }, 8, "Bouncy : ON"},
        {"mover fx", [](object& o) { o.type = MOV, o.score = 3; }, 8, "Death FX : TYPE-EMY"},
        {"cut-scene button", [](object& o) { o.type = CUT, o.anim_state = 2, o.anim = 5; }, 9, "Level [2][5]"},
        {"cut-scene text", [](object& o) { o.type = CUT, o.score = 1, o.linked_sprite = 6; }, 10, "Text No : [6]"},
        {"cut-scene point", [](object& o) { o.type = CUT, o.onCreate = 4; }, 19, "Point : 4"},
        {"level start point", [](object& o) { o.type = LVL, o.onCreate = 6; }, 19, "Start Point : DSPAWN_POINT_6"},
        {"level hallway", [](object& o) { o.type = LVL, o.onCreate_action = 0; }, 20, "Hallway : RESET"},
        {"sector command", [](object& o) { o.type = BAG, o.onCreate_action = 9; }, 20, "Action : SEC_NOCOL"},
        {"sector command unnamed", [](object& o) { o.type = BAG, o.onCreate_action = 10; }, 20, "Action : ???"},
        {"kind", [](object& o) { o.type = JMP; }, 12, "Type : JMP"},
        {"priority", [](object& o) { o.priority = 4; }, 11, "Priority : [4]"},
        {"collision box", [](object& o) { o.grab_switch = true; }, 13, "C-BOX : 1"},
        {"light", [](object& o) { o.light = 0.5f; }, 21, "Light : 0.5"},
        {"global", [](object& o) { o.global_flag = 0; }, 22, "Global : NONE"},
        {"global set", [](object& o) { o.global_flag = 12; }, 22, "Global : 12"},
    };
    for (const sprite_case& c : cases) {
        // Calling SetUp and TearDown around each case gives every case its own reset state and
        // freshly stamped slots, so one case's fields cannot carry into the next.
        SetUp();
        c.set(sprite[0]);
        Debug_Display();
        // The case's label is streamed into the failure message so a mismatch names the case, not
        // just the loop.
        EXPECT_EQ(Line(c.line), c.want) << c.what;
        TearDown();
    }
}

TEST_F(EditorPanel, FrontEndKindsCompareByNumber) {
    // Front-end game mode changes which name lists and labels the sprite lines use.
    game_mode = game_mode_code::front;
    object& o = sprite[0];
    o.type = frontend_kind::SECRET;  // 3, as an OBJ
    o.sector_action = 5;
    o.score = 1;
    Debug_Display();
    // The message line takes its name from a front-end list in this mode.
    EXPECT_EQ(Line(8), "MSG : BUY");
    EXPECT_EQ(Line(12), "Type : SECRET");
    EXPECT_EQ(Line(15), "Episode : 0");
    EXPECT_EQ(Line(16), "File No : 5");
    o.type = frontend_kind::FE_ACCEPT;
    o.score = -1;
    o.linked_sprite = 4;
    Debug_Display();
    // score -1 gives the mission-giver line here, as linked_sprite -1 does for switches in walk
    // mode.
    EXPECT_EQ(Line(8), "LEVEL : MISSION_GIVER");
    EXPECT_EQ(Line(10), "COMPUTER");
    o.type = frontend_kind::FE_MAP;
    o.onDeath_action = 2;
    Debug_Display();
    EXPECT_EQ(Line(18), "Zap Type : MAP_MULTI3");
    o.type = frontend_kind::FE_CARD;
    o.score = 12;
    Debug_Display();
    // A card's number is the score, shown in brackets.
    EXPECT_EQ(Line(8), "Card No : [12]");
}

TEST_F(EditorPanel, KindLineOnlyInWalkWorldAndFront) {
    // The same unit sprite is shown under two game modes to isolate the game-mode condition on the
    // kind line.
    sprite[0].type = object_kind::UNT;
    game_mode = game_mode_code::cine;
    Debug_Display();
    EXPECT_EQ(Line(12), "(before)");
    EXPECT_EQ(Line(6), "Game Mode : cine");
    game_mode = game_mode_code::world;
    Debug_Display();
    EXPECT_EQ(Line(12), "Type : UNT");
}

TEST_F(EditorPanel, TilingModeShowsTheBrush) {
    mode = editor_mode::TILING_MODE;
    mouse_brush = 48;
    mouse_brush_size = 2;
    mouse_copy = true;
    tileset_selected = 1;
    Debug_Display();
    EXPECT_EQ(Line(2), "(before)") << "no rule writes line 2 in tiling mode";
    EXPECT_EQ(Line(3), "Tiling Mode");
    EXPECT_EQ(Line(8), "mouse_brush : 48");
    EXPECT_EQ(Line(9), "(X)Brush size  : 4X4");
    EXPECT_EQ(Line(10), "(Z)Copy ON");
    EXPECT_EQ(Line(11), "(T)Tile Set : 1");
    for (int k = 12; k <= 22; ++k) EXPECT_EQ(Line(k), "") << k;
    EXPECT_EQ(Line(23), "(before)") << "the panel stops at line 22";
}

TEST_F(EditorPanel, WaypointLines) {
    mode = editor_mode::WAYPOINT_MODE;
    // With three points, pt_selection 2 is the last valid index.
    no_points = 3;
    pt_selection = 2;
    a_point& p = points[2];
    p.score = 1, p.anim_state = 2, p.anim = 4;
    p.c1 = point_type::MAP_HQ_PNT, p.c2 = 9, p.c3 = 1, p.c4 = 5;
    Debug_Display();
    EXPECT_EQ(Line(2), "Point[2]");
    EXPECT_EQ(Line(3), "(before)") << "waypoint editing has no label";
    // The point's score is labelled as the next point.
    EXPECT_EQ(Line(8), "Next Point : 1");
    EXPECT_EQ(Line(9), "Anims [2][4]");
    EXPECT_EQ(Line(10), "Type : MAP_HQ_PNT");
    EXPECT_EQ(Line(11), "Global No : 9");
    EXPECT_EQ(Line(12), "COLOR : COLOR_RED");
    EXPECT_EQ(Line(13), "??? : 5");
    EXPECT_EQ(Line(14), "");
    p.c1 = point_type::MAP_M7_PNT;
    // For MAP_M7_PNT, c2 is read as a direction and printed by name.
    p.c2 = direction_code::UP_LEFT;
    Debug_Display();
    EXPECT_EQ(Line(11), "Direction : UP_LEFT");
    EXPECT_EQ(Line(12), "??? : 1");
    p.c1 = point_type::PICKUP_PNT;
    p.c2 = 7;
    Debug_Display();
    EXPECT_EQ(Line(11), "Type : SALE_BOOTS");
    // The global base point writes no line 11: the sprite's stays.
    p.c1 = point_type::GLOBAL_BASE_PNT;
    sprite[0].priority = 2;
    Debug_Display();
    EXPECT_EQ(Line(11), "Priority : [2]");
}

TEST_F(EditorPanel, NodeLines) {
    // One node with selection 0 puts the selection in range.
    mode = editor_mode::NODES_MODE;
    no_nodes = 1;
    nde_selection = 0;
    nodes[0].score = 6, nodes[0].c1 = -1, nodes[0].c2 = 1, nodes[0].c3 = 2, nodes[0].c4 = 3;
    Debug_Display();
    EXPECT_EQ(Line(2), "Node[0]");
    EXPECT_EQ(Line(3), "Nodes Mode");
    // The node's score is labelled as a direction and printed as a number; c1 through c4 print
    // under their own names.
    EXPECT_EQ(Line(8), "Direction : 6");
    EXPECT_EQ(Line(10), "c1 : -1");
    EXPECT_EQ(Line(13), "c4 : 3");
    EXPECT_EQ(Line(22), "");
}

TEST_F(EditorPanel, SelectionsOutOfRangeShowNone) {
    // A scene without waypoints or nodes, and selections past every table.
    mode = editor_mode::WAYPOINT_MODE;
    // With no points, even index 0 lies outside the table.
    no_points = 0;
    pt_selection = 0;
    Debug_Display();
    EXPECT_EQ(Line(2), "Point[none]");
    // Every line from 8 through 22 is blanked when no point is selected.
    for (int k = 8; k <= 22; ++k) EXPECT_EQ(Line(k), "") << k;
    mode = editor_mode::NODES_MODE;
    no_nodes = 0;
    // Index 500 is far past an empty node table.
    nde_selection = 500;
    Debug_Display();
    EXPECT_EQ(Line(2), "Node[none]");
    EXPECT_EQ(Line(10), "");
    mode = editor_mode::TEXTURE_MODE;
    // -1 lies below the table, MAX_SPRITES just past its end and 100000 far past it; each must
    // print "none" in place of an id.
    for (int bad : {-1, MAX_SPRITES, 100000}) {
        selection = bad;
        Debug_Display();
        EXPECT_EQ(Line(2), "Sprite[" + std::to_string(bad) + "].Id : none");
        // With no sprite selected the fading line drops its alpha field and keeps only the two
        // fade counters.
        EXPECT_EQ(Line(7), "Fading : [0][0]");
        EXPECT_EQ(Line(16), "");
    }
}

}  // namespace
