// Shop, upgrades and camp screens, the shooting gallery, and the medals.
#pragma once

#include "world/camp_rules.h"
#include "world/state_camp.h"
#include "world/stats_columns.h"

// ---- Screens ----------------------------------------------------------------------
// One frame of the shop (kind 0, episode 1 scene 7) or the upgrade station
// (kind 1, scene 30): buy, sell and upgrade by mouse, each behind a
// confirmation panel. f_rate is not used.
void Run_Shop(int f_rate, int kind);
void Run_Tent(int f_rate);
// One tick of the statistics screen (episode 1 scene 52).
void Run_Stats(int f_rate);
void Run_Tunnel(int f_rate);
// One frame of the shooting gallery (the seventeen gallery scenes of episode 1).
void Run_Gallery(int f_rate);
void Run_Cards(int f_rate);
// One frame of the medal box (episode 1 scene 24): three pages of twelve
// medals, the won ones shown, captions with the medal's name or its task.
void Run_Medals(int f_rate);

// ---- Medals and the award show ----------------------------------------------------
// Medal m lies on page m / 12 + 1 in slot m % 12.
inline int Medal_Of(int page, int slot) { return (page - 1) * MEDAL_SLOTS + slot; }
// The medal box sprite showing slot (0..11), -1 outside; the animation a won
// medal of that slot shows, -1 outside.
int Medal_Slot_Sprite(int slot);
int Medal_Won_Anim(int slot);
// The name of the medal in slot (every page has the same twelve) and the
// task text of medal m; "" outside the tables.
const char* Medal_Name(int slot);
const char* Medal_Task(int medal);
// Whether medal m's condition holds on the current globals (medals won only
// by a script or never: false).
bool Medal_Condition(int medal);
// Wins every medal whose condition holds; the pass that wins any announces
// it once. Called by the unit update in walk mode.
void Medal_Check();
// Announces an award of award_kind type: the speech bubble over the player
// (the buddy for a buddy promotion), the fireworks sound, the show around
// that unit. Another award during a show keeps the show's count.
void Medal_Awarded(int type);
// Wins medal m (0..35) from a level script: announced when it was not won
// yet. False for a medal outside the table.
bool Award_Medal(int medal);

// One step of the show around sprite index: a burst every 400 ms, ten in
// all, then fireworks is -1 again.
void Do_Fireworks(int index);

// ---- The tent ---------------------------------------------------------------------
struct tent_piece {
    int valuable;  // valuable_kind of the ITEM_VALUABLE that is handed in
    int entry;     // its tent_objects entry
    int sprites[TENT_MAX_SPRITES];  // -1 unused
};
// The furniture in hand-in order; entry 14 has no item.
extern const tent_piece TENT_PIECES[];
extern const int TENT_PIECE_COUNT;
// The life bar (sprite 11) from old_health: width, animation, hidden at 0.
void Calculate_Tent_Lifebar();
// Where the bicycle leads for a fall in ep/sc: the gallery's boss scenes
// lead to their first rounds.
void Bicycle_Target(int& ep, int& sc);

// ---- Card album --------------------------------------------------------------------
// The album sprite of slot (0..11), -1 outside; the animation an owned card
// of that slot shows, -1 outside.
int Card_Slot_Sprite(int slot);
int Card_Owned_Anim(int slot);
// The name of card n (0..35) in capitals; nullptr outside.
const char* Card_Name(int card);
// The caption of card n (0..35) at its condition; "" outside.
void Card_Caption(int card, int condition, char* out, int size, int* length);
// The page the album settles on for the carried cards (bit k: page k + 1
// holds one) while page is shown: the lowest page holding a carried card,
// or page itself (held within 1..3) when none is carried.
int Card_Page_For(int carried_pages, int page);

// ---- Tunnel board ------------------------------------------------------------------
struct tunnel_stop {
    int flag;             // global_objects entry that opens it
    const char* caption;  // shown when open
    int length;           // the caption's line code
    int episode, scene, spawn;
};
// The destination of slot sprite 5..8 on page 1..3; nullptr outside.
const tunnel_stop* Tunnel_Stop(int page, int slot_sprite);
// The marker sprite (15..17) over the destination of the running mission on
// page, from the story state; -1 none.
int Tunnel_Marker(int mission, int page);
// The page a tunnel exit or a profile hands the board, held within 1..3.
int Tunnel_Page_Held(int page);

// ---- Shop -------------------------------------------------------------------------
// Armour value of the helmet or boxers in inventory slot item: helmets of
// variants 0..4 give 2, 4, 6, 8, 10 by level 0..4, boxers 5, 10, 15, 20, 25;
// the plain variant, other items and other slots 0.
float GetItemDefense(int item);
// The gun in inventory slot loop has upgrade lines 1..5 at their top
// (5, 1, 2, 5, 1; pistols 5, 2, 2, 5, 1), which opens its sixth.
bool Check_For_Super(int loop);

// ---- Scene change -----------------------------------------------------------------
// Per-scene camp state back to its start; folds the scene's statistics into the totals.
void Reset_Camp_Scene();
