// The card album (page choice, captions, locked pages, the full view) and
// the tunnel board (markers, open and closed destinations, locked pages,
// the lamp, the way back to camp).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/camp_screen_fixture.h"
#include "tests/test_generated_data.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

using camp_fixture::Camp_Screen_Test;

// ---- Card album -------------------------------------------------------------------------------
TEST(AlbumRules, ThePageSettlesOnTheLowestCarriedPage) {
    // carried is a bit mask: bit 0 is page 1, bit 1 page 2, bit 2 page 3. With nothing carried,
    // shown is kept if it is 1 to 3, otherwise it becomes 1. Otherwise the lowest set bit wins:
    // 0b110 with 3 shown gives 2, and 0b101 gives 1.
    const struct {
        int carried, shown, page;
    } rows[] = {{0, 2, 2}, {0, 0, 1}, {0, 9, 1}, {0b010, 1, 2}, {0b100, 1, 3},
                {0b110, 3, 2}, {0b101, 3, 1}, {0b111, 2, 1}};
    for (const auto& r : rows) EXPECT_EQ(Card_Page_For(r.carried, r.shown), r.page) << r.carried << " " << r.shown;
}

// Condition 10 gives a PERFECT caption with length 2. Other conditions give a number in
// parentheses with length 1. Cards -1 and 36 give empty text and length 0.
TEST(AlbumRules, CaptionsNameTheCardWithItsCondition) {
    const struct {
        int card, condition;
        const char* text;
        int length;
    } rows[] = {{1, 1, "CARD^HERON_(1)", 1},             {1, 10, "CARD^HERON^(PERFECT)", 2},
                {1, 0, "CARD^HERON_(0)", 1},             {11, 10, "CARD^AVOCET^PERFECT)", 2},
                {23, 10, "CARD^NIGHTJAR^PERFECT)", 2},   {35, 4, "CARD^YELLOWHAMMER_(4)", 1},
                {-1, 1, "", 0},                          {36, 1, "", 0}};
    for (const auto& r : rows) {
        // The buffer starts as "junk", so an expected empty string shows the call writes the
        // buffer even for an unknown card.
        char text[64] = "junk";
        int length = 0;
        Card_Caption(r.card, r.condition, text, sizeof text, &length);
        EXPECT_STREQ(text, r.text) << r.card;
        EXPECT_EQ(length, r.length) << r.card;
    }
}

struct AlbumTest : Camp_Screen_Test {
    // Loads episode 1 scene 18 after setting card_page, so the load sees the requested page.
    void Enter(int page) {
        card_page = page;
        Load(1, 18);
    }
    void Tick() {
        // The fake clock and Run_Cards both advance by 10 ms, so time and step stay equal.
        Clock_Fake_Advance(10);
        Run_Cards(10);
    }
};

TEST_F(AlbumTest, CarryingCardsOfTwoPagesComesToRest) {
    player_inv[0] = item_kind::ITEM_CARD;
    // Values 14 and 30 are on pages 2 and 3. Page 2 is the lowest, and five ticks must leave
    // next_scene false, so the page comes to rest instead of reloading again and again.
    player_inv_value[0] = 14;  // page 2
    player_inv[1] = item_kind::ITEM_CARD;
    player_inv_value[1] = 30;  // page 3
    Enter(1);
    for (int k = 0; k < 5; ++k) Tick();
    EXPECT_EQ(card_page, 2);
    EXPECT_FALSE(next_scene) << "no reload for ever";
    // Slot 0 shows sheet CARD_SHEET_SLOT + page, which is 2 here.
    EXPECT_EQ(sprite[Card_Slot_Sprite(0)].id, CARD_SHEET_SLOT + 2);
}

TEST_F(AlbumTest, OwnedCardsShowAndEveryCardNamesItself) {
    current_act = 1;
    // global_cards[1] set makes slot 1 show its owned animation, while slot 2 must not.
    global_cards[1] = 1;
    Enter(1);
    Tick();
    EXPECT_EQ(sprite[Card_Slot_Sprite(1)].anim, Card_Owned_Anim(1));
    EXPECT_NE(sprite[Card_Slot_Sprite(2)].anim, Card_Owned_Anim(2));
    Point_At(Card_Slot_Sprite(1));
    // radio_sfx is cleared first, so pointing at a slot must itself play the sound.
    radio_sfx = false;
    Tick();
    EXPECT_STREQ(counter[5].word, "CARD^HERON_(1)");
    EXPECT_TRUE(radio_sfx);
    EXPECT_TRUE(msg_left);
    // An empty place still names its card and opens the full view.
    Click(Card_Slot_Sprite(2));
    Tick();
    EXPECT_STREQ(counter[5].word, "CARD^WREN_(0)");
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(scene, 54);
    EXPECT_EQ(card_selected, 3);
}

TEST_F(AlbumTest, PagesOpenWithTheActs) {
    const struct {
        int act;
        bool costume, underwear;
    } rows[] = {{1, false, false}, {2, true, false}, {3, true, true}, {4, true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.act);
        current_act = r.act;
        const struct {
            int sprite, page;
            bool open;
            const char* caption;
        } buttons[] = {{16, 1, true, "Swimsuit^Album"}, {17, 2, r.costume, "Costume^Album"},
                       {18, 3, r.underwear, "Underwear^Album"}};
        for (const auto& b : buttons) {
            // Entering again for each button keeps one button's reload from carrying over into the
            // next.
            Enter(1);
            Tick();
            click_sfx = false;
            Click(b.sprite);
            Tick();
            // An open page gives its caption, a reload and the new page. A locked one says
            // "Locked" and keeps page 1. Either way the click plays a sound and clears mouseleft.
            EXPECT_STREQ(counter[5].word, b.open ? b.caption : "Locked");
            EXPECT_TRUE(click_sfx);
            EXPECT_FALSE(mouseleft);
            EXPECT_EQ(next_scene, b.open);
            EXPECT_EQ(card_page, b.open ? b.page : 1);
        }
    }
}

TEST_F(AlbumTest, APageOutsideTheAlbumShowsTheFirst) {
    // Pages 0, 4 and -7 fall back to page 1, including its sheet.
    for (int page : {0, 4, -7}) {
        Enter(page);
        Tick();
        EXPECT_EQ(card_page, 1) << page;
        EXPECT_EQ(sprite[Card_Slot_Sprite(0)].id, CARD_SHEET_SLOT + 1);
    }
}

// ---- Tunnel board ---------------------------------------------------------------------------
struct TunnelRules : ::testing::Test {
    // Resetting before and after keeps global flags from leaking between tests.
    void SetUp() override { test_support::Reset_Game_State(); }
    void TearDown() override { test_support::Reset_Game_State(); }
};

TEST_F(TunnelRules, MarkersStandOverTheMissionsDestination) {
    const struct {
        int mission, page;
        std::initializer_list<int> flags;
        int marker;
    } rows[] = {
        {4, 1, {}, 17},       {4, 2, {}, -1},           {5, 1, {}, -1},       {5, 1, {14}, 15},
        {6, 1, {13}, 16},     {7, 1, {13}, 16},         {9, 2, {40}, 15},     {9, 1, {40}, -1},
        {10, 2, {40}, 15},    {11, 2, {41}, 16},        {12, 2, {40, 41}, 16}, {13, 2, {40, 41}, 15},
        {13, 2, {41}, 16},    {13, 2, {}, -1},          {8, 1, {13, 14}, -1},
    };
    for (const auto& r : rows) {
        // The flags are cleared for every row, so each row sees only its own flags.
        for (int k = 0; k < GLOBAL_OBJECTS; ++k) global_objects[k] = 0;
        for (int f : r.flags) global_objects[f] = 1;
        EXPECT_EQ(Tunnel_Marker(r.mission, r.page), r.marker) << r.mission << " page " << r.page;
    }
    // These argument pairs give no stop.
    EXPECT_EQ(Tunnel_Stop(0, 5), nullptr);
    EXPECT_EQ(Tunnel_Stop(4, 5), nullptr);
    EXPECT_EQ(Tunnel_Stop(1, 9), nullptr);
    // Page 3 is kept and 7 falls back to page 1.
    EXPECT_EQ(Tunnel_Page_Held(7), 1);
    EXPECT_EQ(Tunnel_Page_Held(3), 3);
}

struct TunnelTest : Camp_Screen_Test {
    void Enter(int page) {
        tunnel_page = page;
        // Loads episode 1 scene 31, sets fade to 1 (lamp on, as the lamp test shows), then ticks
        // once so the board is set up before any click.
        Load(1, 31);
        fade = 1;
        Tick();
    }
    void Tick() {
        Clock_Fake_Advance(10);
        Run_Tunnel(10);
    }
};

TEST_F(TunnelTest, OpenDestinationsTravelClosedOnesOnlySayClosed) {
    current_act = 1;
    // Flag 14 opens sprite 5's destination. Sprite 6's stays closed: it only shows "Closed" and
    // leaves mouseleft set.
    global_objects[14] = 1;
    Enter(1);
    Click(6);
    Tick();
    EXPECT_STREQ(counter[5].word, "Closed");
    EXPECT_FALSE(next_scene);
    EXPECT_TRUE(mouseleft);
    Click(5);
    Tick();
    EXPECT_STREQ(counter[5].word, "Pebble^Beach");
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 3);
    // Travel sets episode 3, scene 3, spawn 17 and clears mouseleft.
    EXPECT_EQ(current_spawn, 17);
    EXPECT_FALSE(mouseleft);
}

TEST_F(TunnelTest, LockedPagesOnlyClickAndTheMarkerShowsOnItsPage) {
    current_act = 1;
    current_main = 4;
    // Main mission 4 at stage 2 must show its marker, sprite 17, on page 1.
    main_mission[4] = 2;
    Enter(1);
    EXPECT_EQ(sprite[17].alpha, 1.0f);
    EXPECT_EQ(sprite[15].alpha, 0.0f);
    click_sfx = false;
    // In act 1 sprite 11 is locked: the click sounds but leaves the page and scene unchanged.
    Click(11);
    Tick();
    EXPECT_STREQ(counter[5].word, "Locked");
    EXPECT_TRUE(click_sfx);
    EXPECT_FALSE(mouseleft);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(tunnel_page, 1);
    current_act = 2;
    Enter(1);
    const int village_look = sprite[11].id;
    Click(11);
    Tick();
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(tunnel_page, 2);
    Enter(2);
    EXPECT_EQ(sprite[17].alpha, 0.0f) << "mission 4's destination is on page 1";
    // The load in act 2 must give sprite 11 the same id it had before the click.
    EXPECT_EQ(sprite[11].id, village_look) << "the act's look is set at each load";
}

TEST_F(TunnelTest, WithTheLampOffTheButtonsRestButTheWaterDrips) {
    current_act = 1;
    global_objects[14] = 1;
    Enter(1);
    Click(2);
    Tick();
    // Clicking the lamp drops fade from 1 to 0.5, and a destination click then does nothing.
    EXPECT_EQ(fade, 0.5f);
    Click(5);
    Tick();
    EXPECT_FALSE(next_scene);
    // The ignored click left mouseleft set, so it is cleared by hand before waiting.
    mouseleft = false;
    drip_sfx = false;
    // 4.3 seconds of 10 ms ticks must include at least one drip sound.
    for (int t = 0; t < 4300; t += 10) Tick();
    EXPECT_TRUE(drip_sfx);
    Click(2);
    Tick();
    EXPECT_EQ(fade, 1.0f);
}

// The lamp's two looks come from the rows the board plays on it: lit while
// on (animation 0), dark while off (animation 1), and never the water drop.
TEST_F(TunnelTest, TheLampLooksLitWhenOnAndDarkWhenOff) {
    current_act = 1;
    Enter(1);
    std::unique_ptr<texture_list> list(new texture_list{});
    // The scene's texture list maps each sprite's id to a sheet name.
    ASSERT_TRUE(Read_Texture_List("scene/episode1/scene31.txd", list.get()));
    auto name_of = [&](int i) -> std::string {
        const int slot = sprite[i].id;
        return slot >= 0 && slot < list->count ? list->name[slot] : "";
    };
    // Opaque pixels of the first cell of animation anim on sprite i's sheet.
    auto cell = [&](int i, int anim) {
        std::vector<unsigned char> px;
        const std::string name = name_of(i);
        generated::Picture pic(name + ".tga", true);
        auto lay = generated::Layout(name);
        if (!pic.ok || !lay || anim >= lay->no_of_anims || lay->anim_frames[anim] < 1) return px;
        sheet_cell c{};
        if (!Sheet_Cell(*lay, lay->anims[anim][0], c)) return px;
        // The cell size is the picture size divided by the grid. With 4 rows, row 0 starts at file
        // row 3 * ch, because file rows are stored bottom first.
        const int cw = (int)pic.t.width / c.per_row, ch = (int)pic.t.height / c.rows;
        const int first_row = (c.rows - 1 - c.row) * ch;  // file rows run bottom first
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                const unsigned char* p =
                    &pic.t.imageData[((size_t)(first_row + y) * pic.t.width + (size_t)(c.column * cw + x)) * 4];
                // Only the RGB of pixels with nonzero alpha is kept, so the mean brightness
                // ignores transparent areas.
                if (p[3]) px.insert(px.end(), p, p + 3);
            }
        return px;
    };
    auto brightness = [](const std::vector<unsigned char>& px) {
        double sum = 0;
        for (unsigned char v : px) sum += v;
        return px.empty() ? 0.0 : sum / (double)px.size();
    };
    constexpr int LAMP = 2, DROP = 3;
    ASSERT_EQ(sprite[LAMP].grab_switch, false) << "the board opens with the lamp on";
    const auto lit = cell(LAMP, 0), dark = cell(LAMP, 1), drop = cell(DROP, 0);
    ASSERT_FALSE(lit.empty());
    ASSERT_FALSE(dark.empty());
    EXPECT_NE(lit, drop) << "the lit lamp must not be the water drop";
    // The lit cell's mean channel value must exceed the dark cell's by more than 60.
    EXPECT_GT(brightness(lit), brightness(dark) + 60) << "lit " << brightness(lit) << " dark " << brightness(dark);
    EXPECT_EQ(sprite[LAMP].anim, 0);
    Click(LAMP);
    Tick();
    EXPECT_EQ(sprite[LAMP].anim, 1) << "switched off, it shows its dark row";
}

TEST_F(TunnelTest, TheSummerCampButtonFindsTheActsCamp) {
    const struct {
        int act, flag32, flag88, ep, sc;
    } rows[] = {{1, 0, 0, 2, 0}, {2, 1, 0, 2, 3}, {2, 0, 0, 1, 48}, {3, 1, 1, 2, 10}, {3, 1, 0, 1, 79},
                {3, 0, 0, 1, 79}, {4, 1, 0, 2, 11}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.act);
        current_act = r.act;
        global_objects[32] = (char)r.flag32;
        global_objects[88] = (char)r.flag88;
        Enter(1);
        Click(4);
        Tick();
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, r.ep);
        EXPECT_EQ(scene, r.sc);
        EXPECT_EQ(current_spawn, 2);
    }
}

TEST_F(TunnelTest, APageOutsideTheBoardShowsTheFirst) {
    // Page 9 falls back to page 1.
    Enter(9);
    EXPECT_EQ(tunnel_page, 1);
}

}  // namespace
