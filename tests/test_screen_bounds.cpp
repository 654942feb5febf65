// Every screen shows whole in every window shape the game opens: each
// element of the generated front screens (menus, lobby, death screens), the
// camp pages and the talk screens lies inside the view of a 4:3 window (two
// units across, 1.5 high; a 5:4 window shows more above and below), and
// inside the wider view of the 16:10 mode once the wide modes' sideways
// nudges are applied.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/game.h"
#include "scene/scene_local.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

struct View {
    const char* name;
    int screen_mode;  // 0 the 4:3 mode; a wide mode applies the nudges
    float half_w, half_h;
};
// 1024 x 768 and 1280 x 800: zoom 1.0 and 1.2 across, the height by the
// window's shape.
constexpr View VIEWS[] = {{"4:3", 0, 1.0f, 0.75f}, {"16:10", 2, 1.2f, 0.75f}};
constexpr float SLACK = 1e-4f;

// The generator's place holders for unused indices: invisible specks far
// outside every view.
bool Place_Holder(const object& o) { return o.alpha == 0.0f && o.x <= -1.5f && o.width <= 0.011f; }

// A backdrop covers the whole of the narrow view (and spills over into the
// wide one's margins by design).
bool Backdrop(const object& o) {
    return o.x <= -1.0f + SLACK && o.x + o.width >= 1.0f - SLACK && o.y <= -0.75f + SLACK &&
           o.y + o.height >= 0.75f - SLACK;
}

// Elements that enter or leave by moving: they start outside on purpose.
const struct {
    int episode, scene, sprite;
} MOVERS[] = {
    {0, 0, 2},                                                          // the pen slides in to the stamp
    {0, 1, 27},  {0, 1, 28},  {0, 1, 29},                               // clouds of the sky the view glides down from
    {0, 4, 6},   {0, 4, 7},                                             // the sea, two halves across the wide view
    {0, 19, 3},                                                         // a cloud drifts in
    {0, 20, 2},  {0, 20, 3},                                            // the marcher and a cloud come in from the right
    {0, 32, 5},  {0, 32, 6},  {0, 32, 7}, {0, 32, 8}, {0, 32, 10}, {0, 32, 11}, {0, 32, 12},  // clouds and birds drift
};
bool Mover(int ep, int sc, int i) {
    for (const auto& m : MOVERS)
        if (m.episode == ep && m.scene == sc && m.sprite == i) return true;
    return false;
}

// The screens checked: the front end's (but the HUD layout 0/3, which is
// no screen), the camp pages and every talk screen.
bool Checked(int ep, int sc) {
    if (ep == 0) return sc != 3;
    if (Talk_Type_Of(ep, sc) > 0) return true;
    const int camp_pages[] = {4, 18, 24, 25, 26, 31, 52, 54, 141, 170};
    if (ep == 1)
        for (int p : camp_pages)
            if (p == sc) return true;
    return false;
}

struct Screen_Bounds : ::testing::Test {
    void SetUp() override {
        if (!std::filesystem::exists("scene/episode1/scene31.dat"))
            GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // The elements of scene ep/sc that reach outside the view, one per line;
    // false when the scene is no front screen.
    bool Outside(int ep, int sc, const View& v, std::string& out) {
        if (!Checked(ep, sc)) return false;
        const std::string path = "scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc) + ".dat";
        if (!std::filesystem::exists(path) || !Load_Scene_Sprites(path.c_str())) return false;
        if (game_mode != game_mode_code::front) return false;
        episode = ep;
        scene = sc;
        screen_mode = v.screen_mode;
        if (v.screen_mode != 0) Run_skip_diff();
        std::ostringstream lines;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (Place_Holder(o) || Backdrop(o) || Mover(ep, sc, i)) continue;
            if (o.x >= -v.half_w - SLACK && o.x + o.width <= v.half_w + SLACK && o.y >= -v.half_h - SLACK &&
                o.y + o.height <= v.half_h + SLACK)
                continue;
            lines << "  " << ep << "/" << sc << " sprite " << i << ": x " << o.x << ".." << o.x + o.width << ", y "
                  << o.y << ".." << o.y + o.height << "\n";
        }
        out += lines.str();
        return true;
    }
};

TEST_F(Screen_Bounds, EveryElementOfTheFrontScreensLiesInsideTheView) {
    for (const View& v : VIEWS) {
        std::string outside;
        int screens = 0;
        for (int ep : {0, 1, 4})
            for (int sc = 0; sc < 200; ++sc)
                if (Outside(ep, sc, v, outside)) ++screens;
        EXPECT_GE(screens, 90) << "fewer screens than the game has";
        EXPECT_EQ(outside, "") << "in the " << v.name << " view:\n" << outside;
    }
}

}  // namespace
