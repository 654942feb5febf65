// The card table (episode 1 scene 4) and the boss levels. The card table's
// script addresses its sprites by index: 0 the deal/hit button, 3 the
// dealer, 4 the leave/stand button, 5 the chips of the running hand,
// 19 and 20 the bet buttons; every FE_CARD is a card place whose score is
// its slot. The two decision buttons swap pictures by texture slot:
// 5 deal, 6 hit, 7 leave, 8 stand.
#include <string>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_scene.h"

namespace {

constexpr Rgb INK = {20, 20, 20}, CREAM = {246, 240, 220}, FELT = {30, 110, 60}, FELT_DARK = {16, 70, 38},
              CARD_RED = {190, 30, 40}, BACK_BLUE = {40, 60, 150}, GOLD = {220, 180, 40}, WOOD = {110, 70, 35};

constexpr const char* TABLE_BG = "data/casino/table";
constexpr const char* CARDS = "data/casino/cards";    // row k: face k (0 an empty place)
constexpr const char* DEALER = "data/casino/dealer";  // 0 dealing, 2 idle, 3 glum, 4 grinning
constexpr const char* CHIPS = "data/casino/chips";
constexpr const char* BUTTONS[4] = {"data/casino/deal", "data/casino/hit", "data/casino/leave", "data/casino/stand"};
constexpr const char* CAPTIONS[4] = {"Deal", "Hit", "Leave", "Stand"};
constexpr const char* BET_UP = "data/casino/bet_up";
constexpr const char* BET_DOWN = "data/casino/bet_down";

bool Write_Table(const std::string& root) {
    Image img(256, 192, FELT);
    Canvas c(img);
    Gradient(c, 0, 0, 255, 191, FELT, FELT_DARK);
    Speckle(c, 0, 0, 255, 191, 300, Shade(FELT, 1.1f), 41u);
    Rect(c, 0, 0, 255, 10, WOOD);
    Rect(c, 0, 181, 255, 191, WOOD);
    Ring(c, 128, 60, 70, 2, Shade(FELT, 1.4f));  // the dealer's arc
    return Write_Picture(root, TABLE_BG, img);
}

// Face k: a white card with its rank in the corner and middle, hearts red,
// the others black; 0 is a dashed empty place on the felt.
bool Write_Cards(const std::string& root) {
    Sheet sh(4, 4, 64, 128);
    static const char* const RANK[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int k = 0; k <= 13; ++k) {
        sh.draw_one(k, 500, [&](const Canvas& c) {
            if (k == 0) {
                Frame(c, 4, 8, 59, 119, 2, Shade(FELT, 1.5f));
                return;
            }
            Rect(c, 4, 8, 59, 119, CREAM);
            Frame(c, 4, 8, 59, 119, 2, INK);
            const Rgb ink = k % 2 ? CARD_RED : INK;
            Text_Box(c, 8, 12, 30, 34, RANK[k], ink, 0, false);
            Text_Box(c, 10, 44, 54, 88, RANK[k], ink, 0, false);
            if (k >= 11) Frame(c, 14, 40, 49, 92, 2, GOLD);  // court cards framed
        });
    }
    sh.fill_missing(14);
    return Write_Sheet(root, CARDS, sh);
}

bool Write_Dealer(const std::string& root) {
    Sheet sh(4, 2, 128, 128);
    auto body = [](const Canvas& c, int mouth, float hand) {
        Ellipse(c, 64, 118, 56, 30, {30, 30, 40});  // waistcoat
        Rect(c, 58, 88, 70, 100, CREAM);
        Ellipse(c, 64, 56, 26, 32, {230, 190, 160});
        Ellipse(c, 64, 28, 26, 10, {30, 30, 30});
        Ellipse(c, 54, 52, 3, 3, INK);
        Ellipse(c, 74, 52, 3, 3, INK);
        Rect(c, 52, 66, 76, 70, {40, 30, 20});  // moustache
        if (mouth == 1) Ring(c, 64, 84, 7, 2, INK);              // glum
        else if (mouth == 2) Ellipse(c, 64, 78, 10, 5, {150, 30, 30});  // grin
        else Line(c, 58, 78, 70, 78, 2, INK);
        Ellipse(c, 64 + hand, 110, 10, 8, {230, 190, 160});
    };
    sh.draw_frames(0, 2, 250, [&](const Canvas& c, int f) { body(c, 0, f ? 30.0f : -30.0f); });
    sh.draw_one(2, 500, [&](const Canvas& c) { body(c, 0, 0); });
    sh.draw_one(3, 500, [&](const Canvas& c) { body(c, 1, 0); });
    sh.draw_one(4, 500, [&](const Canvas& c) { body(c, 2, 0); });
    sh.anim(1, sh.lay.anims[2]);
    return Write_Sheet(root, DEALER, sh);
}

bool Write_Chips(const std::string& root) {
    Sheet sh(1, 1, 64, 64);
    sh.draw_one(0, 500, [](const Canvas& c) {
        for (int k = 0; k < 4; ++k) Ellipse(c, 32, 48 - k * 8, 24, 8, k % 2 ? CARD_RED : GOLD);
    });
    return Write_Sheet(root, CHIPS, sh);
}

bool Write_Buttons(const std::string& root) {
    const Rgb fills[4] = {{60, 120, 60}, {40, 90, 150}, {150, 50, 40}, {140, 110, 40}};
    for (int b = 0; b < 4; ++b) {
        Sheet sh(1, 4, 256, 64);
        Label_Sheet_Row(sh, 0, 1, 500, CAPTIONS[b], fills[b], CREAM, false, false);
        Label_Sheet_Row(sh, 1, 2, 250, CAPTIONS[b], fills[b], CREAM, true, false);
        Label_Sheet_Row(sh, 2, 1, 500, CAPTIONS[b], fills[b], CREAM, false, true);
        if (!Write_Sheet(root, BUTTONS[b], sh)) return false;
    }
    const struct {
        const char* name;
        const char* caption;
    } bets[2] = {{BET_UP, "+50"}, {BET_DOWN, "-50"}};
    for (const auto& b : bets) {
        Sheet sh(1, 4, 128, 64);
        Label_Sheet_Row(sh, 0, 1, 500, b.caption, WOOD, GOLD, false, false);
        Label_Sheet_Row(sh, 1, 2, 250, b.caption, WOOD, GOLD, true, false);
        Label_Sheet_Row(sh, 2, 1, 500, b.caption, WOOD, GOLD, false, true);
        if (!Write_Sheet(root, b.name, sh)) return false;
    }
    return true;
}

bool Write_Card_Table(const std::string& root) {
    if (!Write_Table(root) || !Write_Cards(root) || !Write_Dealer(root) || !Write_Chips(root) ||
        !Write_Buttons(root))
        return false;
    Scene s(1, 4);
    s.mode = game_mode_code::front;
    s.music = music_track::CAMP;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, TABLE_BG);  // 4
    int button[4];
    for (int b = 0; b < 4; ++b) button[b] = s.texture(TEX_SHEET, BUTTONS[b]);  // 5..8
    if (button[0] != 5 || button[3] != 8) return false;
    const int cards = s.texture(TEX_SHEET, CARDS);
    const int dealer = s.texture(TEX_SHEET, DEALER);
    const int chips = s.texture(TEX_SHEET, CHIPS);
    const int up = s.texture(TEX_SHEET, BET_UP);
    const int down = s.texture(TEX_SHEET, BET_DOWN);
    using namespace frontend_kind;

    s.add(Front_Element(0.5f, -0.46f, 0.36f, 0.11f, button[0], FE_HIT, 0, 0));  // 0
    s.add(Front_Backdrop(bg));                                                   // 1
    s.add(Front_Element(0.42f, 0.06f, 0.16f, 0.24f, cards, NON, 0, 2));           // 2: the shoe's place
    s.add(Front_Element(-0.22f, 0.28f, 0.44f, 0.44f, dealer, NON, 2, 2));         // 3
    s.add(Front_Element(0.5f, -0.6f, 0.36f, 0.11f, button[2], FE_STICK, 0, 0));  // 4
    object mark = Front_Element(0.1f, -0.22f, 0.14f, 0.14f, chips, NON, 0, 1);
    mark.alpha = 0;
    s.add(mark);  // 5
    // Card places 6..14: the player's slots 0..4 along the bottom, the
    // dealer's 5, 7, 8 and 9 under him (slot 6 is never dealt).
    const int slots[9] = {0, 1, 2, 3, 4, 5, 7, 8, 9};
    for (int slot : slots) {
        const bool player = slot <= 4;
        const int k = player ? slot : (slot == 5 ? 0 : slot - 6);
        object card = Front_Element(player ? -0.62f + 0.16f * k : -0.44f + 0.2f * k, player ? -0.62f : -0.04f, 0.16f,
                                    0.26f, cards, FE_CARD, 0, 1);
        card.score = slot;
        card.sector_action = 0;
        s.add(card);
    }
    // 15..18: the house's chip stacks by the dealer.
    for (int k = 0; k < 4; ++k) s.add(Front_Element(-0.9f + 0.14f * k, 0.5f, 0.12f, 0.12f, chips, NON, 0, 2));
    s.add(Front_Element(0.5f, -0.3f, 0.17f, 0.1f, up, FE_INCREASE, 0, 0));     // 19
    s.add(Front_Element(0.69f, -0.3f, 0.17f, 0.1f, down, FE_DECREASE, 0, 0));  // 20
    s.texts.push_back({0, "_", "_"});
    return Write_Scene(root, s);
}

Gen_Register reg("card table", 56, Write_Card_Table);

}  // namespace
