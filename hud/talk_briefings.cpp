// The commanders' talk screens: each picks the main mission under
// discussion from the story state, then says the one branch that mission's
// state and the player's answer call for: the offer, the accepted or declined
// answer, a reminder, or the debriefing.
#include <initializer_list>

#include "world/state_game.h"
#include "hud/dialogue_local.h"
#include "hud/hud.h"
#include "hud/hud_calls.h"
#include "scene/scene.h"
#include "world/state_sound.h"
#include "world/world.h"
#include "world/state_scripts.h"
#include "world/item_rules.h"
#include "world/mission_table.h"
#include "world/state_player.h"

using namespace item_kind;

namespace {

// Conversation type numbers: Briefing_Step and Briefing_Finish switch on them, and BRIEFS rows are
// keyed on them together with a mission index.
constexpr int BETSY = 1, SERGEANT = 11, CAMP_PASSAGE = 31, CAPTAIN = 47, BALD_COMMANDER = 66, CAPTAIN_BETSY = 74;
// GRENADE_GIFT is both the size of Betsy's grenade gift and its threshold: a player carrying 6 or
// fewer gets the gift, so one holding 6 ends with 12.
constexpr int GRENADE_GIFT = 6, PISTOL_ROUNDS = 120, SHOTGUN_SHELLS = 25, CAPTAIN_REWARD = 1000;

// What the end of a mission's debriefing clears.
enum debrief_close { CLOSE_BOTH, CLOSE_CURRENT_ONLY, CLOSE_MISSION_ONLY };

// One row per (talk screen, main mission) pair. type is the conversation type and g the mission
// index given to Mission_State and Brief_Branch; key is written to new_mission on acceptance and
// again after each reminder; close picks what Debrief_Effects clears.
struct mission_brief {
    int type, g;
    int key;            // the level-start line of the mission
    bool reminder_off;  // the reminder also takes the player off the course
    debrief_close close;
};

// Searched linearly by Brief_Of, so each (type, g) pair should appear once. Mission 13 has two
// rows with the same key, one per commander, so either screen can debrief it. No row has mission
// 0, and the bald commander has none for mission 7, so those lookups fail.
const mission_brief BRIEFS[] = {
    {BETSY, 1, 0, false, CLOSE_BOTH},
    {BETSY, 2, 10, false, CLOSE_CURRENT_ONLY},
    {BETSY, 3, 2, true, CLOSE_MISSION_ONLY},
    {BETSY, 4, 31, true, CLOSE_MISSION_ONLY},
    {BETSY, 5, 7, true, CLOSE_BOTH},
    {BETSY, 6, 11, false, CLOSE_BOTH},
    {BETSY, 7, 13, false, CLOSE_BOTH},
    {CAPTAIN, 5, 8, true, CLOSE_BOTH},
    {BALD_COMMANDER, 8, 16, false, CLOSE_BOTH},
    {BALD_COMMANDER, 9, 37, false, CLOSE_BOTH},
    {BALD_COMMANDER, 10, 17, false, CLOSE_BOTH},
    {BALD_COMMANDER, 11, 18, false, CLOSE_BOTH},
    {BALD_COMMANDER, 12, 19, false, CLOSE_BOTH},
    {BALD_COMMANDER, 13, 34, false, CLOSE_BOTH},
    {CAPTAIN_BETSY, 13, 34, false, CLOSE_BOTH},
    {CAPTAIN_BETSY, 14, 21, false, CLOSE_BOTH},
    {CAPTAIN_BETSY, 15, 22, false, CLOSE_BOTH},
    {CAPTAIN_BETSY, 16, 23, false, CLOSE_BOTH},
};

// Returns the row in BRIEFS, or nullptr when the pair is absent, which includes the -1 and -2
// codes the *_Mission selectors return.
const mission_brief* Brief_Of(int type, int g) {
    for (const mission_brief& b : BRIEFS)
        if (b.type == type && b.g == g) return &b;
    return nullptr;
}

bool Closed(int m) { return Mission_State(m) == mission_state::MISSION_CLOSED; }

int Grenades_Carried() {
    hud_calls.calculate_inventory_front();  // the counters, fresh
    return INV_GRENADE_COUNT;
}

void Give_Grenades() { Talk_Give(ITEM_GRENADE, GRENADE_GIFT); }

// Marks mission g accepted, makes it the current main mission and queues its level-start line.
// Brief and Betsy call it before Accepted_Effects, so the effects run on the new state.
void Accept(const mission_brief& b) {
    Set_Mission_State(b.g, mission_state::MISSION_ACCEPTED);
    current_main = b.g;
    new_mission = b.key;
}

// The accepted answer's own lines and gifts; true once they are said.
bool Accepted_Lines(const mission_brief& b, int step) {
    const int T = b.type;
    // acc is the accepted branch; most cases below say it, and some swap in EXTRA branches
    // instead.
    const short acc = Brief_Branch(b.g, ACCEPTED);
    // The dispatch key type*100+g is unique because every g here is below 100; for example,
    // CAPTAIN_BETSY's mission 15 gives 7415.
    switch (T * 100 + b.g) {
        case BETSY * 100 + 2:
        case CAPTAIN_BETSY * 100 + 15: {
            // Betsy's antenna job hands out grenades to a player short of them;
            // the AA-gun job says one line first.
            const int first = T == BETSY ? 1 : 2;  // step of the grenade pair
            // For CAPTAIN_BETSY the order is the accepted line on step 1, the pair on steps 2-3
            // and the end on step 4. For BETSY the pair comes on steps 1-2, the accepted line on
            // step 3 and the end on step 4.
            if (T == CAPTAIN_BETSY && step == 1) Talk_Say(T, acc, 0);
            if (step == first || step == first + 1) {
                // The count is read before the gift on the pair's second step,
                // so both steps say the same pair.
                const bool short_of_grenades = Grenades_Carried() <= GRENADE_GIFT;
                // step - first is 0 and then 1, picking the pair's two lines; EXTRA1 is said to a
                // player short of grenades and EXTRA2 to one already stocked.
                Talk_Say(T, Brief_Branch(b.g, short_of_grenades ? EXTRA1 : EXTRA2), step - first);
                if (short_of_grenades && step == first + 1) Give_Grenades();
            }
            if (T == BETSY && step == 3) Talk_Say(T, acc, 0);
            return step == 4;
        }
        case BETSY * 100 + 3: {
            // global_objects[65] marks the shotgun handover done. Until then the accepted branch
            // is said with the gifts; afterwards EXTRA1 is said with none. The flag is set only on
            // the final step.
            const bool first = global_objects[65] == 0;
            const short branch = first ? acc : Brief_Branch(b.g, EXTRA1);
            const int n = Talk_Count(T, branch);
            if (step >= 1 && step <= n) Talk_Say(T, branch, step - 1);
            if (first && step == 2) {
                Talk_Give(ITEM_SHOTGUN, 0, -1, -1);
                Talk_Give(ITEM_SHOTGUN_AMMO, SHOTGUN_SHELLS);
            }
            if (first && step == 3) Talk_Give(ITEM_HEALTH_KIT, 1);
            if (step == n + 1 && first) global_objects[65] = 1;
            return step == n + 1;
        }
        case BETSY * 100 + 4: {
            // Same pattern as mission 3, with its own flag, global_objects[80], and a single gift
            // on step 2: the machine gun.
            const bool first = global_objects[80] == 0;
            const short branch = first ? acc : Brief_Branch(b.g, EXTRA1);
            const int n = Talk_Count(T, branch);
            if (step >= 1 && step <= n) Talk_Say(T, branch, step - 1);
            if (first && step == 2) Talk_Give(ITEM_MACHINE, 0, -1, -1);
            if (step == n + 1 && first) global_objects[80] = 1;
            return step == n + 1;
        }
        case BALD_COMMANDER * 100 + 8: {
            // A plain run of the accepted branch plus the cash sound on step 2; the crate itself
            // is equipped in Accepted_Effects.
            const int n = Talk_Count(T, acc);
            if (step >= 1 && step <= n) Talk_Say(T, acc, step - 1);
            if (step == 2) cash_sfx = true;  // the ammunition crate
            return step == n + 1;
        }
        // Every other row just says its accepted branch.
        default: return Talk_Lines(T, acc, step);
    }
}

// Runs once, right after Accept, when an accepted talk reaches its end.
void Accepted_Effects(const mission_brief& b) {
    switch (b.type * 100 + b.g) {
        // Flag 29 is what Betsy() tests before her grenade-handing order for mission 2; the
        // sergeant's training debrief sets it too.
        case BETSY * 100 + 2: global_objects[29] = 1; break;
        case BETSY * 100 + 6:
        case CAPTAIN_BETSY * 100 + 16:
            // Missions 6 and 16 start with every objective cleared; the final flight also clears
            // four flags and drops the partner.
            for (char& o : global_objective) o = 0;
            if (b.type == CAPTAIN_BETSY) {
                for (int f : {77, 36, 34, 54}) global_objects[f] = 0;
                has_buddy = 0;
            }
            break;
        case BALD_COMMANDER * 100 + 8:
            has_crate_equipped = true;
            for (int& t : time_objective) t = 0;
            break;
        case BALD_COMMANDER * 100 + 9:
            for (int& t : time_objective) t = 0;
            break;
        // Clearing flag 44 makes conversation 89 tell its first version again, and that telling in
        // turn clears global_triggers once more.
        case BALD_COMMANDER * 100 + 12:
            global_objects[33] = 0;
            global_objects[44] = 0;
            for (int& t : global_triggers) t = 0;
            break;
        default: break;
    }
}

// Betsy's reminder of the bunkers names how many are left on its second step.
bool Reminder_Lines(const mission_brief& b, int step) {
    const short rem = Brief_Branch(b.g, REMINDER);
    if (b.type == BETSY && b.g == 3) {
        const int taken = (global_objective[0] ? 1 : 0) + (global_objective[2] ? 1 : 0);
        const int n = Talk_Count(b.type, rem);
        if (step == 2) {
            if (taken == 0) Talk_Say(b.type, rem, 1);
            else if (taken == 1) Talk_Say(b.type, Brief_Branch(b.g, EXTRA2), 0);
        } else if (step >= 1 && step <= n) {
            Talk_Say(b.type, rem, step - 1);
        }
        return step == n + 1;
    }
    return Talk_Lines(b.type, rem, step);
}

bool Debrief_Lines(const mission_brief& b, int step) {
    const short deb = Brief_Branch(b.g, DEBRIEF);
    if (b.type == CAPTAIN && step == 2) {
        Talk_Say(b.type, deb, 1, CAPTAIN_REWARD);
        Talk_Give(ITEM_GOLD, CAPTAIN_REWARD);
        return false;
    }
    return Talk_Lines(b.type, deb, step);
}

void Debrief_Effects(const mission_brief& b) {
    // CLOSE_CURRENT_ONLY (Betsy's mission 2) leaves the mission done and only frees current_main.
    // CLOSE_MISSION_ONLY (missions 3 and 4) closes the mission but keeps it current. CLOSE_BOTH
    // does both.
    if (b.close != CLOSE_CURRENT_ONLY) Set_Mission_State(b.g, mission_state::MISSION_CLOSED);
    if (b.close != CLOSE_MISSION_ONLY) current_main = 0;
    if (b.type == BALD_COMMANDER && b.g == 11) global_objects[42] = 1;
}

// The one branch of mission g for its state and the player's answer.
void Brief(int type, int g, int step) {
    // -2 means the screen has no missions left, and -1 means current_main is a mission outside its
    // range; each has its own branch and no row.
    if (g == -2 || g == -1) {
        if (Talk_Lines(type, g == -2 ? BRIEF_ALL_CLOSED : BRIEF_OTHERS_MISSION, step)) Talk_End();
        return;
    }
    const mission_brief* b = Brief_Of(type, g);
    // Any other g without a row, such as 0, says nothing.
    if (!b) return;
    switch (Mission_State(g)) {
        case mission_state::MISSION_NOT_OFFERED:
            // With decision 0 the offer is said and the choice is asked; once decision reads 1 or
            // 2, the accepted or declined branch is said. Declining changes no state, so the next
            // visit offers again.
            if (decision == 0) {
                if (Talk_Lines(type, Brief_Branch(g, OFFER), step)) Talk_Offer_Choice();
            } else if (decision == 1) {
                if (Accepted_Lines(*b, step)) {
                    Accept(*b);
                    Accepted_Effects(*b);
                    Talk_End();
                }
            } else if (decision == 2) {
                if (Talk_Lines(type, Brief_Branch(g, DECLINED), step)) Talk_End();
            }
            break;
        case mission_state::MISSION_ACCEPTED:
            // Each reminder re-queues the level-start line; rows with reminder_off also take the
            // player off the course.
            if (Reminder_Lines(*b, step)) {
                new_mission = b->key;
                if (b->reminder_off) on_course = 0;
                Talk_End();
            }
            break;
        case mission_state::MISSION_DONE:
            if (Debrief_Lines(*b, step)) {
                Debrief_Effects(*b);
                Talk_End();
            }
            break;
        // A closed mission, or any other state, says nothing here.
        default: break;
    }
}

void Betsy(int step) {
    const int T = BETSY;
    if (global_objects[60] != 1) {
        // First she sends the new arrival to find his tent and sleep.
        const bool first = global_objects[60] == 0;
        if (Talk_Lines(T, first ? BRIEF_PRELUDE : BRIEF_PRELUDE2, step)) {
            if (first) {
                global_objects[60] = 2;
                new_mission = 25;
            }
            Talk_End();
        }
        return;
    }
    // Mission 1 goes from done to closed with no debriefing, so Betsy_Mission, called next,
    // already moves on to mission 2.
    if (Mission_State(1) == mission_state::MISSION_DONE)
        Set_Mission_State(1, mission_state::MISSION_CLOSED);
    const int g = Betsy_Mission();
    const mission_brief* b = Brief_Of(T, g);
    // Missions 1 and 2 both have BETSY rows, so b is valid on both special paths below.
    if (g == 1 && Mission_State(1) == mission_state::MISSION_NOT_OFFERED) {
        // Training is not a choice: the offer is the order.
        if (Talk_Lines(T, Brief_Branch(1, OFFER), step)) {
            Accept(*b);
            // Clearing objective 3 makes the sergeant's next talk the course briefing, his branch
            // 0.
            global_objective[3] = 0;
            Talk_End();
        }
        return;
    }
    // Taken only before the offer is answered and while flag 29 is clear. Accepted_Effects then
    // sets flag 29 and the mission becomes accepted, so this path runs to its end once.
    if (g == 2 && Mission_State(2) == mission_state::MISSION_NOT_OFFERED && decision == 0 &&
        global_objects[29] == 0) {
        // Not yet trained with grenades: she hands some over with the order.
        const short branch = Brief_Branch(2, EXTRA3);
        const int n = Talk_Count(T, branch);
        if (step >= 1 && step <= n) Talk_Say(T, branch, step - 1);
        // The grenades come on step 8, whatever that step's line is.
        if (step == 8) Give_Grenades();
        if (step == n + 1) {
            Accept(*b);
            Accepted_Effects(*b);
            Talk_End();
        }
        return;
    }
    Brief(T, g, step);
}

void Sergeant(int step) {
    const int T = SERGEANT;
    // These two tests count only while mission 1 is the current main mission.
    const bool on_training = current_main == 1 && Mission_State(1) == mission_state::MISSION_ACCEPTED;
    const bool training_done = current_main == 1 && Mission_State(1) == mission_state::MISSION_DONE;
    int branch = -1;
    // The first match wins, so acts 3 and 4 override the training state; branch -1, where no case
    // fits, says nothing.
    if (current_act == 3) branch = 4;
    else if (current_act == 4) branch = 5;
    else if (on_training) branch = global_objective[3] == 0 ? 0 : 1;
    else if (training_done) branch = 2;
    else if (current_act == 1) branch = 3;
    // Branch 0 runs nine steps: lines on steps 1-6, nothing on steps 7 and 8, and the end on step
    // 9.
    if (branch == 0) {
        // The course briefing: the pistol and its manual, then the course.
        if (step >= 1 && step <= 6) Talk_Say(T, 0, step - 1);
        if (step == 5) {
            cash_sfx = true;
            on_course = 1;
        }
        if (step == 6) {
            // Flag 11 is set on step 6 either way, so a repeat of this briefing gives no second
            // pistol or ammunition.
            if (global_objects[11] != 1) {
                Talk_Give(ITEM_PISTOL, 0, -1, -1);
                Talk_Give(ITEM_PISTOL_AMMO, PISTOL_ROUNDS);
                Talk_Give(ITEM_PISTOL_AMMO, PISTOL_ROUNDS);
            }
            // The first slot holding the pistol becomes the current weapon; with none,
            // current_weapon is left unchanged.
            for (int s = 0; s < INV_SLOTS; ++s)
                if (player_inv[s] == ITEM_PISTOL_INV) {
                    current_weapon = s;
                    break;
                }
            global_objects[11] = 1;
            show_dummies = true;
            new_mission = 1;
        }
        if (step == 9) Talk_End();
        return;
    }
    if (branch == -1) return;
    if (Talk_Lines(T, branch, step)) {
        // Branch 1 keeps the player on the course; every other branch ends with him off it.
        if (branch == 1) on_course = 1;
        else on_course = 0;
        if (branch == 2) {
            global_objects[66] = 1;
            global_objects[29] = 1;
            new_mission = 4;
        }
        Talk_End();
    }
}

}  // namespace

int Betsy_Mission() {
    // g begins as current_main when it is 0..6, else -1. Each closed mission m in 1..6 then moves
    // g to m+1, so the highest closed one wins; for example, with missions 1-3 closed and
    // current_main 0, g is 4.
    int g = current_main >= 0 && current_main <= 6 ? current_main : -1;
    for (int m = 1; m <= 6; ++m)
        if (Closed(m)) g = m + 1;
    if (Closed(7)) g = -2;
    return g;
}

int Captain_Mission() {
    // The captain talks only when no main mission is current or mission 5 is.
    if (current_main != 0 && current_main != 5) return -1;
    return Closed(5) ? -2 : 5;
}

int Bald_Commander_Mission() {
    // Returns -1 when current_main is a mission outside 7..13. For example, with 7, 8 and 9 closed
    // the result is 10; with 13 closed it is -2.
    if (current_main != 0 && (current_main < 7 || current_main > 13)) return -1;
    int g = Closed(7) ? 8 : 7;
    for (int m = 8; m <= 12; ++m)
        if (Closed(m)) g = m + 1;
    if (Closed(13)) g = -2;
    return g;
}

int Captain_Betsy_Mission() {
    const int cm = current_main;
    // Later tests override earlier ones, so the latest closed mission of 13..16 decides; with 13
    // still open, g stays as first set.
    int g = (cm == 0 || (cm >= 13 && cm <= 16)) ? cm : -1;
    // Biggs at the windmill and the AA guns come between the train and the
    // final flight.
    if (Closed(13)) g = 14;
    if (Closed(14)) g = 15;
    if (Closed(15)) g = 16;
    if (Closed(16)) g = -2;
    return g;
}

void Camp_Return() {
    // The return to camp comes first. Each later cutscene has its own once-flag, set before the
    // call, and the last is guarded by clearing current_main instead. These tests compare raw
    // state numbers, not mission_state names.
    Talk_Go(2, Camp_Scene(), 4);
    if (global_objects[4] == 0 && Mission_State(3) == 2) {
        global_objects[4] = 1;
        Talk_Go(1, 159);
    }
    if (global_objects[95] == 0 && Mission_State(2) == 2) {
        global_objects[95] = 1;
        Talk_Go(1, 121);
    }
    if (Mission_State(2) == 1 && global_objects[97] == 0) {
        global_objects[97] = 1;
        // Mission 2 is moved to state 3 when this cutscene is queued.
        Set_Mission_State(2, 3);
        Talk_Go(1, 124);
    }
    if (Mission_State(4) == 2 && global_objects[99] == 0) {
        global_objects[99] = 1;
        global_objects[3] = 1;
        Talk_Go(1, 142);
    }
    if (Mission_State(3) == 3 && current_main == 3) {
        current_main = 0;
        Talk_Go(1, 147);
    }
}

// Returning true tells Talk_Step that the type is a briefing and was handled, even when nothing
// was said; false passes the type on to the other conversations.
bool Briefing_Step(int type, int step) {
    switch (type) {
        case BETSY: Betsy(step); return true;
        case SERGEANT: Sergeant(step); return true;
        case CAMP_PASSAGE: return true;  // no lines: it leads to the camp return
        case CAPTAIN: Brief(type, Captain_Mission(), step); return true;
        case BALD_COMMANDER: {
            const int g = Bald_Commander_Mission();
            // Mission 7 is an order: after the offer lines it goes straight to closed, never
            // accepted, and Bald_Commander_Mission then returns 8.
            if (g == 7) {
                // Betsy is gone: the player is now under his command.
                if (Talk_Lines(type, Brief_Branch(7, OFFER), step)) {
                    new_mission = 14;
                    Set_Mission_State(7, mission_state::MISSION_CLOSED);
                    Talk_End();
                }
            } else if (g >= 8) {
                // -1 and -2 fail both tests, so nothing is said.
                Brief(type, g, step);
            }
            return true;
        }
        case CAPTAIN_BETSY: {
            const int g = Captain_Betsy_Mission();
            if (g == 13) {
                // Here mission 13 is only debriefed, once done; its offer and reminder come from
                // the bald commander.
                if (Mission_State(13) == mission_state::MISSION_DONE) Brief(type, 13, step);
            } else if (g >= 14) {
                Brief(type, g, step);
            }
            return true;
        }
        default: return false;
    }
}

// Picks the scene after a briefing ends; returns false for types it does not own.
bool Briefing_Finish(int type) {
    switch (type) {
        case BETSY:
        case CAMP_PASSAGE:
        case CAPTAIN_BETSY: Camp_Return(); return true;
        case SERGEANT:
            // The first sergeant visit during training sets objective 3 and plays the course's
            // opening, so the next visit gets his branch 1.
            if (current_main == 1 && Mission_State(1) == mission_state::MISSION_ACCEPTED &&
                global_objective[3] == 0) {
                global_objective[3] = 1;
                Talk_Go(1, 119);  // the course's opening
            } else {
                // current_main is range-checked before it is passed to Mission_State.
                const bool on_mission = current_main >= 0 && current_main < MAIN_MISSIONS &&
                                        Mission_State(current_main) == mission_state::MISSION_ACCEPTED;
                Talk_Go(3, 1, on_mission ? 6 : 1);
            }
            return true;
        case CAPTAIN: Talk_Go(3, 21, 5); return true;
        case BALD_COMMANDER:
            // The crate cutscene plays once, on the first finish while mission 8 is accepted.
            if (!played_crate_cutscene && Mission_State(8) == mission_state::MISSION_ACCEPTED) {
                played_crate_cutscene = true;
                Talk_Go(1, 151);
            } else {
                Talk_Go(2, Camp_Scene(), 4);
            }
            return true;
        default: return false;
    }
}
