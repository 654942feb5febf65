// World objects: the one record for every sprite, effect and HUD element,
// the three arrays that hold them, and the id lists kept for fast walks.
#pragma once

#include "world/state_scene.h"
#include "world/codes.h"

constexpr int MAX_SPRITES = 750;
constexpr int MAX_FX = 250;
constexpr int MAX_HUD = 75;
constexpr int MAX_NODE_LIST = 100;

struct object {
    float x, y, width, height;
    float w, z, box_width, box_height;
    float u[4], v[4];
    int id;
    int cur;
    int fx_id;
    int frame;
    int anim;
    int cur_time;
    int anim_state;
    bool mouseover;
    int score;
    bool grab_switch;
    float alpha;
    float light;
    int linked_sprite;
    bool moving;
    int priority;
    int type;
    float angle;
    int fire_target;
    int emy_shoot;
    bool emy_shooting;
    int sector;
    int sector_action;
    bool flash_target;
    bool bombs_away;
    int heal_timer;
    int onCreate;
    int onCreate_action;
    int rank;
    int onDeath_action;
    int node_list[MAX_NODE_LIST];
    int node_count;
    int node_counter;
    bool selected;
    int status;
    int all_timer;
    int col_timer;
    int ai_timer;
    int bomb_timer;
    int global_flag;
    int flash_timer;
    int dflash_timer;
    bool death_flash;
    float mov_x, mov_y;
    float shell_x, shell_y;
    float end_x, end_y;
    float depth;
    char special;
    bool turn_off;
    bool on_mud;
    int guys_mine;
    int base_anim;
    bool building;
    bool mercy;
    bool training;
    float tar_angle;
    bool turning;
    bool bagging;
    int group_id;
    int reload_timer;
    bool file_full;
    float factor;
    int grenaded;
    int spotted_timer;
    bool spotted;
    int item_type;
    int value;
    int value1;
    int value2;
    float spin;
    float distance;
    float angle2;
    int action_timer;
    int tile_row;
    int sparkle_timer;
    bool splatted;
    bool on_ladder;
    bool on_screen;
    int ai_brain;
    int ai_brain_timer;
    bool return_fire;
    int idle_type;
    bool update;  // the animation must be chosen again (set with status changes)
};

// The centre of an object's collision box, where units stand and aim from.
inline float Box_Centre_X(const object& o) { return o.w + o.box_width / 2; }
inline float Box_Centre_Y(const object& o) { return o.z + o.box_height / 2; }

// The arrays live for the whole run (allocated by Allocate_Objects).
extern object* sprite;
extern object* Fx;
extern object* hud;
extern object display;

extern int no_sprites;
extern int original_no_sprites;
extern int no_fx;
extern int hud_no_sprites;

// Allocates and zero-fills sprite, hud and Fx; false when memory runs out.
bool Allocate_Objects();
void Free_Objects();

// Combined id: 0..749 a sprite, 750..999 an effect, -1 none.
constexpr int COMBINED_FX_BASE = MAX_SPRITES;
inline bool Combined_Is_Sprite(int id) { return id >= 0 && id < MAX_SPRITES; }
inline bool Combined_Is_Fx(int id) { return id >= MAX_SPRITES && id < MAX_SPRITES + MAX_FX; }
inline int Combined_Fx_Index(int id) { return id - COMBINED_FX_BASE; }
inline int Combined_From_Fx(int fx_index) { return fx_index + COMBINED_FX_BASE; }
// The record a combined id names, or nullptr for none or an id past the counters.
object* Combined_Object(int id);

// Bounded id lists: a writer appends only while the counter is below the
// capacity; further entries are dropped.
constexpr int PLAYER_LIST_MAX = 400;
constexpr int DOOR_LIST_MAX = 150;
constexpr int TRIGGER_LIST_MAX = 50;
constexpr int MAP_PNT_LIST_MAX = 20;
constexpr int LIGHT_LIST_MAX = 50;
constexpr int DRAW_LIGHT_LIST_MAX = 50;

extern int player_list[PLAYER_LIST_MAX];
extern int player_counter;
extern int door_list[DOOR_LIST_MAX];
extern int door_counter;
extern int trigger_list[TRIGGER_LIST_MAX];
extern int trigger_counter;
extern int map_pnt_list[MAP_PNT_LIST_MAX];
extern int map_pnt_counter;
extern int light_list[LIGHT_LIST_MAX];
extern int light_count;
extern int draw_light_list[DRAW_LIGHT_LIST_MAX];
extern int draw_light_count;

// Appends value when counter < capacity; returns whether it was stored.
inline bool List_Append(int* list, int& counter, int capacity, int value) {
    if (counter < 0) counter = 0;
    if (counter >= capacity) return false;
    list[counter++] = value;
    return true;
}
#define LIST_APPEND(name, counter, value) \
    List_Append(name, counter, (int)(sizeof(name) / sizeof(name[0])), value)

// Sets the counters of the six id lists to 0 (a fresh start for tests; a
// scene load empties its lists in Reset_World_Scene and Reset_World_Lists).
void Clear_Id_Lists();

extern int flash_on;  // combined id of the blinking highlighted target, -1 none

// Bounds check for a sprite id of the running scene.
inline bool Valid_Sprite(int id) { return id >= 0 && id < no_sprites && id < MAX_SPRITES; }
inline bool Valid_Fx(int i) { return i >= 0 && i < no_fx && i < MAX_FX; }
// The sprite a valid index names, or nullptr (also for -1 and indices past
// the running scene's sprites).
inline object* Sprite_At(int i) { return sprite && Valid_Sprite(i) ? &sprite[i] : nullptr; }

// ---- The players ----------------------------------------------------------------
// Sprite ids, -1 none. Players are numbered 1..4 (NET_PLAYER's numbers); in a
// single-player game player 1 is the local player.
constexpr int MAX_PLAYERS = 4;
extern int ply_id;    // the local player's sprite
extern int p1_buddy;  // the buddy who follows player 1
extern int p1_id, p2_id, p3_id, p4_id;
// The local player exists in the scene.
inline bool Has_Local_Player() { return Sprite_At(ply_id) != nullptr; }
// Legs sprites of the four players and of the local player.
extern int ply_legs_id;
extern int p1_legs_id, p2_legs_id, p3_legs_id, p4_legs_id;
extern bool bump_player;  // the player sprite swells briefly
extern int bump_player_timer;  // until then

// Entry n (1..count) of a per-player table of pointers. Outside 1..count: a
// scratch value set to none, so a read gives none and a write is lost.
template <class T, int count>
T& Player_Entry(T* const (&table)[count], int n, T none) {
    if (n >= 1 && n <= count) return *table[n - 1];
    static T scratch;
    scratch = none;
    return scratch;
}
// Player n's body and legs sprite ids (pN_id, pN_legs_id); -1 outside 1..4.
int& Player_Id(int n);
int& Player_Legs_Id(int n);
// The number 1..4 of the player whose body sprite is id; 0 for none (and for
// any id below 0).
int Player_Of_Sprite(int id);
// id is the body sprite of one of the four players.
bool Is_Player_Sprite(int id);
// id is the legs sprite of one of the four players.
bool Is_Player_Legs(int id);
// A player's body or player 1's buddy: units that keep their slot and cells.
bool Is_Player_Or_Buddy(int id);
// In a network game, another copy's player (its own copy animates and
// places it).
bool Is_Remote_Player(int id);

// ---- Animation and effects -------------------------------------------------------
// Advances sheet animations: type 0 only sprite loop's; any other type the
// HUD objects, the visible sprites (var5) and the effects. Sprites stand
// still while a quit box is open outside the front end.
void Animate(int loop, int type);
// Starts animation anim of object id in array (0 sprite, 1 hud, 2 Fx).
void Set_Sprite(int id, int anim, int state, int array, bool reset);
// The effect loop: moves, times and deletes effects, fixing every index held
// into Fx; then times out the camera shake. f_rate: ms since the last tick.
void Run_Fx(int f_rate);
// Flies effect loop (a projectile, grenade, debris piece or shadow) for f_rate ms.
void Move_Fx(int loop, int f_rate);
// Deletes effect i at once, closing the gap and fixing the indices held into Fx.
void Delete_Fx(int i);
// Tallies of the live, visible pickups, kept by Run_Fx for the loot rolls.
extern int FX_RIFLE_COUNT;  // rifle rounds lying on the ground
extern int FX_PISTOL_COUNT, FX_SHOTGUN_COUNT, FX_MACHINE_COUNT;  // and the other rounds
extern int FX_HEALTH_COUNT;  // 45 per tin of beans lying on the ground

// ---- Units on the map: creation, unit animation, directions, legs ------------
// The buddy carried between scenes, and who is in deep water.
extern int buddy_health;
extern bool ply_buddy_dead;
extern bool buddy_in_water;
extern int enemy_count;  // enemy units alive in the level

// Creates a sprite at run time; returns its index, or -1 when the cell under
// (x, y) is blocked or no slot is free.
int New_Sprite(float x, float y, float w, float z, int anim, int anim_state, float box_width,
               float box_height, float width, float height, int priority, int type, float alpha,
               int sideways, int upways, int state, int linked_sprite, int tex_id, int a_global,
               float angle, int p_type);
// Picks the animation of unit loop from its status, facing and role.
void Animation_System(int loop, bool bullet_check = false, bool interrupt = false,
                      bool pain_anim = false, bool fire = false);
void Check_Crouch(int loop);
void Check_Ladder(int loop);
void Set_Player_TexID(int index);
// Keeps each player's legs on the body; legs visibility; footstep triggers.
void Run_Legs();
void Run_Legs_Check(int index, int the_player_id);
void Play_Footstep(int loop);

// Direction codes: 1 up, 2 down, 3 left, 4 right, 5 up-right, 6 up-left,
// 7 down-right, 8 down-left; 0 none.
void Convert_Dir_To_Angle(int loop, int direction);
float Convert_Dir_To_Angle1(int direction);
int Convert_Angle_To_Dir(float my_angle);
int Is_Guy_In_Sight(float my_angle, float target_angle);
bool Is_Grey_Area(float my_angle);

// Whole cells of a world coordinate from the grid's left or bottom edge
// (start: map_startX or map_startY), truncated toward zero as the map files
// count them; false for values no int can hold (and NaN and infinities).
inline bool Cell_Coordinate(float world, float start, int& out) {
    float v = (world + start) * 10.0f;
    if (!(v > -1.0e6f && v < 1.0e6f)) return false;
    out = (int)v;
    return true;
}
// Column and row of the map cell containing the world point (x, y), which
// may lie off the grid; false when the point is too far off for an int.
inline bool World_Column_Row(float x, float y, int& column, int& row) {
    return Cell_Coordinate(x, map_startX, column) && Cell_Coordinate(y, map_startY, row);
}
// Map cell containing the world point (x, y), or -1 off the grid.
inline int World_Cell_At(float x, float y) {
    int column, row;
    return World_Column_Row(x, y, column, row) ? Cell_Index(column, row) : -1;
}
// Calls f(cell) for each cell of columns c0..c1 and rows r0..r1 that lies on
// the grid (a rectangle at the map's edge does not spill into the next row).
template <class F>
void For_Grid_Cells(int c0, int r0, int c1, int r1, F f) {
    if (c0 < 0) c0 = 0;
    if (r0 < 0) r0 = 0;
    if (c1 >= MAP_WIDTH) c1 = MAP_WIDTH - 1;
    if (r1 >= MAP_HEIGHT) r1 = MAP_HEIGHT - 1;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            int i = Cell_Index(c, r);
            if (i >= 0) f(i);
        }
}
// Map cell under the centre of sprite loop's collision box, or -1.
int Unit_Cell(int loop);
// Whether map cell `cell` (as the two above give it) holds deep water; false for -1.
inline bool Is_Water_Cell(int cell) {
    return cell >= 0 && cell < MAP_MAX_TILES && tiles[cell] >= tile_id::TILE_WATER_FIRST &&
           tiles[cell] <= tile_id::TILE_WATER_LAST;
}
// World position of the centre of map column `column` and row `row` (either
// may lie off the grid), and of map cell `cell` (false, nothing set, for a
// cell off the grid).
float Cell_Centre_X(int column);
float Cell_Centre_Y(int row);
bool Cell_Centre(int cell, float& x, float& y);

// Appends an effect to Fx (kind fx_type, state fx_state). False when nothing
// was added (the array is full) or an FX_ITEM found no free cell next to
// (x, y): that item is then kept hidden, and a caller dropping an item keeps it.
bool New_FX(float x, float y, float w, float z, int anim, int anim_state, float box_width,
            float box_height, float width, float height, int priority, int type, float alpha,
            int i_value, int i_type, int state, int linked_sprite, int tex_id, int i_value1,
            int i_value2);

// ---- Shots, damage, blasts (what the network reader calls) ----------------------------
// A bullet's impact near (x, y): a splash on water, else dust and a puff, or
// a gas cloud for a shotgun with the gas skill.
void Create_Dust_Effect(float x, float y, bool is_shotgun);
// One hit on sprite guy_shot by guy_shooting (-1 none): guy_status is the
// attack code, bullet_type the bullet kind. Always 0.
int Man_Shot(int guy_status, int guy_shot, int guy_shooting, int bullet_type, int f_rate);
// The default blast at (x, y) credited to the_guy (-1 none).
void Bomb_Run(float bomb_tar_x, float bomb_tar_y, int the_guy, int f_rate);

// ---- Per-scene lists and counts --------------------------------------------------
constexpr int CPATROL_LIST_MAX = 10;
constexpr int BULLETHOLE_MAX = 10;
constexpr int PATROL_LIST_MAX = 100;
extern int cpatrol_list[CPATROL_LIST_MAX];
extern int cpatrol_count;
extern int bullethole[BULLETHOLE_MAX];
extern int bullet_hole_count;
extern int patrol_list[PATROL_LIST_MAX];
extern int patrol_counter;
extern int a_patrol_pnt;
extern int chasers, runners;  // camp patrol animations of this scene
extern int a_vehicle;         // the scene's vehicle unit, -1 none
extern int duck_guy, logo_sprite;
extern int no_lights_on;
extern int total_cow_count, total_gate_count, total_crow_count, total_doors_count,
    total_village_crow_count;
// What of those the player has killed or broken.
extern int cow_kill_count, crow_kill_count, gate_kill_count, doors_kill_count, village_crow_kill_count;
extern bool animate_sprites;  // set at every load; nothing reads it yet

// ---- Scene change -------------------------------------------------------------------
// Per-scene world state back to its start: no effect survives, no id names a
// sprite of the scene being left.
void Reset_World_Scene();
// The id lists the sprite pass fills again (second block of the scene resets).
void Reset_World_Lists();


// ---- Effect recipes ------------------------------------------------------------------
// A bullet's impact near (x, y): a splash on water, else dust and a puff, or
// a gas cloud for a shotgun with the gas skill.
void Create_Dust_Effect(float x, float y, bool is_shotgun);
// Splinters over sprite guy_shot's quad.
void Create_Crate_Effect(int guy_shot);
// Three fragments flying from (x1, y1).
void Create_Zeru_Effect(float x1, float y1);
// Four pieces of the dead unit index; bones: a skull and bones.
void Create_Gibs_Effect(int index, bool bones);
// One sparkle of the given size from texture slot tex_id.
void Create_Star_Effect(float x1, float y1, float size, int tex_id);
// One blast of an explosion sequence around sprite guy_shot, with shake and sound.
void Create_Explosion(int guy_shot);
// A light at (x, y) for 1500 ms, at night or indoors; dropped when points is full.
void Create_Fire_Point(float x, float y);

// ---- Shots, damage, blasts -------------------------------------------------------------
extern bool double_shot;  // the player's last shot fired both barrels
// The local player's attack: ammunition, muzzle, sound, wall trace, the unit
// or door at (x2, y2), impact effects, glass and mines. hulk: the knife;
// shotgun_attack: the pellet cone. target_id is unused.
void TestSpriteToShootPly(int no_test, float x1, float y1, float x2, float y2, bool hulk, int target_id,
                          int f_rate, bool shotgun_attack);
// A unit's attack on the unit or door at (x2, y2); true when one was there
// and the attack was carried out. hulk: a shotgun unit.
bool TestSpriteToShoot(int no_test, float x1, float y1, float x2, float y2, bool hulk, int target_id,
                       int f_rate);
// One hit on sprite guy_shot by guy_shooting (-1 none): guy_status is the
// attack code (attack_code or the attacker's status), bullet_type a
// bullet_kind. Damage, then death, destruction, rewards or the hit reaction.
// Indices outside the sprites of the scene are ignored. Always 0.
int Man_Shot(int guy_status, int guy_shot, int guy_shooting, int bullet_type, int f_rate);
// An explosion of blast_kind type at (x, y) credited to shooter (-1 none).
void Shell_Landed(float x, float y, int shooter, int f_rate, int type);
void Bomb_Run(float bomb_tar_x, float bomb_tar_y, int the_guy, int f_rate);
// Glass: bottles and panes are intact panes; a broken one shows the next tile.
bool Is_Pane(int tile);
// Breaks the pane of cell (shot at or stepped into at (x, y)): a bottle rings
// (for the peers too) and, on the supplies level, counts, the first one of the
// town sheet hiding the dirty magazines. The caller queues the cell for the peers.
void Break_Pane(int cell, float x, float y);
// Unit index throws a grenade at unit target; 0.
int Throw_Grenade(int index, int target);
// Flame effect loop against every gas cloud: a touched cloud explodes.
void Test_Fx_to_Fx(int loop, int f_rate);
// Unit loop against every effect: fire, flames and gas hurt it, projectiles strike it.
void Test_Sprite_to_Fx(int loop, int f_rate);
// Pushes guy_shot one step away from guy_shooting, axis by axis, never into a wall.
void Knock_Back(int guy_shooting, int guy_shot, int f_rate);
// A shot or blast raised the alarm; Raise_Alarm runs once its time has passed.
extern bool alarm_raised;
extern int alarm_raised_timer;
