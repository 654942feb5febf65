// Frames drawn by the real passes into a Mesa context and read back: a small
// fixture scene whose tiles, sprites, HUD, text and radar have known colours
// at known places.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "tests/render_fixture.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using render_fixture::Make_Texture;
using render_fixture::rgb;

constexpr int PICTURE_W = 1024, PICTURE_H = 768;

// Texture slots of the fixture.
enum : int {
    SLOT_GLYPHS = 0,
    SLOT_UNIT_SHEET = 3,
    SLOT_CYAN = 4,
    SLOT_ORANGE = 5,
    SLOT_MAGENTA = 6,
    SLOT_YELLOW = 7,
    SLOT_GREY = 8,
    SLOT_WHITE = 9,
    SLOT_TILES0 = 10,
    SLOT_TILES1 = 11,
    SLOT_COUNT = 12,
};

unsigned fixture_names[SLOT_COUNT];

rgb Glyph_Colour(int column, int row) { return {column * 16 + 8, row * 16 + 8, 200}; }
rgb Tile_Colour(int tile, int sheet) { return {(tile % 16) * 16 + 8, (tile / 16) * 8 + 4, sheet ? 230 : 90}; }
const rgb RED{255, 0, 0}, BLUE{0, 0, 255}, GREEN{0, 255, 0}, CYAN{0, 255, 255}, ORANGE{255, 128, 0},
    MAGENTA{255, 0, 255}, YELLOW{255, 255, 0}, GREY{60, 60, 60};

bool Make_Fixture_Textures() {
    auto solid = [](rgb c) { return [c](int, int) { return c; }; };
    fixture_names[SLOT_GLYPHS] = Make_Texture(256, 256, [](int x, int y) { return Glyph_Colour(x / 16, y / 16); });
    // Two cells side by side; in each the left half and the right half differ,
    // so a mirrored cell shows its halves swapped.
    fixture_names[SLOT_UNIT_SHEET] = Make_Texture(64, 32, [](int x, int) {
        int in_cell = x % 32;
        if (x < 32) return in_cell < 16 ? RED : BLUE;
        return in_cell < 16 ? GREEN : GREEN;
    });
    fixture_names[SLOT_CYAN] = Make_Texture(8, 8, solid(CYAN));
    fixture_names[SLOT_ORANGE] = Make_Texture(8, 8, solid(ORANGE));
    fixture_names[SLOT_MAGENTA] = Make_Texture(8, 8, solid(MAGENTA));
    fixture_names[SLOT_YELLOW] = Make_Texture(8, 8, solid(YELLOW));
    fixture_names[SLOT_GREY] = Make_Texture(8, 8, solid(GREY));
    fixture_names[SLOT_WHITE] = Make_Texture(8, 8, solid(rgb{255, 255, 255}));
    for (int sheet = 0; sheet < 2; ++sheet)
        fixture_names[SLOT_TILES0 + sheet] = Make_Texture(
            256, 512, [sheet](int x, int y) { return Tile_Colour((y / 16) * 16 + x / 16, sheet); });
    return glGetError() == GL_NO_ERROR;
}

// Map cell of a world point with the fixture's map origin.
int Picture_Cell(float x, float y) {
    int c = (int)((x + map_startX) * 10), r = (int)((y + map_startY) * 10);
    return r * MAP_HEIGHT + c;
}

class RenderPictures : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock{1000};
    static void SetUpTestSuite() {
        if (!render_fixture::Open_Window("render test", PICTURE_W, PICTURE_H, 1.0f, nullptr)) return;
        window_ready = Make_Fixture_Textures();
    }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(window_ready) << "no 1024x768 OpenGL window";
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        Reset_State();
        Build_Scene();
    }
    void TearDown() override {
        Free_Objects();
        texID = nullptr;
        numsubmtls = 0;
        test_support::Reset_Game_State();
    }

    // The scene built again on a fresh game state, the background to be rebuilt.
    void Fresh_Scene() {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        Reset_State();
        Build_Scene();
        render_bg = 0.0f;
    }

    void Reset_State() {
        texID = fixture_names;
        numsubmtls = SLOT_COUNT;
        game_mode = 3;
        episode = 1, scene = 1;
        radar_on = true;
    }

    object& Sprite_At(float x, float y, float w, float h, int slot, int priority) {
        object& o = sprite[no_sprites++];
        o.x = x, o.y = y, o.width = w, o.height = h;
        o.id = slot;
        o.fx_id = -1;
        o.priority = priority;
        o.alpha = 1.0f;
        o.light = 1.0f;
        o.type = object_kind::OBJ;
        o.sector_action = -1;
        const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        std::memcpy(o.u, u, sizeof u);
        std::memcpy(o.v, v, sizeof v);
        return o;
    }

    void Build_Scene() {
        for (int i = 0; i < MAP_TILES; ++i) tiles[i] = 17, map_set[i] = false;
        tiles[Picture_Cell(-0.85f, 0.55f)] = 35;
        tiles[Picture_Cell(-0.75f, 0.55f)] = 5;
        map_set[Picture_Cell(-0.75f, 0.55f)] = true;
        tiles[Picture_Cell(-0.65f, 0.55f)] = 480;  // water alternates with 481

        texture_fx[SLOT_UNIT_SHEET] = 3;
        animation_fx[SLOT_UNIT_SHEET] = 0;
        a_texture[0].frames = 2;
        a_texture[0].column = 1;

        Sprite_At(0.2f, 0.2f, 0.2f, 0.2f, SLOT_ORANGE, 4);  // 0: behind
        Sprite_At(0.3f, 0.3f, 0.2f, 0.2f, SLOT_CYAN, 1);    // 1: in front, overlapping 0
        // 2: the texture of 0 again, over 1: it must not be drawn with 0.
        Sprite_At(0.42f, 0.42f, 0.1f, 0.1f, SLOT_ORANGE, 0);
        for (int k = 0; k < 2; ++k) {                        // 3, 4: units facing left, right
            object& u = Sprite_At(-0.6f + 0.3f * k, -0.2f, 0.2f, 0.2f, SLOT_UNIT_SHEET, 2);
            u.type = object_kind::UNT;
            u.fx_id = 0;
            u.frame = 0;
            u.anim_state = 2;
            u.angle = k == 0 ? 3.0f : 0.0f;
        }
        Sprite_At(0.0f, -0.6f, 0.1f, 0.1f, SLOT_ORANGE, 2).alpha = 0.0f;    // 5: not drawn
        Sprite_At(0.1f, -0.6f, 0.1f, 0.1f, SLOT_ORANGE, 2).mouseover = true;  // 6: hidden
        object& flashing = Sprite_At(0.6f, 0.2f, 0.2f, 0.2f, SLOT_UNIT_SHEET, 3);  // 7: hit flash
        flashing.fx_id = 0;
        flashing.frame = 1;
        flashing.flash_target = true;
        // 8, 9: units off screen for the radar only.
        const float far[2][2] = {{-5.0f, -5.0f}, {5.0f, 5.0f}};
        for (int k = 0; k < 2; ++k) {
            object& u = Sprite_At(far[k][0], far[k][1], 0.1f, 0.1f, SLOT_CYAN, 2);
            u.type = object_kind::UNT;
            u.anim_state = 2;
            u.w = far[k][0], u.z = far[k][1], u.box_width = u.box_height = 0.1f;
            u.linked_sprite = k == 0 ? 1 : 0;
            u.score = 10;
            u.status = unit_status::STATUS_IDLE;
            u.on_screen = true;
            player_list[player_counter++] = no_sprites - 1;
        }

        object& fx = Fx[no_fx++];  // an effect in front of the tiles
        fx.x = 0.6f, fx.y = -0.5f, fx.width = fx.height = 0.1f;
        fx.id = SLOT_MAGENTA, fx.alpha = 1.0f, fx.light = 1.0f, fx.priority = 0, fx.type = 15;
        const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        std::memcpy(fx.u, u, sizeof u);
        std::memcpy(fx.v, v, sizeof v);

        hud_no_sprites = 6;
        auto panel = [&](int j, float x, float y, float w, float h, int slot, int priority) {
            object& o = hud[j];
            o.x = x, o.y = y, o.width = w, o.height = h;
            o.id = slot, o.fx_id = -1, o.alpha = 1.0f, o.light = 1.0f, o.priority = priority;
            std::memcpy(o.u, u, sizeof u);
            std::memcpy(o.v, v, sizeof v);
        };
        panel(3, -0.95f, -0.7f, 0.3f, 0.3f, SLOT_GREY, 3);  // radar frame
        panel(5, 0.7f, 0.5f, 0.2f, 0.2f, SLOT_YELLOW, 2);
        panel(1, 0.0f, 0.6f, 0.05f, 0.05f, SLOT_WHITE, 0);  // the cursor

        font& f = counter[3];
        f.x = -0.5f, f.y = 0.6f, f.width = 0.02f, f.height = 0.05f, f.alpha = 1.0f, f.id = SLOT_GLYPHS;
        std::strcpy(f.word, "AB");
    }

    void Draw_Frame() {
        DrawGLScene(false);
        DrawGLScene(false);
        Read();
    }
    void Read() { shot.Read(PICTURE_W, PICTURE_H); }
    // Colour at a world point (the screen passes share the mapping here, the
    // camera being at the origin).
    rgb At(float x, float y) const {
        int px = (int)((x + camX + zoom_factor) / (2 * zoom_factor) * PICTURE_W);
        int py = (int)((y + camY + zoom_factor * sc_ratio) / (2 * zoom_factor * sc_ratio) * PICTURE_H);
        return shot.At(px, py);
    }
    static void Expect_Near(rgb got, rgb want, const char* what, int tolerance = 3) {
        EXPECT_TRUE(std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                    std::abs(got.b - want.b) <= tolerance)
            << what << ": got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
            << want.g << "," << want.b << ")";
    }
    static bool window_ready;
    render_fixture::frame shot;
};
bool RenderPictures::window_ready = false;

TEST_F(RenderPictures, FixtureSceneLandsWhereItShould) {
    Draw_Frame();
    shot.Save_Tga(std::string(KESTROVE_RUNDIR) + "/../render_fixture_frame.tga");
    EXPECT_EQ(double_main_code, 1);
    EXPECT_EQ(render_sequence, 0);

    // Tiles.
    Expect_Near(At(0.15f, 0.65f), Tile_Colour(17, 0), "background tile");
    Expect_Near(At(-0.85f, 0.55f), Tile_Colour(35, 0), "tile 35");
    Expect_Near(At(-0.75f, 0.55f), Tile_Colour(5, 1), "tile 5 of the second sheet");
    Expect_Near(At(-0.65f, 0.55f), Tile_Colour(481, 0), "water on the first rebuild");
    // Layers: the front sprite covers the one behind where they overlap.
    Expect_Near(At(0.25f, 0.25f), ORANGE, "sprite behind");
    Expect_Near(At(0.35f, 0.35f), CYAN, "overlap shows the front sprite");
    Expect_Near(At(0.45f, 0.35f), CYAN, "sprite in front");
    Expect_Near(At(0.47f, 0.47f), ORANGE, "the front sprite's own cover");
    // A unit facing left is drawn as the sheet has it, one facing right mirrored.
    Expect_Near(At(-0.55f, -0.1f), RED, "left half, facing left");
    Expect_Near(At(-0.45f, -0.1f), BLUE, "right half, facing left");
    Expect_Near(At(-0.25f, -0.1f), BLUE, "left half, facing right");
    Expect_Near(At(-0.15f, -0.1f), RED, "right half, facing right");
    // Hidden objects leave the tiles showing.
    Expect_Near(At(0.05f, -0.55f), Tile_Colour(17, 0), "alpha 0 sprite");
    Expect_Near(At(0.15f, -0.55f), Tile_Colour(17, 0), "hidden sprite");
    // A hit flash draws the picture's negative.
    Expect_Near(At(0.7f, 0.3f), MAGENTA, "hit flash of a green cell");
    Expect_Near(At(0.65f, -0.45f), MAGENTA, "effect");
    // Screen space: HUD panel, radar frame and the radar dots on it.
    Expect_Near(At(0.8f, 0.6f), YELLOW, "HUD panel");
    Expect_Near(At(-0.75f, -0.6f), GREY, "radar frame");
    Expect_Near(At(-0.9f, -0.65f), rgb{153, 51, 51}, "enemy dot");
    Expect_Near(At(-0.7f, -0.45f), rgb{51, 102, 51}, "friendly dot");
    Expect_Near(At(0.025f, 0.625f), rgb{255, 255, 255}, "cursor");

    // Text slot 3 "AB": each glyph cell centred at (x + pen - width/2, y),
    // the pen advancing 1.8 widths plus 0.005; A and B sit in row 7.
    const float advance = 1.8f * 0.02f + 0.005f;
    Expect_Near(At(-0.51f, 0.6f), Glyph_Colour(0, 7), "glyph A");
    Expect_Near(At(-0.51f + advance, 0.6f), Glyph_Colour(1, 7), "glyph B");
    Expect_Near(At(-0.51f + 2 * advance, 0.6f), Tile_Colour(17, 0), "nothing after the text");
    Expect_Near(At(-0.51f, 0.6f + 0.07f), Tile_Colour(17, 0), "nothing above the glyph");
}

TEST_F(RenderPictures, BackgroundRebuildAlternatesWater) {
    Draw_Frame();
    Expect_Near(At(-0.65f, 0.55f), Tile_Colour(481, 0), "first rebuild");
    Clock_Fake_Advance(100);
    Draw_Frame();  // within 400 ms: the same list is replayed
    Expect_Near(At(-0.65f, 0.55f), Tile_Colour(481, 0), "replayed");
    Clock_Fake_Advance(400);
    Draw_Frame();
    Expect_Near(At(-0.65f, 0.55f), Tile_Colour(480, 0), "second rebuild");
}

TEST_F(RenderPictures, MessageBoxDimsHudAndHidesTextAndRadar) {
    quit_active = true;
    Draw_Frame();
    Expect_Near(At(0.8f, 0.6f), rgb{128, 128, 0}, "dimmed HUD panel");
    Expect_Near(At(-0.9f, -0.65f), rgb{30, 30, 30}, "no radar dot on the dimmed frame");
    Expect_Near(At(0.35f, 0.35f), rgb{0, 128, 128}, "dimmed sprite");
    Expect_Near(At(0.15f, 0.65f), rgb{(17 % 16) * 8 + 4, 6, 45}, "dimmed tile", 4);
    // No glyph: the dimmed tile shows where the text would be.
    Expect_Near(At(-0.51f, 0.6f), rgb{(17 % 16) * 8 + 4, 6, 45}, "no text", 4);
}

TEST_F(RenderPictures, FlashShowsOnlyItsColourAndTheTopObjects) {
    red_swipe = true;
    swipe_color = 3;
    Draw_Frame();
    Expect_Near(At(0.35f, 0.35f), rgb{0, 204, 0}, "flash over a sprite");
    Expect_Near(At(0.8f, 0.6f), rgb{0, 204, 0}, "flash over the HUD");
    Expect_Near(At(0.025f, 0.625f), rgb{255, 255, 255}, "cursor over the flash");
}

TEST_F(RenderPictures, LoadingScreenDrawsBothHalvesInOneCall) {
    DrawGLScene(true);
    Read();
    EXPECT_EQ(render_sequence, 1);
    EXPECT_EQ(double_main_code, 0);
    Expect_Near(At(0.15f, 0.65f), Tile_Colour(17, 0), "background");
    Expect_Near(At(0.45f, 0.35f), CYAN, "sprite");
    Expect_Near(At(0.8f, 0.6f), YELLOW, "HUD");
    Expect_Near(At(-0.9f, -0.65f), rgb{153, 51, 51}, "radar");
}

namespace {
std::vector<render_fixture::frame> presented;
void Keep_Presented() {
    presented.emplace_back();
    presented.back().Read(PICTURE_W, PICTURE_H);
}
}  // namespace

TEST_F(RenderPictures, SceneChangeShowsBlackWhileItLoads) {
    DrawGLScene(true);  // the scene being left is in the buffer
    presented.clear();
    Platform_Set_Swap_Hook(Keep_Presented);
    Present_Black_Frame();
    Platform_Set_Swap_Hook(nullptr);
    ASSERT_EQ(presented.size(), 1u) << "one frame is presented";
    size_t lit = 0;
    for (unsigned char c : presented[0].rgb_rows) lit += c != 0;
    EXPECT_EQ(lit, 0u) << "the screen shows black during the load";
}

TEST_F(RenderPictures, LightCapsTheSprite) {
    // Night outdoors without a lamp: the frame refills the light map with the
    // 0.4 floor around the view, and sprites and effects take it.
    Light_Level = 20.0f;
    std::memset(map_light, 100, sizeof map_light);
    Draw_Frame();
    Expect_Near(At(0.45f, 0.35f), rgb{0, 102, 102}, "sprite at the night floor");
    Expect_Near(At(0.65f, -0.45f), rgb{102, 0, 102}, "effect at the night floor");
}

TEST_F(RenderPictures, NetworkPlayRebuildsSoonerWhenTheViewLeavesThePlayer) {
    object& p = Sprite_At(0.0f, 0.0f, 0.1f, 0.1f, SLOT_CYAN, 2);
    ply_id = no_sprites - 1;
    dm_game = 1;
    int now = TimerNow();
    DrawGLScene(false);
    EXPECT_FLOAT_EQ(render_bg, (float)(now + 400));  // the view is on the player
    p.x = 1.5f;  // more than a unit away
    render_bg = 0.0f;
    render_sequence = 0;
    DrawGLScene(false);
    EXPECT_FLOAT_EQ(render_bg, (float)(now + 50));
    dm_game = 0;
    render_bg = 0.0f;
    render_sequence = 0;
    DrawGLScene(false);
    EXPECT_FLOAT_EQ(render_bg, (float)(now + 400));
    // The second half never rebuilds.
    render_bg = 0.0f;
    render_sequence = 1;
    DrawGLScene(false);
    EXPECT_FLOAT_EQ(render_bg, 0.0f);
}

// ---- Frames compared with the one on screen -------------------------------------

namespace {
int presents_seen = 0;
void Count_Present() { ++presents_seen; }

bool Same_Pixels(const render_fixture::frame& a, const render_fixture::frame& b) {
    return a.rgb_rows == b.rgb_rows;
}
}  // namespace

TEST_F(RenderPictures, AnEqualFrameIsNeitherDrawnNorPresented) {
    Draw_Frame();
    Present_Frame();
    presents_seen = 0;
    Platform_Set_Swap_Hook(Count_Present);
    Draw_Frame();
    EXPECT_EQ(DL_Last_Damage().kind, dl_damage::SAME);
    Present_Frame();
    EXPECT_EQ(presents_seen, 0) << "nothing new to show";
    // Something else presenting (a load's black frame) makes the next frame whole.
    Present_Black_Frame();
    presents_seen = 0;
    Draw_Frame();
    EXPECT_EQ(DL_Last_Damage().kind, dl_damage::WHOLE);
    Present_Frame();
    EXPECT_EQ(presents_seen, 1);
    Platform_Set_Swap_Hook(nullptr);
    Expect_Near(At(0.45f, 0.35f), CYAN, "the scene, not the black frame");
}

// Every input of the drawing reaches the comparison: a change to any of them
// draws again.
TEST_F(RenderPictures, EveryDrawInputMakesTheFrameDifferent) {
    struct input {
        const char* what;
        void (*change)();
    };
    const input inputs[] = {
        {"camera", [] { camX += 0.01f; }},
        {"animation cell", [] { sprite[3].frame = 1; }},
        {"sprite alpha", [] { sprite[1].alpha = 0.5f; }},
        {"sprite moved", [] { sprite[1].x += 0.003f; }},
        {"fade", [] { fade = 0.9f; }},
        {"light", [] {
             Light_Level = 20.0f;
             std::memset(map_light, 50, sizeof map_light);
         }},
        {"text", [] { counter[3].word[1] = 'C'; }},
        {"text alpha", [] { counter[3].alpha = 0.5f; }},
        {"HUD panel", [] { hud[5].y += 0.01f; }},
        {"cursor", [] { hud[1].x += 0.01f; }},
        {"flash", [] {
             red_swipe = true;
             swipe_color = 1;
         }},
        {"tiles", [] {
             tiles[Picture_Cell(0.15f, 0.65f)] = 18;
             render_bg = 0.0f;
         }},
    };
    for (const input& in : inputs) {
        ASSERT_NO_FATAL_FAILURE(Fresh_Scene());
        Draw_Frame();
        Draw_Frame();
        ASSERT_EQ(DL_Last_Damage().kind, dl_damage::SAME) << in.what << ": the scene alone stays put";
        in.change();
        Draw_Frame();
        EXPECT_NE(DL_Last_Damage().kind, dl_damage::SAME) << in.what;
        Free_Objects();
    }
}

// Drawing only the changed rectangle over the previous frame gives the
// picture a whole frame gives.
TEST_F(RenderPictures, APartFrameMatchesAWholeOne) {
    if (!Platform_Can_Present_Rect()) GTEST_SKIP() << "this GL cannot present a rectangle";
    Draw_Frame();
    Present_Frame();
    sprite[1].x += 0.05f;           // the cyan sprite moves over the orange one
    sprite[3].frame = 1;            // a unit shows its next cell
    counter[3].word[0] = 'B';       // the text changes
    Draw_Frame();
    dl_damage d = DL_Last_Damage();
    ASSERT_EQ(d.kind, dl_damage::PART);
    EXPECT_LT((d.rect[2] - d.rect[0]) * (d.rect[3] - d.rect[1]), PICTURE_W * PICTURE_H / 2.0f) << "a part of the screen";
    render_fixture::frame part = shot;
    DL_Forget_Screen();
    Draw_Frame();
    ASSERT_EQ(DL_Last_Damage().kind, dl_damage::WHOLE);
    EXPECT_TRUE(Same_Pixels(part, shot)) << "the part frame differs from the whole one";
    Expect_Near(At(0.52f, 0.35f), CYAN, "the moved sprite");
    Expect_Near(At(0.27f, 0.25f), ORANGE, "what it left uncovered");
}

// Changes apart from each other are drawn as rectangles of their own, an op
// that comes or goes marks only its own pixels, and the picture is always
// the one a whole frame gives.
TEST_F(RenderPictures, SeparateChangesAreDrawnInSeparateRectangles) {
    if (!Platform_Can_Present_Rect()) GTEST_SKIP() << "this GL cannot present a rectangle";
    struct change_case {
        const char* what;
        void (*change)();
        int min_rects;
        long long max_area;  // pixels drawn at most
    };
    // A 0.1 square is about 53 x 53 pixels here, a 0.2 one 104 x 104.
    const change_case cases[] = {
        {"a unit's cell and an effect far apart", [] {
             sprite[3].frame = 1;
             Fx[0].x += 0.02f;
         }, 2, 104 * 104 + 64 * 53 + 64 * 64},
        {"an effect gone and the cursor moved", [] {
             no_fx = 0;
             hud[1].x += 0.01f;
         }, 2, 53 * 53 + 36 * 28 + 64 * 64},
        {"a sprite shown and a unit's cell", [] {
             sprite[5].alpha = 1.0f;
             sprite[3].frame = 1;
         }, 2, 104 * 104 + 53 * 53 + 64 * 64},
        {"two sprites overlapping", [] {
             sprite[0].x += 0.01f;
             sprite[1].x += 0.01f;
         }, 1, 160 * 160},  // the two 0.2 squares 0.1 apart, moved, as one
    };
    for (const change_case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Fresh_Scene());
        DL_Forget_Screen();
        Draw_Frame();
        Present_Frame();
        c.change();
        Draw_Frame();
        dl_damage d = DL_Last_Damage();
        ASSERT_EQ(d.kind, dl_damage::PART) << c.what;
        EXPECT_GE(d.rects, c.min_rects) << c.what;
        long long area = 0;
        for (int i = 0; i < d.rects; ++i) {
            const int* r = d.part[i];
            area += (long long)(r[2] - r[0]) * (r[3] - r[1]);
            for (int j = 0; j < i; ++j) {
                const int* o = d.part[j];
                bool apart = r[2] <= o[0] || o[2] <= r[0] || r[3] <= o[1] || o[3] <= r[1];
                EXPECT_TRUE(apart) << c.what << ": rectangles " << j << " and " << i << " share pixels";
            }
        }
        EXPECT_LE(area, c.max_area) << c.what;
        render_fixture::frame part = shot;
        Present_Frame();
        DL_Forget_Screen();
        Draw_Frame();
        ASSERT_EQ(DL_Last_Damage().kind, dl_damage::WHOLE) << c.what;
        EXPECT_TRUE(Same_Pixels(part, shot)) << c.what << ": the part frame differs from the whole one";
        Free_Objects();
    }
}

// ---- The log of what moved ---------------------------------------------------------

// One line of the log: the frame, "whole", or each owner's box where it was
// and where it is (image pixels, top row 0).
struct moves_line {
    long long frame = -1;
    bool whole = false;
    struct item {
        std::string owner, when;
        int x0, y0, x1, y1;
    };
    std::vector<item> items;
    bool Names(const std::string& owner, const std::string& when) const {
        for (const item& i : items)
            if (i.owner == owner && i.when == when) return true;
        return false;
    }
    bool Covers(int x, int y) const {
        for (const item& i : items)
            if (x >= i.x0 && x < i.x1 && y >= i.y0 && y < i.y1) return true;
        return false;
    }
};

moves_line Last_Moves_Line(const std::string& path) {
    std::ifstream in(path);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    moves_line m;
    std::istringstream words(last);
    if (!(words >> m.frame)) return m;
    std::string w;
    while (words >> w) {
        if (w == "whole") {
            m.whole = true;
            continue;
        }
        moves_line::item i;
        i.owner = w;
        words >> i.when >> i.x0 >> i.y0 >> i.x1 >> i.y1;
        m.items.push_back(i);
    }
    return m;
}

// The log names who drew every pixel that changed: each change of a frame
// (a sprite, an effect, a HUD object, a text slot, the pointer, a caption)
// is logged under its owner, where it was and where it is, and no pixel
// differs from the frame before outside the logged boxes. A frame drawn
// without a comparison (the view moved, a black frame shown between) says
// so. The end-to-end tests leave out only what the log names.
TEST_F(RenderPictures, TheLogOfWhatMovedNamesWhoDrewEveryChangedPixel) {
    if (!Platform_Can_Present_Rect()) GTEST_SKIP() << "this GL cannot present a rectangle";
    scene_fixture::Temp_Dir dir;
    const std::string log = dir / "moves";
    Frame_Stats_Open((dir / "state").c_str());
    Frame_Moves_Open(log.c_str());
    struct change_case {
        const char* what;
        void (*change)();
        const char* owner;  // the owner the log must name; null: the frame is whole
        bool was, now;      // it names where the owner was, where it is
    };
    const change_case cases[] = {
        {"a sprite moved", [] { sprite[1].x += 0.05f; }, "s1", true, true},
        {"a unit's next cell", [] { sprite[3].frame = 1; }, "s3", true, true},
        {"a sprite hidden", [] { sprite[0].alpha = 0.0f; }, "s0", true, false},
        {"a sprite shown", [] { sprite[5].alpha = 1.0f; }, "s5", false, true},
        {"an effect moved", [] { Fx[0].x += 0.02f; }, "f0", true, true},
        {"a HUD panel moved", [] { hud[5].y += 0.01f; }, "h5", true, true},
        {"the pointer moved", [] { hud[1].x += 0.01f; }, "cursor", true, true},
        {"a text changed", [] { counter[3].word[1] = 'C'; }, "t3", true, true},
        {"a caption came", [] {
             object& box = hud[hud_index::HUD_TOOLTIP];
             box.x = -0.4f, box.y = -0.2f, box.width = 0.3f, box.height = 0.1f;
             box.id = SLOT_GREY, box.fx_id = -1, box.alpha = 1.0f, box.light = 1.0f;
             const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
             std::memcpy(box.u, u, sizeof u);
             std::memcpy(box.v, v, sizeof v);
             font& f = counter[5];
             f.x = -0.35f, f.y = -0.15f, f.width = 0.02f, f.height = 0.04f, f.alpha = 1.0f, f.id = SLOT_GLYPHS;
             std::strcpy(f.word, "HI");
         }, "tip", false, true},
        {"the view moved", [] { camX += 0.01f; }, nullptr, false, false},
    };
    for (const change_case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Fresh_Scene());
        DL_Forget_Screen();
        Draw_Frame();
        Present_Frame();
        Draw_Frame();
        ASSERT_EQ(DL_Last_Damage().kind, dl_damage::SAME);
        const render_fixture::frame before = shot;
        const long long logged = Last_Moves_Line(log).frame;
        c.change();
        Draw_Frame();
        Present_Frame();
        const moves_line m = Last_Moves_Line(log);
        ASSERT_EQ(m.frame, logged + 1) << "one line for the frame drawn";
        if (!c.owner) {
            EXPECT_TRUE(m.whole);
            Free_Objects();
            continue;
        }
        ASSERT_FALSE(m.whole);
        EXPECT_EQ(m.Names(c.owner, "was"), c.was);
        EXPECT_EQ(m.Names(c.owner, "now"), c.now);
        long long changed = 0, outside = 0;
        for (int y = 0; y < PICTURE_H; ++y)
            for (int x = 0; x < PICTURE_W; ++x) {
                rgb a = before.At(x, y), b = shot.At(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                ++changed;
                if (!m.Covers(x, PICTURE_H - 1 - y)) ++outside;
            }
        EXPECT_GT(changed, 0) << "the change shows";
        EXPECT_EQ(outside, 0) << "changed pixels outside every logged box";
        Free_Objects();
    }
    // A black frame between scenes may differ anywhere.
    const long long logged = Last_Moves_Line(log).frame;
    Present_Black_Frame();
    const moves_line m = Last_Moves_Line(log);
    EXPECT_EQ(m.frame, logged + 1);
    EXPECT_TRUE(m.whole);
    Frame_Moves_Open(nullptr);
    Frame_Stats_Open(nullptr);
}

}  // namespace
