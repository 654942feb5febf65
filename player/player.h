// Player control, items and inventory: the hero's input, the 16-slot
// inventory, weapons, items and loot, stats and experience.
#pragma once

#include <cstddef>

#include "world/state_player.h"
#include "world/view.h"
#include "world/shared_rules.h"
#include "world/item_rules.h"

struct object;
struct profile_preview;

// ---- Mouse control of the hero --------------------------------------------------
// The input phase's mouse step (after Key_Handler): what the pointer is over,
// the enemy health bar, dropping the carried item, clicked pickups, then
// Run_Keyboard, the cursor row and the camera's look-ahead. f_rate: the
// frame time of the latest frame step in ms (below 1 counts as 1).
void Mouse_Code(int f_rate);
// Places the cursor hud[1] at the pointer (real_mouseX, real_mouseY).
void UpdateMouseCursor();
// The cells just ahead of sprite k toward (x2, y2) are free or water. The
// sprite's own cell reads as free during the test and keeps its code.
bool Get_Next_Tile(int k, float x2, float y2);
// Hover margin around pickups and objects: 0 for a sprite, else 0.05.
float Calculate_Offset(bool is_a_sprite);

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
// Before the game is left (the quit scene, the window's close): saves the
// slot's progress; true when it is saved or nothing is kept (no slot,
// episode 0).
bool Save_Progress_For_Leaving();
// After that save failed: with may_stay the player is asked "Your game could
// not be saved to ….sav. Leave the game without saving it?" (No by default)
// and the answer is whether to leave; without it (nobody can answer) the
// failure is only told and the game is left.
bool Leave_Without_Saving(bool may_stay);
// Leaves for the stats page 1/141 (the TAB key and the HUD's stats button),
// remembering where the hero stood; the page opens on the buddy's side when
// only he has points to spend.
void Open_Stats_Page();
// The reload asked for by R or the right button: in walk-mode play, for a
// player free to act, a hobbling player first stands up, then the equipped
// weapon reloads (a grenade stack does not). by_key: R, which also waits for
// a pending scene change.
void Reload_Request(bool by_key);

// ---- Keyboard control scheme -----------------------------------------------------
// The hero's actions after the mouse step: walking by keys and the knife on
// Space (scheme 2), firing, throwing and reloading by mouse (schemes 0, 2).
void Run_Keyboard(int f_rate);
// The keyboard walking speed's ramp, once per world update (scheme 2).
void Do_Player_Accel(int f_rate);
void Run_Mouse(int f_rate);  // does nothing
// Drops the carried mission crate at the player's feet.
void Dump_Crate();

// ---- Object interaction and level exits ---------------------------------------------
// The player (loop) has walked to the object he clicked (target): within
// reach he stops and the object acts by its kind.
void Test_sprite_to_Obj(int loop, int target);
// Unit loop against the scene's exits, holes, ladders and switches.
void Test_sprite_to_trigger(int loop);
// Switches a lamp object on or off (other sprites are left alone).
void Turn_On_Torch(int index, bool on_off);

// ---- The player ------------------------------------------------------------------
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

// ---- Inventory -------------------------------------------------------------------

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
// The ammunition item of a family (ITEM_NONE for grenades and non-weapons).
int Ammunition_Of(int family);
// Stats of the weapon in inventory slot the_value by its model and upgrade
// digits (each digit held to its row's levels). type 0 writes the six GUN_
// globals and returns 0; 1..6 return firepower, fire rate, reload, capacity,
// special, second special. A slot that is no weapon, or a model without
// stats, gives 0 (type 0 then writes zeros).
float Get_Weapon_Stats(int the_value, int type);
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

// ---- Stats, experience, set-up --------------------------------------------------------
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

// ---- Continuing a game -------------------------------------------------------
// Reads the profile at path + ".sav" and answers whether it is whole: the
// version right, every check line matching, every value within its bounds.
// A profile that is not whole changes nothing.
// startup false continues a game from it: the profile becomes the live one,
// and episode and scene name the scene where play resumes (the caller asks
// for the change). true previews the slot the scene loader named
// (file_check_id, hud_name_id): its sprite's rank and its name entry; the live
// profile is left alone, and preview (when given) receives what the slot shows.
bool LoadLevel(const char* path, bool startup, profile_preview* preview = nullptr);
