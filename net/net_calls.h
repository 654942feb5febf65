// The gameplay calls the network reader makes to carry out a remote event,
// in one table it is handed. Tests swap in recorders; Restore_Net_Gameplay
// puts the real calls back.
#pragma once

struct net_gameplay {
    int (*man_shot)(int guy_status, int guy_shot, int guy_shooting, int bullet_type, int f_rate);
    void (*bomb_run)(float x, float y, int the_guy, int f_rate);
    void (*create_dust_effect)(float x, float y, bool is_shotgun);
    bool (*new_fx)(float x, float y, float w, float z, int anim, int anim_state, float box_width,
                   float box_height, float width, float height, int priority, int type, float alpha,
                   int i_value, int i_type, int state, int linked_sprite, int tex_id, int i_value1,
                   int i_value2);
    void (*turn_on_torch)(int index, bool on_off);
    int (*display_message)(int index, int message);
    void (*start_game)();
};
extern net_gameplay net_calls;
// The real calls, wired by game/calls.cpp.
extern const net_gameplay net_wired;
void Restore_Net_Gameplay();
