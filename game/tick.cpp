// The main tick: the 4 ms phase that runs scripts, upkeep, the scene change,
// the front end, effects and sounds.
#include "game/game_local.h"
#include "hud/hud.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/world.h"

namespace {

void (*call_trace)(const char*) = nullptr;
void Trace(const char* call) {
    if (call_trace) call_trace(call);
}

}  // namespace

void Tick_Set_Call_Trace(void (*trace)(const char* call)) { call_trace = trace; }

bool Front_End_Pass_Due() {
    // A message box (HUD object 2 shown) has the screen to itself.
    return mode == editor_mode::PLAY_MODE && game_mode == game_mode_code::front && !next_scene && hud &&
           hud[hud_index::HUD_MESSAGE].alpha == 0.0f;
}

bool Talk_Screen_Due() {
    // Talk screens start once the scene has fully faded in.
    return mode == editor_mode::PLAY_MODE && game_mode == game_mode_code::front && fade == 1.0f && !next_scene &&
           (episode == 1 || episode == 4);
}

bool Dialogue_Text_Due() {
    if (mode != editor_mode::PLAY_MODE) return false;
    return game_mode == game_mode_code::walk || game_mode == game_mode_code::world ||
           (game_mode == game_mode_code::front && g_type == scene_kind::STS);
}

void Main_Tick_Body() {
    Sound_Stream_Upkeep();
    if (f_rate1 <= 99) {
        Run_Scripts(f_rate1);
        Run_Boss(f_rate1);
    }
    Main_Tick_Upkeep(f_rate1);
    // A quitting game loads nothing more: a broken scene cannot keep it open.
    if (next_scene && !Quit_Pending()) Scene_Change(f_rate1);
    if (quit_active) return;

    if (mode == editor_mode::TILING_MODE) Editor_Tile_Painting();
    if (new_game) {
        Trace("New_Game_Flash");
        New_Game_Flash();
    }
    if (Front_End_Pass_Due()) {
        Trace("Front_End_Pass");
        Front_End_Pass(f_rate1);
    }
    if (mode >= editor_mode::PLACEMENT_MODE && mode <= editor_mode::CAMERA_MODE) Editor_Click_Selection();
    if (mode == editor_mode::PLAY_MODE) Scene_Countdown(f_rate1);
    if (Talk_Screen_Due()) {
        Trace("Talk_Screen_Dispatch");
        Talk_Screen_Dispatch(f_rate1);
    }
    if (Dialogue_Text_Due()) {
        Trace("Dialogue_Text");
        Dialogue_Text(f_rate1);
    }
    Trace("Run_Fx");
    Run_Fx(f_rate1);
    if (game_mode >= game_mode_code::cine && game_mode <= game_mode_code::world) {
        Play_Music();
        Play_Sounds();
    }
    mousewheel = 0;
}
