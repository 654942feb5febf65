// The main tick: the 4 ms phase that runs scripts, upkeep, the scene change,
// the front end, effects and sounds.
#include "game/game_local.h"
#include "hud/hud.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/world.h"

void Main_Tick_Body() {
    Sound_Stream_Upkeep();
    if (f_rate1 <= 99) {
        Run_Scripts(f_rate1);
        Run_Boss(f_rate1);
    }
    Main_Tick_Upkeep(f_rate1);
    if (next_scene) Scene_Change(f_rate1);
    if (quit_active) return;

    if (mode == editor_mode::TILING_MODE) Editor_Tile_Painting();
    Front_End_Pass(f_rate1);
    if (mode >= editor_mode::PLACEMENT_MODE && mode <= editor_mode::CAMERA_MODE) Editor_Click_Selection();
    if (mode == editor_mode::PLAY_MODE) Scene_Countdown(f_rate1);
    Talk_Screen_Dispatch(f_rate1);
    Dialogue_Text(f_rate1);
    Run_Fx(f_rate1);
    if (game_mode >= game_mode_code::cine && game_mode <= game_mode_code::world) {
        Play_Music();
        Play_Sounds();
    }
    mousewheel = 0;
}
