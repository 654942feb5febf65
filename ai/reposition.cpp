// The standard size of a unit by its kind, and the claim of its cell.
#include "ai/ai.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

struct unit_size {
    float width, height;
};

// false: the kind keeps the size it was made with.
bool Standard_Size(int kind, unit_size& size) {
    switch (kind) {
        case unit_type::UNIT_BIRD:
        case unit_type::UNIT_VEHICLE:
            return false;
        case unit_type::MONKEY:
        case unit_type::DOG:
            size = {0.2f, 0.2f};
            return true;
        case unit_type::BOX:
            size = {0.25f, 0.25f};
            return true;
        case unit_type::UNIT_SHOTGUN:
        case unit_type::UNIT_MACHINE:
        case unit_type::UNIT_GUARD:
            size = {0.28f, 0.28f};
            return true;
        default:
            size = {0.275f, 0.285f};
            return true;
    }
}

bool Claims_Its_Cell(int loop, const object& o) {
    if (Is_Player_Or_Buddy(loop)) return false;
    if (o.type == object_kind::BOD) return false;
    return o.sector != unit_type::UNIT_VEHICLE && o.sector != unit_type::DUCK;
}

}  // namespace

void Reposition_Unit(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& o = sprite[loop];
    unit_size size;
    if (Standard_Size(o.sector, size)) {
        o.width = size.width;
        o.height = size.height;
        o.box_width = o.box_height = 0.05f;
        o.w = o.x + o.width / 2 - 0.025f;
        o.z = o.y + o.height / 7;
        if (!o.file_full) {
            // Made at run time at (x, y): that point becomes the box centre.
            float dx = o.w + o.box_width / 2 - o.x, dy = o.z + o.box_height / 2 - o.y;
            o.x -= dx, o.w -= dx;
            o.y -= dy, o.z -= dy;
        }
    }
    if (!Claims_Its_Cell(loop, o)) return;
    int cell = Unit_Cell(loop);
    if (cell >= 0) map_col[cell] = cell_code::CELL_OCCUPIED;
}
