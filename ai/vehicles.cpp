// Vehicles on the grid: the scripted drive step, and the footprint test,
// animations and crushing that nothing in the game calls.
#include <cmath>

#include "ai/ai_local.h"
#include "ai/ai_calls.h"
#include "world/measure.h"
#include "world/world.h"

// The vehicle heads straight for the point from its box centre, 0.00016 per unit of f_rate; at
// f_rate 16 that is 0.00256. The draw position (x, y) and the box (w, z) move together. With
// grab_switch set, its collision is regenerated with true before the move and with false after it.
void Move_Vehicle(int loop, float x_pos, float y_pos, int f_rate) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& v = sprite[loop];
    float a = std::atan2(y_pos - (v.z + v.box_height / 2), x_pos - (v.w + v.box_width / 2));
    float step = 0.00016f * f_rate;
    if (v.grab_switch) Generate_Object_Collision(loop, true);
    float dx = std::cos(a) * step, dy = std::sin(a) * step;
    v.x += dx;
    v.w += dx;
    v.y += dy;
    v.z += dy;
    v.moving = true;
    if (v.grab_switch) Generate_Object_Collision(loop, false);
}

// 3 when the sprite is invalid or a corner of the moved box lies off the grid, 1 when any cell the
// box covers blocks walking, 0 otherwise.
int Test_Collision_Vehicle(int loop, float deltax, float deltay) {
    if (!sprite || !Valid_Sprite(loop)) return 3;
    const object& v = sprite[loop];
    int c0, r0, c1, r1;
    if (!World_Column_Row(v.w + deltax, v.z + deltay, c0, r0) ||
        !World_Column_Row(v.w + deltax + v.box_width, v.z + deltay + v.box_height, c1, r1))
        return 3;
    if (Cell_Index(c0, r0) < 0 || Cell_Index(c1, r1) < 0 || Cell_Index(c0, r1) < 0 || Cell_Index(c1, r0) < 0)
        return 3;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (Blocks_Walking(map_col[Cell_Index(c, r)])) return 1;
    return 0;
}

void Vehicle_Anims(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return;
    const object& v = sprite[loop];
    // A vehicle with score below 1 holds frame set 3 once; a moving one loops set 0; a standing
    // one loops set 2.
    if (v.score < 1) Set_Sprite(loop, 3, anim_mode::ANIM_ONCE_HOLD, 0, false);
    else if (v.moving) Set_Sprite(loop, 0, anim_mode::ANIM_LOOP, 0, true);
    else Set_Sprite(loop, 2, anim_mode::ANIM_LOOP, 0, false);
}

// Each other live, shown unit of another side, other than tanks and planes, whose box centre lies
// within 0.1 of the vehicle's is crushed. In a network game it is reported through ping_squash
// instead of being shot here.
void Squash_Test(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return;
    const object& v = sprite[loop];
    float vx = v.w + v.box_width / 2, vy = v.z + v.box_height / 2;
    for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i) {
        const object& u = sprite[i];
        if (i == loop || u.type != object_kind::UNT || u.score <= 0 || u.turn_off || u.building) continue;
        if (u.linked_sprite == v.linked_sprite) continue;
        if (u.sector == unit_type::UNIT_TANK || u.sector == unit_type::UNIT_PLANE) continue;
        if (!(Node_Distance(vx, vy, u.w + u.box_width / 2, u.z + u.box_height / 2) < 0.1f)) continue;
        if (dm_game != 0) ai_calls.ping_squash(loop, i);
        else Man_Shot(102, i, loop, -1, 1);
    }
}
