// The players' separate legs sprites, and footstep sounds by the ground.
#include "world/state_game.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "world/state_scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/world.h"

namespace {

constexpr int STORY_LEGS_SHOWN = 60;  // global_objects entry that turns the legs on

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Each tick the legs take the body's place, box, motion, facing, status and flash state; their own
// animation frame and alpha are left alone.
void Copy_Body_To_Legs(const object& body, object& legs) {
    legs.x = body.x;
    legs.y = body.y + 0.01f;  // drawn just behind the body among priority-2 sprites
    legs.w = body.w;
    legs.z = body.z;
    legs.box_width = body.box_width;
    legs.box_height = body.box_height;
    legs.mov_x = body.mov_x;
    legs.mov_y = body.mov_y;
    legs.end_x = body.end_x;
    legs.end_y = body.end_y;
    legs.angle = body.angle;
    legs.tar_angle = body.tar_angle;
    legs.moving = body.moving;
    legs.status = body.status;
    legs.depth = body.depth;
    legs.flash_target = body.flash_target;
    legs.flash_timer = body.flash_timer;
    legs.factor = body.factor;
}

}  // namespace

void Run_Legs() {
    if (!sprite) return;
    // For each player, the legs are copied, animated and then checked, in that order: the check
    // reads the status that was just copied from the body. A player whose body or legs id is
    // invalid is skipped.
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        const int body = Player_Id(n), legs = Player_Legs_Id(n);
        if (!Valid_Sprite(body) || !Valid_Sprite(legs)) continue;
        Copy_Body_To_Legs(sprite[body], sprite[legs]);
        Animation_System(legs);
        Run_Legs_Check(legs, body);
    }
}

void Run_Legs_Check(int index, int the_player_id) {
    if (!sprite || !Valid_Sprite(index) || !Valid_Sprite(the_player_id)) return;
    object& legs = sprite[index];
    const object& body = sprite[the_player_id];
    // This is the body's status, copied in by Run_Legs.
    const int st = legs.status;
    bool hidden = false;
    if (st == unit_status::STATUS_DYING || st == unit_status::STATUS_FALLEN || st == unit_status::STATUS_CORPSE)
        hidden = true;
    // Only the local player is hidden by the water flag or a ladder; other players are tested by
    // the water under their cell below.
    if (the_player_id == ply_id && (player_in_water || body.on_ladder)) hidden = true;
    if (st == unit_status::STATUS_FALLING || st == unit_status::STATUS_KNOCKED_DOWN ||
        st == unit_status::STATUS_FOOTSHOT || st == unit_status::STATUS_ACCOMPLISHED ||
        st == unit_status::STATUS_SUCCESS)
        hidden = true;
    // A player hit while standing still shows no legs; one hit while moving keeps them.
    if (st == unit_status::STATUS_HIT && !legs.moving) hidden = true;
    if (the_player_id != ply_id) {
        int cell = Unit_Cell(the_player_id);
        if (Is_Water_Cell(cell)) hidden = true;
    }
    // In a story game the legs stay hidden until global_objects[60] is 1; deathmatch skips this
    // test.
    if (dm_game == 0 && global_objects[STORY_LEGS_SHOWN] != 1) hidden = true;
    // Alpha is only ever 0 or 1.
    legs.alpha = hidden ? 0.0f : 1.0f;
}

void Play_Footstep(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return;
    const object& u = sprite[loop];
    // Only the local player and p1_buddy can swim here, each by its own water flag.
    const bool swims = (loop == ply_id && player_in_water) || (loop == p1_buddy && buddy_in_water);
    bool any = false;
    auto fire = [&any](bool& trigger) {
        trigger = true;
        any = true;
    };

    int cell = Unit_Cell(loop);
    // Off the grid there is no ground to sound.
    if (!swims && cell >= 0) {
        const int t = tiles[cell];
        // The blocks below are not exclusive. A tile can raise several flags: in the listed levels
        // a scene-0 tile at 421 raises both grass and the level rule's grass or hard step.
        if (episode == 2 && scene == 2) {
            if (In(t, 389, 392)) fire(softstep_sfx);
            if (In(t, 421, 424)) fire(hardstep_sfx);
        }
        if (episode == 2 && scene == 1) {
            if (In(t, tile_id::TILE_MUD_FIRST, tile_id::TILE_MUD_LAST)) fire(mudstep_sfx);
            if (In(t, 421, 424)) fire(mudstep_sfx);
            if (In(t, 425, 428)) fire(grassstep_sfx);
            if (In(t, 429, 430)) fire(hardstep_sfx);
        }
        if (scene == 0 || (episode == 2 && scene == 3)) {
            if (In(t, 421, 424) || In(t, 432, 436) || t == 3 || t == 4) fire(grassstep_sfx);
            if (In(t, tile_id::TILE_MUD_FIRST, tile_id::TILE_MUD_LAST)) fire(mudstep_sfx);
        }
        if (Level == level_id::LVL_SUPPLIES || Level == level_id::LVL_BAY || Level == level_id::LVL_BOATYARD) {
            // In these levels, tiles 416..420, 8, 9 or 6 and below sound hard, and every other
            // tile sounds like grass.
            if (In(t, 416, 420) || t == 8 || t == 9 || t <= 6) fire(hardstep_sfx);
            else fire(grassstep_sfx);
        }
    }
    // The ladder and swim sounds are raised whatever the ground gave.
    if (u.on_ladder) fire(ladder_sfx);
    if (swims) fire(swim_sfx);
    // The plain footstep plays only when no other step sound was raised.
    if (!any) footstep_sfx = true;
}
