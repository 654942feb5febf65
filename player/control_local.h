// Inside the hero's controls (and their tests): the hover boxes and hit
// zones, the cursor rule, the exit and supply tables, and the keyboard
// walk's search throttle. Each rule is a plain function the steps call.
#pragma once

#include "player/player.h"
#include "world/world.h"

// The centre of an object's collision box, where units stand and aim from.
inline float Centre_X(const object& o) { return o.w + o.box_width / 2; }
inline float Centre_Y(const object& o) { return o.z + o.box_height / 2; }

// ---- Hover boxes --------------------------------------------------------------------
// A rectangle the pointer must lie strictly inside (edges do not count).
struct hover_box {
    float left, right, bottom, top;
    bool Holds(float x, float y) const { return left < x && x < right && bottom < y && y < top; }
};
// The hover margin of a pickup or object test (Calculate_Offset(false)).
constexpr float HOVER_MARGIN = 0.05f;
// The wider margin of the big gunners.
constexpr float HOVER_MARGIN_WIDE = 0.07f;

// A pickup effect's box: its drawn quad less a quarter each side, plus m.
hover_box Pickup_Box(const object& fx, float m);
// A shootable object (door, bag, scarecrow ...): its collision box grown by
// m, taller for bags, barrels and single doors; double doors by their quad.
hover_box Shootable_Box(const object& o, float m);
hover_box Ladder_Box(const object& o);
// A usable object; lamps and switches indoors hang on the wall above it.
hover_box Usable_Box(const object& o, float m, bool open_world);
// A unit: four box heights tall (animals and boxes one); the margin of the
// big gunners is HOVER_MARGIN_WIDE.
hover_box Unit_Box(const object& u, float m);
// The margin Unit_Box uses for unit u.
float Unit_Margin(const object& u, float m);

// The hit zone under the pointer (mx, my) on a hovered unit or bag with the
// box (w, z, box_width, box_height): feet in the lowest box height, body up
// to three, head above within the box narrowed by m/2 each side. Starts
// from zone; false when the pointer is above the body but beside the head
// (nothing is hovered then).
bool Hit_Zone(const object& o, float m, float mx, float my, int& zone);
// The zone a kind always gets, whatever the pointer (-1 none): for a unit
// (is_bag false) or a bag. Weapons that cannot aim come after this.
int Zone_Override(const object& o, bool is_bag);

// ---- Cursor ---------------------------------------------------------------------------
struct cursor_inputs {
    bool reloading, player_dead, on_pickup, carried, ctrl, hud_corner, has_player, player_firing;
    bool on_hud_buttons;
    int unit_selected, hover, stored_target;
    int target_score;  // health of the stored target
    int zone;          // targeted
    bool target_is_barrel;
};
// The cursor row of the last rule that applies (cursor_row), -1 when none
// does. radar_reset: the first rule applied (hud[3] goes back to row 0).
int Cursor_Row(const cursor_inputs& in, bool& radar_reset);

// ---- Exits ----------------------------------------------------------------------------
// Where an exit of level id `level` leads from the scene running now (the
// story flags, missions, act and Level are read as they stand). Fields
// left at -1 are not changed by the exit.
struct exit_destination {
    bool found;  // the level id has a row
    int episode, scene;
    int gun_entry, shop_intro_type, tunnel_page;
};
exit_destination Exit_Destination(int level);
// A trigger box's gates hold as the story stands: its mission gate, and for
// an exit the story's rule for the way it leads (world/mission_table.h).
bool Trigger_Open(const object& t);
// A walk-in exit that does not take the hero as things stand: held or
// closed by its level, shut by its gates, or leading nowhere. A trigger
// switched off (onCreate -1) is no way at all.
bool Way_Shut(const object& t);
// The hero has been told of the shut way he stands in; cleared as he
// stands in none.
extern bool shut_way_told;

// ---- Supplies and scene objects ----------------------------------------------------
struct supply_row {
    int kind;         // obj_kind
    int item;         // loose id given the first time
    int first_value;  // its value (model, amount)
    int ammo_item;    // given when the family is carried (0: the same again)
    int ammo_value;
    int respawn_ms;
    int supply;  // supply_class
};
// The supply row of an object kind, nullptr for kinds that are no supply.
const supply_row* Supply_Of(int kind);

// The talk, camp and screen scenes objects lead to, and what else the visit
// sets (-1: left as it is).
struct object_scene {
    int kind;  // obj_kind
    int episode, scene;
    int shop_intro_type, gun_entry, spawn;
};
// The scene object kind `kind` leads to (the knife trainer's by the control
// scheme); false for kinds that lead nowhere.
bool Object_Scene(int kind, object_scene& out);

// ---- The keyboard walk ----------------------------------------------------------------
// A walk blocked straight ahead searches for a way round no more often than
// this while its aim stays in the same cell.
constexpr int KEY_SEARCH_MS = 250;
// The step functions, for their tests.
void Keyboard_Walk(int f_rate);
void Keyboard_Knife(int f_rate);
void Mouse_Fire(int f_rate);
// The per-object pass of the mouse step over the visible list.
void Hover_Pass();
// Camera look-ahead toward the pointer (walk mode) and edge scrolling (edit mode).
// The look-ahead leans the view half way toward the pointer, as far as the
// hero stays whole on screen and clear of the panels.
struct lean_rect {
    float x0, y0, x1, y1;
};
constexpr int LEAN_PANELS_MAX = 8;
struct lean_view {
    lean_rect hero{};              // the hero's drawn quad, world units
    float pointer_x = 0, pointer_y = 0;  // the pointer in view units from the middle
    float zoom = 1, ratio = 0.75f;
    float map_start_x = 7.5f, map_start_y = 7.5f, map_width = 150, map_height = 150;
    lean_rect panels[LEAN_PANELS_MAX]{};  // view units from the middle
    int panel_count = 0;
};
lean_rect Lean_Rect_Of(const object& o);
// The camera offsets (camX_OFFSET, camY_OFFSET) for that view.
void Look_Ahead_Offset(const lean_view& v, float& off_x, float& off_y);
void Camera_Look_Ahead();
void Edge_Scroll(int f_rate);
// The tile map regeneration of the tiling editor (G).
void Regenerate_Tile_Map();
// Forgets the last search for a way round.
void Reset_Keyboard_Search();
// Per-scene state of the controls back to its start.
void Reset_Control_Scene();
