// The scene script dispatcher: every scripted scene's block in one fixed
// order, each tested once per call against its key.
#include <initializer_list>

#include "world/state_game.h"
#include "scene/scene.h"
#include "scripts/camp_local.h"
#include "scripts/indoor_local.h"
#include "scripts/level_local.h"
#include "scripts/story_local.h"
#include "world/codes.h"

namespace {

// These are short names for the key marks in the table below. WM lets a block run in either walk
// or front mode.
constexpr unsigned NP = KEY_PENDING_OK, W = KEY_WALK, M = KEY_FRONT, WM = KEY_WALK | KEY_FRONT, F = KEY_FADE,
                   F5 = KEY_FADE_HALF, ONCE = KEY_ONCE, ONCE2 = KEY_ONCE2;

// Builds one block. Unused scene slots stay -1, and scenes past BLOCK_MAX_SCENES are dropped
// without notice. value holds the level for KEY_LEVEL blocks and the flag index for flag blocks.
// An empty scene list gives scene_count 0, which only a KEY_LEVEL block can match.
constexpr script_block B(int ep, std::initializer_list<int> scenes, unsigned marks = 0,
                         void (*run)(int) = nullptr, int value = 0) {
    script_block b{ep, {-1, -1, -1, -1, -1}, 0, marks, value, run};
    for (int s : scenes)
        if (b.scene_count < BLOCK_MAX_SCENES) b.scenes[b.scene_count++] = s;
    return b;
}
// A block keyed on a story flag k being 1 (or 0).
constexpr script_block Flag(int ep, int sc, unsigned marks, int k, bool set, void (*run)(int) = nullptr) {
    // The flag index travels in value, and Script_Key_Holds reads it only because one of the two
    // flag marks is set.
    return B(ep, {sc}, marks | (set ? KEY_FLAG_SET : KEY_FLAG_CLEAR), run, k);
}

// This is an optional hook that receives the index of each block whose key holds; null turns
// tracing off.
void (*block_trace)(int) = nullptr;

}  // namespace

// Blocks without a body belong to scenes whose scripts are built later; their
// place in the order is fixed already.
script_block script_blocks[] = {
    B(0, {32}, NP, Title_Hold_Block), B(0, {0}, 0, Logo_Block), B(1, {93}, ONCE, Talk_Sound_93), B(1, {153}, F | ONCE, Talk_Sound_153),
    B(1, {53}, F, Quit_Page_53), B(1, {141}, 0, Level_Up_Page), B(1, {143}, F, Camp_Return_143), B(1, {64}, 0, Act2_64), B(1, {82}, 0, Act3_82), B(1, {116}, 0, Ending_116), B(1, {118, 139}, 0, Story_Page_118),
    B(1, {124}, 0, Story_Page_124), B(1, {142}, 0, Story_Page_142), B(1, {151}, 0, Story_Page_151), B(1, {119}, 0, Story_Page_119), B(1, {138, 140}, 0, Story_Page_138), B(1, {120}, 0, Story_Page_120), B(1, {121}, 0, Story_Page_121),
    B(1, {159}, 0, Story_Page_159), B(1, {117}, 0, Alarm_117), B(1, {51}, 0, Alarm_51), B(1, {5}, 0, Pigeon_Walk_5), B(1, {170}, 0, House_170), B(1, {48}, 0, Act2_Opening_48), B(1, {54}, 0, Card_View_54), B(1, {57}, 0, Night_57),
    B(1, {61}, 0, Transition_61), B(1, {94}, 0, Transition_94), B(1, {99}, 0, Finale_99), B(1, {167}, 0, Finale_167), B(1, {168}, 0, Finale_168), B(1, {100}, 0, Finale_100), B(1, {123}, 0, Transition_123), B(1, {101}, 0, Finale_101),
    B(1, {144}, 0, Finale_144), B(1, {62}, 0, Rising_62), B(1, {102}, 0, Intro_102), B(1, {103}, 0, Intro_103), B(1, {104}, 0, Intro_104), B(1, {106}, 0, Intro_106), B(1, {107}, 0, Intro_107), B(1, {108}, 0, Intro_108),
    B(1, {109}, 0, Intro_109), B(1, {165}, 0, Cut_Scene_165), B(1, {166}, 0, Cut_Scene_166), B(1, {110}, 0, Gun_Range_110), B(1, {105}, 0, Intro_105), B(1, {63}, 0, Rising_63), B(1, {55}, 0, Title_Card_55), B(1, {160}, 0, Map_Intro_Block),
    B(1, {84}, 0, Title_Card_84), B(1, {87}, 0, Title_Card_87), B(1, {90}, 0, Parachute_90), B(1, {169}, 0, Aeroplane_169), B(1, {88}, 0, Title_Card_88), B(1, {89}, 0, Title_Card_89), B(1, {111}, 0, Title_Card_111), B(1, {85}, 0, Title_Card_85),
    B(1, {66}, 0, Sniper_66), B(1, {79}, 0, Flicker_79), B(1, {80}, 0, Title_Card_80), B(1, {75}, 0, Title_Card_75), B(1, {67}, 0, Title_Card_67), B(1, {56, 58}, 0, Bird_Card_56), B(1, {59}, 0, Title_Card_59), B(1, {47, 155}, 0, Falling_47),
    B(1, {34}, 0, Comic_34), B(3, {14}, ONCE, Pirate_Block), B(1, {0, 122}, ONCE, Talk_Hook_0), B(0, {9}, 0, Timed_Screen_9),
    B(0, {2}, M, File_Select_Block), B(0, {11}, M, Timed_Screen_11), B(0, {12}, M, Timed_Screen_12),
    B(0, {4}, M | F, Transition_Block), B(2, {4}, W | F | ONCE, Roadway_Block), B(3, {19, 38, 39, 40, 41}, W, Delivery_Houses_Block), B(3, {42}, W, Underground_Block),
    B(3, {45}, W | ONCE, Trap_House_Block), B(3, {46}, W | ONCE, Trap_House_Block), B(3, {47}, W | ONCE, Trap_House_Block), B(3, {16}, W | ONCE2, Bay_Block),
    Flag(3, 21, W | F | ONCE, 13, true, Cliffs_Block), B(3, {2}, W | F | ONCE, Chef_Block), B(2, {3}, W | F, Camp_Act2_Block), B(2, {10}, W | F, Camp_Act3_Block),
    B(3, {29}, W | F | ONCE, Airfield_Block), B(3, {30}, W | F | ONCE, Control_Bunker_Block), B(3, {31}, W | F | ONCE, Silo_Points_Block), B(3, {32}, W | F | ONCE, Silo_Points_Block),
    B(3, {34}, W | F | ONCE, Silo_Points_Block), B(3, {36}, W | F | ONCE, Silo_Points_Block), B(3, {37}, W | F | ONCE, Silo_Points_Block), B(3, {33}, W | F, Switch_Puzzle_Block),
    B(3, {35}, W | F, Switch_Puzzle_Block), B(2, {1}, W | F | ONCE, Highway_Block), B(3, {3}, W | F, Supplies_Block), B(3, {13}, W | F, Cellar_Block), B(2, {14}, W | F, Castle_Roof_Block),
    B(3, {54}, W | F | ONCE, Theatre_Block), B(3, {55}, W | F | ONCE, Stage_Block), B(2, {13}, W | F, Town_Block), B(3, {1}, W | F, Training_Block),
    B(3, {15}, W | F | ONCE, Orchard_Block), B(2, {2}, W | F, Village_Block), B(3, {26}, W | F | ONCE, Library_Block), B(3, {48}, W, Grand_Hall_Block), B(3, {49}, W | ONCE, Throne_Block),
    B(3, {50}, W | ONCE, Dungeon_Block), B(3, {27}, W | F, Vaults_Block), B(2, {8}, W | F, Fortress_Block), B(0, {5}, M | F, New_Game_Block),
    B(0, {8}, M | F, Death_Screen_8), B(0, {14}, M, Death_Screen_14), B(0, {15}, M, Death_Screen_15), B(0, {31}, M, Death_Screen_31), B(0, {30}, M, Death_Screen_30), B(0, {16}, M, Death_Screen_16),
    B(0, {17}, M | F, Death_Screen_17), B(0, {19}, M | F, Scroll_Screen_19), B(0, {20}, M | F, Scroll_Screen_20),
    B(1, {26}, M | F | ONCE, Tent_Stats_Page), Flag(1, 20, M | ONCE, 2, false, Talk_Hook_20), B(0, {7}, M, Second_Menu_Block), B(3, {52}, W | ONCE, Beach_Match_Block),
    B(0, {22}, M | ONCE, Address_Screen_Block), B(0, {23}, M, Lobby_Block), B(0, {25}, M | ONCE, Results_Block), B(0, {1}, M | F5, Main_Menu_Block),
    B(1, {4}, WM, Blackjack_Block), B(-1, {}, WM | KEY_LEVEL, Convoy_Block, level_id::LVL_CONVOY),
    B(10, {0}, KEY_ANY_MODE, Startup_Block), B(3, {5}, W, Bunker_A_Block), B(0, {6}, M, Video_Options_Block), B(3, {6}, W, Bunker_B_Block),
    B(3, {9}, W, Cave_Block), B(3, {7}, W, Bunker_C_Block), Flag(3, 18, W, 16, true, Boatyard_Block), B(2, {9}, W, Farms_Block), B(3, {9}, W), B(3, {22}, W, Secret_Lab_Block),
    B(3, {23}, W, Bottom_Lab_Block), B(3, {24}, W, Trench_A_Block), B(1, {25}, NP, Tent_Pointer_Hint), B(3, {25}, W, Trench_B_Block), B(0, {29}, 0, Grave_Screen), B(2, {11}, W, Camp_Act4_Block), B(1, {149}, F, Complete_149),
    B(1, {163}, F, Complete_163), B(1, {125}, F, Complete_125), B(1, {136}, F, Complete_136), B(1, {126}, F, Complete_126), B(1, {150}, 0, Complete_150), B(1, {152}, 0, Complete_152), B(1, {127}, F, Complete_127),
    B(1, {128}, F, Complete_128), B(1, {132}, F, Complete_132), B(1, {133}, F, Complete_133), B(1, {134}, F, Complete_134), B(1, {135}, 0, Complete_135), B(3, {12}, F | ONCE, Basement_Block),
    B(1, {129}, F, Complete_129), B(1, {156}, 0, Complete_156), B(1, {130}, F, Complete_130), B(1, {131}, F, Complete_131), B(2, {0}, W, Camp_Act1_Block),
};
const int SCRIPT_BLOCK_COUNT = (int)(sizeof script_blocks / sizeof script_blocks[0]);

// Passing nullptr turns tracing off.
void Scripts_Set_Block_Trace(void (*trace)(int block)) { block_trace = trace; }

// Every test must pass. Edit mode is refused unless KEY_ANY_MODE is set, and a pending scene is
// refused unless KEY_PENDING_OK is set. The block must then match the game mode if W or M is
// marked, the level or the episode plus one listed scene, the fade thresholds, the step counters
// for the ONCE marks, and the story flag. For example, Camp_Act2_Block (2/3, W|F) runs only in
// walk mode, in episode 2 scene 3, with fade at least SCRIPT_FADE.
bool Script_Key_Holds(const script_block& b) {
    if (!(b.marks & KEY_ANY_MODE) && mode != editor_mode::PLAY_MODE) return false;
    if (!(b.marks & KEY_PENDING_OK) && next_scene) return false;
    bool walk = (b.marks & KEY_WALK) != 0, front = (b.marks & KEY_FRONT) != 0;
    if (walk || front) {
        // When both mode marks are set, either mode passes.
        bool ok = (walk && game_mode == game_mode_code::walk) || (front && game_mode == game_mode_code::front);
        if (!ok) return false;
    }
    // A KEY_LEVEL block ignores episode and scene and compares only Level with value.
    if (b.marks & KEY_LEVEL) {
        if (Level != b.value) return false;
    } else {
        if (episode != b.episode) return false;
        bool listed = false;
        for (int k = 0; k < b.scene_count; ++k) listed = listed || scene == b.scenes[k];
        if (!listed) return false;
    }
    if ((b.marks & KEY_FADE) && !(fade >= SCRIPT_FADE)) return false;
    if ((b.marks & KEY_FADE_HALF) && !(fade >= SCRIPT_FADE_HALF)) return false;
    // A ONCE block runs only while title_sequence is 0. Once its script moves the counter off 0,
    // later ticks skip the block.
    if ((b.marks & KEY_ONCE) && title_sequence != 0) return false;
    // ONCE2 applies the same rule to start_sequence.
    if ((b.marks & KEY_ONCE2) && start_sequence != 0) return false;
    if (b.marks & (KEY_FLAG_SET | KEY_FLAG_CLEAR)) {
        // A flag index outside global_objects means the block never runs.
        if (b.value < 0 || b.value >= GLOBAL_OBJECTS) return false;
        int want = (b.marks & KEY_FLAG_SET) ? 1 : 0;
        if (global_objects[b.value] != want) return false;
    }
    return true;
}

void Run_Scripts(int f_rate) {
    // Each block is tested once, in order, on the globals as the earlier
    // blocks of this call left them: a block that asks for a scene change
    // freezes every later block that tests next_scene.
    for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i) {
        const script_block& b = script_blocks[i];
        if (!Script_Key_Holds(b)) continue;
        // The trace sees each matching block before its body runs, including blocks that have no
        // body.
        if (block_trace) block_trace(i);
        // A block with a null run still matches and is traced but does nothing. Scene 3/9 has two
        // entries, Cave_Block first and an empty one later.
        if (b.run) b.run(f_rate);
    }
}
