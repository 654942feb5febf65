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
    {2, 11, "Mauser at the mine shaft", 65, 2, 8},
    {2, 12, "Biggs at the village", 65, 2, 2},
    {2, 13, "Stop the train", 65, 2, 13},
    {3, 14, "Biggs at the windmill", 83, 3, 0},
    {3, 15, "The anti-aircraft guns", 83, 2, 9},
    {3, 16, "The missile and the castle", 83, 2, 1},
};

// ---- Ways the generator places -----------------------------------------------------------
enum way_kind { WAY_EXIT, WAY_OBJECT };

// A way in scene (episode, scene): an exit of `code` (a level) arriving at
// spawn, or a walk-up figure of object kind `code`. It stands on free ground
// reached on foot from point `near` of its scene, some steps away from it.
struct way {
    int episode, scene;
    int kind;
    int code;
    int spawn;  // exits: the arrival point in the destination
    int near;   // the point it is placed by
    const char* why;
};

constexpr way WAYS[] = {
    // Act 1 to 2: under the professor's lab the submarine pen's door.
    {3, 23, WAY_EXIT, level_id::LVL_SUB_PEN, -1, 0, "the professor's submarine: the pen below his lab"},
    // Act 2 to 3: Betsy held in the town's train yard, freed by the player.
    {2, 13, WAY_OBJECT, obj_kind::OBJ_RESCUE, -1, 25, "Betsy freed at the train yard"},
    // Act 3 to 4: from the missile silo's ground the road to the launch site.
    {2, 1, WAY_EXIT, level_id::LVL_MISSILEL, -1, 10, "the missile launch site beyond the silo"},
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
};

// ---- Arrival points ------------------------------------------------------------------------
// Named arrival points that must be real places: where a point of that
// index is missing, an unmarked filler or on blocked ground, the generator
// puts it on free ground reached from point `near`, marked as a start.
struct arrival {
    int episode, scene, spawn, near;
};

constexpr arrival ARRIVALS[] = {
    {3, 16, 3, 0},  // the hideout (after the spy's documents)
    {3, 55, 1, 0},  // the screening room (after the cinema)
    {3, 1, 7, 0},   // the knife lesson's place at the boot camp
    {2, 1, 11, 10}, // the tunnel's stop at the missile silo's door
    // Named arrivals the levels' own points lacked: by each level's start
    // until the level is given a place of its own for them.
    {2, 0, 4, 0}, {2, 0, 27, 0}, {2, 0, 30, 0},   // outside the HQ, back from the harbour, after training
    {2, 3, 27, 0}, {2, 10, 27, 0}, {2, 11, 27, 0},
    {2, 10, 30, 0}, {2, 11, 30, 0},
    {2, 2, 40, 0}, {2, 2, 41, 0},                  // the village: the title card, the nun's scene
    {2, 8, 4, 0},                                  // the fortress from the trench
    {2, 9, 7, 0}, {2, 9, 8, 0},                    // the farms' tunnel stops: vineyard, river bank
    {2, 13, 16, 0}, {2, 13, 19, 0}, {2, 13, 23, 0},  // the town after the fortress, the tank, act three
    {2, 13, 24, 0}, {2, 13, 25, 0},                // the town's tunnel stops: cinema, train yard
    {3, 3, 2, 0}, {3, 3, 17, 0},                   // the beach's tunnel stops: lighthouse, pebble beach
    {3, 3, 18, 0}, {3, 3, 33, 0}, {3, 3, 34, 0},   // after the landing, the cliff, Betsy's news
    {3, 12, 10, 0},                                // the third basement after the plans
};

}  // namespace campaign
