// Every screen shows whole in every window shape the game opens: each
// element of the generated front screens (menus, lobby, death screens), the
// camp pages and the talk screens lies inside the view of a 4:3 window (two
// units across, 1.5 high; a 5:4 window shows more above and below), and
// inside the wider view of the 16:10 mode once the wide modes' sideways
// nudges are applied; on the pages a frame runs round, inside the frame. And
// every talk line keeps inside its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/front_local.h"
#include "game/game_local.h"
#include "hud/dialogue_local.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "tests/front_screen_fixture.h"
#include "tests/test_generated_data.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "tools/gen/gen_front.h"
#include "world/codes.h"
#include "world/net_players.h"
#include "world/state_net.h"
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

// Elements outside on purpose: they enter or leave by moving, or fill the
// wide view's margins as a backdrop does.
const struct {
    int episode, scene, sprite;
} MEANT_OUTSIDE[] = {
    {0, 0, 2},                             // the pen slides in to the stamp
    {0, 1, 27},  {0, 1, 28},  {0, 1, 29},  // clouds of the sky the view glides down from
    {0, 4, 6},   {0, 4, 7},                // the sea, two halves across the wide view
    {0, 19, 3},                            // a cloud drifts in
    {0, 20, 2},  {0, 20, 3},               // the marcher and a cloud come in from the right
    {0, 32, 5},  {0, 32, 6},  {0, 32, 7},  // clouds and birds drift across
    {0, 32, 8},  {0, 32, 10}, {0, 32, 11}, {0, 32, 12},
};
bool Meant_Outside(int ep, int sc, int i) {
    for (const auto& m : MEANT_OUTSIDE)
        if (m.episode == ep && m.scene == sc && m.sprite == i) return true;
    return false;
}

// The screens checked: the front end's (but the HUD layout 0/3, which is
// no screen), the camp pages and every talk screen.
bool Checked(int ep, int sc) {
    if (ep == 0) return sc != 3;
    if (Talk_Type_Of(ep, sc) > 0) return true;
    const int camp_pages[] = {4, 7, 18, 24, 25, 26, 30, 31, 52, 54, 141, 170};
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
    // The elements of scene ep/sc that reach outside the view (or, with
    // frame, outside the frame), one per line; false when the scene is no
    // front screen.
    bool Outside(int ep, int sc, const View& v, std::string& out, bool frame = false) {
        if (!Checked(ep, sc)) return false;
        const std::string path = "scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc) + ".dat";
        if (!std::filesystem::exists(path) || !Load_Scene_Sprites(path.c_str())) return false;
        if (game_mode != game_mode_code::front) return false;
        episode = ep;
        scene = sc;
        screen_mode = v.screen_mode;
        if (v.screen_mode != 0) Run_skip_diff();
        std::ostringstream lines;
        const screen_box inside = frame ? page_frame::INSIDE : screen_box{-v.half_w, -v.half_h, v.half_w, v.half_h};
        // On a framed page the buttons (grab_switch) keep off every other
        // element, shown or kept for later (a bar, a piece bought later).
        for (int i = 0; frame && i < no_sprites; ++i)
            for (int j = i + 1; j < no_sprites; ++j) {
                const object &a = sprite[i], &b = sprite[j];
                if ((!a.grab_switch && !b.grab_switch) || Place_Holder(a) || Place_Holder(b) || Backdrop(a) ||
                    Backdrop(b))
                    continue;
                if (Box_Overlap(Box_Of(a.x, a.y, a.width, a.height), Box_Of(b.x, b.y, b.width, b.height)))
                    lines << "  " << ep << "/" << sc << " sprites " << i << " and " << j << " overlap\n";
            }
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (Place_Holder(o) || Backdrop(o) || Meant_Outside(ep, sc, i)) continue;
            if (Box_Inside(Box_Of(o.x, o.y, o.width, o.height), inside, SLACK)) continue;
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

// The network screens (the address, the lobby, the map choice, the result
// and the match settings) leave a margin at the window's sides: no button
// or row of buttons runs edge to edge in the narrowest view.
TEST_F(Screen_Bounds, TheNetworkScreensButtonsKeepClearOfTheWindowsSides) {
    constexpr float MARGIN = 0.05f;
    for (int sc : {22, 23, 24, 25, 26}) {
        const std::string path = "scene/episode0/scene" + std::to_string(sc) + ".dat";
        ASSERT_TRUE(Load_Scene_Sprites(path.c_str())) << path;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (Place_Holder(o) || o.type == frontend_kind::NON) continue;
            EXPECT_TRUE(o.x >= -1.0f + MARGIN - SLACK && o.x + o.width <= 1.0f - MARGIN + SLACK)
                << "0/" << sc << " sprite " << i << ": x " << o.x << ".." << o.x + o.width;
        }
    }
}

// The camp pages a frame runs round (the shop, album, medals, tent,
// statistics, tunnels, level-up): every button and picture, shown or kept
// hidden for later, lies inside the frame's line, and no button over
// anything else, in the narrow view and in the wide one where some move
// sideways.
TEST_F(Screen_Bounds, EveryElementOfAFramedPageLiesInsideItsFrame) {
    for (const View& v : VIEWS) {
        std::string outside;
        int pages = 0;
        for (int sc : page_frame::PAGES)
            if (Outside(1, sc, v, outside, true)) ++pages;
        EXPECT_EQ(pages, (int)(sizeof page_frame::PAGES / sizeof page_frame::PAGES[0]));
        EXPECT_EQ(outside, "") << "in the " << v.name << " view, across the frame:\n" << outside;
    }
}

}  // namespace

// ---- Talk lines inside their boxes --------------------------------------------------------
namespace {

struct Talk_Lines : scene_fixture::Played_Scene_Test {
    Talk_Lines() : Played_Scene_Test("scene/episode1/scene0.dat", "talk lines", 30000) {}
    void Loaded() override { next_scene = false; }
};

// The part of a talk box's last frame (the box at rest) filled dark, as
// fractions of the picture from its left and its bottom.
bool Box_Fill(int anim, screen_box& out) {
    generated::Picture p("data/talk/box.tga", true);
    auto lay = generated::Layout("data/talk/box");
    if (!p.ok || !lay || lay->anim_frames[anim] < 1) return false;
    const int cw = (int)lay->width, ch = (int)lay->height, columns = (int)p.t.width / cw;
    const int cell = lay->anims[anim][lay->anim_frames[anim] - 1];
    const int left = cell % columns * cw, bottom = (int)p.t.height - (cell / columns + 1) * ch;
    auto dark = [&](int x, int row) {
        const unsigned char* q = &p.t.imageData[((size_t)row * p.t.width + (size_t)x) * p.bytes_per_pixel()];
        return p.alpha(x, row) == 255 && q[0] + q[1] + q[2] < 3 * 90;
    };
    int x0 = cw, x1 = -1, y0 = ch, y1 = -1;
    for (int x = 0; x < cw; ++x)
        if (dark(left + x, bottom + ch / 2)) x0 = std::min(x0, x), x1 = std::max(x1, x);
    for (int y = 0; y < ch; ++y)
        if (dark(left + cw / 2, bottom + y)) y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < x0 || y1 < y0) return false;
    out = {(float)x0 / cw, (float)y0 / ch, (float)(x1 + 1) / cw, (float)(y1 + 1) / ch};
    return true;
}

// Every line of every conversation, with the longest name a hero may have
// and a five-digit number, keeps to the dark fill of its box as the talk
// screen places it.
TEST_F(Talk_Lines, EveryTalkLineKeepsInsideItsBox) {
    Load(1, 0);
    fade = 1.0f;
    for (int k = 0; k < 4000 && counter[0].alpha == 0.0f && counter[1].alpha == 0.0f; ++k) {
        Clock_Fake_Advance(5);
        Main_Tick_Body();
        next_scene = false;
    }
    ASSERT_TRUE(counter[0].alpha != 0.0f || counter[1].alpha != 0.0f) << "the talk never placed a line";
    const font placed[2] = {counter[0], counter[1]};
    screen_box fill[2];
    for (int side = 0; side < 2; ++side) {
        const object& box = sprite[side ? TALK_LOWER_BOX : TALK_UPPER_BOX];
        ASSERT_TRUE(Box_Fill(box.anim, fill[side])) << "no dark fill in the box picture";
        fill[side] = {box.x + fill[side].x0 * box.width, box.y + fill[side].y0 * box.height,
                      box.x + fill[side].x1 * box.width, box.y + fill[side].y1 * box.height};
    }
    std::snprintf(player_name, sizeof player_name, "WWWWWWW");
    int checked = 0;
    for (int r = 0; r < TALK_TEXT_COUNT; ++r) {
        const talk_text& row = TALK_TEXTS[r];
        const int side = row.lower ? 1 : 0;
        font f = placed[side];
        Print_Line(f.word, sizeof f.word, row.line, 99999);
        text_bounds tb;
        if (!Text_Bounds(side, f, tb)) continue;
        ++checked;
        const screen_box& b = fill[side];
        EXPECT_TRUE(Box_Inside(tb.Box(), b, 0.0f)) << "talk " << row.type << " branch " << row.branch << " \"" << row.line << "\": x "
                            << tb.x0 << ".." << tb.x1 << ", y " << tb.y0 << ".." << tb.y1 << " in a fill of x " << b.x0
                            << ".." << b.x1 << ", y " << b.y0 << ".." << b.y1;
    }
    EXPECT_GT(checked, 300) << "fewer talk lines than the conversations have";
}

}  // namespace

// ---- The deathmatch scoreboard --------------------------------------------------------------
namespace {

struct Scoreboard_Panel : scene_fixture::Played_Scene_Test {
    Scoreboard_Panel() : Played_Scene_Test("scene/episode3/scene52.dat", "scoreboard", 30000) {}
};

// In a network game the buddy's panel carries the scoreboard: its four
// lines, one a player, lie on the panel in each window shape.
TEST_F(Scoreboard_Panel, TheFourLinesLieOnThePanel) {
    for (const front_screen::Window_Shape& v : front_screen::SHAPES) {
        test_support::Reset_Game_State();
        front_screen::Use(v);
        dm_game = net_role::NET_HOST;
        NET_PLAYER = 1;
        for (int n = 1; n <= MAX_PLAYERS; ++n) {
            Player_Active(n) = true;
            Player_Kills(n) = 10 * n + 5;
        }
        Load(3, Deathmatch_Scene(0));
        ASSERT_EQ(game_mode, game_mode_code::walk);
        fade = 1.0f;
        Clock_Fake_Advance(5);
        Main_Tick_Body();
        const object& panel = hud[hud_index::HUD_PANEL_BUDDY];
        ASSERT_EQ(panel.alpha, 1.0f) << v.name;
        const font& board = counter[7];
        text_bounds tb;
        ASSERT_TRUE(Text_Bounds(7, board, tb)) << v.name << " no scoreboard";
        EXPECT_EQ(tb.lines, 5) << board.word;  // four lines, each ended by a break
        EXPECT_TRUE(Box_Inside(tb.Box(), Box_Of(panel.x, panel.y, panel.width, panel.height)))
            << v.name << ": lines " << tb.y0 << ".." << tb.y1 << " on a panel " << panel.y << ".."
            << panel.y + panel.height;
    }
}

}  // namespace

// ---- Dialogs -------------------------------------------------------------------------------
namespace {

struct Dialog_Bounds : front_screen::Test {
    Dialog_Bounds() : Test("dialog bounds") {}
    // The pointer on the middle of sprite i's hover box, then a click there.
    void Click(int i) {
        Point(sprite[i].w + sprite[i].box_width / 2, sprite[i].z + sprite[i].box_height / 2);
        Run_Ticks(2);
        mouseleft = true;
        Run_Ticks(1);
        Point(-5, -5);
        Run_Ticks(2);
    }
    // What of the open dialog lies outside its panel (or the panel outside
    // the view), one per line.
    static std::string Outside_Panel(const std::string& what) {
        using namespace hud_index;
        const object& panel = hud[HUD_MESSAGE];
        if (panel.alpha == 0.0f) return "  " + what + ": no panel open\n";
        const screen_box p = Box_Of(panel.x, panel.y, panel.width, panel.height);
        const screen_box view = {-zoom_factor, -zoom_factor * sc_ratio, zoom_factor, zoom_factor * sc_ratio};
        std::ostringstream lines;
        if (!Box_Inside(p, view)) lines << "  " << what << ": the panel runs off the window\n";
        const struct {
            int index;
            const char* name;
        } parts[] = {{HUD_OK, "OK"}, {HUD_CANCEL, "Cancel"}, {HUD_SFX_SLIDER, "effects slider"},
                     {HUD_MUSIC_SLIDER, "music slider"}};
        int shown = 0;
        for (const auto& part : parts) {
            const object& o = hud[part.index];
            if (o.alpha == 0.0f) continue;
            ++shown;
            const screen_box drawn = Box_Of(o.x, o.y, o.width, o.height);
            const screen_box hover = Box_Of(o.w, o.z, o.box_width, o.box_height);
            if (!Box_Inside(drawn, p, SLACK) || !Box_Inside(hover, p, SLACK))
                lines << "  " << what << ": " << part.name << " at x " << drawn.x0 << ".." << drawn.x1 << ", y "
                      << drawn.y0 << ".." << drawn.y1 << " (answering at y " << hover.y0 << ".." << hover.y1
                      << ") on a panel of x " << p.x0 << ".." << p.x1 << ", y " << p.y0 << ".." << p.y1 << "\n";
        }
        const object &ok = hud[HUD_OK], &cancel = hud[HUD_CANCEL];
        if (ok.alpha != 0.0f && cancel.alpha != 0.0f &&
            Box_Overlap(Box_Of(ok.x, ok.y, ok.width, ok.height), Box_Of(cancel.x, cancel.y, cancel.width, cancel.height)))
            lines << "  " << what << ": OK and Cancel overlap\n";
        if (shown == 0) lines << "  " << what << ": no buttons\n";
        return lines.str();
    }
    // The open dialog's words hidden behind its buttons: the pixels of the
    // panel's picture (the sheet cell it shows, in scene (episode, scene)'s
    // texture list) whose middle lies under OK or Cancel and that are not
    // the picture's paper, its most common colour. One line per button.
    static std::string Ink_Under_Buttons(const std::string& what, int episode, int scene) {
        using namespace hud_index;
        const object& panel = hud[HUD_MESSAGE];
        if (panel.alpha == 0.0f) return "";
        std::unique_ptr<texture_list> list(new texture_list{});
        const std::string txd = "scene/episode" + std::to_string(episode) + "/scene" + std::to_string(scene) + ".txd";
        sheet_cell c{};
        if (!Read_Texture_List(txd.c_str(), list.get()) || panel.id < 0 || panel.id >= list->count ||
            panel.fx_id < 0 || panel.fx_id >= MAX_LAYOUTS || !Sheet_Cell(a_texture[panel.fx_id], panel.frame, c))
            return "  " + what + ": no picture for the panel\n";
        generated::Picture pic(std::string(list->name[panel.id]) + ".tga", true);
        if (!pic.ok) return "  " + what + ": " + list->name[panel.id] + ".tga unreadable\n";
        const int cw = (int)pic.t.width / c.per_row, ch = (int)pic.t.height / c.rows, bpp = pic.bytes_per_pixel();
        // Pixel (x, y) of the cell, y from its top; file rows run bottom first.
        auto colour = [&](int x, int y) {
            const size_t row = pic.t.height - 1 - (size_t)(c.row * ch + y), col = (size_t)(c.column * cw + x);
            const unsigned char* q = &pic.t.imageData[(row * pic.t.width + col) * (size_t)bpp];
            return (unsigned)q[0] << 16 | (unsigned)q[1] << 8 | q[2];
        };
        std::map<unsigned, int> counts;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) ++counts[colour(x, y)];
        const unsigned paper =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        std::ostringstream lines;
        for (const auto& part : {std::make_pair(HUD_OK, "OK"), std::make_pair(HUD_CANCEL, "Cancel")}) {
            const object& b = hud[part.first];
            if (b.alpha == 0.0f) continue;
            const screen_box drawn = Box_Of(b.x, b.y, b.width, b.height);
            int ink = 0, top = ch, bottom = -1;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const float wx = panel.x + (x + 0.5f) / cw * panel.width;
                    const float wy = panel.y + panel.height - (y + 0.5f) / ch * panel.height;
                    if (wx <= drawn.x0 || wx >= drawn.x1 || wy <= drawn.y0 || wy >= drawn.y1) continue;
                    if (colour(x, y) == paper) continue;
                    ++ink;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            if (ink > 0)
                lines << "  " << what << ": " << ink << " pixels of words behind " << part.second << " (picture rows "
                      << top << ".." << bottom << " of " << ch << ")\n";
        }
        return lines.str();
    }
};

// Every dialog the screens open, in every window shape: the shop's and the
// armourer's questions (buy, and too little gold) and the front end's
// boxes (deleting a save, the options with their sliders, the network
// boxes, the host gone): OK, Cancel and the sliders lie on the panel,
// where they are drawn and where they answer the pointer, and no word of
// the panel's picture lies behind OK or Cancel.
TEST_F(Dialog_Bounds, EveryDialogsButtonsLieInsideItsPanel) {
    constexpr int FIRST_ROW = 7;  // the shop list's first row button
    std::string outside;
    for (const front_screen::Window_Shape& v : front_screen::SHAPES) {
        front_screen::Use(v);
        for (int gold : {1200, 0}) {
            player_inv[0] = 0;
            if (gold) {
                ASSERT_TRUE(Calculate_Item(gold, item_kind::ITEM_GOLD, -1, 0, 0));
            }
            Load(1, 7);
            fade = 1.0f;
            Run_Ticks(20);
            Click(FIRST_ROW);
            const std::string what = std::string(v.name) + " shop, " + (gold ? "buy" : "too little gold");
            outside += Outside_Panel(what) + Ink_Under_Buttons(what, 1, 7);
        }
        const struct {
            int episode, scene;
            message_box_kind kind;
            const char* name;
        } boxes[] = {{0, 2, BOX_DELETE, "delete a save"},
                     {0, 2, BOX_OPTIONS, "options"},
                     {0, 22, BOX_NETWORK, "network"},
                     {0, 22, BOX_JOINING, "joining"},
                     {0, 22, BOX_HOST_LEFT, "host left"},
                     {0, 22, BOX_PORT_TAKEN, "port taken"},
                     {0, 22, BOX_NO_ADDRESS, "no such address"},
                     {0, 22, BOX_NO_PORT, "no network port"},
                     {0, 22, BOX_NO_RIGHT, "port not allowed"}};
        for (const auto& b : boxes) {
            Load(b.episode, b.scene);
            fade = 1.0f;
            Run_Ticks(20);
            Open_Message_Box(b.kind);
            Run_Ticks(2);
            const std::string what = std::string(v.name) + " " + b.name;
            outside += Outside_Panel(what) + Ink_Under_Buttons(what, b.episode, b.scene);
        }
    }
    EXPECT_EQ(outside, "") << "dialog parts off their panels, or words behind their buttons:\n" << outside;
}

}  // namespace
