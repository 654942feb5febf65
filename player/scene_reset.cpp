// Per-scene player state back to its start: no weapon switch, reload, aim or
// pickup carries over into the next scene.
#include "player/control_local.h"

void Reset_Player_Scene() {
    reloading = false;
    next_weapon = -1;
    next_weapon_timer = 0;
    player_in_water = false;
    on_selected_man = 0;
    has_armour_piercing = false;
    ply_pickup_target = -1;
    pkp_msg_target = -1;
    ply_accel = 0;
    throw_grenade = false;
    cur_letter = 0;
    lvl_text[0] = '\0';
    Reset_Control_Scene();
}
