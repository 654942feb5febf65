// The medal box (episode 1 scene 24): the three page cloths, the medal
// sheet (a star, a heart and a cross in bronze, silver, gold and the
// perfect finish, each kind with its empty outline), the return and layer
// buttons, and the scene placing them at the indices the box addresses.
#include <cmath>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_scene.h"

namespace {

constexpr const char* CLOTH[MEDAL_PAGES] = {"Data/front/cloth", "Data/front/cloth1", "Data/front/cloth3"};
constexpr const char* MEDAL_SHEET = "data/camp/medals";
constexpr const char* BTN_RETURN = "data/camp/btn_return";
constexpr const char* BTN_LAYER[MEDAL_PAGES] = {"data/camp/btn_layer1", "data/camp/btn_layer2_locked",
                                                "data/camp/btn_layer3"};
constexpr const char* BTN_LAYER2_OPEN = "data/camp/btn_layer2";

constexpr Rgb INK = {30, 24, 18}, CREAM = {246, 238, 214}, GREY = {96, 96, 100}, DARK_GREY = {60, 60, 64};
constexpr Rgb FINISH[4] = {{176, 110, 50}, {196, 200, 210}, {232, 190, 40}, {120, 210, 235}};
constexpr Rgb RIBBON[3] = {{170, 40, 40}, {40, 70, 160}, {40, 120, 60}};

// ---- Medal shapes (one kind per row of the box) ----------------------------------------
enum medal_kind { STAR, HEART, CROSS };

void Star_Shape(const Canvas& c, float cx, float cy, float r, Rgb col) {
    std::vector<float> xy;
    for (int k = 0; k < 10; ++k) {
        float a = -1.5707963f + k * 3.14159265f / 5;
        float rr = k % 2 ? r * 0.45f : r;
        xy.push_back(cx + rr * std::cos(a));
        xy.push_back(cy + rr * std::sin(a));
    }
    Poly(c, xy, col);
}

void Heart_Shape(const Canvas& c, float cx, float cy, float r, Rgb col) {
    Ellipse(c, cx - r * 0.45f, cy - r * 0.25f, r * 0.5f, r * 0.5f, col);
    Ellipse(c, cx + r * 0.45f, cy - r * 0.25f, r * 0.5f, r * 0.5f, col);
    Poly(c, {cx - r * 0.93f, cy - r * 0.1f, cx + r * 0.93f, cy - r * 0.1f, cx, cy + r}, col);
}

void Cross_Shape(const Canvas& c, float cx, float cy, float r, Rgb col) {
    Rect(c, cx - r * 0.3f, cy - r, cx + r * 0.3f, cy + r, col);
    Rect(c, cx - r, cy - r * 0.3f, cx + r, cy + r * 0.3f, col);
}

void Shape(const Canvas& c, int kind, float cx, float cy, float r, Rgb col) {
    if (kind == STAR) Star_Shape(c, cx, cy, r, col);
    else if (kind == HEART) Heart_Shape(c, cx, cy, r, col);
    else Cross_Shape(c, cx, cy, r, col);
}

// A medal on its ribbon; finish -1 is the empty place of a medal not won.
void Medal(const Canvas& c, int kind, int finish) {
    const float cx = c.w / 2.0f, cy = c.h * 0.6f, r = c.w * 0.3f;
    if (finish < 0) {
        Shape(c, kind, cx, cy, r, DARK_GREY);
        Shape(c, kind, cx, cy, r * 0.7f, GREY);
        return;
    }
    Poly(c, {cx - r * 0.6f, 2, cx + r * 0.6f, 2, cx + r * 0.2f, cy - r * 0.6f, cx - r * 0.2f, cy - r * 0.6f},
         RIBBON[kind]);
    Shape(c, kind, cx, cy, r * 1.08f, INK);
    Shape(c, kind, cx, cy, r, FINISH[finish]);
    if (finish == 3) Shape(c, kind, cx, cy, r * 0.45f, CREAM);  // the perfect finish shines
}

bool Medal_Sheet(const std::string& root) {
    Sheet sh(8, 4, 64, 64);
    // Animation 6 x kind is the empty place; 6 x kind + 2 + finish the medal.
    for (int kind = STAR; kind <= CROSS; ++kind) {
        sh.draw_one(6 * kind, 500, [&](const Canvas& c) { Medal(c, kind, -1); });
        for (int finish = 0; finish < 4; ++finish)
            sh.draw_one(6 * kind + 2 + finish, 500, [&](const Canvas& c) { Medal(c, kind, finish); });
    }
    sh.fill_missing(18);
    return Write_Sheet(root, MEDAL_SHEET, sh);
}

// ---- Buttons and cloths ------------------------------------------------------------------
// Rows 0 idle, 1 hovered.
bool Button(const std::string& root, const char* name, const std::string& caption, Rgb fill) {
    Sheet sh(1, 2, 256, 64);
    Label_Sheet_Row(sh, 0, 1, 500, caption, fill, CREAM, false, false);
    Label_Sheet_Row(sh, 1, 1, 500, caption, fill, CREAM, true, false);
    return Write_Sheet(root, name, sh);
}

// Where a cloth's title stands, in its picture's pixels.
constexpr float TITLE_PX[4] = {62, 14, 330, 44};

bool Cloth(const std::string& root, int page) {
    const Rgb felt[MEDAL_PAGES][2] = {{{40, 90, 50}, {20, 56, 30}}, {{40, 60, 110}, {20, 32, 70}},
                                      {{110, 36, 36}, {70, 20, 24}}};
    const char* title[MEDAL_PAGES] = {"Medals - layer one", "Medals - layer two", "Medals - layer three"};
    Image img(512, 320);
    Canvas c(img);
    Gradient(c, 0, 0, 511, 319, felt[page][0], felt[page][1]);
    Speckle(c, 0, 0, 511, 319, 900, felt[page][1], 40 + page);
    // The frame and the title keep to the middle two of the 2.4 units the
    // cloth spans, which every window shape shows.
    Page_Frame(c, {190, 150, 50});
    Text_Box(c, TITLE_PX[0], TITLE_PX[1], TITLE_PX[2], TITLE_PX[3], title[page], CREAM);
    return Write_Picture(root, CLOTH[page], img);
}

bool Write_Medal_Art(const std::string& root) {
    for (int page = 0; page < MEDAL_PAGES; ++page)
        if (!Cloth(root, page)) return false;
    return Medal_Sheet(root) && Button(root, BTN_RETURN, "Return", {120, 112, 70}) &&
           Button(root, BTN_LAYER[0], "Layer 1", {86, 100, 56}) &&
           Button(root, BTN_LAYER[1], "Layer 2 - locked", {90, 90, 90}) &&
           Button(root, BTN_LAYER[2], "Layer 3", {70, 86, 110}) && Button(root, BTN_LAYER2_OPEN, "Layer 2", {70, 86, 110});
}

// ---- The scene ----------------------------------------------------------------------------
object Element(float x, float y, float w, float h, int texture, int anim = 0) {
    return Front_Element(x, y, w, h, texture, frontend_kind::NON, anim, 1);
}

bool Write_Medal_Box(const std::string& root) {
    Scene s(1, 24);
    s.music = music_track::CAMP;
    Base_Textures(s);
    const int cloth = s.texture(TEX_PLAIN, CLOTH[0]);  // the loader picks the page's cloth
    const int medals = s.texture(TEX_SHEET, MEDAL_SHEET);
    const int back = s.texture(TEX_SHEET, BTN_RETURN);
    int layer[MEDAL_PAGES];
    for (int k = 0; k < MEDAL_PAGES; ++k) layer[k] = s.texture(TEX_SHEET, BTN_LAYER[k]);
    // The open layer-two button sits two slots after its locked look.
    if (s.texture(TEX_SHEET, BTN_LAYER2_OPEN) != layer[1] + 2) return false;
    while (s.textures.size() < 14) s.texture(TEX_SHEET, MEDAL_SHEET);
    if (s.texture(TEX_SHEET, HUD_BOXES) != 14) return false;  // the boxes the front end opens

    std::vector<object> v(18);
    v[0] = Front_Backdrop(cloth);
    v[1] = Element(0.36f, -0.62f, 0.4f, 0.1f, back);  // 0.2 further right in the wide modes
    v[1].grab_switch = true;
    v[2] = Element(-2.0f, -2.0f, 0.01f, 0.01f, SLOT_FONT);  // spare
    v[2].alpha = 0;
    // The twelve places: rows star, heart, cross; columns bronze to perfect.
    for (int slot = 0; slot < MEDAL_SLOTS; ++slot) {
        const int row = slot / 4, column = slot % 4;
        v[(size_t)Medal_Slot_Sprite(slot)] =
            Element(-0.95f + 0.3f * column, 0.22f - 0.3f * row, 0.24f, 0.24f, medals, 6 * row);
    }
    for (int k = 0; k < MEDAL_PAGES; ++k) {
        v[(size_t)(15 + k)] = Element(0.42f, 0.28f - 0.16f * k, 0.52f, 0.12f, layer[k]);
        v[(size_t)(15 + k)].grab_switch = true;
    }
    // Each layer's cloth has its own title.
    v.push_back(Painted_Title(v[0], 512, 320, TITLE_PX[0], TITLE_PX[1], TITLE_PX[2], TITLE_PX[3]));
    for (const object& o : v) s.add(o);
    return Write_Scene(root, s);
}

Gen_Register art("medal art", 22, Write_Medal_Art);
Gen_Register box("medal box", 52, Write_Medal_Box);

}  // namespace
