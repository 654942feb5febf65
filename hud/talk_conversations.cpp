// The talk screens' conversations: which branch each says for the story
// state, what it changes, and the scene that follows. Lines live in
// talk_texts.cpp by (conversation, branch); the commanders' briefings are in
// talk_briefings.cpp.
#include "world/state_game.h"
#include "hud/dialogue_local.h"
#include "hud/hud.h"
#include "world/state_camp.h"
#include "world/camp_rules.h"
#include "world/state_player.h"
#include "world/view.h"
#include "world/shared_rules.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/world.h"

using namespace item_kind;

namespace {

// Gold the player must have, tested with Gold_Covers, before the dealer offers a game.
constexpr int DEALER_STAKE = 50;
// Paid by the clerk, and also passed as the number in the line that announces it.
constexpr int CLERK_REWARD = 1000;

// A conversation of one branch: its lines, then these effects and the end.
struct plain_talk {
    // The conversation type; only its branch 0 is said.
    int type;
    int cash_step;  // the line that tells of something received (0 none)
    bool runs_out;  // it never ends itself: the step counter runs past 100
};
// Searched before the switch in Talk_Step, so a type listed here never reaches that switch. Only
// 17 and 87 have a cash line, and only 88 and 101 run out.
const plain_talk PLAIN_TALKS[] = {
    {17, 7, false}, {30, 0, false}, {34, 0, false}, {40, 0, false}, {49, 0, false}, {53, 0, false},
    {55, 0, false}, {56, 0, false}, {57, 0, false}, {58, 0, false}, {59, 0, false}, {60, 0, false},
    {61, 0, false}, {63, 0, false}, {65, 0, false}, {68, 0, false}, {69, 0, false}, {71, 0, false},
    {72, 0, false}, {73, 0, false}, {81, 0, false}, {83, 0, false}, {85, 0, false}, {86, 0, false},
    {87, 5, false}, {88, 0, true},  {91, 0, false}, {92, 0, false}, {98, 0, false}, {101, 0, true},
};

// Returns nullptr for types not in the table.
const plain_talk* Plain(int type) {
    for (const plain_talk& p : PLAIN_TALKS)
        if (p.type == type) return &p;
    return nullptr;
}

// Runs once, on the step after the last line, before Talk_End unless the talk runs out.
void Plain_Effects(int type) {
    switch (type) {
        case 17: new_mission = 3; break;
        case 40: global_objects[1] = 1; break;
        case 61: new_mission = 28; break;
        case 63: new_mission = 12; break;
        // Conversations 72 and 87 write the mission array directly rather than going through
        // Set_Mission_State.
        case 72: main_mission[13] = 1; break;
        case 87: main_mission[4] = 1; break;
        // Setting flag 44 makes conversation 89 skip its first telling; the partner is also marked
        // alive and the crate equipped.
        case 91:
            for (int& t : global_triggers) t = 0;
            global_objects[44] = 1;
            ply_buddy_dead = false;
            has_crate_equipped = true;
            break;
        case 92: new_mission = 35; break;
        case 98: global_objects[1] = 1; break;
        default: break;
    }
}

// Lines of a branch with one line that tells of something received.
bool Lines_With_Cash(int type, int branch, int step, int cash_step, int number = 0) {
    const int n = Talk_Count(type, branch);
    if (step >= 1 && step <= n) {
        Talk_Say(type, branch, step - 1, number);
        if (step == cash_step) cash_sfx = true;
    }
    return step == n + 1;
}

// A flag-guarded first telling (then the flag is set) and a short repeat.
void Once_Then_Repeat(int type, int flag, int step, int cash_step = 0) {
    const bool first = global_objects[flag] == 0;
    if (Lines_With_Cash(type, first ? 0 : 1, step, first ? cash_step : 0)) {
        if (first) global_objects[flag] = 1;
        Talk_End();
    }
}

// Album page (1..4) of the lowest card carried, 0 with none.
int Lowest_Card_Page() {
    int lowest = -1;
    for (int s = 0; s < INV_SLOTS; ++s) {
        const int v = player_inv_value[s];
        if (player_inv[s] == ITEM_CARD && v >= 0 && v < GLOBAL_CARDS && (lowest == -1 || v < lowest)) lowest = v;
    }
    return lowest == -1 ? 0 : lowest / 12 + 1;
}

// decision 1 or 2 means the player has answered the offer; Talk_Finish sends decision 1 to the
// blackjack table.
void Dealer(int step) {
    const int T = 16;
    if (decision == 1) {
        if (Talk_Lines(T, 4, step)) Talk_End();
        return;
    }
    if (decision == 2) {
        if (Talk_Lines(T, 5, step)) Talk_End();
        return;
    }
    // The first visit says branch 0 or 1 and later visits branch 2 or 3, each chosen by whether
    // the stake is covered. Flag 64 is set even when it is not, so a player without the stake
    // hears branch 3 next time.
    const bool first = global_objects[64] == 0;
    const bool stake = Gold_Covers(DEALER_STAKE);
    const int branch = first ? (stake ? 0 : 1) : (stake ? 2 : 3);
    if (Talk_Lines(T, branch, step)) {
        global_objects[64] = 1;
        // The choice is offered only when the stake is covered; otherwise the talk ends.
        if (stake) Talk_Offer_Choice();
        else Talk_End();
    }
}

void Card_Collector(int step) {
    const int T = 36;
    // With shop_intro_type 1, branch 6 is said and flag 61 is set, which ends the act 1 branch
    // below.
    if (shop_intro_type == 1) {
        if (Talk_Lines(T, 6, step)) {
            global_objects[61] = 1;
            Talk_End();
        }
        return;
    }
    const struct {
        int act, flag, branch;
    } firsts[] = {{4, 96, 0}, {3, 70, 1}, {2, 67, 2}};
    for (const auto& f : firsts)
        if (current_act == f.act && global_objects[f.flag] == 0) {
            if (Talk_Lines(T, f.branch, step)) {
                global_objects[f.flag] = 1;
                Talk_End();
            }
            return;
        }
    // In act 1, branch 3 is said on every visit until flag 61 is set.
    if (current_act == 1 && global_objects[61] == 0) {
        if (Talk_Lines(T, 3, step)) Talk_End();
        return;
    }
    // With no act telling left, step 1 says branch 4 when a card is carried and branch 5 when none
    // is; step 2 stores the page in card_page for the album scene that Talk_Finish goes to.
    const int page = Lowest_Card_Page();
    if (step == 1) Talk_Say(T, page ? 4 : 5, 0);
    if (step == 2) {
        if (page) card_page = page;
        Talk_End();
    }
}

void Dog_Owner(int step) {
    const int T = 41;
    // Flag 2 marks the card as given, and flag 1 is set by plain conversations 40 and 98; until
    // flag 1 is set, branch 1 is said.
    if (global_objects[2] == 1) {
        if (Talk_Lines(T, 0, step)) Talk_End();
    } else if (global_objects[1] == 0) {
        if (Talk_Lines(T, 1, step)) Talk_End();
    } else if (Lines_With_Cash(T, 2, step, 4)) {
        // The card comes after the branch's last line, as the talk ends.
        Talk_Give(ITEM_CARD, 8);
        global_objects[2] = 1;
        Talk_End();
    }
}

void Trader(int step) {
    const int T = 46;
    if (shop_intro_type == 1) {
        bool over = false;
        // Until flag 62 is set, the shop farewell is branch 4. Afterwards one random line of
        // branch 5, or of branch 6 after a purchase, is said on step 1, with the end on step 2.
        if (global_objects[62] == 0) {
            over = Talk_Lines(T, 4, step);
        } else {
            // One farewell, or one of the thanks when something was bought.
            const int branch = purchased ? 6 : 5;
            if (step == 1) Talk_Say(T, branch, Game_Rand() % Talk_Count(T, branch));
            over = step == 2;
        }
        if (over) {
            skip_level_shop = 1;
            purchased = 0;
            // Tent furniture the player brings back from his travels.
            const int valuables[3] = {valuable_kind::VALUABLE_GOLF_CLUBS, valuable_kind::VALUABLE_PIGGY_BANK,
                                      valuable_kind::VALUABLE_FLAG};
            // Each valuable carried sets one of flags 81, 82 and 83, in the array's order.
            for (int k = 0; k < 3; ++k)
                if (Has_This_Item(ITEM_VALUABLE, valuables[k])) global_objects[81 + k] = 1;
            Talk_End();
        }
        return;
    }
    int branch, flag = -1;
    // Greeting order: the act 3 first telling, the act 2 first telling, the first-ever greeting,
    // then branch 3. Only the first-ever greeting sets flag 62, which also picks the shop farewell
    // above.
    if (current_act == 3 && global_objects[71] == 0) branch = 0, flag = 71;
    else if (current_act == 2 && global_objects[68] == 0) branch = 1, flag = 68;
    else if (global_objects[62] == 0) branch = 2, flag = 62;
    else branch = 3;
    if (Talk_Lines(T, branch, step)) {
        if (flag != -1) global_objects[flag] = 1;
        Talk_End();
    }
}

void Armourer(int step) {
    const int T = 48;
    if (shop_intro_type == 1) {
        if (Talk_Lines(T, 4, step)) {
            skip_level_tune = 1;
            global_objects[63] = 1;
            Talk_End();
        }
        return;
    }
    int branch, flag = -1;
    if (current_act == 3 && global_objects[72] == 0) branch = 0, flag = 72;
    else if (current_act == 2 && global_objects[69] == 0) branch = 1, flag = 69;
    else if (global_objects[63] == 0) branch = 2;
    else branch = 3;
    const int n = Talk_Count(T, branch);
    // Every line gets player_rank as its number.
    if (step >= 1 && step <= n) Talk_Say(T, branch, step - 1, player_rank);
    if (step == n + 1) {
        if (flag != -1) global_objects[flag] = 1;
        Talk_End();
    }
}

void Clerk(int step) {
    const int T = 50;
    // Flag 17 holds the clerk's thread: 0 is the offer, 2 follows accepting, 1 is the reward, and
    // 3 follows it. 3 and any other value say nothing, and declining leaves the flag at 0, so the
    // offer comes back.
    switch (global_objects[17]) {
        case 0:
            if (decision == 0) {
                if (Talk_Lines(T, 0, step)) Talk_Offer_Choice();
            } else if (decision == 1) {
                if (Talk_Lines(T, 1, step)) {
                    global_objects[17] = 2;
                    Talk_End();
                }
            } else if (Talk_Lines(T, 2, step)) {
                Talk_End();
            }
            break;
        case 2:
            if (Talk_Lines(T, 3, step)) Talk_End();
            break;
        case 1:
            // The gold is given on step 2, the same step as the cash line that names CLERK_REWARD.
            if (step == 2) Talk_Give(ITEM_GOLD, CLERK_REWARD);
            if (Lines_With_Cash(T, 4, step, 2, CLERK_REWARD)) {
                global_objects[17] = 3;
                Talk_End();
            }
            break;
        default: break;
    }
}

void Biggs_Palace(int step) {
    const int T = 70;
    // Knowing a way in, by flag 36 or the warden's key, gives branch 2; otherwise the first
    // telling and its repeats use flag 34. The final flight's Accepted_Effects clears both flags
    // 36 and 34.
    const bool way_in = global_objects[36] || Has_This_Item(ITEM_VALUABLE, valuable_kind::VALUABLE_WARDENS_KEY);
    if (way_in) {
        if (Talk_Lines(T, 2, step)) Talk_End();
    } else {
        Once_Then_Repeat(T, 34, step);
    }
}

void Biggs_Windmill(int step) {
    const int T = 77;
    const bool first = global_objects[45] == 0;
    if (Lines_With_Cash(T, first ? 0 : 1, step, first ? 6 : 0)) {
        if (first) {
            // Mission 14 is set back to 1 only when it reads 2.
            if (main_mission[14] == 2) main_mission[14] = 1;
            new_mission = 24;
            global_objects[45] = 1;
        }
        Talk_End();
    }
}

void Biggs_Theatre(int step) {
    const int T = 97;
    // When held, the branch rings the cash sound on step 4 and sets mission 9 to 1 at the end.
    const bool held = main_mission[9] == 2;
    if (Lines_With_Cash(T, held ? 0 : 1, step, held ? 4 : 0)) {
        if (held) main_mission[9] = 1;
        Talk_End();
    }
}

void Vossel_Takes_Betsy(int step) {
    // Lines on steps 1-4 and 6-9: step 5 is a pause.
    const int T = 64;
    if (step >= 1 && step <= 4) Talk_Say(T, 0, step - 1);
    if (step >= 6 && step <= 9) Talk_Say(T, 0, step - 2);
    if (step == 10) Talk_End();
}

}  // namespace

// Dispatch order is the briefings, then PLAIN_TALKS, then the switch. Returns true when the type
// was handled and false only for unknown types.
bool Talk_Step(int type, int step) {
    if (Briefing_Step(type, step)) return true;
    if (const plain_talk* p = Plain(type)) {
        const int n = Talk_Count(type, 0);
        if (step >= 1 && step <= n) {
            Talk_Say(type, 0, step - 1);
            if (step == p->cash_step) cash_sfx = true;
        }
        if (step == n + 1) {
            Plain_Effects(type);
            if (!p->runs_out) Talk_End();
        }
        return true;
    }
    switch (type) {
        // These types are accepted with no lines and no Talk_End.
        case 12: case 13: case 14: case 15: case 29: case 32: case 33: case 35: return true;  // no lines
        case 16: Dealer(step); return true;
        case 36: Card_Collector(step); return true;
        case 41: Dog_Owner(step); return true;
        case 46: Trader(step); return true;
        case 48: Armourer(step); return true;
        case 50: Clerk(step); return true;
        // The arguments here are the type, its once-flag and the cash step of its first telling.
        case 54: Once_Then_Repeat(54, 27, step, 6); return true;
        case 64: Vossel_Takes_Betsy(step); return true;
        case 67: Once_Then_Repeat(67, 33, step, 6); return true;
        case 70: Biggs_Palace(step); return true;
        case 77: Biggs_Windmill(step); return true;
        case 78: Once_Then_Repeat(78, 53, step, 8); return true;
        case 79: Once_Then_Repeat(79, 54, step); return true;
        case 89:
            // The triggers are cleared before Once_Then_Repeat sets flag 44 on this same step;
            // tested afterwards, the flag would already read 1.
            if (global_objects[44] == 0 && step == Talk_Count(89, 0) + 1)
                for (int& t : global_triggers) t = 0;
            Once_Then_Repeat(89, 44, step);
            return true;
        case 97: Biggs_Theatre(step); return true;
        default: return false;
    }
}

// Picks the scene after a conversation ends. Briefing types are settled first, and camp is looked
// up once for the several cases that return there.
void Talk_Finish(int type) {
    if (Briefing_Finish(type)) return;
    const int camp = Camp_Scene();
    switch (type) {
        case 12: case 13: Talk_Go(4, scene, -1); break;
        case 15: case 29: Talk_Go(2, camp, 13); break;
        case 16:
            if (decision == 1) Talk_Go(1, 4, 1);  // the blackjack table
            else Talk_Go(2, camp, 14);
            break;
        // CONTROL_SCHEME 1 picks scene 139, and any other value picks 118.
        case 17: Talk_Go(1, CONTROL_SCHEME == 1 ? 139 : 118); break;
        case 30: Talk_Go(1, 8); break;
        case 32: Talk_Go(2, 4, 3); break;
        case 33: Talk_Go(2, 5, 4); break;
        case 34: Talk_Go(2, 5, 3); break;
        case 35: Talk_Go(3, 13, 13); break;
        case 36:
            if (shop_intro_type == 0) Talk_Go(1, 18);  // the card album
            else Talk_Go(2, camp, 13);
            break;
        case 40: Talk_Go(3, 5, 1); break;
        case 41: Talk_Go(2, camp, 14); break;
        case 46:
            if (shop_intro_type == 0) Talk_Go(1, 7);  // the shop
            else Talk_Go(2, camp, 12);
            break;
        case 48:
            if (shop_intro_type == 0) Talk_Go(1, 30);  // the upgrades
            else Talk_Go(2, camp, 9);
            break;
        case 49: Talk_Go(1, 7); break;
        case 50: Talk_Go(3, 19, 1); break;
        case 53: Talk_Go(1, 128); break;
        case 54: Talk_Go(3, 9, 1); break;
        case 55: Talk_Go(1, 46); break;
        // Conversation 56 ends by setting done instead of going to a scene.
        case 56: done = true; break;
        case 57: Talk_Go(1, 23, 1); break;
        case 58: Talk_Go(1, 42, 1); break;
        case 59: Talk_Go(1, 34); break;
        case 60:
            // Conversation 60 moves the story to act 2 before its scene.
            current_act = 2;
            Talk_Go(1, 130);
            break;
        case 61: Talk_Go(3, 7, 1); break;
        case 63:
            global_objects[20] = 1;
            Talk_Go(3, 23, 1);
            break;
        case 64:
            // Conversation 64 sets flag 32 and returns to camp with no third argument.
            global_objects[32] = 1;
            Talk_Go(2, camp);
            break;
        case 65: Talk_Go(1, 62); break;
        case 67: Talk_Go(3, 44, 1); break;
        case 68: Talk_Go(1, 73); break;
        case 69: Talk_Go(1, 78); break;
        case 70: Talk_Go(3, 48, 1); break;
        case 71: Talk_Go(3, 28, 0); break;
        case 72: Talk_Go(1, 133); break;
        case 73: Talk_Go(2, 10, 0); break;
        case 77: Talk_Go(1, 135); break;
        case 78: Talk_Go(2, 1, 1); break;
        case 79: Talk_Go(3, 49, 1); break;
        case 81: Talk_Go(1, 94); break;
        case 83: Talk_Go(2, 11, 4); break;
        case 85:
            // The recruit joins as the player's partner.
            has_buddy = 2;
            buddy_health = BUDDY_VITALITY;
            ply_buddy_dead = false;
            Talk_Go(3, 5, 2);
            break;
        case 86: Talk_Go(2, camp, 4); break;
        case 87: Talk_Go(1, 149); break;
        case 88: Talk_Go(3, 43, 0); break;
        case 89: Talk_Go(3, 47, 1); break;
        case 91: Talk_Go(2, camp, 4); break;  // back to camp with the partner found
        case 92: Talk_Go(3, 42, 0); break;
        case 97:
            // Goes to scene 55 while mission 9 reads 2 or flag 5 is set, and to scene 163
            // otherwise.
            if (main_mission[9] == 2 || global_objects[5] != 0) Talk_Go(3, 55, 1);
            else Talk_Go(1, 163);
            break;
        case 98: Talk_Go(3, 55, 0); break;
        case 101:
            new_mission = 30;
            Talk_Go(2, 13, 16);
            break;
        default: break;  // 14 and unknown types: none
    }
}
