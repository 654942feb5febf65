// Man_Shot, second half: what a hit means once the health is known. A unit
// gives up or dies; the killer earns experience; bodies drop loot; crates,
// barrels, vehicles, tunnels and doors break; a unit that lives flinches.
#include <initializer_list>

#include "world/state_game.h"
#include "world/state_scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/combat_local.h"
#include "world/mission_table.h"

using namespace unit_type;
using namespace unit_status;
using namespace bullet_kind;
using namespace attack_code;
using namespace hit_zone;
using namespace drop_kind;
using namespace fx_state;

// Rank 0 and below give nothing; a rank 2 shotgun unit gives 12+10 = 22, a rank 4 chief 20+5 = 25.
int Kill_Experience(int rank, int kind) {
    int xp = rank >= 4 ? 20 : rank == 3 ? 15 : rank == 2 ? 12 : rank == 1 ? 8 : 0;
    if (kind == CHIEF || kind == SHIELD) xp += 5;
    if (kind == UNIT_SHOTGUN || kind == UNIT_MACHINE || kind == UNIT_GUARD) xp += 10;
    return xp;
}

namespace {

bool Fire_Or_Gas(int bullet) { return bullet == BULLET_BURN || bullet == BULLET_FIRE_ROUND || bullet == BULLET_GAS; }
bool Is_Gull(int kind) { return kind == SEAGULL || kind == SEAGULL2; }
bool One_Of(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (v == x) return true;
    return false;
}

// flash_no_count is a single global and restarts with each new death blink.
void Death_Blink(object& v) {
    v.dflash_timer = 1;
    v.death_flash = true;
    flash_no_count = 0;
}

void Show_Health_Bar(int victim) {
    hud_target_health = victim;
    // Same 1.5 s window as the shot report in Man_Shot.
    hud_target_health_timer = Combat_Now() + 1500;
}

// A picture of the given animation over a point, played once.
void Burst(float x, float y, float w, float z, int anim, float bw, float bh, float width, float height, int priority) {
    fx_request r;
    r.x = x, r.y = y, r.w = w, r.z = z;
    r.anim = anim;
    r.box_width = bw, r.box_height = bh, r.width = width, r.height = height;
    r.priority = priority;
    New_FX(r);
}

void Free_Cell_Under(int victim) {
    int cell = Unit_Cell(victim);
    // Negative cells are skipped, leaving map_col untouched.
    if (cell >= 0) map_col[cell] = Vacated_Code(cell);
}

bool Knock_Back_Allowed(const object& v) {
    // Mortars and turret-mounted bombers are never pushed by a killing hit.
    return v.sector != UNIT_MORTAR && !(v.sector == BOMBER && v.onDeath_action == movable_kind::TURRET);
}

void Kill_Rewards(const hit_context& hit, const object& v) {
    const int xp = Kill_Experience(v.rank, v.sector);
    const int a = hit.guy_shooting;
    // Rewards are given only when player_type is 0 and someone made the kill; attackers other than
    // the buddy or the local player earn nothing.
    if (player_type != 0 || a == -1) return;
    if (a == p1_buddy) {
        combat_calls.calculate_exp(p1_buddy, xp);
        // The other partner gets three quarters, rounded up: of 22 points, 22-5 = 17.
        if (ply_id != -1) combat_calls.calculate_exp(ply_id, xp - xp / 4);
        if (st_buddy_kills > 0) {
            combat_calls.calculate_health(st_buddy_kills, false, p1_buddy);
            combat_calls.calculate_lifebar();
        }
    } else if (a == ply_id) {
        combat_calls.calculate_exp(ply_id, xp);
        if (Sprite_At(p1_buddy)) combat_calls.calculate_exp(p1_buddy, xp - xp / 4);
        if (hit.guy_status == STATUS_KNIFE) player_knife_count += 1;
        player_kill_count += 1;
        // st_kill restores that much health on each kill and sets bump_player for 100 ms.
        if (st_kill > 0) {
            combat_calls.calculate_health(st_kill, false, ply_id);
            combat_calls.calculate_lifebar();
            bump_player = true;
            bump_player_timer = Combat_Now() + 100;
        }
        if (v.sector == DOG) player_dog_kill_count += 1;
        if (One_Of(Level, {2, 23, 61, 62})) {
            if (v.sector == GUNNER) player_soldier_kill_count += 1;
            if (v.sector == CHIEF) player_chief_kill_count += 1;
            if (v.sector == UNIT_MORTAR1) player_mortar_kill_count += 1;
        }
        if (Level == level_id::LVL_FARMS) {
            if (v.sector == GUNNER) player_scout_kill_count += 1;
            if (v.sector == CHIEF) player_ss_kill_count += 1;
        }
        player_msg_count += 1;
        // The message appears when the count passes 5, and the count then restarts at 0.
        if (player_msg_count > 5) {
            combat_calls.display_message(ply_id, v.sector == MONKEY ? message_id::MSG_KILLMONKEY : message_id::RESCUE);
            player_msg_count = 0;
        }
    }
}

void Unit_Dies(const hit_context& hit, object& v) {
    const int victim = hit.guy_shot, attacker = hit.guy_shooting;
    const bool knife = hit.guy_status == STATUS_KNIFE;
    const int now = Combat_Now();
    // With dm_game 2, kills of the local player by p1_id are counted; with dm_game 1, kills of any
    // player sprite by p2_id to p4_id are counted.
    if (dm_game == 2 && attacker == p1_id && attacker != -1 && victim == ply_id) client_p1_kills += 1;
    if (dm_game == 1 && Is_Player_Sprite(victim)) {
        if (attacker != -1 && attacker == p2_id) p2_kills += 1;
        if (attacker != -1 && attacker == p3_id) p3_kills += 1;
        if (attacker != -1 && attacker == p4_id) p4_kills += 1;
    }
    // Each rescue unit that dies raises fail_condition by one.
    if (v.sector == UNIT_RESCUE) fail_condition += 1;
    // Blast, burn and fire-round deaths are recorded as DEATH_BLAST, all others as DEATH_SHOT.
    v.grenaded = death_kind::DEATH_SHOT;
    if (hit.guy_status == SHOT_BLAST || hit.bullet_type == BULLET_BURN || hit.bullet_type == BULLET_FIRE_ROUND)
        v.grenaded = death_kind::DEATH_BLAST;
    if (v.sector == UNIT_MORTAR1 && attacker != -1 && attacker == ply_id) {
        v.grenaded = death_kind::DEATH_BLAST;
        // A mortar unit killed by the player sets off a shell at (x + width/2, y) that is credited
        // to no one.
        Shell_Landed(v.x + v.width / 2, v.y, -1, hit.f_rate, blast_kind::BLAST_STANDARD);
    }
    if (attacker != -1 && attacker == ply_id && !knife && has_pistol_equipped && st_fire_rounds > 0)
        Burst(v.x, v.y - 0.0001f, v.x, v.y - 0.0001f, 47, v.width, v.height, v.width, v.height, 2);
    v.status = STATUS_DYING;
    if (!knife) Make_Noise(3, Box_Centre_X(v), Box_Centre_Y(v));
    if (v.sector == BOX) {
        smash1_sfx = true;
        Create_Gibs_Effect(victim, false);
    }
    // A dying unit can be knocked back here, again after a knife kill and again below; each call
    // checks its own conditions.
    if (attacker != -1 && Knock_Back_Allowed(v)) Knock_Back(attacker, victim, hit.f_rate);
    // ply_buddy_dead makes this lifebar update happen once per buddy death.
    if (player_type == 0 && victim == p1_buddy && !ply_buddy_dead) {
        combat_calls.calculate_lifebar();
        ply_buddy_dead = true;
    }
    Death_Blink(v);
    if (knife && attacker != -1) {
        Create_Gibs_Effect(victim, false);
        Net_Sound(net_sound::NET_SOUND_SPLATTER, -1.0f, -1.0f);
        splatted_sfx = true;
        Burst(v.x, v.y - 0.0001f, v.x, v.y - 0.0001f, 59, v.width, v.height, v.width, v.height, 2);
        if (victim != ply_id && Knock_Back_Allowed(v)) Knock_Back(attacker, victim, hit.f_rate);
        v.splatted = true;
    }
    if (in_dungeon && v.linked_sprite != player_type) {
        enemy_count -= 1;
        if (Level == level_id::LVL_CELLAR) cellar_kill_count += 1;
        // In episode 3, scenes 5 to 7, while global_objective[scene-5] is unmet, a message appears
        // as the enemy count falls to 15, 10 and 5.
        if (episode == 3 && scene >= 5 && scene <= 7 && !global_objective[scene - 5] &&
            (enemy_count == 15 || enemy_count == 10 || enemy_count == 5))
            combat_calls.display_message(ply_id, message_id::SIGHT);
    }
    v.all_timer = now + 1000;
    Free_Cell_Under(victim);
    if (victim != ply_id && victim != p1_buddy && attacker != p1_buddy && v.sector != UNIT_MORTAR &&
        (v.sector != BOMBER || v.onDeath_action == movable_kind::MOVABLE))
        Knock_Back(attacker, victim, hit.f_rate);
    Kill_Rewards(hit, v);
    // Loot drops only from units that are off ladders, are not player sprites and are not hunting.
    // Shotgun units, chiefs and machine gunners drop food instead of the enemy drop; guards,
    // monkeys and dogs drop nothing.
    if (!v.on_ladder && !Is_Player_Sprite(victim) && v.sector_action != ai_type::AI_HUNT) {
        if (!One_Of(v.sector, {UNIT_SHOTGUN, UNIT_MACHINE, UNIT_GUARD, CHIEF, MONKEY, DOG}))
            combat_calls.spawn_pickup(victim, DROP_ENEMY);
        if (One_Of(v.sector, {UNIT_SHOTGUN, CHIEF, UNIT_MACHINE})) combat_calls.spawn_pickup(victim, DROP_FOOD);
    }
    v.type = object_kind::UNT;
    if (!knife && !One_Of(v.sector, {UNIT_SKELETON, UNIT_BIRD, UNIT_SHARK, UNIT_DEAD_CHIEF, BOMBER, MONKEY, DOG, UNIT_BOSS})) {
        step_sfx = true;
        Net_Sound(net_sound::NET_SOUND_GARGLE, -1.0f, -1.0f);
    }
    if (!knife && v.sector == BOMBER && (v.onDeath_action == 0 || v.onDeath_action == 1)) step_sfx = true;
    if (v.sector == UNIT_BIRD) crow1_sfx = true;
    if (One_Of(v.sector, {UNIT_SHARK, UNIT_SKELETON, UNIT_DEAD_CHIEF})) destroy_sfx = true;
    if (!knife && v.sector == MONKEY) monkey_sfx = true;
    if (!knife && v.sector == DOG) dogdie_sfx = true;
    // Mortars and turret or tank-top bombers also explode with a burst of animation 37.
    if (v.sector == UNIT_MORTAR ||
        (v.sector == BOMBER && (v.onDeath_action == movable_kind::TURRET || v.onDeath_action == movable_kind::TANK_TOP))) {
        Burst(v.x - 0.1f, v.y - 0.1f, v.x, v.y, 37, 0.1f, 0.1f, 0.4f, 0.6f, 1);
        destroy_sfx = true;
    }
}

void Unit_Falls(const hit_context& hit, object& v) {
    const int victim = hit.guy_shot;
    const int now = Combat_Now();
    // The local player's death sets GAME_PLAYER_DEAD, marks the player dead and schedules the map
    // reset 4 s ahead.
    if (victim == ply_id && player_type == 0) {
        game_condition = game_condition_code::GAME_PLAYER_DEAD;
        ply_dead = true;
        reset_map_timer = now + 4000;
        combat_calls.calculate_lifebar();
        Record_Ride_Back();
    }
    // Only units go on to surrender or die; bags and doors have their own calls in
    // Man_Shot_Consequences.
    if (v.type != object_kind::UNT) return;
    // An r of 0 lets the unit surrender, which is an even draw at first. A blast, a player's head
    // shot or a ladder forces death, and later lines win, so a shotgun unit always gets the chance
    // unless it is on a ladder.
    int r = Combat_Rand() % 2;
    if (hit.guy_status == SHOT_BLAST || hit.guy_status == SHOT_BLAST_VEHICLE) r = 1;
    bool by_player = hit.guy_shooting != -1 && (hit.guy_shooting == ply_id || Is_Player_Sprite(hit.guy_shooting));
    if (by_player && hit.zone == TARGET_HEAD) r = 1;
    if (v.sector == UNIT_SHOTGUN) r = 0;
    if (v.on_ladder) r = 1;
    // mercy is set on surrender, so a unit that has already given up dies the next time it falls;
    // surrender is also off whenever the player has a rifle equipped.
    const bool surrender = r == 0 && hit.guy_status != STATUS_KNIFE && hit.guy_status != STATUS_THROW && !v.mercy &&
                           victim != ply_id && victim != p1_buddy &&
                           !One_Of(v.sector, {UNIT_BIRD, MONKEY, DOG, BOX, UNIT_RESCUE, UNIT_BOSS}) &&
                           !(v.sector == BOMBER && v.onDeath_action == movable_kind::TURRET) && !has_rifle_equipped;
    if (surrender) {
        v.status = STATUS_MERCY;
        if (!One_Of(v.sector, {UNIT_SKELETON, UNIT_DEAD_CHIEF, UNIT_RESCUE, UNIT_SHARK, MONKEY, DOG, BOX}) &&
            !One_Of(Level, {97, 98, 99}))
            combat_calls.display_message(victim, message_id::MERCY);
        v.all_timer = now + 6000;
        // Health 1 and status MERCY make Man_Shot_Consequences skip the hit reaction for this same
        // hit.
        v.score = 1;
        v.mercy = true;
        if (!One_Of(v.sector, {UNIT_SKELETON, UNIT_BIRD, UNIT_SHARK, MONKEY, DOG, BOX, UNIT_DEAD_CHIEF})) {
            wound_sfx = true;
            Net_Sound(net_sound::NET_SOUND_WOUND, -1.0f, -1.0f);
        }
        if (v.sector == UNIT_BIRD) crow2_sfx = true;
    } else {
        Unit_Dies(hit, v);
    }
    v.moving = false;
    if (victim == ply_id && player_type == 0) v.end_x = v.end_y = -1.0f;
}

// The broken tunnel becomes a LAD object and joins trigger_list; each FLAGS row whose episode,
// scene and sprite all match sets that row's global_objects entry.
void Tunnel_Becomes_Exit(int victim, object& v) {
    v.type = object_kind::LAD;
    v.priority = 5;
    v.linked_sprite = 0;
    v.sector = 31;
    v.onCreate = 0;
    LIST_APPEND(trigger_list, trigger_counter, victim);
    if (ply_id != -1) combat_calls.display_message(ply_id, message_id::MSG_TUNNEL1);
    struct flag {
        int ep, sc, sprite, global;
    };
    static const flag FLAGS[] = {{3, 3, 191, 3},  {3, 3, 190, 16}, {3, 3, 28, 13},  {3, 3, 33, 14},
                                 {2, 13, 111, 40}, {2, 13, 112, 41}, {2, 2, 379, 43}, {2, 8, 8, 42},
                                 {2, 9, 294, 46},  {2, 9, 293, 47},  {2, 1, 241, 48}, {2, 1, 302, 49}};
    for (const flag& f : FLAGS)
        if (episode == f.ep && scene == f.sc && victim == f.sprite) global_objects[f.global] = 1;
}

void Object_Hit(const hit_context& hit, object& v) {
    const int victim = hit.guy_shot, attacker = hit.guy_shooting;
    const int now = Combat_Now();
    const int kind = v.sector;
    v.training = true;
    v.reload_timer = now + 100;
    const bool local_player = ply_id != -1;
    // The health bar shows for the local player's hits, or for any hit when dm_game is 0, but
    // never for signposts or gulls.
    if (local_player && (attacker == ply_id || dm_game == 0) && kind != SIGNPOST && !Is_Gull(kind)) Show_Health_Bar(victim);
    const int zone = targeted;
    if (local_player && noise_type != 2) Make_Noise(1, Box_Centre_X(v), Box_Centre_Y(v));
    // A survivor only plays its hit animation (a cow loops it), and armour shows it only when the
    // hit got through: the armour head on a head, foot or knife hit, full armour only to a knife,
    // and turrets and tanks never.
    if (v.score >= 1) {
        if (kind == UNIT_ARMOUR_TURRET || kind == UNIT_ARMOUR_TANK) return;
        if (kind == UNIT_ARMOUR_HEAD && !(zone == TARGET_HEAD || zone == TARGET_FOOT || hit.guy_status == STATUS_KNIFE)) return;
        if (kind == UNIT_ARMOUR_FULL && hit.guy_status != STATUS_KNIFE) return;
        if (kind == COW) {
            cow_sfx = true;
            Set_Sprite(victim, v.base_anim + 1, anim_mode::ANIM_LOOP, 0, true);
            return;
        }
        Set_Sprite(victim, v.base_anim + 1, anim_mode::ANIM_ONCE, 0, true);
        return;
    }
    // Destroyed. Whoever destroyed it is credited with what it sets off.
    const int credited = attacker;
    // Destroying an object earns the player 2 points; on the training level, each one except
    // signposts also counts toward success_condition and earns 10 more.
    if (attacker != -1 && attacker == ply_id && player_type == 0) combat_calls.calculate_exp(ply_id, 2);
    if (Level == level_id::LVL_TRAINING && kind != SIGNPOST) {
        success_condition += 1;
        if (ply_id != -1) combat_calls.calculate_exp(ply_id, 10);
    }
    if (Level == level_id::LVL_TRENCH_A || Level == level_id::LVL_TRENCH_B || (kind == SIGNPOST && v.sector_action == 4))
        v.priority = 3;
    // Tanks and gulls keep their collision; every other destroyed object has its collision
    // rebuilt.
    if (kind != UNIT_ARMOUR_TANK && !Is_Gull(kind)) combat_calls.generate_object_collision(victim, true);
    v.score = 0;
    v.grab_switch = false;
    Death_Blink(v);
    if (kind == UNIT_ARMOUR_TURRET || kind == UNIT_ARMOUR_TANK) {
        float cx = Box_Centre_X(v), cy = Box_Centre_Y(v);
        Burst(cx - 0.2f, cy - 0.2f, cx, cy, 37, 0.4f, 0.4f, 0.4f, 0.4f, 1);
        Set_Sprite(victim, v.base_anim + 1, anim_mode::ANIM_ONCE_HOLD, 0, true);
        if (kind == UNIT_ARMOUR_TANK) {
            // A destroyed tank lands two standard shells on its centre, both credited to the
            // attacker.
            Shell_Landed(v.x + v.width / 2, v.y + v.height / 2, credited, hit.f_rate, blast_kind::BLAST_STANDARD);
            Shell_Landed(v.x + v.width / 2, v.y + v.height / 2, credited, hit.f_rate, blast_kind::BLAST_STANDARD);
        } else {
            v.priority = 3;
        }
        return;
    }
    if (Is_Gull(kind) || (kind == SIGNPOST && v.sector_action == 4))
        Set_Sprite(victim, v.base_anim + 1, anim_mode::ANIM_ONCE_HOLD, 0, true);
    else
        Set_Sprite(victim, v.base_anim + 2, anim_mode::ANIM_ONCE_HOLD, 0, true);
    // A barrel explodes from (x + width/2, y), with the barrel blast for big barrels, and stops
    // there without gibs.
    if (kind == UNIT_BARREL) {
        bool big = v.onDeath_action == barrel_kind::BARREL_BIG;
        if (v.onDeath_action != movable_kind::TANK_TOP) v.priority = 3;
        Shell_Landed(v.x + v.width / 2, v.y, credited, hit.f_rate,
                     big ? blast_kind::BLAST_BARREL : blast_kind::BLAST_STANDARD);
        return;
    }
    if (v.rank == 4) splatted_sfx = true;
    if (!Is_Gull(kind) && kind != COW) {
        if (v.rank != 4) destroy_sfx = true;
        Create_Crate_Effect(victim);
        Create_Gibs_Effect(victim, false);
    }
    if (Is_Gull(kind)) {
        crow_kill_count += 1;
        // The village's crow medal keeps a count of its own.
        if (Level == level_id::LVL_VILLAGE) village_crow_kill_count += 1;
        crow2_sfx = true;
    }
    if (kind == COW) {
        cow_sfx = true;
        if (Level == level_id::LVL_FARMS) cow_kill_count += 1;
    }
    if (kind == TUNNEL) Tunnel_Becomes_Exit(victim, v);
}

// The chest of these scenes holds the scene's valuable, once.
struct apple_scene {
    int episode, scene, flag, valuable;
};
constexpr apple_scene APPLE_SCENES[] = {{3, 5, 21, 14},  {3, 27, 73, 11}, {3, 13, 75, 15}, {3, 41, 74, 13},
                                        {2, 1, 76, 19},  {3, 6, 22, 12},  {3, 28, 77, 21}, {3, 29, 79, 27},
                                        {2, 9, 78, 22},  {3, 7, 23, 10},  {3, 16, 15, 8},  {3, 18, 26, 9},
                                        {3, 23, 24, 25}};

// Picks the nearest active room or general spawn point within Node_Distance 2 of the broken object
// and disables it so it fires once. A general point calls spawn_a_guy with SPAWN_GENERAL_SQUAD, a
// room point with a draw of 1 to 3, or not at all on a draw of 0.
void Ambush(const object& d) {
    float cx = Box_Centre_X(d), cy = Box_Centre_Y(d);
    int best = -1;
    float best_d = 2.0f;
    for (int k = 0; k < no_points && k < MAX_POINTS; ++k) {
        const a_point& p = points[k];
        if (!p.active || !One_Of(p.c1, {point_type::ROOM_PNT, point_type::ROOM1_PNT, point_type::GENERAL_PNT})) continue;
        float dist = Node_Distance(cx, cy, p.x, p.y);
        if (dist < best_d) best = k, best_d = dist;
    }
    if (best < 0) return;
    points[best].active = false;
    int n = points[best].c1 == point_type::GENERAL_PNT ? spawn_count::SPAWN_GENERAL_SQUAD : Combat_Rand() % 4;
    if (n != 0) combat_calls.spawn_a_guy(n, best, false, 0);
}

void Door_Breaks(const hit_context& hit, object& d) {
    using namespace door_type;
    const int victim = hit.guy_shot;
    const int type = d.sector_action;
    Death_Blink(d);
    const bool tree = type == TYPE_TREE || type == TYPE_GOLDTREE;
    if (tree) {
        // Trees keep score 1 and their grab_switch, so they stay standing and can be struck again.
        d.score = 1;
    } else {
        Set_Sprite(victim, d.anim + 1, anim_mode::ANIM_ONCE, 0, false);
        int c, r;
        if (World_Column_Row(Box_Centre_X(d), Box_Centre_Y(d), c, r)) {
            int cells[2] = {Cell_Index(c, r), -1};
            // A double door also frees the cell one row on and one column right for DOUBLE, or one
            // column left for DOUBLE_BACK.
            if (type == DOUBLE) cells[1] = Cell_Index(c + 1, r + 1);
            if (type == DOUBLE_BACK) cells[1] = Cell_Index(c - 1, r + 1);
            for (int cell : cells)
                if (cell >= 0) map_col[cell] = cell_code::CELL_FREE;
        }
        // Priority 3 with grab_switch off keeps Man_Shot_Consequences from breaking it again.
        d.score = 0;
        d.priority = 3;
        d.grab_switch = false;
        smash1_sfx = true;
        if (hit.guy_shooting != -1 && hit.guy_shooting == ply_id && player_type == 0) combat_calls.calculate_exp(ply_id, 2);
        Burst(d.x, d.y, d.x, d.y, 87, d.width, d.height, d.width, d.height, 2);
        Create_Gibs_Effect(victim, false);
    }
    auto drop = [&](int kind) { combat_calls.spawn_pickup(victim, kind); };
    bool container = false;
    switch (type) {
        case TYPE_TREE:
            drop(DROP_APPLE);
            drop(DROP_APPLE);
            mouseleft = mouseheld = false;
            break;
        case DOUBLE:
        case DOUBLE_BACK:
        case TYPE_SINGLE_DOOR:
            Create_Crate_Effect(victim);
            if (Level == level_id::LVL_VILLAGE) doors_kill_count += 1;
            if (type == DOUBLE_BACK && Level == level_id::LVL_FARMS) gate_kill_count += 1;
            break;
        case TYPE_GOLDTREE:
            // A gold tree drops only while it shows its base animation, then switches to
            // base_anim-2, so later hits yield nothing.
            if (d.anim == d.base_anim) {
                drop(DROP_GOLD_TREE);
                mouseleft = mouseheld = false;
                Set_Sprite(victim, d.base_anim - 2, anim_mode::ANIM_LOOP, 0, false);
                // On the orchard level, trees 10 to 12 set global_objects 4 to 6; tree 11 sets 5.
                if (Level == level_id::LVL_ORCHARD && victim >= 10 && victim <= 12) global_objects[victim - 6] = 1;
            }
            break;
        case CHEST:
            container = true;
            drop(DROP_GOLD_CROWN);
            global_objects[0] = 1;
            break;
        case TYPE_APPLE:
            container = true;
            for (const apple_scene& s : APPLE_SCENES)
                if (episode == s.episode && scene == s.scene && !global_objects[s.flag]) {
                    d.linked_sprite = s.valuable;
                    drop(DROP_LINKED_VALUABLE);
                    global_objects[s.flag] = 1;
                }
            break;
        case TYPE_AMMO: container = true, drop(DROP_AMMO); break;
        case TYPE_GRENADE: container = true, drop(DROP_GRENADE); break;
        case TYPE_SUBMARINE: container = true, drop(DROP_PISTOL_AMMO); break;
        case TYPE_AMMO_RIFLE:
        case BARREL:
            container = true;
            player_crate_count += 1;
            // These kinds raise player_crate_count before the drop, so every 15th container
            // opened, counting all kinds, showers gold: a count of 14 becomes 15 here and drops
            // DROP_GOLD_SHOWER.
            drop(player_crate_count % 15 == 0 ? DROP_GOLD_SHOWER : DROP_CRATE);
            break;
        case DOCK: container = true, drop(DROP_SHELLS); break;
        case HEALTH: container = true, drop(DROP_HEALTH_KIT); break;
        case TYPE_SPARE_A:
        case TYPE_SPARE_B:
        case TYPE_SPARE_C: {
            container = true;
            int part = type - TYPE_SPARE_A;
            // Spare parts A, B and C map by offset to the matching valuable and drop. A part
            // already held is not dropped again, and part A shows the delivery message in any
            // case.
            if (!combat_calls.has_this_item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_SPARE_PARTS_A + part)) {
                drop(DROP_SPARE_PARTS_A + part);
                combat_calls.display_message(ply_id, message_id::MSG_DELIVER);
            }
            if (type == TYPE_SPARE_A) combat_calls.display_message(ply_id, message_id::MSG_DELIVER);
            break;
        }
        default: break;
    }
    if (container) {
        d.priority = 3;
        // The other containers are counted here, so each container adds one to player_crate_count.
        if (type != TYPE_AMMO_RIFLE && type != BARREL) player_crate_count += 1;
        Create_Crate_Effect(victim);
    }
    // Breaking anything but a BARREL, CHEST or DOCK type whose rank is spawn_switch::ON can set
    // off an ambush.
    if (type != BARREL && type != CHEST && type != DOCK && d.rank == spawn_switch::ON) Ambush(d);
}

void Hit_Reaction(const hit_context& hit, object& v) {
    const int victim = hit.guy_shot, attacker = hit.guy_shooting;
    const bool ladder = v.on_ladder;
    const bool local_player = ply_id != -1;
    const bool fire = Fire_Or_Gas(hit.bullet_type);
    const bool steady = v.sector == UNIT_SHOTGUN || v.sector == UNIT_MACHINE || v.sector == UNIT_GUARD;
    const int now = Combat_Now();
    // Shotgun units, machine gunners and guards skip the STATUS_HIT flinch; for them only the
    // health bar shows, and not from fire or gas.
    if (local_player && !steady && !hit.blocked && v.status != STATUS_HIT) {
        if (!ladder && !fire) combat_calls.rank_timer(victim, STATUS_HIT);
        Show_Health_Bar(victim);
    } else if (steady && victim != ply_id && !fire) {
        Show_Health_Bar(victim);
    }
    // A posed unit wakes idle, with its ai_timer 500 ms ahead.
    if (v.status == STATUS_POSED) {
        v.anim_state = anim_mode::ANIM_STOP;
        v.status = STATUS_IDLE;
        v.moving = false;
        v.ai_timer = now + 500;
    }
    if (!fire && !steady && !hit.blocked && !ladder) v.status = STATUS_HIT;
    if (local_player && (attacker == ply_id || v.linked_sprite == player_type) && v.sector != UNIT_SKELETON &&
        v.sector != UNIT_DEAD_CHIEF)
        v.return_fire = true;
    if (player_type == 0 && (victim == ply_id || (victim == p1_buddy && !ply_buddy_dead))) combat_calls.calculate_lifebar();
    // A foot hit gives animals and boxes STATUS_HIT and other units STATUS_FOOTSHOT, unless the
    // player or buddy hit stands in water; a far shotgun also sets all_timer 500 ms ahead.
    if (!fire && local_player && !ladder && !hit.blocked && hit.zone == TARGET_FOOT) {
        bool in_water = (victim == ply_id && player_in_water) || (victim == p1_buddy && buddy_in_water);
        if (v.sector == MONKEY || v.sector == DOG || v.sector == BOX) {
            v.status = STATUS_HIT;
            combat_calls.rank_timer(victim, STATUS_HIT);
        } else if (!in_water) {
            v.status = STATUS_FOOTSHOT;
            combat_calls.rank_timer(victim, STATUS_FOOTSHOT);
            if (hit.bullet_type == BULLET_SHOTGUN_FAR) v.all_timer = now + 500;
        }
    }
    if (v.sector == UNIT_BIRD) crow2_sfx = true;
    if (v.sector == MONKEY) monkey_sfx = true;
    if (v.sector == DOG) dogdie_sfx = true;
    if (v.sector == BOX) destroy_sfx = true;
    if (hit.bullet_type == BULLET_GAS) {
        bool coughs = victim == ply_id ||
                      (!hit.blocked && v.type != object_kind::BAG &&
                       !One_Of(v.sector, {UNIT_BIRD, UNIT_SKELETON, UNIT_SHARK, UNIT_MORTAR, MONKEY, DOG, UNIT_DEAD_CHIEF}) &&
                       !(v.sector == BOMBER && v.onDeath_action == movable_kind::TURRET));
        if (coughs) cough_sfx = true;
    }
    emypain_sfx = true;
    const object* a = Sprite_At(attacker);
    // The victim turns to face its attacker's box centre and targets it, except after fire,
    // grenades, a ladder, a blocked hit or a self-hit, or when the victim is the local player.
    if (!fire && hit.bullet_type != BULLET_GRENADE && !ladder && victim != ply_id && a && attacker != victim &&
        !hit.blocked) {
        v.mov_x = v.end_x = Box_Centre_X(*a);
        v.mov_y = v.end_y = Box_Centre_Y(*a);
        v.turning = false;
        v.fire_target = attacker;
    }
}

}  // namespace

void Man_Shot_Consequences(const hit_context& hit) {
    object& v = sprite[hit.guy_shot];
    const bool destructible = v.type == object_kind::BAG || v.type == object_kind::DOR;
    const bool mortar_foot = v.sector == UNIT_MORTAR && targeted == TARGET_FOOT;
    // Death and destruction need a local hit on a unit with no health left, or on any bag or door,
    // that is not already down. The boss is left out of this path, and a mortar shot in the foot
    // is ignored.
    if (!hit.remote && !lock_player && v.sector != UNIT_BOSS && !mortar_foot && (v.score < 1 || destructible) &&
        !One_Of(v.status, {STATUS_DYING, STATUS_FALLEN, STATUS_CORPSE, STATUS_KNOCKED_DOWN}) && !v.building) {
        if (v.score < 1) Unit_Falls(hit, v);
        if (hit.guy_status == SHOT_SQUASH) drown_sfx = true;
        // Priority 3 marks an object that is already broken.
        if (v.type == object_kind::BAG && v.grab_switch && v.priority != 3) Object_Hit(hit, v);
        if (v.type == object_kind::DOR && v.grab_switch && v.priority != 3) Door_Breaks(hit, v);
        v.selected = false;
    }
    if (!lock_player && v.type == object_kind::UNT && v.score > 0 && v.status != STATUS_MERCY && !v.building &&
        !(v.sector == UNIT_MORTAR && targeted == TARGET_FOOT))
        Hit_Reaction(hit, v);
    // Stops the animation of every hit sprite except those on ladders, bags, doors, and the player
    // while lock_player is set.
    if (!v.on_ladder && !(lock_player && hit.guy_shot == ply_id) && v.type != object_kind::BAG &&
        v.type != object_kind::DOR)
        v.anim_state = anim_mode::ANIM_STOP;
}
