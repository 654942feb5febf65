// The camp's state: the tent, the shop, the gallery and the medals.
// The rules that work on it are declared in camp/camp.h.
#pragma once

// ---- Medals and the award show ----------------------------------------------------
constexpr int MEDALS = 36;       // medals 0..35 of global_medals
constexpr int MEDAL_SLOTS = 12;  // medals per page of the box
constexpr int MEDAL_PAGES = 3;

extern int fireworks;  // the sprite fireworks run around, -1 none
extern int fireworks_type;   // award_kind of the last award
extern int fireworks_timer;  // time of the next burst
extern int fireworks_count;  // bursts so far in the running show
extern int old_firework;     // pattern of the last burst, 0..5
extern int shop_special1, shop_special2, shop_special3, shop_special4;

// ---- Statistics and the tent ------------------------------------------------------
// Statistics screen: totals of the game and of the scene running.
extern int scre_srange, temp_srange, scre_murders, temp_murders;
extern int scre_demons_killed, temp_demons_killed, scre_marines_lost, temp_marines_lost;
// Tent furniture by item index: 0 not found, 1 handed in, 2 placed (entries
// 0..21 are furniture).
constexpr int TENT_OBJECTS = 100;
extern char tent_objects[TENT_OBJECTS];

// ---- The tent ---------------------------------------------------------------------
// One tick of the tent (episode 1 scene 25, or the act-4 house, scene 170):
// hand-ins of cards and furniture at the first tick, the buttons (exit,
// bicycle, medal box, album, bed, statistics), the lamp and the flashing.
constexpr int TENT_SCENE = 25, HOUSE_SCENE = 170;
constexpr int TENT_FURNITURE = 22;  // entries 0..21 of tent_objects
constexpr int TENT_MAX_SPRITES = 2;  // sprites a piece of furniture shows
extern int was_sleeping_timer;   // end of the wake-up animation, -1 none
extern float tent_health_width;  // the life bar's full width
extern int tent_flash_timer;     // the common 150 ms beat of the flashing

// ---- Card album --------------------------------------------------------------------
constexpr int CARDS = 36, CARD_SLOTS = 12, CARD_PAGES = 3;
constexpr int CARD_SHEET_SLOT = 7;  // the card sprites draw from slot card_page + 7

// ---- Tunnel board ------------------------------------------------------------------
extern int tunnel_sequence, tunnel_sequence_timer;  // the drip cycle's step and deadline

// ---- Statistics --------------------------------------------------------------------
constexpr char FONT_PERCENT = (char)0xC0;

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
// The clay-pigeon shoot: passes through its last scene, and clays hit in
// the whole shoot; the gun range's entry sets both to 0.
extern int pigeon_round, targets_shot;
extern int map_type;       // which map the map screen shows
extern int levelup_page;   // the stats screen opens on the player's (0) or the buddy's (1) page
