// The editor's information panel: text slots 0..22 describe the scene, the
// edit mode and the selection (a sprite, a waypoint, a node or the tile
// brush), with the codes spelled out by name. A line no rule writes keeps
// what it had; the last rule that writes a line wins.
#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "world/state_game.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

// Number of text slots the panel owns; Line ignores any slot outside 0..22, so callers can pass a
// computed slot without a range check of their own.
constexpr int PANEL_LINES = 23;

// The format attribute lets the compiler check each call's arguments against its printf-style
// format string.
void Line(int k, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Line(int k, const char* format, ...) {
    if (k < 0 || k >= PANEL_LINES) return;
    va_list args;
    va_start(args, format);
    // vsnprintf writes at most sizeof text[k].word bytes, terminator included, so longer text is
    // cut short instead of running past the slot.
    std::vsnprintf(text[k].word, sizeof text[k].word, format, args);
    va_end(args);
}

// The name of value in table when it has one (and lies in lo..hi).
const char* Name(const code_table& table, int value, int lo = -1000000, int hi = 1000000) {
    // A value outside lo..hi gets no name even when the table has one; the wide defaults make the
    // check pass for callers that give no range. Example: value 5 with range 0..3 returns nullptr.
    if (value < lo || value > hi) return nullptr;
    return Code_Name(table, value);
}

// prefix + the name, when value has one; otherwise the line stays as the
// rule before left it.
void Named(int k, const char* prefix, const code_table& table, int value, int lo = -1000000, int hi = 1000000) {
    if (const char* n = Name(table, value, lo, hi)) Line(k, "%s%s", prefix, n);
}

// prefix and the value as number_form ("%i", "[%i]", "%i?") shows it; then
// prefix and the value's name, when it has one (in lo..hi).
void Number_Then_Name(int k, const char* prefix, const char* number_form, const code_table& table, int value,
                      int lo = -1000000, int hi = 1000000) {
    char number[32];
    // number_form receives exactly one int; 7 with "[%i]" gives "[7]", which comfortably fits the
    // 32-byte buffer.
    std::snprintf(number, sizeof number, number_form, value);
    Line(k, "%s%s", prefix, number);
    // The name, when found, overwrites the number just written: a named 2 ends as prefix plus the
    // name, and an unnamed 2 stays as prefix plus "[2]".
    Named(k, prefix, table, value, lo, hi);
}

bool Is(int type, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (type == k) return true;
    return false;
}

void Clear_Lines(int from, int to) {
    for (int k = from; k <= to; ++k) Line(k, "%s", "");
}

// Lines 8 and 9: the sprite's score and animation in the sprite modes, the
// waypoint's or node's in theirs; a few kinds show theirs in every mode.
void Score_Lines(const object* sp, const a_point* pt, const a_point* nd) {
    using namespace object_kind;
    // sm is true in every editor mode except the waypoint, node and tiling modes.
    const bool sm = mode != editor_mode::WAYPOINT_MODE && mode != editor_mode::NODES_MODE &&
                    mode != editor_mode::TILING_MODE;
    // mark is the selected waypoint in waypoint mode, the selected node in node mode, and null
    // otherwise, including when that mode has nothing selected.
    const a_point* mark = mode == editor_mode::WAYPOINT_MODE ? pt : mode == editor_mode::NODES_MODE ? nd : nullptr;
    if (mark) {
        Line(8, mode == editor_mode::WAYPOINT_MODE ? "Next Point : %i" : "Direction : %i", mark->score);
        Line(9, "Anims [%i][%i]", mark->anim_state, mark->anim);
    } else if (!sm || !sp) {
        Clear_Lines(8, 9);
    }
    if (!sp) return;
    const object& s = *sp;
    const int t = s.type;
    const bool front = game_mode == game_mode_code::front;
    const bool light1 = t == OBJ && s.sector_action == obj_kind::OBJ_LIGHT1;
    // Line 8: score.
    if (sm) {
        Line(8, "score : %i", s.score);
        if (t == PLY) Named(8, "", ply_health::table, s.score);
        if (t == LVL) Line(8, "Episode : [%i]", s.score);
        if (t == WIN) Line(8, "Speed : [%i]", s.score);
        if (t == JBK) {
            Number_Then_Name(8, "Bouncy : ", "[%i]", bouncy_switch::table, s.score);
        }
        if (t == MOV) Named(8, "Death FX : ", death_fx_kind::table, s.score);
        if (t == TEL) Line(8, "Direction : [%i]", s.score);
        if (t == ZAP) Line(8, "Move to point : [%i]", s.score);
        if (t == PKU && (s.linked_sprite == 0 || s.linked_sprite == 1)) Line(8, "health : %i", s.score);
        if (t == SCR) Line(8, "Speed : [%i]", s.score);
        if (t == RCM) Line(8, "Camera Pnt : [%i]", s.score);
        if (Is(t, {TRI, LAD, CUT})) Line(8, "SpawnPnt : [%i]", s.score);
        if (t == SWI) Line(8, "Delivery Chute : %i", s.score);
        // In front game mode this replaces every type-specific score line above; FE_ACCEPT may
        // then swap the number for a mission name, except for MISSION_T_START and
        // MISSION_T_COMPLETE.
        if (front) {
            Line(8, "LEVEL : %i", s.score);
            if (t == frontend_kind::FE_ACCEPT && s.score != mission_id::MISSION_T_START &&
                s.score != mission_id::MISSION_T_COMPLETE)
                Named(8, "LEVEL : ", mission_id::table, s.score);
        }
        if (t == OBJ && s.sector_action != obj_kind::OBJ_NONE && !light1) {
            Number_Then_Name(8, "MSG : ", "[%i]", message_id::table, s.score);
        }
    }
    if (light1) Line(8, "Radius : [%i]", s.score);
    if (front && t == frontend_kind::FE_CARD) Line(8, "Card No : [%i]", s.score);

    // Line 9: animation.
    if (sm) Line(9, t == CUT ? "Level [%i][%i]" : "Anims [%i][%i]", s.anim_state, s.anim);
}

// Lines 10..22 of the selected sprite.
void Sprite_Lines(const object& s) {
    using namespace object_kind;
    const int t = s.type;
    const bool walk = game_mode == game_mode_code::walk;
    const bool front = game_mode == game_mode_code::front;
    const bool obj = t == OBJ;
    const bool light1 = obj && s.sector_action == obj_kind::OBJ_LIGHT1;

    // Line 10: linked_sprite.
    const int L = s.linked_sprite;
    // Fallback for every type; the walk and front rules below replace it, and in other game modes
    // it stands.
    Line(10, "Linked : [%i]", L);
    if (walk) {
        if (Is(t, {BAG, UNT})) Named(10, "", player_slot::table, L, 0, 3);
        if (obj) {
            Line(10, "LINKED_???:%i", L);
            Named(10, "", linked_kind::table, L, 0, 6);
        }
        // Tested on its own, after the OBJ rule, so a sprite passing both tests ends with the
        // light-state text.
        if (Is_Lamp(s)) {
            Line(10, "LIGHT_TYPE_???:%i", L);
            Named(10, "LIGHT_TYPE_:", light_state::table, L);
        }
        if (t == PKU) {
            Line(10, "%s", "???");
            Named(10, "", pickup_kind::table, L);
        }
        if (t == BIN) {
            Line(10, "%s", "BIN TYPE : ???");
            Named(10, "", bin_type::table, L);
        }
        if (t == ZAP) Line(10, "Move Speed : %i", L);
        if (t == MOV) Line(10, "Speed : [%i]", L);
        if (t == CUT && s.score != 0) Line(10, "Text No : [%i]", L);
        if (t == JMP) Line(10, "Jump Point : [%i]", L);
        if (Is(t, {TRI, LAD, SWI})) {
            Line(10, "Mission : [%i]", L);
            // MISSION_GIVER gets fixed text before any lookup; other unnamed values keep "Mission
            // : [n]".
            if (L == mission_id::MISSION_GIVER)
                Line(10, "%s", "LEVEL : MISSION_GIVER");
            else
                Named(10, "Mission : ", mission_id::table, L);
        }
        if (t == LVL) Line(10, "Scene : [%i]", L);
        if (t == DOR) Line(10, "Global : [%i]", L);
        if (t == BOX) {
            Line(10, "Scene : [%i]", L);
            Named(10, "Inside : ", box_content::table, L);
        }
    }
    if (front) {
        // Front mode allows slot names for 0..4, whereas walk mode allows only 0..3 for BAG and
        // UNT; FE_MOVE then replaces the name with its speed.
        Named(10, "", player_slot::table, L, 0, 4);
        if (t == frontend_kind::FE_MOVE) Line(10, "Speed : [%i]", L);
    }

    // Lines 11..13.
    Line(11, "Priority : [%i]", s.priority);
    if (walk || game_mode == game_mode_code::world) {
        Line(12, "%s", "Type : ???");
        Named(12, "Type : ", object_kind::table, t, 0, 46);
    } else if (front) {
        Line(12, "%s", "Type : FE_???");
        Named(12, "Type : ", frontend_kind::table, t);
    }
    Line(13, "C-BOX : %i", s.grab_switch ? 1 : 0);

    // Line 14: mouseover.
    const int M = s.mouseover ? 1 : 0;
    Line(14, "Mouse_over : %i", M);
    // mouseover is reduced to 0 or 1 before lookup, so only those two entries of these tables can
    // ever appear.
    if (Is(t, {TRI, LAD})) Named(14, "", portal_flag::table, M);
    if (t == CUT || t == LVL) Named(14, "", button_switch::table, M);
    if (t == ZAP) Named(14, "", move_switch::table, M);
    if (t == SWI) Named(14, "", reset_switch::table, M);

    // Line 15: sector.
    const int S = s.sector;
    Line(15, "Sector : %i", S);
    if (Is(t, {DOR, SWI})) {
        Number_Then_Name(15, "Hit Type : ", "%i", hit_type::table, S);
    }
    if (Is(t, {TRI, LAD})) Named(15, "", level_id::table, S);
    if (obj) {
        Line(15, "Mission : %i", S);
        using namespace mission_id;
        if (Is(S, {MISSION_T_START, MISSION_T_COMPLETE, MISSION_GIVER, MISSION_NONE, MISSION_TRAINING,
                   MISSION_SUPPLIES, MISSION_HIGHLANDERS, MISSION_CONVOY}))
            Named(15, "Mission : ", mission_id::table, S);
    }
    if (Is(t, {BAG, UNT})) {
        Number_Then_Name(15, "UNIT TYPE : ", "%i", unit_type::table, S);
    }
    if (front) Line(15, "Episode : %i", S);

    // Line 16: sector_action.
    const int A = s.sector_action;
    // Runs for every type first; the OBJ, TRI/LAD/SWI, DOR and front rules then overwrite in that
    // order. A DOR with value 20 lies above 17 and stays "Door Type : 20".
    Number_Then_Name(16, "AI Type : ", "%i", ai_type::table, A, 0, 7);
    if (obj) {
        Number_Then_Name(16, "Type : ", "%i", obj_kind::table, A);
    }
    // Zero reads as right; any other value reads as left.
    if (Is(t, {TRI, LAD, SWI})) Line(16, A == 0 ? "Align : RIGHT %i" : "Align : LEFT %i", A);
    if (t == DOR) {
        Number_Then_Name(16, "Door Type : ", "%i", door_type::table, A, 0, 17);
    }
    if (front) Line(16, "File No : %i", A);

    // Line 17: rank.
    const int R = s.rank;
    Line(17, "??? : %i", R);
    if (t == CUT) Line(17, "Time : %i", R);
    if (t == LAD) {
        Number_Then_Name(17, "Visible : ", "%i", ladder_visibility::table, R);
    }
    if (t == DOR) {
        Number_Then_Name(17, "Spawn : ", "%i", spawn_switch::table, R);
    }
    if (t == TRI) {
        Number_Then_Name(17, "IS_A_TALL : ", "%i", tall_flag::table, R);
    }
    if (obj) {
        Number_Then_Name(17, "SLEEPS : ", "%i", sleep_kind::table, R);
    }
    if (t == UNT) Line(17, "Rank : %i", R);

    // Line 18: onDeath_action.
    const int D = s.onDeath_action;
    if (S != 1 && S != 14) {
        Line(18, "%s", "Special : OFF");
        if (D >= 0) Line(18, "Special : PLAY_ANIM%i", D);
    } else {
        Number_Then_Name(18, "MOVABLE : ", "%i", movable_kind::table, D);
    }
    // Sector 29 can then replace either text with a direction name for values 0..8.
    if (S == 29) Named(18, "Direction : ", direction_code::table, D, 0, 8);
    if (t == ZAP && !front) {
        // The "%i?" form shows, for example, "Zap Type : 4?" until a name replaces it.
        Number_Then_Name(18, "Zap Type : ", "%i?", zap_type::table, D);
    }
    if (front) {
        const code_table* names = nullptr;
        int hi = 1000000;
        if (t == frontend_kind::FE_START) names = &button_target::table, hi = 10;
        if (t == frontend_kind::FE_MAP) names = &mp_map::table, hi = 5;
        if (t == frontend_kind::FE_TIME) names = &mp_time::table, hi = 5;
        if (t == frontend_kind::FE_KILLS) names = &kill_limit::table;
        if (names) {
            Line(18, "Display Msg : %i?", D);
            Named(18, "Zap Type : ", *names, D, 0, hi);
        }
    }

    // Line 19: onCreate.
    const int C = s.onCreate;
    Line(19, t == CUT ? "Point : %i" : "onCreate : %i", C);
    if (Is(t, {OBJ, DOR, BAG})) {
        Number_Then_Name(19, "COVERABLE : ", "%i", cover_kind::table, C);
    }
    if (t == UNT) {
        Line(19, "Sector : %i", C);
        // The shark speed name applies only when the sector holds UNIT_SHARK, and only for values
        // 0..5.
        if (S == unit_type::UNIT_SHARK) {
            Number_Then_Name(19, "Speed : ", "%i", shark_speed::table, C, 0, 5);
        }
    }
    if (t == TEL) Line(19, "NOPLY : %i", C);
    if (t == ZAP) Line(19, "Zap Length : %i", C);
    if (t == MOV) Line(19, "Move to PNT : %i", C);
    // Start-point names exist only for 1..6; other values keep "onCreate : n".
    if (t == LVL) Named(19, "Start Point : ", dspawn_point::table, C, 1, 6);
    if (t == LAD) Line(19, "Ladder Spawn : %i", C);
    if (t == SCR) Line(19, "Scroll Dir : %i", C);

    // Line 20: onCreate_action.
    const int CA = s.onCreate_action;
    Line(20, "%s", "Action : ???");
    // These six types read onCreate_action as a key colour, all others as a sector command limited
    // to 0..9; LVL and OBJ_LIGHT1 then overwrite the result.
    if (Is(t, {TRI, LAD, ALM, CUT, TEL, BUT}))
        Named(20, "Key : ", key_colour::table, CA);
    else
        Named(20, "Action : ", sector_command::table, CA, 0, 9);
    if (t == LVL) {
        Number_Then_Name(20, "Hallway : ", "%i", hallway::table, CA);
    }
    if (light1) {
        Number_Then_Name(20, "Type : ", "[%i]", light_kind::table, CA);
    }

    // Lines 21 and 22.
    Line(21, Is(t, {TRI, LAD}) ? "Radius : %.1f" : "Light : %.1f", s.light);
    Number_Then_Name(22, "Global : ", "%i", global_flag_label::table, s.global_flag);
}

void Waypoint_Lines(const a_point* p) {
    if (!p) {
        Clear_Lines(10, 22);
        return;
    }
    const int c1 = p->c1;
    using namespace point_type;
    Number_Then_Name(10, "Type : ", "%i", point_type::table, c1, 0, 35);
    if (!Is(c1, {PICKUP_PNT, GLOBAL_BASE_PNT, GLOBAL_MAP_PNT, GLOBAL_SIDE_PNT})) {
        Number_Then_Name(11, "Direction : ", "%i", direction_code::table, p->c2, 0, 8);
    }
    if (c1 == PICKUP_PNT) {
        Line(11, "%s", "Type : NONE");
        Named(11, "Type : ", sale_kind::table, p->c2, 0, 7);
    }
    Line(12, "??? : %i", p->c3);
    // MAP_HQ_PNT..MAP_M6_PNT is an inclusive range; for these marks and the two global map types,
    // c2 is a global number and c3 a colour from 0..3.
    bool map_mark = (c1 >= MAP_HQ_PNT && c1 <= MAP_M6_PNT) || c1 == GLOBAL_MAP_PNT || c1 == GLOBAL_SIDE_PNT;
    if (map_mark) {
        Line(11, "Global No : %i", p->c2);
        Line(12, "%s", "COLOR : ???");
        Named(12, "COLOR : ", map_colour::table, p->c3, 0, 3);
    }
    Line(13, "??? : %i", p->c4);
    Clear_Lines(14, 22);
}

void Node_Lines(const a_point* n) {
    if (!n) {
        Clear_Lines(10, 22);
        return;
    }
    Line(10, "c1 : %i", n->c1);
    Line(11, "c2 : %i", n->c2);
    Line(12, "c3 : %i", n->c3);
    Line(13, "c4 : %i", n->c4);
    Clear_Lines(14, 22);
}

void Brush_Lines() {
    Line(8, "mouse_brush : %i", mouse_brush);
    Named(9, "(X)Brush size  : ", brush_size::table, mouse_brush_size);
    Line(10, "%s", mouse_copy ? "(Z)Copy ON" : "(Z)Copy OFF");
    Line(11, "(T)Tile Set : %i", tileset_selected);
    Clear_Lines(12, 22);
}

}  // namespace

void Debug_Display() {
    // In play mode nothing is written and the panel keeps its last text.
    if (mode == editor_mode::PLAY_MODE) return;
    // Each selection is bounds-checked against its array's capacity, and points and nodes also
    // against their live count; a failing index gives null, and the lines that depend on it are
    // cleared.
    const object* s = (sprite && selection >= 0 && selection < MAX_SPRITES) ? &sprite[selection] : nullptr;
    const a_point* pt = (pt_selection >= 0 && pt_selection < no_points && pt_selection < MAX_POINTS)
                            ? &points[pt_selection]
                            : nullptr;
    const a_point* nd =
        (nde_selection >= 0 && nde_selection < no_nodes && nde_selection < MAX_NODES) ? &nodes[nde_selection] : nullptr;

    Line(0, "Scene : %i-%i-%i", episode, scene, g_type);
    // The scene-kind name, when there is one, replaces the numeric g_type.
    if (const char* n = Name(scene_kind::table, g_type)) Line(0, "Scene : %i-%i-%s", episode, scene, n);
    Line(1, "Timer-Shake : %i-%i-???", game_time, scene_shake);
    if (const char* n = Name(music_track::table, music_loop))
        Line(1, "Timer-Shake : %i-%i-%s", game_time, scene_shake, n);
    if (mode == editor_mode::WAYPOINT_MODE) {
        if (pt)
            Line(2, "Point[%i]", pt_selection);
        else
            Line(2, "%s", "Point[none]");
    } else if (mode == editor_mode::NODES_MODE) {
        if (nd)
            Line(2, "Node[%i]", nde_selection);
        else
            Line(2, "%s", "Node[none]");
    } else if (mode != editor_mode::TILING_MODE) {
        if (s)
            Line(2, "Sprite[%i].Id : %i", selection, s->id);
        else
            Line(2, "Sprite[%i].Id : none", selection);
    }
    Named(3, "", editor_mode::table, mode);
    Line(4, "%s", "Editing...");
    Line(5, "Keyframe[%i]", cur_keyframe);
    Named(6, "Game Mode : ", game_mode_code::table, game_mode, 0, 5);
    // Sprite alpha is shown only when a sprite is selected.
    if (s)
        Line(7, "Fading : [%i][%i][%.1f]", fade_in, fade_out, s->alpha);
    else
        Line(7, "Fading : [%i][%i]", fade_in, fade_out);

    Score_Lines(s, pt, nd);
    if (s)
        Sprite_Lines(*s);
    else
        Clear_Lines(10, 22);

    if (mode == editor_mode::WAYPOINT_MODE) Waypoint_Lines(pt);
    if (mode == editor_mode::NODES_MODE) Node_Lines(nd);
    if (mode == editor_mode::TILING_MODE) Brush_Lines();
}
