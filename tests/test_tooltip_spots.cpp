// Where a tooltip goes: never under the pointer, never over what it
// describes or another element, whole on the screen and its page; first
// where its writer put it, else beside, below or above, else the nearest
// free spot. And on every front screen, at every window shape, with the
// pointer anywhere on any element.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/game_local.h"
#include "hud/hud_local.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene_files.h"
#include "tools/gen/gen_front.h"
#include "tests/front_screen_fixture.h"
#include "tests/test_generated_data.h"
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

TEST(TooltipSpot, FindsTheNearestFreeSpotInsideItsBoundsWhenNoneBesideIsFree) {
    // A page frame narrower than the view; a button in a row of buttons
    // with a row above and below: nothing beside the button is free, the
    // open floor under the rows is.
    const screen_box frame = {-0.9f, -0.6f, 0.9f, 0.6f};
    const screen_box pointer = {0.0f, 0.0f, 0.04f, 0.06f}, button = {-0.1f, -0.02f, 0.1f, 0.08f};
    const screen_box rows[] = {{-0.9f, -0.02f, -0.12f, 0.08f}, {0.12f, -0.02f, 0.9f, 0.08f},
                               {-0.9f, 0.1f, 0.9f, 0.6f},     {-0.9f, -0.3f, 0.9f, -0.04f}};
    const screen_box b = Tooltip_Spot({-0.1f, -0.1f, 0.3f, 0.0f}, pointer, &button, rows, 4, frame, true);
    EXPECT_TRUE(Box_Inside(b, frame)) << Box_Text(b);
    for (const screen_box& r : rows) EXPECT_FALSE(Box_Overlap(b, r)) << Box_Text(b);
    EXPECT_FALSE(Box_Overlap(b, button)) << Box_Text(b);
    EXPECT_LE(b.y1, -0.3f) << "on the floor";
    EXPECT_GE(b.y1, -0.3f - 0.03f) << "the nearest of it: " << Box_Text(b);
    // A box at the frame's edge moves inside the frame, not just the view.
    const screen_box edge = Tooltip_Spot({0.7f, -0.58f, 1.1f, -0.48f}, pointer, nullptr, nullptr, 0, frame, true);
    EXPECT_TRUE(Box_Inside(edge, frame)) << Box_Text(edge);
}

// ---- On the screens -------------------------------------------------------------------------
struct Screen_Tooltips : front_screen::Test {
    Screen_Tooltips() : Test("tooltip spots") {}
};

// Every front screen the tree holds, by its own scene file (the HUD layout
// 0/3 is none).
std::vector<std::pair<int, int>> Front_Screens() {
    std::vector<std::pair<int, int>> out;
    for (int ep = 0; ep <= 10; ++ep)
        for (int sc = 0; sc < 200; ++sc) {
            const std::string path = "scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc) + ".dat";
            if ((ep == 0 && sc == 3) || !std::filesystem::exists(path) || !Load_Scene_Sprites(path.c_str())) continue;
            if (game_mode == game_mode_code::front) out.push_back({ep, sc});
        }
    return out;
}

// The caption is up (its text set and its box shown).
bool Caption_Up() { return counter[5].word[0] != 0 && hud[hud_index::HUD_TOOLTIP].alpha == 1.0f; }

// A backdrop fills the narrowest view; the rest of the table are the
// screen's elements.
bool Backdrop_Element(const object& o) {
    return o.x <= -1.0f + 1e-3f && o.x + o.width >= 1.0f - 1e-3f && o.y <= -0.75f + 1e-3f &&
           o.y + o.height >= 0.75f - 1e-3f;
}

// Every screen, each element of its table with a hover box, the pointer on
// its middle and near each corner: a caption shown lies whole in the window
// (its border too), on the page and inside a framed page's frame, and
// covers neither the pointer nor any element, its own included: a button
// the screen answers (drawn or, like the tunnel board's camp sign, painted
// on the backdrop under its hover box), a label (drawn, or painted and
// marked by a hidden box the pointer passes through) or a text. Only a
// panel an element stands on may lie under it.
TEST_F(Screen_Tooltips, NoCaptionCoversAnElementOrLeavesItsPage) {
    constexpr float BORDER = 0.005f;
    const auto screens = Front_Screens();
    ASSERT_GE(screens.size(), 90u) << "fewer front screens than the game has";
    int captions = 0;
    std::string faults;
    int fault_count = 0;
    for (const front_screen::Window_Shape& v : front_screen::SHAPES) {
        for (const auto& sc : screens) {
            front_screen::Use(v);
            Load(sc.first, sc.second);
            if (game_mode != game_mode_code::front) continue;
            int screen_faults = 0;  // two told of each screen
            fade = 1.0f;
            Point(-5, -5);
            Run_Ticks(400);  // the screen settles: the main menu glides down
            const screen_box view = {-zoom_factor + BORDER, -zoom_factor * sc_ratio + BORDER, zoom_factor - BORDER,
                                     zoom_factor * sc_ratio - BORDER};
            const bool framed = page_frame::Framed(sc.first, sc.second);
            // The page: the backdrop, where a window shows more than it.
            screen_box page = view;
            for (int i = 0, n = 0; i < no_sprites; ++i)
                if (sprite[i].alpha != 0.0f && Backdrop_Element(sprite[i])) {
                    const screen_box d = Box_Of(sprite[i].x + camX, sprite[i].y + camY, sprite[i].width,
                                                sprite[i].height);
                    page = n++ ? Box_Union(page, d) : d;
                }
            auto hover_box = [](const object& o) { return Box_Of(o.w + camX, o.z + camY, o.box_width, o.box_height); };
            auto drawn = [](const object& o) { return Box_Of(o.x + camX, o.y + camY, o.width, o.height); };
            // The elements the pointer can rest on, and those that answer it
            // with a caption.
            std::vector<int> hoverable;
            std::vector<bool> answers((size_t)no_sprites, false);
            for (int i = 0; i < no_sprites; ++i) {
                const object& o = sprite[i];
                if (o.mouseover || o.box_width <= 0 || o.box_height <= 0 || Backdrop_Element(o)) continue;
                hoverable.push_back(i);
            }
            for (int i : hoverable) {
                const object& o = sprite[i];
                Point(o.w + o.box_width / 2, o.z + o.box_height / 2);
                Run_Ticks(3);
                answers[(size_t)i] = Caption_Up();
            }
            for (int i : hoverable) {
                const object o = sprite[i];
                const float spots[][2] = {{0.5f, 0.5f}, {0.1f, 0.15f}, {0.9f, 0.15f}, {0.1f, 0.85f}, {0.9f, 0.85f}};
                for (const auto& s : spots) {
                    const float px = o.w + o.box_width * s[0], py = o.z + o.box_height * s[1];
                    if (!Box_Inside({px + camX, py + camY, px + camX, py + camY}, view)) continue;
                    Point(px, py);
                    Run_Ticks(3);
                    const object& box = hud[hud_index::HUD_TOOLTIP];
                    if (!Caption_Up()) continue;
                    ++captions;
                    const screen_box b = Box_Of(box.x, box.y, box.width, box.height);
                    const object& c = hud[hud_index::HUD_CURSOR];
                    const std::string where = std::string(v.name) + " " + std::to_string(sc.first) + "/" +
                                              std::to_string(sc.second) + " sprite " + std::to_string(i) + " \"" +
                                              counter[5].word + "\" box " + Box_Text(b);
                    std::vector<std::string> wrong;
                    if (!Box_Inside(b, view)) wrong.push_back("off the window");
                    if (!Box_Inside(b, page)) wrong.push_back("off the page");
                    if (framed && !Box_Inside(b, {page_frame::INSIDE.x0 + camX, page_frame::INSIDE.y0 + camY,
                                                  page_frame::INSIDE.x1 + camX, page_frame::INSIDE.y1 + camY}))
                        wrong.push_back("across the page's frame");
                    if (Box_Overlap(b, Box_Of(c.x, c.y, c.width, c.height))) wrong.push_back("under the pointer");
                    if (Box_Overlap(b, drawn(o)) || Box_Overlap(b, hover_box(o))) wrong.push_back("over its own element");
                    for (int j = 0; j < no_sprites; ++j) {
                        const object& e = sprite[j];
                        if (j == i || Backdrop_Element(e)) continue;
                        // A panel the hovered element stands on.
                        if (Box_Inside(hover_box(o), drawn(e))) continue;
                        // A hidden box the pointer passes through marks a
                        // label the backdrop paints.
                        const bool painted = e.alpha == 0.0f && e.mouseover && e.box_width > 0 && e.box_height > 0;
                        const bool over = (e.alpha != 0.0f && Box_Overlap(b, drawn(e))) ||
                                          ((answers[(size_t)j] || painted) && Box_Overlap(b, hover_box(e)));
                        if (over) wrong.push_back("over sprite " + std::to_string(j));
                    }
                    for (int t = 0; t < MAX_TEXT_SLOTS; ++t) {
                        text_bounds tb;
                        if (t == 5 || t == 6 || counter[t].alpha == 0 || !counter[t].word[0] ||
                            !Text_Bounds(t, counter[t], tb))
                            continue;
                        if (Box_Overlap(b, tb.Box()))
                            wrong.push_back("over text slot " + std::to_string(t) + " \"" + counter[t].word + "\"");
                    }
                    for (const std::string& w : wrong)
                        if (++fault_count, ++screen_faults <= 2) faults += "  " + where + ": " + w + "\n";
                }
            }
        }
    }
    EXPECT_EQ(fault_count, 0) << "captions out of place:\n" << faults;
    EXPECT_GT(captions, 600) << "fewer captions than the screens show";
}

// A title or words a screen's backdrop paints (in the pages' cream) are
// marked in the screen's table, by an element over them or a hidden box
// the pointer passes through, on every screen where the pointer raises a
// caption: a caption keeps clear of the table's elements only.
TEST_F(Screen_Tooltips, EveryWordPaintedOnACaptionedScreensBackdropIsMarked) {
    const auto screens = Front_Screens();
    std::string faults;
    int checked = 0;
    for (const auto& sc : screens) {
        front_screen::Use(front_screen::SHAPES[0]);
        Load(sc.first, sc.second);
        if (game_mode != game_mode_code::front) continue;
        fade = 1.0f;
        Point(-5, -5);
        Run_Ticks(400);
        bool captioned = false;
        for (int i = 0; i < no_sprites && !captioned; ++i) {
            const object& o = sprite[i];
            if (o.mouseover || o.box_width <= 0 || o.box_height <= 0 || Backdrop_Element(o)) continue;
            Point(o.w + o.box_width / 2, o.z + o.box_height / 2);
            Run_Ticks(3);
            captioned = Caption_Up();
        }
        if (!captioned) continue;
        const std::string base = generated::Scene_Base({sc.first, sc.second});
        texture_list list{};
        ASSERT_TRUE(Read_Texture_List((base + ".txd").c_str(), &list)) << base;
        for (int b = 0; b < no_sprites; ++b) {
            const object bd = sprite[b];
            // A plain picture.
            if (!Backdrop_Element(bd) || bd.id < 0 || bd.id >= list.count || list.kind[bd.id] != 0) continue;
            generated::Picture pic(std::string(list.name[bd.id]) + ".tga", false);
            ASSERT_TRUE(pic.ok) << list.name[bd.id];
            const int bpp = pic.bytes_per_pixel(), w = (int)pic.t.width, h = (int)pic.t.height;
            int unmarked = 0;
            float ux = 0, uy = 0;
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col) {
                    const unsigned char* p = pic.t.imageData + ((size_t)row * w + col) * bpp;
                    if (!(p[0] == 246 && p[1] == 238 && p[2] == 214)) continue;
                    const float x = bd.x + ((float)col + 0.5f) / (float)w * bd.width;
                    const float y = bd.y + ((float)row + 0.5f) / (float)h * bd.height;
                    // Off the narrowest view no caption goes.
                    if (x < -1.0f || x > 1.0f || y < -0.75f || y > 0.75f) continue;
                    bool marked = false;
                    for (int j = 0; j < no_sprites && !marked; ++j) {
                        const object& e = sprite[j];
                        if (j == b || Backdrop_Element(e)) continue;
                        const bool drawn = e.alpha != 0.0f && x >= e.x && x <= e.x + e.width && y >= e.y &&
                                           y <= e.y + e.height;
                        const bool boxed = e.box_width > 0 && e.box_height > 0 && x >= e.w && x <= e.w + e.box_width &&
                                           y >= e.z && y <= e.z + e.box_height;
                        marked = drawn || boxed;
                    }
                    if (!marked && unmarked++ == 0) ux = x, uy = y;
                }
            ++checked;
            if (unmarked > 0)
                faults += "  " + base + ": " + std::to_string(unmarked) + " cream pixels unmarked, the first at (" +
                          std::to_string(ux) + ", " + std::to_string(uy) + ")\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << "words painted on backdrops that captions may cover:\n" << faults;
    EXPECT_GE(checked, 20) << "fewer captioned pages with pictures than the game has";
}

}  // namespace
