// Player control, items and inventory: the hero's input, the 16-slot
// inventory, weapons, items and loot, stats and experience.
#pragma once

#include <cstddef>

struct object;

// ---- Mouse control of the hero --------------------------------------------------
// The input phase's mouse step (after Key_Handler): what the pointer is over,
// the enemy health bar, dropping the carried item, clicked pickups, then
// Run_Keyboard, the cursor row and the camera's look-ahead. f_rate: the
// frame time of the latest frame step in ms (below 1 counts as 1).
void Mouse_Code(int f_rate);
// Places the cursor hud[1] at the pointer (real_mouseX, real_mouseY).
void UpdateMouseCursor();
// The map cell under the pointer into mouse_row_x, mouse_row_y (held on
// the grid) and mouse_row. Returns mouse_row.
int Get_Mouse_Row();
extern int mouse_row_x, mouse_row_y;  // map cell under the mouse
extern int mouse_row;                 // its index, row x MAP_HEIGHT + column
// The cells just ahead of sprite k toward (x2, y2) are free or water. The
// sprite's own cell reads as free during the test and keeps its code.
bool Get_Next_Tile(int k, float x2, float y2);
// Hover margin around pickups and objects: 0 for a sprite, else 0.05.
float Calculate_Offset(bool is_a_sprite);
// What the pointer is over (hover_kind), which sprite (-1 none), where a
// shot would land (hit_zone), whether it is over a pickup or usable object,
// and whether it is over the play field rather than a HUD panel.
extern int on_selected_man;
extern int stored_target;
extern int targeted;
extern bool on_pickup;
extern bool hud_corner;
extern int unit_selected;  // the player's sprite once one exists, -1 before
extern float fx_offset;    // the hover margin of the current test
extern int ply_pickup_target, pkp_msg_target;  // Fx indices, -1 none
// The clicked target's blinking (flash_on): next toggle and end.
extern int target_flash_timer, target_flash_mtimer;
// The item carried on the mouse (its id in loose or was-equipped form and
// its three values).
extern bool mouse_grabbed;
extern int mouse_inv, mouse_inv_value, mouse_inv_value1, mouse_inv_value2;
// Ammunition and food lying in view, recounted every walk-mode frame.
extern int INV_PISTOL_ADD, INV_RIFLE_ADD, INV_SHOTGUN_ADD, INV_MACHINE_ADD, INV_HEALTH_ADD;

// ---- Keyboard handler -----------------------------------------------------------
// The input phase's key step over the held-key table key_table: text entry,
// the hero's keys in play, the editor's keys in edit mode. display is the
// sprite array (the editor's keys act on it), f_rate unused. 0 when the
// window could not be made again after a full-screen switch, else 1.
int Key_Handler(bool* key_table, object* display, int f_rate);
// Leaves a running game for the quit scene, saving the profile first when a
// slot is in use. A save that fails is reported; the player chooses between
// staying and leaving without it. quit_active is not used.
void Quit_Code(bool quit_active);
// The reload asked for by R or the right button: in walk-mode play, for a
// player free to act, a hobbling player first stands up, then the equipped
// weapon reloads (a grenade stack does not). by_key: R, which also waits for
// a pending scene change.
void Reload_Request(bool by_key);
extern bool KEY_FORWARD, KEY_BACKWARD, KEY_LEFTWARD, KEY_RIGHTWARD;
extern bool KEY_SPACE;      // Space is down and the knife has not struck yet
extern bool space_is_held;  // the knife struck during this press of Space

// ---- Keyboard control scheme -----------------------------------------------------
// The hero's actions after the mouse step: walking by keys and the knife on
// Space (scheme 2), firing, throwing and reloading by mouse (schemes 0, 2).
void Run_Keyboard(int f_rate);
// The keyboard walking speed's ramp, once per world update (scheme 2).
void Do_Player_Accel(int f_rate);
void Run_Mouse(int f_rate);  // does nothing
// Drops the carried mission crate at the player's feet.
void Dump_Crate();
extern float keys_diffX, keys_diffY;  // aim of the keyboard walk from the player, within +-0.3
extern float ply_accel;     // the keyboard walking ramp, 0..1
extern bool throw_grenade;  // a grenade throw is requested

// ---- Object interaction and level exits ---------------------------------------------
// The player (loop) has walked to the object he clicked (target): within
// reach he stops and the object acts by its kind.
void Test_sprite_to_Obj(int loop, int target);
// Unit loop against the scene's exits, holes, ladders and switches.
void Test_sprite_to_trigger(int loop);
// Switches a lamp object on or off (other sprites are left alone).
void Turn_On_Torch(int index, bool on_off);
// Where the last exit taken in this scene leads, -1 none.
extern int LAD_next_episode, LAD_next_scene;
extern int tunnel_timer;       // a hole or ladder's scene change waits for this time, -1 none
extern int trigger_hit;        // the last switch box the player entered, -1 none
extern bool falling_in_hole;   // the player fell into a hole
extern bool near_sell;         // the player stands at a sell point

// ---- The player ------------------------------------------------------------------
extern int player_health;
extern bool ply_dead;  // the local player has died
extern int PLY_VITALITY;
extern float ply_speed;
extern int ply_potion;
extern int player_type;  // side of the player's units
extern bool player_in_water;
extern bool first_time_playing;
extern bool was_sleeping;
extern int current_file;  // profile slot 0..15, -1 none
// The text being typed in a front-end field ("_" stands for a space) and
// the number of characters typed, which is also the cursor.
extern int cur_letter;
extern char lvl_text[17];
// Typing into the front end's text field (the keyboard handler's first
// layer): letters, digits, "." and the space bar while a field has the
// keyboard in play, Backspace. caps_lock is the toggle state of the key.
void Key_Text_Entry(bool* key_table, bool caps_lock);
// A new game's defaults, then the chosen slot's profile written (a new game)
// or read over them. False when that failed: the player has been told, and a
// slot that could not be read is let go (current_file -1) so that no later
// save overwrites it with the defaults.
bool Init_Player();
// Maximum healths, defence, firepower, bonuses and speed from the skills, the
// worn armour and medal and the equipped weapon; then the life bars.
void Calculate_Stats();

extern int current_char;    // the player's character, 0 in play
extern int CONTROL_SCHEME;  // 0 mouse only, 1 knife by left-click, 2 keyboard movement
// Experience and rank: rank 1..28, the experience needed for the next one,
// unspent skill points.
extern int player_experience, player_exp_level, player_max_health, level_up_points, player_rank;
// Skill levels 0..3.
extern int st_heart, st_fire_rounds, st_gallery, st_regen, st_gas, st_gold, st_exp, st_kill, st_ice;
extern int st_blank, st_footshot, st_headshot;
extern int stat_vitality;  // the heart skill's part of the maximum health

// ---- Play statistics (kept in the profile) -------------------------------------------
extern int player_kill_count, player_death_count, player_knife_count, player_crate_count;
extern int player_walked, player_miles;  // feet, and whole units of 3280 feet
extern int player_soldier_kill_count, player_chief_kill_count, player_mortar_kill_count;
extern int player_dog_kill_count, player_scout_kill_count, player_ss_kill_count;

// ---- The buddy -------------------------------------------------------------------
extern int buddy_rank;      // the buddy's rank, 1 at start
extern int BUDDY_VITALITY;  // the buddy's maximum health
extern int buddy_experience, buddy_exp_level, buddy_level_up_points;
extern int st_buddy_critical, st_buddy_heart, st_buddy_regen, st_buddy_kills;
extern int st_buddy_stat1, st_buddy_stat2, st_buddy_stat3;

// ---- Inventory -------------------------------------------------------------------
// Sixteen slots, four rows of four (slot = row x 4 + column). An empty slot
// holds 0 in all four arrays. A rifle, shotgun or machine gun fills two
// slots of one row (left cell, right cell) that carry the same values.
constexpr int INV_SLOTS = 16;
constexpr int INV_COLUMNS = 4;

extern int player_inv[INV_SLOTS], player_inv_value[INV_SLOTS];
extern int player_inv_value1[INV_SLOTS], player_inv_value2[INV_SLOTS];
inline bool Valid_Slot(int slot) { return slot >= 0 && slot < INV_SLOTS; }
// The slot empties: all four arrays 0.
void Clear_Slot(int slot);
// Whether this id is a stackable item, and the cap of its stacks (0 none).
int Stack_Cap(int item_id);
// A two-cell weapon's cells: the left and right ids of a family (ITEM_NONE
// for a family that fills one cell).
int Left_Cell_Of(int family);
int Right_Cell_Of(int family);
// Equipment pointers, slots or -1: the equipped weapon (a right cell, the
// pistol or the grenade stack), the worn helmet, boxers and medal, the gold.
extern int current_weapon, current_helmet, current_boot, current_medal, current_gold;
extern int current_grenade, current_healthkit;
// Counters Calculate_Inventory derives: rounds carried by family (stacks and
// the equipped clip), grenades, health in food and kits.
extern int INV_PISTOL_COUNT, INV_RIFLE_COUNT, INV_SHOTGUN_COUNT, INV_MACHINE_COUNT;
extern int INV_GRENADE_COUNT, INV_HEALTH_COUNT;
// Carried families (has_grenade, once set, stays set: the profile keeps it).
extern bool has_rifle, has_shotgun, has_machine, has_pistol, has_grenade;
extern bool has_rifle_equipped, has_shotgun_equipped, has_machine_equipped, has_pistol_equipped;
extern bool has_grenade_equipped;
extern bool has_crate_equipped;
extern bool has_water;  // the player may swim
// Offers one item of loose id item_type to the inventory: item_value is the
// amount (or model or variant), item_value1 and item_value2 the other two
// values (-1 on a weapon: upgrade digits 100000 and a full clip). the_item is
// the pickup effect carrying it, -1 none. Food is eaten while a player
// exists. True when the whole item was taken (stored or consumed); a pickup
// not taken stays on the ground holding what did not fit. Ids that are not
// items, and guns of a model that has no stats, are refused.
bool Calculate_Item(int item_value, int item_type, int the_item, int item_value1, int item_value2);
// Clears every slot holding item_type whose value is value (-1 any) and
// value1 is value1 (-1 any); without remove_all only the first such slot.
// A two-cell weapon loses both cells; an equipment pointer naming an emptied
// slot becomes -1.
void Remove_Item(int item_type, int value, int value1, bool remove_all);
// An inventory slot holds item type with that value (-1 any value).
bool Has_This_Item(int type, int value);
// Slots Remove_Item would match (remove_all is not read).
int Get_Number_Of_Item(int item_type, int value, int value1, bool remove_all);
// Derived state and pictures from the slots: counters, carried and equipped
// flags, weapon specials, the equipped weapon's stats (zero with none), the
// slot objects hud[11..26] and the carried item on hud[27], hud[28].
void Calculate_Inventory();
// Front screens: only the stack counters (clips not counted); health 0.
void Calculate_Inventory_Front();
// The weapon, equipment and special flags, and the helmet's special, before
// the inventory recomputes them.
void Reset_Specials();
void Reset_Helmets();

// ---- Weapons: stats, reloading, switching ---------------------------------------------
// Family of an item id (any id of the family) as its loose id: ITEM_RIFLE,
// ITEM_SHOTGUN, ITEM_MACHINE, ITEM_PISTOL or ITEM_GRENADE; ITEM_NONE otherwise.
int Weapon_Family(int item_id);
// The ammunition item of a family (ITEM_NONE for grenades and non-weapons).
int Ammunition_Of(int family);
// Stats of the equipped weapon (set by Get_Weapon_Stats(slot, 0)): damage,
// ms between shots, reload ms, clip size, the two special digits.
extern int GUN_FIREPOWER, GUN_FIRERATE, GUN_RELOAD, GUN_CAPACITY, GUN_SPECIAL, GUN_SPECIAL2;
// Weapon specials of the equipped weapon.
extern bool has_armour_piercing, has_double_barrel, has_wideshot, has_stock, has_sight, has_unlimited;
// Stats of the weapon in inventory slot the_value by its model and upgrade
// digits (each digit held to its row's levels). type 0 writes the six GUN_
// globals and returns 0; 1..6 return firepower, fire rate, reload, capacity,
// special, second special. A slot that is no weapon, or a model without
// stats, gives 0 (type 0 then writes zeros).
float Get_Weapon_Stats(int the_value, int type);
// Reload protocol: reloading runs until ply_reload_timer, next_weapon is 101
// meanwhile; weapon_type is the family the last reload looked at and
// reload_go_ahead whether it found ammunition.
extern bool reloading;
extern int ply_reload_timer;
extern int weapon_type;
extern bool reload_go_ahead;
// Weapon switch: next_weapon (slot, 101 a reload, -1 none) takes effect in two
// steps of the main loop 50 ms apart; switched_weapon marks the first.
extern int next_weapon, next_weapon_timer;
extern bool switched_weapon;
extern int ply_ammo_cur;  // bullets left in the equipped clip
// Starts a reload of the equipped weapon (right button, R key, empty clip).
void Reload_Gun();
// End of a reload, for the world update once ply_reload_timer has passed: the
// equipped clip is filled, by the unlimited pistol to its capacity without
// ammunition, by any other gun with the rounds missing taken from its
// family's stacks in slot order (emptied stacks are removed; both cells of a
// two-cell gun). Sets weapon_type; returns the rounds added.
int Reload_Clip();
// Asks for a switch to the grenade stack in the highest slot; without one the
// player says so.
void Check_For_Grenade();
// Mouse wheel: 0 up (toward slot 1), 1 down (toward slot 15).
void Scroll_Next_Weapon(int direction);
// An ammunition stack of the equipped weapon's family is carried (sets weapon_type).
bool Out_Of_Ammo();
// Sprite loop takes pickup Fx[the_item] when within 0.2 of it (type is not read).
void Pickup_Check(int loop, int the_item, int type);

// ---- Items: defaults, pictures, prices, loot, weapon texts ---------------------------------
// Default main value of a new item of that id (rank picks models and medals).
int Generate_Item(int type, int rank);
// Row of an item's picture on the ground-pickup sheet; 0 for a code it does not list.
int Calculate_Anim(int type, int value, int value1);
// Rows of the inventory sheet: the picture of a slot holding id (equipped: it
// is the equipped or worn one), and of the carried item (right: the right half
// of a two-cell weapon, else -1). -1 where the item has no picture.
int Slot_Picture(int id, int value, int value1, bool equipped);
int Carried_Picture(int id, int value, int value1, int& right);
// Drops the loot of drop_kind type at sprite index.
void Spawn_Pickup(int index, int type);
// The sound of taking an item of that id.
void PickUp_Sfx(int type);
// Fixed price of an item: pickup 0 the carried item (id ignored), 1 the
// ground pickup Fx[id], 2 inventory slot id.
int Get_Cost(int id, int pickup);
// The name and stats of the weapon in slot id: index 5 the tooltip text of
// counter[5]; any other index appends the shop's stat panel to counter[2].
void Calculate_Weapon_Text(int id, int index);
// printf-style text appended to the zero-terminated buf of size bytes; what
// does not fit is cut, the terminator is always kept.
void Text_Append(char* buf, size_t size, const char* format, ...);
// Icon glyph pairs of the stat lines (bytes of the game font).
constexpr char ICON_FIREPOWER[] = "\xEE\xE7";
constexpr char ICON_FIRERATE[] = "\xBA\xD1";
constexpr char ICON_RELOAD[] = "\xC8\xD6";
constexpr char ICON_CAPACITY[] = "\xBF\xFA";
constexpr char ICON_SPECIAL[] = "\xDA\xD3";
// Pips of a stat bar: a level owned, a level still to buy, a level the line lacks.
constexpr char PIP_OWNED = '\xED';
constexpr char PIP_OPEN = '\xF1';
constexpr char PIP_NONE = '\xC1';
// "^" + icon + ":" + five pips (level owned of maximum, the rest the line
// lacks), appended to buf.
void Stat_Bar(char* buf, size_t size, const char* icon, int level, int maximum);
// Upgrade digit bit_to_shift (1 units .. 6) of a slot's value1 or of an
// integer; Bit_Shift replaces it (the new value is held to 0..9, so no digit
// ever spills into the next). Digits outside 1..6 read 0 and change nothing.
int Get_Bit_Shift(int the_value1, int bit_to_shift);
void Bit_Shift(int the_value1, int bit_to_shift, int bit_value);
int Get_Bit_Shift_Int(int the_integer, int bit_to_shift);
int Bit_Shift_Int(int the_integer, int bit_to_shift, int bit_value);

// ---- Fighting figures, skills and specials -------------------------------------------
extern int PLY_FIREPOWER;        // damage of one of the player's shots
extern int PLY_DEFENSE;          // a quarter of it comes off every hit on the player
extern float stat_fire_defense;  // multiplier of blast damage to the player
extern bool has_thorns;  // barbed armour with its special is worn
extern bool has_firevest_equipped, has_gasmask_equipped;  // the vest or the mask is carried

extern int player_msg_count;  // kills since the player last said something about them
// Where the player fell on a main mission: the tent's bicycle leads back there.
extern int cycle_episode, cycle_scene, cycle_spawn;
extern bool activate_bicycle;

// ---- Stats, experience, set-up --------------------------------------------------------
// Extra gold on drops and extra experience (percent), regeneration from a
// worn medal, the helmet's defence.
extern int PLY_GOLD_PERCENT, PLY_XP_PERCENT, PLY_REGENERATE, stat_defense;
// The heart skill's part of a maximum health (0, 10, 20, 40 for levels 0..3).
int Heart_Vitality(int level);
// Amount percent of item_value (a bonus), truncated.
int Plus_Gold_Percent(int item_value);
int Plus_Life_Percent(int item_value, int life_inc);
// Upgrade digits of a new weapon given none: the second special only.
int Give_Special();
// Adds experience to the player (ply_id) or the buddy (p1_buddy), with their
// bonuses; a threshold crossed promotes once (the excess is not kept).
void Calculate_Exp(int index, int experience);
// Heals the player or the buddy (index p1_buddy, or share) by amount.
void Calculate_Health(int amount, bool share, int index);

// ---- Scene change ----------------------------------------------------------------
// Per-scene player state (movement, aiming, weapon switch) back to its start.
void Reset_Player_Scene();
