// Shop, upgrades and camp screens. The screens are placeholders until the camp
// is built: they do nothing yet.
#pragma once

// ---- Screens ----------------------------------------------------------------------
void Run_Shop(int f_rate, int kind);
void Run_Tent(int f_rate);
void Run_Stats(int f_rate);
void Run_Tunnel(int f_rate);
void Run_Gallery(int f_rate);
void Run_Cards(int f_rate);
void Run_Medals(int f_rate);
extern int fireworks;  // the sprite fireworks run around, -1 none
// Fireworks around sprite index (the placeholder only ends them: fireworks -1).
void Do_Fireworks(int index);
// Draws the shop's special offers anew (a placeholder until the shop is built).
void Reset_Shop_Specials();

// ---- Statistics and the tent ------------------------------------------------------
// Statistics screen: totals of the game and of the scene running.
extern int scre_srange, temp_srange, scre_murders, temp_murders;
extern int scre_demons_killed, temp_demons_killed, scre_marines_lost, temp_marines_lost;
// Tent furniture by item index: 0 not found, 1 handed in, 2 placed (entries
// 0..21 are furniture).
constexpr int TENT_OBJECTS = 100;
extern char tent_objects[TENT_OBJECTS];

// ---- Shop -------------------------------------------------------------------------
constexpr int SHOPS = 12;
constexpr int SHOP_ROWS = 32;
extern bool shop_sold[SHOPS][SHOP_ROWS];  // the Buy row was bought during this visit
extern int shop_id;                      // the shop the shop screen opens
// 0 when the player arrives at a trader's talk screen, 1 once it was used.
extern int shop_intro_type;
extern int purchased;  // something was bought during this shop visit

// ---- Screens reached from level objects ------------------------------------------
extern int gun_entry;      // which shooting gallery the gallery screen runs
extern int map_type;       // which map the map screen shows
extern int levelup_page;   // the stats screen opens on the player's (0) or the buddy's (1) page

// ---- Scene change -----------------------------------------------------------------
// Per-scene camp state back to its start; folds the scene's statistics into the totals.
void Reset_Camp_Scene();
