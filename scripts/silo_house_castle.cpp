// The episode 3 levels from the airfield on and the delivery houses: the
// houses of the crate run, the silo complex with its two switch puzzles, the
// underground's nine waves, the trap house, the castle and the theatre.
#include "scripts/script_calls.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "scene/scene.h"
#include "scripts/camp_local.h"
#include "world/state_sound.h"

using namespace camp_story;
using mission_state::MISSION_ACCEPTED;

// Counts the underground waves sent so far, from 1 up to UNDERGROUND_WAVES while they run; it is 0
// at the scene's start and again after a player closes the mission.
int no_wave = 0;

namespace {

// ---- Delivery houses ----------------------------------------------------------------------
constexpr int DELIVERY_MARK = 14, PIGEON_A = 16, PIGEON_B = 17;
// The delivery ends only when time_objective entries 0..3 are all 1.
constexpr int DELIVERY_HOUSES = 4;

bool Pigeon_House() { return scene == 39 || scene == 41; }

// The house's entry of time_objective, -1 for the scene without a mark.
int House_Entry() {
    switch (scene) {
        case 19: return 0;
        case 38: return 1;
        case 39: return 2;
        case 40: return 3;
        default: return -1;
    }
}

// ---- Switch puzzles -----------------------------------------------------------------------
constexpr int PUZZLE_SWITCHES = 3, FIRST_SWITCH = 43;
// The three switches are sprites 43..45 and must match solution; flag indexes global_objects and
// records the puzzle as solved.
struct puzzle {
    int scene, flag;
    bool solution[PUZZLE_SWITCHES];
};
// Scene 33 wants the first and third switches on, scene 35 the first two; flags 55 and 56 are the
// ones Silo_Points_Block reads for scenes 32 and 34.
constexpr puzzle PUZZLES[] = {{33, 55, {true, false, true}}, {35, 56, {true, true, false}}};

const puzzle* Scene_Puzzle() {
    for (const puzzle& p : PUZZLES)
        if (p.scene == scene) return &p;
    return nullptr;
}

// A switch counts as on while it plays the row one past its base; a missing sprite counts as off.
bool Switch_On(int i) { return Level_Sprite(i) && sprite[i].anim == sprite[i].base_anim + 1; }

// ---- Underground waves --------------------------------------------------------------------
constexpr int WAVE_SPAWNS = 4;
struct wave {
    ambush_spawn spawns[WAVE_SPAWNS];
    int count;
};
using namespace hunter_kind;
// Wave n is stored at index n-1, because no_wave counts from 1; only the first count spawns of
// each entry are used.
constexpr wave WAVES[UNDERGROUND_WAVES] = {
    {{{3, 1, HUNT_GUNNER}}, 1},
    {{{1, 1, HUNT_GUNNER}, {3, 2, HUNT_GUNNER}}, 2},
    {{{4, 1, HUNT_CHIEF}, {4, 2, HUNT_CHIEF}}, 2},
    {{{3, 3, HUNT_GUNNER}, {3, 4, HUNT_GUNNER}}, 2},
    {{{4, 3, HUNT_GUNNER}, {4, 4, HUNT_CHIEF}, {2, 1, HUNT_GUNNER}}, 3},
    {{{2, 1, HUNT_MORTAR}, {2, 2, HUNT_MORTAR}}, 2},
    {{{1, 1, HUNT_GUNNER}, {4, 2, HUNT_CHIEF}, {4, 3, HUNT_CHIEF}, {2, 4, HUNT_GUNNER}}, 4},
    {{{2, 1, HUNT_MORTAR}, {2, 2, HUNT_MORTAR}}, 2},
    {{{1, 1, HUNT_MACHINE}, {1, 2, HUNT_MACHINE}, {1, 3, HUNT_MACHINE}, {1, 4, HUNT_MACHINE}}, 4},
};
// All values are in ms: the first wave comes 6 s after the start, each later wave 10 s after the
// one before, and a wave that spawned nobody is retried every 2 s.
constexpr int FIRST_WAVE_DELAY = 6000, WAVE_DELAY = 10000, WAVE_RETRY = 2000;
constexpr int BARRIER_A = 69, BARRIER_B = 68;
// The wave due has been announced and found no ground to stand on.
bool wave_waiting = false;

// The units of the level on the enemy's side, counted from the sprites.
int Enemies_Alive() {
    int n = 0;
    for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i) {
        const object& o = sprite[i];
        // A unit counts while its score is positive, it is not switched off, and its linked_sprite
        // differs from player_type.
        n += o.type == object_kind::UNT && o.score > 0 && !o.turn_off && o.linked_sprite != player_type;
    }
    return n;
}

// ---- Trap house -----------------------------------------------------------------------------
struct trap_room {
    int scene, thud_ms;
    level_ambush ambushes[2];
    int ambush_count;
    // When true, the room's ambushes are watched only after the trap is sprung; this is the case
    // for room 47 alone.
    bool watched_only_when_sprung;
};
// Room 45 has two ambushes, rooms 46 and 47 have one each; thud_ms goes to Thuds once the trap is
// sprung.
const trap_room TRAP_ROOMS[] = {
    {45, 2000, {{2, 0, {{1, 3, HUNT_GUNNER}}, 1}, {4, 1, {{4, 5, HUNT_GUNNER}, {2, 6, HUNT_GUNNER}}, 2}}, 2, false},
    {46, 3000, {{1, 2, {{4, 2, HUNT_GUNNER}, {4, 3, HUNT_GUNNER}}, 2}}, 1, false},
    {47, 3000, {{1, 3, {{4, 2, HUNT_GUNNER}, {4, 2, HUNT_GUNNER}}, 2}}, 1, true},
};
constexpr int TRAP_SPRUNG_FLAG = 44, TRAP_REMOVED_OBJECT = 79;

// ---- Grand hall -----------------------------------------------------------------------------
constexpr int HALL_OPEN_FLAG = 36, HALL_KEY_OBJECTIVE = 3, HALL_DOOR = 82, HALL_BAR = 79, HALL_GUARD = 84;

// Opens the hall for good: the door is faded, switched off and stripped of its action, the bar is
// cleared, and the guard stops with grab_switch set. It is called on each setup while the hall
// flag stands, and once when the key is used.
void Hall_Door_Open() {
    if (Level_Sprite(HALL_DOOR)) {
        object& d = sprite[HALL_DOOR];
        d.sector_action = obj_kind::OBJ_NONE;
        d.alpha = 0;
        d.mouseover = true;
        d.turn_off = true;
    }
    Set_Alpha(HALL_BAR, 0);
    Clear_Sprite(HALL_BAR);
    // Reset so that Grand_Hall_Block's later ticks do not open the hall again.
    global_objective[HALL_KEY_OBJECTIVE] = 0;
    Set_Moving(HALL_GUARD, false);
    if (Level_Sprite(HALL_GUARD)) sprite[HALL_GUARD].grab_switch = true;
}

// Both points are turned off first; then point 2 is lit while mm(9) is accepted, point 3
// otherwise.
void Stage_Points() {
    Points({2, 3}, false);
    Point_On(mm(9) == MISSION_ACCEPTED ? 2 : 3, true);
}

}  // namespace

// Pigeon loop on title_sequence: a random wait of 500..2499 ms, then one pigeon, alternating,
// flaps for 250 ms, and both settle for 2500 ms before the next flap. Each tick also lights the
// house's mark once its entry is 1, and ends the delivery once all four entries are 1.
void Delivery_Houses_Block(int) {
    const int now = TimerNow();
    if (title_sequence == 0) {
        stop_battlefield_sfx = 0;
        battlefield_sfx = true;
        if (mm(8) != MISSION_ACCEPTED) Remove_Sprite(DELIVERY_MARK);
        title_timer = now + Game_Rand() % 2000 + 500;
        title_sequence = 1;
    } else if (title_sequence == 1 && Deadline_Passed(title_timer, now)) {
        if (Pigeon_House()) {
            pigeon_direction = !pigeon_direction;
            const int bird = pigeon_direction ? PIGEON_B : PIGEON_A;
            Play(bird, Base(bird) + 1, anim_mode::ANIM_LOOP, true);
            sight_sfx = true;
        }
        title_timer = now + 250;
        title_sequence = 2;
    } else if (title_sequence == 2 && Deadline_Passed(title_timer, now)) {
        if (Pigeon_House())
            for (int bird : {PIGEON_A, PIGEON_B}) Play(bird, Base(bird), anim_mode::ANIM_LOOP, true);
        title_timer = now + 2500;
        title_sequence = 1;
    }
    const int entry = House_Entry();
    // The anim test keeps the mark's animation from restarting on every tick.
    if (entry >= 0 && time_objective[entry] == 1 && Level_Sprite(DELIVERY_MARK) &&
        sprite[DELIVERY_MARK].anim != Base(DELIVERY_MARK) + 1)
        Play(DELIVERY_MARK, Base(DELIVERY_MARK) + 1, anim_mode::ANIM_LOOP, true);
    if (mm(8) != MISSION_ACCEPTED) return;
    for (int h = 0; h < DELIVERY_HOUSES; ++h)
        if (time_objective[h] != 1) return;
    // Every entry is cleared so the mission does not close twice; the crate is dropped and the
    // clock panel is hidden.
    Accomplish(1000);
    for (int& t : time_objective) t = 0;
    has_crate_equipped = false;
    if (hud)
        for (int k : {hud_index::HUD_PANEL_CLOCK, hud_index::HUD_PANEL_DIM}) hud[k].alpha = 0;
}

void Airfield_Block(int) {
    // The setup is repeated every tick: the plane stands ready while the
    // silo mission runs.
    wind_sfx = true;
    stop_woods_sfx = 1;
    const bool silo = mm(16) == MISSION_ACCEPTED;
    Point_On(1, silo);
    if (Level_Sprite(23)) sprite[23].grab_switch = silo;
    for (int s : {23, 22, 1}) {
        if (silo) Show_Sprite(s, true);
        else Hide_Sprite(s, true);
    }
    if (silo) arrow_point = 23;
}

// Setup only. When mm(16) is not accepted, points 8 and 9 are off and sprites 79..83 are shown.
// Otherwise flag 54 decides: at 1, point 9 is lit, sprites 79..83 are hidden and units 84..88 come
// back. At any other value the units are removed with no score, and at 0 point 8 is lit.
void Control_Bunker_Block(int) {
    if (!Setup_Step()) return;
    Points({8, 9}, false);
    for (int s = 79; s <= 83; ++s) Show_Sprite(s);
    if (mm(16) != MISSION_ACCEPTED) return;
    const int flag = global_objects[54];
    if (flag == 0) Point_On(8, true);
    if (flag == 1) {
        Point_On(9, true);
        for (int s = 79; s <= 83; ++s) Hide_Sprite(s);
    }
    for (int u = 84; u <= 88; ++u) {
        if (!Level_Sprite(u)) continue;
        object& o = sprite[u];
        if (flag == 1) {
            script_calls.reposition_unit(u);
            o.turn_off = o.mouseover = false;
            o.grab_switch = true;
            // Example: rank 3 gives 60, and a chief of rank 3 gives 90.
            o.score = o.rank * 20;
            if (o.sector == unit_type::CHIEF) o.score = (int)(o.score * 1.5f);
        } else {
            Remove_Sprite(u);
            o.grab_switch = false;
            o.score = 0;
        }
    }
}

void Silo_Points_Block(int) {
    if (!Setup_Step()) return;
    const bool silo = mm(16) == MISSION_ACCEPTED;
    switch (scene) {
        case 31:
            Points({2, 3}, false);
            if (silo && global_objects[54] == 0) Point_On(2, true);
            if (silo && global_objects[54] == 1) Point_On(3, true);
            break;
        case 32:
        case 34:
            Points({2, 3}, false);
            // Point 3 is lit once the scene's puzzle flag (55 for 32, 56 for 34) is set, point 2
            // before that.
            if (silo) Point_On(global_objects[scene == 32 ? 55 : 56] != 0 ? 3 : 2, true);
            break;
        case 36: Point_On(8, true); break;
        case 37: Point_On(2, silo); break;
        default: break;
    }
}

void Switch_Puzzle_Block(int) {
    const puzzle* p = Scene_Puzzle();
    if (!p) return;
    // A reference: setting it below marks the puzzle solved in the story state.
    char& flag = global_objects[p->flag];
    // A solved puzzle shows its switches in the solution with their scores zeroed; an unsolved one
    // starts with all switches off.
    if (Setup_Step()) {
        Points({1, 2}, false);
        if (mm(16) == MISSION_ACCEPTED) Point_On(flag == 0 ? 1 : 2, true);
        for (int k = 0; k < PUZZLE_SWITCHES; ++k) {
            const int s = FIRST_SWITCH + k;
            const bool on = flag != 0 && p->solution[k];
            Play(s, Base(s) + (on ? 1 : 0), anim_mode::ANIM_ONCE, true);
            if (flag != 0 && Level_Sprite(s)) sprite[s].score = 0;
        }
    }
    // A use sets the switch's moving flag; however many uses came in since
    // the last tick, the switch turns over once.
    for (int k = 0; k < PUZZLE_SWITCHES; ++k) {
        const int s = FIRST_SWITCH + k;
        if (!Level_Sprite(s) || !sprite[s].moving) continue;
        click_sfx = true;
        mouseleft = false;
        sprite[s].moving = false;
        // Flips the switch: on goes back to its base row, off goes to base+1.
        Play(s, Switch_On(s) ? Base(s) : Base(s) + 1, anim_mode::ANIM_ONCE, true);
    }
    if (flag != 0) return;
    for (int k = 0; k < PUZZLE_SWITCHES; ++k)
        if (!Level_Sprite(FIRST_SWITCH + k) || Switch_On(FIRST_SWITCH + k) != p->solution[k]) return;
    for (int k = 0; k < PUZZLE_SWITCHES; ++k) sprite[FIRST_SWITCH + k].score = 0;
    flag = 1;
    if (Has_Player()) {
        Player_Says(message_id::MSG_BROKEN);
        Accomplish(4000);
    }
    Point_On(1, false);
}

// Waves run on title_sequence: 0 sets the barriers, 1 schedules and counts the next wave, 2 waits
// and spawns, 3 waits for an empty level, and 4 is done. Enemy_Counter is called before the
// enemy_count test, so the end is checked on each tick before the waves advance.
void Underground_Block(int) {
    const int now = TimerNow();
    const bool running = mm(10) == MISSION_ACCEPTED;
    Enemy_Counter(enemy_count, true);
    if (running && title_sequence == 3 && enemy_count == 0) {
        if (Has_Player()) {
            Accomplish(1000);
            no_wave = 0;
        }
        title_sequence = 4;
    }
    if (title_sequence == 0) {
        no_wave = 0;
        wave_waiting = false;
        // The barriers stand stamped and opaque while mm(10) is accepted; otherwise they are
        // cleared and transparent.
        for (int s : {BARRIER_A, BARRIER_B}) {
            if (running) Stamp_Sprite(s);
            else Clear_Sprite(s);
            Set_Alpha(s, running ? 1.0f : 0.0f);
        }
        title_sequence = 1;
    }
    if (!running) return;
    if (title_sequence == 1) {
        // Example: the first pass waits 6000 ms and sets no_wave to 1; every later pass waits
        // 10000 ms.
        title_timer = now + (no_wave == 0 ? FIRST_WAVE_DELAY : WAVE_DELAY);
        title_sequence = 2;
        no_wave += 1;
    }
    // This also guards the index into WAVES: a no_wave outside 1..UNDERGROUND_WAVES sends nothing.
    if (title_sequence != 2 || !Deadline_Passed(title_timer, now) || no_wave < 1 || no_wave > UNDERGROUND_WAVES)
        return;
    // The warning is said once per wave, not on retries, and the last wave has its own line.
    if (!wave_waiting) Player_Says(no_wave == UNDERGROUND_WAVES ? message_id::MSG_INCOMING1 : message_id::MSG_INCOMING);
    const wave& w = WAVES[no_wave - 1];
    const int before = Enemies_Alive();
    for (int k = 0; k < w.count && k < WAVE_SPAWNS; ++k)
        level_calls.spawn_a_guy(w.spawns[k].count, w.spawns[k].point, false, w.spawns[k].kind);
    // A wave that found no ground is tried again shortly: counted as fought,
    // the last one would end the mission with nobody to fight.
    if (Enemies_Alive() == before) {
        wave_waiting = true;
        title_timer = now + WAVE_RETRY;
        return;
    }
    wave_waiting = false;
    // After the last wave, state 3 waits for enemy_count to reach 0.
    title_sequence = no_wave >= UNDERGROUND_WAVES ? 3 : 1;
}

// Only the room of the current scene acts. Once go(TRAP_SPRUNG_FLAG) holds, the room thuds each
// tick and, in room 46, object 79 is removed.
void Trap_House_Block(int) {
    for (const trap_room& room : TRAP_ROOMS) {
        if (room.scene != scene) continue;
        const bool sprung = go(TRAP_SPRUNG_FLAG);
        if (sprung) Thuds(room.thud_ms);
        if (sprung && scene == 46) Remove_Sprite(TRAP_REMOVED_OBJECT);
        if (room.watched_only_when_sprung && !sprung) return;
        for (int k = 0; k < room.ambush_count; ++k) Proximity_Ambush(room.ambushes[k]);
    }
}

// Setup lights point 3 while go(34) holds and the hall is shut, otherwise point 2; holding the
// warden's key or an open hall lights point 5 instead. Later ticks wait for objective 3 to become
// 1, then set flag 36, open the hall and take the key.
void Grand_Hall_Block(int) {
    if (Setup_Step()) {
        Points({2, 3, 5}, false);
        const bool open = global_objects[HALL_OPEN_FLAG] != 0;
        Point_On(go(34) && !open ? 3 : 2, true);
        if (open || Has_This_Item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_WARDENS_KEY)) {
            Point_On(5, true);
            Points({2, 3}, false);
        }
        Set_Moving(HALL_GUARD, true);
        if (Level_Sprite(HALL_GUARD)) sprite[HALL_GUARD].grab_switch = false;
        if (open) Hall_Door_Open();
        return;
    }
    if (global_objective[HALL_KEY_OBJECTIVE] != 1) return;
    global_objects[HALL_OPEN_FLAG] = 1;
    Hall_Door_Open();
    script_calls.remove_item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_WARDENS_KEY, -1, false);
    cash_sfx = true;
    Point_On(5, true);
    Point_On(2, false);
}

// On setup, point 3 follows mm(16); once go(54) holds, live units 68 and 69 switch to buddy AI.
void Throne_Block(int) {
    if (!Setup_Step()) return;
    Point_On(3, mm(16) == MISSION_ACCEPTED);
    if (!go(54)) return;
    for (int u : {68, 69})
        if (Level_Sprite(u) && sprite[u].score > 0) sprite[u].sector_action = ai_type::AI_BUDDY;
}

void Dungeon_Block(int) {
    if (!Setup_Step()) return;
    Point_On(4, mm(16) == MISSION_ACCEPTED);
}

// Runs every tick: the points are set again and, unless mm(9) is accepted, sprite 21 is cleared
// and hidden.
void Theatre_Block(int) {
    Stage_Points();
    if (mm(9) == MISSION_ACCEPTED) return;
    Clear_Sprite(21);
    Set_Alpha(21, 0);
}

void Stage_Block(int) {
    if (!Setup_Step()) return;
    Stage_Points();
    // Every live unit on the list other than the player and the buddy is turned to face up-right.
    for (int k = 0; k < player_counter && k < PLAYER_LIST_MAX; ++k) {
        const int u = player_list[k];
        if (u == ply_id || u == p1_buddy || !Level_Sprite(u)) continue;
        object& o = sprite[u];
        if (o.type != object_kind::UNT || !(o.score > 0)) continue;
        Convert_Dir_To_Angle(u, direction_code::UP_RIGHT);
        level_calls.set_heading(u, o.mov_x, o.mov_y, false);
    }
    // Sprite 1 leads to the cinema once go(5) holds, otherwise to the closed level.
    if (Level_Sprite(1)) sprite[1].sector = go(5) ? level_id::LVL_CINEMA : level_id::LVL_CLOSED;
}
