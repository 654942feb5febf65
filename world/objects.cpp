/*
 * Holds the world's object pools (sprites, HUD, effects) and their in-use counts, plus the id
 * lists of players, doors, triggers, map points and lights and the special sprite ids, where -1
 * means none. Allocate_Objects must run before any pool is indexed. Combined_Object maps one id
 * space over sprites and effects and yields nullptr for an id past the used count or before
 * allocation.
 */
#include "world/world.h"

#include <cstdlib>
#include <cstring>

object* sprite = nullptr;
object* Fx = nullptr;
object* hud = nullptr;
object display;

int no_sprites = 0;
int original_no_sprites = 0;
int no_fx = 0;
int hud_no_sprites = 0;

int player_list[PLAYER_LIST_MAX];
int player_counter = 0;
int door_list[DOOR_LIST_MAX];
int door_counter = 0;
int trigger_list[TRIGGER_LIST_MAX];
int trigger_counter = 0;
int map_pnt_list[MAP_PNT_LIST_MAX];
int map_pnt_counter = 0;
int light_list[LIGHT_LIST_MAX];
int light_count = 0;
int draw_light_list[DRAW_LIGHT_LIST_MAX];
int draw_light_count = 0;

int ply_id = -1;
int p1_buddy = -1;
int p1_id = -1, p2_id = -1, p3_id = -1, p4_id = -1;
int flash_on = -1;

// Freeing first means a second call does not leak. If any calloc fails, all three pools are
// released and left null, so callers never see a partial set.
bool Allocate_Objects() {
    Free_Objects();
    // calloc gives the zero records every slot starts from.
    sprite = static_cast<object*>(std::calloc(MAX_SPRITES, sizeof(object)));
    hud = static_cast<object*>(std::calloc(MAX_HUD, sizeof(object)));
    Fx = static_cast<object*>(std::calloc(MAX_FX, sizeof(object)));
    if (!sprite || !hud || !Fx) {
        Free_Objects();
        return false;
    }
    return true;
}

void Free_Objects() {
    std::free(sprite);
    std::free(hud);
    std::free(Fx);
    sprite = hud = Fx = nullptr;
}

object* Combined_Object(int id) {
    if (Combined_Is_Sprite(id)) return (sprite && id < no_sprites) ? &sprite[id] : nullptr;
    if (Combined_Is_Fx(id)) {
        int i = Combined_Fx_Index(id);
        return (Fx && i < no_fx) ? &Fx[i] : nullptr;
    }
    return nullptr;
}

void Clear_Id_Lists() {
    player_counter = door_counter = trigger_counter = 0;
    map_pnt_counter = light_count = draw_light_count = 0;
}
