// Inside the shooting gallery: its state, the wave scripts and the steps of
// one frame. Sprites are addressed by their fixed index in the gallery
// scenes (the roles below); only the gallery and its tests include this.
#pragma once

#include "camp/camp.h"

// ---- Scenes and roles --------------------------------------------------------------
constexpr int GALLERY_SCENES = 17;  // gallery_scene 0..16
// The episode 1 scene of gallery_scene index (0..16), -1 outside.
int Gallery_Scene_Number(int index);
// The gallery_scene of episode 1 scene sc, -1 for a scene that is not one.
int Gallery_Scene_Index(int sc);
// Gallery level 1..5 of gallery_scene index, 0 outside.
int Gallery_Level_Of(int index);
// The episode 1 scene a finished stage in scene `from` leads to, -1 none.
int Gallery_Exit_Scene(int from);
// Where the back button of gallery level 0..5 leads; false: it has none.
bool Gallery_Back_Destination(int level, int& ep, int& sc);

namespace gallery_sprite {
constexpr int PANEL = 0, BACK = 1, CLIP_LOW = 17, CLIP_HIGH = 18, FACE_FRAME = 19, FACE = 20, LIFE_BAR = 21;
constexpr int DROPS_GOLD = 9, DROPS_HEALTH = 12, HEALTH_BONUS = 10, GOLD_BONUS = 11;
constexpr int STURDY_70 = 29;  // scene 70: breaking it releases the health bonus
constexpr int SCENERY_73 = 27;  // scene 73: the balls burst on its z
constexpr int SIZE_98 = 14;  // scene 98: a ball that grows to half its width has arrived
constexpr int BOSS_98 = 32;  // scene 98: the boss behind the hatch
}  // namespace gallery_sprite

// ---- State -------------------------------------------------------------------------
extern int gallery_scene, Gallery_Level;
extern bool pigeon_mode;
extern int gallery_clip, gallery_player_damage;
extern bool gallery_reloading;
extern int gallery_reload_timer;
extern bool gallery_finished;
extern int targets_killed;
extern float gallery_health_width;
extern int boss_gallery_health, boss_total_score;
extern float boss_health_width;
extern float deck_angle;
extern bool vibrate;
extern bool flashing;
extern int my_flash_timer;
extern int the_sprite;
extern int cannon_timer;
extern float start_33_x, start_33_y, start_34_x, start_34_y, start_35_x, start_35_y;
extern int pigeon_timer;
extern bool pigeon_launched;
extern float Xspeed1, Xspeed2, Xspeed3, Yspeed1, Yspeed2, Yspeed3;

// Clip and damage per shot by st_gallery (held within 0..3).
int Gallery_Clip_Size(int skill);
int Gallery_Damage(int skill);
constexpr int PIGEON_CLIP = 3;

// ---- Wave scripts ------------------------------------------------------------------
constexpr int GALLERY_ENTRIES = 50;
constexpr int GALLERY_PAUSES = 22;     // marks 0..20 and the no-mark after the last
constexpr int GALLERY_NO_MARK = -1000;  // no count ever equals it
extern int gallery_sequence[GALLERY_ENTRIES];        // sprite, 0 or -1 raises nothing
extern int gallery_sequence_times[GALLERY_ENTRIES];  // ms after the previous launch
extern int gallery_innocent[GALLERY_ENTRIES];        // kind 0..4 (wave_kind)
extern int gallery_id[GALLERY_ENTRIES];              // texture slot, -1 keeps its own
extern int gallery_direction[GALLERY_ENTRIES];       // 0 still, 3 left, 4 right
extern int gallery_count;
extern int gallery_pause[GALLERY_PAUSES];
extern int gallery_index, gallery_pause_count;
extern bool gallery_paused;
extern int gallery_timer;

// Kinds of a script entry.
namespace wave_kind {
constexpr int ENEMY = 0, QUICK = 1, RUNNER = 2, BOSS = 3, INNOCENT = 4, KINDS = 5;
}
// What a kind puts into the target when it rises; zeros for a kind outside.
struct wave_kind_row {
    int behaviour;  // gallery_behaviour code
    int stay_ms;    // bomb_timer after rising
    int score;      // hit points
};
wave_kind_row Wave_Kind(int kind);

// The raw script of gallery_scene level, as its entries read
// ("sprite/delay/kind [left|right] [tex N]", '-' for the first delay, ';'
// between) and its pause marks ("3,6" or "1-21"); nullptr for the levels
// without a script (the clay pigeons).
struct wave_script_text {
    int level;
    const char* entries;
    const char* marks;
};
const wave_script_text* Wave_Script_Text(int level);
// Every pause entry becomes the no-mark (the set-up does it before loading).
void Clear_Gallery_Pauses();

// Loads the wave script of gallery_scene level (0..16): entries, count,
// pause marks and the boss totals of the boss scripts. The clay-pigeon
// levels (12..15) have none: only directions and textures are cleared.
void Init_Gallery(int level);
// The clip strips (sprites 17 and 18), the life bar and the boss bar, the face.
void Calculate_Gallery_Bullets();
void Calculate_Gallery_Lifebar();
void Hud_Face_Unit_Gallery();

// ---- Steps of the frame ------------------------------------------------------------
// What the sprite pass reports to the rest of the frame.
struct gallery_pass {
    bool panel;   // the pointer is over the HUD panel (sprite 0)
    bool hover;   // something that can be hit is under the pointer
    bool hit;     // a target or object was hit in this frame
};
// The player takes a shot: health, face, red flash.
void Gallery_Player_Hit(int now);
// The face fires for 250 ms.
void Gallery_Face_Fires(int now);
// The wave launch of one frame (outside pigeon mode) and the pause bookkeeping.
void Gallery_Launch(int now);
void Gallery_Pause_Step();
// The target and shootable rules of sprite i, then the loss test.
void Gallery_Sprite_Rules(int i, int f, int now, gallery_pass& pass);
void Gallery_Loss_Test(int now);
// Boss scenes and the clay shoot.
void Gallery_Boss_Set_Up(int now);
void Gallery_98_Restart();
void Gallery_98_Rules(int now);
void Gallery_Cannons(int f, int now);
void Gallery_Pigeons(int f, int now);
void Gallery_Pigeon_Counter();
// Next cannon shot by the boss's health: 5000, 3000 below half, 2000 below a
// third, 1500 below a quarter (whole-number parts; no total: 5000).
int Cannon_Interval(int health, int total);
// The boss's look in scene 98 by its score: 0 full, 1 half to full, 2 a
// quarter to half, 3 below a quarter.
int Boss_Look(int score, int total);
// Aim time of a target by its behaviour, the scene and the difficulty.
int Gallery_Aim_Time(int behaviour, int sc, int difficulty, int boss_health, int boss_total);
// An explosion over sprite i from texture slot tex.
void Gallery_Explosion(int i, int tex);
