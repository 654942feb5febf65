// The generated talk screens 1/0, 1/5, 1/20, 1/122 and the house 1/170:
// every picture their scene scripts address sits at its index with the
// animation rows the script shows, and a few seconds of each script act on
// them (the pigeon walks to and fro, Betsy's screens change by night and by
// story, the dog is back with its owner, the house's dog barks).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/game.h"
#include "hud/hud.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/test_generated_data.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

constexpr int NIGHT = 23, NOON = 12, TALK_TICK_MS = 20;
constexpr int NIGHT_PORTRAIT_SLOT = 16;

struct TalkContent : Played_Scene_Test {
    TalkContent() : Played_Scene_Test("scene/episode1/scene170.dat", "talk content", 40000) {}
    void Opened() override {
        hours = NOON;
        current_act = 2;
    }
    void Before_Load() override { next_scene = false; }
    // Runs the scene's script blocks for ms in 20 ms ticks; each_tick sees
    // the state after every tick.
    template <typename F>
    void Play(int ms, F each_tick) {
        for (int t = 0; t < ms; t += TALK_TICK_MS) {
            Clock_Fake_Advance(TALK_TICK_MS);
            Run_Scripts(TALK_TICK_MS);
            each_tick();
        }
    }
    void Play(int ms) {
        Play(ms, [] {});
    }
    static void Point_At(int i) {
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
    }
    // The texture list of the loaded scene as the loader reads it now
    // (with its name substitutions).
    std::unique_ptr<texture_list> List(int sc) {
        std::unique_ptr<texture_list> list(new texture_list{});
        EXPECT_TRUE(Read_Texture_List(("scene/episode1/scene" + std::to_string(sc) + ".txd").c_str(), list.get()));
        return list;
    }
    static int Rows_Of_Slot(int slot) {
        if (slot < 0 || slot >= MAX_TEXTURES) return 0;
        const int layout = animation_fx[slot];
        return layout >= 0 && layout < MAX_LAYOUTS ? a_texture[layout].no_of_anims : 0;
    }
};

// What each script addresses: the sprite and the animation rows it shows
// there (0 where it only shows or hides the picture, or tests its box).
struct Addressed {
    int sc, sprite, rows;
};
const Addressed ADDRESSED[] = {
    {0, 2, 2},   {0, 13, 0},  {122, 2, 2}, {122, 13, 0}, {5, 9, 0},
    {5, 14, 2},  {20, 9, 0},  {170, 5, 0}, {170, 7, 0},  {170, 39, 2},
};

TEST_F(TalkContent, EveryPictureTheScriptsAddressIsThereWithItsRows) {
    global_objects[2] = 1;  // the dog of 1/20 stays as the file has it
    main_mission[5] = mission_state::MISSION_DONE;
    for (int sc : {0, 5, 20, 122, 170}) {
        SCOPED_TRACE(testing::Message() << "1/" << sc);
        Load(1, sc);
        const std::unique_ptr<texture_list> list = List(sc);
        for (const Addressed& a : ADDRESSED) {
            if (a.sc != sc) continue;
            SCOPED_TRACE(testing::Message() << "sprite " << a.sprite);
            ASSERT_TRUE(Valid_Sprite(a.sprite));
            const object& o = sprite[a.sprite];
            EXPECT_GT(o.width, 0);
            EXPECT_GT(o.box_width, 0);
            EXPECT_EQ(o.alpha, 1.0f);
            ASSERT_GE(o.id, 0);
            ASSERT_LT(o.id, list->count);
            // Its own picture: not the glyph sheet that place holders carry.
            EXPECT_STRNE(list->name[o.id], list->name[0]);
            EXPECT_GE(Rows_Of_Slot(o.id), a.rows);
        }
    }
}

TEST_F(TalkContent, BetsysScreensHaveHerNightPortraitInSlot16) {
    for (int sc : {0, 122}) {
        SCOPED_TRACE(testing::Message() << "1/" << sc);
        Load(1, sc);
        const std::unique_ptr<texture_list> list = List(sc);
        ASSERT_GT(list->count, NIGHT_PORTRAIT_SLOT);
        EXPECT_TRUE(generated::Is_Sheet(list->kind[NIGHT_PORTRAIT_SLOT]));
        EXPECT_STREQ(list->name[NIGHT_PORTRAIT_SLOT], "Data/chars/betsyN");
        EXPECT_STRNE(list->name[sprite[2].id], list->name[NIGHT_PORTRAIT_SLOT]);
        // The talk screen makes the portrait speak on either picture.
        EXPECT_GE(Rows_Of_Slot(NIGHT_PORTRAIT_SLOT), 2);
    }
}

// Betsy's screens: the night portrait by night, the sunk submarine's
// keepsake only while its story holds, and the stand-in picture the loader
// puts in slot 16 once she has been rescued.
TEST_F(TalkContent, BetsysScreensFollowTheClockAndTheStory) {
    struct Case {
        int sc, hours, act, mission5, mission13;
        bool night_portrait, keepsake;
        const char* slot16;
    };
    using namespace mission_state;
    const Case cases[] = {
        {0, NIGHT, 2, MISSION_NOT_OFFERED, 0, true, true, "Data/chars/betsyN"},
        {122, NOON, 2, MISSION_NOT_OFFERED, 0, false, true, "Data/chars/betsyN"},
        {0, NOON, 1, MISSION_ACCEPTED, 0, false, false, "Data/chars/betsyN"},
        {122, NIGHT, 1, MISSION_DONE, 0, true, true, "Data/chars/betsyN"},
        {0, NIGHT, 4, MISSION_DONE, 0, true, false, "Data/chars/betsyN"},
        {122, NIGHT, 3, MISSION_CLOSED, MISSION_DONE, true, true, "Data/chars/drill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "1/" << c.sc << " hours " << c.hours << " act " << c.act);
        hours = c.hours;
        current_act = c.act;
        main_mission[5] = c.mission5;
        main_mission[13] = c.mission13;
        current_main = c.mission13 ? 13 : 0;
        Load(1, c.sc);
        Play(2000);
        EXPECT_EQ(sprite[2].id == NIGHT_PORTRAIT_SLOT, c.night_portrait);
        EXPECT_EQ(sprite[13].alpha, c.keepsake ? 1.0f : 0.0f);
        EXPECT_STREQ(List(c.sc)->name[NIGHT_PORTRAIT_SLOT], c.slot16);
    }
}

TEST_F(TalkContent, ThePigeonWalksToAndFroAlongItsWall) {
    Load(1, 5);
    EXPECT_TRUE(stop_snore_sfx);
    const object& wall = sprite[9];
    const object& pigeon = sprite[14];
    const float step = TALK_TICK_MS * 0.001f;
    const float lo = wall.x - 2 * pigeon.width - step, hi = wall.x + wall.width + 2 * pigeon.width + step;
    EXPECT_GT(pigeon.x, lo);
    EXPECT_LT(pigeon.x, hi);
    int turns = 0;
    bool was_left = pigeon_direction;
    float last = pigeon.x;
    Play(4000, [&] {
        ASSERT_GE(pigeon.x, lo);
        ASSERT_LE(pigeon.x, hi);
        if (pigeon_direction != was_left) ++turns;
        // It moves every tick, and shows the row of the way it goes.
        if (pigeon_direction == was_left) {
            EXPECT_EQ(pigeon.x > last, !pigeon_direction);
            EXPECT_EQ(pigeon.anim, pigeon_direction ? 1 : 0);
        }
        was_left = pigeon_direction;
        last = pigeon.x;
    });
    EXPECT_GE(turns, 2);
}

TEST_F(TalkContent, TheDogIsWithItsOwnerOnlyOnceReturned) {
    for (bool returned : {false, true}) {
        SCOPED_TRACE(returned ? "returned" : "lost");
        global_objects[2] = returned;
        Load(1, 20);
        Play(2000);
        EXPECT_EQ(sprite[9].alpha, returned ? 1.0f : 0.0f);
    }
}

TEST_F(TalkContent, TheHouseDogBarksWhenClickedAndSitsAgain) {
    Load(1, 170);
    EXPECT_TRUE(burn_sfx);
    mouseX = -2.0f;
    mouseY = 2.0f;
    Play(TALK_TICK_MS);
    EXPECT_EQ(hud[hud_index::HUD_CURSOR].anim, 0);
    Point_At(39);
    Play(TALK_TICK_MS);
    EXPECT_EQ(hud[hud_index::HUD_CURSOR].anim, 4);
    EXPECT_EQ(sprite[39].anim, 0);

    mouseleft = true;
    Play(TALK_TICK_MS);
    EXPECT_TRUE(bark_sfx);
    EXPECT_FALSE(mouseleft);
    EXPECT_EQ(sprite[39].anim, 1);
    // A second click while it barks is left for the screen.
    bark_sfx = false;
    mouseleft = true;
    Play(400);
    EXPECT_FALSE(bark_sfx);
    EXPECT_TRUE(mouseleft);
    EXPECT_EQ(sprite[39].anim, 1);
    mouseleft = false;
    Play(200);
    EXPECT_EQ(sprite[39].anim, 0);
}

}  // namespace
