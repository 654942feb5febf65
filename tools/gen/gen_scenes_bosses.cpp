// The card table (episode 1 scene 4) and the two boss levels (the tank's
// road, episode 3 scene 43, and the submarine pen, episode 3 scene 20).
// The card table's
// script addresses its sprites by index: 0 the deal/hit button, 3 the
// dealer, 4 the leave/stand button, 5 the chips of the running hand,
// 19 and 20 the bet buttons; every FE_CARD is a card place whose score is
// its slot. The two decision buttons swap pictures by texture slot:
// 5 deal, 6 hit, 7 leave, 8 stand.
#include <cmath>
#include <string>

#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_scene.h"

namespace {

constexpr Rgb INK = {20, 20, 20}, CREAM = {246, 240, 220}, FELT = {30, 110, 60}, FELT_DARK = {16, 70, 38},
              CARD_RED = {190, 30, 40}, GOLD = {220, 180, 40}, WOOD = {110, 70, 35};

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

    // The gold and bet lines stand at the right from y -0.12 down to -0.4:
    // the bet buttons keep left of them, the two decision buttons below.
    s.add(Front_Element(0.5f, -0.52f, 0.36f, 0.11f, button[0], FE_HIT, 0, 0));  // 0
    s.add(Front_Backdrop(bg));                                                   // 1
    s.add(Front_Element(0.42f, 0.06f, 0.16f, 0.24f, cards, NON, 0, 2));           // 2: the shoe's place
    s.add(Front_Element(-0.22f, 0.28f, 0.44f, 0.44f, dealer, NON, 2, 2));         // 3
    s.add(Front_Element(0.5f, -0.66f, 0.36f, 0.11f, button[2], FE_STICK, 0, 0));  // 4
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
    s.add(Front_Element(0.42f, -0.16f, 0.17f, 0.1f, up, FE_INCREASE, 0, 0));    // 19
    s.add(Front_Element(0.42f, -0.3f, 0.17f, 0.1f, down, FE_DECREASE, 0, 0));   // 20
    s.texts.push_back({0, "_", "_"});
    return Write_Scene(root, s);
}

Gen_Register reg("card table", 56, Write_Card_Table);

// ==== The boss levels =======================================================================
// Both bosses are sets of scene sprites at fixed indices that their fight
// moves together. Every part sheet keeps the rows the fight asks for:
// a part's look in row base_anim and its wreck (or firing) look in the row
// after it, the tank's parts their burnt look in row 6 and the hull in 7.

constexpr Rgb OLIVE = {86, 100, 56}, OLIVE_DARK = {56, 66, 36}, STEEL = {96, 100, 108}, STEEL_DARK = {58, 60, 66},
              TRACK = {44, 44, 40}, SOOT = {34, 30, 28}, FIRE = {240, 140, 40}, FLASH = {255, 236, 120},
              SAND_BAG = {170, 150, 100}, CRATE_WOOD = {140, 100, 50}, CONCRETE = {150, 150, 144},
              SUB_GREY = {70, 78, 88}, SUB_DARK = {40, 44, 52}, CORE = {80, 220, 255}, WATER = {40, 80, 120};

constexpr const char* TANK_HULL_SHEET = "data/boss/tank_hull";
constexpr const char* TANK_TRACK_SHEET = "data/boss/tank_track";
constexpr const char* TANK_GUN_SHEET = "data/boss/tank_gun";
constexpr const char* BOSS_FLASH_SHEET = "data/boss/flash";
constexpr const char* COVER_SHEET = "data/boss/cover";  // rows: 0/1 sandbags, 2/3 ammo crates, 4/5 block
constexpr const char* SUB_BOW_SHEET = "data/boss/sub_bow";
constexpr const char* SUB_STERN_SHEET = "data/boss/sub_stern";
constexpr const char* SUB_GUN_SHEET = "data/boss/sub_gun";
constexpr const char* SUB_TOWER_SHEET = "data/boss/sub_tower";
constexpr const char* SUB_SILO_SHEET = "data/boss/sub_silo";
constexpr const char* SUB_CORE_SHEET = "data/boss/sub_core";
constexpr const char* SUB_DECK_SHEET = "data/boss/sub_deck";
constexpr const char* SUB_WRECK_SHEET = "data/boss/sub_wreck";  // row 0 a sinking half, 1 the sinking tower
constexpr int COVER_SANDBAG = 0, COVER_AMMO = 2, COVER_BLOCK = 4;

// Scorch marks and flames over a part's picture.
void Burnt(const Canvas& c, unsigned seed, bool flames) {
    Speckle(c, 0, 0, c.w - 1, c.h - 1, c.w * c.h / 18, SOOT, seed);
    if (!flames) return;
    Ellipse(c, c.w * 0.45f, c.h * 0.5f, c.w * 0.14f, c.h * 0.2f, FIRE);
    Ellipse(c, c.w * 0.45f, c.h * 0.45f, c.w * 0.07f, c.h * 0.1f, FLASH);
}

// The hull seen from above facing left, its turret's barrel toward the
// lower left where the guns fire.
void Draw_Hull(const Canvas& c, bool damaged, bool firing, bool wreck) {
    const Rgb body = wreck ? SOOT : OLIVE, dark = wreck ? Shade(SOOT, 0.7f) : OLIVE_DARK;
    Rect(c, 6, 14, 121, 113, dark);
    Rect(c, 10, 18, 117, 109, body);
    Poly(c, {6, 30, 0, 64, 6, 98}, dark);  // the sloped front
    Ellipse(c, 70, 60, 30, 26, dark);       // turret
    Ellipse(c, 70, 60, 26, 22, Shade(body, 1.15f));
    Line(c, 56, 72, 12, 104, 8, dark);  // barrel, down and left
    Ellipse(c, 76, 52, 6, 6, Shade(body, 0.8f));  // hatch
    if (damaged || wreck) Burnt(c, damaged ? 7u : 9u, false);
    if (damaged && !wreck) {
        Line(c, 90, 24, 110, 40, 2, SOOT);
        Ellipse(c, 100, 90, 10, 8, SOOT);
    }
    if (firing && !wreck) {
        Ellipse(c, 10, 106, 12, 10, FIRE);
        Ellipse(c, 8, 108, 6, 5, FLASH);
    }
    if (wreck) Burnt(c, 11u, true);
}

bool Write_Tank_Art(const std::string& root) {
    Sheet hull(4, 2, 128, 128);
    hull.draw_one(2, 500, [](const Canvas& c) { Draw_Hull(c, false, false, false); });
    hull.draw_one(3, 120, [](const Canvas& c) { Draw_Hull(c, false, true, false); });
    hull.draw_one(4, 500, [](const Canvas& c) { Draw_Hull(c, true, false, false); });
    hull.draw_one(5, 120, [](const Canvas& c) { Draw_Hull(c, true, true, false); });
    hull.draw_one(7, 500, [](const Canvas& c) { Draw_Hull(c, false, false, true); });
    hull.anim(0, hull.lay.anims[2]);
    hull.anim(1, hull.lay.anims[3]);
    hull.anim(6, hull.lay.anims[7]);
    if (!Write_Sheet(root, TANK_HULL_SHEET, hull)) return false;

    // A length of track: wheels under a tread; row 1 broken and burning, 6 burnt out.
    Sheet track(4, 2, 128, 64);
    auto tread = [](const Canvas& c, bool broken, bool burnt) {
        Rect(c, 4, 8, 123, 55, burnt ? SOOT : TRACK);
        for (int k = 0; k < 6; ++k) Ellipse(c, 14 + k * 20, 32, 8, 14, burnt ? Shade(SOOT, 1.3f) : STEEL_DARK);
        for (int x = 6; x < 122; x += 8) Line(c, x, 8, x, 14, 2, STEEL);
        if (broken) {
            Key_Rect(c, 60, 6, 70, 57, KEY_CLEAR);
            Burnt(c, 5u, !burnt);
        }
    };
    track.draw_one(0, 500, [&](const Canvas& c) { tread(c, false, false); });
    track.draw_frames(1, 2, 150, [&](const Canvas& c, int f) {
        tread(c, true, false);
        if (f) Ellipse(c, 40, 20, 10, 12, FIRE);
    });
    track.draw_one(6, 500, [&](const Canvas& c) { tread(c, true, true); });
    track.fill_missing(7);
    if (!Write_Sheet(root, TANK_TRACK_SHEET, track)) return false;

    // A machine-gun cupola: shut (0), opening (4), firing (5).
    Sheet gun(4, 2, 64, 64);
    auto cupola = [](const Canvas& c, bool open, bool fire) {
        Ellipse(c, 36, 26, 20, 18, OLIVE_DARK);
        Ellipse(c, 36, 26, 16, 14, open ? Shade(OLIVE, 1.2f) : OLIVE);
        if (open) Line(c, 30, 34, 6, 54, 5, STEEL_DARK);  // the barrel out, toward the lower left
        if (fire) Ellipse(c, 6, 56, 7, 6, FLASH);
    };
    gun.draw_one(0, 500, [&](const Canvas& c) { cupola(c, false, false); });
    gun.draw_frames(4, 2, 150, [&](const Canvas& c, int f) { cupola(c, f == 1, false); });
    gun.draw_frames(5, 2, 60, [&](const Canvas& c, int f) { cupola(c, true, f == 0); });
    gun.fill_missing(6);
    if (!Write_Sheet(root, TANK_GUN_SHEET, gun)) return false;

    Sheet flash(2, 1, 64, 64);
    flash.draw_frames(0, 2, 50, [](const Canvas& c, int f) {
        Poly(c, {32, 4, 40, 26, 60, 32, 40, 38, 32, 60, 24, 38, 4, 32, 24, 26}, f ? FIRE : FLASH);
        Ellipse(c, 32, 32, 8, 8, {255, 255, 230});
    });
    if (!Write_Sheet(root, BOSS_FLASH_SHEET, flash)) return false;

    Sheet cover(4, 2, 64, 64);
    auto bags = [](const Canvas& c, bool wrecked) {
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 3 - (wrecked && row == 0 ? 2 : 0); ++k)
                Ellipse(c, 14 + k * 18 + row * 8, 50 - row * 14, 11, 7, Shade(SAND_BAG, 1.0f - 0.1f * (float)row));
        if (wrecked) Speckle(c, 0, 30, 63, 63, 60, Shade(SAND_BAG, 0.8f), 3u);
    };
    auto crates = [](const Canvas& c, bool wrecked) {
        if (wrecked) {
            for (int k = 0; k < 5; ++k) Line(c, 8 + k * 10, 58, 14 + k * 9, 44 - k % 2 * 6, 3, CRATE_WOOD);
            return;
        }
        for (int k = 0; k < 2; ++k) {
            Rect(c, 6 + k * 28, 28, 30 + k * 28, 58, CRATE_WOOD);
            Frame(c, 6 + k * 28, 28, 30 + k * 28, 58, 2, Shade(CRATE_WOOD, 0.6f));
        }
        Rect(c, 18, 6, 44, 28, CRATE_WOOD);
        Frame(c, 18, 6, 44, 28, 2, Shade(CRATE_WOOD, 0.6f));
        for (int k = 0; k < 3; ++k) Rect(c, 22 + k * 7, 11, 25 + k * 7, 23, {230, 200, 60});  // rounds
    };
    auto block = [](const Canvas& c, bool wrecked) {
        Rect(c, 4, 16, 59, 59, CONCRETE);
        Frame(c, 4, 16, 59, 59, 2, Shade(CONCRETE, 0.6f));
        if (wrecked) {
            Key_Rect(c, 4, 16, 30, 36, KEY_CLEAR);
            Speckle(c, 4, 16, 59, 59, 80, Shade(CONCRETE, 0.5f), 6u);
        }
    };
    cover.draw_one(COVER_SANDBAG, 500, [&](const Canvas& c) { bags(c, false); });
    cover.draw_one(COVER_SANDBAG + 1, 500, [&](const Canvas& c) { bags(c, true); });
    cover.draw_one(COVER_AMMO, 500, [&](const Canvas& c) { crates(c, false); });
    cover.draw_one(COVER_AMMO + 1, 500, [&](const Canvas& c) { crates(c, true); });
    cover.draw_one(COVER_BLOCK, 500, [&](const Canvas& c) { block(c, false); });
    cover.draw_one(COVER_BLOCK + 1, 500, [&](const Canvas& c) { block(c, true); });
    return Write_Sheet(root, COVER_SHEET, cover);
}

// The submarine lies along its line (down and to the right at 0.62 rad), so
// each of its pictures draws its piece along that diagonal through the cell.
constexpr float SUB_DX = 0.814f, SUB_DY = 0.581f;  // the line in picture pixels (y down)

void Hull_Along(const Canvas& c, float from, float to, float half_width, Rgb col) {
    const float cx = c.w / 2.0f, cy = c.h / 2.0f, nx = -SUB_DY, ny = SUB_DX;
    Poly(c, {cx + SUB_DX * from + nx * half_width, cy + SUB_DY * from + ny * half_width,
             cx + SUB_DX * to + nx * half_width, cy + SUB_DY * to + ny * half_width,
             cx + SUB_DX * to - nx * half_width, cy + SUB_DY * to - ny * half_width,
             cx + SUB_DX * from - nx * half_width, cy + SUB_DY * from - ny * half_width},
         col);
}

// One half of the hull (bow: the rounded end up and left), its silo hatch
// in the middle: shut (0), wrecked (1), launching (4).
void Draw_Sub_Half(const Canvas& c, bool bow, int look) {
    const float end = bow ? -56.0f : 56.0f;
    const Rgb body = look == 1 ? Shade(SUB_GREY, 0.6f) : SUB_GREY;
    Hull_Along(c, bow ? end + 14 : -64, bow ? 64 : end - 14, 22, body);
    Ellipse(c, c.w / 2.0f + SUB_DX * (end + 10), c.h / 2.0f + SUB_DY * (end + 10), 18, 18, body);
    Hull_Along(c, -60, 60, 4, Shade(body, 1.25f));  // the deck line
    if (!bow) {  // the rudder
        const float tx = c.w / 2.0f + SUB_DX * 60, ty = c.h / 2.0f + SUB_DY * 60;
        Poly(c, {tx, ty - 24, tx + 8, ty, tx, ty + 24}, SUB_DARK);
    }
    Ellipse(c, c.w / 2.0f, c.h / 2.0f, 14, 14, SUB_DARK);
    if (look == 4) {
        Ellipse(c, c.w / 2.0f, c.h / 2.0f, 10, 10, FIRE);
        Ellipse(c, c.w / 2.0f - 6, c.h / 2.0f - 14, 12, 9, {200, 200, 200});
    } else if (look == 0) {
        Ellipse(c, c.w / 2.0f, c.h / 2.0f, 10, 10, Shade(SUB_GREY, 1.3f));
    }
    if (look == 1) Burnt(c, bow ? 21u : 22u, true);
}

void Draw_Sub_Gun(const Canvas& c, int look) {
    Ellipse(c, 36, 28, 16, 14, look == 1 ? SOOT : SUB_DARK);
    if (look == 1) {
        Burnt(c, 31u, true);
        return;
    }
    Ellipse(c, 36, 28, 12, 10, SUB_GREY);
    if (look == 4 || look == 5) Line(c, 30, 34, 6, 50, 5, STEEL);  // barrel toward the quay
    if (look == 5) Ellipse(c, 6, 52, 7, 6, FLASH);
}

bool Write_Sub_Art(const std::string& root) {
    for (int b = 0; b < 2; ++b) {
        Sheet half(4, 2, 128, 128);
        for (int look : {0, 1, 4})
            half.draw_one(look, look == 4 ? 150 : 500, [&](const Canvas& c) { Draw_Sub_Half(c, b == 0, look); });
        half.fill_missing(5);
        if (!Write_Sheet(root, b == 0 ? SUB_BOW_SHEET : SUB_STERN_SHEET, half)) return false;
    }
    Sheet gun(4, 2, 64, 64);
    gun.draw_one(0, 500, [](const Canvas& c) { Draw_Sub_Gun(c, 0); });
    gun.draw_one(1, 500, [](const Canvas& c) { Draw_Sub_Gun(c, 1); });
    gun.draw_one(4, 300, [](const Canvas& c) { Draw_Sub_Gun(c, 4); });
    gun.draw_frames(5, 2, 60, [](const Canvas& c, int f) { Draw_Sub_Gun(c, f ? 4 : 5); });
    gun.draw_one(6, 300, [](const Canvas& c) { Draw_Sub_Gun(c, 0); });
    gun.fill_missing(7);
    if (!Write_Sheet(root, SUB_GUN_SHEET, gun)) return false;

    // The conning tower: its armour whole (0), blown open (1).
    Sheet tower(2, 1, 128, 128);
    tower.draw_one(0, 500, [](const Canvas& c) {
        Ellipse(c, 64, 64, 40, 28, SUB_DARK);
        Ellipse(c, 64, 60, 34, 22, STEEL);
        for (int k = 0; k < 4; ++k) Ellipse(c, 42 + k * 14, 60, 3, 3, STEEL_DARK);  // rivets
        Line(c, 64, 40, 64, 10, 3, SUB_DARK);  // periscope
    });
    tower.draw_one(1, 500, [](const Canvas& c) {
        Ellipse(c, 64, 64, 40, 28, SOOT);
        Key_Ellipse(c, 64, 60, 18, 12, KEY_CLEAR);
        Burnt(c, 41u, true);
    });
    if (!Write_Sheet(root, SUB_TOWER_SHEET, tower)) return false;

    // The last silo: shut (0), wrecked (1), smoking after a launch (5),
    // sinking (6), launching (7).
    Sheet silo(4, 2, 64, 64);
    auto hatch = [](const Canvas& c, Rgb lid, bool smoke) {
        Ellipse(c, 32, 34, 20, 18, SUB_DARK);
        Ellipse(c, 32, 34, 15, 13, lid);
        if (smoke) Ellipse(c, 26, 16, 12, 10, {190, 190, 190});
    };
    silo.draw_one(0, 500, [&](const Canvas& c) { hatch(c, SUB_GREY, false); });
    silo.draw_one(1, 500, [&](const Canvas& c) {
        hatch(c, SOOT, false);
        Burnt(c, 51u, true);
    });
    silo.draw_one(5, 500, [&](const Canvas& c) { hatch(c, SUB_GREY, true); });
    silo.draw_one(6, 500, [&](const Canvas& c) { hatch(c, Mix(SOOT, WATER, 0.5f), false); });
    silo.draw_one(7, 150, [&](const Canvas& c) {
        hatch(c, FIRE, true);
        Ellipse(c, 32, 34, 8, 7, FLASH);
    });
    silo.fill_missing(8);
    if (!Write_Sheet(root, SUB_SILO_SHEET, silo)) return false;

    // The final target under the armour: a glowing engine (0), burst (1).
    Sheet core(2, 1, 64, 64);
    core.draw_frames(0, 1, 500, [](const Canvas& c, int) {
        Ellipse(c, 32, 32, 22, 22, SUB_DARK);
        Ellipse(c, 32, 32, 16, 16, CORE);
        Ellipse(c, 32, 32, 7, 7, {230, 255, 255});
    });
    core.draw_one(1, 500, [](const Canvas& c) {
        Ellipse(c, 32, 32, 22, 22, SOOT);
        Burnt(c, 61u, true);
    });
    if (!Write_Sheet(root, SUB_CORE_SHEET, core)) return false;

    // The deck gun: stowed (0), wrecked (1), ready (10), firing ahead (11)
    // and to both sides (12).
    Sheet deck(4, 4, 64, 64);
    auto mount = [](const Canvas& c, bool ahead, bool sides, bool fire) {
        Ellipse(c, 32, 32, 18, 16, SUB_DARK);
        Ellipse(c, 32, 32, 13, 11, STEEL);
        if (ahead) Line(c, 28, 36, 4, 50, 6, STEEL_DARK);
        if (sides) {
            Line(c, 24, 32, 2, 32, 5, STEEL_DARK);
            Line(c, 33, 40, 36, 62, 5, STEEL_DARK);
        }
        if (fire && ahead) Ellipse(c, 4, 52, 7, 6, FLASH);
        if (fire && sides) {
            Ellipse(c, 2, 32, 6, 6, FLASH);
            Ellipse(c, 36, 62, 6, 6, FLASH);
        }
    };
    deck.draw_one(0, 500, [&](const Canvas& c) { mount(c, false, false, false); });
    deck.draw_one(1, 500, [&](const Canvas& c) {
        mount(c, false, false, false);
        Burnt(c, 71u, true);
    });
    deck.draw_one(10, 300, [&](const Canvas& c) { mount(c, true, true, false); });
    deck.draw_frames(11, 2, 60, [&](const Canvas& c, int f) { mount(c, true, false, f == 0); });
    deck.draw_frames(12, 2, 60, [&](const Canvas& c, int f) { mount(c, false, true, f == 0); });
    deck.fill_missing(13);
    if (!Write_Sheet(root, SUB_DECK_SHEET, deck)) return false;

    // The sinking wreck (texture slot 20 of the pen): a half going under (0),
    // the tower going under (1), water closing over them.
    Sheet wreck(4, 2, 128, 128);
    wreck.draw_frames(0, 4, 300, [](const Canvas& c, int f) {
        Hull_Along(c, -50 + f * 10, 50 - f * 10, 20 - f * 4, Mix(SOOT, WATER, 0.25f * (float)f));
        for (int k = 0; k < 3 + f; ++k) Ring(c, 30 + k * 20, 40 + (k * 37) % 50, 4 + f, 1, {200, 220, 240});
    });
    wreck.draw_frames(1, 4, 300, [](const Canvas& c, int f) {
        Ellipse(c, 64, 64, 40 - f * 8, 28 - f * 6, Mix(SOOT, WATER, 0.25f * (float)f));
        for (int k = 0; k < 3 + f; ++k) Ring(c, 36 + k * 16, 50 + (k * 29) % 40, 4 + f, 1, {200, 220, 240});
    });
    return Write_Sheet(root, SUB_WRECK_SHEET, wreck);
}

// ---- Level building ------------------------------------------------------------------------
constexpr int N = MAP_MAX_SIDE;

struct Boss_Level {
    Scene s;
    Indexed v;
    Rng rng;
    Boss_Level(int ep, int sc, int music, unsigned seed) : s(Play_Scene(ep, sc, music)), rng(seed) { s.map(N); }
    void put(int c, int r, int t, int sheet = 0) {
        if (c < 0 || r < 0 || c >= N || r >= N) return;
        s.tiles[(size_t)(r * N + c)] = t;
        s.sheets[(size_t)(r * N + c)] = (unsigned char)sheet;
    }
    void area(int c0, int r0, int c1, int r1, int t, int variants = 1, int sheet = 0) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) put(c, r, t + rng.range(variants), sheet);
    }
    // Sets point n (the list grows with unmarked points up to it).
    void point(int n, float x, float y, int type, int c2 = 0) {
        while ((int)s.points.size() <= n) s.point(0, 0, point_type::NON);
        a_point& p = s.points[(size_t)n];
        p.x = x;
        p.y = y;
        p.c1 = type;
        p.c2 = c2;
        p.active = true;
    }
    // A boss part: quad w x h centred on (cx, cy), hit box bw x bh about the same centre.
    object& part(int i, float cx, float cy, float w, float h, float bw, float bh, int texture, int row, int kind,
                 int ai = ai_type::AI_NONE) {
        object o = Sprite_At(cx - w / 2, cy - h / 2, w, h, texture, row);
        o.w = cx - bw / 2;
        o.z = cy - bh / 2;
        o.box_width = bw;
        o.box_height = bh;
        o.base_anim = row;
        o.type = kind;
        o.grab_switch = kind != object_kind::NON;
        if (kind == object_kind::BAG) o.sector = unit_type::UNIT_BOSS;
        o.sector_action = ai;
        return v.at(i) = o;
    }
    // A cover: a sheet row (wreck in the next row), standing on (cx, cy).
    object& cover(int i, float cx, float cy, int texture, int row) {
        object& o = part(i, cx, cy + 0.06f, 0.24f, 0.24f, 0.16f, 0.12f, texture, row, object_kind::BAG);
        o.sector = unit_type::BOX;
        return o;
    }
    void lamp(int i, int c, int r) {
        object o = Play_Thing(c, r, 0.1f, 0.22f, SLOT_PROPS, prop::LAMP, object_kind::OBJ);
        o.sector_action = obj_kind::OBJ_LIGHT;
        v.at(i) = o;
    }
    bool write(const std::string& root, const char* line1, const char* line2) {
        v.write_to(s);
        s.texts.push_back({0, line1, line2});
        return Write_Scene(root, s);
    }
};

// ---- 3/43 the tank's road: a tunnel road east to west, open ground south -------------------
// Sprites: 4, 5 the upper track (front, rear), 40, 41 the lower track,
// 8 the hull, 54 the commander's hatch, 6 and 7 the machine guns, 10 and
// 13 their flashes; 48, 49, 43, 46, 11 cover south of the road (41 is the
// track: the fight's cover list names it too). Point 1 is the goal line
// in the west, point 2 the tank's start in the east, point 0 the player.
bool Write_Tank_Level(const std::string& root) {
    Boss_Level L(3, 43, music_track::URGENCY, 343);
    const int hull = L.s.texture(TEX_SHEET, TANK_HULL_SHEET);
    const int track = L.s.texture(TEX_SHEET, TANK_TRACK_SHEET);
    const int gun = L.s.texture(TEX_SHEET, TANK_GUN_SHEET);
    const int flash = L.s.texture(TEX_SHEET, BOSS_FLASH_SHEET);
    const int cover = L.s.texture(TEX_SHEET, COVER_SHEET);
    // Open ground, the road along rows 88..102 under the tunnel's wall, the
    // map walled all round.
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            const bool edge = r < 3 || c < 3 || r >= N - 3 || c >= N - 3;
            if (edge || r > 104) L.put(c, r, tile::ROCK + 5);
            else if (r >= 88 && r <= 102) L.put(c, r, tile::ROAD + (r == 95 ? 2 : 0));
            else L.put(c, r, L.rng.range(10) ? tile::GRAVEL + L.rng.range(4) : tile::GROUND_DECOR + L.rng.range(5));
        }
    for (int c = 3; c < N - 3; ++c) L.put(c, 103, tile::BRICK + L.rng.range(4));  // the tunnel's wall
    // A few sandbag walls over the ground to move between.
    const int walls[][3] = {{30, 60, 8}, {70, 50, 10}, {110, 62, 8}, {50, 30, 12}, {95, 28, 10}};
    for (const auto& w : walls) L.area(w[0], w[1], w[0] + w[2], w[1], tile::SANDBAG, 4);

    const float road_y = Cell_Centre(95), start_x = Cell_Centre(128), goal_x = Cell_Centre(22);
    L.point(0, Cell_Centre(70), Cell_Centre(76), point_type::CAM_P1, direction_code::UP);
    L.point(1, goal_x, road_y, point_type::NON);
    L.point(2, start_x + 2.0f, road_y, point_type::NON);
    // The tank, centred on its hull at the east end of the road, facing west.
    const float cx = start_x, cy = road_y;
    L.part(8, cx, cy, 0.8f, 0.5f, 0.5f, 0.36f, hull, 2, object_kind::BAG, ai_type::AI_BIG_BOSS);
    L.part(4, cx - 0.2f, cy + 0.3f, 0.4f, 0.14f, 0.2f, 0.1f, track, 0, object_kind::BAG);
    L.part(5, cx + 0.2f, cy + 0.3f, 0.4f, 0.14f, 0.2f, 0.1f, track, 0, object_kind::BAG);
    L.part(40, cx - 0.2f, cy - 0.3f, 0.4f, 0.14f, 0.2f, 0.1f, track, 0, object_kind::BAG);
    L.part(41, cx + 0.2f, cy - 0.3f, 0.4f, 0.14f, 0.2f, 0.1f, track, 0, object_kind::BAG);
    L.part(6, cx - 0.28f, cy + 0.1f, 0.16f, 0.16f, 0.08f, 0.08f, gun, 0, object_kind::BAG);
    L.part(7, cx - 0.28f, cy - 0.12f, 0.16f, 0.16f, 0.08f, 0.08f, gun, 0, object_kind::BAG);
    L.part(10, cx - 0.4f, cy + 0.02f, 0.12f, 0.12f, 0.04f, 0.04f, flash, 0, object_kind::NON);
    L.part(13, cx - 0.4f, cy - 0.2f, 0.12f, 0.12f, 0.04f, 0.04f, flash, 0, object_kind::NON);
    L.part(54, cx + 0.06f, cy + 0.02f, 0.14f, 0.14f, 0.04f, 0.04f, gun, 0, object_kind::NON);
    // Cover along the guns' field of fire south of the road.
    L.cover(48, Cell_Centre(100), Cell_Centre(84), cover, COVER_SANDBAG);
    L.cover(49, Cell_Centre(60), Cell_Centre(82), cover, COVER_SANDBAG);
    L.cover(43, Cell_Centre(82), Cell_Centre(85), cover, COVER_BLOCK);
    L.cover(46, Cell_Centre(40), Cell_Centre(83), cover, COVER_AMMO);
    L.cover(11, Cell_Centre(115), Cell_Centre(81), cover, COVER_AMMO);
    // Lamps along the tunnel wall and over the ground (the level is underground).
    int id = 55;
    for (int c = 8; c < N - 6; c += 10) {
        L.lamp(id++, c, 102);
        L.lamp(id++, c + 5, 87);
    }
    for (int c = 12; c < N - 8; c += 24) {
        L.lamp(id++, c + 12, 70);
        L.lamp(id++, c, 40);
    }
    return L.write(root, "The_road_tunnel.", "Stop_the_tank^before_its_line.");
}

// ---- 3/20 the submarine pen: a basin along the boat's line, quays round it -----------------
// Sprites 27..39 the submarine (see the fight), 48, 49, 41, 43, 46, 11
// cover on the quay; points 2 and 3 the ends of its run, 0 the player.
bool Write_Sub_Pen(const std::string& root) {
    Boss_Level L(3, 20, music_track::URGENCY, 320);
    const int bow = L.s.texture(TEX_SHEET, SUB_BOW_SHEET);
    const int stern = L.s.texture(TEX_SHEET, SUB_STERN_SHEET);
    const int gun = L.s.texture(TEX_SHEET, SUB_GUN_SHEET);
    const int tower = L.s.texture(TEX_SHEET, SUB_TOWER_SHEET);
    const int silo = L.s.texture(TEX_SHEET, SUB_SILO_SHEET);
    const int core = L.s.texture(TEX_SHEET, SUB_CORE_SHEET);
    const int deck = L.s.texture(TEX_SHEET, SUB_DECK_SHEET);
    const int flash = L.s.texture(TEX_SHEET, BOSS_FLASH_SHEET);
    const int cover = L.s.texture(TEX_SHEET, COVER_SHEET);
    // Slot 20 is the wreck the sinking boat takes (nothing of this level uses
    // the play list's picture there).
    L.s.textures[20] = {TEX_SHEET, SUB_WRECK_SHEET};
    // The line: centre (0, 1), direction d down and to the right; n its normal toward the quay.
    const float ccx = 0.0f, ccy = 1.0f, dx = std::cos(-0.62f), dy = std::sin(-0.62f), nx = dy, ny = -dx;
    const float run = 2.0f, half = 0.6f;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            const float x = Cell_Centre(c) - ccx, y = Cell_Centre(r) - ccy;
            const float along = x * dx + y * dy, across = x * nx + y * ny;
            const bool edge = r < 3 || c < 3 || r >= N - 3 || c >= N - 3;
            if (edge) L.put(c, r, tile::BRICK + L.rng.range(4));
            else if (std::fabs(across) < 0.9f && std::fabs(along) < run + 2.2f) L.put(c, r, tile::DEEP_WATER);
            else if (std::fabs(across) < 1.0f && std::fabs(along) < run + 2.3f) L.put(c, r, tile::SHORE_ROCK + 5);
            else L.put(c, r, tile::FLOOR + L.rng.range(4));
        }
    auto at = [&](float along, float across, float& x, float& y) {
        x = ccx + dx * along + nx * across;
        y = ccy + dy * along + ny * across;
    };
    float x, y;
    at(-(run + half), 0, x, y);
    L.point(2, x, y, point_type::NON);
    at(run + half, 0, x, y);
    L.point(3, x, y, point_type::NON);
    at(0.5f, 2.0f, x, y);
    L.point(0, x, y, point_type::CAM_P1, direction_code::UP);
    // The boat, bow up and to the left.
    auto part = [&](int i, float along, float across, float w, float h, float box, int tex, int row, int kind,
                    int ai = ai_type::AI_NONE) {
        at(along, across, x, y);
        return &L.part(i, x, y, w, h, box, box, tex, row, kind, ai);
    };
    part(27, -half, 0, 1.2f, 1.2f, 0.24f, bow, 0, object_kind::BAG);
    part(28, half, 0, 1.2f, 1.2f, 0.24f, stern, 0, object_kind::BAG);
    part(29, -0.95f, 0.05f, 0.2f, 0.2f, 0.1f, gun, 0, object_kind::BAG);
    part(30, 0.95f, 0.05f, 0.2f, 0.2f, 0.1f, gun, 0, object_kind::BAG);
    part(31, 0, 0, 0.5f, 0.5f, 0.2f, tower, 0, object_kind::BAG, ai_type::AI_BIG_BOSS);
    part(32, 0.3f, -0.05f, 0.2f, 0.2f, 0.1f, silo, 0, object_kind::BAG);
    part(33, 0, 0, 0.22f, 0.22f, 0.12f, core, 0, object_kind::BAG, ai_type::AI_BIG_BOSS);
    part(36, -0.3f, 0.05f, 0.2f, 0.2f, 0.1f, deck, 0, object_kind::BAG);
    part(34, -1.05f, 0.14f, 0.14f, 0.14f, 0.04f, flash, 0, object_kind::NON);
    part(35, 0.85f, 0.14f, 0.14f, 0.14f, 0.04f, flash, 0, object_kind::NON);
    part(37, -0.42f, 0.14f, 0.14f, 0.14f, 0.04f, flash, 0, object_kind::NON);
    part(38, -0.42f, 0.0f, 0.12f, 0.12f, 0.04f, flash, 0, object_kind::NON);
    part(39, -0.3f, 0.16f, 0.12f, 0.12f, 0.04f, flash, 0, object_kind::NON);
    // Cover on the quay in the guns' field of fire.
    const float quay[][2] = {{-1.6f, 1.4f}, {1.4f, 1.5f}, {0.0f, 1.7f}, {-0.6f, 2.6f}, {2.4f, 1.9f}, {0.9f, 2.8f}};
    const int covers[] = {48, 49, 41, 43, 46, 11};
    const int looks[] = {COVER_SANDBAG, COVER_SANDBAG, COVER_BLOCK, COVER_BLOCK, COVER_AMMO, COVER_AMMO};
    for (int k = 0; k < 6; ++k) {
        at(quay[k][0], quay[k][1], x, y);
        L.cover(covers[k], x, y, cover, looks[k]);
    }
    // Lamps along both quays and round the pen.
    int id = 55;
    for (float along = -3.6f; along < 3.7f; along += 1.8f)
        for (float side : {-1.35f, 1.35f}) {
            at(along, side, x, y);
            const int c = (int)((x - PLAY_ORIGIN) / PLAY_CELL), r = (int)((y - PLAY_ORIGIN) / PLAY_CELL);
            L.lamp(id++, c, r);
        }
    for (int c = 20; c < N - 10; c += 25)
        for (int r = 20; r < N - 10; r += 25) {
            const float lx = Cell_Centre(c) - ccx, ly = Cell_Centre(r) - ccy;
            if (std::fabs(lx * nx + ly * ny) < 1.3f) continue;  // not in the basin
            L.lamp(id++, c, r);
        }
    return L.write(root, "The_submarine_pen.", "Sink_the^submarine.");
}

bool Write_Boss_Levels(const std::string& root) {
    return Write_Tank_Art(root) && Write_Sub_Art(root) && Write_Tank_Level(root) && Write_Sub_Pen(root);
}

Gen_Register levels("boss levels", 56, Write_Boss_Levels);

}  // namespace
