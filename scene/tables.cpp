// What the game knows about a scene from its episode and scene number alone:
// level id, screen class, indoor/open-map flags, gallery rules, the network
// clock, the music hand-over and which ambient loops stop.
#include <cstdlib>
#include <initializer_list>

#include "world/codes.h"
#include "world/state_game.h"
#include "world/state_net.h"
#include "world/state_render.h"
#include "scene/scene_local.h"
#include "world/state_sound.h"

namespace {

using namespace level_id;

// Linear scan of the brace list; an empty list gives false.
bool In(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

// One row per scene number, indexed by scene. level is -1 for scenes without a level, and
// spawn_level is copied unchanged into spawn_level_number.
struct level_row {
    int level;
    bool dungeon;
    bool open_world;
    int spawn_level;
};

// Episode 2: outdoor levels, by scene.
const level_row episode2_levels[] = {
    {LVL_BASE, false, true, 0},           // 0
    {LVL_HIGHWAY, false, true, 4},        // 1
    {LVL_VILLAGE, false, true, 4},        // 2
    {LVL_BASE, false, false, 0},          // 3
    {LVL_ROADWAY, false, false, 0},       // 4
    {LVL_BASE, false, false, 0},          // 5
    {LVL_BOOT_ROAD, false, false, 0},     // 6
    {LVL_BEACH_ROAD, false, false, 0},    // 7
    {LVL_FORTRESS, false, false, 0},      // 8
    {LVL_FARMS, false, true, 6},          // 9
    {LVL_BASE, false, false, 0},          // 10
    {LVL_BASE, false, false, 0},          // 11
    {LVL_VILLAGE, false, true, 4},        // 12
    {LVL_TOWN, false, true, 4},           // 13
    {LVL_CASTLEROOF, false, true, 4},     // 14
};

// D and O are both true so the table's columns read as letters, and _ is false. A row such as
// {LVL_CAVE, D, _, 0} is therefore dungeon and not open world.
constexpr bool D = true, O = true, _ = false;
// Episode 3: indoor levels, the rest of the outdoor levels, deathmatch maps.
const level_row episode3_levels[] = {
    {LVL_WINDMILL, D, _, 0},              // 0
    {LVL_TRAINING, _, O, 0},              // 1
    {LVL_CHEF, D, _, 0},                  // 2
    {LVL_SUPPLIES, _, O, 5},              // 3
    {LVL_CONVOY, _, _, 0},                // 4
    {LVL_BUNKER_A, D, _, 0},              // 5
    {LVL_BUNKER_B, D, _, 0},              // 6
    {LVL_BUNKER_C, D, _, 0},              // 7
    {LVL_TEST, _, _, 0},                  // 8
    {LVL_CAVE, D, _, 0},                  // 9
    {LVL_BASEMENT_A, D, _, 0},            // 10
    {LVL_BASEMENT_B, D, _, 0},            // 11
    {LVL_BASEMENT_C, D, _, 0},            // 12
    {LVL_CELLAR, D, _, 0},                // 13
    {LVL_PIRATE, D, _, 0},                // 14
    {LVL_ORCHARD, _, _, 0},               // 15
    {LVL_BAY, _, O, 5},                   // 16
    {-1, _, _, 0},                        // 17
    {LVL_BOATYARD, _, O, 5},              // 18
    {LVL_STAIRWELL, D, _, 0},             // 19
    {LVL_SUB_PEN, D, _, 0},               // 20
    {LVL_CLIFFS, _, O, 0},                // 21
    {LVL_SECRET_LAB, D, _, 0},            // 22
    {LVL_BOTTOM_LAB, D, _, 0},            // 23
    {LVL_TRENCH_A, D, _, 0},              // 24
    {LVL_TRENCH_B, D, _, 0},              // 25
    {LVL_LIBRARY, D, _, 0},               // 26
    {LVL_VAULTS, D, _, 0},                // 27
    {LVL_DUNGEON, D, _, 0},               // 28
    {LVL_AIRFIELD, _, O, 0},              // 29
    {LVL_CONTROL, D, _, 0},               // 30
    {LVL_CONTROLROOM, D, _, 0},           // 31
    {LVL_SILO1, D, _, 0},                 // 32
    {LVL_SILO2, D, _, 0},                 // 33
    {LVL_SILO3, D, _, 0},                 // 34
    {LVL_SILO4, D, _, 0},                 // 35
    {LVL_SUPER, D, _, 0},                 // 36
    {LVL_SUPER1, D, _, 0},                // 37
    {-1, D, _, 0},                        // 38
    {-1, D, _, 0},                        // 39
    {-1, D, _, 0},                        // 40
    {-1, D, _, 0},                        // 41
    {LVL_UNDERGROUND, D, _, 0},           // 42
    {LVL_TANK_BOSS, D, _, 0},             // 43
    {-1, D, _, 0},                        // 44
    {LVL_HOUSE_TRAP, D, _, 0},            // 45
    {LVL_HOUSE_TRAP1, D, _, 0},           // 46
    {LVL_HOUSE_TRAP2, D, _, 0},           // 47
    {LVL_GRAND, D, _, 0},                 // 48
    {LVL_ORGAN, D, _, 0},                 // 49
    {LVL_GASLAB, D, _, 0},                // 50
    {LVL_GASLAB1, D, _, 0},               // 51
    {LVL_MULTI1, _, O, 0},                // 52
    {-1, D, _, 0},                        // 53
    {LVL_CINEMA, D, _, 0},                // 54
    {LVL_SCREENING, D, _, 0},             // 55
    {LVL_MULTI2, _, O, 0},                // 56
    {LVL_MULTI3, _, O, 0},                // 57
    {-1, _, _, 0},                        // 58
    {LVL_MULTI5, _, O, 0},                // 59
    {LVL_MULTI4, D, _, 0},                // 60
};

// Episode 1 scenes that set LVL_GALLERY and the gallery flag in Scene_Level_Of and also yield
// LVL_CARDS from Episode1_Level.
bool Gallery_Scene(int sc) {
    return In(sc, {8, 21, 22, 23, 69, 70, 71, 73, 95, 96, 97, 98, 112, 113, 114, 115});
}

// The ranges and list are tested before the switch, so e.g. scene 100 (inside 94..121) yields
// LVL_CARDS. A scene matched by neither gives -1.
int Episode1_Level(int sc) {
    if ((sc >= 21 && sc <= 26) || (sc >= 50 && sc <= 59) || (sc >= 61 && sc <= 64) ||
        (sc >= 87 && sc <= 90) || (sc >= 94 && sc <= 121) || (sc >= 138 && sc <= 143) ||
        In(sc, {8, 18, 31, 34, 35, 47, 66, 67, 69, 70, 71, 73, 75, 80, 82, 84, 85, 123, 124, 125, 146,
                151, 155, 156, 159, 165, 166, 169, 170, 171}))
        return LVL_CARDS;
    switch (sc) {
        case 1: return LVL_SARGE;
        case 3: case 27: return LVL_JACK;
        case 5: return LVL_GLASSES_START;
        case 7: case 30: return LVL_SHOP;
        case 17: return LVL_GLASSES;
        case 19: return LVL_PATCHES;
        case 20: return LVL_DOGMAN;
        case 29: return LVL_TUNE;
        case 43: case 44: return LVL_SUB_PEN;
        case 93: return LVL_MISSILEL;
        case 145: return LVL_BUDDY;
        default: return -1;
    }
}

}  // namespace

// Later assignments override earlier ones. Episode 1 scene 146 is in no intro or victory set, gets
// LVL_GALLERY through the == 146 test, and Episode1_Level gives it LVL_CARDS.
scene_levels Scene_Level_Of(int ep, int sc, int editor_mode) {
    scene_levels r{-1, -1, false, false, 0, false};
    // Episode 1 and any mode other than PLAY_MODE start level_scene at LVL_BASE, which the episode
    // branches may then replace.
    if (ep == 1 || editor_mode != editor_mode::PLAY_MODE) r.level_scene = LVL_BASE;
    if (ep == 1) {
        if ((sc >= 99 && sc <= 109) || sc == 116 || sc == 144) r.level_scene = LVL_INTRO;
        if ((sc >= 125 && sc <= 136) || In(sc, {149, 150, 152, 156, 163})) r.level_scene = LVL_VICTORY;
        if (Gallery_Scene(sc) || sc == 146) r.level_scene = LVL_GALLERY;
        r.level = Episode1_Level(sc);
        // The range (146) takes its clicks alone like every other gallery scene.
        r.gallery = Gallery_Scene(sc) || sc == 146;
    } else if (ep == 0) {
        if (In(sc, {8, 14, 15, 16, 17, 29, 30, 31})) r.level_scene = LVL_VICTORY;
        if (sc == 22) r.level_scene = LVL_LOBBY;
        if (sc == 23) r.level_scene = LVL_HOSTING;
        if (sc == 24) r.level_scene = LVL_JOINING;
        if (sc == 1 || sc == 7) r.level = LVL_MENU;
        if (sc == 2) r.level = LVL_FILE_SELECT;
        if (In(sc, {8, 14, 15, 16, 17, 18})) r.level = LVL_CARDS;
    } else if (ep == 2 || ep == 3) {
        const level_row* table = ep == 2 ? episode2_levels : episode3_levels;
        int n = ep == 2 ? (int)(sizeof episode2_levels / sizeof episode2_levels[0])
                        : (int)(sizeof episode3_levels / sizeof episode3_levels[0]);
        // Scenes outside the table keep the defaults; episode 2 has rows 0..14, so scene 15 keeps
        // level -1.
        if (sc >= 0 && sc < n) {
            r.level = table[sc].level;
            r.in_dungeon = table[sc].dungeon;
            r.in_open_world = table[sc].open_world;
            r.spawn_level_number = table[sc].spawn_level;
        }
    }
    return r;
}

void Apply_Level_Tables(int ep, int sc) {
    // The editor mode comes from the global mode.
    scene_levels r = Scene_Level_Of(ep, sc, mode);
    // Set true for every scene, whatever the tables say.
    is_crate_level = true;
    Level = r.level;
    Level_Scene = r.level_scene;
    in_dungeon = r.in_dungeon;
    in_open_world = r.in_open_world;
    spawn_level_number = r.spawn_level_number;
    gallery_mode_active = r.gallery;

    // With dm_game non-zero, fe_time_selected picks the start clock: 0, 3 and 4 give hours 12, 1
    // gives 7, 2 gives 24. Any other value leaves hours and minutes as they were.
    if (dm_game != 0) {
        switch (fe_time_selected) {
            case 0: case 3: case 4: hours = 12; minutes = 0; break;
            case 1: hours = 7; minutes = 0; break;
            case 2: hours = 24; minutes = 0; break;
            default: break;  // 5: the clock runs on
        }
    }
}

// True for exactly two scenes: episode 0 scene 1 and episode 1 scene 39.
bool Scene_Deletes_Snapshots(int ep, int sc) { return (ep == 0 && sc == 1) || (ep == 1 && sc == 39); }

bool Is_Stats_Or_End_Screen(int ep, int sc) {
    return ep == 1 && In(sc, {53, 125, 126, 127, 132, 134, 136, 141, 150, 152});
}

bool Is_Camp_Scene(int ep, int sc) { return ep == 2 && In(sc, {0, 3, 10, 11}); }

// Every assignment here sets a stop flag except untie_sfx, so flags already set by earlier code
// stay set.
void Ambient_Stops(int ep, int sc) {
    bool ed = mode != editor_mode::PLAY_MODE;
    // Scene 90 keeps the sound in play mode in any episode: in episode 2, ep != 1 holds but sc !=
    // 90 fails, and in episode 1 the first test already fails.
    if ((ep != 1 && sc != 90) || ed) stop_airplane_sfx = 1;
    stop_tank_boss_sfx = 1;
    // The train stops in walk mode, in the editor, throughout episode 0, and in episode 1 scenes
    // 74 and 78.
    if (game_mode == game_mode_code::walk || ed || (ep == 1 && (sc == 74 || sc == 78)) || ep == 0) stop_train_sfx = 1;
    stop_battlefield_sfx = 1;
    if (ep == 0 || ed) stop_exhaust_sfx = 1;
    stop_tank_track_sfx = 1;
    // The condition amounts to ep != 1 || ed, so wind keeps playing only in episode 1 in play
    // mode.
    if (ep == 0 || ed || ep != 1) stop_wind_sfx = 1;
    if (ep == 0 || ed) stop_woods_sfx = 1;
    // In play mode, waves and seagulls keep playing in episode 0 scenes 14 and 16, in episode 3
    // scenes 3, 16 and 52, and in any episode other than 0, 2 and 3.
    if ((ep == 0 && sc != 14 && sc != 16) || ep == 2 || ed || (ep == 3 && !In(sc, {3, 52, 16}))) {
        stop_waves_sfx = 1;
        stop_seagull_sfx = 1;
    }
    stop_gallery_sfx = 1;
    // Only a scene that is in episode 1 or is numbered 105 keeps this sound.
    if (ep != 1 && sc != 105) stop_tank_sfx = true;
    if (ep != 1) {
        stop_snore_sfx = 1;
        stop_burn_sfx = 1;
    }
    // untie_sfx ends as 0 with no weather or outside walk mode, and as 1 with weather in walk mode
    // and weather_type 0. With any other weather_type in walk mode it is left unchanged.
    if (weather == 0 || game_mode != game_mode_code::walk) {
        stop_rain_sfx = 1;
        untie_sfx = 0;
    }
    if (weather != 0 && game_mode == game_mode_code::walk && weather_type == 0) untie_sfx = 1;
}

// ---- Scene change targets ----------------------------------------------------------

bool Death_Scene_Draws(int level) {
    // Levels whose death scene is drawn by the coin in Death_Scene_Choice.
    return In(level, {LVL_SUPPLIES, LVL_PIRATE, LVL_BAY, LVL_BOATYARD, LVL_SUB_PEN, LVL_CLIFFS});
}

// Later tests override earlier ones, and difficulty 2 overrides them all. For LVL_BAY, coin 3
// gives 14 and coin 4 gives 16; coin -1 also gives 16, since -1 % 2 is -1 in C++.
int Death_Scene_Choice(int level, int difficulty, int coin) {
    int sc = 8;
    if (Death_Scene_Draws(level)) sc = (coin % 2 == 1) ? 14 : 16;
    if (In(level, {LVL_BUNKER_A, LVL_BUNKER_B, LVL_BUNKER_C})) sc = 30;
    if (In(level, {LVL_CAVE, LVL_SECRET_LAB, LVL_BOTTOM_LAB})) sc = 31;
    if (In(level, {LVL_VILLAGE, LVL_CELLAR, LVL_DUNGEON, LVL_TOWN, LVL_TANK_BOSS, LVL_HOUSE_TRAP, LVL_HOUSE_TRAP1,
                   LVL_HOUSE_TRAP2, LVL_UNDERGROUND, LVL_CINEMA, LVL_SCREENING}))
        sc = 15;
    if (In(level, {LVL_BASEMENT_B, LVL_BASEMENT_C, LVL_FARMS})) sc = 16;
    if (difficulty == 2) sc = 29;
    return sc;
}

// True only for LVL_ROADWAY.
bool Level_Afresh_After_Death(int level) { return level == LVL_ROADWAY; }

// Only episode 4 moves: scenes below 6 and above 6 step by one, and scene 6 goes to episode 0
// scene 1. Other episodes are left unchanged.
void Advance_Slide(int& ep, int& sc) {
    if (ep != 4) return;
    if (sc == 6) {
        ep = 0;
        sc = 1;
    } else {
        ++sc;
    }
}
