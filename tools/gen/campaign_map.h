// The campaign's map: for each act the missions in their order and the level
// each is played in, and the ways into the story the generator places on top
// of each level's own content (exits, walk-up figures and the arrival points
// they need). The generator reads it to place them; the tests read it to hold
// the generated tree to it. docs/campaign.md renders it for people.
#pragma once

#include "world/codes.h"

namespace campaign {

// ---- Missions -------------------------------------------------------------------------
struct mission {
    int act;
    int id;               // main_mission index
    const char* name;
    int giver_scene;      // episode 1: the talk screen that hands it out
    int episode, scene;   // the level it is played in
};

constexpr mission MISSIONS[] = {
    {1, 1, "Training at the boot camp", 0, 3, 1},
    {1, 2, "The radio antennas", 0, 3, 3},
    {1, 3, "The front bunkers", 0, 3, 3},
    {1, 4, "The spy's documents", 0, 3, 16},
    {1, 5, "The enemy submarine", 28, 3, 21},
    {1, 6, "The professor's lab", 0, 3, 23},
    {1, 7, "The professor's submarine", 0, 3, 20},
    {2, 8, "Resupply the troops", 65, 2, 13},
    {2, 9, "Intel at the theatre", 65, 3, 54},
    {2, 10, "The railway station", 65, 3, 42},
    {2, 11, "Vossel at the mine shaft", 65, 2, 8},
    {2, 12, "Biggs at the village", 65, 2, 2},
    {2, 13, "Stop the train", 65, 2, 13},
    {3, 14, "Biggs at the windmill", 83, 3, 0},
    {3, 15, "The anti-aircraft guns", 83, 2, 9},
    {3, 16, "The missile and the castle", 83, 2, 1},
};

// Where each mission's goal is reached: the levels a way into its end (a
// fight, a talk, the level's own rule) starts from. A mission turns done
// (the last one: is closed by the finale) only from one of its places; the
// gates test holds every other way to it.
struct goal {
    int mission;
    int episode, scene;
    const char* why;
    int first_flag = 0, last_flag = -1;  // story flags the goal needs set (its stages done)
};
constexpr goal GOALS[] = {
    {1, 3, 1, "the course's nine crates"},
    {2, 3, 3, "the two antennas"},
    {3, 3, 5, "the first bunker taken"},
    {3, 3, 7, "the third bunker taken"},
    {4, 3, 18, "the monkey leads to the documents"},
    {5, 3, 3, "the beach hears the Admiral is beaten"},
    {5, 2, 0, "the camp's gallery host runs the Admiral's battleship"},
    {6, 3, 3, "the beach hears of the lab's fall"},
    {7, 3, 20, "the submarine sunk in its pen"},
    {8, 3, 19, "the crate's fourth house"},
    {8, 3, 38, "the crate's fourth house"},
    {8, 3, 39, "the crate's fourth house"},
    {8, 3, 40, "the crate's fourth house"},
    {9, 3, 54, "Biggs behind the projectionist's saw"},
    {10, 3, 42, "the underground held through its waves"},
    {10, 2, 2, "the village's four targets"},
    {11, 2, 8, "Vossel found at the fortress"},
    {11, 3, 43, "the tank's crew beaten"},
    {12, 3, 45, "the floor gives way out of the trap"},
    {13, 2, 13, "Betsy freed at the train yard"},
    {13, 3, 24, "the trench's gun into the train's gallery"},
    {14, 3, 0, "Biggs found as the windmill's scarecrow"},
    {15, 2, 9, "the farms' three guns"},
    {16, 2, 1, "the launch site once the silos are cleared", 53, 57},
};

// ---- Ways the generator places -----------------------------------------------------------
// WAY_OBJECT opens its scene when walked up to; WAY_USE does its work where
// it stands (a medic, a sale counter, a wall switch).
enum way_kind { WAY_EXIT, WAY_OBJECT, WAY_USE };

// A way in scene (episode, scene): an exit of `code` (a level) arriving at
// spawn, or a walk-up figure of object kind `code`. It stands on free ground
// reached on foot from point `near` of its scene, some steps away from it.
// An exit with a gate stays shut until that main mission has been taken on,
// so an act's last door cannot be walked through before the story gets there.
struct way {
    int episode, scene;
    int kind;
    int code;
    int spawn;  // exits: the arrival point in the destination
    int near;   // the point it is placed by
    const char* why;
    int gate = 0;  // exits: the main mission that opens it, 0 none
    int message = 0;  // a sign used in place: the line it shows (its work)
    // Placed by this many cells off point `near` (0, 0: a few steps from it);
    // an exit whose place lies in solid ground stands in an alcove cut there.
    int dc = 0, dr = 0;
};

constexpr way WAYS[] = {
    // Act 1 to 2: under the professor's lab the submarine pen's door.
    {3, 23, WAY_EXIT, level_id::LVL_SUB_PEN, -1, 0, "the professor's submarine: the pen below his lab", 7, 0, 1, 35},
    // Act 2 to 3: Betsy held in the town's train yard, freed by the player.
    {2, 13, WAY_OBJECT, obj_kind::OBJ_RESCUE, -1, 25, "Betsy freed at the train yard"},
    // Act 3 to 4: from the missile silo's ground the road to the launch site.
    {2, 1, WAY_EXIT, level_id::LVL_MISSILEL, -1, 10, "the missile launch site beyond the silo", 16, 0, 0, 6},
    // The camp's trader, the weapon smith and the statistics: one of each in every camp.
    {2, 0, WAY_OBJECT, obj_kind::OBJ_DODGYDAN, -1, 0, "the trader by the pub"},
    {2, 3, WAY_OBJECT, obj_kind::OBJ_DODGYDAN, -1, 0, "the trader by the pub"},
    {2, 10, WAY_OBJECT, obj_kind::OBJ_DODGYDAN, -1, 0, "the trader by the pub"},
    {2, 11, WAY_OBJECT, obj_kind::OBJ_DODGYDAN, -1, 0, "the trader by the pub"},
    {2, 0, WAY_OBJECT, obj_kind::OBJ_UPGRADE, -1, 0, "the weapon smith"},
    {2, 3, WAY_OBJECT, obj_kind::OBJ_UPGRADE, -1, 0, "the weapon smith"},
    {2, 10, WAY_OBJECT, obj_kind::OBJ_UPGRADE, -1, 0, "the weapon smith"},
    {2, 11, WAY_OBJECT, obj_kind::OBJ_UPGRADE, -1, 0, "the weapon smith"},
    // The boat girl on the beach sells from her boat.
    {3, 3, WAY_OBJECT, obj_kind::OBJ_BOATGIRL, -1, 0, "the boat girl on the beach"},
    // The camp's people: the paymaster, the card dealer in the pub, the
    // gallery's host, the card collector, the dog's owner, the medal box,
    // the map table (act 1), the old hands of the last act.
    {2, 0, WAY_OBJECT, obj_kind::OBJ_WAGES, -1, 0, "the paymaster"},
    {2, 0, WAY_OBJECT, obj_kind::OBJ_CASINO, -1, 0, "the card dealer"},
    {2, 3, WAY_OBJECT, obj_kind::OBJ_CASINO, -1, 0, "the card dealer"},
    {2, 0, WAY_OBJECT, obj_kind::OBJ_GALLERY_START, -1, 0, "the gallery's host"},
    {2, 0, WAY_OBJECT, obj_kind::OBJ_CARD_START, -1, 0, "the card collector"},
    {2, 0, WAY_OBJECT, obj_kind::OBJ_DOGMATE, -1, 0, "the dog's owner"},
    {2, 0, WAY_OBJECT, obj_kind::OBJ_MEDALBOX, -1, 0, "the medal box"},
    {2, 3, WAY_OBJECT, obj_kind::OBJ_MEDALBOX, -1, 0, "the medal box"},
    {2, 10, WAY_OBJECT, obj_kind::OBJ_MEDALBOX, -1, 0, "the medal box"},
    {2, 11, WAY_OBJECT, obj_kind::OBJ_MEDALBOX, -1, 0, "the medal box"},
    {2, 0, WAY_OBJECT, obj_kind::OBJ_MAP, -1, 0, "the map table"},
    {2, 11, WAY_OBJECT, obj_kind::OBJ_CAMP_BUSTED, -1, 0, "the camp after the war"},
    // Act 1 on the coast: the lighthouse's telescope, the lost dog, the
    // captain of engineers (mission 5), the spy's camp and the battleship's
    // lookout at the bay, the madman in the cave, the monkey at the boatyard.
    {3, 3, WAY_OBJECT, obj_kind::OBJ_TELESCOPE, -1, 0, "the lighthouse's telescope"},
    {3, 3, WAY_OBJECT, obj_kind::OBJ_PATCHES, -1, 0, "the lost dog"},
    {3, 3, WAY_OBJECT, obj_kind::OBJ_SPY, -1, 0, "the captain of engineers"},
    {3, 16, WAY_OBJECT, obj_kind::OBJ_SPY_CAMP, -1, 0, "the spy's camp"},
    {3, 16, WAY_OBJECT, obj_kind::OBJ_BATTLESHIP, -1, 0, "the battleship's lookout"},
    {3, 16, WAY_EXIT, level_id::LVL_PIRATE, 0, 0, "the pirate's cove off the bay", 0, 0, 31, 10},
    {3, 9, WAY_OBJECT, obj_kind::OBJ_MADMAN, -1, 0, "the madman in the cave"},
    {3, 18, WAY_OBJECT, obj_kind::OBJ_MONKEY, -1, 0, "the monkey at the boatyard"},
    {3, 1, WAY_OBJECT, obj_kind::OBJ_KNIFE, -1, 0, "the knife instructor"},
    {3, 23, WAY_EXIT, level_id::LVL_SECRET_LAB, 0, 0, "the secret lab behind the bottom lab", 0, 0, 41, 25},
    {3, 5, WAY_EXIT, level_id::LVL_BUNKER_B, 0, 0, "on to the second bunker", 0, 0, -11, 25},
    {3, 24, WAY_EXIT, level_id::LVL_TRENCH_B, 0, 0, "along the trench", 0, 0, 70, 0},
    // The roads: from the roadway to the boot camp's and the beach's roads,
    // the convoy on the road, the coastal town's people.
    // The side roads leave the roadway at its edges, well away from where a
    // new soldier arrives and off the ways between its entrances: the boot
    // camp's road and the fork to the village at the west edge, the beach's
    // and the fortress's on the south edge either side of the road, the
    // convoy's and the fork to the farms at the east edge (these below).
    {2, 4, WAY_EXIT, level_id::LVL_BOOT_ROAD, 0, 0, "the boot camp road", 0, 0, -70, 0},
    {2, 4, WAY_EXIT, level_id::LVL_BEACH_ROAD, 0, 0, "the beach road", 0, 0, 36, -4},
    {2, 4, WAY_EXIT, level_id::LVL_CONVOY, 0, 0, "the convoy's road", 0, 0, 71, 32},
    {2, 4, WAY_OBJECT, obj_kind::OBJ_FATMAN, -1, 0, "the fat man on the roadway"},
    // Mission 11 (Vossel at the mine shaft) is met at the fortress: its road
    // off the roadway opens once the mission is taken on.
    {2, 4, WAY_EXIT, level_id::LVL_FORTRESS, 4, 0, "the road to the fortress", 11, 0, -28, -4},
    {2, 5, WAY_OBJECT, obj_kind::OBJ_ARTY, -1, 0, "the artillery officer"},
    {2, 5, WAY_OBJECT, obj_kind::OBJ_DUMMY, -1, 0, "the dummy in the coastal town"},
    {2, 5, WAY_EXIT, level_id::LVL_CHEF, 0, 0, "the chef's kitchen", 0, 0, 0, 140},
    // Act 2 in the village and the town.
    {2, 8, WAY_OBJECT, obj_kind::OBJ_GENERAL, -1, 0, "the General at the fortress"},
    {2, 2, WAY_OBJECT, obj_kind::OBJ_NUN, -1, 0, "the nun in the village"},
    {2, 2, WAY_OBJECT, obj_kind::OBJ_BETSY_TIED, -1, 0, "Betsy's trail in the village"},
    // The town's ways: the cinema's doorway on its east side, two houses of
    // the first street standing open (the alleys' and, below, the
    // stairwell's), and roads out of it (below): east back to camp, west to
    // the tank's yard, north across the railway to the station.
    {2, 13, WAY_EXIT, level_id::LVL_CINEMA, 0, 0, "the cinema in the town", 0, 0, 60, 39},
    {2, 13, WAY_EXIT, level_id::LVL_ALLEY1, 0, 0, "the town's alleys", 0, 0, -25, 26},
    {3, 38, WAY_EXIT, level_id::LVL_ALLEY2, 0, 0, "the next alley", 0, 0, 50, 0},
    {3, 39, WAY_EXIT, level_id::LVL_ALLEY3, 0, 0, "the next alley", 0, 0, 50, 0},
    {3, 40, WAY_EXIT, level_id::LVL_ALLEY4, 0, 0, "the next alley", 0, 0, 50, 0},
    {3, 44, WAY_OBJECT, obj_kind::OBJ_NUN1, -1, 0, "the nun in the last alley"},
    {3, 54, WAY_OBJECT, obj_kind::OBJ_SAW, -1, 0, "the projectionist's saw"},
    // The stage behind the screen (mission 9 ends there) has a door back to the town.
    {3, 55, WAY_EXIT, level_id::LVL_TOWN, 24, 0, "the stage door back to the town", 0, 0, 50, 0},
    {3, 50, WAY_EXIT, level_id::LVL_GASLAB1, 0, 0, "the inner gas lab", 0, 0, 50, 0},
    // The tank's yard has a way back to the town: the fight is not a trap.
    {3, 43, WAY_EXIT, level_id::LVL_TOWN, 16, 0, "the tank's yard back to the town"},
    // Act 3 on the farmland: the windmill, the orchard, the
    // airstrip's aeroplane; the castle's kitchen, library and vaults.
    // Biggs hides in the windmill (mission 14 is played there), dressed as its scarecrow.
    {3, 0, WAY_OBJECT, obj_kind::OBJ_SCARECROW, -1, 0, "Biggs as the scarecrow in the windmill"},
    {2, 9, WAY_EXIT, level_id::LVL_WINDMILL, 0, 0, "the windmill", 0, 0, 74, -47},
    {2, 9, WAY_EXIT, level_id::LVL_ORCHARD, 0, 0, "the orchard", 0, 0, 74, 47},
    {2, 9, WAY_OBJECT, obj_kind::OBJ_AIRPLANE, -1, 0, "the aeroplane on the farm's strip"},
    {2, 1, WAY_OBJECT, obj_kind::OBJ_AIRPLANE1, -1, 0, "the airfield's plane by the silos"},
    {3, 2, WAY_OBJECT, obj_kind::OBJ_CHEF, -1, 0, "the chef"},
    {3, 48, WAY_OBJECT, obj_kind::OBJ_COMMAND, -1, 0, "the castle's commander"},
    // The title cards between the levels: the roads back to camp, to the
    // front and to the forks of the roadway, each at a road's end (in the
    // camps the west end of the patrol's track).
    {2, 6, WAY_EXIT, level_id::LVL_TRANS_CAMP, 0, 0, "back to camp through the woods", 0, 0, 0, 140},
    {2, 7, WAY_EXIT, level_id::LVL_TRANS_CAMP1, 0, 0, "back to camp across the fields", 0, 0, 0, 140},
    {2, 3, WAY_EXIT, level_id::LVL_TRANS_FRONT, 0, 0, "the road to the front", 0, 0, -68, -30},
    {2, 13, WAY_EXIT, level_id::LVL_TRANS_CAMP2, 0, 0, "the town's road back to camp", 0, 0, 73, 18},
    {2, 9, WAY_EXIT, level_id::LVL_TRANS_FORK, 0, 0, "the farm road to the roadway", 0, 0, 142, 0},
    {2, 2, WAY_EXIT, level_id::LVL_TRANS_FORK1, 0, 0, "the village road to the roadway", 0, 0, -74, 67},
    {2, 4, WAY_EXIT, level_id::LVL_TRANS_FORK2, 0, 0, "the fork to the farms", 0, 0, 71, 102},
    {2, 8, WAY_EXIT, level_id::LVL_TRANS_FORK3, 0, 0, "the fortress road to the roadway", 0, 0, -74, 22},
    {2, 4, WAY_EXIT, level_id::LVL_TRANS_VILLAGE, 0, 0, "the fork to the village", 0, 0, -70, 80},
    {2, 13, WAY_EXIT, level_id::LVL_TRANS_TANK, 0, 0, "the tank's yard", 0, 0, -74, 78},
    {2, 13, WAY_EXIT, level_id::LVL_STATION, 0, 0, "the railway station", 0, 0, 0, 140},
    {3, 24, WAY_EXIT, level_id::LVL_SH00T_TRENCH, 0, 0, "the trench's gun", 0, 0, 29, 9},
    {3, 9, WAY_EXIT, level_id::LVL_SUPPLIES, 0, 0, "the cave's way down to the beach", 0, 0, 29, 10},
    // Out of the professor's last room the war is over: act 4.
    {3, 51, WAY_EXIT, level_id::LVL_ACT3, 0, 0, "the war's end: the last act", 16, 0, 0, 84},
    // After the war the road home leaves the last camp: the closing page,
    // then the title.
    {2, 11, WAY_EXIT, level_id::LVL_ACT2, 0, 0, "the road home after the war", 0, 0, -68, -30},
    {3, 49, WAY_EXIT, level_id::LVL_LIBRARY, 0, 0, "the castle's library", 0, 0, 29, 11},
    {3, 26, WAY_EXIT, level_id::LVL_VAULTS, 0, 0, "the vaults below the library", 0, 0, 27, -8},
    {3, 12, WAY_EXIT, level_id::LVL_BASEMENT_A, 0, 0, "the stairs up to the first basement", 0, 0, 38, 0},
    // Things used where they stand: the camps' medics and sale counters (the
    // hero heals, and sells his loot at the counter), and the vaults' lever
    // that opens the way on to the dungeon.
    {2, 0, WAY_USE, obj_kind::OBJ_MEDIC, -1, 0, "the camp's medic"},
    {2, 3, WAY_USE, obj_kind::OBJ_MEDIC, -1, 0, "the medic at the front's camp"},
    {2, 10, WAY_USE, obj_kind::OBJ_MEDIC, -1, 0, "the farm camp's medic"},
    {2, 11, WAY_USE, obj_kind::OBJ_MEDIC, -1, 0, "the camp's medic after the war"},
    {2, 0, WAY_USE, obj_kind::OBJ_SELL, -1, 0, "the sale counter by the pub"},
    {2, 3, WAY_USE, obj_kind::OBJ_SELL, -1, 0, "the sale counter by the pub"},
    {2, 10, WAY_USE, obj_kind::OBJ_SELL, -1, 0, "the sale counter by the pub"},
    {2, 11, WAY_USE, obj_kind::OBJ_SELL, -1, 0, "the sale counter by the pub"},
    {3, 27, WAY_USE, obj_kind::OBJ_SWITCH, -1, 0, "the vaults' lever to the dungeon"},
    // Mission 8's deliveries: the stairwell's house off the town, and in it
    // and in the first three alleys' houses the place the crate is put down.
    {2, 13, WAY_EXIT, level_id::LVL_STAIRWELL, 0, 0, "the stairwell's house in the town", 0, 0, -47, 26},
    {3, 19, WAY_USE, obj_kind::OBJ_INFO, -1, 0, "the crate's place in the stairwell", 0, message_id::MSG_RESUPPLY},
    {3, 38, WAY_USE, obj_kind::OBJ_INFO, -1, 0, "the crate's place in the first house", 0, message_id::MSG_RESUPPLY},
    {3, 39, WAY_USE, obj_kind::OBJ_INFO, -1, 0, "the crate's place in the second house", 0, message_id::MSG_RESUPPLY},
    {3, 40, WAY_USE, obj_kind::OBJ_INFO, -1, 0, "the crate's place in the third house", 0, message_id::MSG_RESUPPLY},
};

// Exits a level already holds whose way the story decides: the sprite at
// `index` of scene (episode, scene) leads to `level`, arriving at `spawn`.
struct aimed_exit {
    int episode, scene;
    int index;
    int level, spawn;
    const char* why;
};
constexpr aimed_exit AIMED_EXITS[] = {
    // Mission 5: the beach's gate, opened while the Admiral is unbeaten,
    // leads aboard his battleship (the gallery's deck, then the Admiral).
    {3, 3, 138, level_id::LVL_BATTLESHIP, 0, "aboard the Admiral's battleship"},
    // Mission 7: the gate the beach opens for it (map point 32 beside it) leads
    // to the professor's lab, arriving by the submarine pen's door.
    {3, 3, 180, level_id::LVL_BOTTOM_LAB, 0, "the professor's lab, where the pen's door is"},
};

// Holes and ladders: a trap door or shaft the hero falls or climbs through
// to another level (a LAD trigger), placed as the ways are.
struct hole {
    int episode, scene;
    int level, spawn, near;
    const char* why;
};
constexpr hole HOLES[] = {
    {3, 0, level_id::LVL_CELLAR, 0, 0, "the windmill's trap door to the cellar"},
};

// Ambient creatures and things that answer the hero's coming (a gull that
// takes off, a buoy's bell), by their linked kind.
struct ambient {
    int episode, scene;
    int linked;  // linked_kind
    int near;
    const char* why;
};
constexpr ambient AMBIENTS[] = {
    {3, 3, linked_kind::LINKED_SEAGULL, 0, "a gull on the beach"},
    {3, 16, linked_kind::LINKED_BUOY, 0, "a buoy in the bay"},
    {3, 9, linked_kind::LINKED_DRIP, 0, "water dripping in the cave"},
    {3, 24, linked_kind::LINKED_SNIPER, 0, "a sniper's nest over the trench"},
    {2, 2, linked_kind::LINKED_DOG, 0, "a village dog"},
};

// ---- Arrival points ------------------------------------------------------------------------
// Named arrival points that must be real places: where a point of that
// index is missing, an unmarked filler or on blocked ground, the generator
// puts it on free ground reached from point `near`, marked as a start.
// With `beside`, the point is put next to the walk-up object of that kind
// (the hero comes back from its screen standing by it); with `by_sprite`,
// next to that sprite of the level (the tunnel mouth he climbs out of).
struct arrival {
    int episode, scene, spawn, near;
    int beside = 0;
    int by_sprite = -1;
};

constexpr arrival ARRIVALS[] = {
    {3, 16, 3, 0},  // the hideout (after the spy's documents)
    {3, 55, 1, 0},  // the screening room (after the cinema)
    {3, 1, 7, 0},   // the knife lesson's place at the boot camp
    // The tunnel board's stops: out of the tunnel mouth the stop's flag opens.
    {2, 1, 11, 10, 0, 241},                         // the missile silo (flag 48)
    {2, 9, 7, 0, 0, 293}, {2, 9, 8, 0, 0, 294},     // the farms: vineyard (47), river bank (46)
    {2, 13, 24, 0, 0, 111}, {2, 13, 25, 0, 0, 112},  // the town: cinema (40), train yard (41)
    {3, 3, 2, 0, 0, 28}, {3, 3, 17, 0, 0, 33},      // the beach: lighthouse (13), pebble beach (14)
    // Act three opens where Betsy was freed; the nun's scene ends by the nun.
    {2, 13, 23, 0, obj_kind::OBJ_RESCUE}, {2, 2, 41, 0, obj_kind::OBJ_NUN},
    // Named arrivals the levels' own points lacked: by each level's start
    // until the level is given a place of its own for them.
    {2, 0, 30, 0},                                 // after training
    {2, 3, 27, 0}, {2, 10, 27, 0}, {2, 11, 27, 0},
    {2, 10, 30, 0}, {2, 11, 30, 0},
    {2, 0, 10, 0}, {2, 3, 10, 0}, {2, 10, 10, 0}, {2, 11, 10, 0},  // back to camp from a far level
    {2, 2, 40, 0},                                 // the village's title card
    {2, 8, 4, 0},                                  // the fortress from the trench
    {2, 13, 16, 0}, {2, 13, 19, 0},                // the town after the fortress, the tank
    {3, 3, 18, 0}, {3, 3, 33, 0}, {3, 3, 34, 0},   // after the landing, the cliff, Betsy's news
    {3, 3, 21, 0},                                 // back from the camp's gallery: by the road from camp
    {3, 12, 10, 0},                                // the third basement after the plans
    // Back in camp from its screens, by the one who opened it: Betsy (4, act
    // 1), the smith (9), the trader (12), the paymaster's passage (13), the
    // card table (14), the map table at the harbour chain's end (27, act 1).
    {2, 0, 4, 0, obj_kind::OBJ_BETSY}, {2, 0, 27, 0, obj_kind::OBJ_MAP},
    {2, 0, 9, 0, obj_kind::OBJ_UPGRADE}, {2, 0, 12, 0, obj_kind::OBJ_DODGYDAN},
    {2, 0, 13, 0, obj_kind::OBJ_WAGES}, {2, 0, 14, 0, obj_kind::OBJ_CASINO},
    {2, 3, 9, 0, obj_kind::OBJ_UPGRADE}, {2, 3, 12, 0, obj_kind::OBJ_DODGYDAN},
    {2, 3, 13, 0}, {2, 3, 14, 0, obj_kind::OBJ_CASINO},
    {2, 10, 9, 0, obj_kind::OBJ_UPGRADE}, {2, 10, 12, 0, obj_kind::OBJ_DODGYDAN}, {2, 10, 13, 0}, {2, 10, 14, 0},
    {2, 11, 9, 0, obj_kind::OBJ_UPGRADE}, {2, 11, 12, 0, obj_kind::OBJ_DODGYDAN}, {2, 11, 13, 0}, {2, 11, 14, 0},
    {3, 5, 2, 0},    // the first bunker with the new partner
    {3, 13, 13, 0},  // the cellar by the passage
    {3, 21, 5, 0},   // the cliffs from the captain of engineers
    {3, 47, 1, 0}, {3, 48, 1, 0}, {3, 49, 1, 0},  // the house and the castle after their talks
};

}  // namespace campaign
