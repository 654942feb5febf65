// The episode 3 levels won by fighting through them: the three bunkers
// (captured once their enemies are dead), the two labs with their burning
// floors, the two trenches of targets, and the vaults with their patrols.
#include <algorithm>

#include "world/state_game.h"
#include "world/state_player.h"
#include "world/view.h"
#include "world/shared_rules.h"
#include "world/state_render.h"
#include "scripts/indoor_local.h"
#include "world/state_sound.h"

using namespace indoor;

// ---- The bunkers 3/5, 3/6, 3/7 ---------------------------------------------------------------
namespace {

// One capture rule, shared by the three bunker blocks; Run_Bunker reads it every tick.
struct bunker {
    int mark;              // objective set at the capture
    int done_flag;         // story flag of a finished capture, -1: the mark tells
    bool wiped_after_act1;  // a visit after act 1 finds it cleared too
    bool act1_only;        // it can be taken only in act 1
    int door_flag, door;   // the door opened on an earlier visit
    int wait_ms;           // from the last kill to the door opening
    int last_of;           // objective that makes this the last bunker, -1 none
};
// Bunkers A and C record their capture only in their objective (done_flag -1) and end with the
// accomplished pose if their last_of objective is already 1. B records it in story flag 8 as well
// and always says the capture line.
constexpr bunker BUNKER_A = {0, -1, true, true, 21, 164, 1000, 2};
constexpr bunker BUNKER_B = {1, 8, false, false, 9, 234, 3000, -1};
constexpr bunker BUNKER_C = {2, -1, false, true, 23, 170, 1000, 0};
constexpr int BUNKER_A_NO_BUDDY_ENEMIES = 7, BUNKER_A_BUDDY_EXIT = 182;

// Neither test holds when the value is something other than 0 or 1, so such a bunker is neither
// wiped as taken nor capturable.
bool Taken(const bunker& b) { return b.done_flag >= 0 ? go(b.done_flag) : obj(b.mark) == 1; }
bool Untaken(const bunker& b) {
    return b.done_flag >= 0 ? global_objects[b.done_flag] == 0 : obj(b.mark) == 0;
}

// Step machine on title_sequence. Step 0 is the setup, step 1 waits for the last kill, step 2
// waits wait_ms, and step 3 does nothing more.
void Run_Bunker(const bunker& b) {
    const int now = TimerNow();
    if (Setup_Step(title_sequence)) {
        if (Taken(b) || (b.wiped_after_act1 && current_act != 1)) Enemy_Wipe();
        if (go(b.door_flag) && Level_Sprite(b.door)) {
            Play_Row(b.door, 1, anim_mode::ANIM_LOOP, false);
            Clear_Sprite(b.door);
            sprite[b.door].priority = 3;
        }
    }
    Enemy_Counter(enemy_count, true);
    if (title_sequence == 1 && Untaken(b) && (!b.act1_only || current_act == 1) && enemy_count == 0) {
        global_objective[b.mark] = 1;
        title_timer = now + b.wait_ms;
        title_sequence = 2;
    }
    // Without a player, or while the player is locked, the block stays in step 2 and retries every
    // tick.
    if (title_sequence == 2 && now > title_timer && Has_Player() && !lock_player) {
        // For example, in bunker C with objective 0 already 1, C is the last one taken, so the
        // pose replaces the door sound and the message.
        if (b.last_of >= 0 && obj(b.last_of) == 1) {
            Accomplish(1000);
        } else {
            door_open_sfx = true;
            if (b.done_flag >= 0) global_objects[b.done_flag] = 1;
            Player_Says(message_id::MSG_CAPTURED);
        }
        title_sequence = 3;
    }
}

}  // namespace

// This must run before Run_Bunker, whose setup step moves title_sequence off 0. Without a buddy, 7
// more enemies must fall before the capture; with one, exit 182 is closed.
void Bunker_A_Block(int) {
    if (title_sequence == 0) {
        if (has_buddy == 0) enemy_count += BUNKER_A_NO_BUDDY_ENEMIES;
        else Set_Moving(BUNKER_A_BUDDY_EXIT, true);
    }
    Run_Bunker(BUNKER_A);
}

void Bunker_B_Block(int) { Run_Bunker(BUNKER_B); }

void Bunker_C_Block(int) { Run_Bunker(BUNKER_C); }

// ---- Burning tiles ------------------------------------------------------------------------
namespace {
// Cells visible at zoom 1 on each axis; the window scales them by zoom, and rows also by ratio.
constexpr float CULL_COLUMNS = 28, CULL_ROWS = 26;
constexpr float FIRE_W = 0.15f, FIRE_H = 0.2f;
constexpr int FIRE_SHEET_SLOT = 13;

// The camera's cell on one axis, kept where an int holds it.
int Camera_Cell(float start, float cam) {
    // Cells are 0.1 map units wide, hence the factor 10. The clamp keeps the cast to int defined,
    // and the cast truncates toward zero: start 0 and camera -1.23 give cell 12.
    const float v = std::clamp((start - cam) * 10, -1e6f, 1e6f);
    return (int)v;
}
}  // namespace

tile_window indoor::Burning_Window(float map_x, float map_y, float cam_x, float cam_y, float zoom, float ratio,
                                   int width, int height) {
    width = std::clamp(width, 0, MAP_MAX_SIDE);
    height = std::clamp(height, 0, MAP_MAX_SIDE);
    // With zoom 1 and ratio 0.75, cull_x is 28 and cull_y is (int)19.5 = 19.
    const int cull_x = std::max(0, (int)std::clamp(zoom * CULL_COLUMNS, 0.0f, 1e6f));
    const int cull_y = std::max(0, (int)std::clamp(zoom * ratio * CULL_ROWS, 0.0f, 1e6f));
    tile_window w;
    w.c0 = std::clamp(Camera_Cell(map_x, cam_x) - cull_x / 2, 0, width);
    // Rows are offset one cell down. With camera row 12 and cull_y 19, r0 = 12 + 1 - 9 = 4.
    w.r0 = std::clamp(Camera_Cell(map_y, cam_y) + 1 - cull_y / 2, 0, height);
    // c0 is at most width, so c1 is never below c0; at the grid's edge the window is narrower or
    // empty.
    w.c1 = std::min(width, w.c0 + std::min(cull_x, MAP_MAX_SIDE));
    w.r1 = std::min(height, w.r0 + std::min(cull_y, MAP_MAX_SIDE));
    return w;
}

int indoor::Burning_Fire_Row(int tile) {
    using namespace tile_id;
    // Every other picture of each burning row burns; the ones between are its edges.
    if (tile >= TILE_BURNING_FIRST && tile <= TILE_BURNING_LAST - 1 && (tile - TILE_BURNING_FIRST) % 2 == 0)
        return FIRE_ROW;
    // Same parity test for the second sheet of burning pictures, which uses FIRE_ROW2.
    if (tile >= TILE_BURNING2_FIRST && tile <= TILE_BURNING2_LAST - 1 && (tile - TILE_BURNING2_FIRST) % 2 == 0)
        return FIRE_ROW2;
    return -1;
}

int indoor::Burning_Scan(const tile_window& w) {
    int lit = 0;
    for (int r = w.r0; r < w.r1; ++r)
        for (int c = w.c0; c < w.c1; ++c) {
            const int cell = Cell_Index(c, r);
            // A negative index, for a cell off the grid, is passed over.
            if (cell < 0) continue;
            const int row = Burning_Fire_Row(tiles[cell]);
            if (row < 0) continue;
            // The torch sound is switched on by any burning cell, even when the effect is not
            // created.
            torch_sfx = true;
            // This undoes the cell conversion of Camera_Cell: column 12 with map_startX 0 lands at
            // x 1.2.
            const float x = c * 0.1f - map_startX, y = r * 0.1f - map_startY;
            // Only effects that New_FX reports as created are counted.
            if (New_FX(x, y, x, y, row, anim_mode::ANIM_ONCE, FIRE_W, FIRE_H, FIRE_W, FIRE_H, 2, fx_type::FX_EFFECT, 1,
                       0, 0, fx_state::FX_STATE_FIRE, -1, FIRE_SHEET_SLOT, 0, 0))
                ++lit;
        }
    return lit;
}

// One cycle lasts FIRE_SCAN_MS plus rest_ms, for example 3500 ms in the secret lab. Because
// title_sequence is this timer's step, the labs keep their setup on start_sequence.
void indoor::Burning_Tiles(int rest_ms, void (*before_scan)()) {
    const int now = TimerNow();
    if (title_sequence == 0 && now > title_timer) {
        if (before_scan) before_scan();
        if (go(20))
            Burning_Scan(Burning_Window(map_startX, map_startY, camX, camY, zoom_factor, sc_ratio, MAP_WIDTH,
                                       MAP_HEIGHT));
        title_sequence = 1;
        title_timer = now + FIRE_SCAN_MS;
    } else if (title_sequence == 1 && now > title_timer) {
        title_sequence = 0;
        title_timer = now + rest_ms;
    }
}

// ---- The labs 3/22, 3/23 ---------------------------------------------------------------------
void Secret_Lab_Block(int) {
    if (Setup_Step(start_sequence)) {
        if (go(30)) Remove_Sprite(123);
        if (go(31))
            for (int s : {124, 185}) Remove_Sprite(s);
    }
    if (go(20)) Thuds(4000);
    Burning_Tiles(1500, nullptr);
    // Points 5 and 4 swap each tick as flag 20 changes.
    Point_On(5, go(20));
    Point_On(4, !go(20));
}

namespace {
constexpr int LAB_AMBUSH_POINT = 6, LAB_AMBUSH_COUNT = 3;

// The machines of the bottom lab stand still once their flag is set.
void Bottom_Lab_Machines() {
    // Pairs of story flag and machine sprite. These run on every scan step, flag 20 or not.
    const int machines[][2] = {{30, 175}, {31, 176}};
    for (const auto& m : machines) {
        if (!go(m[0]) || !Level_Sprite(m[1])) continue;
        sprite[m[1]].score = 0;
        Play_Row(m[1], 1, anim_mode::ANIM_LOOP, true);
    }
}
}  // namespace

void Bottom_Lab_Block(int) {
    // Setting objective 0 to 1 keeps the three gunners from spawning again on a later visit.
    if (Setup_Step(start_sequence) && go(20) && obj(0) == 0) {
        level_calls.spawn_a_guy(LAB_AMBUSH_COUNT, LAB_AMBUSH_POINT, false, hunter_kind::HUNT_GUNNER);
        global_objective[0] = 1;
    }
    if (go(20)) Thuds(8000);
    Burning_Tiles(2000, Bottom_Lab_Machines);
    if (go(20)) {
        Point_On(3, true);
        Point_On(2, false);
        for (int s : {147, 180}) Remove_Sprite(s);
        Play_Row(128, 1, anim_mode::ANIM_ONCE, true);
    } else {
        Point_On(3, false);
        Point_On(2, true);
    }
}

// ---- The trenches 3/24, 3/25 ---------------------------------------------------------------
namespace {

// A target stands while it is in the scene and its score (health) is above 0.
bool Standing(int i) { return Level_Sprite(i) && sprite[i].score > 0; }

void Knock_Down(int i) {
    if (!Level_Sprite(i)) return;
    Clear_Sprite(i);
    Play_Row(i, 2, anim_mode::ANIM_ONCE, true);
    sprite[i].score = 0;
    sprite[i].grab_switch = false;
}

int Count_Standing(int first, int last) {
    int n = 0;
    // Both ends are included, so trench A counts sprites 6 to 15 (ten targets) and trench B counts
    // 71 to 73.
    for (int i = first; i <= last; ++i) n += Standing(i);
    return n;
}

void Trench_Cleared() {
    door_open_sfx = true;
    Player_Says(message_id::MSG_TRENCHWAR);
}

constexpr int TRENCH_A_FIRST = 6, TRENCH_A_LAST = 15, TRENCH_A_FLAG = 34;
constexpr int TRENCH_B_FIRST = 71, TRENCH_B_LAST = 73, TRENCH_B_FLAG = 35;

}  // namespace

void Trench_A_Block(int) {
    // All three points go off each tick and come back on only for groups with a target standing,
    // so a cleared trench shows none.
    Points({11, 12, 13}, false);
    if (Setup_Step(title_sequence) && go(TRENCH_A_FLAG))
        for (int i = TRENCH_A_FIRST; i <= TRENCH_A_LAST; ++i) Knock_Down(i);
    if (global_objects[TRENCH_A_FLAG] == 0) {
        // Each map point stands for a group of targets.
        Point_On(11, Standing(8) || Standing(9));
        Point_On(12, Count_Standing(10, 13) > 0);
        Point_On(13, Standing(6) || Standing(7) || Standing(14) || Standing(15));
        // Flag 34 is set here, so the clear line is said once and later visits knock every target
        // down at setup.
        if (Count_Standing(TRENCH_A_FIRST, TRENCH_A_LAST) == 0) {
            Trench_Cleared();
            global_objects[TRENCH_A_FLAG] = 1;
        }
    }
    Enemy_Counter(go(TRENCH_A_FLAG) ? 0 : Count_Standing(TRENCH_A_FIRST, TRENCH_A_LAST), false);
}

void Trench_B_Block(int) {
    Point_On(15, false);
    if (Setup_Step(title_sequence) && go(TRENCH_B_FLAG))
        for (int i = TRENCH_B_FIRST; i <= TRENCH_B_LAST; ++i) Knock_Down(i);
    if (global_objects[TRENCH_B_FLAG] == 0) {
        Point_On(15, true);
        bool hit = false;
        // The trench counts as hit when any present target has a score of 0 or less.
        for (int i = TRENCH_B_FIRST; i <= TRENCH_B_LAST; ++i) hit = hit || (Level_Sprite(i) && sprite[i].score <= 0);
        // The three are linked: one down brings all three down.
        if (hit) {
            for (int i = TRENCH_B_FIRST; i <= TRENCH_B_LAST; ++i) Knock_Down(i);
            // The explosion sequence plays on the last target 100 ms later. Knock_Down has zeroed
            // every score, so the counter below reads 0.
            exploding_id = TRENCH_B_LAST;
            exploding_timer = TimerNow() + 100;
            exploding_count = 0;
            Trench_Cleared();
            global_objects[TRENCH_B_FLAG] = 1;
        }
    }
    Enemy_Counter(Count_Standing(TRENCH_B_FIRST, TRENCH_B_LAST), false);
}

// ---- The vaults 3/27 -----------------------------------------------------------------------
namespace {

// Turns unit u to face direction and sets it walking that way.
void Face(int u, int direction) {
    if (!Level_Sprite(u)) return;
    Convert_Dir_To_Angle(u, direction);
    level_calls.set_heading(u, sprite[u].mov_x, sprite[u].mov_y, false);
}

constexpr int VAULT_DOOR = 126, VAULT_EXIT = 128, VAULT_KEY_FLAG = 35;

}  // namespace

void Vaults_Block(int) {
    if (Setup_Step(title_sequence)) {
        // The three patrol states restart from 0 on each visit; each Patrol_Guard call below
        // updates its own state by reference.
        patroling1 = patroling2 = patroling3 = 0;
        Points({12, 15}, false);
        Point_On(Has_This_Item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_WARDENS_KEY) ? 15 : 12, true);
        Face(102, direction_code::DOWN_LEFT);
        Face(121, direction_code::UP_RIGHT);
    }
    // turn_off marks the door as done, so its footprint is cleared only once after flag 35 is set.
    if (go(VAULT_KEY_FLAG) && Level_Sprite(VAULT_DOOR) && !sprite[VAULT_DOOR].turn_off) {
        Clear_Sprite(VAULT_DOOR);
        sprite[VAULT_DOOR].turn_off = true;
    }
    // The exit stays closed (moving) and cannot be grabbed until flag 35 is set.
    Set_Moving(VAULT_EXIT, !go(VAULT_KEY_FLAG));
    if (Level_Sprite(VAULT_EXIT)) sprite[VAULT_EXIT].grab_switch = go(VAULT_KEY_FLAG);
    Patrol_Guard(37, 8, 11, patroling2);
    Patrol_Guard(112, 10, 9, patroling1);
    Patrol_Guard(103, 6, 7, patroling3);
}
