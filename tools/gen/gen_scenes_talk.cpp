// Talk screens: every scene a conversation runs in (episode 1, and pages 1,
// 3 and 5 of episode 4). Each has the sprites the talk engine addresses by
// index: 0 Accept, 1 the backdrop, 2 the left portrait, 3 and 4 the speech
// boxes of the upper and lower line, 5 the right portrait, 6 Decline, 7 Skip.
// The player's portrait faces the other speaker; on the screens that swap
// them he stands on the left.
#include <string>
#include <vector>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_scene.h"
#include "tools/gen/gen_talk.h"

namespace {

constexpr Rgb INK = {24, 20, 16}, CREAM = {246, 238, 214}, OLIVE = {86, 100, 56}, RED = {150, 50, 40},
              KHAKI = {120, 112, 70}, TALK_FILL = {34, 40, 52};

enum hat_kind { HAT_NONE, HAT_HELMET, HAT_PEAKED, HAT_BERET, HAT_SPIKED, HAT_TOP, HAT_DRILL, HAT_BANDANA };
enum hair_kind { HAIR_SHORT, HAIR_LONG, HAIR_WILD, HAIR_BALD };
enum extra_kind { EXTRA_NONE, EXTRA_GLASSES, EXTRA_MONOCLE, EXTRA_MOUSTACHE, EXTRA_BEARD, EXTRA_DOG };

struct face {
    const char* name;
    Rgb skin, hair, coat, cap;
    int headwear, style, extra;
};

// One portrait per speaker: a distinct hat, hair and coat colour each, the
// same as the speaker's figure where one stands in the levels.
const face FACES[] = {
    {"player", {230, 190, 150}, {110, 70, 30}, {90, 110, 60}, {80, 100, 50}, HAT_HELMET, HAIR_SHORT, EXTRA_NONE},
    {"betsy", {240, 200, 170}, {200, 80, 40}, {60, 90, 170}, {90, 100, 60}, HAT_BERET, HAIR_LONG, EXTRA_NONE},
    {"sergeant", {220, 160, 130}, {60, 40, 20}, {120, 110, 60}, {150, 120, 70}, HAT_DRILL, HAIR_SHORT, EXTRA_MOUSTACHE},
    {"gate", {225, 180, 140}, {70, 50, 30}, {100, 110, 70}, {90, 100, 60}, HAT_HELMET, HAIR_SHORT, EXTRA_MOUSTACHE},
    {"dealer", {230, 190, 160}, {30, 30, 30}, {30, 30, 40}, {40, 40, 50}, HAT_NONE, HAIR_SHORT, EXTRA_MOUSTACHE},
    {"host", {235, 195, 160}, {150, 100, 40}, {160, 40, 40}, {200, 180, 60}, HAT_TOP, HAIR_SHORT, EXTRA_NONE},
    {"trader", {220, 170, 130}, {90, 60, 30}, {140, 90, 40}, {90, 60, 30}, HAT_NONE, HAIR_WILD, EXTRA_BEARD},
    {"armourer", {210, 160, 120}, {40, 40, 40}, {70, 70, 80}, {150, 60, 30}, HAT_BANDANA, HAIR_SHORT, EXTRA_BEARD},
    {"collector", {240, 210, 180}, {200, 180, 90}, {60, 90, 150}, {0, 0, 0}, HAT_NONE, HAIR_SHORT, EXTRA_GLASSES},
    {"general", {225, 175, 140}, {220, 220, 220}, {70, 90, 60}, {120, 40, 40}, HAT_PEAKED, HAIR_BALD, EXTRA_MOUSTACHE},
    {"dog", {150, 100, 50}, {90, 60, 30}, {150, 100, 50}, {0, 0, 0}, HAT_NONE, HAIR_SHORT, EXTRA_DOG},
    {"owner", {245, 210, 180}, {240, 200, 90}, {200, 120, 160}, {0, 0, 0}, HAT_NONE, HAIR_LONG, EXTRA_NONE},
    {"engineer", {215, 170, 130}, {80, 60, 40}, {140, 120, 60}, {200, 170, 40}, HAT_HELMET, HAIR_SHORT, EXTRA_GLASSES},
    {"seller", {210, 180, 150}, {230, 230, 230}, {100, 80, 60}, {80, 60, 40}, HAT_TOP, HAIR_WILD, EXTRA_BEARD},
    {"clerk", {240, 215, 190}, {120, 90, 60}, {60, 60, 90}, {0, 0, 0}, HAT_NONE, HAIR_SHORT, EXTRA_GLASSES},
    {"officer", {225, 185, 150}, {60, 50, 40}, {60, 80, 110}, {60, 80, 110}, HAT_PEAKED, HAIR_SHORT, EXTRA_NONE},
    {"biggs", {225, 180, 140}, {50, 40, 30}, {150, 130, 100}, {110, 90, 70}, HAT_TOP, HAIR_SHORT, EXTRA_MOUSTACHE},
    {"professor", {235, 200, 170}, {245, 245, 245}, {235, 235, 235}, {0, 0, 0}, HAT_NONE, HAIR_WILD, EXTRA_GLASSES},
    {"admiral", {225, 180, 150}, {200, 200, 200}, {30, 40, 90}, {240, 240, 240}, HAT_PEAKED, HAIR_SHORT, EXTRA_BEARD},
    {"vossel", {230, 200, 180}, {20, 20, 20}, {40, 40, 40}, {30, 30, 30}, HAT_PEAKED, HAIR_SHORT, EXTRA_MONOCLE},
    {"keiser", {230, 190, 160}, {120, 120, 120}, {90, 30, 60}, {60, 60, 60}, HAT_SPIKED, HAIR_SHORT, EXTRA_MOUSTACHE},
    {"recruit", {200, 150, 110}, {30, 20, 10}, {90, 110, 60}, {150, 50, 50}, HAT_BANDANA, HAIR_SHORT, EXTRA_NONE},
    {"bald", {230, 180, 150}, {0, 0, 0}, {70, 90, 60}, {0, 0, 0}, HAT_NONE, HAIR_BALD, EXTRA_MOUSTACHE},
    {"villain", {220, 210, 200}, {20, 20, 20}, {20, 20, 20}, {20, 20, 20}, HAT_TOP, HAIR_SHORT, EXTRA_MONOCLE},
    {"follower", {225, 185, 150}, {90, 80, 70}, {60, 60, 60}, {50, 50, 50}, HAT_HELMET, HAIR_SHORT, EXTRA_NONE},
};
constexpr int FACE_COUNT = (int)(sizeof FACES / sizeof FACES[0]);

// Portraits are drawn facing right (the left side of the screen); the
// right side's copy is mirrored so that the two face each other.
std::string Face_Path(int f, bool right_side) {
    return std::string("data/talk/face_") + FACES[f].name + (right_side ? "_r" : "");
}

int Face_Of(const char* name) {
    for (int f = 0; f < FACE_COUNT; ++f)
        if (std::string(FACES[f].name) == name) return f;
    return 0;
}

void Draw_Dog(const Canvas& c, const face& f, bool open) {
    Ellipse(c, 64, 150, 50, 30, f.coat);
    Ellipse(c, 64, 80, 40, 38, f.skin);
    Ellipse(c, 28, 60, 12, 30, f.hair);  // ears
    Ellipse(c, 100, 60, 12, 30, f.hair);
    Ellipse(c, 64, 100, 22, 16, Mix(f.skin, CREAM, 0.4f));
    Ellipse(c, 64, 92, 8, 6, INK);  // nose
    Ellipse(c, 48, 70, 5, 5, INK);
    Ellipse(c, 80, 70, 5, 5, INK);
    if (open) Ellipse(c, 64, 112, 10, 7, {170, 40, 50});
    Rect(c, 40, 128, 88, 134, {200, 40, 40});  // collar
}

void Draw_Face(const Canvas& c, const face& f, bool open) {
    if (f.extra == EXTRA_DOG) {
        Draw_Dog(c, f, open);
        return;
    }
    // Shoulders and coat, collar.
    Ellipse(c, 64, 160, 60, 38, f.coat);
    Poly(c, {50, 128, 64, 146, 78, 128}, Shade(f.coat, 0.6f));
    Rect(c, 56, 108, 72, 130, Shade(f.skin, 0.9f));  // neck
    if (f.style == HAIR_LONG) Ellipse(c, 64, 72, 40, 42, f.hair);
    Ellipse(c, 64, 76, 32, 40, f.skin);
    switch (f.style) {
        case HAIR_SHORT: Ellipse(c, 64, 44, 30, 14, f.hair); break;
        case HAIR_LONG: Ellipse(c, 64, 42, 34, 16, f.hair); break;
        case HAIR_WILD:
            Ellipse(c, 32, 58, 12, 18, f.hair);
            Ellipse(c, 96, 58, 12, 18, f.hair);
            Ellipse(c, 64, 40, 26, 10, f.hair);
            break;
        default: break;
    }
    // Eyes look toward the middle of the screen (the sheet is drawn facing right).
    Ellipse(c, 52, 72, 6, 5, CREAM);
    Ellipse(c, 78, 72, 6, 5, CREAM);
    Ellipse(c, 55, 72, 3, 3, INK);
    Ellipse(c, 81, 72, 3, 3, INK);
    Line(c, 46, 63, 58, 62, 2, Shade(f.hair, 0.8f));
    Line(c, 72, 62, 84, 63, 2, Shade(f.hair, 0.8f));
    Ellipse(c, 68, 86, 4, 6, Shade(f.skin, 0.85f));  // nose
    if (open) {
        Ellipse(c, 66, 100, 9, 7, {90, 20, 20});
    } else {
        Line(c, 57, 100, 75, 100, 2, {120, 50, 40});
    }
    switch (f.extra) {
        case EXTRA_GLASSES:
            Ring(c, 52, 72, 9, 2, INK);
            Ring(c, 78, 72, 9, 2, INK);
            Line(c, 61, 72, 69, 72, 2, INK);
            break;
        case EXTRA_MONOCLE: Ring(c, 78, 72, 10, 2, {220, 190, 60}); break;
        case EXTRA_MOUSTACHE: Ellipse(c, 66, 94, 14, 4, f.style == HAIR_BALD ? Rgb{90, 70, 50} : f.hair); break;
        case EXTRA_BEARD: Ellipse(c, 64, 106, 26, 16, f.hair); if (open) Ellipse(c, 66, 100, 8, 5, {90, 20, 20}); break;
        default: break;
    }
    switch (f.headwear) {
        case HAT_HELMET:
            Ellipse(c, 64, 42, 40, 24, f.cap);
            Rect(c, 22, 50, 106, 56, Shade(f.cap, 0.6f));
            break;
        case HAT_PEAKED:
            Rect(c, 34, 26, 94, 46, f.cap);
            Rect(c, 34, 42, 94, 48, INK);
            Poly(c, {60, 48, 100, 48, 92, 56, 58, 54}, INK);
            Ellipse(c, 64, 34, 5, 5, {220, 190, 60});
            break;
        case HAT_BERET: Ellipse(c, 58, 38, 38, 14, f.cap); break;
        case HAT_SPIKED:
            Ellipse(c, 64, 40, 36, 20, f.cap);
            Poly(c, {58, 22, 70, 22, 64, 2}, {200, 180, 80});
            break;
        case HAT_TOP:
            Rect(c, 40, 2, 88, 40, f.cap);
            Rect(c, 28, 38, 100, 44, f.cap);
            Rect(c, 40, 30, 88, 34, RED);
            break;
        case HAT_DRILL:
            Ellipse(c, 64, 40, 52, 10, {150, 120, 70});
            Poly(c, {44, 40, 64, 10, 84, 40}, {150, 120, 70});
            Line(c, 64, 12, 64, 38, 2, Shade(Rgb{150, 120, 70}, 0.6f));
            break;
        case HAT_BANDANA:
            Rect(c, 32, 40, 96, 50, f.cap);
            Poly(c, {96, 44, 114, 40, 110, 56}, f.cap);
            break;
        default: break;
    }
}

// The same portrait by lamplight: darker and bluer, under a crescent moon.
void Night(const Canvas& c) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const Rgb p = c.get(x, y);
            if (p != KEY_CLEAR) c.put(x, y, Mix(Shade(p, 0.75f), {30, 40, 100}, 0.25f));
        }
    Ellipse(c, 18, 18, 11, 11, {250, 235, 150});
    Key_Ellipse(c, 24, 14, 10, 10, KEY_CLEAR);
}

// Rows 0 silent; 1 talking (mouth open, shut). Drawn facing right.
Sheet Face_Sheet(const face& f, bool night) {
    Sheet sh(2, 2, 128, 192);
    const int shut = sh.draw_one(0, 200, [&](const Canvas& c) {
        Draw_Face(c, f, false);
        if (night) Night(c);
    });
    const int open = sh.cell(160);
    Draw_Face(sh.at(open), f, true);
    if (night) Night(sh.at(open));
    sh.anim(1, {open, shut});
    return sh;
}

bool Write_Faces(const std::string& root) {
    for (int f = 0; f < FACE_COUNT; ++f) {
        Sheet sh = Face_Sheet(FACES[f], false);
        const int shut = sh.lay.anims[0][0], open = sh.lay.anims[1][0];
        Sheet mirrored(2, 2, 128, 192);
        for (int n : {shut, open}) {
            mirrored.cell(n == open ? 160 : 200);
            Copy(sh.at(n), mirrored.at(n), true);
        }
        mirrored.anim(0, {shut});
        mirrored.anim(1, {open, shut});
        if (!Write_Sheet(root, Face_Path(f, false), sh) || !Write_Sheet(root, Face_Path(f, true), mirrored))
            return false;
    }
    return true;
}

// The speech box: a dark fill under the game's light glyphs, a light rim;
// animation 0 the upper line's (tail toward the left
// portrait), 1 the lower line's (tail toward the right); each pops in.
bool Write_Boxes(const std::string& root) {
    Sheet sh(2, 2, 256, 128);
    for (int side = 0; side < 2; ++side)
        sh.draw_frames(side, 2, 80, [side](const Canvas& c, int f) {
            const int inset = f == 0 ? 12 : 2;
            Rect(c, 14 + inset, 6 + inset, c.w - 15 - inset, c.h - 21 - inset / 2, CREAM);
            Rect(c, 18 + inset, 10 + inset, c.w - 19 - inset, c.h - 25 - inset / 2, TALK_FILL);
            const float tx = side == 0 ? 30.0f : c.w - 31.0f;
            Poly(c, {tx - 10, (float)c.h - 26, tx + 10, (float)c.h - 26, side == 0 ? tx - 20 : tx + 20, (float)c.h - 2},
                 CREAM);
        });
    return Write_Sheet(root, "data/talk/box", sh);
}

bool Write_Buttons(const std::string& root) {
    const struct {
        const char* name;
        const char* caption;
        Rgb fill;
    } list[] = {{"data/talk/accept", "Accept", OLIVE}, {"data/talk/decline", "Decline", RED},
                {"data/talk/skip", "Skip", KHAKI}};
    for (const auto& b : list) {
        Sheet sh(1, 4, 256, 64);
        Label_Sheet_Row(sh, 0, 1, 500, b.caption, b.fill, CREAM, false, false);
        Label_Sheet_Row(sh, 1, 2, 250, b.caption, b.fill, CREAM, true, false);
        Label_Sheet_Row(sh, 2, 1, 500, b.caption, b.fill, CREAM, false, true);
        if (!Write_Sheet(root, b.name, sh)) return false;
    }
    return true;
}

// Backdrops: 0 the camp's canvas, 1 an enemy hall of stone, 2 a shop's wood.
const char* const BACKDROPS[3] = {"data/talk/bg_camp", "data/talk/bg_enemy", "data/talk/bg_shop"};

bool Write_Backdrops(const std::string& root) {
    const Rgb top[3] = {{96, 110, 70}, {70, 70, 80}, {120, 80, 45}};
    const Rgb bottom[3] = {{60, 70, 44}, {36, 36, 44}, {80, 52, 30}};
    for (int k = 0; k < 3; ++k) {
        Image img(256, 192, top[k]);
        Canvas c(img);
        Gradient(c, 0, 0, 255, 191, top[k], bottom[k]);
        for (int x = 0; x < 256; x += k == 1 ? 32 : 16) Rect(c, x, 0, x + (k == 1 ? 1 : 0), 191, Shade(bottom[k], 0.8f));
        if (k == 1)
            for (int y = 0; y < 192; y += 24) Rect(c, 0, y, 255, y, Shade(bottom[k], 0.7f));
        Speckle(c, 0, 0, 255, 191, 200, Shade(top[k], 1.15f), 11u + (uint32_t)k);
        if (!Write_Picture(root, BACKDROPS[k], img)) return false;
    }
    return true;
}

// ---- What the scene scripts add to some talk screens ------------------------------------
// Betsy by night: slot 16 of her screens 0 and 122. Once she has been
// rescued the loader shows the drill sergeant's night portrait there instead.
constexpr const char* BETSY_NIGHT = "Data/chars/betsyN";
constexpr const char* BETSY_NIGHT_STAND_IN = "Data/chars/drill";
constexpr int NIGHT_PORTRAIT_SLOT = 16;
constexpr const char* PIGEON = "data/talk/pigeon";      // 0 walking right, 1 walking left
constexpr const char* WALL = "data/talk/wall";          // the pigeon's wall
constexpr const char* KEEPSAKE = "data/talk/keepsake";  // the sunk submarine, framed

bool Write_Night_Faces(const std::string& root) {
    Sheet betsy = Face_Sheet(FACES[Face_Of("betsy")], true);
    Sheet drill = Face_Sheet(FACES[Face_Of("sergeant")], true);
    return Write_Sheet(root, BETSY_NIGHT, betsy) && Write_Sheet(root, BETSY_NIGHT_STAND_IN, drill);
}

// A grey pigeon facing right: beak and eye to the right, tail to the left;
// the head bobs and the feet step between the two frames.
void Draw_Pigeon(const Canvas& c, int f) {
    const Rgb body = {120, 128, 150}, wing = {84, 90, 112}, pink = {220, 120, 130};
    const float bob = f ? 3.0f : 0.0f;
    Line(c, 28, 36, f ? 24.0f : 32.0f, 46, 2, pink);
    Line(c, 36, 36, f ? 40.0f : 34.0f, 46, 2, pink);
    Poly(c, {6, 22, 20, 18, 20, 30, 4, 30}, wing);  // tail
    Ellipse(c, 30, 27, 16, 11, body);
    Ellipse(c, 28, 25, 10, 6, wing);
    Ellipse(c, 44, 18 + bob, 8, 9, Mix(body, {90, 160, 120}, 0.5f));  // the shiny neck
    Ellipse(c, 48, 12 + bob, 7, 7, body);
    Poly(c, {54, 10 + bob, 62, 13 + bob, 54, 15 + bob}, {230, 170, 60});
    Ellipse(c, 50, 11 + bob, 2, 2, {200, 60, 30});
}

// A brown dog with a white chest and a red collar, sitting, facing right;
// barking it lifts its head and opens its mouth.
void Draw_Dog_Side(const Canvas& c, bool bark, int f) {
    const Rgb coat = {150, 100, 50}, dark = {90, 60, 30}, white = {240, 232, 214};
    const float lift = bark ? -6.0f : 0.0f;
    Line(c, 20, 60, 6, f ? 40.0f : 52.0f, 5, coat);  // tail: wags, or stiff
    Ellipse(c, 34, 56, 22, 18, coat);
    Rect(c, 46, 50, 54, 78, coat);  // front leg
    Rect(c, 24, 68, 34, 78, dark);  // hind foot
    Ellipse(c, 56, 44, 10, 14, white);
    Ellipse(c, 62, 26 + lift, 15, 13, coat);
    Ellipse(c, 76, 30 + lift, 10, 7, coat);  // muzzle
    Ellipse(c, 85, 27 + lift, 3, 3, INK);
    Ellipse(c, 66, 22 + lift, 3, 3, INK);
    Ellipse(c, 54, 24 + lift, 6, 12, dark);  // ear
    Rect(c, 48, 36, 66, 40, {200, 40, 40});
    if (bark) {
        Poly(c, {72, 34 + lift, 88, 32 + lift, 86, 40 + lift}, {170, 40, 50});
        for (int k = 0; k <= f; ++k) Line(c, 88 + 3.0f * k, 14 - 4.0f * k, 94, 10 - 4.0f * k, 2, INK);
    }
}

bool Write_Talk_Props(const std::string& root) {
    Sheet pigeon(2, 2, 64, 48);
    std::vector<int> right = pigeon.draw_frames(0, 2, 160, Draw_Pigeon);
    std::vector<int> left;
    for (int n : right) {
        left.push_back(pigeon.cell(160));
        Copy(pigeon.at(n), pigeon.at(left.back()), true);
    }
    pigeon.anim(1, left);

    Sheet dog(2, 2, 96, 80);
    dog.draw_frames(0, 2, 300, [](const Canvas& c, int f) { Draw_Dog_Side(c, false, f); });
    dog.draw_frames(1, 2, 120, [](const Canvas& c, int f) { Draw_Dog_Side(c, true, f); });

    Image wall(288, 64, {150, 146, 136});
    Canvas w(wall);
    for (int row = 0; row < 4; ++row)
        for (int x = (row % 2) * -18; x < 288; x += 36)
            Frame(w, (float)x, row * 16.0f, x + 35.0f, row * 16.0f + 15, 1, {96, 92, 86});
    Rect(w, 0, 0, 287, 4, {180, 176, 166});

    Image keepsake(96, 112, {120, 80, 40});
    Canvas k(keepsake);
    Rect(k, 8, 8, 87, 103, {70, 110, 150});
    Rect(k, 8, 70, 87, 103, {40, 70, 100});
    Ellipse(k, 48, 66, 32, 8, {50, 50, 56});  // the boat
    Rect(k, 44, 46, 56, 60, {50, 50, 56});
    Line(k, 20, 30, 76, 92, 5, {200, 40, 40});  // sunk
    Line(k, 76, 30, 20, 92, 5, {200, 40, 40});
    Text_Box(k, 10, 10, 86, 28, "SUNK", CREAM);

    return Write_Sheet(root, PIGEON, pigeon) && Write_Sheet(root, TALK_DOG, dog) &&
           Write_Picture(root, WALL, wall) && Write_Picture(root, KEEPSAKE, keepsake) && Write_Night_Faces(root);
}

// A picture a talk screen's script addresses by its sprite index.
struct talk_prop {
    int scene, sprite;
    const char* picture;
    int kind;
    float x, y, w, h;
    int priority;
};
// Per scene in index order; all are episode 1 screens.
const talk_prop PROPS[] = {
    {0, 13, KEEPSAKE, TEX_PLAIN, -0.92f, 0.2f, 0.24f, 0.28f, 4},    // shown once the submarine is sunk
    {5, 9, WALL, TEX_PLAIN, -0.85f, 0.3f, 0.4f, 0.09f, 5},          // the pigeon walks along its top
    {5, 14, PIGEON, TEX_SHEET, -0.75f, 0.385f, 0.1f, 0.075f, 4},
    {20, 9, TALK_DOG, TEX_SHEET, -0.95f, 0.12f, 0.3f, 0.25f, 3},    // back with its owner
    {122, 13, KEEPSAKE, TEX_PLAIN, -0.92f, 0.2f, 0.24f, 0.28f, 4},
};

bool Has_Night_Portrait(int episode, int sc) { return episode == 1 && (sc == 0 || sc == 122); }

// The scripts' pictures of this screen and Betsy's night portrait.
bool Add_Props(Scene& s, int episode, int sc, int left_face) {
    using frontend_kind::NON;
    for (const talk_prop& p : PROPS) {
        if (episode != 1 || p.scene != sc) continue;
        while ((int)s.sprites.size() < p.sprite) s.add(Spare());
        if ((int)s.sprites.size() != p.sprite) return false;
        s.add(Front_Element(p.x, p.y, p.w, p.h, s.texture(p.kind, p.picture), NON, 0, p.priority));
    }
    if (!Has_Night_Portrait(episode, sc)) return true;
    while ((int)s.textures.size() < NIGHT_PORTRAIT_SLOT) s.texture(TEX_SHEET, s.textures[(size_t)left_face].second);
    return s.texture(TEX_SHEET, BETSY_NIGHT) == NIGHT_PORTRAIT_SLOT;
}

struct talk_scene {
    int episode, scene;
    const char* other;  // the other speaker's portrait
    int backdrop;
};

// The screens that swap their portraits (the player on the left).
bool Player_On_Left(int episode, int sc) {
    static const int swapped[] = {1,  17, 19, 27, 29, 43, 44, 45,  49,  60,  68,  72,  74,  76,
                                  77, 78, 81, 86, 91, 92, 93, 153, 154, 157, 158, 162, 171};
    if (episode != 1) return false;
    for (int k : swapped)
        if (k == sc) return true;
    return false;
}

// Every key of the talk-screen table.
const talk_scene TALK_SCENES[] = {
    {1, 0, "betsy", 0},       {1, 1, "sergeant", 0},   {1, 2, "gate", 0},       {1, 3, "dealer", 2},
    {1, 5, "gate", 0},        {1, 9, "gate", 0},       {1, 10, "host", 2},      {1, 11, "betsy", 0},
    {1, 13, "gate", 0},       {1, 14, "gate", 0},      {1, 15, "general", 0},   {1, 16, "gate", 0},
    {1, 17, "collector", 2},  {1, 19, "dog", 0},       {1, 20, "owner", 0},     {1, 27, "trader", 2},
    {1, 28, "engineer", 0},   {1, 29, "armourer", 2},  {1, 32, "seller", 2},    {1, 33, "clerk", 1},
    {1, 37, "biggs", 1},      {1, 38, "professor", 1}, {1, 39, "betsy", 0},     {1, 40, "admiral", 1},
    {1, 41, "admiral", 1},    {1, 42, "officer", 0},   {1, 43, "admiral", 1},   {1, 44, "professor", 1},
    {1, 45, "admiral", 1},    {1, 46, "admiral", 1},   {1, 49, "vossel", 0},    {1, 60, "admiral", 1},
    {1, 65, "bald", 0},       {1, 68, "biggs", 1},     {1, 72, "professor", 1}, {1, 74, "professor", 1},
    {1, 76, "biggs", 1},      {1, 77, "vossel", 1},    {1, 78, "betsy", 1},     {1, 81, "keiser", 1},
    {1, 83, "betsy", 0},      {1, 86, "biggs", 0},     {1, 91, "biggs", 1},     {1, 92, "keiser", 1},
    {1, 93, "professor", 1},  {1, 122, "betsy", 0},    {1, 145, "recruit", 0},  {1, 147, "recruit", 0},
    {1, 148, "biggs", 1},     {1, 153, "vossel", 1},   {1, 154, "professor", 1}, {1, 157, "recruit", 1},
    {1, 158, "vossel", 1},    {1, 161, "biggs", 1},    {1, 162, "villain", 1},  {1, 171, "follower", 1},
    {4, 1, "professor", 1},   {4, 3, "keiser", 1},     {4, 5, "betsy", 0},
};

bool Write_Talk_Scene(const std::string& root, const talk_scene& t) {
    Scene s(t.episode, t.scene);
    s.mode = game_mode_code::front;
    s.music = t.backdrop == 1 ? music_track::DANGERS : music_track::CAMP;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, BACKDROPS[t.backdrop]);
    const int box = s.texture(TEX_SHEET, "data/talk/box");
    const int accept = s.texture(TEX_SHEET, "data/talk/accept");
    const int decline = s.texture(TEX_SHEET, "data/talk/decline");
    const int skip = s.texture(TEX_SHEET, "data/talk/skip");
    // The player is the lower line's speaker: the right portrait, or the
    // left one where the screen swaps them.
    const bool flipped = Player_On_Left(t.episode, t.scene);
    const int left_face = s.texture(TEX_SHEET, Face_Path(Face_Of(flipped ? "player" : t.other), false));
    const int right_face = s.texture(TEX_SHEET, Face_Path(Face_Of(flipped ? t.other : "player"), true));
    using namespace frontend_kind;
    object acc = Front_Element(-0.36f, -0.62f, 0.32f, 0.1f, accept, FE_ACCEPT, 0, 0);
    acc.alpha = 0;
    s.add(acc);                                                                    // 0
    s.add(Front_Backdrop(bg));                                                     // 1
    object left = Front_Element(-1.0f, -0.75f, 0.56f, 0.84f, left_face, NON, 0, 2);
    s.add(left);                                                                   // 2
    // Each box's tail points at the portrait that says its line. The boxes
    // hold four lines of nineteen letters from where the talk writes them
    // (-0.2, 0.56 and 0.0); the right one may reach over the portrait's
    // empty upper corner.
    object up = Front_Element(-0.31f, 0.1f, 0.82f, 0.56f, box, NON, flipped ? 1 : 0, 1);
    up.alpha = 0;
    s.add(up);                                                                     // 3
    object low = Front_Element(-0.31f, -0.44f, 0.82f, 0.56f, box, NON, flipped ? 0 : 1, 1);
    low.alpha = 0;
    s.add(low);                                                                    // 4
    object right = Front_Element(0.44f, -0.75f, 0.56f, 0.84f, right_face, NON, 0, 2);
    s.add(right);                                                                  // 5
    object dec = Front_Element(0.04f, -0.62f, 0.32f, 0.1f, decline, FE_DECLINE, 0, 0);
    dec.alpha = 0;
    s.add(dec);                                                                    // 6
    s.add(Front_Element(-0.14f, -0.74f, 0.28f, 0.09f, skip, FE_SKIP, 0, 0));       // 7
    if (!Add_Props(s, t.episode, t.scene, left_face)) return false;
    s.texts.push_back({0, "_", "_"});
    return Write_Scene(root, s);
}

bool Write_Talk_Scenes(const std::string& root) {
    if (!Write_Faces(root) || !Write_Boxes(root) || !Write_Buttons(root) || !Write_Backdrops(root) ||
        !Write_Talk_Props(root))
        return false;
    for (const talk_scene& t : TALK_SCENES)
        if (!Write_Talk_Scene(root, t)) return false;
    return true;
}

Gen_Register reg("talk scenes", 55, Write_Talk_Scenes);

}  // namespace
