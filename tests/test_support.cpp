// The test reset: every global a test may touch back to where a run starts.
#include "game/scene_load.h"
#include "tests/test_support.h"

#include <cstring>

#include "ai/ai.h"
#include "camp/camp.h"
#include "camp/gallery_local.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render_local.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "sound/sound_local.h"
#include "world/combat_local.h"
#include "world/world.h"

namespace test_support {

namespace {

// Tests share one X server: the pointer entering a test's window as another
// test's window closes must not move its mouse. Tests inject their input.
struct Drop_Window_Input {
    Drop_Window_Input() { Platform_Take_Window_Input(false); }
} drop_window_input;

// Sound requests, the music tracks and their hand-over as a run starts (the
// per-scene reset leaves the tracks stopped and names the scene's song).
void Sound_At_Start() {
    for (int* s : {&end_sfx, &jet_sfx, &war_sfx, &lnd_sfx, &crd_sfx, &army_sfx, &fight_sfx, &sad_sfx,
                   &dgnb_sfx, &final_sfx, &dangers_sfx, &intro_sfx, &fanfare_sfx, &urgency_sfx, &mini_sfx,
                   &fanfare2_sfx, &deathscreen_sfx, &siege_sfx, &theatre_sfx, &credits_sfx})
        *s = 0;
    click_sfx = switch_n_sfx = false;
    teddy_roar_sfx = 0;
    for (int* c : {&destroy_sfx_counter, &mgun_sfx_counter, &swim_sfx_counter, &gargle_sfx_counter,
                   &splash_sfx_counter, &wound_sfx_counter, &type_sfx_counter, &promo_sfx_counter,
                   &tank_sfx_counter, &clank_sfx_counter, &step_sfx_counter, &footstep_counter,
                   &softstep_counter, &mudstep_counter, &hardstep_counter, &grassstep_counter})
        *c = 0;
    for (int* f : {&death_sfx_factor, &shotgun_sfx_factor, &sniperply_sfx_factor, &mount_sfx_factor,
                   &chop_sfx_factor, &ric2_sfx_factor, &glass_sfx_factor})
        *f = 1;
    for (float* p : {&death_sfx_pan, &shotgun_sfx_pan, &sniperply_sfx_pan, &mount_sfx_pan, &chop_sfx_pan,
                     &ric2_sfx_pan, &glass_sfx_pan})
        *p = 0.0f;
    for (bool* b : {&untie_sfx, &waves_sfx, &woods_sfx, &burn_sfx, &snore_sfx, &exhaust_sfx, &tank_track_sfx,
                    &airplane_sfx, &tank_boss_sfx, &wind_sfx, &train_sfx, &battlefield_sfx, &tank1_sfx,
                    &stop_tank_sfx, &stop_siren})
        *b = false;
    for (int* s : {&stop_rain_sfx, &stop_waves_sfx, &stop_woods_sfx, &stop_burn_sfx, &stop_snore_sfx,
                   &stop_exhaust_sfx, &stop_tank_track_sfx, &stop_airplane_sfx, &stop_tank_boss_sfx,
                   &stop_wind_sfx, &stop_train_sfx, &stop_battlefield_sfx, &stop_seagull_sfx})
        *s = 0;
    half_volume = music_fade = false;
    music_timer = 0;
    fade_increment = fade_in_volume = fade_out_volume = 0.0f;
    current_song = old_song = old_music_loop = 0;
    music_loop = 0;
    sfx_volume = music_volume = 0.5f;
}

}  // namespace

void Reset_Game_State() {
    // Each subsystem's per-scene state and id lists, as the scene loader
    // leaves them (its random draws aside).
    Reset_Each_Subsystem_Scene();
    Reset_World_Lists();
    Clear_Id_Lists();
    Sound_At_Start();
    // No pointer seen: a test's own pointer is not read over by another's.
    Pointer_Forget();
    scre_srange = scre_murders = scre_demons_killed = scre_marines_lost = 0;
    // The generator as a fresh process has it: a test draws alike whatever ran before it.
    Game_Srand(1);

    // No objects, and no sprite named by the ids the scene reset keeps.
    no_sprites = original_no_sprites = no_fx = hud_no_sprites = new_no_sprites = 0;
    ply_legs_id = p1_buddy = -1;

    // The start-up scene: its identity, an empty header, text and point tables.
    mode = 0;
    game_mode = 0;
    g_type = 0;
    episode = 10;
    scene = 0;
    next_scene = false;
    old_mode = old_game_mode = 0;
    old_episode = old_scene = -1;
    old_health = 0;
    last_spawn = -1;
    current_spawn = 0;
    Level = Level_Scene = 0;
    in_dungeon = in_open_world = false;
    fade = 1.0f;
    fade_in = fade_out = 0;
    c_fade_in = c_fade_out = 0;
    cos_fade = 0.0f;
    fade_timer = 0;
    no_of_keyframes = game_time = 0;
    quit_active = false;
    done = quitting = false;
    std::memset(counter, 0, sizeof counter);
    std::memset(text, 0, sizeof text);
    std::memset(multi_txt, 0, sizeof multi_txt);
    std::memset(multi_frames, 0, sizeof multi_frames);
    std::memset(hud_face_id, 0, sizeof hud_face_id);
    std::memset(hud_text_A, 0, sizeof hud_text_A);
    std::memset(hud_text_B, 0, sizeof hud_text_B);
    std::memset(points, 0, sizeof points);
    std::memset(nodes, 0, sizeof nodes);
    no_points = no_nodes = 0;
    radar_on = false;
    show_dummies = false;

    // Story and the player: nothing owned, nothing done.
    std::memset(global_objects, 0, sizeof global_objects);
    std::memset(main_mission, 0, sizeof main_mission);
    std::memset(global_cards, 0, sizeof global_cards);
    current_main = 0;
    card_selected = medal_page = tunnel_page = 0;
    stats_episode = stats_scene = 0;
    map_selected = 0;
    std::memset(player_inv, 0, sizeof player_inv);
    current_weapon = -1;
    has_crate_equipped = switched_weapon = false;
    has_water = false;
    mission_training_is_done = boss_success = false;
    player_health = 0;
    player_type = 0;
    ply_dead = false;
    buddy_health = 0;
    buddy_rank = 1;
    BUDDY_VITALITY = 0;
    ply_buddy_dead = false;
    has_buddy = 0;
    current_difficulty = 1;
    // The rest of the profile: an empty one, as before any is read.
    std::memset(global_medals, 0, sizeof global_medals);
    std::memset(global_objective, 0, sizeof global_objective);
    std::memset(global_side_objective, 0, sizeof global_side_objective);
    std::memset(tent_objects, 0, sizeof tent_objects);
    std::memset(shop_sold, 0, sizeof shop_sold);
    std::memset(global_crates, 0, sizeof global_crates);
    std::memset(player_inv_value, 0, sizeof player_inv_value);
    std::memset(player_inv_value1, 0, sizeof player_inv_value1);
    std::memset(player_inv_value2, 0, sizeof player_inv_value2);
    player_name[0] = 0;
    current_new_game = 0;
    current_file = -1;
    shop_id = casino_won = mission = 0;
    mission_objective = -1;
    new_mission = -1;
    fireworks_type = old_firework = 0;
    has_all_furniture = false;
    no_lights_on = 0;
    total_cellar_count = 0;
    card_page = 1;
    current_helmet = current_boot = current_medal = current_gold = current_grenade = -1;
    current_healthkit = current_char = 0;
    CONTROL_SCHEME = 2;
    player_experience = level_up_points = buddy_experience = buddy_level_up_points = 0;
    player_exp_level = 750;
    buddy_exp_level = 500;
    player_max_health = 120;
    player_rank = 1;
    stat_vitality = 0;
    for (int* s : {&st_heart, &st_fire_rounds, &st_gallery, &st_regen, &st_gas, &st_gold, &st_exp, &st_kill,
                   &st_ice, &st_blank, &st_footshot, &st_headshot, &st_buddy_critical, &st_buddy_heart,
                   &st_buddy_regen, &st_buddy_kills, &st_buddy_stat1, &st_buddy_stat2, &st_buddy_stat3})
        *s = 0;
    for (int* c : {&player_kill_count, &player_death_count, &player_knife_count, &player_crate_count,
                   &player_walked, &player_miles, &player_soldier_kill_count, &player_chief_kill_count,
                   &player_mortar_kill_count, &player_dog_kill_count, &player_scout_kill_count,
                   &player_ss_kill_count, &cow_kill_count, &crow_kill_count, &gate_kill_count,
                   &doors_kill_count, &village_crow_kill_count})
        *c = 0;
    has_water = has_grenade = has_pistol = false;
    time_hud = played_crate_cutscene = false;
    skip_level_tune = skip_level_shop = 0;
    swipe_color = 0;
    MOVING_BACKWARDS = false;

    // The front end and the lobby as a run starts.
    network_selected = 0;
    go_ahead = 0;
    clientnum = others_status = 0;
    ping_map_change = ping_time_change = ping_radar_change = ping_weapons_change = ping_quit = false;
    host_left_notice = false;
    ping_this_order = quit_network_timer = 0;
    fe_weapons_selected = fe_kills_selected = fe_radar_selected = 0;
    current_new_game = 0;
    current_file = -1;
    new_game_timer = flash_timer = 0;
    input_cap = ADDRESS_CAP;
    is_blank = true;
    game_timer = 0;
    talk_type = 0;
    std::memset(display_server, 0, sizeof display_server);
    HAS_HARD_MODE = false;
    controls_selected = 2;
    start_sequence1 = start_timer1 = 0;
    bullet_timer = stamp_timer = 0;
    bet_size = 50;
    current_gold = -1;

    // A single-player game: no peer known.
    dm_game = 0;
    lan_game = false;
    ping_squash_count = 0;
    NET_PLAYER = 1;
    my_kills = 0;
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        Player_Status(n) = 0;
        Player_Active(n) = false;
        Player_Kills(n) = 0;
        Player_Ping_Time(n) = Player_Ping_Age(n) = 0;
        Player_Display_X(n) = Player_Display_Y(n) = 0.0f;
    }

    // The shooting gallery between stages: a finished stage left behind would
    // leave the next gallery screen on its first frame.
    gallery_scene = 0;
    Gallery_Level = 1;
    pigeon_mode = gallery_reloading = gallery_finished = gallery_paused = false;
    gallery_clip = gallery_player_damage = gallery_reload_timer = 0;
    targets_killed = gallery_count = gallery_index = gallery_pause_count = gallery_timer = 0;
    boss_gallery_health = boss_total_score = 0;
    gallery_health_width = boss_health_width = deck_angle = 0.0f;
    pigeon_round = targets_shot = 0;

    // Texture kinds and sheet layouts (the GL names belong to whoever made them).
    std::memset(texture_fx, 0, sizeof texture_fx);
    std::memset(animation_fx, 0, sizeof animation_fx);
    std::memset(a_texture, 0, sizeof a_texture);
    g_fx_id = 0;
    sc_blur = true;

    // The map grid.
    MAP_WIDTH = MAP_HEIGHT = MAP_MAX_SIDE;
    MAP_TILES = MAP_MAX_TILES;
    std::memset(tiles, 0, sizeof tiles);
    std::memset(map_set, 0, sizeof map_set);
    std::memset(map_col, 0, sizeof map_col);
    std::memset(map_light, 0, sizeof map_light);
    total_no_bottles = 0;
    map_startX = map_startY = MAP_MAX_SIDE * 0.1f / 2;

    // The settings as a run starts, before any file is read.
    sc_width = new_sc_width = 1024;
    sc_height = new_sc_height = 768;
    sc_bits = 32;
    sc_render_rate = 1;
    fullscreen = false;
    saved_window_posX = saved_window_posY = 0;
    HAS_HARD_MODE = false;
    display_server[0] = 0;

    // The view.
    camX = camY = 0.0f;
    zoom_factor = org_zoom_factor = 1.0f;
    sc_ratio = 0.75f;
    client_width = 1024;
    client_height = 768;
    screen_mode = 0;
    Light_Level = 101.0f;
    daytime = false;
    weather = 0;
    weather_type = 1;
    next_rain = 0;
    rain_angle = 0.0f;
    wakeup_timer = rain_timer = rain_angle_timer = 0;
    mud_index = 0;
    view_cone_timer = 0;

    // The game clock and the loop's deadlines.
    seconds = minutes = hours = 0;
    player_seconds = player_minutes = player_hours = 0;
    current_act = 1;
    fe_time_selected = 0;
    Real_Time = Animate_Time = AI_Time = Swap_Time = Key_Time = 0;
    Net_Read_Time = Net_Time = Code_Time = Main_Time = 0;
    Key_Start = Code_Start = Main_Start = 0;
    f_rate1 = 0;
    arrow_flash_timer = ping_times_delay = 0;

    // Fighting: the player's figures, skills and specials, the statistics,
    // the shot and tile queues, the shake, and the combat code's services.
    PLY_FIREPOWER = PLY_DEFENSE = 0;
    stat_fire_defense = 1.0f;
    current_char = 0;
    st_fire_rounds = st_gas = st_kill = st_buddy_critical = st_footshot = st_headshot = 0;
    st_buddy_kills = st_buddy_stat2 = 0;
    has_double_barrel = has_stock = has_wideshot = has_thorns = false;
    has_pistol_equipped = has_rifle_equipped = has_firevest_equipped = has_gasmask_equipped = false;
    has_shotgun_equipped = has_armour_piercing = has_grenade_equipped = reloading = false;
    current_helmet = current_boot = current_medal = current_gold = -1;
    std::memset(player_inv_value, 0, sizeof player_inv_value);
    std::memset(player_inv_value1, 0, sizeof player_inv_value1);
    std::memset(player_inv_value2, 0, sizeof player_inv_value2);
    targeted = 1;
    mouse_row_x = mouse_row_y = 0;
    player_kill_count = player_knife_count = player_crate_count = player_dog_kill_count = 0;
    player_soldier_kill_count = player_chief_kill_count = player_mortar_kill_count = 0;
    player_scout_kill_count = player_ss_kill_count = player_msg_count = 0;
    cycle_episode = cycle_scene = -1;
    cycle_spawn = cycle_mission = 0;
    activate_bicycle = false;
    cow_kill_count = crow_kill_count = cellar_kill_count = doors_kill_count = gate_kill_count = 0;
    std::memset(global_objective, 0, sizeof global_objective);
    ping_shot_count = ping_tile_count = 0;
    player_targgeted = 1;
    EMY_PLAYER_FIREPOWER = client_p1_kills = 0;
    shaking_counter = shake_counter = 0;
    shake_factor = 0.0f;
    noise_x = noise_y = 0.0f;
    alert_guy = -1;
    flash_no_count = 0;
    FX_RIFLE_COUNT = FX_HEALTH_COUNT = 0;
    double_shot = false;
    hud_target_health = hud_target_health_timer = 0;
    combat_calls = combat_services{};

    // The player's possessions and numbers: nothing carried, nothing derived.
    mouse_grabbed = false;
    mouse_inv = mouse_inv_value = mouse_inv_value1 = mouse_inv_value2 = 0;
    INV_PISTOL_COUNT = INV_RIFLE_COUNT = INV_SHOTGUN_COUNT = INV_MACHINE_COUNT = 0;
    INV_GRENADE_COUNT = INV_HEALTH_COUNT = 0;
    INV_PISTOL_ADD = INV_RIFLE_ADD = INV_SHOTGUN_ADD = INV_MACHINE_ADD = INV_HEALTH_ADD = 0;
    FX_PISTOL_COUNT = FX_SHOTGUN_COUNT = FX_MACHINE_COUNT = 0;
    has_rifle = has_shotgun = has_machine = has_machine_equipped = has_sight = has_unlimited = false;
    GUN_FIREPOWER = GUN_FIRERATE = GUN_RELOAD = GUN_CAPACITY = GUN_SPECIAL = GUN_SPECIAL2 = 0;
    ply_reload_timer = weapon_type = ply_ammo_cur = 0;
    reload_go_ahead = false;
    next_weapon = -1;
    next_weapon_timer = 0;
    PLY_GOLD_PERCENT = PLY_XP_PERCENT = PLY_REGENERATE = stat_defense = 0;
    PLY_VITALITY = 60;
    hud_corner = false;
    mouse_row = 0;

    // The search and the player's walk.
    limit_value = 24;
    col_type = cell_code::CELL_FREE;
    Path_Found = false;
    distance_traveled = 0;
    step_traveled = 0;
    ply_speed = 0;

    // Input.
    for (bool& k : keys) k = false;
    mouseheld = false;
    mouseleft = mouseright = mousemiddle = false;
    mousewheel = 0;
    mouseX = mouseY = hud_mouseX = hud_mouseY = 0.0f;

    // The editor's brush and click selection.
    mouse_brush = mouse_brush_size = 0;
    mouse_copy = false;
    selection_candidate = 0;
}

void Play_Pass(int ms, hero_health health) {
    Clock_Fake_Advance(ms);
    Key_Handler(keys, sprite, ms);
    Keys_Seen_By_Keyboard_Phase();
    if (!gallery_mode_active) Mouse_Code(ms);
    if (mode == editor_mode::PLAY_MODE && !text_select && (!quit_active || game_mode == game_mode_code::front))
        AI(ms);
    if (game_mode == game_mode_code::walk && Valid_Sprite(ply_id) && health != hero_health::as_fought &&
        (health == hero_health::undying || sprite[ply_id].score > 0))
        sprite[ply_id].score = 1000;
    f_rate1 = ms;
    Main_Tick_Body();
}

}  // namespace test_support
