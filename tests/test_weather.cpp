// Day, night and weather: the ambient light and the night flag over the
// clock, the dusk and dawn events and their lamps, the weather spells on the
// fake clock, the cloud drift, and the scenery that sleeps by day or night.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ai/ai.h"
#include "game/game.h"
#include "hud/hud.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "tests/test_support.h"
#include "world/measure.h"
#include "world/world.h"

namespace {

struct DayNight : ::testing::Test {
    test_support::Fake_Clock clock{100000};
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        hud_no_sprites = MAX_HUD;
        game_mode = game_mode_code::walk;
        next_rain = 99;  // no weather unless a test asks for it
        owl_sfx = wakeup_sfx = untie_sfx = false;
        stop_rain_sfx = 0;
        // Layout 0: four animations of one frame each.
        a_texture[0].no_of_anims = 4;
        for (int a = 0; a < 4; ++a) a_texture[0].anim_frames[a] = 1;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    static void At(int h, int m, int s = 0) {
        hours = h, minutes = m, seconds = s;
        Calculate_Light();
    }
    // An object (type 3) on layout 0 with its box centred on (x, y).
    static int Object(float x, float y, int kind, int rank = 0) {
        int id = no_sprites++;
        object& o = sprite[id];
        test_support::Place_Box(o, x, y);
        o.type = object_kind::OBJ;
        o.sector_action = kind;
        o.rank = rank;
        o.fx_id = 0;
        o.base_anim = 1;
        o.anim = 1;
        return id;
    }
};

TEST_F(DayNight, ClockGivesLightAndNight) {
    struct row {
        int h, m, s;
        float level;
        bool night;
    } rows[] = {
        {12, 0, 0, 100.1f, false}, {21, 59, 9, 100.1f, false},
        {22, 0, 0, 100.0f, false}, {22, 10, 0, 100 - 32.6f, false},
        {22, 14, 9, 100 - 0.326f * 149, false}, {22, 15, 0, 100 - 0.326f * 150, true},
        {22, 25, 0, 100 - 81.5f, true}, {22, 29, 0, 100 - 0.326f * 290, true},
        {22, 30, 0, 20.0f, true},  // 2.2 is at or below 4: back to 20
        {23, 0, 0, 20.0f, true}, {3, 0, 0, 20.0f, true}, {5, 0, 0, 20.0f, true},
        {5, 10, 0, 52.6f, true}, {5, 14, 9, 20 + 0.326f * 149, true},
        {5, 15, 0, 20 + 0.326f * 150, false}, {5, 25, 0, 100.1f, false}, {6, 0, 0, 100.1f, false},
    };
    for (const row& r : rows) {
        Light_Level = 101;
        At(r.h, r.m, r.s);
        EXPECT_NEAR(Light_Level, r.level, 1e-3) << r.h << ":" << r.m << "." << r.s;
        EXPECT_EQ(daytime, r.night) << r.h << ":" << r.m << "." << r.s;
    }
}

TEST_F(DayNight, IndoorsIsDarkAtAnyHourButTheNightFlagFollowsTheClock) {
    in_dungeon = true;
    const struct {
        int h;
        bool night;
    } rows[] = {{0, true}, {5, false}, {12, false}, {22, true}, {23, true}};
    for (const auto& r : rows) {
        At(r.h, 20);
        EXPECT_EQ(Light_Level, 0.0f) << r.h;
        EXPECT_EQ(daytime, r.night) << r.h;
    }
    next_rain = 12;
    At(12, 0);
    EXPECT_EQ(weather, 0) << "no weather indoors";
}

TEST_F(DayNight, DuskSwitchesTheLampsOnceAndDawnSwitchesThemBack) {
    int lamp = Object(3, 3, obj_kind::OBJ_LIGHT);
    int player_lamp = Object(3.5f, 3, obj_kind::OBJ_LIGHT1);
    sprite[player_lamp].linked_sprite = light_state::LIGHT_OFF;
    LIST_APPEND(light_list, light_count, lamp);
    LIST_APPEND(light_list, light_count, player_lamp);

    At(22, 14);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_OFF);
    EXPECT_FALSE(owl_sfx);
    At(22, 15);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_ON);
    EXPECT_EQ(sprite[lamp].anim, 2) << "the lamp shows its lit row";
    EXPECT_TRUE(owl_sfx);
    EXPECT_EQ(sprite[player_lamp].linked_sprite, light_state::LIGHT_OFF) << "player-switched lamps stay";

    // Within the minute the event does not come again.
    owl_sfx = false;
    sprite[lamp].linked_sprite = light_state::LIGHT_OFF;
    Clock_Fake_Advance(30000);
    At(22, 16);
    EXPECT_FALSE(owl_sfx);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_OFF);

    Clock_Fake_Advance(31000);
    At(5, 15);
    EXPECT_FALSE(daytime);
    EXPECT_TRUE(wakeup_sfx);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_OFF);
    EXPECT_EQ(sprite[lamp].anim, 1);
}

TEST_F(DayNight, LampsAreSwitchedOnlyInWalkModePlayOutdoors) {
    int lamp = Object(3, 3, obj_kind::OBJ_LIGHT);
    LIST_APPEND(light_list, light_count, lamp);
    daytime = true;
    for (int step = 0; step < 3; ++step) {
        mode = step == 0 ? editor_mode::PLACEMENT_MODE : editor_mode::PLAY_MODE;
        game_mode = step == 1 ? game_mode_code::front : game_mode_code::walk;
        in_dungeon = step == 2;
        Turn_On_Lights();
        EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_OFF) << step;
    }
    in_dungeon = false;
    light_count = 9999;  // bounded by the list
    Turn_On_Lights();
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_ON);
}

TEST_F(DayNight, WeatherStartsAtItsHourAndIsRainAtNight) {
    int clouds = 0;
    for (int seed = 0; seed < 60; ++seed) {
        Game_Srand((unsigned)seed);
        weather = 0;
        untie_sfx = false;
        bool night = seed % 2 == 0;
        int h = night ? 1 : 14;
        At(h, 29);  // the clock ran up to the hour: the night flag is current
        next_rain = h;
        At(h, 30);
        ASSERT_EQ(weather, 1);
        if (night) {
            EXPECT_EQ(weather_type, 0) << "only rain at night";
        }
        if (weather_type == 1) ++clouds;
        EXPECT_EQ(untie_sfx, weather_type == 0);
        int ahead = (next_rain - h + 24) % 24;
        EXPECT_GE(ahead, 1);
        EXPECT_LE(ahead, 5);
    }
    EXPECT_GT(clouds, 3) << "about one day spell in three is clouds";
    EXPECT_LT(clouds, 20);
    // A spell already running is not restarted.
    weather = 2;
    next_rain = 14;
    At(14, 0);
    EXPECT_EQ(weather, 2);
}

// Calculate_Rain every 4 ms of the fake clock until the phase changes or
// max_ms pass; the ms it took.
int Run_Rain_Until(int phase, int max_ms) {
    for (int t = 0; t < max_ms; t += 4) {
        if (weather == phase) return t;
        Clock_Fake_Advance(4);
        Calculate_Rain(4);
    }
    return -1;
}

TEST_F(DayNight, RainFadesInSlantsLastsAndFadesOut) {
    Game_Srand(3);
    weather = 1;
    weather_type = 0;
    int in = Run_Rain_Until(2, 10000);
    EXPECT_NEAR(in, 4000, 200) << "40 steps of 0.01 every 100 ms";
    EXPECT_EQ(hud[hud_index::HUD_RAIN].alpha, 0.4f);
    EXPECT_EQ(hud[hud_index::HUD_RAIN2].alpha, 0.4f);
    int full_from = TimerNow();
    // The slant reaches 10 degrees in 5 s and stays there.
    for (int t = 0; t < 6000; t += 4) {
        Clock_Fake_Advance(4);
        Calculate_Rain(4);
    }
    ASSERT_EQ(weather, 2);
    EXPECT_FLOAT_EQ(rain_angle, 10.0f);
    int out = Run_Rain_Until(3, 300000);
    ASSERT_GT(out, 0);
    int full = TimerNow() - full_from;
    EXPECT_GE(full, 10000);
    EXPECT_LE(full, 240100);
    EXPECT_EQ(stop_rain_sfx, 0);
    int gone = Run_Rain_Until(0, 10000);
    EXPECT_NEAR(gone, 3800, 200) << "38 steps back down to 0.02";
    EXPECT_EQ(stop_rain_sfx, 1);
    EXPECT_EQ(hud[hud_index::HUD_RAIN].alpha, 0.0f);
    EXPECT_EQ(hud[hud_index::HUD_RAIN2].alpha, 0.0f);
    EXPECT_GE(rain_angle, 0.01f);
    EXPECT_EQ(rain_timer, 0);
}

TEST_F(DayNight, CloudsFadeAndDriftWithoutTheOffsetsGrowing) {
    Game_Srand(4);
    object& c = hud[hud_index::HUD_CLOUDS];
    const float u0[4] = {0, 1, 1, 0}, v0[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k) c.u[k] = u0[k], c.v[k] = v0[k];
    weather = 1;
    weather_type = 1;
    ASSERT_GT(Run_Rain_Until(2, 10000), 0);
    EXPECT_EQ(c.alpha, 0.4f);
    EXPECT_EQ(hud[hud_index::HUD_RAIN].alpha, 0.0f) << "clouds leave the rain overlays alone";
    ASSERT_GT(Run_Rain_Until(0, 300000), 0);
    EXPECT_EQ(c.alpha, 0.0f);
    EXPECT_EQ(stop_rain_sfx, 0);
    // The drift wrapped back into the first turn; the quad kept its shape.
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(c.u[0], 0.0f);
        EXPECT_LT(c.u[0], 1.0f);
        EXPECT_NEAR(c.u[k] - c.u[0], u0[k], 1e-4) << k;
        EXPECT_NEAR(c.v[k] - c.v[0], v0[k], 1e-4) << k;
    }
}

TEST_F(DayNight, CloudsDriftFasterWhereThePlayerWalks) {
    object& c = hud[hud_index::HUD_CLOUDS];
    Scroll_Clouds(100);
    EXPECT_NEAR(c.u[0], 0.03f, 1e-6);
    EXPECT_NEAR(c.v[0], 0.03f, 1e-6);
    ply_id = Object(0, 0, 0);
    no_sprites = 1;
    sprite[ply_id].moving = true;
    sprite[ply_id].angle = 2.2f;  // up-left
    Scroll_Clouds(100);
    EXPECT_NEAR(c.u[0], 0.03f + 0.02f, 1e-6);
    EXPECT_NEAR(c.v[0], 0.03f + 0.04f, 1e-6);
}

// ---- Sleeping scenery ----------------------------------------------------------------

TEST_F(DayNight, SleepKindsByRank) {
    using namespace sleep_kind;
    int plus1 = Object(3, 3, 0, ANIM_PLUS1), plus2 = Object(3.2f, 3, 0, ANIM_PLUS2);
    int day_only = Object(3.4f, 3, 0, DAY_ONLY), night_only = Object(3.6f, 3, 0, NIGHT_ONLY);
    int none = Object(3.8f, 3, 0, NO);
    daytime = true;
    for (int j = 0; j < no_sprites; ++j) Sleep_Sprites(j);
    EXPECT_EQ(sprite[plus1].anim, 2);
    EXPECT_EQ(sprite[plus2].anim, 3);
    EXPECT_TRUE(sprite[day_only].mouseover);
    EXPECT_FALSE(sprite[night_only].mouseover);
    EXPECT_EQ(sprite[none].anim, 1);
    EXPECT_FALSE(sprite[none].mouseover);
    daytime = false;
    for (int j = 0; j < no_sprites; ++j) Sleep_Sprites(j);
    EXPECT_EQ(sprite[plus1].anim, 1);
    EXPECT_EQ(sprite[plus2].anim, 1);
    EXPECT_FALSE(sprite[day_only].mouseover);
    EXPECT_TRUE(sprite[night_only].mouseover);
    // Only objects take part.
    sprite[day_only].type = object_kind::DOR;
    daytime = true;
    Sleep_Sprites(day_only);
    EXPECT_FALSE(sprite[day_only].mouseover);
    Sleep_Sprites(-1);
    Sleep_Sprites(MAX_SPRITES);
}

TEST_F(DayNight, NothingChangesWithinSightOfTheView) {
    int tree = Object(1.0f, 0.5f, 0, sleep_kind::DAY_ONLY);
    daytime = true;
    Sleep_Sprites(tree);  // 1.12 from the view centre
    EXPECT_FALSE(sprite[tree].mouseover);
    camX = 0.5f;  // the view moves away: 1.58
    Sleep_Sprites(tree);
    EXPECT_TRUE(sprite[tree].mouseover);
}

// The footprint is written only when the object appears or disappears: a
// unit that stepped onto the cleared cells keeps its cell through the night,
// and after a whole day the grid is as it was.
TEST_F(DayNight, SleepersLeaveTheGridAsTheyFoundIt) {
    using namespace sleep_kind;
    int tree = Object(3.0f, 3.0f, 0, DAY_ONLY);
    int owl = Object(-3.0f, 3.0f, 0, NIGHT_ONLY);
    int bush = Object(3.0f, -3.0f, 0, DAY_ONLY);
    for (int j : {tree, owl, bush}) {
        sprite[j].box_width = sprite[j].box_height = 0.3f;
        sprite[j].w -= 0.125f, sprite[j].z -= 0.125f;
    }
    sprite[tree].grab_switch = sprite[owl].grab_switch = true;  // the bush has no collision box
    std::memset(map_col, cell_code::CELL_FREE, sizeof map_col);
    // By day the tree stands with its footprint; the owl is away.
    daytime = false;
    Generate_Object_Collision(tree, false);
    sprite[owl].mouseover = true;
    std::vector<char> day(map_col, map_col + MAP_MAX_TILES);

    daytime = true;
    for (int pass = 0; pass < 5; ++pass)
        for (int j : {tree, owl, bush}) Sleep_Sprites(j);
    EXPECT_TRUE(sprite[tree].mouseover);
    EXPECT_FALSE(sprite[owl].mouseover);
    // A unit claims a cell where the tree stood; further night passes leave
    // it alone.
    int under_tree = World_Cell_At(3.0f, 3.0f);
    ASSERT_GE(under_tree, 0);
    map_col[under_tree] = cell_code::CELL_OCCUPIED;
    for (int pass = 0; pass < 5; ++pass)
        for (int j : {tree, owl, bush}) Sleep_Sprites(j);
    EXPECT_EQ(map_col[under_tree], cell_code::CELL_OCCUPIED);
    map_col[under_tree] = cell_code::CELL_FREE;  // the unit walks on

    daytime = false;
    for (int pass = 0; pass < 5; ++pass)
        for (int j : {tree, owl, bush}) Sleep_Sprites(j);
    EXPECT_FALSE(sprite[tree].mouseover);
    EXPECT_TRUE(sprite[owl].mouseover);
    EXPECT_FALSE(sprite[bush].mouseover);
    EXPECT_TRUE(std::equal(day.begin(), day.end(), map_col)) << "the grid after a day and a night";
}

}  // namespace
