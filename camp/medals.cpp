// The medal table: names, tasks and the conditions tested in play, the award
// announcement and the fireworks show that follows it.
#include "camp/camp.h"
#include "world/state_game.h"
#include "camp/camp_calls.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "world/mission_table.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

// Fireworks show state: the award type, when the next burst may fire, how many bursts have fired,
// and the last burst pattern used.
int fireworks_type = 0, fireworks_timer = 0, fireworks_count = 0, old_firework = 0;

namespace {

// Slot s of a page sits on sprite SLOT_SPRITE[s]; won, it loops animation
// 2 + 6 x row + column of the medal sheet (s = 4 x row + column).
constexpr int SLOT_SPRITE[MEDAL_SLOTS] = {6, 3, 9, 10, 7, 4, 11, 12, 8, 5, 13, 14};
// Slot names in slot order, returned by Medal_Name.
constexpr const char* SLOT_NAME[MEDAL_SLOTS] = {
    "BRONZE^STAR",  "SILVER^STAR",  "GOLD^STAR",  "PERFECT^STAR",  "BRONZE^HEART", "SILVER^HEART",
    "GOLD^HEART",   "PERFECT^HEART", "BRONZE^CROSS", "SILVER^CROSS", "GOLD^CROSS",  "PERFECT^CROSS",
};

// Task captions indexed by medal number, shown for medals not yet won.
constexpr const char* TASK[MEDALS] = {
    "-NO_MEDAL-^Survive^Boot_Camp!",
    "-NO_MEDAL-^Destroy^all_the^antennas!",
    "-NO_MEDAL-^Clear^all_the^bunkers!",
    "-NO_MEDAL-^Collect^the^Battleship^documents!",
    "-NO_MEDAL-^Destroy_the^battleship!",
    "-NO_MEDAL-^Rescue_the^Professor!",
    "-NO_MEDAL-^Destroy_the^Sea^Monkey!",
    "-NO_MEDAL-^Defeat_the^Admiral!",
    "-NO_MEDAL-^Knife^atleast^fifty^enemies!",
    "-NO_MEDAL-^Clear^the_hidden^bunker!",
    "-NO_MEDAL-^Light_all^the_torches^on_pebble^beach!",
    "-NO_MEDAL-^Smash_all^the_bottles^at_pebble^beach!",
    "-NO_MEDAL-^Deliver^the^ammunition!",
    "-NO_MEDAL-^Find_Agent^Bigg&s!",
    "-NO_MEDAL-^Defend_the^railway^station!",
    "-NO_MEDAL-^Destroy_the^Black_Mole!",
    "-NO_MEDAL-^Rescue_our^Betsy!",
    "-NO_MEDAL-^Stop_the^Train!",
    "-NO_MEDAL-^Confront^the_Keiser!",
    "-NO_MEDAL-^Stop_the^Professor!",
    "-NO_MEDAL-^Kill_all^the_crows^at_the^village!",
    "-NO_MEDAL-^Clear^the_cellar^at_the^village!",
    "-NO_MEDAL-^Win^2500G^overall_at^the_casino!",
    "-NO_MEDAL-^Collect^all_the^tent^furniture!",
    "-NO_MEDAL-^Kill_atleast^250^farmlands^scouts!",
    "-NO_MEDAL-^Kill_atleast^50^farmlands^colonels!",
    "-NO_MEDAL-^Kill_atleast^50^dogs!",
    "-NO_MEDAL-^Kill_atleast^1000^zombies!",
    "-NO_MEDAL-^Contact^agent^Biggs!",
    "-NO_MEDAL-^Destroy_the^enemies_air^defense!",
    "-NO_MEDAL-^Destroy_the^enemy^missiles!",
    "-NO_MEDAL-^Defeat_the^Professor!",
    "-NO_MEDAL-^Kill_all^the_cows^at_the^farmlands!",
    "-NO_MEDAL-^Smash_all^the_gates^at_the^farmlands!",
    "-NO_MEDAL-^Shoot_all^the_crows^at_the^farmlands!",
    "-NO_MEDAL-^Collect^every^cigarette^card!",
};

// Out-of-range indices read as not set.
bool Flag(int i) { return i >= 0 && i < GLOBAL_OBJECTS && global_objects[i] == 1; }
bool Closed(int mission) { return Mission_State(mission) == mission_state::MISSION_CLOSED; }
// A level total reached; a level with none of the thing wins nothing.
bool All_Of(int count, int total) { return total > 0 && count >= total; }

// The pattern of each burst: offset from the unit's quad corner and side.
struct burst {
    // dx and dy are added to the unit's x and y. side is passed as all four size arguments of
    // New_FX.
    float dx, dy, side;
};
constexpr burst BURSTS[6] = {{-0.1f, 0.1f, 0.2f},   {0, 0.2f, 0.3f},        {0.1f, 0.1f, 0.4f},
                             {-0.15f, 0.15f, 0.2f}, {0.15f, 0.15f, 0.3f}, {-0.2f, 0.2f, 0.6f}};
// Bursts come at least 400 ms apart, and the show ends after 10 of them, so it lasts roughly four
// seconds.
constexpr int BURST_ANIM = 58, BURST_GAP_MS = 400, SHOW_BURSTS = 10;

// fireworks = -1 is the "no show" value that Do_Fireworks returns on.
void End_Show() {
    fireworks_count = 0;
    fireworks = -1;
    fireworks_timer = 0;
}

}  // namespace

int Medal_Slot_Sprite(int slot) { return slot >= 0 && slot < MEDAL_SLOTS ? SLOT_SPRITE[slot] : -1; }
// Slot s is row s / 4 and column s % 4. Slot 5 gives 2 + 6 + 1 = 9, and slot 11 gives 2 + 12 + 3 =
// 17.
int Medal_Won_Anim(int slot) { return slot >= 0 && slot < MEDAL_SLOTS ? 2 + 6 * (slot / 4) + slot % 4 : -1; }
const char* Medal_Name(int slot) { return slot >= 0 && slot < MEDAL_SLOTS ? SLOT_NAME[slot] : ""; }
const char* Medal_Task(int medal) { return medal >= 0 && medal < MEDALS ? TASK[medal] : ""; }

// Conditions checked during play. Medals 6 and 7 share one mission. Medal 10 can only be won while
// in episode 3 scene 3, and medals 20 and 21 only in their level.
bool Medal_Condition(int medal) {
    switch (medal) {
        case 0: return Flag(29);
        case 1: return Closed(2);
        case 2: return Closed(3);
        case 3: return Closed(4);
        case 4: return Closed(5);
        case 5: return Closed(6);
        case 6:
        case 7: return Closed(mission_id::MISSION_CONVOY);
        case 8: return player_knife_count >= 50;
        case 9: return Flag(8);
        // All_Of needs a nonzero total, so a scene with no lights cannot award this medal.
        case 10: return episode == 3 && scene == 3 && All_Of(no_lights_on, total_light_count);
        case 11: return All_Of(bottle_count, total_no_bottles);
        case 12: return Closed(mission_id::MISSION_NUN);
        case 13: return Closed(9);
        case 14: return Closed(mission_id::MISSION_REVENGE);
        case 15: return Closed(mission_id::MISSION_TRENCH);
        case 16: return Closed(mission_id::MISSION_FORTRESS);
        case 17: return Closed(13);
        case 18: return Flag(54);
        case 20: return Level == level_id::LVL_TOWN && All_Of(crow_kill_count, total_crow_count);
        case 21: return Level == level_id::LVL_CELLAR && All_Of(cellar_kill_count, total_cellar_count);
        case 22: return casino_won >= 2500;
        case 23: return has_all_furniture;
        default: return false;  // won by a script, or by nothing at all
    }
}

// Every call tests all medals and sets the won ones again. The announcement fires only when at
// least one medal was not yet won.
void Medal_Check() {
    bool won_now = false;
    for (int m = 0; m < MEDALS; ++m) {
        if (!Medal_Condition(m)) continue;
        if (global_medals[m] != 1) won_now = true;
        global_medals[m] = 1;
    }
    // Two medals in one pass share one bubble, one sound and one show.
    if (won_now) Medal_Awarded(award_kind::AWARD_MEDAL);
}

// Returns false only for a number out of range. A repeat award returns true without a second
// announcement.
bool Award_Medal(int medal) {
    if (medal < 0 || medal >= MEDALS) return false;
    if (global_medals[medal] != 1) Medal_Awarded(award_kind::AWARD_MEDAL);
    global_medals[medal] = 1;
    return true;
}

// Picks the unit that gets the bubble and the show. An unknown type returns before any sound or
// show. fireworks is set only when the unit's sprite is valid.
void Medal_Awarded(int type) {
    using namespace award_kind;
    int who = -1;
    switch (type) {
        case AWARD_MEDAL:
            who = ply_id;
            if (Valid_Sprite(who)) camp_calls.display_message(who, message_id::MSG_MEDAL);
            break;
        case AWARD_PROMOTION:
            who = ply_id;
            if (Valid_Sprite(who)) camp_calls.display_message(who, message_id::LEVEL);
            medikit_sfx = true;
            break;
        case AWARD_BUDDY_PROMOTION:
            who = p1_buddy;
            if (Valid_Sprite(who)) camp_calls.display_message(who, message_id::MSG_LEVEL_BUDDY);
            break;
        default: return;
    }
    firework_sfx = true;
    fireworks_type = type;
    if (Valid_Sprite(who)) fireworks = who;
}

// Called with the unit index held in fireworks. It fires a burst whenever the gap has passed and
// ends the show after SHOW_BURSTS of them.
void Do_Fireworks(int index) {
    if (index == -1) return;
    // A unit whose sprite has gone ends the show instead of bursting at a stale position.
    if (!sprite || !Valid_Sprite(index)) {  // the unit is gone: the show with it
        End_Show();
        return;
    }
    if (fireworks_count == 0) firework_sfx = true;
    const int now = TimerNow();
    if (now > fireworks_timer) {
        int k = Game_Rand() % 6;
        // Re-rolls up to twice to avoid repeating the last pattern, so a repeat is rare but still
        // possible.
        for (int again = 0; again < 2 && k == old_firework; ++again) k = Game_Rand() % 6;
        const object& s = sprite[index];
        const burst& b = BURSTS[k];
        New_FX(s.x + b.dx, s.y + b.dy, s.w, s.z, BURST_ANIM, anim_mode::ANIM_ONCE, b.side, b.side, b.side, b.side,
               1, fx_type::FX_EFFECT, 1.0f, -1, 0, fx_state::FX_STATE_PLAIN, -1, 2, 0, 0);
        fireworks_timer = now + BURST_GAP_MS;
        ++fireworks_count;
        old_firework = k;
    }
    if (fireworks_count >= SHOW_BURSTS) End_Show();
}
