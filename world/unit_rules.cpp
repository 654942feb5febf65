// Rules on a unit's or an object's own record: distance between units, full
// health, lamps.
#include "world/unit_rules.h"

#include <initializer_list>

#include "world/codes.h"
#include "world/measure.h"
#include "world/state_ai.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "world/world.h"

// Distance runs between the centres of the two collision boxes (as Box_Centre_X and Box_Centre_Y
// give them); an unset sprite array or an invalid target gives false before anything is read.
bool Is_Guy_In_Range(int loop, int target, float range) {
    if (!sprite || !Valid_Sprite(target)) return false;
    float x, y;
    // Loop -1 measures from the view centre, taken as the negated camera offset.
    if (loop == -1) {
        x = -camX;
        y = -camY;
    } else if (Valid_Sprite(loop)) {
        x = sprite[loop].w + sprite[loop].box_width / 2;
        y = sprite[loop].z + sprite[loop].box_height / 2;
    } else {
        return false;
    }
    const object& t = sprite[target];
    // Strictly less: a target exactly range away is out of range.
    return Node_Distance1(x, y, t.w + t.box_width / 2, t.z + t.box_height / 2) < range;
}

int Calculate_TotalScore(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return 0;
    using namespace unit_type;
    const object& s = sprite[loop];
    const int kind = s.sector;
    // Vehicles come first, so kind UNIT_VEHICLE gives 75 for any type.
    if (kind == UNIT_VEHICLE) return 75;
    if (s.type == object_kind::UNT) {
        // Player bodies outrank kind: any sprite held in one of the five player slots gets
        // PLY_VITALITY, then player 1's buddy BUDDY_VITALITY; -1 slots match nothing.
        for (int p : {ply_id, p1_id, p2_id, p3_id, p4_id})
            if (p != -1 && loop == p) return PLY_VITALITY;
        if (p1_buddy != -1 && loop == p1_buddy) return BUDDY_VITALITY;
        switch (kind) {
            // Rank 3 gives 3 * 20 * 1.5 = 90.
            case CHIEF: return (int)(s.rank * 20 * 1.5f);
            case UNIT_SKELETON: case UNIT_DEAD_CHIEF: return 40;
            case UNIT_BIRD: case MONKEY: case DOG: case BOX: return 10;
            case UNIT_SHOTGUN: return Level == level_id::LVL_TANK_BOSS ? 1000 : 100;
            case UNIT_MACHINE: case UNIT_GUARD: return 150;
            case UNIT_BOSS: return s.sector_action == ai_type::AI_BIG_BOSS ? 800 : 300;
            case BOMBER: case UNIT_MORTAR:
                // A turret at rank 2 gives 120; any other mount but TANK_TOP falls back to rank *
                // 20.
                if (s.onDeath_action == movable_kind::TURRET) return s.rank * 60;
                if (s.onDeath_action == movable_kind::TANK_TOP) return 50;
                return s.rank * 20;
            default: return s.rank * 20;
        }
    }
    if (s.type == object_kind::BAG) {
        switch (kind) {
            case UNIT_BARREL: return 1;
            case UNIT_ARMOUR_TANK: return 50;
            case UNIT_ARMOUR_TURRET: return 35;
            case SIGNPOST: return s.sector_action == 4 ? 1 : 20;
            case UNIT_BOSS: return s.sector_action == ai_type::AI_BIG_BOSS ? 800 : 300;
            case SEAGULL: case SEAGULL2: return 1;
            default: return 40;
        }
    }
    // Any other type gives 0.
    return 0;
}

bool Is_Lamp(const object& o) {
    return o.type == object_kind::OBJ &&
           (o.sector_action == obj_kind::OBJ_LIGHT || o.sector_action == obj_kind::OBJ_LIGHT1);
}
// Only a lamp can be lit; linked_sprite on other objects is ignored here.
bool Is_Lit_Lamp(const object& o) { return Is_Lamp(o) && o.linked_sprite == light_state::LIGHT_ON; }
