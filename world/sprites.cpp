// Sprites made at run time: players, legs, the buddy, spawned enemies and
// hunters, barrel doors and the barrel a blast leaves.
#include <cmath>

#include "world/state_game.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "world/state_scene.h"
#include "world/state_sound.h"
#include "world/combat_calls.h"
#include "world/world.h"

namespace {

using namespace level_id;
using namespace sprite_role;

// Player number 1..4 of a player role, 0 for any other role.
int Player_Of_Role(int p_type) {
    switch (p_type) {
        case ROLE_PLAYER1: return 1;
        case ROLE_PLAYER2: return 2;
        case ROLE_PLAYER3: return 3;
        case ROLE_PLAYER4: return 4;
        default: return 0;
    }
}

// The last removed unit of player_list that no player or buddy id still names.
int Reusable_Slot() {
    // Scans at most PLAYER_LIST_MAX entries even if player_counter is larger. Later matches
    // overwrite earlier ones, so the last match in the list wins, and -1 means none.
    int found = -1;
    int count = player_counter < PLAYER_LIST_MAX ? player_counter : PLAYER_LIST_MAX;
    for (int k = 0; k < count; ++k) {
        int i = player_list[k];
        // Invalid ids in the list are skipped; they do not end the scan.
        if (!Valid_Sprite(i)) continue;
        const object& s = sprite[i];
        if (s.type == object_kind::UNT && s.status == unit_status::STATUS_REMOVED && !Is_Player_Or_Buddy(i))
            found = i;
    }
    return found;
}

void Clear_Unit_State(object& s, float angle) {
    // Puts the unit back to idle with no target, group, rank, score or timers, since a reused slot
    // may still hold a removed unit's values.
    s.status = unit_status::STATUS_IDLE;
    s.anim = -1;  // so the next Set_Sprite always applies
    s.anim_state = anim_mode::ANIM_STOP;
    s.cur = 0;
    s.fire_target = -1;
    s.group_id = -1;
    s.guys_mine = -1;
    s.onDeath_action = -1;
    s.rank = 0;
    s.score = 0;
    s.sector_action = ai_type::AI_NONE;
    s.grenaded = death_kind::DEATH_NONE;
    s.ai_brain = brain_mode::BRAIN_NORMAL;
    s.idle_type = idle_kind::IDLE_NORMAL;
    s.depth = 0;
    s.node_counter = 0;
    s.all_timer = s.col_timer = s.reload_timer = s.spotted_timer = 0;
    s.bomb_timer = s.flash_timer = s.dflash_timer = s.ai_brain_timer = 0;
    s.moving = s.flash_target = s.death_flash = s.emy_shooting = s.bombs_away = false;
    s.on_mud = s.spotted = s.return_fire = s.mercy = s.bagging = s.splatted = false;
    s.on_ladder = s.turn_off = s.turning = s.selected = s.training = false;
    s.special = 0;
    // An angle of -1 means none was given, so the unit faces down with a target angle of 0.
    // Otherwise only tar_angle is set here, because New_Sprite has already copied the angle
    // itself.
    if (angle == -1.0f) {
        s.tar_angle = 0.0f;
        s.angle = -1.5f;  // facing down
    } else {
        s.tar_angle = angle;
    }
}

// Base rank of the enemies on a level; any level not listed gets 1.
int Level_Rank(int level) {
    switch (level) {
        case LVL_VILLAGE: case LVL_WINDMILL: case LVL_TOWN:
        case LVL_HOUSE_TRAP: case LVL_HOUSE_TRAP1: case LVL_HOUSE_TRAP2:
            return 2;
        case LVL_HIGHWAY: case LVL_CASTLEROOF:
            return 3;
        case LVL_FARMS:
            return 5;
        case LVL_TANK_BOSS:
            return 8;
        default:  // LVL_BASE, LVL_CONVOY, the bunkers, LVL_BAY, LVL_BOATYARD and the rest
            return 1;
    }
}

void Unit_Defaults(int i, int p_type) {
    object& s = sprite[i];
    // A unit whose linked_sprite is 0 gets the buddy AI; any other defends.
    s.sector_action = s.linked_sprite == 0 ? ai_type::AI_BUDDY : ai_type::AI_DEFEND;
    // The rank steps run in order. On LVL_HIGHWAY, a ROLE_RANK_UP BOMBER goes 3, then 4, then 5. A
    // bird is set to 1 before the bomber step.
    s.rank = Level_Rank(Level);
    if (p_type == ROLE_RANK4) s.rank = 4;
    if (p_type == ROLE_RANK_UP) s.rank += 1;
    if (s.sector == unit_type::UNIT_BIRD) s.rank = 1;
    if (s.sector == unit_type::BOMBER) s.rank += 1;

    // Score is 20 per rank, except for the buddy. A rank-3 CHIEF gets 60, then 90. Skeletons and
    // dead chiefs are fixed at 40.
    if (p_type != ROLE_BUDDY) s.score = s.rank * 20;
    if (s.sector == unit_type::CHIEF) s.score = (int)(s.score * 1.5f);
    if (s.sector == unit_type::UNIT_SKELETON || s.sector == unit_type::UNIT_DEAD_CHIEF) s.score = 40;

    if (p_type == ROLE_BUDDY) {
        // A dead buddy is revived at BUDDY_VITALITY. Its rank and score then come from buddy_rank
        // and buddy_health.
        if (ply_buddy_dead) {
            buddy_health = BUDDY_VITALITY;
            ply_buddy_dead = false;
        }
        s.rank = buddy_rank;
        s.score = buddy_health;
    }
    s.moving = false;
    s.anim_state = anim_mode::ANIM_STOP;

    if (s.sector == unit_type::UNIT_SKELETON || s.sector == unit_type::UNIT_DEAD_CHIEF) {
        // They rise from the ground.
        s.anim_state = anim_mode::ANIM_ONCE;
        // The rising plays once, with drown_sfx raised before the first animation step.
        s.status = unit_status::STATUS_RISING;
        drown_sfx = true;
        Animation_System(i);
    }

    // These fixed scores replace whatever the rank rule or the buddy branch gave.
    switch (s.sector) {
        case unit_type::UNIT_BIRD: case unit_type::MONKEY: case unit_type::DOG: case unit_type::BOX:
            s.score = 10;
            break;
        case unit_type::UNIT_SHOTGUN:
            s.score = 100;
            if (Level == LVL_TANK_BOSS) {
                s.score = 1000;
                evil_laugh_sfx = true;
            }
            break;
        case unit_type::UNIT_MACHINE: case unit_type::UNIT_GUARD:
            s.score = 150;
            break;
        default:
            break;
    }

    // Hunters start only when the local player sprite exists. Each one adds to enemy_count and
    // heads for the player's box centre.
    if ((p_type == ROLE_HUNTER || p_type == ROLE_HUNTER_PLACED) && ply_id != -1 && Valid_Sprite(ply_id)) {
        enemy_count += 1;
        const object& p = sprite[ply_id];
        s.mov_x = s.end_x = p.w + p.box_width / 2;
        s.mov_y = s.end_y = p.z + p.box_height / 2;
        // A unit already bagging gets no walk or path request, but it still becomes a hunter.
        if (!s.bagging) {
            s.status = unit_status::STATUS_WALK;
            s.moving = true;
            combat_calls.find_path(i, s.end_x, s.end_y);
        }
        s.sector_action = ai_type::AI_HUNT;
        s.anim_state = anim_mode::ANIM_STOP;
        s.turning = false;
        s.all_timer = TimerNow() + 200;
    }
}

}  // namespace

int New_Sprite(float x, float y, float w, float z, int anim, int anim_state, float box_width,
               float box_height, float width, float height, int priority, int type, float alpha,
               int /*sideways*/, int /*upways*/, int state, int linked_sprite, int tex_id,
               int /*a_global*/, float angle, int p_type) {
    // Returns the new sprite's index, or -1 when there is no sprite array, the spot is not a free
    // cell, or no slot is left.
    if (!sprite) return -1;

    // Players and placed objects go where they are asked; everything else
    // needs a free cell. A point off the map has no free cell.
    bool placed = p_type == ROLE_PLAYER1 || p_type == ROLE_PLAYER2 || p_type == ROLE_PLACED ||
                  p_type == ROLE_HUNTER_PLACED || p_type == ROLE_PLAYER3 || p_type == ROLE_PLAYER4;
    // Roles not placed by the caller need a free map cell at (x, y).
    if (!placed) {
        int cell = World_Cell_At(x, y);
        if (cell < 0 || map_col[cell] != cell_code::CELL_FREE) return -1;
    }

    // A removed unit that no player or buddy still names is reused before the array grows. A
    // reused slot is already in player_list, so only fresh slots are appended, and only when type
    // is not NON.
    int i = Reusable_Slot();
    if (i < 0) {
        if (no_sprites < 0 || no_sprites >= MAX_SPRITES) return -1;  // every slot is in use
        i = no_sprites++;
        if (type != object_kind::NON) LIST_APPEND(player_list, player_counter, i);
    }
    object& s = sprite[i];

    // Legs are NON sprites with a state of UNIT_LEGS1..4. A state of UNIT_LEGS1 + 2 registers
    // player 3's legs, and the local player's legs also go into ply_legs_id.
    if (type == object_kind::NON && state >= unit_type::UNIT_LEGS1 && state <= unit_type::UNIT_LEGS4) {
        int n = state - unit_type::UNIT_LEGS1 + 1;
        Player_Legs_Id(n) = i;
        if (NET_PLAYER == n) ply_legs_id = i;
    } else if (type != object_kind::NON) {
        // Player roles register their id the same way; ROLE_BUDDY sets p1_buddy.
        int n = Player_Of_Role(p_type);
        if (n != 0) {
            Player_Id(n) = i;
            if (NET_PLAYER == n) ply_id = i;
        } else if (p_type == ROLE_BUDDY) {
            p1_buddy = i;
        }
    }

    s.x = x;
    s.y = y;
    // The collision box is half the given width and shifted by a quarter, so it stays centred. A
    // box_width of 0.4 at w gives w + 0.1 and a width of 0.2, whose centre w + 0.2 matches the
    // original box's centre.
    s.w = w + box_width / 4;
    s.z = z;
    s.width = width;
    s.height = height;
    s.box_width = box_width / 2;
    s.box_height = box_height;
    s.id = tex_id;

    // ANIM_HOLD leaves the slot's animation fields as they were.
    if (anim_state != anim_mode::ANIM_HOLD) {
        // Without a valid texture, layout and anim the frame stays 0; otherwise it starts at the
        // anim's first frame.
        s.fx_id = (tex_id >= 0 && tex_id < MAX_TEXTURES) ? animation_fx[tex_id] : -1;
        s.anim = anim;
        s.cur = 0;
        s.anim_state = anim_state;
        s.frame = 0;
        if (s.fx_id >= 0 && s.fx_id < MAX_LAYOUTS && anim >= 0 && anim < MAX_ANIMS)
            s.frame = a_texture[s.fx_id].anims[anim][0];
        s.base_anim = anim;
        Set_Sprite(i, anim, anim_state, 0, true);
    }

    s.alpha = alpha;
    s.priority = priority;
    s.type = type;
    s.linked_sprite = linked_sprite;
    s.sector = state;
    // An angle of -1 leaves the slot's angle unchanged; Clear_Unit_State then sets it for units.
    if (angle != -1.0f) s.angle = angle;
    s.mouseover = false;
    s.score = 0;
    s.sector_action = ai_type::AI_NONE;
    s.grab_switch = true;
    s.light = 1.0f;
    s.file_full = false;
    s.on_ladder = false;

    // For units and NON sprites, the reset runs after the fields above, so rank, score and
    // sector_action hold reset values until the branches below.
    if (type == object_kind::UNT || type == object_kind::NON) Clear_Unit_State(s, angle);

    combat_calls.reposition_unit(i);

    // mov_x, mov_y is the first heading point. With no angle it is at the box centre with y less
    // 0.2. Otherwise it lies 2 units along the angle, so an angle of 0 gives the box centre plus 2
    // in x at the same y.
    if (angle == -1.0f) {
        s.mov_x = s.w + s.box_width / 2;
        s.mov_y = s.y - 0.2f;
        combat_calls.set_heading(i, s.mov_x, s.mov_y, false);
    } else {
        s.mov_x = s.w + s.box_width / 2 + 2 * std::cos(angle);
        s.mov_y = s.y + 2 * std::sin(angle);
    }

    // Doors get their own AI and score and are appended to door_list.
    if (type == object_kind::DOR) {
        s.linked_sprite = -1;
        s.score = 90;
        s.grab_switch = true;
        s.sector_action = ai_type::AI_DOOR;
        s.turn_off = false;
        s.rank = 0;
        s.status = unit_status::STATUS_IDLE;
        LIST_APPEND(door_list, door_counter, i);
    }
    if (type == object_kind::BAG) {  // a barrel
        s.linked_sprite = 1;
        s.grab_switch = true;
        s.sector_action = ai_type::AI_NONE;
        s.turn_off = false;
        s.mouseover = false;
        s.rank = 0;
        s.status = unit_status::STATUS_IDLE;
        s.priority = 4;
        s.sector = unit_type::UNIT_BARREL;
        s.score = 1;
        s.onDeath_action = 4;  // explodes when destroyed
        s.moving = false;
    }
    // NON sprites stop here and skip the player and unit defaults.
    if (type == object_kind::NON) return i;

    int n = Player_Of_Role(p_type);
    if (n != 0) {
        // Players carry their health in score. Only the local player's linked_sprite becomes 0,
        // and a nonzero dm_game clears their AI and sets rank 1.
        s.score = player_health;
        if (NET_PLAYER == n) s.linked_sprite = 0;
        if (dm_game != 0) {
            s.sector_action = ai_type::AI_NONE;
            s.rank = 1;
        }
    }

    // Other units get their level defaults unless ROLE_NO_DEFAULTS is asked for.
    if (type == object_kind::UNT && n == 0 && p_type != ROLE_NO_DEFAULTS) Unit_Defaults(i, p_type);
    return i;
}
