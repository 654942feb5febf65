// The world update: about once a millisecond the camera follows the player,
// his grenade throws and reloads complete, match and mission checks run,
// groups spawn off screen, expired waypoints go, and then every object of
// player_list takes its steps; after the list the respawn after death and
// the target blink. Costly steps run only when their deadline has passed.
#include <cmath>

#include "world/view.h"
#include "ai/ai_calls.h"
#include "world/net_players.h"
#include "ai/ai_local.h"
#include "world/codes.h"
#include "world/state_sound.h"
#include "world/state_render.h"
#include "world/state_scripts.h"

// Every network, inventory, message and mission routine this file needs is reached through this
// table.
ai_services ai_calls;

namespace {

using namespace unit_status;

// Sampled once at the start of AI, so every deadline in a pass is tested against the same time.
int now = 0;
// Strictly later: a deadline equal to now has not passed yet.
bool Passed(int deadline) { return now > deadline; }

// ---- Steps before the loop ----------------------------------------------------

void Match_Steps() {
    // In a network game in walk mode, each player from 2 to MAX_PLAYERS whose slot is not active
    // is hidden, loses collision and is turned off.
    const bool walk = Walk_Mode();
    if (dm_game != 0 && walk) {
        for (int n = 2; n <= MAX_PLAYERS; ++n) {
            object* p = Sprite_Or_Null(Player_Id(n));
            if (!p || Player_Active(n)) continue;
            p->grab_switch = false;
            p->turn_off = true;
            p->mouseover = true;
            p->alpha = 0;
        }
    }
    if (dm_game != 0) my_kills = Player_Kills(NET_PLAYER);
    const bool host = dm_game == net_role::NET_HOST;
    if (host && walk) {
        // The host's own kill count is the sum of what the peers report.
        p1_kills = stored_p1_kills_from_ply2 + stored_p1_kills_from_ply3 + stored_p1_kills_from_ply4;
        if (!game_over) {
            // The first player to reach no_game_kills ends the match; game_over_timer holds the
            // field for game_over_hold before the results.
            for (int n = 1; n <= MAX_PLAYERS; ++n)
                if (Player_Kills(n) >= no_game_kills) {
                    game_over = true;
                    game_over_timer = now + game_over_hold;
                    ping_this_order = net_order::NET_ORDER_GAME_OVER;
                    break;
                }
        }
    }
    // After the hold the host moves everyone to the result screen once; clearing episode and
    // setting next_scene stop a repeat.
    if (host && !next_scene && episode != 0 && game_over && Passed(game_over_timer)) {
        episode = 0;
        scene = 25;  // the match result screen
        next_scene = true;
        ping_this_order = net_order::NET_ORDER_RESULTS;
    }
    object* p = Sprite_Or_Null(ply_id);
    // The pose sets lock_player, so the local player is posed only once. A winner gets the success
    // pose, and the second test then sees the lock. Only a living loser is knocked down.
    if (dm_game != 0 && walk && p && !lock_player && game_over) {
        auto pose = [&](int status) {
            p->status = status;
            p->update = true;
            p->anim_state = anim_mode::ANIM_STOP;
            p->all_timer = now + 8000;
            lock_player = true;
        };
        if (my_kills >= no_game_kills) {
            pose(STATUS_SUCCESS);
            cheer_sfx = true;
        }
        if (my_kills != no_game_kills && !ply_dead && !lock_player) {
            pose(STATUS_KNOCKED_DOWN);
            drown_sfx = true;
        }
    }
}

// Each pass closes f_rate/400 of the way to the player; the view stays on the map.
void Camera_Follow(int f_rate) {
    const object& p = sprite[ply_id];
    // The camera's offset is added to the pointer values before the move and the new offset taken
    // off after it, so they shift by exactly the camera's motion.
    mouseX += camX;
    mouseY += camY;
    hud_mouseX += camX;
    hud_mouseY += camY;
    float tx = -(p.x + p.width / 2) + camX_OFFSET + boss_camX_OFFSET, ty = -p.y + camY_OFFSET + boss_camY_OFFSET;
    // With the player 0.8 away and f_rate 16, the camera moves 0.8 / 400 × 16 = 0.032.
    float speed = Node_Distance1(camX, camY, tx, ty) / 400;
    float a = std::atan2(camY - ty, camX - tx);
    camX -= std::cos(a) * f_rate * speed;
    camY -= std::sin(a) * f_rate * speed;
    // These clamps keep the view inside the map; the vertical limits are scaled by sc_ratio.
    if (camX > map_startX - zoom_factor) camX = map_startX - zoom_factor;
    if (camX < zoom_factor - 0.05f * MAP_WIDTH) camX = zoom_factor - 0.05f * MAP_WIDTH;
    if (camY > map_startY - zoom_factor * sc_ratio) camY = map_startY - zoom_factor * sc_ratio;
    if (camY < zoom_factor * sc_ratio - 0.05f * MAP_HEIGHT) camY = zoom_factor * sc_ratio - 0.05f * MAP_HEIGHT;
    mouseX -= camX;
    mouseY -= camY;
    hud_mouseX -= camX;
    hud_mouseY -= camY;
    Get_Mouse_Row();
}

void Walk_Upkeep(int f_rate) {
    // Fire-to-fire tests run at most once per 200 ms.
    if (Passed(Fx_check_timer)) {
        for (int i = 0; i < no_fx && i < MAX_FX; ++i) {
            const object& e = Fx[i];
            if (!e.turn_off && (e.sector == fx_state::FX_STATE_FIRE || e.sector == fx_state::FX_STATE_FIRE_ROUND))
                Test_Fx_to_Fx(i, f_rate);
        }
        Fx_check_timer = now + 200;
    }
    if (alarm_raised && Passed(alarm_raised_timer)) {
        Raise_Alarm();
        alarm_raised = false;
    }
    // The three alarm HUD sprites are reset on every walk pass; indexes beyond hud_no_sprites are
    // skipped.
    for (int h : {hud_index::HUD_ALARM_A, hud_index::HUD_ALARM_B, hud_index::HUD_ALARM_C}) {
        if (h >= hud_no_sprites) continue;
        hud[h].alpha = 0;
        Set_Sprite(h, 7, anim_mode::ANIM_ONCE, 1, false);
    }
    if (Has_Player() && Passed(bump_player_timer)) bump_player = false;
}

void Tunnel_Change() {
    // -1 means no change is pending. The timer is cleared first so the change fires once. The
    // ladder's scene is used only when both its scene and episode are set; otherwise next_scene
    // reloads the current ones.
    if (tunnel_timer == -1 || !Passed(tunnel_timer)) return;
    tunnel_timer = -1;
    if (LAD_next_scene != -1 && LAD_next_episode != -1) {
        scene = LAD_next_scene;
        episode = LAD_next_episode;
    }
    next_scene = true;
}

bool Player_Can_Act(const object& p) {
    return !lock_player && !ply_dead && !next_scene && player_type == 0 && p.score > 0;
}

// The slot is gone: all four of its arrays.
void Empty_Slot(int k) { player_inv[k] = player_inv_value[k] = player_inv_value1[k] = player_inv_value2[k] = 0; }

// When any test fails, throw_grenade stays set and the throw is tried again on a later pass.
void Grenade_Throw() {
    object& p = sprite[ply_id];
    if (!throw_grenade || !Player_Can_Act(p) || p.status == STATUS_KNIFE || p.status == STATUS_THROW ||
        !Passed(p.reload_timer))
        return;
    float cx = p.x + p.width / 2, cy = p.y + p.height / 2;
    if (dm_game != 0) ai_calls.ping_this(net_msg::NET_MSG_SOUND, net_sound::NET_SOUND_GRENADE, -1, cx, cy);
    // The grenade and its shadow are two separate effects, both owned by the player.
    New_FX(cx, cy, p.w, p.z, 0, anim_mode::ANIM_LOOP, p.box_width, p.box_height, p.width, p.height, 0,
           fx_type::FX_EFFECT, 1.0f, -1, 2, fx_state::FX_STATE_GRENADE, ply_id, 27, 0, 0);
    New_FX(cx, cy, p.w, p.z, 37, anim_mode::ANIM_LOOP, p.box_width, p.box_height, p.width, p.height, 0,
           fx_type::FX_EFFECT, 1.0f, -1, 2, fx_state::FX_STATE_GRENADE_SHADOW, ply_id, 8, 0, 0);
    chop_sfx = true;
    p.status = STATUS_THROW;
    p.anim_state = anim_mode::ANIM_STOP;
    p.update = true;
    Rank_Timer(ply_id, STATUS_THROW);
    // One grenade comes off the current slot. At zero the slot is emptied, the weapon is
    // deselected, and the grenade and inventory checks run again.
    if (current_weapon >= 0 && current_weapon < INV_SLOTS) {
        player_inv_value[current_weapon] -= 1;
        if (player_inv_value[current_weapon] <= 0) {
            Empty_Slot(current_weapon);
            current_weapon = -1;
            ai_calls.check_for_grenade();
            ai_calls.calculate_inventory();
        }
    }
    throw_grenade = false;
}

// Finishes a reload whose timer has passed and plays a tick every second until then.
void Reload_Completion() {
    object* p = Sprite_Or_Null(ply_id);
    const int slot = current_weapon;
    if (!reloading || slot < 0 || slot >= INV_SLOTS || !p || ply_dead || player_type != 0 || p->score <= 0) return;
    if (Passed(ply_reload_timer)) {
        reloading = false;
        int& clip = player_inv_value2[slot];
        // The clip is read before reload_clip, so the sound plays only when it was not already
        // full.
        if (clip < GUN_CAPACITY) cash_up_sfx = true;
        ai_calls.reload_clip();
        ai_calls.calculate_inventory();
        ai_calls.calculate_bullets();
        if (p->score > 0 && player_type == 0) {
            // A moving player goes back to walking with no fire target; a standing one goes idle.
            if (p->moving) {
                p->status = STATUS_WALK;
                p->anim_state = anim_mode::ANIM_STOP;
                p->update = true;
                p->fire_target = -1;
            } else {
                ShotIdle(ply_id);
            }
        }
    }
    if (reloading && Passed(reload_count)) {
        reload_count = now + 1000;
        potion_up_sfx = true;
    }
}

// Each due step makes one explosion at exploding_id. The first three are 500 ms apart and later
// ones 200 ms. When exploding_count reaches 17 the chain ends, so 17 explosions in all.
void Explosion_Chain() {
    if (exploding_id == -1 || !Passed(exploding_timer)) return;
    exploding_timer = now + 500;
    exploding_count += 1;
    Create_Explosion(exploding_id);
    if (exploding_count > 3) exploding_timer = now + 200;
    if (exploding_count > 16) {
        exploding_id = -1;
        exploding_count = 0;
        if (Has_Player() && current_main == 2 && global_objects[18] && global_objects[19])
            ai_calls.display_message(ply_id, 41);
    }
}

// Projectiles, muzzle flashes and aimed effects 1.0 or more from the player's box centre are
// turned off. Loop_Timers resets range_timer only after the unit loop, so this runs on the pass it
// falls due.
void Cull_Far_Projectiles() {
    if (!Passed(range_timer) || !Has_Player()) return;
    const object& p = sprite[ply_id];
    float px = Box_Centre_X(p), py = Box_Centre_Y(p);
    for (int i = 0; i < no_fx && i < MAX_FX; ++i) {
        object& e = Fx[i];
        if (e.sector != fx_state::FX_STATE_PROJECTILE && e.sector != fx_state::FX_STATE_MUZZLE &&
            e.sector != fx_state::FX_STATE_AIMED)
            continue;
        if (Node_Distance1(e.x, e.y, px, py) >= 1.0f) e.turn_off = true;
    }
}

// In water, steps wrap at 200 without counting. On land each 140 steps add one to player_walked,
// and at 3281 that wraps and adds one to player_miles.
void Step_Statistics() {
    if (player_in_water) {
        if (step_traveled > 199) step_traveled = 0;
    } else if (step_traveled > 139) {
        step_traveled = 0;
        player_walked += 1;
    }
    if (player_walked > 3280) {
        player_walked = 0;
        player_miles += 1;
    }
}

void Off_Screen_Spawning() {
    using namespace level_id;
    // The distance walked before a group spawns: 1.0 on the highway and village, 1.4 elsewhere.
    const float threshold = (Level == LVL_HIGHWAY || Level == LVL_VILLAGE) ? 1.0f : 1.4f;
    if (dm_game == 0 && !in_dungeon && spawn_level_number != 0 && distance_traveled >= threshold) {
        int size;
        // Groups before the level's last are 0 or 1 strong. The boatyard's last is 2 or 3.
        // Elsewhere the last is 3 to 5, or 4 to 7 with a buddy.
        if (spawn_group != spawn_level_number) {
            size = Game_Rand() % 2;
        } else if (Level == LVL_BOATYARD) {
            size = 2 + Game_Rand() % 2;
        } else {
            // Every other level's large group as the supplies level's; the
            // town draws a larger size first and replaces it.
            if (Level == LVL_TOWN) size = 6 + Game_Rand() % 6;
            size = has_buddy == 1 ? 4 + Game_Rand() % 4 : 3 + Game_Rand() % 3;
        }
        const bool quiet = Any_Of(Level, {LVL_BASE, LVL_TRAINING, LVL_TEST, LVL_ROADWAY, LVL_ORCHARD, LVL_BOOT_ROAD,
                                          LVL_BEACH_ROAD, LVL_AIRFIELD, LVL_CASTLEROOF});
        if (!quiet && Spawn_A_Guy(size, -1, false, 0)) spawned_a_group = true;
    }
    // After a spawn the counter advances and the distance starts again. With spawn_level_number 3,
    // groups run 0 to 4 and then return to 0.
    if (spawned_a_group) {
        spawned_a_group = false;
        spawn_group += 1;
        distance_traveled = 0;
        if (spawn_group > spawn_level_number + 1) spawn_group = 0;
    }
}

void Camera_Pan(int f_rate) {
    // Panning is skipped when f_rate is above 99; an invalid next_cam ends it.
    if (f_rate > 99 || !cam_moving) return;
    if (next_cam < 0 || next_cam >= no_points || next_cam >= MAX_POINTS) {
        cam_moving = false;
        return;
    }
    // The view point is the negative of the camera offset. It moves f_rate × 0.0002 toward the
    // point, 0.0032 at f_rate 16, and stops within 0.05 on each axis.
    temp_speed = f_rate * 0.0002f;
    const a_point& p = points[next_cam];
    float vx = -camX, vy = -camY;
    float a = std::atan2(vy - p.y, vx - p.x);
    camX += std::cos(a) * temp_speed;
    camY += std::sin(a) * temp_speed;
    if (std::fabs(vx - p.x) < 0.05f && std::fabs(vy - p.y) < 0.05f) cam_moving = false;
}

// Spawn marks and timed lights whose time is up are deleted; later points
// move down one place, whole.
void Expire_Points() {
    // Runs at most once per 200 ms.
    if (!Passed(points_timer)) return;
    if (no_points > MAX_POINTS) no_points = MAX_POINTS;
    for (int k = 0; k < no_points; ++k) {
        const a_point& p = points[k];
        bool timed = p.c1 == point_type::DEAD_PNT || p.c1 == point_type::LIGHT_PNT;
        // For these two kinds, score holds the time they expire.
        if (!timed || p.score > now) continue;
        // k still advances after a removal, so the point shifted into slot k is looked at on a
        // later run.
        for (int j = k; j < no_points - 1; ++j) points[j] = points[j + 1];
        no_points -= 1;
    }
    points_timer = now + 200;
}

// ---- Steps after the loop ------------------------------------------------------

void Respawn_After_Death() {
    // Setting GAME_RESTARTING first makes this run once per death. Outside a network game the
    // whole game starts again.
    if (game_over || game_condition != game_condition_code::GAME_PLAYER_DEAD || !Passed(reset_map_timer)) return;
    game_condition = game_condition_code::GAME_RESTARTING;
    if (dm_game == 0) {
        ai_calls.start_game();
        return;
    }
    object* p = Sprite_Or_Null(ply_id);
    if (!p) return;
    for (int k = 0; k < INV_SLOTS; ++k) Empty_Slot(k);
    current_weapon = -1;
    reloading = false;
    // One of the scene's first seven points, of those it has.
    int choices = no_points < 7 ? no_points : 7;
    if (choices > 0) {
        const a_point& at = points[Game_Rand() % choices];
        p->x = at.x;
        p->y = at.y;
    }
    ai_calls.calculate_stats();
    p->score = PLY_VITALITY;
    p->grab_switch = true;
    p->turn_off = false;
    p->priority = 2;
    p->mouseover = false;
    Reposition_Unit(ply_id);
    ShotIdle(ply_id);
    render_bg = (float)(now + 50);
    ping_respawn = true;
    // ping_respawn and its uid tell the peers of the respawn.
    ping_respawn_uid = ai_calls.getuidrange(NET_PLAYER, net_msg::NET_MSG_RESPAWN);
    lock_player = false;
    ply_dead = false;
    old_health = player_health = PLY_VITALITY;
    ai_calls.calculate_lifebar();
    if (hud_index::HUD_HEALTH < hud_no_sprites) hud[hud_index::HUD_HEALTH].alpha = 1;
    ai_calls.display_message(ply_id, message_id::MSG_MULTIDEATH);
}

void Target_Blink() {
    // The target's alpha toggles every 50 ms until target_flash_mtimer passes, then it is left
    // visible and flash_on is cleared. A sprite with its own flash_target or dflash_timer is left
    // alone, and flash_on is kept. An effect toggles between 1 and 0.01.
    if (Combined_Is_Sprite(flash_on)) {
        object* s = Sprite_Or_Null(flash_on);
        if (!s) {
            flash_on = -1;
            return;
        }
        if (s->flash_target || s->dflash_timer != 0) return;
        if (Passed(target_flash_timer)) {
            s->alpha = s->alpha != 0 ? 0.0f : 1.0f;
            target_flash_timer = now + 50;
        }
        if (Passed(target_flash_mtimer)) {
            s->alpha = 1;
            flash_on = -1;
        }
    } else if (Combined_Is_Fx(flash_on)) {
        int i = Combined_Fx_Index(flash_on);
        if (!Valid_Fx(i)) {
            flash_on = -1;
            return;
        }
        object& e = Fx[i];
        if (Passed(target_flash_timer)) {
            e.alpha = e.alpha == 1.0f ? 0.01f : 1.0f;
            target_flash_timer = now + 50;
        }
        if (Passed(target_flash_mtimer)) {
            e.alpha = 1;
            flash_on = -1;
        }
    }
}

// Resets each period's deadline after the unit loop, so steps keyed to it run once per period:
// crouch 50 ms, range 250 ms, follow 750 ms (even outside walk mode), check 500 ms. A passed check
// with no alert clears the noise maker and the alert guy.
void Loop_Timers(bool walk) {
    if (walk && Passed(crouch_timer)) crouch_timer = now + 50;
    if (walk && Passed(range_timer)) range_timer = now + 250;
    if (Passed(follow_timer)) follow_timer = now + 750;
    if (walk && Passed(check_timer)) {
        check_timer = now + 500;
        if (!alert_enemies) {
            noise_maker = 0;
            alert_guy = -1;
        }
    }
}

// ---- The unit loop -------------------------------------------------------------

void Unit_Loop(int f_rate) {
    // crouch_due is read once before the loop, so every unit in the pass sees the same answer.
    // Entries of player_list that name no sprite are skipped.
    const bool walk = Walk_Mode();
    const bool crouch_due = Passed(crouch_timer);
    // The indexes are rebuilt before any unit steps; effects added during the loop join them as
    // they are queried.
    Index_Begin_Pass();
    for (int i = 0; i < player_counter && i < PLAYER_LIST_MAX; ++i) {
        const int u = player_list[i];
        object* o = Sprite_Or_Null(u);
        if (!o) continue;
        const bool unit = o->type == object_kind::UNT;
        if (Level == level_id::LVL_TOWN && unit) Check_Ladder(u);                // a
        if (unit && crouch_due) Run_Mud_Check(u);                                // b
        ai_calls.sleep_sprites(u);                                               // c
        if (walk) {
            Scenery_Lights(u);                                                   // d
            Scenery_Creatures(u);                                                // e
            Scenery_Fire_And_Gas(u, f_rate);                                     // f
        }
        Scenery_Pose_End(u);                                                     // g
        Unit_Turning(u, f_rate);                                                 // h
        Scenery_Objects(u, f_rate);                                              // i
        Unit_Modes(u);                                                           // j
        // In a LAN game only the local side's units take these steps.
        if (walk && unit && (!lan_game || o->linked_sprite == player_type)) Unit_Local_Steps(u, f_rate);  // k..v
    }
}

}  // namespace

void AI(int f_rate) {
    if (!sprite) return;
    now = TimerNow();
    // f_rate is at least 1.
    if (f_rate < 1) f_rate = 1;
    const bool play = In_Play();
    const bool walk = Walk_Mode();
    object* p = Sprite_Or_Null(ply_id);

    if (play) {
        if (walk) Run_Legs();
        if (walk && p && Sprite_Or_Null(ply_legs_id)) {
            // MOVING_BACKWARDS is set when the player's destination lies outside the sight of his
            // facing angle.
            float a = std::atan2(p->end_y - Box_Centre_Y(*p), p->end_x - Box_Centre_X(*p));
            MOVING_BACKWARDS = !Is_Guy_In_Sight(p->angle, a);
        }
        Match_Steps();
        // Fetched again because Match_Steps may have changed the player.
        p = Sprite_Or_Null(ply_id);
        if (walk) {
            object* b = Sprite_Or_Null(p1_buddy);
            if (b) buddy_health = b->score;
        }
        if (walk && p) Camera_Follow(f_rate);
        if (walk) Walk_Upkeep(f_rate);
        if (p && walk && !lock_player && !ply_dead) {
            int s = p->status;
            if (s == STATUS_WALK || s == STATUS_FIRE || s == STATUS_KNIFE || s == STATUS_ALERT || s == STATUS_THROW)
                ai_calls.do_player_accel(f_rate);
        }
        if (!ply_dead && walk && Passed(fade_timer)) ai_calls.medal_check();
        Tunnel_Change();
        no_lights_on = 0;
        Get_Closest_Node(0);
        ai_calls.mission_conditions(now, false);
        if (Passed(crouch_timer) && walk) {
            if (!lock_player && !ply_dead && p) Check_Crouch(ply_id);
            if (!ply_dead && Sprite_Or_Null(p1_buddy)) Check_Crouch(p1_buddy);
        }
        if (p) Grenade_Throw();
        Reload_Completion();
        run_angle_check = false;
        // The angle check is flagged every 15 ms; group commands run on it only outside LAN games.
        if (Passed(angle_timer)) {
            angle_timer = now + 15;
            run_angle_check = true;
            if (!lan_game) Group_Command();
        }
        if (walk) {
            Explosion_Chain();
            Cull_Far_Projectiles();
            Step_Statistics();
        }
        Off_Screen_Spawning();
        // After 0.03 of travel the follow point becomes the player's box centre, or -1 when no
        // player is controlled.
        if (distance_traveled >= 0.03f) {
            follow_x = follow_y = -1;
            object* q = Sprite_Or_Null(ply_id);
            if (q && player_type == 0) {
                follow_x = Box_Centre_X(*q);
                follow_y = Box_Centre_Y(*q);
            }
        }
        Camera_Pan(f_rate);
        Expire_Points();
        light_count = 0;
        // In walk mode Loop_Timers, at the end of this same pass, sets noise_maker back to 0. So
        // the 2 is seen only by this pass's unit loop.
        if (Passed(check_timer) && alert_enemies) {
            alert_enemies = false;
            noise_maker = 2;
            alert_guy = -1;
        }
        draw_light_count = 0;
        Unit_Loop(f_rate);

        if (walk) Respawn_After_Death();
        Target_Blink();
    }
    // Runs even when not in play, so the timers keep moving.
    Loop_Timers(walk);
}
