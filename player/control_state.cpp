// State of the hero's controls: the pointer, the carried item, the keys,
// the keyboard walk and the exits taken.
#include "player/control_local.h"

// Shared globals for the pointer, the item carried on the mouse, the space key, the keyboard walk
// offsets, a pending ladder or tunnel exit and the interaction latches. Reset_Control_Scene puts
// the per-scene ones back to idle, with -1 meaning none.
int mouse_row = 0;
int stored_target = -1;
bool on_pickup = false;
bool hud_corner = false;
int unit_selected = -1;
float fx_offset = HOVER_MARGIN;
int target_flash_timer = 0, target_flash_mtimer = 0;
bool mouse_grabbed = false;
int mouse_inv = 0, mouse_inv_value = 0, mouse_inv_value1 = 0, mouse_inv_value2 = 0;
int INV_PISTOL_ADD = 0, INV_RIFLE_ADD = 0, INV_SHOTGUN_ADD = 0, INV_MACHINE_ADD = 0, INV_HEALTH_ADD = 0;
bool KEY_SPACE = false, space_is_held = false;
float keys_diffX = 0, keys_diffY = 0;
int LAD_next_episode = -1, LAD_next_scene = -1;
int tunnel_timer = -1;
int trigger_hit = -1;
bool falling_in_hole = false;
bool near_sell = false;
bool shut_way_told = false;

// Leaves mouse_row, fx_offset, target_flash_mtimer, the mouse_inv values and the *_ADD counts as
// they are; for the carried item only mouse_grabbed is cleared.
void Reset_Control_Scene() {
    unit_selected = -1;
    stored_target = -1;
    on_pickup = hud_corner = false;
    target_flash_timer = 0;
    mouse_grabbed = false;
    KEY_SPACE = space_is_held = false;
    keys_diffX = keys_diffY = 0;
    LAD_next_episode = LAD_next_scene = -1;
    tunnel_timer = -1;
    trigger_hit = -1;
    falling_in_hole = false;
    near_sell = false;
    shut_way_told = false;
    Reset_Keyboard_Search();
}
