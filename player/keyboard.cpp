// The key step of the input phase: the hero's keys in play (movement flags,
// weapons, healing, reloading, the stats screen, full screen, quitting) and
// the scene editor's keys in edit mode.
#include <cstdio>
#include <initializer_list>

#include "world/state_ai.h"
#include "world/measure.h"
#include "world/shared_rules.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_net.h"
#include "platform/keys.h"
#include "player/control_local.h"
#include "player/player_calls.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/world.h"
#include "world/state_hud.h"

using namespace editor_mode;

namespace {

// A key the handler acts on is cleared, so one press acts once.
bool Take(bool* keys, int key) {
    // When two checks in one call could act on the same key, the first Take wins and the later
    // ones see it cleared. A key that is only read, and not taken, stays set.
    if (!keys[key]) return false;
    keys[key] = false;
    return true;
}

// A sprite counts as alive only if it is valid and its score is above zero.
bool Player_Alive() { return Valid_Sprite(ply_id) && sprite[ply_id].score > 0; }

// One movement flag from a key pair: raised while either key is down (under
// the keyboard scheme), dropped once both are up.
void Movement_Flag(bool* keys, int letter, int arrow, bool& flag) {
    // The flag is raised only under the keyboard scheme, but it is dropped under any scheme once
    // both keys are up.
    if (keys[letter] || keys[arrow]) {
        if (CONTROL_SCHEME == control_scheme::SCHEME_KEYBOARD) flag = true;
    } else {
        flag = false;
        keys[letter] = keys[arrow] = false;
    }
}

// The slot a weapon key selects: the highest one holding the weapon; a
// two-cell weapon is selected by its right cell. -1 when none is carried.
int Highest_Slot(int left_or_single, int right) {
    // Scans from the last slot down. For a two-cell weapon, whichever cell is met first decides.
    // If the right cell is found, its slot is returned. If the left cell is found at s, the result
    // is s + 1, or -1 when s is the last slot. With the left cell at 3 and the right cell at 4,
    // the scan meets 4 first and returns it.
    for (int s = INV_SLOTS - 1; s >= 0; --s) {
        if (right != -1 && player_inv[s] == right) return s;
        if (player_inv[s] == left_or_single) {
            if (right == -1) return s;
            return s + 1 < INV_SLOTS ? s + 1 : -1;
        }
    }
    return -1;
}

// The switch is not made here. It is queued for 50 ticks later, and switched_weapon is cleared so
// the change is carried out then.
void Select_Weapon(int slot, int none_message) {
    if (slot < 0) {
        player_calls.display_message(ply_id, none_message);
        return;
    }
    next_weapon = slot;
    next_weapon_timer = TimerNow() + 50;
    switched_weapon = false;
}

void Weapon_Keys(bool* keys) {
    using namespace item_kind;
    using namespace message_id;
    // Because of short-circuiting, Take runs only when every other condition holds, so a blocked
    // press stays set and acts on a later call. Keys 1 to 3 also wait for any pending switch to
    // finish, while keys 4 and 5 do not.
    const bool walk = game_mode == game_mode_code::walk;
    const bool free = walk && Player_Alive() && !reloading && !lock_player && !quit_active;
    const bool no_switch = next_weapon == -1;
    if (free && no_switch && Take(keys, '1')) Select_Weapon(Highest_Slot(ITEM_PISTOL_INV, -1), MSG_NOPISTOL);
    if (free && no_switch && Take(keys, '2'))
        Select_Weapon(Highest_Slot(ITEM_SHOTGUN_LEFT, ITEM_SHOTGUN_RIGHT), MSG_NOSHOTGUN);
    if (free && no_switch && Take(keys, '3')) Check_For_Grenade();
    if (free && Take(keys, '4')) Select_Weapon(Highest_Slot(ITEM_MACHINE_LEFT, ITEM_MACHINE_RIGHT), MSG_NOMACHINE);
    if (free && Take(keys, '5')) Select_Weapon(Highest_Slot(ITEM_RIFLE_LEFT, ITEM_RIFLE_RIGHT), MSG_NORIFLE);
}

void Heal_Key(bool* keys) {
    // H is taken last, so it is not used up while the player is out of walk mode or dead. Using a
    // kit removes one, heals 60, refreshes the life bar and inventory, plays a sound and shows the
    // health display for 1500.
    if (game_mode != game_mode_code::walk || !Player_Alive() || !Take(keys, 'H')) return;
    if (!Has_This_Item(item_kind::ITEM_HEALTH_KIT, -1)) {
        player_calls.display_message(ply_id, message_id::MSG_NOHEALTH);
        return;
    }
    Remove_Item(item_kind::ITEM_HEALTH_KIT, -1, -1, false);
    Calculate_Health(60, true, ply_id);
    player_calls.calculate_lifebar();
    Calculate_Inventory();
    medikit_sfx = true;
    hud_target_health = ply_id;
    hud_target_health_timer = TimerNow() + 1500;
}

void Stats_Key(bool* keys) {
    // Tab is taken before the deathmatch check, so in a network game the press is used up and does
    // nothing. Inside the stats scene (episode 1, scene 141), Tab goes back to the scene saved by
    // Open_Stats_Page, but only in play mode.
    if (!Take(keys, VK_TAB) || dm_game != 0) return;
    if (episode == 1 && scene == 141) {
        if (mode != PLAY_MODE) return;
        episode = stats_episode;
        scene = stats_scene;
        in_stats = true;
        next_scene = true;
        return;
    }
    if (game_mode != game_mode_code::walk || text_selected || ply_id == -1 || lock_player || ply_dead) return;
    Open_Stats_Page();
}

void Escape_Key(bool* keys) {
    // Escape closes any dialog and then picks one path. In single player in episode 0, scenes 1 or
    // 7, it stops the music and quits after 100. In single player in play mode, walking or in a
    // cutscene outside episode 0, it calls Quit_Code. In a network game it starts one network quit
    // after 500. The switch sound plays in every case.
    if (!Take(keys, VK_ESCAPE)) return;
    dialog_active = -1;
    const bool single = dm_game == 0;
    const bool walk_or_cine = game_mode == game_mode_code::walk || game_mode == game_mode_code::cine;
    if (single && episode == 0 && (scene == 1 || scene == 7)) {
        end_sfx = music_state::MUSIC_STOP;
        quitting = true;
        quit_timer = TimerNow() + 100;
    } else if (single && mode == PLAY_MODE && walk_or_cine && episode != 0) {
        Quit_Code(false);
    } else if (!single && !ping_quit) {
        quit_network_timer = TimerNow() + 500;
        ping_quit = true;
    }
    switch_n_sfx = true;
}

// ---- The editor's keys ------------------------------------------------------------------

bool Sprite_Mode() { return mode >= PLACEMENT_MODE && mode <= CAMERA_MODE; }

// The waypoint or node the editor has selected, nullptr for none.
a_point* Selected_Point() {
    // A selection must be below both the live count and the array size before its address is
    // taken.
    if (mode == WAYPOINT_MODE && pt_selection >= 0 && pt_selection < no_points && pt_selection < MAX_POINTS)
        return &points[pt_selection];
    if (mode == NODES_MODE && nde_selection >= 0 && nde_selection < no_nodes && nde_selection < MAX_NODES)
        return &nodes[nde_selection];
    return nullptr;
}

void Editor_Keys(bool* keys, object* display) {
    // selected stays nullptr when there is no display or the selection is not a valid sprite, and
    // every use below checks it.
    object* selected = display && Valid_Sprite(selection) ? &display[selection] : nullptr;
    // The movement letters never type or move anything here.
    for (int k : {'W', 'A', 'S', 'D'}) keys[k] = false;
    // Backspace adds 0.1 light to the selected sprite in the sprite modes, and in tiling mode it
    // clears every tile to 0.
    if (Take(keys, VK_BACK)) {
        if (Sprite_Mode() && selected) selected->light += 0.1f;
        if (mode == TILING_MODE)
            for (int i = 0; i < MAP_TILES && i < MAP_MAX_TILES; ++i) tiles[i] = 0;
    }
    if (mode == TILING_MODE) {
        if (Take(keys, '1')) mouse_brush = 100;
        if (Take(keys, 'M')) mouse_brush = 500;
        if (Take(keys, 'Z')) mouse_copy = !mouse_copy;
        // X cycles the brush size through 0 to SIZE_8X8 and then back to 0.
        if (Take(keys, 'X')) mouse_brush_size = mouse_brush_size >= brush_size::SIZE_8X8 ? 0 : mouse_brush_size + 1;
        if (Take(keys, 'G')) Regenerate_Tile_Map();
    }
    // Y also lets the scene's player swim: a tester's key kept to the editor.
    const bool y = Take(keys, 'Y');
    if (y) has_water = true;
    if (a_point* p = Selected_Point()) {
        if (Take(keys, 'E')) p->c1 -= 1;
        if (Take(keys, 'R')) p->c1 += 1;
        if (y) p->c2 += 1;
        if (Take(keys, 'U')) p->c3 -= 1;
        if (Take(keys, 'I')) p->c3 += 1;
    }
    if (Sprite_Mode() && selected) {
        if (Take(keys, 'Z')) selected->sector_action -= 1;
        if (Take(keys, 'X')) selected->sector_action += 1;
    }
    // In play mode the same Ctrl+F11 toggles the FPS counter instead.
    if (Sprite_Mode() && keys[VK_CONTROL] && Take(keys, VK_F11)) scene_shake -= 1;
}

}  // namespace

// Saves the current scene and episode so Tab can return to them, then moves to episode 1, scene
// 141. The level-up page opens at 1 only when the buddy has points to spend and the player has
// none.
void Open_Stats_Page() {
    dialog_active = -1;
    stats_scene = scene;
    stats_episode = episode;
    episode = 1;
    scene = 141;
    next_scene = true;
    levelup_page = buddy_level_up_points > 0 && level_up_points == 0 ? 1 : 0;
    switch_n_sfx = true;
}

void Reload_Request(bool by_key) {
    using namespace unit_status;
    // A reload by key is refused while a scene change is pending. A player standing in
    // STATUS_FOOTSHOT is first returned to idle by ShotIdle, and nothing is reloaded when the
    // current slot holds a grenade.
    if (mode != PLAY_MODE || game_mode != game_mode_code::walk || !Valid_Sprite(ply_id) || lock_player) return;
    if (by_key && next_scene) return;
    const object& p = sprite[ply_id];
    if (p.status == STATUS_FALLING || player_in_water || has_crate_equipped || p.on_ladder || p.score <= 0) return;
    if (p.status == STATUS_FOOTSHOT) ShotIdle(ply_id);
    bool grenade = current_weapon >= 0 && current_weapon < INV_SLOTS &&
                   player_inv[current_weapon] == item_kind::ITEM_GRENADE_INV;
    if (!grenade) Reload_Gun();
}

// Each save slot, chosen by current_file, has its own path.
static void Slot_Path(char* path, size_t cap) { std::snprintf(path, cap, "data/save/fragfile%i", current_file); }

bool Save_Progress_For_Leaving() {
    // When quitting does not keep progress, nothing is written and leaving counts as a success.
    if (!Quit_Keeps_Progress()) return true;
    char path[64];
    Slot_Path(path, sizeof path);
    return SaveLevel(path);
}

// Without may_stay, it shows an OK box and always returns true. With may_stay, it asks yes or no
// with No as the default, and returns true only for Yes.
bool Leave_Without_Saving(bool may_stay) {
    char path[64];
    Slot_Path(path, sizeof path);
    char text[160];
    std::snprintf(text, sizeof text, "Your game could not be saved to %s.sav.%s", path,
                  may_stay ? "\nLeave the game without saving it?" : "");
    if (!may_stay) {
        Platform_Message_Box(text, "Save failed", MB_OK | MB_ICONEXCLAMATION, IDOK);
        return true;
    }
    return Platform_Message_Box(text, "Save failed", MB_YESNO | MB_ICONEXCLAMATION, IDNO) == IDYES;
}

void Quit_Code(bool) {
    // Quitting goes ahead only if the save worked or the player chose to leave unsaved. It then
    // moves to episode 1, scene 53, keeping the old scene in stats_scene.
    if (!Save_Progress_For_Leaving() && !Leave_Without_Saving(true)) return;
    stats_scene = scene;
    stats_episode = episode;
    episode = 1;
    scene = 53;
    next_scene = true;
    activate_bicycle = false;
}

// Text entry sees the keys first, then movement, space, play keys, Tab, the display keys, Escape
// and, outside play mode, the editor. This order decides which handler takes a shared key first.
// Always returns 1.
int Key_Handler(bool* keys, object* display, int) {
    Key_Text_Entry(keys, Platform_Caps_Lock());
    if (mode == PLAY_MODE) {
        Movement_Flag(keys, 'W', VK_UP, KEY_FORWARD);
        Movement_Flag(keys, 'S', VK_DOWN, KEY_BACKWARD);
        Movement_Flag(keys, 'A', VK_LEFT, KEY_LEFTWARD);
        Movement_Flag(keys, 'D', VK_RIGHT, KEY_RIGHTWARD);
    }
    if (keys[VK_SPACE]) {
        // KEY_SPACE is true while space is down unless space_is_held is set. Releasing space
        // clears both.
        KEY_SPACE = !space_is_held;
    } else {
        KEY_SPACE = false;
        space_is_held = false;
    }
    if (mode == PLAY_MODE) {
        Weapon_Keys(keys);
        Heal_Key(keys);
        if (game_mode == game_mode_code::walk && Take(keys, 'R')) Reload_Request(true);
    }
    Stats_Key(keys);
    if (mode == PLAY_MODE) {
        if (Take(keys, VK_F1)) player_calls.toggle_fullscreen();
        if (keys[VK_CONTROL] && Take(keys, VK_F11)) fps_counter = !fps_counter;
    }
    Escape_Key(keys);
    if (mode != PLAY_MODE) Editor_Keys(keys, display);
    return 1;
}

// ---- The tiling editor's G: the whole tile map made again ------------------------------

void Regenerate_Tile_Map() {
    // Every index is checked against both MAP_TILES and MAP_MAX_TILES, so an out-of-range cell is
    // skipped.
    auto each_cell = [](auto&& act) {
        for (int r = 0; r < MAP_HEIGHT; ++r)
            for (int c = 0; c < MAP_WIDTH; ++c) {
                int i = r * MAP_HEIGHT + c;
                if (i >= 0 && i < MAP_TILES && i < MAP_MAX_TILES) act(i);
            }
    };
    // Every autotiled piece back to its block's base tile.
    each_cell([](int i) {
        int t = tiles[i];
        bool base = t == 0 || t == 16 || t == 32 || t == 48 || t == 64 || t == 80;
        // Tiles above 95 and the six base tiles are left alone. The pieces 61–63, 77–79 and 29–31
        // go back to 48, 64 and 16, and any other tile goes to 0. For example, 70 becomes 0.
        if (t > 95 || base) return;
        if (t >= 61 && t <= 63) tiles[i] = 48;
        else if (t >= 77 && t <= 79) tiles[i] = 64;
        else if (t >= 29 && t <= 31) tiles[i] = 16;
        else tiles[i] = 0;
    });
    // Autotiling runs on the reset map, so each piece is worked out again from the base tiles
    // alone.
    Autotile_Map();
    // Scattered decoration on the plain ground and the mud.
    each_cell([](int i) {
        int& t = tiles[i];
        // Each tile of 16 becomes 29 with a 10 in 200 chance. Ground tiles 0–15 become 5–9 on a
        // draw of 0–9, 10–12 on a draw of exactly 10, and 0–4 otherwise.
        if (t >= 61 && t <= 63) {
            t = 48;
        } else if (t == 16) {
            if (Game_Rand() % 200 <= 9) t = 29;
        } else if (t >= 0 && t <= 15) {
            int r = Game_Rand() % 200;
            if (r <= 9) t = 5 + Game_Rand() % 5;
            else if (r == 10) t = 10 + Game_Rand() % 3;
            else t = Game_Rand() % 5;
        }
    });
    each_cell([](int i) {
        // The collision map is rebuilt from the finished tiles: the wood range becomes walls, and
        // every other cell is free.
        bool wall = tiles[i] >= tile_id::TILE_WOOD_FIRST && tiles[i] <= tile_id::TILE_WOOD_LAST;
        map_col[i] = wall ? cell_code::CELL_WALL : cell_code::CELL_FREE;
    });
}
