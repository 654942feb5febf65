// Inside the scene scripts: the dispatcher's block table and its key test,
// the blocks of the title and menu screens, and the small operations the
// blocks share.
#pragma once

#include "scripts/scripts.h"

struct object;

// ---- The block table ---------------------------------------------------------------
// What a block's key tests beyond its episode and scenes. Without a mark the
// key also asks for mode 0 and no pending next_scene, in any game mode.
enum script_key_mark : unsigned {
    KEY_ANY_MODE = 1u << 0,    // no editor-mode test (the start-up block)
    KEY_PENDING_OK = 1u << 1,  // no next_scene test: runs on during a fade-out
    KEY_WALK = 1u << 2,        // game_mode 3 (with KEY_FRONT as well: 3 or 4)
    KEY_FRONT = 1u << 3,       // game_mode 4
    KEY_FADE = 1u << 4,        // fade >= 0.7
    KEY_FADE_HALF = 1u << 5,   // fade >= 0.5
    KEY_ONCE = 1u << 6,        // title_sequence == 0
    KEY_ONCE2 = 1u << 7,       // start_sequence == 0
    KEY_FLAG_SET = 1u << 8,    // global_objects[value] == 1
    KEY_FLAG_CLEAR = 1u << 9,  // global_objects[value] == 0
    KEY_LEVEL = 1u << 10,      // Level == value instead of a scene
};
constexpr float SCRIPT_FADE = 0.7f, SCRIPT_FADE_HALF = 0.5f;

constexpr int BLOCK_MAX_SCENES = 5;
struct script_block {
    int episode;
    int scenes[BLOCK_MAX_SCENES];
    int scene_count;
    unsigned marks;
    int value;                // story flag or Level, by the marks
    void (*run)(int f_rate);  // nullptr: that scene's script comes later
};
// Every block in the one fixed order Run_Scripts tests them.
extern script_block script_blocks[];
extern const int SCRIPT_BLOCK_COUNT;
// Whether the block's key holds on the current globals.
bool Script_Key_Holds(const script_block& block);
// Test seam: called with the table index of each block whose key holds.
void Scripts_Set_Block_Trace(void (*trace)(int block));

// ---- Title and menu blocks ------------------------------------------------------------
void Startup_Block(int f_rate);        // 10/0
void Logo_Block(int f_rate);           // 0/0
void Title_Hold_Block(int f_rate);     // 0/32
void Main_Menu_Block(int f_rate);      // 0/1
void File_Select_Block(int f_rate);    // 0/2
void New_Game_Block(int f_rate);       // 0/5
void Video_Options_Block(int f_rate);  // 0/6
void Transition_Block(int f_rate);     // 0/4
void Timed_Screen_9(int f_rate);       // 0/9
void Timed_Screen_11(int f_rate);      // 0/11
void Timed_Screen_12(int f_rate);      // 0/12
void Scroll_Screen_19(int f_rate);     // 0/19
void Scroll_Screen_20(int f_rate);     // 0/20

// ---- Death screens and camp pages ------------------------------------------------------
struct death_screen {
    int scene;              // episode 0 scene
    bool clears_objective;  // mission 6's objective 0 is cleared too
    bool village;           // missions 10 and 11 lose their snapshots too
};
// The set-up's deletions: mission 6's progress when it runs, the village
// missions' on the village screen, and episode 3 scene 20's snapshot. A
// snapshot that cannot be deleted is reported.
void Death_Deletions(const death_screen& d);
void Death_Screen_8(int f_rate);
void Death_Screen_14(int f_rate);
void Death_Screen_15(int f_rate);
void Death_Screen_16(int f_rate);
void Death_Screen_17(int f_rate);
void Death_Screen_30(int f_rate);
void Death_Screen_31(int f_rate);
void Grave_Screen(int f_rate);       // 0/29
void Level_Up_Page(int f_rate);      // 1/141
void Tent_Stats_Page(int f_rate);    // 1/26
void Tent_Pointer_Hint(int f_rate);  // 1/25

// ---- Shared operations ----------------------------------------------------------------
// Sprite i of the running scene; past its sprites a scratch record, so a
// damaged scene file with fewer sprites reads zeros and loses the writes.
object& Scene_Sprite(int i);
// Moves sprite i's quad and box together.
void Move_Sprite(int i, float dx, float dy);
// Puts sprite i's quad at x, its box keeping its offset.
void Place_Sprite_X(int i, float x);
void Place_Sprite_Y(int i, float y);
// The 50 ms white flash.
void White_Flash();
// The eased-slide phase one tick on, at most 1.5.
void Advance_Cos_Scroll(float step);

// ---- The card table 1/4 ----------------------------------------------------------------
void Blackjack_Block(int f_rate);
// A total above 21 that is not a blackjack.
bool Is_Bust(int total);
// How a hand ends: win_game (0 player, 1 dealer, 2 push) and the gold the
// player gains (negative: loses) at stake bet.
struct hand_result {
    int win_game;
    int change;
};
hand_result Settle_Hand(int player_total, int dealer_total, int bet);
// Test seam: the faces the table deals (1..13); nullptr puts back the
// game's random generator.
void Blackjack_Set_Draw(int (*draw)());
