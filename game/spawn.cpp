// The loader's points pass (camera, patrols, map markers, sale pickups, rooms,
// barrels, default spawn), the snapshot restore and the creation of the
// player, the network players and the buddy.
#include <cstdio>

#include "ai/ai.h"
#include "world/state_game.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "game/scene_load.h"
#include "scene/scene_files.h"
#include "world/state_scripts.h"
#include "world/world.h"

namespace {

using namespace item_kind;
using namespace book_kind;

// Gates the stats, snapshot restore, player creation and HUD recalculation below.
bool Walk() { return game_mode == game_mode_code::walk; }

// Makes one draw out of four: rifle with value2 6, pistol with 12, helmet, or boots; helmet and
// boots leave value2 as the caller set it.
void Special_Sale(int& kind, int& value2) {
    switch (Game_Rand() % 4) {
        case 0: kind = ITEM_RIFLE; value2 = 6; break;
        case 1: kind = ITEM_PISTOL; value2 = 12; break;
        case 2: kind = ITEM_HELMET; break;
        default: kind = ITEM_BOOTS; break;
    }
}

// Places two sprites on the point: the GUNNER body unit and a legs sprite of kind NON with the
// given legs state and texture, both sharing linked and p_type.
void Create_Player_At(const a_point& p, int linked, int texture, int p_type, int legs_state, int legs_tex) {
    New_Sprite(p.x, p.y, p.x, p.y, 0, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.1f, 0.1f, 2, object_kind::UNT, 1, -1,
               0, unit_type::GUNNER, linked, texture, -1, -1.0f, p_type);
    New_Sprite(p.x, p.y, p.x, p.y, 0, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.1f, 0.1f, 2, object_kind::NON, 1, -1,
               0, legs_state, linked, legs_tex, -1, -1.0f, p_type);
}

}  // namespace

void Spawn_Sale_Pickup(int index, int type) {
    // An index that names no valid point places nothing.
    if (!Valid_Point(index)) return;
    int value = 0, value1 = 0, value2 = 0, kind = ITEM_NONE;
    bool draw_value = true;
    using namespace sale_kind;
    switch (type) {
        case SALE_CLOTHES: kind = ITEM_HELMET; break;
        case SALE_WEAPON: kind = ITEM_RIFLE; value2 = 6; break;
        case SALE_SPECIAL: Special_Sale(kind, value2); break;
        case SALE_BASIC: kind = ITEM_PISTOL; value2 = 12; break;
        // A missing grenade manual comes first; with the grenade manual owned but no pistol, the
        // pistol manual is sold; with both owned, it falls back to a special sale.
        case SALE_MANUAL:
            if (!has_grenade || !has_pistol) {
                kind = ITEM_BOOK;
                value = value1 = !has_grenade ? BOOK_GRENADE_MANUAL : BOOK_PISTOL_MANUAL;
                draw_value = false;
            } else {
                Special_Sale(kind, value2);
            }
            break;
        case SALE_SUPERMANUAL:
            if (!has_water) {
                kind = ITEM_BOOK;
                value = value1 = BOOK_SWIMMING_MANUAL;
                draw_value = false;
            } else {
                Special_Sale(kind, value2);
            }
            break;
        // A draw of 5 from 0..5 (one in six) gives a health kit; every other draw gives beans.
        case SALE_HEALTH: kind = Game_Rand() % 6 == 5 ? ITEM_HEALTH_KIT : ITEM_BEANS; break;
        case SALE_BOOTS: kind = ITEM_BOOTS; break;
        // An unknown type is still placed, as ITEM_NONE with value 0.
        default: draw_value = false; break;  // an empty item
    }
    // Books keep their book kind as value; every other item gets a value from Generate_Item.
    if (draw_value) value = Generate_Item(kind, 2);
    const a_point& p = points[index];
    New_FX(p.x, p.y, p.x, p.y, 13, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.1f, 0.1f, 0, fx_type::FX_SALE_ITEM, 1, value,
           kind, fx_state::FX_STATE_PLAIN, -1, 2, value1, value2);
}

// Runs only in play mode; it clears and refills the patrol and map-marker lists from the scene's
// points, then places or restores the player.
void Points_Pass_And_Spawn() {
    if (mode != editor_mode::PLAY_MODE) return;
    a_patrol_pnt = -1;
    ply_dead = false;
    for (int& v : patrol_list) v = -1;
    patrol_counter = 0;
    for (int& v : map_pnt_list) v = -1;
    map_pnt_counter = 0;
    if (Walk()) Calculate_Stats();

    // Clamps no_points so that the loop indexes points only within 0..MAX_POINTS.
    if (no_points < 0) no_points = 0;
    if (no_points > MAX_POINTS) no_points = MAX_POINTS;
    // A spawn from the request that names no point of this scene is the default.
    if (current_spawn != -1 && !Valid_Point(current_spawn)) current_spawn = -1;

    using namespace point_type;
    for (int i = 0; i < no_points; ++i) {
        a_point& p = points[i];
        int c1 = p.c1;
        // A later title point overwrites camera_point, and each title point lowers camY by 1.5.
        if (c1 == TITLE_PNT) {
            camera_point = i;
            camY -= 1.5f;
        } else if (c1 == PATROL_PNT) {
            LIST_APPEND(patrol_list, patrol_counter, i);
            // Ends as the last patrol point in point order.
            a_patrol_pnt = i;
        } else if ((c1 >= MAP_HQ_PNT && c1 <= MAP_M10_PNT) || c1 == GLOBAL_MAP_PNT || c1 == GLOBAL_SIDE_PNT) {
            LIST_APPEND(map_pnt_list, map_pnt_counter, i);
        } else if (c1 == PICKUP_PNT) {
            Spawn_Sale_Pickup(i, p.c2);
        } else if (c1 == ROOM_PNT || c1 == ROOM1_PNT) {
            p.active = true;
        } else if (c1 == CAM_P1) {
            // The first CAM_P1 point becomes the spawn only when no valid spawn was requested.
            if (current_spawn == -1) current_spawn = i;
        } else if (c1 == BARREL_PNT) {
            New_Sprite(p.x, p.y, p.x, p.y, 0, anim_mode::ANIM_ONCE, 0.1f, 0.1f, 0.1f, 0.1f, 2, object_kind::DOR, 1, -1,
                       0, -1, -1, 13, -1, -1.0f, sprite_role::ROLE_PLACED);
        }
    }

    bool restored = false;
    if (Walk()) {
        char path[64];
        Snapshot_Path(path, sizeof path, episode, scene);
        restored = LoadTemp(path);
        // A restored player is moved to the spawn point and set to idle, facing the point's c2;
        // when in_stats is set or there is no spawn point, it keeps its saved place.
        if (restored && Valid_Sprite(ply_id) && !in_stats && Valid_Point(current_spawn)) {
            object& o = sprite[ply_id];
            const a_point& p = points[current_spawn];
            o.x = o.mov_x = o.end_x = p.x;
            o.y = o.mov_y = o.end_y = p.y;
            o.moving = false;
            o.status = unit_status::STATUS_IDLE;
            o.mouseover = false;
            o.alpha = 1;
            o.factor = 1.15f;
            Reposition_Unit(ply_id);
            Convert_Dir_To_Angle(ply_id, p.c2);
            Run_Legs();
        }
    }

    Turn_On_Lights();
    for (int k = 0; k < player_counter && k < PLAYER_LIST_MAX; ++k) Sleep_Sprites(player_list[k]);

    if (Walk()) {
        // With neither a spawn point nor a snapshot, the scene runs with no player.
        if (current_spawn == -1) {
            if (!restored)
                std::fprintf(stderr, "scene %i/%i has no spawn point; no player is placed\n", episode, scene);
        } else {
            if (!restored) {
                if (dm_game == 0) {
                    Create_Player_At(points[current_spawn], 0, 15, sprite_role::ROLE_PLAYER1, unit_type::UNIT_LEGS1,
                                     35);
                } else {
                    static const int p_types[4] = {sprite_role::ROLE_PLAYER1, sprite_role::ROLE_PLAYER2,
                                                   sprite_role::ROLE_PLAYER3, sprite_role::ROLE_PLAYER4};
                    static const int legs_tex[4] = {43, 44, 45, 46};
                    // In a match, player k+1 spawns at point k and not at current_spawn; for
                    // example player 3 uses point 2 and legs texture 45.
                    for (int k = 0; k < MAX_PLAYERS; ++k) {
                        if (!Player_Active(k + 1)) continue;
                        if (!Valid_Point(k)) {
                            std::fprintf(stderr, "scene %i/%i has no spawn point %i for player %i\n", episode,
                                         scene, k, k + 1);
                            continue;
                        }
                        Create_Player_At(points[k], 1, 15, p_types[k], unit_type::UNIT_LEGS1 + k, legs_tex[k]);
                    }
                }
                Run_Legs();
            }
            bool camp = Is_Camp_Scene(episode, scene);
            // With has_buddy 2, a living buddy joins at the spawn point; a dead buddy returns only
            // in a camp scene, at point 0.
            if (has_buddy == 2 && !in_stats && (!ply_buddy_dead || camp)) {
                if (!ply_buddy_dead) Spawn_A_Guy(1, current_spawn, true, 0);
                else if (Valid_Point(0)) Spawn_A_Guy(1, 0, true, 0);
            }
            if (!restored) {
                if (Valid_Sprite(ply_id)) {
                    object& o = sprite[ply_id];
                    Convert_Dir_To_Angle(ply_id, points[current_spawn].c2);
                    if (o.id >= 0 && o.id < MAX_TEXTURES) o.fx_id = animation_fx[o.id];
                    o.factor = 1.15f;
                }
                // The spawn request is used up only for a newly created player; after a restore it
                // stays set.
                current_spawn = -1;
            }
        }
    }

    // Cleared only after every check above has read it.
    in_stats = false;
    if (episode == 2 && scene == 0) first_time_playing = false;
    if (Valid_Sprite(ply_id) && Walk()) {
        Calculate_Inventory();
        Calculate_Bullets();
        Calculate_Lifebar();
        Calculate_Stats();
        Reset_Hud_Stat();
    }
    // HUD face slots 0 and 1 are set only when player_type is 0; slot 2 is set for p2_id in every
    // case.
    if (player_type == 0) {
        if (Valid_Sprite(ply_id)) Hud_Face_Unit(ply_id, 0);
        if (Valid_Sprite(p1_buddy)) Hud_Face_Unit(p1_buddy, 1);
    }
    if (Valid_Sprite(p2_id)) Hud_Face_Unit(p2_id, 2);
}
