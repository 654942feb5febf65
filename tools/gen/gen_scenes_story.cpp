// The story scenes of episode 1: the opening intro, the story pages, the
// quit page and the card view, the cut-scenes between levels, the act
// re-entry scenes, the mission-complete scenes and the finale. Each scene
// is a titled backdrop, the pictures its script moves at the indices it
// addresses, and its button; the list of scenes, their buttons and
// captions comes from the story table.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_scene.h"
#include "tools/gen/gen_story_table.h"

namespace {

using frontend_kind::NON;
using namespace story_table;

// Shared colours for the props, buttons and backdrops; the drawings mix these with inline RGB
// triples.
constexpr Rgb INK = {24, 20, 16}, CREAM = {246, 238, 214}, KHAKI = {120, 112, 70}, OLIVE = {86, 100, 56},
              RED = {170, 50, 40}, GREY = {90, 90, 96}, GOLD = {230, 190, 60},
              WHITE = {240, 240, 240}, BROWN = {110, 76, 44}, GREEN = {60, 130, 60}, ORANGE = {240, 140, 40};

// ---- Pictures the scripts move --------------------------------------------------------
// Each is a sheet with three rows: 0 as it stands, 1 changed (hit, lit,
// turned: a burst over it; birds and boats face the other way), 2 dimmed.
enum prop {
    // Each enumerator indexes PROP_NAMES and the per-kind texture slots in Write_Story_Scene, so
    // the order here must match the names list and PROP_COUNT must stay last.
    HERO, ENEMY, BUDDY, VILLAIN, BIRD, TANK, LORRY, BOAT, SHIP, PLANE, CASTLE, CLOUD, HILL, TREE, BOMB, BLAST,
    LAMP, DOOR, SIGN, CHUTE, BUBBLE, PICTURE, WAVE, SUN, AXE, ROOM, PROP_COUNT
};
// Sized by PROP_COUNT, so a shorter list still compiles and leaves its trailing entries null; keep
// one name per enumerator, in the same order.
const char* const PROP_NAMES[PROP_COUNT] = {
    "hero", "enemy", "buddy", "villain", "bird", "tank", "lorry", "boat", "ship", "plane", "castle", "cloud", "hill",
    "tree", "bomb", "blast", "lamp", "door", "sign", "chute", "bubble", "picture", "wave", "sun", "axe", "room"};

// p must lie in [0, PROP_COUNT); TANK gives "data/story/tank". Write_Props and Write_Story_Scene
// both build the path here, so the written sheet and the scene's texture reference agree.
std::string Prop_Path(int p) { return std::string("data/story/") + PROP_NAMES[p]; }

// A standing soldier facing right: the face and the rifle on the right side.
void Figure(const Canvas& c, Rgb coat, Rgb cap) {
    // A darkened ellipse at foot level, drawn first so the body and legs are painted over its
    // middle.
    Ellipse(c, 64, 116, 34, 8, Shade(coat, 0.4f));
    Rect(c, 46, 60, 82, 112, coat);                      // body
    Rect(c, 48, 100, 60, 122, Shade(coat, 0.6f));        // legs
    Rect(c, 68, 100, 80, 122, Shade(coat, 0.6f));
    Ellipse(c, 64, 44, 18, 18, {230, 190, 150});         // head
    Rect(c, 44, 22, 84, 34, cap);                        // helmet
    // The eye sits right of the head's centre (74 against 64), which is what makes the figure face
    // right. Row 1 mirrors only birds and boats, so figures face right in every row.
    Ellipse(c, 74, 42, 3, 3, INK);                       // eye on the facing side
    Line(c, 78, 72, 118, 60, 5, BROWN);                  // rifle forward
}

// Draws kind p onto a 128-pixel-square canvas. BOAT and SHIP share one drawing and differ only in
// the sizes the layouts give them. A value outside the enum draws nothing.
void Draw_Prop(const Canvas& c, int p) {
    switch (p) {
        case HERO: Figure(c, OLIVE, {80, 100, 50}); break;
        case BUDDY: Figure(c, {70, 110, 120}, {60, 90, 100}); break;
        case ENEMY: Figure(c, GREY, {40, 40, 44}); break;
        case VILLAIN:
            Figure(c, {30, 30, 30}, {20, 20, 20});
            Rect(c, 40, 8, 88, 24, {20, 20, 20});  // top hat
            break;
        case BIRD:
            Ellipse(c, 64, 70, 30, 16, WHITE);
            Poly(c, {40, 66, 64, 30, 76, 66}, Shade(WHITE, 0.8f));  // wing
            Ellipse(c, 96, 62, 12, 10, WHITE);
            Poly(c, {106, 60, 124, 64, 106, 68}, ORANGE);  // beak to the right
            Ellipse(c, 99, 59, 2, 2, INK);
            break;
        case TANK:
            Rect(c, 8, 70, 120, 104, {80, 90, 60});
            Rect(c, 36, 46, 90, 72, {90, 100, 66});
            Line(c, 88, 56, 126, 52, 6, {60, 66, 44});  // gun to the right
            // Six wheels of radius 9 along y = 104, at x = 18, 36, …, 108.
            for (int k = 0; k < 6; ++k) Ellipse(c, 18 + 18 * k, 104, 9, 9, INK);
            break;
        case LORRY:
            Rect(c, 6, 50, 84, 100, {120, 110, 70});
            Rect(c, 86, 66, 120, 100, {100, 90, 60});  // cab to the right
            Rect(c, 96, 70, 114, 84, {160, 200, 220});
            Ellipse(c, 28, 104, 12, 12, INK);
            Ellipse(c, 100, 104, 12, 12, INK);
            break;
        case BOAT:
        case SHIP:
            Poly(c, {4, 80, 124, 80, 104, 110, 20, 110}, {120, 70, 40});
            Rect(c, 50, 40, 56, 80, BROWN);
            Poly(c, {58, 40, 100, 72, 58, 72}, WHITE);  // sail to the right
            break;
        case PLANE:
            Rect(c, 10, 56, 118, 74, {150, 150, 160});
            Poly(c, {118, 56, 127, 65, 118, 74}, INK);      // nose to the right
            Rect(c, 48, 40, 70, 92, {120, 120, 130});       // wings
            Poly(c, {10, 56, 4, 36, 20, 56}, {120, 120, 130});  // tail
            break;
        case CASTLE:
            Rect(c, 14, 50, 114, 124, {150, 140, 130});
            // Five merlons, each 10 pixels wide: the first spans x 14 to 24 and the last 102 to
            // 112.
            for (int k = 0; k < 5; ++k) Rect(c, 14 + 22 * k, 38, 24 + 22 * k, 50, {150, 140, 130});
            Rect(c, 54, 90, 74, 124, INK);
            Rect(c, 60, 10, 64, 38, INK);
            Poly(c, {64, 10, 90, 18, 64, 26}, RED);
            break;
        case CLOUD:
            Ellipse(c, 44, 74, 30, 20, WHITE);
            Ellipse(c, 76, 66, 34, 26, WHITE);
            Ellipse(c, 100, 78, 22, 16, WHITE);
            break;
        case HILL: Ellipse(c, 64, 128, 64, 70, GREEN); break;
        case TREE:
            Rect(c, 56, 80, 72, 126, BROWN);
            Ellipse(c, 64, 54, 40, 44, {50, 110, 50});
            break;
        case BOMB:
            Ellipse(c, 64, 76, 30, 40, {50, 50, 56});
            Poly(c, {44, 30, 84, 30, 64, 44}, {70, 70, 76});  // fins up: it falls
            break;
        case BLAST:
            Ellipse(c, 64, 64, 56, 56, ORANGE);
            Ellipse(c, 64, 64, 36, 36, {250, 220, 90});
            Ellipse(c, 64, 64, 16, 16, WHITE);
            break;
        case LAMP:
            Rect(c, 60, 40, 68, 124, INK);
            Ellipse(c, 64, 34, 22, 22, {250, 230, 120});
            break;
        case DOOR:
            Rect(c, 24, 8, 104, 124, BROWN);
            Frame(c, 24, 8, 104, 124, 4, INK);
            Ellipse(c, 92, 70, 5, 5, GOLD);
            break;
        case SIGN:
            Rect(c, 60, 60, 68, 124, BROWN);
            Rect(c, 16, 20, 112, 66, {200, 180, 120});
            Text_Box(c, 22, 26, 106, 60, "RANGE", INK, 3, false);
            break;
        case CHUTE:
            Ellipse(c, 64, 40, 50, 30, WHITE);
            // Returns the canopy's lower half to the clear key. The ellipse spans y 10 to 70, so
            // only a dome above y 42 is left. Row 2's dimming skips key pixels, so the cleared
            // part stays clear.
            Key_Rect(c, 14, 42, 114, 72, KEY_CLEAR);
            Line(c, 18, 42, 60, 96, 2, INK);
            Line(c, 110, 42, 68, 96, 2, INK);
            Ellipse(c, 64, 104, 10, 14, OLIVE);
            break;
        case BUBBLE:
            Ellipse(c, 64, 56, 60, 44, CREAM);
            Poly(c, {30, 90, 50, 90, 20, 126}, CREAM);
            break;
        case PICTURE:
            Rect(c, 4, 4, 123, 123, {80, 60, 40});
            Rect(c, 12, 12, 115, 115, {200, 210, 180});
            // The framed portrait is a hero drawn on a sub-canvas whose origin is 20 pixels in
            // from the frame's corner and 88 pixels square, so it lands inside the light inner
            // rectangle.
            Figure(Canvas(*c.img, c.ox + 20, c.oy + 20, 88, 88), OLIVE, {80, 100, 50});
            break;
        case WAVE:
            Rect(c, 0, 60, 127, 127, {40, 90, 150});
            // Four foam crests along the water line, at x = 16, 48, 80 and 112.
            for (int k = 0; k < 4; ++k) Ellipse(c, 16 + 32 * k, 62, 16, 8, {200, 230, 250});
            break;
        case SUN: Ellipse(c, 64, 64, 44, 44, {250, 220, 90}); break;
        case AXE:
            Line(c, 20, 110, 90, 30, 6, BROWN);
            Poly(c, {80, 20, 120, 30, 100, 60}, GREY);
            break;
        case ROOM:
            Rect(c, 0, 0, 127, 127, {120, 100, 80});
            Rect(c, 0, 90, 127, 127, {80, 60, 40});
            Rect(c, 40, 20, 88, 60, {60, 80, 120});
            break;
        default: break;
    }
}

// Eight rays, 26 pixels long, from a centre near the top-right corner (100, 28). The angles step
// by 0.785 radians, which is about a quarter of pi, so they cover the full circle. For k = 2, a is
// about 1.57, and the ray ends near (100, 54).
void Burst(const Canvas& c) {
    for (int k = 0; k < 8; ++k) {
        const float a = k * 0.785f;
        Line(c, 100, 28, 100 + 26 * std::cos(a), 28 + 26 * std::sin(a), 4, RED);
    }
    Ellipse(c, 100, 28, 10, 10, {250, 220, 90});
}

// For every prop kind, draws the picture once into base. Each of the three rows then starts from a
// copy of base, so all rows share one drawing. Writing stops at the first sheet that fails, and
// sheets already written stay on disk.
bool Write_Props(const std::string& root) {
    for (int p = 0; p < PROP_COUNT; ++p) {
        Sheet sh(4, 1, 128, 128);
        Image base(128, 128);
        Draw_Prop(Canvas(base), p);
        // Only birds and boats turn in row 1 instead of getting a burst. SHIP is not in the test,
        // so ships get a burst even though they are drawn like boats.
        const bool turns = p == BIRD || p == BOAT;
        // The third argument to Copy is the turn flag that row 1 passes as turns; row 0 never
        // turns.
        sh.draw_one(0, 200, [&](const Canvas& c) { Copy(Canvas(base), c, false); });
        sh.draw_one(1, 200, [&](const Canvas& c) {
            Copy(Canvas(base), c, turns);
            if (!turns) Burst(c);
        });
        // Row 2 shades every drawn pixel. Pixels in the key colour are skipped, so they are left
        // unshaded and keep their key value.
        sh.draw_one(2, 200, [&](const Canvas& c) {
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    Rgb v = base.get(x, y);
                    if (v == KEY_CLEAR) continue;
                    c.put(x, y, Shade(v, 0.55f));
                }
        });
        if (!Write_Sheet(root, Prop_Path(p), sh)) return false;
    }
    return true;
}

// ---- Buttons and backdrops ----------------------------------------------------------------
std::string Plain_Words(const char* caption) {
    // '^' and '_' separate the words of a caption; "Skip^scene" is shown as "Skip scene".
    std::string s(caption);
    for (char& ch : s)
        if (ch == '^' || ch == '_') ch = ' ';
    return s;
}

// Keeps only ASCII letters, lower-cased by setting bit 0x20, and turns each '^' or '_' into '_'.
// All other characters are dropped. "Return^to_game" gives "data/story/btn_return_to_game".
// Captions that differ only in case or in dropped characters share one path.
std::string Button_Path(const char* caption) {
    std::string s = "data/story/btn_";
    for (const char* p = caption; *p; ++p) {
        const char ch = *p;
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) s += (char)(ch | 0x20);
        else if (ch == '^' || ch == '_') s += '_';
    }
    return s;
}

bool Write_Button(const std::string& root, const char* caption) {
    // Row 1 repeats row 0's label, with the one flag before the last set to true.
    Sheet sh(1, 2, 256, 64);
    Label_Sheet_Row(sh, 0, 1, 500, Plain_Words(caption), KHAKI, CREAM, false, false);
    Label_Sheet_Row(sh, 1, 1, 500, Plain_Words(caption), KHAKI, CREAM, true, false);
    // Named by Button_Path, so a scene that holds the same caption finds this sheet.
    return Write_Sheet(root, Button_Path(caption), sh);
}

// A hover area that draws nothing.
constexpr const char* CLEAR_AREA = "data/story/clear";

// The scene's backdrop: a sky over the ground in the colours of its group,
// its title across the top.
// What a training page teaches, a line each, drawn under its title.
struct page_words {
    // The scene number the words belong to, and up to six lines. An empty string leaves its line
    // blank but keeps its place.
    int scene;
    const char* lines[6];
};
constexpr page_words TRAINING_WORDS[] = {
    {118,
     {"Walk with W A S D or the arrow keys.", "Point at an enemy and click to fire:",
      "on his head for a head shot, his feet", "to slow him. Right button: reload.",
      "Click things on the ground to take them;", "number keys change weapon."}},
    {139,
     {"Point at an enemy and click to fire:", "on his head for a head shot, his feet",
      "to slow him. Right button: reload.", "Click things on the ground to take them,",
      "and a weapon in your bag to hold it;", "number keys change weapon."}},
    {119,
     {"The obstacle course: run it end to end.", "Break every crate on the way: shoot it", "or cut it open.",
      "Mind the water and the wire.", "The sergeant counts the crates;", "come back to him when all are down."}},
    {120,
     {"Break every crate on the course.", "Point at a crate and click to fire,", "or walk up to it and press Space.",
      "Right button reloads.", "When the last crate is down,", "the training is done."}},
    {138,
     {"The knife makes no noise.", "Walk up close behind an enemy", "and press Space to strike.",
      "A sleeping guard never wakes;", "a shot wakes every man near by.", ""}},
    {140,
     {"The knife makes no noise.", "Walk up close behind an enemy", "and click him to strike.",
      "A sleeping guard never wakes;", "a shot wakes every man near by.", ""}},
};
// Linear search over TRAINING_WORDS; returns nullptr for scenes without words. Both the backdrop
// painter and the scene writer ask here, so one entry both draws the words and adds their hidden
// box.
const page_words* Training_Words(int sc) {
    for (const page_words& w : TRAINING_WORDS)
        if (w.scene == sc) return &w;
    return nullptr;
}

// Where a page's title and a training page's words stand on its picture
// (256 pixels wide), and the hidden box over each.
constexpr struct {
    // Pixel rectangles on the 256-wide backdrop. Write_Backdrop paints into them, and the marks
    // are placed over the same ones, so changing a rectangle moves both together.
    float x0, y0, x1, y1;
} TITLE_PX = {24, 10, 231, 34}, WORDS_PX = {24, 42, 232, 118};
// The page object and its pixel height let Painted_Title map the pixel box onto the page. The 3
// matches the size given to the title's Text_Box in Write_Backdrop.
object Title_Mark(const object& page, int height_px, const std::string& title) {
    return Painted_Title(page, 256, height_px, TITLE_PX.x0, TITLE_PX.y0, TITLE_PX.x1, TITLE_PX.y1, title, 3);
}

// Draws the backdrop 256 pixels wide. Scene 167 asks for 384 rows; every other caller uses the
// default of 192.
bool Write_Backdrop(const std::string& root, int sc, const char* title, int height_px = 192) {
    struct palette {
        Rgb top, bottom;
    };
    const palette sea = {{120, 170, 220}, {40, 90, 150}}, night = {{20, 24, 50}, {50, 50, 70}},
                  land = {{150, 190, 220}, {90, 120, 60}}, dusk = {{220, 140, 90}, {80, 60, 60}},
                  indoor = {{140, 110, 80}, {70, 50, 36}};
    // The first test that matches wins, and land is the fallback. Scene 103 is sea, 57 is night,
    // 130 is indoor and 100 is dusk. Scene 54, the card view, matches none and stays land.
    palette p = land;
    if (sc >= 102 && sc <= 109) p = sea;
    else if (sc == 57 || sc == 61 || sc == 79 || sc == 51 || sc == 117 || sc == 53) p = night;
    else if (sc >= 125 && sc <= 163) p = indoor;
    else if (sc >= 99 && sc <= 101) p = dusk;
    else if (sc == 116 || sc == 144 || sc == 167 || sc == 168) p = dusk;
    Image img(256, height_px);
    Canvas c(img);
    Gradient(c, 0, 0, 255, (float)height_px - 1, p.top, p.bottom);
    // The seed depends only on the scene number (scene 103 seeds 120), so each backdrop gets its
    // own speckle pattern, fixed across runs.
    Speckle(c, 0, 0, 255, (float)height_px - 1, 120, Shade(p.bottom, 1.15f), 17u + (uint32_t)sc);
    // A dark band slightly larger than TITLE_PX (20–235 by 8–36 against 24–231 by 10–34) behind
    // the title.
    Rect(c, 20, 8, 235, 36, Shade(p.top, 0.6f));
    Text_Box(c, TITLE_PX.x0, TITLE_PX.y0, TITLE_PX.x1, TITLE_PX.y1, title, CREAM, 3, true, false);
    if (const page_words* w = Training_Words(sc)) {
        // Within the middle 2 of the page's 2.4 units: a 4:3 screen shows no more.
        Rect(c, WORDS_PX.x0, WORDS_PX.y0, WORDS_PX.x1, WORDS_PX.y1, Shade(p.bottom, 0.45f));
        // Lines sit 12 pixels apart, starting at y = 56. The sixth lands at 116, inside the box's
        // bottom edge at 118.
        for (int k = 0; k < 6; ++k)
            if (w->lines[k][0]) Text(c, 30, 56 + 12.0f * k, 9, w->lines[k], CREAM, 0, ALIGN_LEFT, true);
    }
    // Must produce the same string as Backdrop_Path, which the scene uses to find this picture; 48
    // bytes hold the prefix and any int.
    char name[48];
    std::snprintf(name, sizeof name, "data/story/bg_%i", sc);
    return Write_Picture(root, name, img);
}

std::string Backdrop_Path(int sc) { return "data/story/bg_" + std::to_string(sc); }

// ---- Scene layouts --------------------------------------------------------------------------
struct piece {
    // index is the sprite slot the scene's script addresses, and kind is a prop enumerator. The
    // box is in front-end units, where full-width pieces run from -1.2 and are 2.4 wide. priority
    // goes to Front_Element, and an alpha of 0 starts the piece hidden.
    int index, kind;
    float x, y, w, h;
    int priority;
    float alpha;
};
// Defaults: priority 2, fully opaque.
piece P(int i, int kind, float x, float y, float w, float h, int priority = 2, float alpha = 1) {
    return {i, kind, x, y, w, h, priority, alpha};
}

// The pictures each scene's script addresses, at their indices. Sprite 0
// is the backdrop unless the scene names another index for it.
std::map<int, std::vector<piece>> Layouts() {
    // Keyed by scene number. Scenes missing from the map get no pieces (see Write_Story_Scenes).
    // Chained assignments such as m[47] = m[155] give both scenes the same list.
    std::map<int, std::vector<piece>> m;
    // The framed picture at index 6 that most mission-complete scenes share. Scene 127 places its
    // own, smaller picture at that index.
    const piece PIC = P(6, PICTURE, -0.4f, -0.35f, 0.8f, 0.7f, 3);
    // The opening intro.
    m[102] = {P(1, HILL, -0.9f, -0.75f, 1.8f, 0.4f, 4), P(3, TREE, 0.3f, 0.3f, 0.3f, 0.4f), P(4, CLOUD, -0.2f, 0.7f, 0.4f, 0.2f),
              P(10, BIRD, 0.4f, 0.4f, 0.16f, 0.1f), P(11, BIRD, 0.6f, 0.5f, 0.14f, 0.09f),
              P(12, WAVE, -1.2f, -0.75f, 2.4f, 0.15f, 3), P(13, CLOUD, -0.7f, 0.45f, 0.4f, 0.2f, 5)};
    m[103] = {P(3, TREE, 0.5f, -0.4f, 0.25f, 0.4f), P(4, TANK, -0.9f, -0.4f, 0.5f, 0.3f), P(5, HILL, -1.2f, -0.75f, 2.4f, 0.4f, 4),
              P(6, CLOUD, -0.5f, 0.4f, 0.5f, 0.2f, 5)};
    m[104] = {P(4, LORRY, -0.3f, -0.3f, 0.5f, 0.3f), P(5, TREE, -0.8f, -0.4f, 0.2f, 0.4f), P(6, TREE, 0.6f, -0.4f, 0.2f, 0.4f),
              P(7, CLOUD, -0.6f, 0.4f, 0.4f, 0.2f, 5), P(8, CLOUD, 0.3f, 0.45f, 0.4f, 0.2f, 5),
              P(9, HILL, -1.2f, -0.75f, 2.4f, 0.35f, 4), P(10, SIGN, 0.3f, -0.45f, 0.15f, 0.25f)};
    m[105] = {P(3, HILL, -1.2f, -0.75f, 2.4f, 0.4f, 4), P(4, TANK, -0.9f, -0.35f, 0.4f, 0.25f), P(6, LORRY, -0.45f, -0.35f, 0.4f, 0.25f),
              P(7, LORRY, 0.0f, -0.35f, 0.35f, 0.22f), P(8, ENEMY, 0.4f, -0.35f, 0.12f, 0.22f), P(9, ENEMY, 0.55f, -0.35f, 0.12f, 0.22f),
              P(10, TANK, 0.2f, -0.1f, 0.4f, 0.25f), P(11, CLOUD, -0.3f, 0.4f, 0.4f, 0.2f, 5), P(12, ENEMY, -0.6f, -0.05f, 0.12f, 0.2f)};
    m[106] = {P(3, WAVE, -1.2f, -0.75f, 2.4f, 0.3f, 3), P(5, SHIP, -0.1f, -0.45f, 0.5f, 0.3f)};
    m[107] = {P(3, BIRD, 0.9f, 0.3f, 0.14f, 0.09f), P(4, HERO, -0.2f, -0.5f, 0.3f, 0.3f), P(5, WAVE, -1.2f, -0.75f, 2.4f, 0.2f, 3)};
    m[108] = {P(3, CLOUD, 0.2f, 0.4f, 0.4f, 0.2f, 5), P(4, VILLAIN, 0.5f, -0.4f, 0.2f, 0.35f), P(5, CLOUD, 0.7f, 0.3f, 0.3f, 0.15f, 5),
              P(6, BOMB, 0.0f, -0.2f, 0.4f, 0.4f), P(7, ENEMY, 0.8f, -0.4f, 0.15f, 0.3f)};
    m[109] = {P(3, SUN, 0.6f, 0.4f, 0.2f, 0.2f, 5), P(5, HILL, -0.2f, -0.65f, 0.9f, 0.3f, 4), P(6, CLOUD, -0.6f, 0.35f, 0.4f, 0.2f, 5),
              P(7, CLOUD, 0.3f, 0.45f, 0.4f, 0.2f, 5), P(8, WAVE, -1.2f, -0.75f, 2.4f, 0.15f, 3), P(9, BIRD, -0.9f, 0.4f, 0.14f, 0.09f),
              P(11, CASTLE, 0.1f, -0.45f, 0.3f, 0.3f, 3), P(14, BOAT, -0.5f, -0.6f, 0.3f, 0.18f)};
    // Short scenes and pages.
    m[53] = {P(6, LAMP, -0.3f, -0.1f, 0.2f, 0.4f), P(8, HERO, 0.1f, -0.3f, 0.2f, 0.35f)};
    m[61] = {P(3, SUN, 0.5f, 0.3f, 0.2f, 0.2f)};
    m[94] = {P(5, LORRY, -0.3f, -0.3f, 0.5f, 0.3f)};
    m[123] = {P(3, SIGN, -0.2f, -0.4f, 0.4f, 0.5f)};
    // Cut-scenes between levels.
    m[34] = {P(2, HERO, -0.7f, -0.55f, 0.4f, 0.7f), P(3, BUBBLE, -0.3f, 0.45f, 0.6f, 0.25f, 1),
             P(4, BUBBLE, -0.7f, 0.45f, 0.6f, 0.25f, 1), P(5, VILLAIN, 0.3f, -0.55f, 0.4f, 0.7f)};
    m[47] = m[155] = {P(2, HERO, -0.1f, -0.3f, 0.2f, 0.3f)};
    m[55] = {P(4, WAVE, -1.2f, -0.75f, 2.4f, 0.3f, 3), P(5, BOAT, -0.3f, -0.5f, 0.4f, 0.25f)};
    m[56] = m[58] = {P(1, TREE, -0.2f, -0.3f, 0.3f, 0.5f), P(9, BIRD, -0.6f, 0.3f, 0.12f, 0.08f)};
    m[59] = {P(9, SUN, 0.5f, 0.35f, 0.2f, 0.2f), P(3, SIGN, -0.2f, -0.4f, 0.3f, 0.4f)};
    m[62] = m[63] = {P(1, CASTLE, -0.4f, -0.5f, 0.8f, 0.6f)};
    m[66] = {P(4, HERO, -0.5f, -0.4f, 0.25f, 0.4f), P(9, ENEMY, 0.3f, 0.3f, 0.15f, 0.25f), P(10, BUDDY, -0.8f, -0.4f, 0.22f, 0.36f)};
    // Seven scenes share one lone hero at index 5.
    for (int sc : {67, 75, 80, 85, 88, 89, 87}) m[sc] = {P(5, HERO, -0.2f, -0.45f, 0.3f, 0.45f)};
    m[79] = {P(4, ROOM, -0.9f, -0.6f, 1.8f, 1.1f, 5), P(5, LAMP, -0.1f, 0.0f, 0.2f, 0.45f)};
    m[84] = {P(8, CLOUD, -0.5f, 0.3f, 0.5f, 0.25f, 5), P(5, LORRY, -0.2f, -0.45f, 0.5f, 0.3f)};
    m[90] = {P(1, PLANE, -0.5f, 0.2f, 0.6f, 0.25f), P(5, CLOUD, -0.9f, 0.3f, 0.3f, 0.15f), P(6, CLOUD, -0.2f, 0.45f, 0.3f, 0.15f),
             P(7, CHUTE, -0.4f, -0.1f, 0.12f, 0.2f), P(8, CHUTE, -0.2f, -0.15f, 0.12f, 0.2f), P(9, CHUTE, 0.0f, -0.1f, 0.12f, 0.2f),
             P(10, CHUTE, 0.2f, -0.15f, 0.12f, 0.2f)};
    m[110] = {P(3, SIGN, -0.9f, -0.4f, 0.3f, 0.4f), P(4, HERO, -0.6f, -0.45f, 0.2f, 0.35f)};
    m[111] = {P(3, HERO, -0.2f, -0.45f, 0.3f, 0.45f)};
    m[165] = {P(3, ENEMY, 0.2f, -0.4f, 0.2f, 0.35f), P(4, HERO, 0.5f, -0.4f, 0.2f, 0.35f), P(5, BLAST, 0.1f, -0.3f, 0.2f, 0.2f)};
    m[166] = {P(3, HERO, 0.3f, -0.4f, 0.2f, 0.35f), P(4, ENEMY, -0.3f, -0.45f, 0.3f, 0.3f), P(5, BLAST, -0.2f, -0.2f, 0.2f, 0.2f)};
    m[169] = {P(4, PLANE, -0.2f, 0.2f, 0.5f, 0.22f), P(5, CHUTE, 0.0f, 0.1f, 0.12f, 0.2f)};
    // Act re-entry.
    m[51] = m[117] = {P(3, HERO, -0.6f, -0.45f, 0.35f, 0.2f), P(5, LAMP, 0.5f, 0.2f, 0.15f, 0.3f),
                      P(6, ENEMY, 0.0f, -0.45f, 0.25f, 0.4f)};
    m[64] = {P(11, DOOR, -0.2f, -0.6f, 0.4f, 0.5f, 3), P(4, HERO, 0.4f, -0.45f, 0.2f, 0.35f)};
    m[82] = {P(4, AXE, 0.0f, -0.2f, 0.3f, 0.3f), P(3, HERO, -0.5f, -0.45f, 0.2f, 0.35f)};
    m[57] = {P(4, HERO, -0.3f, -0.4f, 0.3f, 0.45f), P(3, TREE, 0.4f, -0.4f, 0.3f, 0.5f)};
    m[48] = {P(9, HERO, -0.2f, -0.55f, 0.3f, 0.4f), P(10, CLOUD, -0.9f, 0.4f, 0.3f, 0.15f), P(11, CLOUD, -0.4f, 0.3f, 0.3f, 0.15f),
             P(12, CLOUD, 0.1f, 0.45f, 0.3f, 0.15f), P(13, CLOUD, 0.6f, 0.35f, 0.3f, 0.15f), P(14, TREE, -0.7f, -0.4f, 0.2f, 0.4f),
             P(15, TREE, 0.5f, -0.4f, 0.2f, 0.4f), P(16, BLAST, 0.2f, -0.5f, 0.2f, 0.2f)};
    // Mission-complete scenes: the picture (6) and what moves about it.
    for (int sc : {125, 128, 131, 132, 134, 136, 149, 163}) m[sc] = {PIC};
    m[126] = {PIC, P(3, TREE, -0.8f, -0.4f, 0.2f, 0.4f), P(10, BIRD, -0.9f, 0.4f, 0.12f, 0.08f, 1)};
    // Sprite 7 starts with alpha 0, so its script must raise it before it shows.
    m[127] = {P(6, PICTURE, -0.15f, -0.3f, 0.3f, 0.4f, 3), P(7, HERO, 0.85f, -0.45f, 0.12f, 0.22f, 2, 0),
              P(8, HERO, 0.9f, -0.5f, 0.12f, 0.22f), P(9, HERO, 0.5f, -0.55f, 0.12f, 0.22f), P(14, HERO, 0.8f, -0.6f, 0.12f, 0.22f),
              P(10, BUDDY, -0.9f, -0.45f, 0.12f, 0.22f), P(11, BUDDY, -0.95f, -0.5f, 0.12f, 0.22f),
              P(12, BUDDY, -0.7f, -0.55f, 0.12f, 0.22f), P(13, BUDDY, -1.0f, -0.6f, 0.12f, 0.22f)};
    m[129] = {PIC, P(9, WAVE, -1.2f, -0.6f, 2.4f, 0.2f, 1), P(10, SHIP, -0.8f, -0.4f, 0.3f, 0.2f), P(11, SHIP, 0.5f, -0.4f, 0.3f, 0.2f),
              P(12, BOAT, -0.3f, -0.5f, 0.2f, 0.15f), P(13, BOAT, 0.2f, -0.5f, 0.2f, 0.15f), P(14, CLOUD, -0.6f, 0.4f, 0.3f, 0.15f),
              P(15, CLOUD, 0.5f, 0.45f, 0.3f, 0.15f)};
    m[130] = {PIC, P(8, HERO, -0.6f, -0.5f, 0.15f, 0.25f, 1), P(9, BUDDY, 0.5f, -0.5f, 0.15f, 0.25f, 1)};
    m[133] = {PIC, P(15, LAMP, 0.55f, -0.2f, 0.15f, 0.4f)};
    m[135] = {PIC, P(7, BIRD, -0.3f, 0.45f, 0.12f, 0.08f, 1), P(8, BIRD, 0.2f, 0.45f, 0.12f, 0.08f, 1)};
    m[150] = {PIC, P(2, BLAST, -0.6f, -0.5f, 0.2f, 0.2f, 1), P(9, BLAST, 0.45f, -0.5f, 0.2f, 0.2f, 1),
              P(10, BLAST, -0.1f, 0.3f, 0.2f, 0.2f, 1)};
    m[152] = {PIC, P(5, ENEMY, 0.5f, -0.3f, 0.25f, 0.4f, 1)};
    m[156] = {PIC, P(9, BLAST, 0.1f, 0.0f, 0.3f, 0.3f, 1)};
    // The finale.
    m[99] = {P(3, TANK, -0.3f, -0.5f, 0.5f, 0.3f), P(4, BLAST, -0.9f, -0.2f, 0.2f, 0.2f), P(5, BLAST, -0.6f, 0.1f, 0.2f, 0.2f),
             P(6, BLAST, -0.3f, -0.1f, 0.2f, 0.2f), P(7, BLAST, 0.0f, 0.2f, 0.2f, 0.2f), P(8, BLAST, 0.3f, -0.2f, 0.2f, 0.2f),
             P(9, BLAST, 0.6f, 0.1f, 0.2f, 0.2f), P(10, BLAST, 0.4f, -0.5f, 0.2f, 0.2f), P(12, LAMP, 0.7f, -0.4f, 0.12f, 0.3f)};
    // Pieces at y 1.2 and 1.8 sit above the usual screen. Scene 167's backdrop is 3.0 units tall
    // from -0.75, reaching 2.25, so they still stand on it.
    m[167] = {P(3, CASTLE, -0.3f, -0.5f, 0.6f, 0.5f), P(4, CLOUD, -0.6f, 1.2f, 0.4f, 0.2f), P(5, PLANE, 0.2f, 1.8f, 0.4f, 0.2f)};
    m[100] = {P(3, HERO, -0.1f, 0.4f, 0.2f, 0.3f), P(9, CLOUD, -0.8f, 0.6f, 0.3f, 0.15f), P(10, CLOUD, 0.5f, 0.7f, 0.3f, 0.15f),
              P(11, CLOUD, -0.4f, 0.9f, 0.3f, 0.15f), P(12, CLOUD, 0.2f, 1.1f, 0.3f, 0.15f), P(13, BIRD, -0.7f, 0.2f, 0.1f, 0.07f),
              P(14, BIRD, 0.6f, 0.3f, 0.1f, 0.07f), P(15, BIRD, 0.3f, 0.5f, 0.1f, 0.07f), P(16, CLOUD, -0.2f, 1.4f, 0.3f, 0.15f)};
    m[101] = {P(4, PLANE, 0.0f, 0.0f, 0.4f, 0.2f), P(5, HERO, 0.1f, 0.6f, 0.12f, 0.2f)};
    m[168] = {P(3, CLOUD, 0.6f, 0.3f, 0.4f, 0.2f, 5), P(4, PLANE, -0.2f, 0.0f, 0.4f, 0.2f)};
    m[144] = {P(5, CASTLE, 0.2f, -0.6f, 0.4f, 0.35f, 3), P(8, LAMP, 0.65f, -0.55f, 0.1f, 0.3f), P(9, BOMB, -0.3f, 0.1f, 0.1f, 0.15f),
              P(10, BLAST, 0.2f, -0.4f, 0.3f, 0.3f, 1)};
    m[116] = {P(3, SUN, 0.6f, 0.4f, 0.2f, 0.2f, 5), P(5, HILL, -0.2f, -0.65f, 0.9f, 0.3f, 4), P(6, CLOUD, -0.6f, 0.35f, 0.4f, 0.2f, 5),
              P(7, BOAT, -0.6f, -0.6f, 0.3f, 0.18f), P(8, WAVE, -1.2f, -0.75f, 2.4f, 0.15f, 3), P(9, BIRD, -0.9f, 0.4f, 0.14f, 0.09f),
              P(10, TREE, 0.8f, -0.5f, 0.2f, 0.4f), P(11, CASTLE, 0.1f, -0.45f, 0.3f, 0.3f, 3), P(19, CLOUD, 0.2f, 0.5f, 0.4f, 0.2f, 5)};
    return m;
}

// The button box spans x 0.56 to 0.96 and y -0.72 to -0.61. Scene 143's hover area and skip
// picture reuse it, as does the card view's back button. Scene 53's second button mirrors it on
// the left.
constexpr float BUTTON_X = 0.56f, BUTTON_Y = -0.72f, BUTTON_W = 0.4f, BUTTON_H = 0.11f;

// The scene: backdrop, pictures, and the button (index button, -1 none).
bool Write_Story_Scene(const std::string& root, int sc, const char* title, const std::vector<piece>& pieces, int button,
                       const char* caption) {
    // Episode 1, like every story scene here.
    Scene s(1, sc);
    s.mode = game_mode_code::front;
    // Intro music plays over exactly the scenes that also get the sea palette, 102 to 109.
    s.music = sc >= 102 && sc <= 109 ? music_track::INTRO : music_track::NON;
    s.fade_in = 5;
    s.fade_out = 5;
    Base_Textures(s);
    const bool tall = sc == 167;
    if (!Write_Backdrop(root, sc, title, tall ? 384 : 192)) return false;
    const int bg = s.texture(TEX_PLAIN, Backdrop_Path(sc));
    // Texture index per prop kind, -1 until first used, so each sheet is registered once per scene
    // however many pieces share it.
    int slots[PROP_COUNT];
    for (int& k : slots) k = -1;
    Indexed x;
    int bg_index = 0;
    // An index is taken if it is the button's, a piece's, or 0 on scene 143.
    auto used = [&](int i) {
        if (i == button) return true;
        if (sc == 143 && i == 0) return true;  // the skip button's picture, below
        for (const piece& p : pieces)
            if (p.index == i) return true;
        return false;
    };
    while (used(bg_index)) ++bg_index;
    // The tall backdrop is placed explicitly: 2.4 by 3.0 units from (-1.2, -0.75), at priority 6,
    // instead of the standard full-screen backdrop.
    x.at(bg_index) = tall ? Front_Element(-1.2f, -0.75f, 2.4f, 3.0f, bg, NON, 0, 6) : Front_Backdrop(bg);
    for (const piece& p : pieces) {
        // Registers a prop's sheet only when its kind first appears in this scene.
        if (slots[p.kind] < 0) slots[p.kind] = s.texture(TEX_SHEET, Prop_Path(p.kind));
        object o = Front_Element(p.x, p.y, p.w, p.h, slots[p.kind], NON, 0, p.priority);
        o.alpha = p.alpha;
        // Two pieces with the same index would leave only the later one; used() keeps every piece
        // index away from the backdrop.
        x.at(p.index) = o;
    }
    if (button >= 0) {
        const int tex = s.texture(TEX_SHEET, Button_Path(caption));
        x.at(button) = Front_Element(BUTTON_X, BUTTON_Y, BUTTON_W, BUTTON_H, tex, NON, 0, 0);
    }
    // Runs after the pieces, so these two overwrite slots 0 and 2. The hover area and the skip
    // picture share the button box, and the picture is drawn at priority 1.
    if (sc == 143) {  // the picture is sprite 0; sprite 2 only the area the pointer is tested on
        const int clear = s.texture(TEX_SHEET, CLEAR_AREA);
        x.at(2) = Front_Element(BUTTON_X, BUTTON_Y, BUTTON_W, BUTTON_H, clear, NON, 0, 0);
        const int tex = s.texture(TEX_SHEET, Button_Path("Skip^scene"));
        x.at(0) = Front_Element(BUTTON_X, BUTTON_Y, BUTTON_W, BUTTON_H, tex, NON, 0, 1);
    }
    // This button spans x -0.96 to -0.56, at the same height as the main button.
    if (sc == 53) {  // a second button: back to the game
        const int tex = s.texture(TEX_SHEET, Button_Path("Return^to_game"));
        x.at(2) = Front_Element(-0.96f, BUTTON_Y, BUTTON_W, BUTTON_H, tex, NON, 0, 0);
    }
    if (sc == 167) s.point(0.0f, 0.0f, point_type::TITLE_PNT);
    // The title strip and a training page's words, marked for the captions
    // to keep clear of. The marks take the first free places below 5: the
    // animated pages' scripts move every picture from 5 on.
    const object page = x.at(bg_index);
    const int height_px = tall ? 384 : 192;
    // Looks for a spare slot among 1 to 4. A slot past the current end counts as free; an existing
    // one must be unused, not the backdrop, and spare. If none qualifies, the mark is appended at
    // the end. Once the title fills a slot, that slot is no longer spare, so the second call moves
    // past it.
    auto free_index = [&] {
        for (int i = 1; i < 5; ++i) {
            if (i >= (int)x.v.size()) return i;
            if (i != bg_index && !used(i) && Is_Spare(x.v[(size_t)i])) return i;
        }
        return (int)x.v.size();
    };
    x.at(free_index()) = Title_Mark(page, height_px, title);
    // Only scenes listed in TRAINING_WORDS get the second, words-box mark.
    if (Training_Words(sc))
        x.at(free_index()) = Painted_Title(page, 256, height_px, WORDS_PX.x0, WORDS_PX.y0, WORDS_PX.x1, WORDS_PX.y1);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- The card view 1/54 -----------------------------------------------------------------------
// The loader shows the chosen card's own picture when it is owned, else the
// card's back.
constexpr const char* CARD_BACK = "Data/cards/card";
constexpr int CARDS = 36;

// Writes 37 pictures: n = 0 is the back, and 1 to 36 are faces. Three colours cover twelve cards
// each: card 13 uses page[1], and card 36 uses page[2].
bool Write_Cards(const std::string& root) {
    const Rgb page[3] = {{40, 130, 170}, {150, 60, 120}, {170, 60, 70}};
    for (int n = 0; n <= CARDS; ++n) {
        Image img(128, 192);
        Canvas c(img);
        Rect(c, 0, 0, 127, 191, INK);
        if (n == 0) {
            Rect(c, 6, 6, 121, 185, {60, 50, 90});
            // Diagonal gold stripes every 16 pixels, from y = 14 to 174.
            for (int y = 14; y < 180; y += 16) Line(c, 10, (float)y, 118, (float)y + 8, 2, GOLD);
        } else {
            Rect(c, 6, 6, 121, 185, page[(n - 1) / 12]);
            Ellipse(c, 64, 80, 34, 40, {235, 200, 170});
            Text_Box(c, 12, 140, 116, 180, "Card " + std::to_string(n), CREAM, 3, true);
        }
        // The back is "Data/cards/card", and card 7 is "Data/cards/card7". Writing stops at the
        // first failure.
        if (!Write_Picture(root, n == 0 ? CARD_BACK : CARD_BACK + std::to_string(n), img)) return false;
    }
    return true;
}

bool Write_Card_View(const std::string& root) {
    Scene s(1, 54);
    s.mode = game_mode_code::front;
    Base_Textures(s);
    constexpr const char* TITLE = "Your card";
    if (!Write_Backdrop(root, 54, TITLE)) return false;
    const int bg = s.texture(TEX_PLAIN, Backdrop_Path(54));
    const int back = s.texture(TEX_SHEET, Button_Path("Back^to_album"));
    // The view holds the card back's texture; which picture appears at run time is left to the
    // loader, as noted above.
    const int card = s.texture(TEX_PLAIN, CARD_BACK);
    Indexed x;
    // Fixed slots: 0 the backdrop, 1 the back button, 3 the card and 4 the title mark. Slot 2 is
    // never set.
    x.at(0) = Front_Backdrop(bg);
    x.at(1) = Front_Element(BUTTON_X, BUTTON_Y, BUTTON_W, BUTTON_H, back, NON, 0, 0);
    x.at(3) = Front_Element(-0.25f, -0.5f, 0.5f, 0.75f, card, NON, 0, 2);
    x.at(4) = Title_Mark(x.at(0), 192, TITLE);
    x.write_to(s);
    return Write_Scene(root, s);
}

// Writes, in order, the prop sheets, the clear hover sheet, each distinct button, the timed
// scenes, the pages, the cards and the card view. Any failure stops the run.
bool Write_Story_Scenes(const std::string& root) {
    if (!Write_Props(root)) return false;
    Sheet clear(1, 1, 64, 16);
    // A cell drawn with nothing, for the hover area that must be hit-tested but not seen.
    clear.draw_one(0, 500, [](const Canvas&) {});
    if (!Write_Sheet(root, CLEAR_AREA, clear)) return false;
    // Captions the scene writers use on their own: scene 143's skip, scene 53's return and the
    // card view's back.
    std::vector<std::string> captions = {"Skip^scene", "Return^to_game", "Back^to_album"};
    // A timed scene adds its caption only when it has a button, which is the only case where
    // Write_Story_Scene looks up its sheet.
    for (const timed_scene& t : TIMED)
        if (t.skip >= 0) captions.push_back(t.caption);
    for (const page_scene& p : PAGES) captions.push_back(p.caption);
    std::vector<std::string> written;
    // Duplicates are found by path, not caption, because different captions can map to the same
    // file.
    for (const std::string& c : captions) {
        const std::string path = Button_Path(c.c_str());
        bool done = false;
        for (const std::string& w : written) done = done || w == path;
        if (done) continue;
        if (!Write_Button(root, c.c_str())) return false;
        written.push_back(path);
    }
    const std::map<int, std::vector<piece>> layouts = Layouts();
    for (const timed_scene& t : TIMED) {
        auto it = layouts.find(t.scene);
        // Scenes without a layout get this empty list: only the backdrop, the button and the
        // marks.
        const std::vector<piece> none;
        if (!Write_Story_Scene(root, t.scene, t.title, it == layouts.end() ? none : it->second, t.skip, t.caption))
            return false;
    }
    for (const page_scene& p : PAGES) {
        // A training page's picture sits low, under its words.
        const std::vector<piece> pieces = {Training_Words(p.scene) ? P(2, PICTURE, -0.25f, -0.66f, 0.5f, 0.42f, 3)
                                                                   : P(2, PICTURE, -0.35f, -0.4f, 0.7f, 0.8f, 3)};
        if (!Write_Story_Scene(root, p.scene, p.title, pieces, PAGE_BUTTON, p.caption)) return false;
    }
    // The && means the card view is not written if any card picture fails.
    return Write_Cards(root) && Write_Card_View(root);
}

// Registers Write_Story_Scenes with the generator under the name "story scenes".
Gen_Register reg("story scenes", 56, Write_Story_Scenes);

}  // namespace
