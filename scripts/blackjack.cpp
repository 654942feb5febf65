// The card table (episode 1 scene 4): blackjack against the dealer for the
// player's gold. The rules are plain functions; the block below only moves
// the scene's sprites and text slots through the hand's steps.
#include <cstdio>
#include <initializer_list>

#include "world/camp_rules.h"
#include "world/state_game.h"
#include "scripts/script_calls.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/scripts_local.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

// The cards totals hold the sum of non-ace values and the aces totals hold ace counts. Deal fills
// them and Calculate_Cards combines them every frame.
int players_cards = 0, dealers_cards = 0, players_aces = 0, dealers_aces = 0;
// Non-ace card counts, which let Calculate_Cards tell a two-card hand from a longer one.
int num_players_cards = 0, num_dealers_cards = 0;
// current_card is the last card place dealt: the player uses places 0 to 4 and the dealer 5 to 9.
// win_game holds Settle_Hand's result: 0 win, 1 loss, 2 push.
int current_card = 0, win_game = 0;
bool card_flash = false;
int card_flash_timer = 0;

namespace {

int Default_Draw() { return Game_Rand() % 13 + 1; }
// Replaceable through Blackjack_Set_Draw; every dealt card goes through this pointer.
int (*card_draw)() = Default_Draw;

// Fixed sprites of the card table's scene.
constexpr int BUTTON_HIT = 0, BUTTON_STICK = 4, DEALER = 3, TABLE_MARK = 5, BET_UP = 19, BET_DOWN = 20;
// Texture slots of the two decision buttons.
constexpr int TEX_DEAL = 5, TEX_HIT = 6, TEX_LEAVE = 7, TEX_STAND = 8;
constexpr int SLOT_PLAYER_LINE = 0, SLOT_DEALER_LINE = 1, SLOT_GOLD_LINE = 3;
// Delays in TimerNow units, compared against title_timer and card_flash_timer.
constexpr int STEP_DELAY = 1250, RESULT_HOLD = 3000, FLASH_GAP = 250;
// Dealer rows.
constexpr int DEALER_IDLE = 2, DEALER_DEALING = 0, DEALER_LOSES = 3, DEALER_WINS = 4;

bool Table_Sprite(int i) { return sprite && i >= 0 && i < no_sprites && i < MAX_SPRITES; }

// Showing a button clears mouseover and hiding sets it; a negative texture leaves the id as it
// was.
void Button(int i, bool shown, int texture = -1) {
    if (!Table_Sprite(i)) return;
    sprite[i].mouseover = !shown;
    if (texture >= 0) sprite[i].id = texture;
}

void Dealer_Row(int row) {
    if (Table_Sprite(DEALER)) Set_Sprite(DEALER, row, anim_mode::ANIM_LOOP, 0, false);
}

void Line(int slot, const char* word) { std::snprintf(counter[slot].word, sizeof counter[slot].word, "%s", word); }

// The checks run in order: empty, BLACKJACK, bust, then the plain number, so a total of 18 reads
// "PLAYER^18".
void Side_Line(int slot, const char* side, int total) {
    char* w = counter[slot].word;
    const size_t n = sizeof counter[slot].word;
    if (total == 0) std::snprintf(w, n, "%s^EMPTY", side);
    else if (total == BLACKJACK) std::snprintf(w, n, "%s^NICE!", side);
    else if (Is_Bust(total)) std::snprintf(w, n, "%s^BUST!", side);
    else std::snprintf(w, n, "%s^%i", side, total);
}

// current_gold is used as an inventory index, so it must fall within the slots before it is read.
bool Has_Gold() { return current_gold >= 0 && current_gold < INV_SLOTS; }

void Gold_Line() {
    std::snprintf(counter[SLOT_GOLD_LINE].word, sizeof counter[SLOT_GOLD_LINE].word, "GOLD^%i^BET^%i",
                  Carried_Gold(), bet_size);
}

void Result_Lines() {
    static const char* const player_says[3] = {"PLAYER^WINS!", "PLAYER^LOSES", "PLAYER^PUSH!"};
    static const char* const dealer_says[3] = {"DEALER^LOSES!", "DEALER^WINS!", "DEALER^PUSH!"};
    // Any win_game outside 0 to 2 shows the losing lines.
    const int r = win_game >= 0 && win_game <= 2 ? win_game : 1;
    Line(SLOT_PLAYER_LINE, player_says[r]);
    Line(SLOT_DEALER_LINE, dealer_says[r]);
}

// sector_action holds the face of each card sprite; Show_Faces plays that row every frame, and 0
// clears it.
void Clear_Faces() {
    for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i)
        if (sprite[i].type == frontend_kind::FE_CARD) sprite[i].sector_action = 0;
}

void Show_Faces() {
    for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i)
        if (sprite[i].type == frontend_kind::FE_CARD) Set_Sprite(i, sprite[i].sector_action, anim_mode::ANIM_LOOP, 0, false);
}

// Every card place of slot s gets a fresh face, counted to its side.
void Deal(int slot, bool player) {
    for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i) {
        object& o = sprite[i];
        if (o.type != frontend_kind::FE_CARD || o.score != slot) continue;
        int face = card_draw();
        // Faces outside 1 to 13 are folded into range: 0 becomes 1, 14 becomes 2 and -1 becomes
        // 13.
        if (face < 1 || face > 13) face = 1 + ((face % 13) + 13) % 13;
        o.sector_action = face;
        (player ? players_cards : dealers_cards) += Get_Card_Value(face, player);
    }
}

void Clear_Hand() {
    players_cards = dealers_cards = players_aces = dealers_aces = 0;
    num_players_cards = num_dealers_cards = 0;
}

// Everything the gold stacks hold.
long long Gold_Carried() {
    // Only slots holding gold are summed, so the result is the whole carried gold across stacks.
    long long sum = 0;
    for (int s = 0; s < INV_SLOTS; ++s)
        if (player_inv[s] == item_kind::ITEM_GOLD) sum += player_inv_value[s];
    return sum;
}

void Settle(int player_total, int dealer_total) {
    const hand_result r = Settle_Hand(player_total, dealer_total, bet_size);
    win_game = r.win_game;
    Result_Lines();
    if (r.win_game == 0) {
        // Winnings join the gold like any other gold: a full stack overflows
        // into a new one, and what finds no room is not counted as won.
        const long long before = Gold_Carried();
        script_calls.calculate_item(r.change, item_kind::ITEM_GOLD, -1, 0, 0);
        casino_won += (int)(Gold_Carried() - before);
        Calculate_Gold();
        Dealer_Row(DEALER_LOSES);
        Clear_Faces();
        cash_sfx = true;
    } else if (r.win_game == 1) {
        if (Has_Gold()) {
            // A loss comes only from the current stack, capped at what it holds: a stack of 5
            // against a bet of 10 loses 5.
            const int taken = player_inv_value[current_gold] < -r.change ? player_inv_value[current_gold] : -r.change;
            player_inv_value[current_gold] -= taken;
            casino_won -= taken;
        }
        Calculate_Gold();
        Dealer_Row(DEALER_WINS);
        Clear_Faces();
    }
    Gold_Line();
}

}  // namespace

// A null pointer restores the random draw.
void Blackjack_Set_Draw(int (*draw)()) { card_draw = draw ? draw : Default_Draw; }

// BLACKJACK is never bust, even if its value lies above 21.
bool Is_Bust(int total) { return total > 21 && total != BLACKJACK; }

// true counts toward the player and false toward the dealer. An ace adds 0 and bumps the ace
// count, faces 11 to 13 count 10, and out-of-range values add nothing. Every call sets radio_sfx.
int Get_Card_Value(int value, bool check_total) {
    radio_sfx = true;
    if (value < 1 || value > 13) return 0;
    if (value == 1) {
        ++(check_total ? players_aces : dealers_aces);
        return 0;
    }
    ++(check_total ? num_players_cards : num_dealers_cards);
    return value > 10 ? 10 : value;
}

// value is the non-ace sum and value2 the ace count. One ace counts 11 when that fits: 7 gives 18,
// 15 gives 16. Two or more aces all count 1, so 9 with two aces gives 11.
int Calculate_Cards(int value, int value2, bool check_total) {
    const int non_aces = check_total ? num_players_cards : num_dealers_cards;
    if (value == 10 && value2 == 1 && non_aces == 1) return BLACKJACK;
    if (value2 >= 2) return value + value2;
    if (value2 == 1) return value <= 10 ? value + 11 : value + 1;
    return value;
}

// Later rules override earlier ones, so a dealer bust wins for the player even if the player
// busted too. Equal totals above 16 push: 20 against 20 pushes, while 16 against 16 goes to the
// dealer. Blackjack pays one and a half times the bet with integer rounding down, so a bet of 3
// pays 4.
hand_result Settle_Hand(int player_total, int dealer_total, int bet) {
    hand_result r{};
    r.win_game = dealer_total >= player_total || dealer_total == BLACKJACK ? 1 : 0;
    if (dealer_total == player_total && dealer_total > 16) r.win_game = 2;
    if (Is_Bust(player_total)) r.win_game = 1;
    if (Is_Bust(dealer_total)) r.win_game = 0;
    if (r.win_game == 0) r.change = player_total == BLACKJACK ? bet * 15 / 10 : bet;
    else if (r.win_game == 1) r.change = -bet;
    return r;
}

// Runs every frame as a state machine on title_sequence. State 0 waits for a deal or leave, and
// states 1 to 3 deal two player cards and one dealer card. States 4 and 5 offer hit or stand, 6
// takes the player's choices, 7 draws for the dealer, 8 settles, and 9 flashes the result before
// returning to 0. title_timer gates the timed steps.
void Blackjack_Block(int) {
    const int now = TimerNow();
    Text_Slot(SLOT_PLAYER_LINE, -0.9f, -0.26f);
    Text_Slot(SLOT_DEALER_LINE, 0.7f, 0.66f);
    Text_Slot(SLOT_GOLD_LINE, 0.7f, -0.12f);

    const int player_total = Calculate_Cards(players_cards, players_aces, true);
    const int dealer_total = Calculate_Cards(dealers_cards, dealers_aces, false);
    // In states 8 and 9 the lines hold the result, so the totals must not overwrite them.
    if (title_sequence != 8 && title_sequence != 9) {
        Side_Line(SLOT_PLAYER_LINE, "PLAYER", player_total);
        Side_Line(SLOT_DEALER_LINE, "DEALER", dealer_total);
        Gold_Line();
    }
    Show_Faces();

    const bool due = now > title_timer;
    switch (title_sequence) {
        case 0:
            Clear_Hand();
            for (int i : {BUTTON_HIT, BUTTON_STICK, BET_UP, BET_DOWN}) Button(i, true);
            Button(BUTTON_HIT, true, TEX_DEAL);
            Button(BUTTON_STICK, true, TEX_LEAVE);
            if (Table_Sprite(TABLE_MARK)) sprite[TABLE_MARK].alpha = 0;
            Dealer_Row(DEALER_IDLE);
            Clear_Faces();
            if (card_decision == 1) {
                title_timer = now + STEP_DELAY;
                title_sequence = 1;
                card_decision = 0;
                for (int i : {BUTTON_HIT, BUTTON_STICK, BET_UP, BET_DOWN}) Button(i, false);
            } else if (card_decision == 2) {
                // Leaving the table requests another scene and ends the block's part in it.
                Request_Scene(1, 3);
                card_decision = 0;
            }
            break;
        case 1:
            if (!due) break;
            if (Table_Sprite(TABLE_MARK)) sprite[TABLE_MARK].alpha = 1;
            Dealer_Row(DEALER_DEALING);
            title_timer = now + STEP_DELAY;
            // The player gets place 0, the dealer place 5, then the player place 1, one per
            // STEP_DELAY.
            Deal(0, true);
            title_sequence = 2;
            break;
        case 2:
            if (!due) break;
            title_timer = now + STEP_DELAY;
            Deal(5, false);
            title_sequence = 3;
            break;
        case 3:
            if (!due) break;
            title_timer = now + STEP_DELAY;
            Deal(1, true);
            title_sequence = 4;
            break;
        case 4:
        case 5:
            if (!due) break;
            Button(BUTTON_HIT, true, TEX_HIT);
            Button(BUTTON_STICK, true, TEX_STAND);
            // Set so that the first hit deals place 2.
            current_card = 1;
            title_sequence = 6;
            break;
        case 6:
            if (card_decision == 2) {
                Button(BUTTON_HIT, false);
                Button(BUTTON_STICK, false);
                // Standing hands over to the dealer; the first dealer draw is place 7.
                current_card = 6;
                title_sequence = 7;
                card_decision = 0;
            } else if (card_decision == 1) {
                card_decision = 0;
                ++current_card;
                Deal(current_card, true);
                const int total = Calculate_Cards(players_cards, players_aces, true);
                // Hits stop on a bust or after place 4. Only a bust waits a step; otherwise state
                // 7 can run on the next frame.
                if (Is_Bust(total) || current_card >= 4) {
                    if (Is_Bust(total)) title_timer = now + STEP_DELAY;
                    Button(BUTTON_HIT, false);
                    Button(BUTTON_STICK, false);
                    current_card = 6;
                    title_sequence = 7;
                }
            }
            break;
        case 7:
            if (!due) break;
            title_timer = now + STEP_DELAY;
            // The dealer stands above 16 and draws nothing after a player bust; at most places 7
            // to 9 are drawn.
            if (dealer_total > 16 || Is_Bust(player_total)) {
                Button(BUTTON_HIT, false);
                Button(BUTTON_STICK, false);
                title_sequence = 8;
            } else {
                ++current_card;
                Deal(current_card, false);
                if (current_card >= 9) {
                    Button(BUTTON_HIT, false);
                    Button(BUTTON_STICK, false);
                    title_sequence = 8;
                }
            }
            break;
        case 8:
            if (!due) break;
            Settle(player_total, dealer_total);
            title_timer = now + RESULT_HOLD;
            // A zero timer makes the first flash toggle fire at once.
            card_flash_timer = 0;
            title_sequence = 9;
            break;
        case 9:
            if (now > card_flash_timer) {
                card_flash_timer = now + FLASH_GAP;
                card_flash = !card_flash;
                if (card_flash) {
                    Result_Lines();
                } else {
                    Line(SLOT_PLAYER_LINE, "");
                    Line(SLOT_DEALER_LINE, "");
                }
            }
            if (now > title_timer) title_sequence = 0;
            break;
        // Any unknown state returns the table to its start.
        default: title_sequence = 0; break;
    }
}
