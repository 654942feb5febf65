// The card table: hand totals, how a hand settles, and whole hands played
// through the button clicks on the generated table with scripted cards.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/front_local.h"
#include "game/game.h"
#include "game/scene_load.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts_local.h"
#include "sound/sound.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

// ---- Totals -------------------------------------------------------------------------------
struct totals_case {
    const char* name;
    // Card faces in deal order, where 1 is an ace and 11 to 13 are court cards that the cases
    // count as ten.
    std::vector<int> faces;
    // The expected total, or BLACKJACK for a two-card hand of an ace and a ten-valued card.
    int total;
};

// Every running count is zeroed first, because Get_Card_Value also adds to that side's tallies.
// The summed values then go to Calculate_Cards with that side's ace count, and it decides what the
// aces are worth. For example, {5, 6, 1} sums to 11 with one ace and comes out as 12, while {4, 6,
// 1} sums to 10 and comes out as 21.
int Total_Of(const std::vector<int>& faces, bool player) {
    players_cards = dealers_cards = players_aces = dealers_aces = 0;
    num_players_cards = num_dealers_cards = 0;
    int sum = 0;
    // An ace returns 0 here and counts only in that side's ace tally.
    for (int f : faces) sum += Get_Card_Value(f, player);
    return Calculate_Cards(sum, player ? players_aces : dealers_aces, player);
}

TEST(BlackjackTotals, HandsCountAsTheTableCountsThem) {
    const totals_case cases[] = {
        {"no card", {}, 0},
        {"ace and king", {1, 13}, BLACKJACK},
        {"king and ace", {13, 1}, BLACKJACK},
        {"ace and ten", {1, 10}, BLACKJACK},
        {"ace, five, five is not a blackjack", {1, 5, 5}, 21},
        {"two aces count one each", {1, 1}, 2},
        {"ace, ace, nine", {1, 1, 9}, 11},
        {"five, six, ace", {5, 6, 1}, 12},
        {"four, six, ace", {4, 6, 1}, 21},
        {"lone ace", {1}, 11},
        {"court cards are ten", {11, 12}, 20},
        {"three tens bust", {10, 12, 13}, 30},
    };
    // Both sides must agree: the same faces give the same total whether the player or the dealer
    // holds them.
    for (const totals_case& c : cases) {
        EXPECT_EQ(Total_Of(c.faces, true), c.total) << c.name << " (player)";
        EXPECT_EQ(Total_Of(c.faces, false), c.total) << c.name << " (dealer)";
    }
}

TEST(BlackjackTotals, EachCardCountsToItsOwnSideAndSounds) {
    players_cards = dealers_cards = players_aces = dealers_aces = 0;
    num_players_cards = num_dealers_cards = 0;
    // Cleared first so the check below proves that dealing a card sets the card sound.
    radio_sfx = false;
    EXPECT_EQ(Get_Card_Value(12, false), 10);
    EXPECT_TRUE(radio_sfx);
    // A lone ace adds nothing to the sum, yet it still counts as one of the dealer's cards.
    EXPECT_EQ(Get_Card_Value(1, false), 0);
    EXPECT_EQ(dealers_aces, 1);
    EXPECT_EQ(num_dealers_cards, 1);
    EXPECT_EQ(players_aces + num_players_cards, 0);
    // A blackjack needs that side's single ten: the player's count is not
    // the dealer's.
    EXPECT_EQ(Calculate_Cards(10, 1, false), BLACKJACK);
    // Same sum and ace, but the player holds no cards in this test, so the hand only makes 21.
    EXPECT_EQ(Calculate_Cards(10, 1, true), 21);
}

// ---- Settling -------------------------------------------------------------------------------
TEST(BlackjackSettle, TheSettleTable) {
    // win names who takes the hand: 0 the player, 1 the dealer, 2 a push. change is the gold the
    // player gains or loses.
    const struct {
        const char* name;
        int player, dealer, bet, win, change;
    } cases[] = {
        {"blackjack pays three to two", BLACKJACK, 20, 50, 0, 75},
        {"blackjack at the top bet", BLACKJACK, 17, 1000, 0, 1500},
        {"blackjack against blackjack pushes", BLACKJACK, BLACKJACK, 50, 2, 0},
        {"dealer blackjack beats 21", 21, BLACKJACK, 100, 1, -100},
        {"higher total wins", 20, 18, 100, 0, 100},
        {"lower total loses", 17, 19, 100, 1, -100},
        {"18 against 18 pushes", 18, 18, 50, 2, 0},
        {"15 against 15 goes to the dealer", 15, 15, 50, 1, -50},
        {"17 against 17 pushes", 17, 17, 50, 2, 0},
        {"player bust loses", 24, 12, 200, 1, -200},
        {"dealer bust wins", 12, 23, 200, 0, 200},
    };
    for (const auto& c : cases) {
        // Three to two means a bet of 50 pays 75 and 1000 pays 1500. Equal totals push at 17 and
        // 18, but at 15 the hand goes to the dealer.
        const hand_result r = Settle_Hand(c.player, c.dealer, c.bet);
        EXPECT_EQ(r.win_game, c.win) << c.name;
        EXPECT_EQ(r.change, c.change) << c.name;
    }
}

// ---- Whole hands on the generated table ------------------------------------------------------
std::vector<int> faces;
size_t next_face = 0;
// Deals the scripted faces in order and falls back to 10 once they run out. next_face therefore
// counts how many cards the table drew.
int Scripted_Face() { return next_face < faces.size() ? faces[next_face++] : 10; }

// Sprite indices on the generated table. The tests click HIT to deal as well, and STICK to leave
// between hands.
constexpr int HIT = 0, STICK = 4, DEALER = 3, BET_UP = 19;

// Loads the generated cards scene with a fake clock, scripted cards and 100 gold in slot 0. Each
// test then drives the scene through clicks and timed ticks.
struct BlackjackTableTest : ::testing::Test {
    Played_Tree tree;
    test_support::Fake_Clock clock{40000};
    void SetUp() override {
        // Skips rather than fails when the generated scene data is absent.
        if (!std::filesystem::exists("scene/episode1/scene4.dat")) GTEST_SKIP() << "run kestrove_gen first";
        test_support::Reset_Game_State();
        const char* error = "";
        ASSERT_TRUE(tree.Open("cards", &error)) << error;
        episode = 1;
        scene = 4;
        ASSERT_TRUE(LoadScene(1, 4, true));
        fade = 1.0f;
        mode = 0;
        ASSERT_EQ(game_mode, game_mode_code::front);
        // Swaps the table's draw for the script. TearDown hands it nullptr again.
        Blackjack_Set_Draw(Scripted_Face);
        faces.clear();
        next_face = 0;
        Give_Gold(0, 100);
        casino_won = 0;
        // One tick lets the scripts lay out the table, so the GOLD line is already set when a test
        // starts.
        Tick();
    }
    void TearDown() override {
        Blackjack_Set_Draw(nullptr);
        tree.Close();
        test_support::Reset_Game_State();
    }
    // Fills the slot with gold and makes it the current purse, which the table pays into and takes
    // from.
    static void Give_Gold(int slot, int amount) {
        player_inv[slot] = item_kind::ITEM_GOLD;
        player_inv_value[slot] = amount;
        current_gold = slot;
    }
    void Tick(int ms = 10) {
        // The fake clock moves before the scripts run, so their timers see the time pass.
        Clock_Fake_Advance(ms);
        Run_Scripts(ms);
    }
    // A click as the front end takes it: the mouse over the button's box.
    void Click(int i) {
        // Here w and z hold the box's left and top corner, so this aims at the centre of the box.
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
        // The button is held for one front-end pass and then released, and the tick that follows
        // lets the scripts act on the click.
        mouseleft = true;
        Front_End_Pass(10);
        mouseleft = false;
        Tick();
    }
    // Ticks in 10 ms steps until title_sequence, the table's step, reaches step, and gives up
    // after limit_ms. The tests treat 6 as the player's turn, 9 as a settled hand and 0 as a table
    // waiting for a deal.
    bool Until_Step(int step, int limit_ms = 20000) {
        for (int t = 0; t < limit_ms && title_sequence != step; t += 10) Tick();
        return title_sequence == step;
    }
    // The counter's text fields are joined by ^, as in GOLD^100^BET^50.
    std::string Line(int slot) const { return counter[slot].word; }
    // Returns the face on the card sprite for a slot, or -1 if there is none. The player's cards
    // start at slot 0 and the dealer's at slot 5, as the deal checks show.
    int Face_Of_Slot(int slot) const {
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == frontend_kind::FE_CARD && sprite[i].score == slot) return sprite[i].sector_action;
        return -1;
    }
    // Deals, hits `hits` times while the turn lasts, stands, and runs to the result.
    void Play(const std::vector<int>& cards, int hits) {
        faces = cards;
        next_face = 0;
        Click(HIT);
        ASSERT_TRUE(Until_Step(6)) << "the deal reaches the player's turn";
        // Hits stop once the turn ends on a bust or a fifth card, so no click lands on a later
        // step.
        for (int h = 0; h < hits && title_sequence == 6; ++h) Click(HIT);
        if (title_sequence == 6) Click(STICK);
        ASSERT_TRUE(Until_Step(9)) << "the hand is settled";
    }
};

TEST_F(BlackjackTableTest, ABlackjackPaysThreeToTwoIntoTheGoldOnScreen) {
    EXPECT_EQ(Line(3), "GOLD^100^BET^50");
    EXPECT_FALSE(sprite[HIT].mouseover);
    EXPECT_EQ(sprite[HIT].id, 5);
    faces = {1, 9, 13, 8};  // player ace, dealer nine, player king; the dealer draws eight
    next_face = 0;
    Click(HIT);
    EXPECT_TRUE(sprite[HIT].mouseover) << "the buttons hide from the deal";
    EXPECT_TRUE(sprite[BET_UP].mouseover);
    ASSERT_TRUE(Until_Step(6));
    EXPECT_EQ(Face_Of_Slot(0), 1);
    EXPECT_EQ(Face_Of_Slot(5), 9);
    EXPECT_EQ(Face_Of_Slot(1), 13);
    EXPECT_EQ(sprite[HIT].id, 6);
    EXPECT_EQ(sprite[STICK].id, 8);
    Tick();
    EXPECT_EQ(Line(0), "PLAYER^NICE!");
    EXPECT_EQ(Line(1), "DEALER^9");
    EXPECT_FALSE(sprite[HIT].mouseover) << "hit and stand are offered";
    Click(STICK);
    cash_sfx = false;
    ASSERT_TRUE(Until_Step(9));
    EXPECT_EQ(Face_Of_Slot(7), 0) << "faces are cleared after a win";
    EXPECT_EQ(dealers_cards, 17) << "the dealer drew to 17 and stood";
    // The stack of 100 plus 75 for the three-to-two win on a bet of 50.
    EXPECT_EQ(player_inv_value[0], 175);
    EXPECT_EQ(casino_won, 75);
    EXPECT_EQ(win_game, 0);
    EXPECT_TRUE(cash_sfx);
    EXPECT_EQ(Line(3), "GOLD^175^BET^50");
    EXPECT_EQ(sprite[DEALER].anim, 3);
    ASSERT_TRUE(Until_Step(0));
    Tick();
    EXPECT_EQ(players_cards + players_aces + dealers_cards + dealers_aces, 0);
    EXPECT_EQ(sprite[HIT].id, 5) << "back to deal and leave";
}

TEST_F(BlackjackTableTest, APlayerBustEndsTheHandWithoutTheDealerDrawing) {
    // The deal goes player, dealer, player: 10 and 6 make 16, and the hit's 9 makes 25, a bust.
    Play({10, 5, 6, 9}, 1);
    EXPECT_EQ(win_game, 1);
    EXPECT_EQ(num_dealers_cards, 1) << "the dealer's single card stands";
    EXPECT_EQ(player_inv_value[0], 50);
    EXPECT_EQ(casino_won, -50);
    EXPECT_EQ(sprite[DEALER].anim, 4);
}

TEST_F(BlackjackTableTest, FiveCardsEndTheTurnAndTheDealerHoldsAtMostFour) {
    // Player 2, 2 then three hits of 2 (10); dealer 3 then 2, 2, 2 (9): his
    // fourth card ends his turn below 17, and 10 beats 9.
    Play({2, 3, 2, 2, 2, 2, 2, 2, 2}, 5);
    EXPECT_EQ(num_players_cards, 5);
    EXPECT_EQ(num_dealers_cards, 4);
    EXPECT_EQ(next_face, 9u) << "no card past slot 9";
    EXPECT_EQ(win_game, 0);
    EXPECT_EQ(player_inv_value[0], 150);
}

TEST_F(BlackjackTableTest, EqualTotalsAboveSixteenPushAndKeepTheCards) {
    // The player holds 10 and 8 and the dealer 10 then 8, which gives 18 each.
    Play({10, 10, 8, 8}, 0);
    EXPECT_EQ(win_game, 2);
    EXPECT_EQ(player_inv_value[0], 100);
    EXPECT_EQ(casino_won, 0);
    EXPECT_EQ(Face_Of_Slot(0), 10) << "a push leaves the cards on the table";
    // The result lines blink.
    bool seen_empty = false, seen_text = false;
    for (int t = 0; t < 1000; t += 10) {
        Tick();
        seen_empty = seen_empty || Line(0).empty();
        seen_text = seen_text || Line(0) == "PLAYER^PUSH!";
    }
    EXPECT_TRUE(seen_empty && seen_text);
}

TEST_F(BlackjackTableTest, LosingTheLastGoldRemovesTheStackAndRefusesTheNextDeal) {
    Give_Gold(0, 50);
    Play({10, 10, 5, 9}, 0);  // 15 against 19
    // -1 means there is no purse slot left.
    EXPECT_EQ(current_gold, -1);
    EXPECT_EQ(player_inv[0], 0);
    EXPECT_EQ(Line(3), "GOLD^0^BET^50");
    EXPECT_EQ(casino_won, -50);
    ASSERT_TRUE(Until_Step(0));
    Click(HIT);
    Tick();
    EXPECT_EQ(title_sequence, 0) << "no gold, no deal";
}

TEST_F(BlackjackTableTest, WinningsNeverPushAStackPastItsCap) {
    Give_Gold(0, 999990);
    // 999990 plus 50 is 1000040. The stack stops at 999999 and the remaining 41 go elsewhere.
    Play({10, 10, 9, 7}, 0);  // 19 against 17 pays 50
    EXPECT_EQ(player_inv_value[0], 999999);
    int overflow = 0;
    for (int s = 1; s < INV_SLOTS; ++s)
        if (player_inv[s] == item_kind::ITEM_GOLD) overflow += player_inv_value[s];
    EXPECT_EQ(overflow, 41) << "what does not fit starts a new stack";
    EXPECT_EQ(casino_won, 50);
}

TEST_F(BlackjackTableTest, LeavingBetweenHandsGoesBackToTheTent) {
    // Between hands the STICK button leaves the table.
    Click(STICK);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(card_decision, 0);
}

}  // namespace
