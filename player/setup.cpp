// A new game's starting state, and the chosen profile written or read over it.
#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "player/player_calls.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "player/player_local.h"
#include "scene/scene.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"
#include "world/state_camp.h"
#include "world/camp_rules.h"
#include "world/state_scripts.h"

namespace {

// Shown by Open_Profile when a new game's first save fails; Init_Player then returns false.
constexpr char SAVE_FAILED_TEXT[] =
    "The new game could not be saved in its slot, so it could not be continued later. "
    "Check that the data/save folder can be written to.";
// Shown when LoadLevel fails. By then the slot choice has been dropped, and the state is still the
// new game's, because a failed read returns before anything is cleared.
constexpr char LOAD_FAILED_TEXT[] =
    "This saved game could not be read: it is missing or damaged. It is left as it is, and nothing will be saved "
    "over it.";

// Zeroes every slot, the object, tent, card and medal tables, and all counters and skills, so a
// new game and a loaded profile both start from the same blank state.
void Clear_Profile_State() {
    for (int s = 0; s < INV_SLOTS; ++s) Clear_Slot(s);
    std::memset(global_objects, 0, sizeof global_objects);
    std::memset(tent_objects, 0, sizeof tent_objects);
    std::memset(global_cards, 0, sizeof global_cards);
    std::memset(global_medals, 0, sizeof global_medals);
    std::memset(shop_sold, 0, sizeof shop_sold);
    show_dummies = played_crate_cutscene = ply_buddy_dead = activate_bicycle = false;
    has_all_furniture = false;
    // Saved with the profile: a new game has found no grenade yet.
    has_grenade = false;
    skip_level_tune = skip_level_shop = 0;
    has_buddy = shop_id = casino_won = current_song = current_healthkit = mission = 0;
    for (int* s : {&st_heart, &st_fire_rounds, &st_gallery, &st_regen, &st_gas, &st_gold, &st_exp, &st_kill, &st_ice,
                   &st_blank, &st_footshot, &st_headshot, &st_buddy_critical, &st_buddy_heart, &st_buddy_regen,
                   &st_buddy_kills, &st_buddy_stat1, &st_buddy_stat2, &st_buddy_stat3})
        *s = 0;
    for (int* c : {&player_kill_count, &player_death_count, &player_knife_count, &player_msg_count,
                   &player_crate_count, &player_walked, &player_miles, &player_minutes, &player_seconds,
                   &player_hours, &player_soldier_kill_count, &player_chief_kill_count, &player_mortar_kill_count,
                   &player_dog_kill_count, &player_scout_kill_count, &player_ss_kill_count})
        *c = 0;
    no_lights_on = total_no_bottles = 0;
    PLY_XP_PERCENT = player_experience = buddy_experience = level_up_points = buddy_level_up_points = 0;
    cycle_spawn = 0;
}

// Sets a fresh game's fixed values over the blank state: the clock at 8:00, nothing worn (-1
// slots), rank 1 for both, and the first promotion thresholds.
void Set_New_Game_State() {
    hours = 8;
    minutes = 0;
    Reset_Shop_Specials();
    Reset_Specials();
    cycle_episode = cycle_scene = -1;
    cycle_mission = 0;
    current_weapon = current_helmet = current_boot = current_grenade = current_medal = current_gold = -1;
    current_spawn = -1;
    has_water = true;
    player_calls.new_game_story();  // missions, act, objectives, the first level-start line
    // Calculate_Exp raises this by a quarter on each promotion: 750, 937, 1171 and so on, up to
    // 4000.
    player_exp_level = 750;
    buddy_exp_level = 500;
    player_max_health = 120;
    player_rank = buddy_rank = 1;
}

// Writes (a new game) or reads the chosen slot's profile; false when that
// failed, after telling the player.
bool Open_Profile() {
    // Multiplayer roles, and the case where no slot is chosen, use no profile and count as
    // success.
    if (dm_game != net_role::NET_SINGLE || current_file == -1) return true;
    // A slot outside 0..15 is dropped rather than turned into a path.
    if (current_file < 0 || current_file >= 16) {
        current_file = -1;
        return true;
    }
    char path[64];
    std::snprintf(path, sizeof path, "data/save/fragfile%i", current_file);
    // The new-game flag is consumed whatever follows, so a later call with the same slot reads the
    // profile instead of writing it again, unless the flag is set anew.
    const bool new_game = current_new_game == 1;
    current_new_game = 0;
    if (new_game) {
        if (SaveLevel(path)) return true;
        Platform_Message_Box(SAVE_FAILED_TEXT, "ERROR", MB_OK | MB_ICONEXCLAMATION, IDOK);
        return false;
    }
    if (LoadLevel(path, false)) return true;
    current_file = -1;
    Platform_Message_Box(LOAD_FAILED_TEXT, "ERROR", MB_OK | MB_ICONEXCLAMATION, IDOK);
    return false;
}

}  // namespace

// Order matters: blank state, then new-game values, then the profile over them, then health last
// so it follows a loaded heart skill. Returns false only when the profile failed.
bool Init_Player() {
    // The health bar's width is taken once, the first time the HUD exists; later calls keep it.
    static bool width_taken = false;
    if (!width_taken && hud) {
        health_width = hud[hud_index::HUD_HEALTH].width;
        width_taken = true;
    }
    Clear_Profile_State();
    Set_New_Game_State();
    const bool opened = Open_Profile();
    // The heart skill is the profile's (or 0): the health follows it.
    stat_vitality = Heart_Vitality(st_heart);
    // For heart level 2 this gives 60 + 20 = 80. Health is set before Calculate_Stats adds worn
    // items and the card prize to PLY_VITALITY, so it can start below the new maximum.
    PLY_VITALITY = 60 + stat_vitality;
    old_health = player_health = PLY_VITALITY;
    Calculate_Stats();
    return opened;
}
