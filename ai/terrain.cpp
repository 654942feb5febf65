// The ground under the units: the 50 ms terrain check (mines, mud, shallow
// water, the end of a rising animation), and the digging, slashing, wood and
// fog operations nothing in the game calls.
#include "ai/ai_local.h"
#include "world/state_game.h"
#include "ai/ai_calls.h"
#include "world/state_player.h"
#include "world/world.h"

namespace {

// A unit's sinking depth; in a LAN game only the local side's units are
// written here (the peers place theirs).
void Set_Depth(object& u, float depth) {
    if (lan_game && u.linked_sprite != player_type) return;
    if (u.depth != depth) u.update = true;
    u.depth = depth;
}

void Splash(const object& u, int j, int anim) {
    New_FX(u.x + u.width / 6, u.y, u.w, u.z, anim, anim_mode::ANIM_ONCE, u.box_width, u.box_height, u.width / 1.5f,
           u.height / 2, 2, fx_type::FX_EFFECT, 1.0f, 0, 0, fx_state::FX_STATE_PLAIN, j, 2, 0, 0);
}

// The cells of the 3 x 3 block around cell (column, row) that lie on the grid.
template <class F>
void For_Block(int column, int row, F f) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            int i = Cell_Index(column + dc, row + dr);
            if (i >= 0) f(i);
        }
}

// Some cell of the block is more than plain ground (0..15: ground, mines, craters).
bool Block_Not_Plain(int column, int row) {
    bool found = false;
    For_Block(column, row, [&](int i) { found = found || tiles[i] > tile_id::TILE_MINE_SPENT; });
    return found;
}

}  // namespace

void Run_Mud_Check(int j) {
    if (!sprite || !Valid_Sprite(j)) return;
    object& u = sprite[j];
    const bool unit = u.type == object_kind::UNT;
    if (unit && u.anim_state == anim_mode::ANIM_STOP && u.status == unit_status::STATUS_RISING) {
        u.status = unit_status::STATUS_IDLE;
        ShotIdle(j);
    }
    if (!lan_game) u.update = false;
    if (!unit) return;

    u.on_screen = Is_Guy_In_Range(-1, j, 1.4f);
    if (u.status == unit_status::STATUS_FALLEN && u.onDeath_action != 3) u.priority = 3;

    // A body is examined at its own cell too: it keeps the depth of where it lies.
    int c = Unit_Cell(j);
    if (c < 0) return;
    int& tile = tiles[c];
    bool entered_mud = false;
    if (u.score > 0) {
        if (tile == tile_id::TILE_MINE || tile == tile_id::TILE_MINE2) {
            tile = tile == tile_id::TILE_MINE ? tile_id::TILE_MINE_SPENT : tile_id::TILE_MINE2_SPENT;
            Bomb_Run(u.w + u.box_width / 2, u.z + u.box_height / 2, -1, 1);
            ai_calls.net_queue_tile(c % MAP_HEIGHT, c / MAP_HEIGHT);  // for the peers, in a network game
        }
        if (Is_Mud_Tile(tile) && !u.on_mud) {
            entered_mud = true;
            u.on_mud = true;
            Set_Depth(u, 0.3f);
            if (!u.mouseover) {
                Splash(u, j, 3);
                New_FX(u.x, u.y, u.w, u.z, 2, anim_mode::ANIM_LOOP, u.box_width, u.box_height, u.width / 1.5f,
                       u.height / 3, 4, fx_type::FX_EFFECT, 1.0f, 0, 0, fx_state::FX_STATE_MUD, j, 2, 0, 0);
            }
        }
    }
    if (tile >= tile_id::TILE_SHALLOW_FIRST && tile <= tile_id::TILE_SHALLOW_LAST) {
        Set_Depth(u, -1.2f);
        if (u.on_mud) {
            u.on_mud = false;
            Splash(u, j, 3);
        }
    } else if (!entered_mud && !Is_Mud_Tile(tile) && tile != tile_id::TILE_HOLE) {
        Set_Depth(u, 0.0f);
        if (u.on_mud && !u.mouseover) Splash(u, j, 18);
        u.on_mud = false;
    }
}

bool Check_hole(int, int) { return false; }

bool Dig_Check(float x, float y, int man_to_check) {
    int column, row;
    if (!World_Column_Row(x, y, column, row)) return false;
    bool found = Block_Not_Plain(column, row);
    return found || Check_hole(man_to_check, Cell_Index(column, row));
}

bool Slash_Check(float x, float y, int) {
    int cell = World_Cell_At(x, y);
    if (cell < 0) return true;
    return !Is_Wood_Tile(tiles[cell]);
}

void Dig_Hole(int, float x, float y) {
    int column, row;
    if (!World_Column_Row(x, y, column, row)) return;
    if (Block_Not_Plain(column, row)) return;
    int cell = Cell_Index(column, row);
    if (cell >= 0) tiles[cell] = tile_id::TILE_HOLE;
    For_Block(column, row, [](int i) { Calculate_Edges(i, tile_id::TILE_HOLE); });
}

void Wood_Offset(int loop, int wood) {
    if (!sprite || !Valid_Sprite(loop) || wood < 0 || wood >= MAX_POINTS) return;
    int column, row;
    if (!World_Column_Row(points[wood].x, points[wood].y, column, row)) return;
    int found[20], n = 0;
    for (int dr = -5; dr <= 5 && n < 20; ++dr)
        for (int dc = -5; dc <= 5 && n < 20; ++dc) {
            int i = Cell_Index(column + dc, row + dr);
            if (i < 0) continue;
            if (Is_Wood_Tile(tiles[i])) found[n++] = i;
        }
    object& u = sprite[loop];
    if (n > 0) {
        Cell_Centre(found[Game_Rand() % n], u.mov_x, u.mov_y);
    } else {
        u.mov_x = Cell_Centre_X(column);
        u.mov_y = Cell_Centre_Y(row);
    }
}

void Reduce_Fog(float mid_x, float mid_y, int) {
    for (char& b : blackness) b = 0;
    int column, row;
    if (!World_Column_Row(mid_x, mid_y, column, row)) return;
    for (int dr = -12; dr <= 12; ++dr)
        for (int dc = -12; dc <= 12; ++dc) {
            int i = Cell_Index(column + dc, row + dr);
            if (i >= 0) blackness[i] = 15;
        }
}

bool Test_Visible(float mid_x, float mid_y) {
    int cell = World_Cell_At(mid_x, mid_y);
    return cell >= 0 && blackness[cell] == 15;
}
