// The figures sheet: every person and thing a player walks up to, each with
// its own clothes, headgear and outline, standing three-quarters to the
// viewer so the face and the way they face show; the second row of each is
// the figure answering (a wave, a lid open, a propeller turning).
#include <functional>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_figures.h"
#include "tools/gen/gen_scene.h"
#include "tools/gen/gen_units.h"

namespace figure {

// Draws the figures sheet for the people and props a player walks up to, and maps game object
// kinds onto those looks. Look_Of_Kind folds several kinds into one look (the five Betsy kinds,
// both nuns, both dummies, both fat men) and sends every unlisted kind to SOLDIER. Figure_At then
// places an object that animates on that look's row. Write_Figures draws each People() entry as
// two rows (a still three-quarter pose, then a two-frame answer toward the viewer), then the two
// beasts and the props, and fills any row left empty. Draw_Look reads the same People() table, so
// other sheets draw a person the same way.
int Look_Of_Kind(int kind) {
    using namespace obj_kind;
    switch (kind) {
        case OBJ_BETSY: case OBJ_RESCUE: case OBJ_BETSY_TIED: case OBJ_BETSY4: case OBJ_HQ_BETSY: return BETSY;
        case OBJ_SPY: return CAPTAIN;
        case OBJ_COMMAND: return COMMANDER;
        case OBJ_SCARECROW: return BIGGS;
        case OBJ_NUN: case OBJ_NUN1: return NUN;
        case OBJ_MONKEY: return MONKEY;
        case OBJ_DODGYDAN: return TRADER;
        case OBJ_UPGRADE: return SMITH;
        case OBJ_WAGES: return PAYMASTER;
        case OBJ_CASINO: return DEALER;
        case OBJ_GALLERY_START: return HOST;
        case OBJ_CARD_START: return COLLECTOR;
        case OBJ_DOGMATE: return DOG_OWNER;
        case OBJ_BOATGIRL: return BOAT_GIRL;
        case OBJ_SPY_CAMP: return SPY;
        case OBJ_BATTLESHIP: return LOOKOUT;
        case OBJ_MADMAN: return MADMAN;
        case OBJ_KNIFE: return INSTRUCTOR;
        case OBJ_FATMAN: case OBJ_HQ_FATMAN: return FAT_MAN;
        case OBJ_ARTY: return OFFICER;
        case OBJ_GENERAL: return GENERAL;
        case OBJ_CHEF: return CHEF;
        case OBJ_MEDIC: return MEDIC;
        case OBJ_DUMMY: case OBJ_DUMMY1: return DUMMY;
        case OBJ_PATCHES: return LOST_DOG;
        case OBJ_MEDALBOX: return MEDAL_BOX;
        case OBJ_MAP: return MAP_TABLE;
        case OBJ_TELESCOPE: return TELESCOPE;
        case OBJ_AIRPLANE: case OBJ_AIRPLANE1: return PLANE;
        case OBJ_SAW: case OBJ_SAW_VOSSEL: return SAW;
        case OBJ_CAMP_BUSTED: return TENT;
        case OBJ_DRILL: return SERGEANT;
        default: return SOLDIER;
    }
}

}  // namespace figure

// Creates a figures-sheet object at cell (c, r) whose animation row is the look's standing row,
// and sets base_anim to that same animation.
object Figure_At(int c, int r, int look) {
    object o = Play_Thing(c, r, 0.2f, 0.28f, SLOT_FIGURES, figure::Row(look), object_kind::OBJ);
    o.base_anim = o.anim;
    return o;
}

namespace {
using namespace figure;
constexpr int S = UNIT_CELL;
constexpr Rgb SKIN = {232, 188, 150}, BROWN_HAIR = {80, 56, 36}, NONE = {0, 0, 0};
constexpr Rgb WOOD = {150, 100, 56}, DARK_WOOD = {90, 56, 30}, WHITE = {240, 240, 236}, INK = {25, 25, 30};

// Builds a soldier-bodied style with no weapon. Every person below differs only in clothes, hat,
// hair, skin, size and stripe colour, and the trailing false is passed through unchanged.
Unit_Style Person(Rgb clothes, Unit_Hat hat, Rgb hat_colour, Rgb hair = BROWN_HAIR, Rgb skin = SKIN, float scale = 1,
                  Rgb stripe = NONE) {
    return {BODY_SOLDIER, clothes, skin, hair, hat_colour, stripe, hat, WEAPON_NONE, scale, false};
}

// Where a standing person's head and chest are, for the extras drawn on top.
struct Body {
    float cx, head, chest, scale;
};
// Works up from the feet at 0.86 of the cell: the hip is 13 scaled pixels higher and the shoulder
// a further 11. The head point is 6 above the shoulder and the chest 4 below it. At scale 1 the
// head sits 30 px and the chest 20 px above the feet; at the fat man's 1.1 they sit 33 and 22
// above. cx is always the cell's middle.
Body Body_Of(const Unit_Style& s) {
    const float sc = s.scale, feet = S * 0.86f, hip = feet - 13 * sc, shoulder = hip - 11 * sc;
    return {S / 2.0f, shoulder - 6 * sc, shoulder + 4 * sc, sc};
}

using Extra = std::function<void(const Canvas&, const Body&, int dir)>;
// Across the picture, where a face in each direction looks (0 down, 3 down-left).
constexpr float DIR_FACE_X[5] = {0, 0, -1, -0.75f, -0.75f};

// One entry of the people table: the look whose rows it fills, the style Draw_Figure renders, and
// an optional extra painted over the figure afterwards. A null extra, as the plain soldier has,
// leaves the figure alone.
struct Person_Look {
    int look;
    Unit_Style style;
    Extra extra;
};

// Long hair falling past the shoulders.
Extra Long_Hair(Rgb hair) {
    // Two 3 px strips beside the head, from 3 px above the head point to 9 px below it. The
    // offsets are fixed pixels, not scaled by b.scale.
    return [hair](const Canvas& c, const Body& b, int) {
        Rect(c, b.cx - 7, b.head - 3, b.cx - 4, b.head + 9, hair);
        Rect(c, b.cx + 4, b.head - 3, b.cx + 7, b.head + 9, hair);
    };
}
// A brimmed hat: wide (straw, farmer) or narrow (a fedora, a bowler).
Extra Brim_Hat(Rgb col, float brim, float crown) {
    // brim is the ellipse's half-width, so Biggs's 11 spans 22 px. The 8 px wide crown rises crown
    // pixels above the brim line at head − 4.
    return [=](const Canvas& c, const Body& b, int) {
        Ellipse(c, b.cx, b.head - 4, brim, 2, col);
        Rect(c, b.cx - 4, b.head - 4 - crown, b.cx + 4, b.head - 4, col);
    };
}

// Built afresh on every call and returned by value. The list's order is the order Write_Figures
// draws rows in, and Draw_Look takes the first entry whose look matches.
std::vector<Person_Look> People() {
    const Rgb red_hair = {196, 72, 28}, blond = {230, 200, 110}, straw = {214, 184, 96};
    return {
        // Betsy as on her portrait: long red hair under an olive beret.
        {BETSY, Person({60, 90, 170}, HAT_NONE, NONE, red_hair), [=](const Canvas& c, const Body& b, int d) {
             // The hair goes down first so the beret's ellipse, which reaches above the hair's
             // top, lies over it.
             Long_Hair(red_hair)(c, b, d);
             Ellipse(c, b.cx - 1, b.head - 4, 6.5f, 2.6f, {90, 100, 60});
             Rect(c, b.cx - 3, b.chest + 10, b.cx + 3, b.chest + 12, {240, 210, 60});  // the belt buckle
         }},
        {CAPTAIN, Person({126, 104, 60}, HAT_CAP, {70, 80, 44}, BROWN_HAIR, SKIN, 1, {240, 200, 60}),
         [](const Canvas& c, const Body& b, int) {
             Line(c, b.cx + 7, b.chest + 2, b.cx + 12, b.chest + 10, 2.5f, {150, 150, 160});  // a spanner
         }},
        {COMMANDER, Person({60, 62, 72}, HAT_NONE, NONE, SKIN, SKIN, 1.05f, {200, 30, 30}),
         [](const Canvas& c, const Body& b, int) {
             // Three gold dots 3 px apart across the chest, centred from cx − 4 to cx + 2.
             for (int k = 0; k < 3; ++k) Ellipse(c, b.cx - 4 + k * 3, b.chest + 1, 1.2f, 1.5f, {240, 210, 60});
         }},
        {BIGGS, Person({200, 168, 90}, HAT_NONE, NONE, BROWN_HAIR), [=](const Canvas& c, const Body& b, int d) {
             Brim_Hat(straw, 11, 4)(c, b, d);
             Rect(c, b.cx - 5, b.chest + 3, b.cx - 1, b.chest + 7, {160, 60, 50});  // a patch
             // Three straw wisps spread from one point by the right hand, their ends 2 px apart.
             for (int k = -1; k <= 1; ++k) Line(c, b.cx + 9, b.chest + 6, b.cx + 12 + k * 2, b.chest + 10, 1, straw);
         }},
        {NUN, Person({22, 22, 28}, HAT_HOOD, {22, 22, 28}), [](const Canvas& c, const Body& b, int) {
             Rect(c, b.cx - 5, b.head - 5, b.cx + 5, b.head - 3, WHITE);  // the wimple's band
             Rect(c, b.cx - 4, b.chest - 2, b.cx + 4, b.chest + 1, WHITE);
             Rect(c, b.cx - 0.5f, b.chest + 3, b.cx + 0.5f, b.chest + 9, {220, 190, 80});  // the cross
             Rect(c, b.cx - 2.5f, b.chest + 5, b.cx + 2.5f, b.chest + 6, {220, 190, 80});
         }},
        {TRADER, Person({126, 56, 136}, HAT_NONE, NONE), [](const Canvas& c, const Body& b, int d) {
             Brim_Hat(INK, 6, 4)(c, b, d);
             for (int k = 0; k < 3; ++k) Rect(c, b.cx - 6, b.chest + k * 4, b.cx + 6, b.chest + k * 4 + 1, {230, 200, 60});
         }},
        {SMITH, Person({150, 150, 150}, HAT_NONE, NONE, INK), [](const Canvas& c, const Body& b, int) {
             Rect(c, b.cx - 5, b.chest, b.cx + 5, b.chest + 16, {110, 70, 36});  // the leather apron
             Line(c, b.cx + 8, b.chest + 12, b.cx + 8, b.chest + 2, 2, DARK_WOOD);   // the hammer
             Rect(c, b.cx + 5, b.chest, b.cx + 11, b.chest + 3, {90, 90, 96});
         }},
        {PAYMASTER, Person({236, 236, 226}, HAT_NONE, NONE, {150, 150, 150}), [](const Canvas& c, const Body& b, int) {
             Rect(c, b.cx - 7, b.head - 5, b.cx + 7, b.head - 3, {40, 170, 80});  // the eyeshade
             Rect(c, b.cx - 1, b.chest, b.cx + 1, b.chest + 10, INK);               // braces
         }},
        {DEALER, Person({120, 20, 34}, HAT_NONE, NONE, INK), [](const Canvas& c, const Body& b, int) {
             Rect(c, b.cx - 2, b.chest - 1, b.cx + 2, b.chest + 12, WHITE);
             // The four points are listed crosswise, so the outline crosses itself and fills as
             // two triangles meeting at the middle over the white strip.
             Poly(c, {b.cx - 4, b.chest - 2, b.cx + 4, b.chest + 1, b.cx + 4, b.chest - 2, b.cx - 4, b.chest + 1}, INK);
         }},
        {HOST, Person({214, 182, 50}, HAT_CAP, {190, 40, 40}), [](const Canvas& c, const Body& b, int) {
             Line(c, b.cx + 7, b.chest + 8, b.cx + 11, b.chest - 4, 2, {40, 40, 40});  // a starting flag
             Rect(c, b.cx + 11, b.chest - 8, b.cx + 17, b.chest - 3, {240, 240, 240});
         }},
        {COLLECTOR, Person({140, 100, 60}, HAT_NONE, NONE, {170, 170, 170}), [](const Canvas& c, const Body& b, int) {
             Ring(c, b.cx - 2.5f, b.head + 1, 2, 0.8f, INK);  // spectacles
             Ring(c, b.cx + 2.5f, b.head + 1, 2, 0.8f, INK);
             Rect(c, b.cx + 6, b.chest + 4, b.cx + 11, b.chest + 11, WHITE);  // a card
         }},
        {DOG_OWNER, Person({60, 140, 80}, HAT_NONE, NONE, blond), [](const Canvas& c, const Body& b, int) {
             Line(c, b.cx + 6, b.chest + 8, b.cx + 13, b.chest + 16, 1.2f, {180, 40, 40});  // the lead
         }},
        {BOAT_GIRL, Person({232, 232, 242}, HAT_SAILOR, WHITE, blond), [=](const Canvas& c, const Body& b, int d) {
             Long_Hair(blond)(c, b, d);
             Rect(c, b.cx - 6, b.chest - 1, b.cx + 6, b.chest + 2, {40, 60, 150});  // the sailor collar
         }},
        {SPY, Person({176, 152, 108}, HAT_NONE, NONE), [](const Canvas& c, const Body& b, int d) {
             Brim_Hat({90, 66, 40}, 8, 3)(c, b, d);
             Rect(c, b.cx - 7, b.chest + 12, b.cx + 7, b.chest + 18, {176, 152, 108});  // the coat's skirt
         }},
        {LOOKOUT, Person({40, 60, 140}, HAT_SAILOR, WHITE), [](const Canvas& c, const Body& b, int) {
             Rect(c, b.cx - 4, b.head, b.cx + 4, b.head + 3, INK);  // binoculars
         }},
        {MADMAN, Person({130, 130, 120}, HAT_NONE, NONE, WHITE), [](const Canvas& c, const Body& b, int) {
             // Five strands fan upward: their roots are 2 px apart and their tips 4 px, so the
             // hair spreads from 8 px wide to 16.
             for (int k = -2; k <= 2; ++k) Line(c, b.cx + k * 2, b.head - 4, b.cx + k * 4, b.head - 10, 1.5f, WHITE);
             Rect(c, b.cx - 5, b.chest + 6, b.cx - 2, b.chest + 9, {90, 80, 70});  // rags
         }},
        {INSTRUCTOR, Person({86, 112, 58}, HAT_NONE, NONE), [](const Canvas& c, const Body& b, int) {
             Ellipse(c, b.cx - 1, b.head - 5, 7, 3, INK);  // the beret
             Line(c, b.cx + 7, b.chest + 8, b.cx + 11, b.chest + 2, 2, {200, 200, 210});  // the knife
         }},
        {FAT_MAN, Person({150, 110, 70}, HAT_NONE, NONE, INK, SKIN, 1.1f), [](const Canvas& c, const Body& b, int) {
             // The belly is the only extra sized by b.scale, so it grows with the 1.1 body to 11
             // by 7.7 px.
             Ellipse(c, b.cx, b.chest + 9, 10 * b.scale, 7 * b.scale, {150, 110, 70});  // the belly
             Rect(c, b.cx - 9, b.chest + 11, b.cx + 9, b.chest + 12, INK);
         }},
        {OFFICER, Person({70, 90, 50}, HAT_CAP, {150, 40, 40}, BROWN_HAIR, SKIN, 1, {240, 200, 60}),
         [](const Canvas& c, const Body& b, int) {
             Line(c, b.cx + 6, b.chest + 4, b.cx + 13, b.chest - 2, 1.5f, INK);  // a pointer stick
         }},
        {GENERAL, Person({70, 50, 50}, HAT_CAP, {150, 30, 30}, BROWN_HAIR, SKIN, 1.05f, {240, 210, 80}),
         [](const Canvas& c, const Body& b, int) {
             Rect(c, b.cx - 7, b.chest - 2, b.cx - 4, b.chest, {240, 210, 80});  // epaulettes
             Rect(c, b.cx + 4, b.chest - 2, b.cx + 7, b.chest, {240, 210, 80});
         }},
        {CHEF, Person(WHITE, HAT_NONE, NONE), [](const Canvas& c, const Body& b, int) {
             Rect(c, b.cx - 5, b.head - 12, b.cx + 5, b.head - 4, {252, 252, 252});  // the tall hat
             Ellipse(c, b.cx, b.head - 12, 6, 3, {252, 252, 252});
             Line(c, b.cx + 7, b.chest + 8, b.cx + 12, b.chest + 2, 2, {200, 200, 210});  // a ladle
         }},
        {MEDIC, Person({230, 230, 226}, HAT_CAP, {230, 230, 226}), [](const Canvas& c, const Body& b, int) {
             Rect(c, b.cx - 1.5f, b.chest + 1, b.cx + 1.5f, b.chest + 10, {210, 30, 30});
             Rect(c, b.cx - 4.5f, b.chest + 4, b.cx + 4.5f, b.chest + 7, {210, 30, 30});
         }},
        {DUMMY, Person({190, 160, 90}, HAT_NONE, NONE, {190, 160, 90}, {200, 176, 110}), [](const Canvas& c, const Body& b, int) {
             // The post runs from below the chest to 2 px above the cell's bottom edge.
             Line(c, b.cx, b.chest + 14, b.cx, S - 2, 2.5f, DARK_WOOD);  // the post
             Line(c, b.cx - 3, b.head - 1, b.cx + 3, b.head + 3, 1.2f, {200, 30, 30});  // the painted target
             Line(c, b.cx + 3, b.head - 1, b.cx - 3, b.head + 3, 1.2f, {200, 30, 30});
         }},
        {GUARD, Person({120, 124, 128}, HAT_HELMET, {90, 94, 98}), [](const Canvas& c, const Body& b, int) {
             Line(c, b.cx + 7, b.chest + 14, b.cx + 9, b.chest - 8, 2, {46, 46, 50});  // the rifle at rest
         }},
        {FARMER, Person({70, 90, 150}, HAT_NONE, NONE), [=](const Canvas& c, const Body& b, int d) {
             Brim_Hat(straw, 10, 3)(c, b, d);
             Line(c, b.cx - 8, b.chest + 14, b.cx - 8, b.chest - 6, 1.5f, WOOD);  // the pitchfork
             for (int k = -1; k <= 1; ++k) Line(c, b.cx - 8 + k * 2, b.chest - 6, b.cx - 8 + k * 2, b.chest - 10, 1, {150, 150, 150});
         }},
        {SOLDIER, Person({150, 130, 80}, HAT_HELMET, {110, 100, 60}, BROWN_HAIR, SKIN, 1, {200, 40, 40}), nullptr},
        // The drill sergeant as on his portrait: khaki, a campaign hat with
        // its wide brim and peaked crown, a dark moustache; stripes and a
        // swagger stick.
        {SERGEANT, Person({120, 110, 60}, HAT_NONE, NONE, {60, 40, 20}, {220, 160, 130}, 1.05f, {240, 200, 60}),
         [](const Canvas& c, const Body& b, int d) {
             const Rgb hat = {150, 120, 70};
             Ellipse(c, b.cx, b.head - 3.5f, 11, 2.4f, hat);
             Poly(c, {b.cx - 5, b.head - 3, b.cx, b.head - 11, b.cx + 5, b.head - 3}, hat);
             Line(c, b.cx, b.head - 10, b.cx, b.head - 4, 1, Shade(hat, 0.6f));  // the crown's crease
             // Moves the moustache sideways with the direction the extra is drawn for, so it stays
             // under the face.
             const float mx = b.cx + DIR_FACE_X[d] * 2.4f;
             Rect(c, mx - 2.2f, b.head + 3, mx + 2.2f, b.head + 3.8f, {60, 40, 20});  // the moustache
             // Three slanted stripes on the left sleeve, 2.5 px apart, each rising 2 px from left
             // to right.
             for (int k = 0; k < 3; ++k) Line(c, b.cx - 9, b.chest + 2 + 2.5f * k, b.cx - 6, b.chest + k * 2.5f, 1, {240, 200, 60});
             Line(c, b.cx + 7, b.chest + 12, b.cx + 12, b.chest - 2, 1.5f, DARK_WOOD);
         }},
    };
}

// A person: standing three-quarters (down-left), then waving toward the viewer.
void Draw_Person(Sheet& sh, const Person_Look& p) {
    // The Body comes from the style alone, so the extras keep one position in every frame while
    // the figure's pose changes under them.
    const Body b = Body_Of(p.style);
    // Row(look) is a single 800 ms still facing down-left (direction 3). The next row is two 300
    // ms waving frames facing the viewer (direction 0). The extra gets the same direction as the
    // figure, so direction-aware extras line up with the face.
    sh.draw_one(Row(p.look), 800, [&](const Canvas& c) {
        Draw_Figure(c, p.style, 3, FIG_STAND, 1);
        if (p.extra) p.extra(c, b, 3);
    });
    sh.draw_frames(Row(p.look) + 1, 2, 300, [&](const Canvas& c, int f) {
        Draw_Figure(c, p.style, 0, FIG_WAVE, f);
        if (p.extra) p.extra(c, b, 0);
    });
}

// A four-legged one (the monkey, the lost dog): standing, then bounding.
// The monkey carries its long tail curled up over its back.
void Draw_Beast(Sheet& sh, int look, const Unit_Style& s) {
    // Only the monkey gets a tail: a ring up and to the right of the cell's centre, in a darker
    // shade of its own colour. For the dog this draws nothing.
    auto tail = [&](const Canvas& c) {
        if (look == MONKEY) Ring(c, S / 2.0f + 12, S / 2.0f - 4, 5, 2, Shade(s.uniform, 0.8f));
    };
    sh.draw_one(Row(look), 800, [&](const Canvas& c) {
        Draw_Figure(c, s, 3, FIG_STAND, 1);
        tail(c);
    });
    // The bounding row reuses the bark action at 200 ms a frame, still facing down-left.
    sh.draw_frames(Row(look) + 1, 2, 200, [&](const Canvas& c, int f) {
        Draw_Figure(c, s, 3, FIG_BARK, f);
        tail(c);
    });
}

// A keyed shade ellipse on the feet line at 0.88 of the cell, three-tenths as tall as it is wide.
// w = 16 gives half-axes of 16 by 4.8.
void Shadow(const Canvas& c, float w) { Key_Ellipse(c, S / 2.0f, S * 0.88f, w, w * 0.3f, KEY_SHADE); }

void Draw_Things(Sheet& sh) {
    // M is the cell's centre, and every prop is laid out in pixels around it. Each prop fills its
    // look's row and the row after.
    const float M = S / 2.0f;
    // The medal box: a wooden chest with a gold medal on its lid; then open.
    for (int open = 0; open <= 1; ++open)
        sh.draw_one(Row(MEDAL_BOX) + open, 600, [&](const Canvas& c) {
            Shadow(c, 16);
            Rect(c, M - 14, M + 2, M + 14, S - 8, WOOD);
            Frame(c, M - 14, M + 2, M + 14, S - 8, 1, DARK_WOOD);
            // Open, the lid stands up behind the chest as a tall dark block. Shut, it is a band 1
            // px wider each side across the chest's top.
            if (open) Rect(c, M - 14, M - 10, M + 14, M + 2, DARK_WOOD);
            else Rect(c, M - 15, M - 2, M + 15, M + 3, DARK_WOOD);
            // The medal and its ribbon move with the lid: they sit on the front of the shut chest
            // and on the raised lid when it is open.
            Ellipse(c, M, open ? M - 4 : M + 9, 4, 4, {240, 200, 60});
            Rect(c, M - 2, open ? M - 12 : M + 1, M + 2, open ? M - 7 : M + 5, {200, 40, 40});
        });
    // The map table: a trestle with a spread map and its pins.
    for (int lit = 0; lit <= 1; ++lit)
        sh.draw_one(Row(MAP_TABLE) + lit, 600, [&](const Canvas& c) {
            Shadow(c, 20);
            Rect(c, M - 18, M, M + 18, M + 6, DARK_WOOD);
            for (int x : {-16, 14}) Rect(c, M + x, M + 6, M + x + 2, S - 7, DARK_WOOD);
            Rect(c, M - 15, M - 6, M + 15, M + 2, {226, 214, 170});
            Line(c, M - 12, M - 2, M + 10, M - 4, 1.5f, {60, 120, 190});
            // The lit row differs only in this pin, which is yellow instead of red.
            Ellipse(c, M - 5, M - 3, 2, 2, lit ? Rgb{255, 240, 80} : Rgb{220, 40, 40});
            Ellipse(c, M + 7, M - 1, 2, 2, {40, 160, 60});
        });
    // The telescope on its tripod, pointing out to sea; then swung round.
    for (int turned = 0; turned <= 1; ++turned)
        sh.draw_one(Row(TELESCOPE) + turned, 600, [&](const Canvas& c) {
            Shadow(c, 12);
            for (int k = -1; k <= 1; ++k) Line(c, M, M + 4, M + k * 9, S - 6, 1.5f, DARK_WOOD);
            // dx mirrors the barrel and its lens across the tripod, so the second row points the
            // other way.
            const float dx = turned ? -1 : 1;
            Line(c, M - dx * 8, M + 6, M + dx * 12, M - 6, 4, {180, 150, 60});
            Ellipse(c, M + dx * 13, M - 7, 3, 3, {60, 60, 70});
        });
    // The aeroplane, nose to the left; then its propeller turning.
    sh.draw_frames(Row(PLANE), 1, 600, [&](const Canvas& c, int) {
        Shadow(c, 22);
        Ellipse(c, M, M + 4, 20, 6, {90, 120, 80});
        Rect(c, M - 6, M - 6, M + 4, M + 14, {70, 100, 60});  // the wings
        Poly(c, {M + 16, M + 4, M + 22, M - 6, M + 22, M + 6}, {70, 100, 60});
        Rect(c, M - 22, M - 2, M - 20, M + 10, {40, 40, 40});
    });
    sh.draw_frames(Row(PLANE) + 1, 2, 80, [&](const Canvas& c, int f) {
        Shadow(c, 22);
        Ellipse(c, M, M + 4, 20, 6, {90, 120, 80});
        Rect(c, M - 6, M - 6, M + 4, M + 14, {70, 100, 60});
        Poly(c, {M + 16, M + 4, M + 22, M - 6, M + 22, M + 6}, {70, 100, 60});
        if (f) Rect(c, M - 23, M + 2, M - 20, M + 6, {40, 40, 40});
        else Rect(c, M - 22, M - 2, M - 20, M + 10, {40, 40, 40});
    });
    // The saw bench: a round blade in a table; then spinning.
    sh.draw_frames(Row(SAW), 1, 600, [&](const Canvas& c, int) {
        Shadow(c, 16);
        Rect(c, M - 16, M + 4, M + 16, M + 8, WOOD);
        Ellipse(c, M, M, 9, 9, {170, 170, 180});
        Ellipse(c, M, M, 2, 2, INK);
    });
    // Two 60 ms frames swap a light and a dark ring for the blade.
    sh.draw_frames(Row(SAW) + 1, 2, 60, [&](const Canvas& c, int f) {
        Shadow(c, 16);
        Rect(c, M - 16, M + 4, M + 16, M + 8, WOOD);
        Ring(c, M, M, 8, 2, f ? Rgb{220, 220, 230} : Rgb{140, 140, 150});
        Ellipse(c, M, M, 2, 2, INK);
    });
    // The camp's torn tent after the war.
    for (int flap = 0; flap <= 1; ++flap)
        sh.draw_one(Row(TENT) + flap, 700, [&](const Canvas& c) {
            Shadow(c, 20);
            Poly(c, {M - 20, S - 8, M, M - 14, M + 20, S - 8}, {120, 130, 80});
            Poly(c, {M - 4, S - 8, M + 2, M - 2, M + 8, S - 8}, {40, 40, 30});
            Line(c, M + 6, M - 4, M + (flap ? 16 : 12), M + 2, 2, {150, 160, 100});
        });
}

bool Write_Figures(const std::string& root) {
    // People come first, then the two beasts, whose styles are taken from their unit sheets, then
    // the props. fill_missing runs last over ROWS, so rows none of these drew are still filled
    // before the sheet is written.
    Sheet sh(16, 8, S, S);
    for (const Person_Look& p : People()) Draw_Person(sh, p);
    Draw_Beast(sh, MONKEY, Unit_Sheet_Named("data/chars/monkey").style);
    Draw_Beast(sh, LOST_DOG, Unit_Sheet_Named("data/chars/dog").style);
    Draw_Things(sh);
    sh.fill_missing(ROWS);
    return Write_Sheet(root, FIGURES_SHEET, sh);
}

// Registered at order 20, the same as the front art. Writers with lower order numbers run before
// it.
Gen_Register reg("figures", 20, Write_Figures);
}  // namespace

void figure::Draw_Look(const Canvas& c, int look, int dir, Figure_Action action, int f) {
    // Scans a fresh People() list for the first entry with this look. Looks with no entry there,
    // such as the beasts and the props, draw nothing.
    for (const Person_Look& p : People()) {
        if (p.look != look) continue;
        Body b = Body_Of(p.style);
        if (action == FIG_HANDS_UP) b.cx += 1.8f;  // the body leans back: its head moves over
        Draw_Figure(c, p.style, dir, action, f);
        if (p.extra) p.extra(c, b, dir);
        return;
    }
}
