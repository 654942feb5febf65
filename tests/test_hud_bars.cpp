// The HUD's status displays and small services: ammunition strips and their
// blink, health bars, full health by kind, the target bar, portraits, the
// target arrow, the tooltip box's placement and captions, scene text lines
// and the camera shake.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game.h"
#include "hud/hud_local.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace item_kind;
using namespace hud_index;

// Fixture for the HUD tests. Every test starts from a reset game state with objects allocated, so
// values written to the globals here or in one test do not carry into the next; TearDown frees the
// objects before resetting again.
class HudBars : public ::testing::Test {
  protected:
    // The fake clock starts at 5000 ms, and the blink, shake and flash tests read their end times
    // against TimerNow() after Clock_Fake_Advance.
    test_support::Fake_Clock fake_clock{5000};
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        hud_no_sprites = MAX_HUD;
        // Only sprites 0 to 3 exist, which covers the player (0), the buddy or target (1) and the
        // arrow's target (2) used below.
        no_sprites = 4;
        game_mode = game_mode_code::walk;
        // Empty inventory and no selected weapon, so each test sets just the slots it needs.
        for (int s = 0; s < INV_SLOTS; ++s) Clear_Slot(s);
        current_weapon = -1;
        bullet_alpha = 1.0f;
        camX = camY = 0;
        // Every HUD object on one sheet with rows enough for all its looks.
        a_texture[HUD_SHEET].no_of_anims = 30;
        // Points every HUD record at one sheet with 30 rows, so no anim row a test expects can
        // fall outside it.
        for (int h = 0; h < MAX_HUD; ++h) hud[h].fx_id = HUD_SHEET;
    }
    static constexpr int HUD_SHEET = 5;
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // Row shown by ammunition strip k (0 to 3), or -1 when the strip's alpha hides it.
    static int Shown_Row(int k) { return hud[HUD_AMMO_0 + k].alpha > 0 ? hud[HUD_AMMO_0 + k].anim : -1; }
};

// Each case puts an item in slot 2 as the current weapon, with the carried count in
// player_inv_value and the clip in player_inv_value2, then compares the four strips. In water the
// shotgun's strips all hide while grenades still show, one strip per grenade counting down from
// row 15.
TEST_F(HudBars, AmmunitionStripsByClip) {
    struct row {
        const char* name;
        int id, clip, count;
        bool water;
        int rows[4];  // -1 hidden
    } rows[] = {
        {"rifle with 6", ITEM_RIFLE_RIGHT, 6, 0, false, {4, 6, -1, -1}},
        {"machine gun with 30", ITEM_MACHINE_RIGHT, 30, 0, false, {16, 16, 16, 16}},
        {"pistol with 1", ITEM_PISTOL_INV, 1, 0, false, {3, -1, -1, -1}},
        {"shotgun in water", ITEM_SHOTGUN_RIGHT, 5, 0, true, {-1, -1, -1, -1}},
        {"three grenades", ITEM_GRENADE_INV, 0, 3, false, {15, 14, 13, -1}},
        {"three grenades in water", ITEM_GRENADE_INV, 0, 3, true, {15, 14, 13, -1}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        player_inv[2] = r.id;
        player_inv_value[2] = r.count;
        player_inv_value2[2] = r.clip;
        current_weapon = 2;
        player_in_water = r.water;
        Calculate_Bullets();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Shown_Row(k), r.rows[k]) << "strip " << k;
        EXPECT_EQ(player_inv_value2[2], r.clip) << "the display writes no inventory data";
    }
    // With no weapon selected, every strip is hidden.
    current_weapon = -1;
    Calculate_Bullets();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Shown_Row(k), -1);
}

// Ten carried machine-gun rounds make the strip blink; eleven do not. On the first call at 10 the
// alpha drops to 0, and 151 ms later it is back at 1. The blink state is reset before each count
// so the two runs stay independent.
TEST_F(HudBars, LowAmmunitionBlinks) {
    player_inv[3] = ITEM_MACHINE_RIGHT;
    current_weapon = 3;
    player_inv[0] = ITEM_MACHINE_AMMO;
    for (int carried : {10, 11}) {
        player_inv_value[0] = carried;
        bullet_alpha = 1.0f;
        bullet_flash = false;
        bullet_flash_timer = 0;
        Calculate_Bullet_Flash();
        const float first = bullet_alpha;
        Clock_Fake_Advance(151);
        Calculate_Bullet_Flash();
        if (carried == 10) {
            EXPECT_TRUE(flash_bullets);
            EXPECT_EQ(first, 0.0f);
            EXPECT_EQ(bullet_alpha, 1.0f);
        } else {
            EXPECT_FALSE(flash_bullets);
            EXPECT_EQ(bullet_alpha, 1.0f);
        }
    }
    // An unlimited Weston pistol never runs low.
    Clear_Slot(0);
    Clear_Slot(3);
    player_inv[3] = ITEM_PISTOL_INV;
    player_inv_value[3] = pistol_model::PISTOL_WESTON;
    has_unlimited = true;
    EXPECT_FALSE(Ammunition_Low());
    has_unlimited = false;
    EXPECT_TRUE(Ammunition_Low());
}

// With PLY_VITALITY 100 and health_width 0.5, the bar width is score / 100 * 0.5; for example, 21
// gives 0.105. A score of 150 is cut back to 100. Row 14 shows above 20 and alarm row 15 at 20 or
// below. A negative score is kept as is, gives a negative width and hides the bar.
TEST_F(HudBars, LifeBarCutsHealthAndShowsTheAlarmRow) {
    ply_id = 0;
    sprite[0].type = object_kind::UNT;
    PLY_VITALITY = 100;
    health_width = 0.5f;
    player_type = 0;
    struct row {
        int score, kept, bar_row;
        float width, alpha;
    } rows[] = {{150, 100, 14, 0.5f, 1}, {21, 21, 14, 0.105f, 1}, {20, 20, 15, 0.1f, 1}, {-5, -5, 15, -0.025f, 0}};
    for (const row& r : rows) {
        hud[HUD_HEALTH].alpha = 1;
        sprite[0].score = r.score;
        Calculate_Lifebar();
        EXPECT_EQ(sprite[0].score, r.kept);
        EXPECT_FLOAT_EQ(hud[HUD_HEALTH].width, r.width);
        EXPECT_EQ(hud[HUD_HEALTH].anim, r.bar_row) << r.score;
        EXPECT_EQ(hud[HUD_HEALTH].alpha, r.alpha);
    }
    // No buddy in a single-player game: his bar has no width.
    hud[HUD_BUDDY_HEALTH].width = 0.3f;
    // p1_buddy of -1 means no buddy, so the buddy bar is set to width 0 even though 0.3 was there
    // before.
    p1_buddy = -1;
    Calculate_Lifebar();
    EXPECT_EQ(hud[HUD_BUDDY_HEALTH].width, 0.0f);
}

TEST_F(HudBars, FullHealthByKindAndTheTargetBar) {
    using namespace unit_type;
    struct row {
        // Bombers and mortars take extra as onDeath_action; every other kind takes it as
        // sector_action, as the two assignments in the loop show.
        int type, kind, rank, extra;  // extra: sector_action, or onDeath_action for bombers
        int full;
    } rows[] = {
        {object_kind::UNT, CHIEF, 3, 0, 90},
        {object_kind::UNT, GRUNT, 2, 0, 40},
        {object_kind::UNT, UNIT_BOSS, 1, ai_type::AI_BIG_BOSS, 800},
        {object_kind::UNT, UNIT_BOSS, 1, 0, 300},
        {object_kind::UNT, BOMBER, 2, movable_kind::TURRET, 120},
        {object_kind::UNT, UNIT_MORTAR, 2, movable_kind::TANK_TOP, 50},
        {object_kind::UNT, DOG, 5, 0, 10},
        {object_kind::BAG, UNIT_BARREL, 1, 0, 1},
        {object_kind::BAG, SIGNPOST, 1, 4, 1},
        {object_kind::BAG, GRUNT, 1, 0, 40},
        {object_kind::OBJ, UNIT_VEHICLE, 1, 0, 75},
        {object_kind::OBJ, GRUNT, 1, 0, 0},
    };
    for (const row& r : rows) {
        object& s = sprite[1];
        s.type = r.type, s.sector = r.kind, s.rank = r.rank;
        s.sector_action = r.kind == BOMBER || r.kind == UNIT_MORTAR ? 0 : r.extra;
        s.onDeath_action = r.kind == BOMBER || r.kind == UNIT_MORTAR ? r.extra : 0;
        // The expected full health depends on type, kind, rank and extra together. For example, a
        // BAG grunt still gets 40, while an OBJ grunt gets 0.
        EXPECT_EQ(Calculate_TotalScore(1), r.full) << "kind " << r.kind;
    }
    ply_id = 0;
    PLY_VITALITY = 77;
    sprite[0].type = object_kind::UNT;
    sprite[0].sector = DOG;
    // For the player's index, full health is PLY_VITALITY even when his kind is set to DOG.
    EXPECT_EQ(Calculate_TotalScore(0), 77) << "the player's full health whatever his kind";
    // Indices below 0 or as large as 750 give 0.
    EXPECT_EQ(Calculate_TotalScore(-1), 0);
    EXPECT_EQ(Calculate_TotalScore(750), 0);

    // The chief's full health is 90 (from the table above). A score of 30 returns 3 and picks row
    // 15; one point more picks row 14. A dead target returns 0.
    object& chief = sprite[1];
    chief.type = object_kind::UNT, chief.sector = CHIEF, chief.rank = 3, chief.score = 30;
    EXPECT_FLOAT_EQ(Calculate_Emybar(1), 3.0f);
    EXPECT_EQ(hud[HUD_TARGET_FILL].anim, 15);
    chief.score = 31;
    Calculate_Emybar(1);
    EXPECT_EQ(hud[HUD_TARGET_FILL].anim, 14);
    chief.score = 0;
    EXPECT_EQ(Calculate_Emybar(1), 0.0f);
}

// The player's status picks the portrait row, and a score of 30 picks the walking row 7. Reloading
// overrides the status and gives row 4, unless the score is 20, where the hit row is 10.
TEST_F(HudBars, PortraitFollowsTheUnitAndTheReloadWins) {
    using namespace unit_status;
    ply_id = 0;
    p1_buddy = 1;
    PLY_VITALITY = BUDDY_VITALITY = 100;
    for (int i : {0, 1}) sprite[i].type = object_kind::UNT, sprite[i].score = 80;
    struct row {
        int status, score;
        bool reload;
        int row;
    } rows[] = {{STATUS_IDLE, 80, false, 1}, {STATUS_HIT, 80, false, 2}, {STATUS_FIRE, 80, false, 3},
                {STATUS_DYING, 80, false, 5}, {STATUS_WALK, 30, false, 7}, {STATUS_IDLE, 80, true, 4},
                {STATUS_HIT, 20, true, 10}};
    for (const row& r : rows) {
        sprite[0].status = r.status;
        sprite[0].score = r.score;
        reloading = r.reload;
        Hud_Face_Unit(0, 0);
        EXPECT_EQ(hud[HUD_PORTRAIT].anim, r.row) << r.status;
    }
    reloading = false;
    sprite[1].status = STATUS_WALK;
    // The buddy's portrait uses HUD_BUDDY_PORTRAIT. Walking gives row 13, and when the buddy is
    // dead, passing unit -1 gives row 25.
    Hud_Face_Unit(1, 1);
    EXPECT_EQ(hud[HUD_BUDDY_PORTRAIT].anim, 13);
    ply_buddy_dead = true;
    Hud_Face_Unit(-1, 1);
    EXPECT_EQ(hud[HUD_BUDDY_PORTRAIT].anim, 25);
}

TEST_F(HudBars, TargetArrowOnACircleTowardTheTarget) {
    object& t = sprite[2];
    // The target is a point (zero box) with the camera at 0, so dx is 0.3 and dy is 0.
    t.w = 0.3f, t.z = 0.0f, t.box_width = t.box_height = 0.0f;
    object& arrow = hud[HUD_ARROW];
    arrow.width = arrow.height = 0.08f;
    arrow_point = 2;
    Calculate_Target_Arrow();
    EXPECT_EQ(arrow.alpha, 0.0f) << "(|dx| + |dy|) / 2 of 0.15 is close enough";
    t.w = 0.8f;
    Calculate_Target_Arrow();
    EXPECT_EQ(arrow.alpha, 1.0f);
    // The shown arrow sits on a circle of radius 1 / 1.9, shifted left and down by half its 0.08
    // size.
    EXPECT_NEAR(arrow.x, 1 / 1.9f - 0.04f, 1e-5);
    EXPECT_NEAR(arrow.y, -0.04f, 1e-5);
    t.w = 0.0f, t.z = -0.8f;
    Calculate_Target_Arrow();
    // A target straight below gives -90 degrees, converted with 180 / 3.14 and brought into 0 to
    // 360 by adding 360.
    EXPECT_NEAR(arrow.angle, -1.5707963f * 180 / 3.14f + 360, 1e-3);
    // While the quit box is open, the arrow hides whatever the target.
    quit_active = true;
    Calculate_Target_Arrow();
    EXPECT_EQ(arrow.alpha, 0.0f);
}

// The caption length code picks the tooltip box height (0.12, 0.24, 0.32 or 0.52) and how far the
// box reaches below the caption. Code 4 also lifts the caption from 0.1 to 0.2. With msg_left the
// box moves from x -0.1 to 0.35, and the box always starts 0.04 left of the caption.
TEST_F(HudBars, TooltipBoxByLineCode) {
    real_mouseX = 0.2f, real_mouseY = 0.1f;
    counter[5].height = 0.04f;
    std::strcpy(counter[5].word, "TIP");
    struct row {
        bool left;
        int code;
        float x, box_below, box_height, caption_y;
    } rows[] = {{false, 0, -0.1f, 0.045f, 0.12f, 0.1f},
                {true, 1, 0.35f, 0.12f, 0.24f, 0.1f},
                {false, 2, -0.1f, 0.18f, 0.32f, 0.1f},
                {false, 4, -0.1f, 0.32f, 0.52f, 0.2f}};
    for (const row& r : rows) {
        msg_left = r.left;
        counter[5].length = r.code;
        Message_Limits();
        EXPECT_NEAR(counter[5].x, r.x, 1e-5) << r.code;
        EXPECT_NEAR(counter[5].y, r.caption_y, 1e-5) << r.code;
        EXPECT_NEAR(hud[HUD_TOOLTIP].x, r.x - 0.04f, 1e-5);
        EXPECT_NEAR(counter[5].y - hud[HUD_TOOLTIP].y, r.box_below, 1e-5) << r.code;
        EXPECT_NEAR(hud[HUD_TOOLTIP].height, r.box_height, 1e-5);
        EXPECT_EQ(hud[HUD_TOOLTIP].alpha, 1.0f);
    }
    // An empty caption hides the box.
    counter[5].word[0] = 0;
    Message_Limits();
    EXPECT_EQ(hud[HUD_TOOLTIP].alpha, 0.0f);
}

// Both items lie under the mouse at 0.1, 0.1, and pkp_msg_target is 1.
TEST_F(HudBars, ItemsInTheLevelTellWhatTheyAre) {
    no_fx = 2;
    for (int i : {0, 1}) {
        object& e = Fx[i];
        e.type = fx_type::FX_ITEM;
        e.x = 0.0f, e.y = 0.0f, e.width = e.height = 0.2f;
    }
    Fx[0].item_type = ITEM_HELMET, Fx[0].value = 0;
    Fx[1].item_type = ITEM_RIFLE_AMMO, Fx[1].value = 12;
    mouseX = mouseY = 0.1f;
    pkp_msg_target = 1;
    Hud_Check();
    EXPECT_STREQ(counter[5].word, "RIFLE_AMMO^\xE8\xE0:12") << "the later of two items wins";
    EXPECT_NEAR(counter[5].x, 0.1f - 0.1f, 1e-5);
    EXPECT_NEAR(counter[5].y, 2.2f * 0.2f, 1e-5);
    // Once the ammunition item's type is cleared, only the helmet is under the mouse; its caption
    // is shown with length code 0.
    Fx[1].type = 0;
    Hud_Check();
    EXPECT_STREQ(counter[5].word, "FIRE_VEST");
    EXPECT_EQ(counter[5].length, 0);
}

// Item_Caption returns false for kinds and values with no caption, and the code is checked only
// for known ones. in_level decides some rows: medal value1 7 and pistol 4 have a caption only when
// in the level.
TEST_F(HudBars, CaptionTable) {
    struct row {
        int kind, value, value1;
        bool in_level;
        const char* caption;  // nullptr: none
        int code;
    } rows[] = {
        {ITEM_GOLD, 50, 0, false, "GOLD^\xF4\xE2:50G", 1},
        {ITEM_BOOK, 20, 0, true, "BOOK^$\x8E+20", 1},
        {ITEM_BOOK, 0, 2, false, "SWIMMING^MANUAL", 1},
        {ITEM_BOOK, 0, 9, false, nullptr, 1},
        {ITEM_MEDAL_INV, 5, 6, false, "MEDAL^\xF4\xE2+5\xC1", 1},
        {ITEM_MEDAL, 5, 7, true, "MEDAL^/\xC7+5", 1},
        {ITEM_MEDAL, 5, 7, false, nullptr, 1},
        {ITEM_VALUABLE, 21, 0, false, "WARDEN&S^KEY", 1},
        {ITEM_VALUABLE, 6, 0, false, "RUBY", 0},
        {ITEM_VALUABLE, 32, 0, false, nullptr, 1},
        {ITEM_CARD, 35, 0, false, "CARD^YELLOWHAMMER", 1},
        {ITEM_CARD, 36, 0, false, nullptr, 1},
        {ITEM_PISTOL, 4, 0, true, "MOOR^PISTOL", 1},
        {ITEM_PISTOL, 4, 0, false, nullptr, 1},
        {ITEM_MACHINE, 0, 0, true, "HALBERD^MACHINEGUN", 1},  // the shop's name for it
        {ITEM_MACHINE, 1, 0, true, nullptr, 1},
        {ITEM_BOOTS, 5, 0, true, "BOOTS", 0},
        {ITEM_WATCH, 2, 0, true, "GOLD^WATCH", 1},
    };
    for (const row& r : rows) {
        char out[256] = "";
        int code = -1;
        const bool known = Item_Caption(r.kind, r.value, r.value1, r.in_level, out, sizeof out, code);
        EXPECT_EQ(known, r.caption != nullptr) << r.kind << "/" << r.value << "/" << r.value1;
        if (r.caption) {
            EXPECT_STREQ(out, r.caption);
            EXPECT_EQ(code, r.code) << r.caption;
        }
    }
}

// Hours 0 to 23 become 12-hour text: 19 gives 7 PM, 12 gives 12 PM, 0 stays 0 AM, and minutes are
// padded to two digits.
TEST_F(HudBars, WatchReadsTheGameClock) {
    struct row {
        int h, m;
        const char* text;
    } rows[] = {{19, 5, "WATCH^7:05PM"}, {12, 0, "WATCH^12:00PM"}, {0, 30, "WATCH^0:30AM"}, {11, 59, "WATCH^11:59AM"}};
    for (const row& r : rows) {
        char out[64];
        Watch_Caption(r.h, r.m, out, sizeof out);
        EXPECT_STREQ(out, r.text);
    }
}

TEST_F(HudBars, TextLinesByDisplayCode) {
    multi_txt[0] = 3;
    multi_frames[0][0] = 0, multi_frames[0][1] = 1, multi_frames[0][2] = -1;
    std::strcpy(hud_text_A[0].s, "Left");
    std::strcpy(hud_text_B[0].s, "Right");
    std::strcpy(hud_text_A[1].s, "Yes");
    std::strcpy(hud_text_B[1].s, "No");
    struct row {
        int code;
        const char* shown;  // nullptr: A or B
    } rows[] = {{95, "Left"}, {205, "Left"}, {12, nullptr}};
    for (const row& r : rows) {
        hud_face_id[0] = r.code;
        int a = 0, b = 0;
        for (int k = 0; k < 40; ++k) {
            DisplayText(3000, 0, 0, true, 0);
            EXPECT_TRUE(scroll_txt_active);
            EXPECT_EQ(scroll_index, 0);
            const std::string w = counter[4].word;
            if (r.shown) {
                EXPECT_EQ(w, r.shown);
            }
            a += w == "Left", b += w == "Right";
            EXPECT_EQ(scroll_length, (int)w.size());
        }
        if (!r.shown) {
            EXPECT_TRUE(a > 0 && b > 0) << "both variants come up";
        }
    }
    // A new line waits while one is being revealed.
    hud_face_id[1] = 92;
    DisplayText(3000, 0, 1, false, 0);
    EXPECT_NE(std::string(counter[4].word), "Yes");
    // A choice shows both at once and stops the world.
    hud_face_id[1] = 98;
    // The choice puts A in counter 4 and B in counter 5.
    DisplayText(3000, 0, 1, true, 0);
    EXPECT_STREQ(counter[4].word, "Yes");
    EXPECT_STREQ(counter[5].word, "No");
    EXPECT_FALSE(scroll_txt_active);
    EXPECT_TRUE(text_select);
    // Steps without a line and ids outside the tables show nothing.
    std::strcpy(counter[4].word, "kept");
    scroll_txt_active = false;
    // Step 2 holds -1; -1, 30 and 1 << 20 lie outside the step table; the next call passes -4 as
    // its second argument.
    for (int step : {2, -1, 30, 1 << 20}) DisplayText(3000, 0, step, false, 0);
    DisplayText(3000, -4, 0, false, 0);
    EXPECT_STREQ(counter[4].word, "kept");
}

// A repeated shake of strength 2 returns 2 and ends 200 ms from the current time; strength 6 lasts
// 10000 ms. A weaker shake during a longer one takes its strength but keeps the running end time.
TEST_F(HudBars, CameraShakeEndTimes) {
    Camera_Shake(2);
    Clock_Fake_Advance(100);
    EXPECT_EQ(Camera_Shake(2), 2);
    EXPECT_EQ(shaking_counter, TimerNow() + 200);
    EXPECT_EQ(shake, 2);
    Camera_Shake(6);
    EXPECT_EQ(shaking_counter, TimerNow() + 10000);
    const int end = shaking_counter;
    Camera_Shake(4);
    EXPECT_EQ(shake, 4);
    EXPECT_EQ(shaking_counter, end);
}

// Message_Fx sets the flash flag and an end time 50 ms after the current time.
TEST_F(HudBars, MessageFlashLastsFiftyMs) {
    Message_Fx();
    EXPECT_TRUE(msg_fx);
    EXPECT_EQ(msg_fx_timer, TimerNow() + 50);
}

}  // namespace
