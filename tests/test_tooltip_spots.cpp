// Where a tooltip goes: never under the pointer, never over what it
// describes, whole on the screen; first where its writer put it, else
// beside, below or above. And on the real screens, at every window shape,
// with the pointer anywhere on an element.
#include <gtest/gtest.h>

#include <string>

#include "game/game_local.h"
#include "hud/hud_local.h"
#include "player/player.h"
#include "render/render.h"
#include "tests/front_screen_fixture.h"
#include "world/codes.h"
#include "world/state_render.h"
#include "world/world.h"

namespace {

using front_screen::VIEW_4_3;

std::string Box_Text(const screen_box& b) {
    return "(" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + ")..(" + std::to_string(b.x1) + ", " +
           std::to_string(b.y1) + ")";
}

TEST(TooltipSpot, KeepsClearOfThePointerAndOfWhatItDescribes) {
    // A caption box 0.4 by 0.1; a button 0.5 by 0.1; the pointer a small square.
    const struct {
        const char* what;
        screen_box box, pointer, subject;
        bool right_first;
        const char* side;  // where the box must end up, relative to the subject
    } cases[] = {
        {"clear where its writer put it", {0.2f, 0.2f, 0.6f, 0.3f}, {-0.52f, -0.52f, -0.46f, -0.44f},
         {-0.7f, -0.55f, -0.2f, -0.45f}, true, "kept"},
        {"over the button, written to the right", {-0.6f, -0.52f, -0.2f, -0.42f}, {-0.52f, -0.52f, -0.46f, -0.44f},
         {-0.7f, -0.55f, -0.2f, -0.45f}, true, "right"},
        {"over the button, written to the left", {-0.6f, -0.52f, -0.2f, -0.42f}, {0.5f, -0.52f, 0.56f, -0.44f},
         {0.3f, -0.55f, 0.8f, -0.45f}, false, "left"},
        {"a button at the right edge", {0.5f, 0.5f, 0.9f, 0.6f}, {0.9f, 0.5f, 0.96f, 0.58f},
         {0.5f, 0.48f, 0.98f, 0.58f}, true, "left"},
        {"a wide bar along the top", {0.5f, 0.5f, 0.9f, 0.6f}, {0.9f, 0.5f, 0.96f, 0.58f},
         {-0.7f, 0.48f, 0.98f, 0.58f}, true, "below"},
        {"a wide bar along the bottom", {0.5f, -0.72f, 0.9f, -0.62f}, {0.9f, -0.72f, 0.96f, -0.64f},
         {-0.7f, -0.74f, 0.98f, -0.64f}, true, "above"},
        {"a button as wide as the screen", {-0.2f, 0.0f, 0.2f, 0.1f}, {0.0f, 0.0f, 0.06f, 0.08f},
         {-1.0f, -0.05f, 1.0f, 0.1f}, true, "below"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const screen_box b = Tooltip_Spot(c.box, c.pointer, &c.subject, nullptr, 0, VIEW_4_3, c.right_first);
        EXPECT_NEAR(b.x1 - b.x0, c.box.x1 - c.box.x0, 1e-5f) << "the box keeps its size";
        EXPECT_NEAR(b.y1 - b.y0, c.box.y1 - c.box.y0, 1e-5f);
        EXPECT_TRUE(Box_Inside(b, VIEW_4_3)) << Box_Text(b);
        EXPECT_FALSE(Box_Overlap(b, c.pointer)) << Box_Text(b) << " under the pointer";
        EXPECT_FALSE(Box_Overlap(b, c.subject)) << Box_Text(b) << " over what it describes";
        const std::string side = c.side;
        bool placed = false;
        if (side == "kept") placed = b.x0 == c.box.x0 && b.y0 == c.box.y0;
        if (side == "right") placed = b.x0 >= c.subject.x1;
        if (side == "left") placed = b.x1 <= c.subject.x0;
        if (side == "below") placed = b.y1 <= c.subject.y0;
        if (side == "above") placed = b.y0 >= c.subject.y1;
        EXPECT_TRUE(placed) << Box_Text(b) << " is not " << side;
    }
}

TEST(TooltipSpot, WithoutRoomBesideItsSubjectItStillKeepsOffThePointer) {
    // A subject covering the whole view: nowhere to go but off the pointer.
    const screen_box pointer = {0.0f, 0.0f, 0.06f, 0.08f}, subject = VIEW_4_3;
    const screen_box b = Tooltip_Spot({-0.2f, -0.02f, 0.2f, 0.08f}, pointer, &subject, nullptr, 0, VIEW_4_3, true);
    EXPECT_TRUE(Box_Inside(b, VIEW_4_3)) << Box_Text(b);
    EXPECT_FALSE(Box_Overlap(b, pointer)) << Box_Text(b);
    // No subject at all: the pointer alone is avoided, the box moves the least.
    const screen_box alone =
        Tooltip_Spot({0.7f, 0.6f, 1.1f, 0.7f}, {0.2f, 0.6f, 0.26f, 0.68f}, nullptr, nullptr, 0, VIEW_4_3, false);
    EXPECT_TRUE(Box_Inside(alone, VIEW_4_3)) << Box_Text(alone);
    EXPECT_FLOAT_EQ(alone.x1, 1.0f) << "moved just into the view";
}

TEST(TooltipSpot, KeepsOffTheScreensTextsWhereThereIsRoom) {
    // A file's folder, its name written to its right: the caption goes left
    // of the folder rather than over the name.
    const screen_box pointer = {-0.3f, 0.4f, -0.24f, 0.48f}, folder = {-0.35f, 0.38f, -0.22f, 0.5f};
    const screen_box name = {-0.2f, 0.4f, 0.2f, 0.48f};
    const screen_box b = Tooltip_Spot({-0.34f, 0.36f, 0.0f, 0.5f}, pointer, &folder, &name, 1, VIEW_4_3, true);
    EXPECT_FALSE(Box_Overlap(b, name)) << Box_Text(b) << " over the name";
    EXPECT_FALSE(Box_Overlap(b, folder)) << Box_Text(b);
    EXPECT_FALSE(Box_Overlap(b, pointer)) << Box_Text(b);
    // Texts all round leave no room: then it may cover a text, never the
    // folder or the pointer.
    const screen_box everywhere = VIEW_4_3;
    const screen_box c = Tooltip_Spot({-0.34f, 0.36f, 0.0f, 0.5f}, pointer, &folder, &everywhere, 1, VIEW_4_3, true);
    EXPECT_TRUE(Box_Inside(c, VIEW_4_3)) << Box_Text(c);
    EXPECT_FALSE(Box_Overlap(c, folder)) << Box_Text(c);
    EXPECT_FALSE(Box_Overlap(c, pointer)) << Box_Text(c);
}

// ---- On the screens -------------------------------------------------------------------------
struct Screen_Tooltips : front_screen::Test {
    Screen_Tooltips() : Test("tooltip spots") {}
};

// The menus, the lobby, the camp pages, the shop and a training page: with
// the pointer on any element (its middle, or near a corner of its hover
// box), a caption shown keeps clear of the pointer and of that element and
// lies whole in the window.
TEST_F(Screen_Tooltips, NoCaptionLiesUnderThePointerOrOverItsElement) {
    const struct {
        int episode, scene;
    } screens[] = {{0, 1},  {0, 2},  {0, 5},  {0, 6},   {0, 7},   {0, 22},  {0, 23}, {0, 24}, {0, 26},
                   {1, 7},  {1, 18}, {1, 24}, {1, 25},  {1, 26},  {1, 31},  {1, 52}, {1, 120}, {1, 141}};
    int captions = 0;
    for (const front_screen::Window_Shape& v : front_screen::SHAPES) {
        for (const auto& sc : screens) {
            front_screen::Use(v);
            Load(sc.episode, sc.scene);
            fade = 1.0f;
            Point(-5, -5);
            Run_Ticks(400);  // the screen settles: the main menu glides down
            const screen_box view = {-zoom_factor, -zoom_factor * sc_ratio, zoom_factor, zoom_factor * sc_ratio};
            for (int i = 0; i < no_sprites; ++i) {
                const object o = sprite[i];
                if (o.alpha == 0.0f || o.mouseover || o.box_width <= 0 || o.box_height <= 0) continue;
                if (o.width >= 2.0f || o.width * o.height > 0.25f) continue;  // backdrops and panels
                const float spots[][2] = {{0.5f, 0.5f}, {0.1f, 0.15f}, {0.9f, 0.15f}, {0.1f, 0.85f}, {0.9f, 0.85f}};
                for (const auto& s : spots) {
                    const float px = o.w + o.box_width * s[0], py = o.z + o.box_height * s[1];
                    if (!Box_Inside({px + camX, py + camY, px + camX, py + camY}, view)) continue;
                    Point(px, py);
                    Run_Ticks(3);
                    const object& box = hud[hud_index::HUD_TOOLTIP];
                    if (counter[5].word[0] == 0 || box.alpha != 1.0f) continue;
                    ++captions;
                    const screen_box b = Box_Of(box.x, box.y, box.width, box.height);
                    const object& c = hud[hud_index::HUD_CURSOR];
                    const std::string where = std::string(v.name) + " " + std::to_string(sc.episode) + "/" +
                                              std::to_string(sc.scene) + " sprite " + std::to_string(i) + " \"" +
                                              counter[5].word + "\" box " + Box_Text(b);
                    EXPECT_TRUE(Box_Inside(b, view)) << where;
                    EXPECT_FALSE(Box_Overlap(b, Box_Of(c.x, c.y, c.width, c.height))) << where << ": under the pointer";
                    EXPECT_FALSE(Box_Overlap(b, Box_Of(o.x + camX, o.y + camY, o.width, o.height)))
                        << where << ": over its element";
                    for (int t = 0; t < MAX_TEXT_SLOTS; ++t) {
                        text_bounds tb;
                        if (t == 5 || t == 6 || counter[t].alpha == 0 || !counter[t].word[0] ||
                            !Text_Bounds(t, counter[t], tb))
                            continue;
                        EXPECT_FALSE(Box_Overlap(b, tb.Box())) << where << ": over text slot " << t << " \""
                                                               << counter[t].word << "\"";
                    }
                }
            }
        }
    }
    EXPECT_GT(captions, 300) << "fewer captions than the screens show";
}

}  // namespace
