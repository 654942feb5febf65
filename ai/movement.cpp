// One walking step of a unit: its speed by kind and state, eased near the
// end of its walk; each axis tested against the grid; arrival at waypoints
// and at the end; the cell it stands on.
#include <cmath>

#include "ai/ai_local.h"
#include "ai/ai_calls.h"
#include "world/world.h"

namespace {

using namespace unit_type;

// World units per millisecond by kind.
float Base_Speed(const object& u) {
    if (u.sector_action == ai_type::AI_BUDDY) return 0.0004f;
    switch (u.sector) {
        case UNIT_SHOTGUN: return 0.000152f;
        case UNIT_MORTAR1:
        case UNIT_TANK:
        case UNIT_SNIPER:
        case UNIT_DEAD_CHIEF: return 0.00015f;
        case BOMBER: return 0.00014f;
        case CHIEF:
        case UNIT_SKELETON: return 0.00016f;
        case SAILOR: return 0.000162f;
        case UNIT_MACHINE:
        case UNIT_GUARD:
        case GRUNT: return 0.00018f;
        case UNIT_RESCUE: return 0.00013f;
        case UNIT_PLANE:
        case UNIT_BIRD: return 0.00026f;
        case SHIELD: return 0.00012f;
        case MONKEY:
        case BOX: return 0.0003f;
        case DOG: return 0.00046f;
        default: return 0.00017f;
    }
}

// Far from the end of its walk a unit walks up to twice its base speed.
float Ease(float distance_to_end) {
    static const struct {
        float above, factor;
    } rows[] = {{0.9f, 0.5f},  {0.8f, 0.55f}, {0.7f, 0.58f}, {0.6f, 0.6f},   {0.5f, 0.62f}, {0.4f, 0.65f},
                {0.3f, 0.68f}, {0.2f, 0.7f},  {0.15f, 0.75f}, {0.1f, 0.9f}, {0.05f, 1.0f}};
    for (const auto& row : rows)
        if (distance_to_end > row.above) return row.factor;
    return 1.1f;
}

float Clamp(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

// Walking on these pictures adds no distance toward off-screen spawning.
bool Counts_For_Spawning(int cell) {
    return cell < 0 || tiles[cell] < tile_id::TILE_NO_SPAWN_FIRST || tiles[cell] > tile_id::TILE_NO_SPAWN_LAST;
}

}  // namespace

void Moving_Code(int loop, float x_pos, float y_pos, int f_rate) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& u = sprite[loop];
    const bool player = loop == ply_id;
    const bool buddy = loop == p1_buddy;
    const int status = u.status;

    float speed = Base_Speed(u);
    if (u.ai_brain == brain_mode::BRAIN_ALERTED) speed += 0.00004f;
    if (player && !player_in_water) speed = ply_speed;
    if (player && status == unit_status::STATUS_ALERT) speed = 0.00042f;
    if (player && has_crate_equipped) speed = 0.00035f;
    if (player && player_in_water) speed = 0.0002f;
    if (buddy && buddy_in_water) speed = 0.0002f;
    if (u.on_ladder) speed = 0.0002f;
    u.update = true;

    float cx = u.w + u.box_width / 2, cy = u.z + u.box_height / 2;
    float factor = Ease(Node_Distance1(cx, cy, u.end_x, u.end_y));
    if (player && reloading && u.score > PLY_VITALITY / 20) factor += 0.2f;
    if (player && (status == unit_status::STATUS_FIRE || status == unit_status::STATUS_KNIFE)) factor += 0.15f;
    if (u.score <= (ply_id != -1 ? 20 : 1)) factor += 0.05f;
    if (u.on_mud) factor += 0.4f;
    factor = Clamp(factor, 0.02f, 2.0f);
    speed = Clamp(speed / factor, 0.0001f, 0.00075f);
    if (player) {
        // The player starts slowly: his keyboard ramp caps the speed.
        if (ply_accel > speed) ply_accel = speed;
        speed = ply_accel;
        if (speed < 0.0002f) factor = 0.9f;
        if (speed < 0.0001f) factor = 1.1f;
    }
    u.factor = factor;

    // The unit releases its own cell so that it does not collide with itself.
    const int c0 = World_Cell_At(cx, cy);
    const char code0 = c0 >= 0 ? map_col[c0] : 0;
    if (c0 >= 0) {
        map_col[c0] = cell_code::CELL_FREE;
        if (u.sector != UNIT_PLANE && Is_Mud_Tile(tiles[c0])) speed -= 0.00005f;
    }

    float a = std::atan2(y_pos - cy, x_pos - cx);
    float dx = std::cos(a) * speed * f_rate, dy = std::sin(a) * speed * f_rate;
    if (player) dy *= 0.6575f;

    int r = Test_Collision(u, dx, 0, false, loop, false);
    if (!u.on_ladder) {
        if (r == 0) {
            u.x += dx;
            u.w += dx;
            if (player) {
                if (dx != 0) ++step_traveled;
                if (Counts_For_Spawning(c0)) distance_traveled += std::fabs(dx);
            }
        } else if (r == 1) {
            ShotIdle(loop);
        }
    }
    r = Test_Collision(u, 0, dy, false, loop, false);
    if (r == 0) {
        u.y += dy;
        u.z += dy;
        if (player && Counts_For_Spawning(c0)) distance_traveled += std::fabs(dy);
    } else if (r == 1) {
        ShotIdle(loop);
    }

    cx = u.w + u.box_width / 2;
    cy = u.z + u.box_height / 2;
    if (std::fabs(cx - u.end_x) < 0.003f && std::fabs(cy - u.end_y) < 0.003f) {
        u.moving = false;
        ShotIdle(loop);
    }
    if (u.moving && std::fabs(cx - u.mov_x) < 0.01f && std::fabs(cy - u.mov_y) < 0.01f && u.node_count != -1) {
        if (u.node_counter < u.node_count - 1) {
            Next_node(loop, true);
        } else {
            // The last waypoint, short of the end: plan again.
            ShotIdle(loop);
            Find_Path(loop, u.end_x, u.end_y);
        }
    }

    if (player && ply_pickup_target != -1 && Valid_Fx(ply_pickup_target) && !Fx[ply_pickup_target].turn_off)
        ai_calls.pickup_check(ply_id, ply_pickup_target, -1);

    // The cell left goes back to what it was: water or free where this unit
    // held it, any other code (a footprint, water it never claimed) kept; the
    // buddy never claims, so he leaves every cell as he found it. The new
    // cell is claimed only where nothing else holds it.
    if (c0 >= 0) map_col[c0] = buddy ? code0 : code0 == cell_code::CELL_OCCUPIED ? Vacated_Code(c0) : code0;
    if (!buddy) {
        int c1 = Unit_Cell(loop);
        if (c1 >= 0 && (map_col[c1] == cell_code::CELL_FREE || map_col[c1] == cell_code::CELL_WATER))
            map_col[c1] = cell_code::CELL_OCCUPIED;
    }
}
