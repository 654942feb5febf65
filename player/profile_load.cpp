// Continuing a game from a save profile: the profile read whole becomes the
// live one, then the player's own state is made to fit it.
#include <cstdio>
#include <cstring>

#include "player/player.h"
#include "scene/scene_files.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_scripts.h"
#include "world/world.h"

namespace {

// What a load clears before the profile's values go in.
void Clear_Before_Load() {
    has_crate_equipped = show_dummies = time_hud = has_all_furniture = played_crate_cutscene = false;
    skip_level_tune = skip_level_shop = 0;
    current_helmet = current_weapon = current_boot = current_medal = current_gold = -1;
    cow_kill_count = crow_kill_count = gate_kill_count = doors_kill_count = village_crow_kill_count = 0;
    for (int* s : {&st_footshot, &st_headshot, &st_buddy_regen, &st_buddy_heart, &st_buddy_critical,
                   &st_buddy_kills, &st_buddy_stat1, &st_buddy_stat2, &st_buddy_stat3})
        *s = 0;
    player_name[0] = 0;
    for (int k = 0; k < INV_SLOTS; ++k) player_inv[k] = player_inv_value[k] = player_inv_value1[k] = player_inv_value2[k] = 0;
    for (int& c : global_crates) c = 0;
    for (int& t : global_triggers) t = 0;
    Reset_Specials();
    Reset_Helmets();
}

}  // namespace

bool LoadLevel(const char* path, bool startup, profile_preview* preview) {
    if (startup) {
        profile_preview p;
        if (!Preview_Profile(path, &p)) return false;
        if (preview) *preview = p;
        if (file_check_id >= 0 && file_check_id < no_sprites && sprite && hud_name_id >= 0 && hud_name_id < 16) {
            sprite[file_check_id].rank = p.rank;
            std::snprintf(file_names[hud_name_id], sizeof file_names[hud_name_id], "%.7s", p.name);
        }
        return true;
    }

    // A profile that fails anywhere changes nothing: the caller keeps the
    // game it had and tells the player.
    profile_record r;
    if (!Profile_Read(path, r)) return false;

    Clear_Before_Load();
    Profile_Apply(r);

    CONTROL_SCHEME = 2;
    // The mission crate and the key never outlive the scene they were carried in.
    Remove_Item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_AMMO_CRATE, -1, true);
    Remove_Item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_WARDENS_KEY, -1, true);
    for (int f : {1, 34, 36, 54}) global_objects[f] = 0;
    stat_vitality = Heart_Vitality(st_heart);
    current_healthkit = 0;
    current_difficulty = Limit_Difficulty(current_difficulty);

    Resume_Scene_Of_Act(current_act, current_difficulty, player_death_count, episode, scene);
    int page = current_act == 1 ? 1 : 2;
    tunnel_page = medal_page = card_page = page;

    if (buddy_rank == 0) buddy_rank = 1;

    if (hud) health_width = hud[hud_index::HUD_HEALTH].width;
    Calculate_Stats();
    buddy_health = BUDDY_VITALITY;
    player_health = PLY_VITALITY;
    ply_buddy_dead = true;
    mission = 0;
    std::memset(shop_sold, 0, sizeof shop_sold);

    // An accepted mission is offered again; the current one stays only when
    // it is done or the training.
    for (int& m : main_mission)
        if (m == mission_state::MISSION_ACCEPTED) m = mission_state::MISSION_NOT_OFFERED;
    if (current_main != -1 && current_main != mission_id::MISSION_TRAINING &&
        main_mission[current_main] != mission_state::MISSION_DONE)
        current_main = mission_id::MISSION_NONE;
    return true;
}
