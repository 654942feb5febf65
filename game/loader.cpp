// LoadScene: the one road into a scene, in its fixed order.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "ai/ai.h"
#include "world/measure.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "hud/hud.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "render/render.h"
#include "game/scene_load.h"
#include "scene/scene_files.h"
#include "scripts/scripts.h"
#include "world/state_sound.h"
#include "world/world.h"

namespace {

using namespace game_mode_code;

// Reads old_mode and old_game_mode, which LoadScene overwrites only in step 12, so up to that
// point the answer describes the scene being left; steps 3 and 5 depend on that order.
bool Leaving_Walk_Scene() { return old_mode == editor_mode::PLAY_MODE && old_game_mode == walk; }

// Scene_Base_Path writes into the sString's fixed buffer and is given its size, so a long path
// cannot run past it; the result is returned by value.
sString Base_Path(int ep, int sc) {
    sString s;
    Scene_Base_Path(s.s, (int)sizeof s.s, ep, sc);
    return s;
}

// What the steps before the texture list change, so that a scene whose
// textures cannot be loaded leaves the running scene exactly as it was.
struct hand_over {
    // Keep_Hand_Over copies each field and Restore_Hand_Over writes each one back; a global that
    // the steps before the texture load start to change needs a field here and a line in both
    // functions, or a failed load leaves it altered.
    int old_episode, old_scene, last_spawn, old_health;
    bool has_all_furniture;
    float camX_OFFSET, camY_OFFSET;
    int Level, Level_Scene, spawn_level_number, hours, minutes;
    bool in_dungeon, in_open_world, gallery_mode_active, is_crate_level;
    int p1_buddy;
    // Whole sprite records; the _saved flags say whether the copy holds anything, because p1_buddy
    // or ply_id may not name a valid sprite.
    object buddy;
    bool buddy_saved;
    object player;
    bool player_saved;
};

// Value-initialised, so a record that is not saved stays zeroed and its flag stays false.
hand_over Keep_Hand_Over() {
    hand_over h{};
    h.old_episode = old_episode;
    h.old_scene = old_scene;
    h.last_spawn = last_spawn;
    h.old_health = old_health;
    h.has_all_furniture = has_all_furniture;
    h.camX_OFFSET = camX_OFFSET;
    h.camY_OFFSET = camY_OFFSET;
    h.Level = Level;
    h.Level_Scene = Level_Scene;
    h.spawn_level_number = spawn_level_number;
    h.hours = hours;
    h.minutes = minutes;
    h.in_dungeon = in_dungeon;
    h.in_open_world = in_open_world;
    h.gallery_mode_active = gallery_mode_active;
    h.is_crate_level = is_crate_level;
    h.p1_buddy = p1_buddy;
    // The buddy record is kept because step 3 marks it removed, hides it and sets p1_buddy to -1;
    // the saved p1_buddy is what lets the restore find its slot again.
    h.buddy_saved = Valid_Sprite(p1_buddy);
    if (h.buddy_saved) h.buddy = sprite[p1_buddy];
    h.player_saved = Valid_Sprite(ply_id);
    if (h.player_saved) h.player = sprite[ply_id];
    return h;
}

// p1_buddy is restored before sprite[p1_buddy] is written, so the record goes back to its old slot
// and not to -1.
void Restore_Hand_Over(const hand_over& h) {
    old_episode = h.old_episode;
    old_scene = h.old_scene;
    last_spawn = h.last_spawn;
    old_health = h.old_health;
    has_all_furniture = h.has_all_furniture;
    camX_OFFSET = h.camX_OFFSET;
    camY_OFFSET = h.camY_OFFSET;
    Level = h.Level;
    Level_Scene = h.Level_Scene;
    spawn_level_number = h.spawn_level_number;
    hours = h.hours;
    minutes = h.minutes;
    in_dungeon = h.in_dungeon;
    in_open_world = h.in_open_world;
    gallery_mode_active = h.gallery_mode_active;
    is_crate_level = h.is_crate_level;
    p1_buddy = h.p1_buddy;
    if (h.buddy_saved) {
        sprite[p1_buddy] = h.buddy;
        // Step 3 calls Generate_Object_Collision with true when it hides the buddy; this call,
        // with false, runs it again for the restored record.
        Generate_Object_Collision(p1_buddy, false);
    }
    // Undoes the score and priority that steps 1-2 set on a dead player.
    if (h.player_saved) sprite[ply_id] = h.player;
}

// Only walk, front and world scenes get slots. hud_text_A[0] is copied into counter[4] only to
// test its first character: unless it is '_' the text starts 500 ms from now, an STS scene in play
// mode starts it at once, and the copy is then cleared.
void Text_Slots() {
    if (game_mode != walk && game_mode != front && game_mode != world) return;
    std::snprintf(counter[4].word, sizeof counter[4].word, "%s", hud_text_A[0].s);
    if (counter[4].word[0] != '_') start_timer = TimerNow() + 500;
    if (g_type == scene_kind::STS && mode == editor_mode::PLAY_MODE) start_timer = TimerNow();
    start_text = true;
    counter[4].word[0] = '\0';

    // Places counter slot k and sets its size and alpha.
    auto slot = [](int k, float x, float y, float w, float h, float a) {
        counter[k].x = x;
        counter[k].y = y;
        counter[k].width = w;
        counter[k].height = h;
        counter[k].alpha = a;
    };
    // Walk shows slots 0, 4 and 5 and leaves 1 and 2 at alpha 0; every other mode hides 0, 1, 2
    // and 4, keeps only 5 and sets ply_speed.
    if (game_mode == walk) {
        slot(0, -0.96f, -0.35f, 0.016f, 0.048f, 1);
        slot(1, -0.9f, -0.38f, 0.01f, 0.03f, 0);
        slot(2, -0.68f, -0.38f, 0.01f, 0.03f, 0);
        slot(4, -0.24f, 0.2f, 0.012f, 0.03f, 1);
        slot(5, -0.8f, 0.7f, 0.012f, 0.03f, 1);
    } else {
        for (int k : {0, 1, 2, 4}) counter[k].alpha = 0;
        slot(5, -0.8f, 0.7f, 0.012f, 0.03f, 1);
        ply_speed = 0.0003f;
    }
}

// Below full light or in a dungeon the map starts at zero and Draw_Light fills it; otherwise each
// byte of map_light is set to 100. For example Light_Level 100 outside a dungeon gives the fill
// and no Draw_Light.
void Light_Map() {
    if (Light_Level <= 99.99f || in_dungeon) {
        std::memset(map_light, 0, sizeof map_light);
        Draw_Light();
    } else {
        std::memset(map_light, 100, sizeof map_light);
    }
}

}  // namespace

// Returns false with nothing changed if any of the three arrays is missing; the hand-over is taken
// before the first change, so the texture-failure path below can put it all back.
bool LoadScene(int episode1, int scene1, bool delete_textures) {
    if (!sprite || !hud || !Fx) return false;
    hand_over before = Keep_Hand_Over();

    // 1-2
    camX_OFFSET = camY_OFFSET = 0;
    last_spawn = current_spawn;
    bool stats_screen = Is_Stats_Or_End_Screen(episode1, scene1);
    // A dead player is given full vitality and priority 2 before the new scene is read.
    if (ply_dead && Valid_Sprite(ply_id)) {
        sprite[ply_id].score = PLY_VITALITY;
        sprite[ply_id].priority = 2;
    }

    // 3: the level being left is saved (without the buddy, unless the player
    // only looks at the statistics and comes back).
    bool leaving_level = Leaving_Walk_Scene() && (old_episode == 2 || old_episode == 3);
    // Only leaving a walk scene in episodes 2 and 3 saves the level. The buddy is removed and
    // p1_buddy set to -1 so the snapshot holds no buddy, except on a stats screen; old_episode and
    // old_scene still name the level being left, since step 6 replaces them later. A failed write
    // is only logged.
    if (leaving_level) {
        if (Valid_Sprite(p1_buddy) && !stats_screen) {
            object& b = sprite[p1_buddy];
            b.status = unit_status::STATUS_REMOVED;
            b.sector_action = ai_type::AI_DEFEND;
            b.grab_switch = false;
            b.turn_off = true;
            b.alpha = 0;
            b.score = 0;
            Generate_Object_Collision(p1_buddy, true);
            p1_buddy = -1;
        }
        char path[64];
        Snapshot_Path(path, sizeof path, old_episode, old_scene);
        if (!DumpTemp(path)) std::fprintf(stderr, "could not write %s\n", path);
    }

    // 4
    char new_snapshot[64];
    Snapshot_Path(new_snapshot, sizeof new_snapshot, episode1, scene1);
    // Checked before step 7, so a scene that deletes snapshots there still passes has_snapshot as
    // found here to step 15.
    bool has_snapshot = HasTemp(new_snapshot);

    // 5-6
    if (Leaving_Walk_Scene() && Valid_Sprite(ply_id)) old_health = sprite[ply_id].score;
    // True only when all 22 tent_objects entries are nonzero.
    has_all_furniture = true;
    for (int k = 0; k < 22; ++k) has_all_furniture = has_all_furniture && tent_objects[k] != 0;
    // From here old_episode and old_scene name the scene being loaded.
    old_scene = scene1;
    old_episode = episode1;

    // 7
    Apply_Level_Tables(episode1, scene1);
    // Runs after the new scene's snapshot was checked in step 4.
    if (Scene_Deletes_Snapshots(episode1, scene1)) Remove_Temps(0);

    // 8
    sString base = Base_Path(episode1, scene1);
    // On failure the hand-over is restored and nothing after this point runs, so the points,
    // nodes, text and sprites of the running scene stay loaded.
    if (!LoadGLTextures(base, delete_textures)) {
        Error_Box("Couldn't load GLTextures");
        // The scene running goes on as it was; the request stays with the caller.
        Restore_Hand_Over(before);
        return false;
    }
    LoadPoints(base);
    LoadNodes(base);
    LoadText(base);
    // Only episodes 2 and 3 have a background loaded.
    if (episode1 == 2 || episode1 == 3) Load_BG(base);
    char dat[300];
    // The sprite file is the base path plus ".dat"; snprintf cuts a longer name to fit the 300
    // bytes.
    std::snprintf(dat, sizeof dat, "%s.dat", base.s);

    // 9
    if (episode == 0 && scene == 0) Fill_Cos_Table();

    // 10
    Reset_Scene_First_Block();

    // 11: a missing or broken file is reported by the reader and leaves no
    // sprite of the previous scene behind.
    Load_Scene_Sprites(dat);

    // 12
    scene_shake = 0;
    shake = 0;
    Ambient_Stops(episode1, scene1);
    // Run in play mode only when screen_mode is not 0.
    if (mode == editor_mode::PLAY_MODE && screen_mode != 0) Run_skip_diff();
    if (was_sleeping) fade_in = 3;
    // From here Leaving_Walk_Scene describes the scene being loaded, not the one left.
    old_mode = mode;
    old_game_mode = game_mode;
    // The map start is half of a tenth of each size, e.g. MAP_WIDTH 400 gives 20; a zero size
    // keeps the previous start.
    if (MAP_WIDTH != 0 && MAP_HEIGHT != 0) {
        map_startX = MAP_WIDTH * 0.1f / 2;
        map_startY = MAP_HEIGHT * 0.1f / 2;
    }
    // Counted after the sprite file is read in step 11 and before steps 15-18 run.
    original_no_sprites = no_sprites;

    // 13-14
    Select_Music(episode1, scene1);
    Reset_Scene_Second_Block();

    // 15
    Prepare_Sprites_And_Hud(has_snapshot);
    if (game_mode == walk && g_type == scene_kind::OLD && mode == editor_mode::PLAY_MODE) teddy_roar_sfx = 1;

    // 16
    if (game_mode != walk && game_mode != world) camX = camY = 0;
    cur_keyframe = 0;
    // Playback starts at keyframe 0 aiming at keyframe 1, or at 0 when there is only one keyframe.
    target_frame = no_of_keyframes > 1 ? 1 : 0;
    // The counters take the magnitude, so a fade_in of -3 gives 3.
    c_fade_in = std::abs(fade_in);
    c_fade_out = std::abs(fade_out);
    fade = 0;
    cos_fade = 0;
    // Only a scene without a fade-in gets the timer set, 10 ms ahead.
    if (fade_in == 0) fade_timer = TimerNow() + 10;
    if (game_mode == game) Time_conversion();

    // 17
    Text_Slots();
    counter[8].word[0] = '\0';

    // 18
    Points_Pass_And_Spawn();

    // 19
    if (quit_active) {
        // A pending quit is dropped by loading a scene, and the potion count is zeroed with it.
        ply_potion = 0;
        quit_active = false;
    }

    // 20
    if (game_mode == walk && mode == editor_mode::PLAY_MODE) {
        // In walk play the camera is placed before the light map is built.
        Run_Camera();
        Light_Map();
    }

    // 21
    next_scene = false;
    // next_scene is cleared before the scripts run, so a script may set it again during this load.
    Run_Scripts(1);
    return true;
}
