// Effect sheets: the main effects sheet (also the ground pickups, whose rows
// the item code chooses), the small-effects sheet (grenades, sparkles,
// debris), the barrel and fire sheet, the vehicle overlay, and the props
// that scenes place (doors, crates, lamps, crows, supplies, signs).
#include <cmath>
#include <vector>

#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_items.h"

namespace {
// Every drawing below is measured from this cell size, so changing FX_CELL rescales all the
// effects and props together.
constexpr int C = FX_CELL;
// The middle of a cell as a float, so M + offset stays exact in float maths. Nearly every shape is
// placed relative to it.
constexpr float M = C / 2.0f;

// Builds a soft cloud from six overlapping ellipses, then a highlight on top. Rng is seeded from
// `seed`, so the same seed gives the same cloud on every run and the written sheets stay identical
// between runs.
void Puff(const Canvas& c, float r, Rgb col, int seed) {
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        // Adding 1.047 (about a sixth of a turn) per lobe spreads the six lobes once round the
        // centre, and the seeded jitter breaks the symmetry. The lobes sit r*0.5 out across but
        // only r*0.4 down, so the cloud is a little flatter than tall.
        float a = i * 1.047f + rng.unit();
        // Shading alternates between 0.85 and 0.95 of `col` by lobe parity, which gives the cloud
        // some depth.
        Ellipse(c, M + std::cos(a) * r * 0.5f, M + std::sin(a) * r * 0.4f, r * 0.55f, r * 0.5f, Shade(col, 0.85f + 0.1f * (i % 2)));
    }
    // The highlight is drawn last, so it lies over the lobes. It is shifted up and left, and `col`
    // is mixed 40% toward white.
    Ellipse(c, M - r * 0.15f, M - r * 0.15f, r * 0.35f, r * 0.3f, Mix(col, {255, 255, 255}, 0.4f));
}

// Radius grows linearly, r = 6 + 16t. Write_Effects passes t = f/4 for f 0..4, so r is 6, 10, 14,
// 18, 22.
void Blast(const Canvas& c, float t) {  // t 0..1: flash, fireball, smoke
    float r = 6 + t * 16;
    // With t = 0, 0.25 and 0.5, frames 0 to 2 are fireballs. At t = 0.75 and 1, frames 3 and 4 are
    // only grey smoke.
    if (t < 0.75f) {
        Puff(c, r * 1.1f, {90, 80, 74}, 3);
        Ellipse(c, M, M, r * 0.85f, r * 0.8f, {240, 120, 30});
        // The yellow core is scaled by (1 - t/2), so it shrinks inside the growing orange ball. At
        // t = 0.5 it is 0.75 of its first size.
        Ellipse(c, M, M, r * 0.55f * (1 - t * 0.5f), r * 0.5f * (1 - t * 0.5f), {255, 220, 90});
    } else {
        Puff(c, r, {80, 76, 72}, 4);
    }
}

// The splash widens by 5 per frame, r = 5 + 5f. Frames 0..3 give r 5, 10, 15, 20.
void Splash(const Canvas& c, int f) {
    Rgb light = {170, 210, 240}, water = {90, 150, 210};
    float r = 5 + f * 5;
    Ellipse(c, M, M + 6, r * 1.4f, r * 0.5f, water);
    Ellipse(c, M, M + 6, r * 1.1f, r * 0.35f, light);
    for (int i = 0; i < 6; ++i) {
        // The angles run from 3.14 to 3.14 + 5*0.63 ≈ 6.29, which is half a turn. Since sin is
        // negative there and y grows downward, the six droplets arc above the pool.
        float a = 3.14f + i * 0.63f;
        // Frame 1 stretches the droplet arc 1.4 times vertically, where other frames squash it to
        // 0.8, so the splash peaks on its second frame.
        Ellipse(c, M + std::cos(a) * r, M + 4 + std::sin(a) * r * (f == 1 ? 1.4f : 0.8f), 2.5f, 2.5f, light);
    }
}

// Makes an eight-pointed star from 16 vertices, 0.3927 (π/8) apart. Even vertices lie at r and odd
// ones at 0.4r, so tips and notches alternate. The core dot is drawn after the polygon so it stays
// on top.
void Star(const Canvas& c, float r, Rgb col, Rgb core) {
    std::vector<float> p;
    for (int k = 0; k < 16; ++k) {
        float a = k * 0.3927f, rr = (k & 1) ? r * 0.4f : r;
        p.push_back(M + std::cos(a) * rr);
        p.push_back(M + std::sin(a) * rr);
    }
    Poly(c, p, col);
    Ellipse(c, M, M, r * 0.3f, r * 0.3f, core);
}

void Flame(const Canvas& c, int f) {
    // The flame tip leans 2 px left on even frames and 2 px right on odd ones. Alternating frames
    // therefore make it flicker.
    float sway = f % 2 ? 2.0f : -2.0f;
    Poly(c, {M - 10, M + 14, M + sway, M - 14, M + 10, M + 14}, {230, 90, 30});
    // The inner yellow tongue leans 1.5 times as far as the outer flame, and is drawn after it so
    // it shows inside.
    Poly(c, {M - 6, M + 14, M + sway * 1.5f, M - 4, M + 6, M + 14}, {255, 200, 60});
}

// Scatters 5 + 2f seeded blobs, for example 5, 7 and 9 for frames 0..2, inside a box around the
// centre about 28 wide and 22 tall. Each frame has its own seed, so blobs jump between frames
// rather than move smoothly.
void Splats(const Canvas& c, Rgb col, int f, int seed) {
    Rng r(seed);
    for (int i = 0; i < 5 + f * 2; ++i) Ellipse(c, M - 14 + r.range(28), M - 10 + r.range(22), 2.0f + r.range(3), 1.5f + r.range(3), col);
}

// Rows of the effects sheet, by what the game plays on them.
bool Write_Effects(const std::string& root) {
    // Cells here are FX-cell squares. Rows are animation numbers the game looks up, not grid
    // positions, and each row is filled by the calls below.
    Sheet sh(16, 8, C, C);
    // Cell 0 (also every row without a picture of its own): a small puff.
    auto puff = sh.draw_frames(27, 3, 140, [](const Canvas& c, int f) { Puff(c, 8 + f * 4, {200, 200, 196}, 7 + f); });
    // These two rows replay the same puff cells rather than drawing their own copies.
    sh.anim(35, puff);
    sh.anim(51, puff);
    sh.draw_frames(18, 3, 120, [](const Canvas& c, int f) { Puff(c, 7 + f * 4, {150, 120, 80}, 11 + f); });
    sh.draw_frames(1, 2, 80, [](const Canvas& c, int f) {
        Ellipse(c, M, M, 6 + f, 6 + f, {240, 120, 40});
        Ellipse(c, M, M, 3, 3, {255, 230, 120});
    });
    // The ring is centred 8 px below the middle, and the key rectangle then clears everything
    // above M + 4. Only the lower arc of the ring stays visible.
    sh.draw_frames(2, 2, 200, [](const Canvas& c, int f) {  // mud ring round a unit's feet
        Ring(c, M, M + 8, 16 + f, 3, {96, 70, 40});
        Key_Rect(c, 0, 0, C - 1, M + 4, KEY_CLEAR);
    });
    sh.draw_frames(3, 3, 90, [](const Canvas& c, int f) { Splats(c, {110, 80, 46}, f, 20 + f); });
    sh.draw_frames(10, 3, 90, [](const Canvas& c, int f) { Flame(c, f); });
    // This draws into the key colour, not a plain colour, so the shape marks a darkened area
    // rather than painting a fixed shade.
    sh.draw_frames(11, 2, 200, [](const Canvas& c, int f) { Key_Ellipse(c, M, M + 4, 10 + f * 3, 5 + f * 1.5f, KEY_DARK); });
    sh.draw_frames(12, 3, 60, [](const Canvas& c, int f) {
        // The first 60 ms frame is a bright star, and the last two are a growing dust puff, so the
        // effect reads as a flash and then smoke.
        if (f == 0) Star(c, 8, {255, 230, 120}, {255, 255, 240});
        else Puff(c, 5 + f * 4, {170, 150, 120}, 30 + f);
    });
    sh.draw_frames(36, 2, 60, [](const Canvas& c, int f) { Star(c, 10 + f * 4, {255, 190, 40}, {255, 250, 210}); });
    sh.draw_frames(76, 2, 60, [](const Canvas& c, int f) {
        Star(c, 14 + f * 4, {255, 160, 40}, {255, 250, 210});
        Puff(c, 6, {220, 220, 220}, 40 + f);
    });
    auto blast = sh.draw_frames(37, 5, 90, [](const Canvas& c, int f) { Blast(c, f / 4.0f); });
    // Plays the blast as seven frames, 0,1,2,1,2,3,4. The fireball pulses back once before it
    // turns to smoke, and the five drawn cells are reused without redrawing.
    std::vector<int> big = {blast[0], blast[1], blast[2], blast[1], blast[2], blast[3], blast[4]};
    sh.anim(85, big);
    // The blast's shock ring and scorch, laid over the fireball of row 37.
    sh.draw_frames(86, 4, 90, [](const Canvas& c, int f) {
        Ellipse(c, M, M + 8, 10 + f * 3, 4 + f, {46, 40, 34});
        // Ring thickness falls by half a pixel per frame, 3, 2.5, 2, 1.5, while the radius grows
        // 7, 12, 17, 22. The shock wave thins as it spreads.
        Ring(c, M, M, 7 + f * 5, 3 - f * 0.5f, {255, 236, 170});
    });
    sh.draw_frames(39, 4, 90, [](const Canvas& c, int f) { Splash(c, f); });
    sh.draw_frames(47, 3, 80, [](const Canvas& c, int f) { Splats(c, {200, 20, 20}, f, 50 + f); });
    sh.draw_frames(59, 2, 150, [](const Canvas& c, int f) {
        // A dark red pool under the splats, widening 3 px across and 1 px down per frame.
        Ellipse(c, M, M + 8, 14 + f * 3, 5 + f, {150, 16, 16});
        Splats(c, {180, 20, 20}, f, 60 + f);
    });
    sh.draw_frames(54, 3, 90, [](const Canvas& c, int f) {
        Rng r(70 + f);
        for (int i = 0; i < 6 + f * 2; ++i) {
            // Each streak starts somewhere in a box about 32 px square round the centre. It ends
            // within about 5 px across and 3 px down, so the frames look like flying splinters.
            float x = M - 16 + r.range(32), y = M - 16 + r.range(32);
            Line(c, x, y, x + 5 - r.range(10), y + 3 - r.range(6), 2, {170, 120, 60});
        }
    });
    sh.draw_frames(87, 2, 200, [](const Canvas& c, int f) {
        Ellipse(c, M, M + 6, 18, 8, {40, 36, 32});
        Speckle(c, M - 18, M - 6, M + 18, M + 10, 30, {120, 70, 40}, 80 + f);
        // Only the second frame adds smoke above the scorch, so the two frames alternate between
        // bare and smoking.
        if (f) Puff(c, 8, {90, 90, 90}, 81);
    });
    sh.draw_frames(89, 2, 300, [](const Canvas& c, int f) { Puff(c, 16 + f * 2, {120, 180, 70}, 90 + f); });
    sh.draw_frames(58, 4, 100, [](const Canvas& c, int f) {  // a firework bursting
        const Rgb spark[4] = {{255, 240, 140}, {255, 120, 200}, {140, 220, 255}, {255, 180, 80}};
        for (int k = 0; k < 8; ++k) {
            // Eight rays, 0.785398 (π/4) apart. r0 and r1 both grow by 5 per frame, so each ray
            // keeps a length of 5 and moves outward. The colour index (k + f) % 4 shifts the
            // colours round the burst each frame.
            float a = k * 0.785398f, r0 = 3.0f + f * 5, r1 = 8.0f + f * 5;
            Line(c, M + r0 * std::cos(a), M + r0 * std::sin(a), M + r1 * std::cos(a), M + r1 * std::sin(a), 2,
                 spark[(k + f) % 4]);
        }
    });
    sh.draw_frames(0, 1, 300, [](const Canvas& c, int) {  // a bomb (also an unknown pickup)
        Ellipse(c, M, M + 2, 9, 9, {50, 50, 56});
        Rect(c, M - 2, M - 11, M + 2, M - 6, {120, 120, 120});
        Ellipse(c, M - 3, M - 1, 2, 2, {140, 140, 150});
    });
    // Ground pickups (rows chosen by the item code).
    auto item = [&](int row, Item_Pic pic, int n = 0) {
        sh.draw_one(row, 400, [&](const Canvas& c) {
            // The item is drawn into a sub-canvas inset by C/6 on each side and 2C/3 across, so
            // every pickup is shrunk into the middle of its cell.
            Canvas inner(*c.img, c.ox + C / 6, c.oy + C / 6, C * 2 / 3, C * 2 / 3);
            // The shadow uses the full canvas and sits at 0.8C, near the cell's foot. It is drawn
            // before the item so the item covers it.
            Key_Ellipse(c, M, C * 0.8f, C * 0.3f, C * 0.09f, KEY_SHADE);
            Draw_Item(inner, pic, n);
        });
    };
    item(13, PIC_GOLD, 1);
    item(57, PIC_GUN_PARTS);
    item(16, PIC_RIFLE_AMMO, 1);
    item(9, PIC_MG_AMMO, 1);
    item(31, PIC_SHELLS, 1);
    item(21, PIC_PISTOL_AMMO, 1);
    item(50, PIC_HEALTH_KIT);
    item(17, PIC_BEANS);
    item(6, PIC_APPLE);
    item(61, PIC_BREAD);
    item(48, PIC_GOLD_APPLE);
    item(55, PIC_WATCH, 0);
    item(34, PIC_WATCH, 1);
    item(56, PIC_WATCH, 2);
    item(24, PIC_BOOK, 0);
    item(40, PIC_BOOK, 1);
    item(41, PIC_SACK);
    item(46, PIC_CROWN);
    // Valuable variant v goes to row 45 + v; v = 4 gives row 49. Variant 5 gets no pickup row
    // here.
    for (int v = 4; v <= 8; ++v)
        if (v != 5) item(45 + v, PIC_VALUABLE, v);
    item(66, PIC_VALUABLE, 9);
    item(67, PIC_VALUABLE, 10);
    item(68, PIC_VALUABLE, 12);
    // Variants 13 to 28 take rows 69 to 84, the block just before row 85, where the long blast
    // animation plays.
    for (int v = 13; v <= 28; ++v) item(v + 56, PIC_VALUABLE, v);
    item(45, PIC_CARD);
    item(19, PIC_RIFLE, 0);
    item(8, PIC_RIFLE, 1);
    item(43, PIC_SHOTGUN, 0);
    item(44, PIC_SHOTGUN, 1);
    item(33, PIC_MACHINE_GUN);
    item(20, PIC_PISTOL, 0);
    item(42, PIC_PISTOL, 1);
    item(7, PIC_PISTOL, 2);
    item(60, PIC_PISTOL, 3);
    item(22, PIC_HELMET, 0);
    item(62, PIC_HELMET, 2);
    item(25, PIC_HELMET, 1);
    item(4, PIC_BOXERS, 0);
    item(26, PIC_BOXERS, 1);
    item(38, PIC_GRENADE, 0);
    item(5, PIC_MEDAL);
    // Fills every row up to FX_ROWS that got no picture, so the game can look up any row in that
    // range.
    sh.fill_missing(FX_ROWS);
    return Write_Sheet(root, FX_SHEET, sh);
}

// Small effects: grenade and its shadow, sparkle, debris and gibs.
bool Write_Small_Fx(const std::string& root) {
    Sheet sh(16, 4, C, C);
    // The fuse line turns 1.57 (a quarter turn) per frame, so the four frames make one full turn
    // of the grenade.
    sh.draw_frames(0, 4, 80, [](const Canvas& c, int f) {  // a grenade turning
        Ellipse(c, M, M, 7, 9, {80, 100, 56});
        float a = f * 1.57f;
        Line(c, M, M, M + std::cos(a) * 9, M + std::sin(a) * 9, 2, {150, 150, 150});
        Rect(c, M - 2, M - 10, M + 2, M - 8, {60, 60, 60});
    });
    // A shadow drawn in the key colour, so it darkens the ground under the grenade instead of
    // painting over it.
    sh.draw_frames(37, 1, 300, [](const Canvas& c, int) { Key_Ellipse(c, M, M, 9, 5, KEY_DARK); });
    sh.draw_frames(3, 4, 60, [](const Canvas& c, int f) { Star(c, 6 + f * 4, {255, 250, 190}, {255, 255, 255}); });
    // This sparkle shrinks, radius 10 and then 7, the reverse of the growing flashes in row 3.
    sh.draw_frames(8, 2, 200, [](const Canvas& c, int f) { Star(c, 10 - f * 3, {250, 220, 60}, {255, 255, 230}); });
    sh.draw_frames(4, 2, 90, [](const Canvas& c, int f) { Poly(c, {M - 6, M - 4 + f * 3, M + 5, M - 6, M + 6, M + 5, M - 4, M + 6}, {110, 100, 90}); });
    sh.draw_frames(6, 1, 300, [](const Canvas& c, int) { Key_Ellipse(c, M, M, 6, 3, KEY_SHADE); });
    sh.draw_frames(10, 1, 300, [](const Canvas& c, int) { Key_Ellipse(c, M, M, 7, 3.5f, KEY_SHADE); });
    // The line tilts by 2 px at each end on frame 1, so the debris seems to spin.
    sh.draw_frames(11, 2, 90, [](const Canvas& c, int f) { Line(c, M - 7, M + f * 2, M + 7, M - f * 2, 3, {236, 232, 220}); });
    sh.draw_frames(12, 2, 90, [](const Canvas& c, int f) { Ellipse(c, M, M, 5 + f, 4, {170, 30, 30}); Rect(c, M - 2, M - 5, M + 3, M - 2, {110, 116, 120}); });
    sh.draw_frames(13, 2, 90, [](const Canvas& c, int f) { Ellipse(c, M, M, 5, 4 + f, {180, 30, 30}); });
    sh.draw_frames(14, 2, 90, [](const Canvas& c, int f) { Ellipse(c, M, M, 5 + f, 4, {150, 100, 56}); });
    sh.draw_frames(15, 2, 90, [](const Canvas& c, int f) { Rect(c, M - 6, M - 2 + f, M + 6, M + 2 + f, {180, 130, 70}); });
    sh.draw_frames(16, 2, 90, [](const Canvas& c, int f) { Rect(c, M - 5 + f, M - 6, M + 5 - f, M + 6, {130, 90, 50}); });
    // The round shape with two dark dots rises 1 px on its second frame, a small bob.
    sh.draw_frames(17, 2, 120, [](const Canvas& c, int f) {
        Ellipse(c, M, M - f, 7, 7, {236, 232, 220});
        Ellipse(c, M - 3, M - f, 2, 2, {30, 30, 30});
        Ellipse(c, M + 3, M - f, 2, 2, {30, 30, 30});
    });
    sh.fill_missing(SMALL_FX_ROWS);
    return Write_Sheet(root, SMALL_FX_SHEET, sh);
}

// Muzzle flashes of the player's shots (36, 76 with a shotgun) and the
// shadow of a grenade thrown by a network peer (37).
bool Write_Muzzle(const std::string& root) {
    // Row numbers reach 76 on a sheet built with 8 and 1, so a row here names an animation rather
    // than a place in the grid.
    Sheet sh(8, 1, C, C);
    sh.draw_frames(36, 2, 60, [](const Canvas& c, int f) { Star(c, 9 + f * 4, {255, 200, 50}, {255, 252, 220}); });
    sh.draw_frames(76, 2, 60, [](const Canvas& c, int f) {
        Star(c, 14 + f * 4, {255, 150, 40}, {255, 250, 210});
        // The shotgun flash adds a pale smoke blob up and to the right of the star.
        Ellipse(c, M + 10, M - 6, 4, 3, {230, 230, 230});
    });
    sh.draw_one(37, 300, [](const Canvas& c) { Key_Ellipse(c, M, M, 9, 5, KEY_DARK); });
    sh.fill_missing(MUZZLE_ROWS);
    return Write_Sheet(root, MUZZLE_SHEET, sh);
}

// Barrels and fire: 0 a barrel standing (barrel doors), 1 burst, 2 and 3
// fire; 10 and 11 the same barrel as a destructible object; 27 a flare of
// fire played once (burning tiles).
bool Write_Barrel(const std::string& root) {
    Sheet sh(8, 1, C, C);
    // Draws one barrel: a key shadow at the foot, a red body, three darker hoops 10 px apart, and
    // a lid ellipse. `glint` adds a light strip on the left.
    auto barrel = [](const Canvas& c, bool glint) {
        Key_Ellipse(c, M, C * 0.85f, 11, 4, KEY_SHADE);
        Rect(c, M - 9, M - 12, M + 9, C * 0.84f, {170, 50, 40});
        for (int k = 0; k < 3; ++k) Rect(c, M - 9, M - 8 + k * 10, M + 9, M - 7 + k * 10, {110, 30, 24});
        Ellipse(c, M, M - 12, 9, 3, {130, 40, 30});
        if (glint) Rect(c, M - 6, M - 9, M - 4, M + 8, {220, 120, 100});
    };
    // Allocates two bare cells. The number passed is stored with each cell, so the plain barrel
    // shows for 600 ms and the glinting one for 200 ms.
    int b = sh.cell(600), b2 = sh.cell(200);
    barrel(sh.at(b), false);
    barrel(sh.at(b2), true);
    int burst = sh.cell(400);
    // The burst is drawn straight into its own cell's canvas, because it is used by rows 1 and 11
    // and not by a drawn row.
    Canvas d = sh.at(burst);
    // A jagged outline of torn staves rising from the barrel's foot, with dark speckled debris on
    // the ground around it.
    Poly(d, {M - 10, C * 0.84f, M - 8, M + 2, M - 3, M + 8, M + 2, M, M + 9, M + 6, M + 10, C * 0.84f}, {90, 30, 24});
    Speckle(d, M - 14, M, M + 14, C * 0.85f, 20, {40, 36, 32}, 9);
    // Fire frames are drawn onto row 2, and their cells are kept so rows 3 and 27 can reorder
    // them.
    std::vector<int> fire = sh.draw_frames(2, 3, 90, [](const Canvas& c, int f) { Flame(c, f); });
    sh.anim(0, {b});
    sh.anim(1, {burst});
    sh.anim(3, {fire[1], fire[0]});
    // The destructible barrel stays plain for two periods and then glints briefly, 600 + 600 ms
    // against 200 ms.
    sh.anim(10, {b, b, b2});
    sh.anim(11, {burst});
    // The flare plays the fire frames forward and back, 0,1,2,1, instead of jumping from the last
    // frame to the first.
    sh.anim(27, {fire[0], fire[1], fire[2], fire[1]});
    // Rows 0 to 27 end up defined on this sheet.
    sh.fill_missing(28);
    return Write_Sheet(root, BARREL_SHEET, sh);
}

// Vehicle overlay: 0 still, 1 engine running (exhaust), 2 and 3 wrecked.
bool Write_Vehicle(const std::string& root) {
    Sheet sh(8, 1, C, C);
    // `f` is both the smoke switch and its size. f = 0 draws no exhaust, and f > 0 adds a puff of
    // radius 5 + 2f, for example 7 and 9. The barrel rectangle is 0.7 times the body shade.
    auto turret = [](const Canvas& c, int f, bool wreck) {
        Rgb body = wreck ? Rgb{50, 46, 42} : Rgb{90, 110, 70};
        Ellipse(c, M, M, 12, 9, body);
        Rect(c, M - 22, M - 2, M - 8, M + 2, Shade(body, 0.7f));
        if (f > 0) Puff(c, 5 + f * 2, {110, 110, 110}, f);
    };
    int still = sh.draw_one(0, 400, [&](const Canvas& c) { turret(c, 0, false); });
    // Running frames pass f + 1, so they show puffs of 7 and 9 and never the smokeless state.
    sh.draw_frames(1, 2, 150, [&](const Canvas& c, int f) { turret(c, f + 1, false); });
    int wreck = sh.cell(400);
    // The wreck uses the dark body and the larger puff, so it is still smoking.
    turret(sh.at(wreck), 2, true);
    sh.anim(2, {still});
    sh.anim(3, {wreck});
    return Write_Sheet(root, VEHICLE_SHEET, sh);
}

// Props placed by scenes (object rows in gen_fx.h).
bool Write_Props(const std::string& root) {
    Sheet sh(16, 4, C, C);
    // A key shadow at 0.88C, its height 0.3 of its width. Each prop passes a width close to its
    // footprint, for example 16 for the crate and 6 for the lamp post.
    auto shadow = [](const Canvas& c, float w) { Key_Ellipse(c, M, C * 0.88f, w, w * 0.3f, KEY_SHADE); };
    Rgb wood = {150, 100, 56}, dark = {90, 56, 30};
    sh.draw_one(prop::DOOR, 500, [&](const Canvas& c) {
        Rect(c, 8, 4, C - 9, C - 4, dark);
        Rect(c, 11, 7, C - 12, C - 4, wood);
        for (int k = 0; k < 3; ++k) Rect(c, 11, 12 + k * 11, C - 12, 13 + k * 11, dark);
        Ellipse(c, C - 16, M + 2, 2, 2, {220, 190, 80});
    });
    // The broken door: the same frame around a dark opening, with wood splinters scattered along
    // the bottom.
    sh.draw_one(prop::DOOR + 1, 500, [&](const Canvas& c) {
        Rect(c, 8, 4, C - 9, C - 4, dark);
        Rect(c, 11, 7, C - 12, C - 4, {30, 26, 24});
        Speckle(c, 6, C - 10, C - 6, C - 3, 20, wood, 4);
    });
    sh.draw_one(prop::DOOR + 2, 500, [&](const Canvas& c) {
        Rect(c, 8, 4, C - 9, C - 4, dark);
        Rect(c, 11, 7, C - 12, C - 4, {30, 26, 24});
        // The open door shows only a strip of wood on the hinge side.
        Rect(c, 11, 7, 15, C - 4, wood);
    });
    sh.draw_one(prop::CRATE, 500, [&](const Canvas& c) {
        shadow(c, 16);
        Rect(c, 10, 12, C - 11, C - 6, {180, 130, 70});
        Frame(c, 10, 12, C - 11, C - 6, 3, {120, 80, 40});
        Line(c, 12, 14, C - 13, C - 8, 3, {120, 80, 40});
    });
    // The broken crate is only wood speckle across the lower half of the cell.
    sh.draw_one(prop::CRATE + 1, 500, [&](const Canvas& c) { Speckle(c, 8, M, C - 8, C - 5, 40, {170, 120, 60}, 12); });
    sh.draw_one(prop::BARREL, 500, [&](const Canvas& c) {
        shadow(c, 11);
        Rect(c, M - 9, 10, M + 9, C - 6, {60, 110, 70});
        Rect(c, M - 9, 18, M + 9, 19, {30, 60, 40});
        Rect(c, M - 9, 30, M + 9, 31, {30, 60, 40});
        Ellipse(c, M, 10, 9, 3, {50, 90, 60});
    });
    sh.draw_one(prop::BARREL + 1, 500, [&](const Canvas& c) { Speckle(c, 10, M, C - 10, C - 5, 30, {50, 90, 60}, 13); });
    sh.draw_one(prop::LAMP, 500, [&](const Canvas& c) {
        shadow(c, 6);
        Rect(c, M - 1, 14, M + 1, C - 6, {60, 60, 64});
        Rect(c, M - 5, 6, M + 5, 14, {90, 90, 96});
        Rect(c, M - 3, 8, M + 3, 12, {120, 120, 110});
    });
    // The lit lamp draws its glow before the housing, so the housing stays on top. The glow grows
    // by 1 px on the second frame to flicker.
    sh.draw_frames(prop::LAMP + 1, 2, 200, [&](const Canvas& c, int f) {
        shadow(c, 6);
        Rect(c, M - 1, 14, M + 1, C - 6, {60, 60, 64});
        Ellipse(c, M, 10, 10 + f, 8 + f, {255, 220, 120});
        Rect(c, M - 5, 6, M + 5, 14, {90, 90, 96});
        Rect(c, M - 3, 8, M + 3, 12, {255, 250, 200});
    });
    // `wing` 0 means folded. Values 1 and 3 put the wingtip at M - 3 and M + 3, so alternating
    // them flaps. `peck` drops the head and beak by 5 and 6 px.
    auto crow = [&](const Canvas& c, int wing, bool peck) {
        Ellipse(c, M, M + 8, 6, 4, {30, 30, 36});
        Ellipse(c, M - 6, M + (peck ? 9 : 4), 3, 3, {30, 30, 36});
        Rect(c, M - 11, M + (peck ? 10 : 4), M - 9, M + (peck ? 11 : 5), {220, 170, 40});
        if (wing) Poly(c, {M - 2, M + 6, M + 10, M - 6 + wing * 3, M + 4, M + 8}, {40, 40, 48});
    };
    sh.draw_one(prop::CROW, 600, [&](const Canvas& c) { crow(c, 0, false); });
    // Pecking alternates head down (frame 0) and head up.
    sh.draw_frames(prop::CROW + 1, 2, 300, [&](const Canvas& c, int f) { crow(c, 0, f == 0); });  // pecking
    sh.draw_frames(prop::CROW + 2, 2, 90, [&](const Canvas& c, int f) { crow(c, f ? 3 : 1, false); });  // flying
    // A supply box stencilled with what it holds: green for rounds, brown
    // for a pistol, grey-blue for a rifle, so the three read apart.
    auto supply = [&](const Canvas& c, const char* label, Rgb box) {
        shadow(c, 18);
        Rect(c, 5, 16, C - 6, C - 6, box);
        Frame(c, 5, 16, C - 6, C - 6, 2, Shade(box, 0.6f));
        // The label text is fitted inside the box's inner rectangle.
        Text_Box(c, 7, 20, C - 8, C - 9, label, {240, 230, 200}, 2, false);
    };
    sh.draw_one(prop::SUPPLY, 500, [&](const Canvas& c) { supply(c, "AMMO", {80, 100, 60}); });
    sh.draw_one(prop::SUPPLY_PISTOL, 500, [&](const Canvas& c) { supply(c, "PISTOL", {120, 84, 50}); });
    sh.draw_one(prop::SUPPLY_RIFLE, 500, [&](const Canvas& c) { supply(c, "RIFLE", {70, 84, 104}); });
    // The open supply box is drawn without a label, so it looks the same whatever the box held.
    sh.draw_one(prop::SUPPLY + 1, 500, [&](const Canvas& c) {
        shadow(c, 16);
        Rect(c, 8, 16, C - 9, C - 6, {60, 76, 46});
        Rect(c, 8, 10, C - 9, 16, {80, 100, 60});
    });
    sh.draw_one(prop::SIGN, 500, [&](const Canvas& c) {
        shadow(c, 8);
        Rect(c, M - 1, 16, M + 1, C - 6, wood);
        Poly(c, {6, 8, C - 12, 8, C - 6, 13, C - 12, 18, 6, 18}, {200, 180, 130});
        Text_Box(c, 7, 9, C - 12, 17, "CAMP", {60, 40, 20}, 0, false);
    });
    // The felled sign: only the post's lower stub, with board fragments speckled at its foot.
    sh.draw_one(prop::SIGN + 1, 500, [&](const Canvas& c) {
        Rect(c, M - 1, 30, M + 1, C - 6, wood);
        Speckle(c, 6, C - 10, C - 6, C - 4, 14, {200, 180, 130}, 17);
    });
    sh.draw_one(prop::HATCH, 500, [&](const Canvas& c) {
        Rect(c, 8, 14, C - 9, C - 8, {40, 36, 32});
        Frame(c, 8, 14, C - 9, C - 8, 2, {120, 100, 70});
        // Slats every 6 px from y = 18, stopping before C - 10.
        for (int y = 18; y < C - 10; y += 6) Rect(c, 14, y, C - 15, y + 1, {170, 120, 60});
    });
    sh.draw_one(prop::HATCH + 1, 500, [&](const Canvas& c) {
        Rect(c, 8, 14, C - 9, C - 8, {120, 90, 50});
        Frame(c, 8, 14, C - 9, C - 8, 2, {70, 50, 30});
        Line(c, 10, 16, C - 11, C - 10, 2, {70, 50, 30});
    });
    sh.draw_one(prop::EXIT, 500, [&](const Canvas& c) {  // only drawn in the editor
        Frame(c, 2, 2, C - 3, C - 3, 2, {240, 220, 60});
        // An arrow pointing right: a shaft from x = 10 to M + 4 and a head reaching C - 8.
        Poly(c, {10, M - 5, M + 4, M - 5, M + 4, 10, C - 8, M, M + 4, C - 10, M + 4, M + 5, 10, M + 5}, {240, 220, 60});
    });
    sh.draw_one(prop::RADIO, 500, [&](const Canvas& c) {
        shadow(c, 12);
        Rect(c, 10, 18, C - 11, C - 8, {90, 96, 80});
        Ellipse(c, 18, 30, 5, 5, {40, 40, 40});
        Rect(c, 28, 24, C - 15, 27, {200, 190, 120});
        // The aerial leans up and right from the radio's top corner.
        Line(c, C - 14, 18, C - 8, 4, 1.5f, {40, 40, 40});
    });
    // A tunnel entrance: a stone cover, the cover cracked, the open shaft with its ladder.
    Rgb stone = {130, 126, 118};
    sh.draw_one(prop::TUNNEL, 500, [&](const Canvas& c) {
        Ellipse(c, M, M + 6, 17, 11, {70, 66, 60});
        Ellipse(c, M, M + 5, 14, 8, stone);
        // A seam across the closed cover. The cracked cover has a diagonal crack instead.
        Line(c, M - 10, M + 5, M + 10, M + 5, 1.5f, {90, 86, 80});
    });
    sh.draw_one(prop::TUNNEL + 1, 500, [&](const Canvas& c) {
        Ellipse(c, M, M + 6, 17, 11, {70, 66, 60});
        Ellipse(c, M, M + 5, 14, 8, stone);
        Line(c, M - 9, M + 1, M + 6, M + 10, 2, {40, 36, 32});
    });
    sh.draw_one(prop::TUNNEL + 2, 500, [&](const Canvas& c) {
        Ellipse(c, M, M + 6, 17, 11, {70, 66, 60});
        Ellipse(c, M, M + 6, 13, 8, {12, 10, 10});
        Rect(c, M - 5, M - 1, M - 4, M + 12, wood);
        Rect(c, M + 4, M - 1, M + 5, M + 12, wood);
        // Rungs every 3 px between the two rails, drawn one pixel tall.
        for (int y = M + 1; y < M + 12; y += 3) Rect(c, M - 4, y, M + 4, y, wood);
    });
    // A cow side on: white with black patches, pink muzzle; then lying dead.
    auto cow = [&](const Canvas& c, bool fallen) {
        // A fallen cow lies 6 px lower than a standing one.
        const int y = fallen ? M + 10 : M + 4;
        // Only a standing cow gets a shadow and four legs, so the dead cow lies flat on the
        // ground.
        if (!fallen) {
            shadow(c, 20);
            for (int x : {M - 12, M - 6, M + 6, M + 11}) Rect(c, x, y + 6, x + 2, C - 7, {230, 230, 225});
        }
        Ellipse(c, M, y, 17, fallen ? 6 : 8, {240, 240, 235});
        Ellipse(c, M - 5, y - 2, 5, 3, {25, 25, 25});
        Ellipse(c, M + 8, y + 2, 4, 3, {25, 25, 25});
        // Head raised 5 px when standing and level with the body when fallen.
        Ellipse(c, M + 19, y - (fallen ? 0 : 5), 5, 4, {240, 240, 235});
        Ellipse(c, M + 23, y - (fallen ? 0 : 4), 2, 2, {230, 150, 160});
    };
    sh.draw_one(prop::COW, 700, [&](const Canvas& c) { cow(c, false); });
    sh.draw_one(prop::COW + 1, 700, [&](const Canvas& c) { cow(c, true); });
    // A wall switch: a grey box with its lever up, then thrown down.
    auto wall_switch = [&](const Canvas& c, bool thrown) {
        shadow(c, 10);
        Rect(c, M - 8, 12, M + 8, C - 10, {110, 114, 118});
        Frame(c, M - 8, 12, M + 8, C - 10, 2, {60, 62, 66});
        Rect(c, M - 2, M - 2, M + 2, M + 2, {40, 40, 44});
        // The lever tip is at y = 16 when up and C - 14 when thrown. The knob turns from red to
        // green with it.
        const int tip = thrown ? C - 14 : 16;
        Line(c, M, M, M + 5, tip, 2.5f, {30, 30, 30});
        Ellipse(c, M + 5, tip, 3, 3, thrown ? Rgb{60, 200, 80} : Rgb{220, 50, 40});
    };
    sh.draw_one(prop::SWITCH, 500, [&](const Canvas& c) { wall_switch(c, false); });
    sh.draw_one(prop::SWITCH + 1, 500, [&](const Canvas& c) { wall_switch(c, true); });
    // A drip: a puddle on the floor under a hanging drop; then the drop falls and rings out.
    auto puddle = [&](const Canvas& c) {
        Ellipse(c, M, C - 12, 14, 5, {60, 110, 160});
        Ellipse(c, M - 3, C - 13, 6, 2, {150, 200, 240});
    };
    sh.draw_one(prop::DRIP, 500, [&](const Canvas& c) {
        puddle(c);
        Ellipse(c, M, 8, 3, 4, {120, 180, 230});
    });
    sh.draw_frames(prop::DRIP + 1, 3, 120, [&](const Canvas& c, int f) {
        puddle(c);
        // The drop falls from y = 14 to 28 over frames 0 and 1. Frame 2 replaces it with a ring on
        // the puddle.
        if (f < 2) Ellipse(c, M, 14 + f * 14, 3, 5, {120, 180, 230});
        else Ring(c, M, C - 12, 9, 2, {200, 230, 255});
    });
    // A dog side on, brown with a dark ear, facing right; then barking with its mouth open.
    auto dog = [&](const Canvas& c, bool bark) {
        shadow(c, 16);
        const Rgb fur = {150, 96, 48}, ear = {80, 50, 26};
        for (int x : {M - 10, M - 5, M + 5, M + 10}) Rect(c, x, M + 8, x + 2, C - 8, fur);
        Ellipse(c, M, M + 4, 14, 7, fur);
        // The tail rises from the rump, up and back.
        Line(c, M - 14, M + 2, M - 20, M - 6, 2.5f, fur);  // the tail up
        Ellipse(c, M + 14, M - 4, 7, 6, fur);
        Ellipse(c, M + 11, M - 6, 3, 5, ear);
        Ellipse(c, M + 17, M - 6, 1.5f, 1.5f, {20, 20, 20});
        if (bark) {
            // The open mouth is a red wedge in front of the snout. Three lines from it fan out to
            // the cell's right edge as the bark.
            Poly(c, {(float)M + 19, (float)M - 2, (float)M + 26, (float)M - 5, (float)M + 26, (float)M + 3}, {120, 30, 30});
            for (int k = 0; k < 3; ++k) Line(c, M + 26, M - 8 + k * 5, C - 2, M - 12 + k * 8, 1.5f, {250, 250, 250});
        } else {
            Ellipse(c, M + 21, M - 2, 3, 2, {40, 30, 26});
        }
    };
    sh.draw_one(prop::DOG, 600, [&](const Canvas& c) { dog(c, false); });
    // Frame 0 barks and frame 1 is closed, so the two frames alternate.
    sh.draw_frames(prop::DOG + 1, 2, 150, [&](const Canvas& c, int f) { dog(c, f == 0); });
    // A sniper's nest: sandbags with a rifle barrel and a lens that glints; then the muzzle flash.
    auto nest = [&](const Canvas& c, int flash) {
        shadow(c, 20);
        for (int k = 0; k < 3; ++k) Ellipse(c, M - 12 + k * 12, C - 14, 7, 5, {170, 150, 100});
        Ellipse(c, M, M + 4, 7, 6, {70, 80, 50});  // the helmet behind the bags
        Line(c, M + 2, M + 6, C - 6, M + 2, 2, {30, 30, 30});
        Ellipse(c, M + 6, M + 4, 2, 2, flash ? Rgb{255, 255, 255} : Rgb{140, 200, 255});
        if (flash) Puff(c, 5 + flash * 2, {255, 210, 90}, 50 + flash);
    };
    sh.draw_one(prop::SNIPER, 500, [&](const Canvas& c) { nest(c, 0); });
    // Passing f + 1 gives puffs of 7 and 9.
    sh.draw_frames(prop::SNIPER + 1, 2, 100, [&](const Canvas& c, int f) { nest(c, f + 1); });
    // A sale counter: a trestle table with coins and a price board.
    sh.draw_one(prop::COUNTER, 500, [&](const Canvas& c) {
        shadow(c, 22);
        Rect(c, M - 20, M + 2, M + 20, M + 8, wood);
        // Two trestle legs near each end of the table.
        for (int x : {M - 17, M + 15}) Rect(c, x, M + 8, x + 2, C - 8, dark);
        for (int k = 0; k < 3; ++k) Ellipse(c, M - 8 + k * 6, M, 3, 2, {230, 190, 60});
        Rect(c, M - 10, 8, M + 10, M - 6, {240, 230, 200});
        Frame(c, M - 10, 8, M + 10, M - 6, 2, dark);
        Text_Box(c, M - 9, 10, M + 9, M - 8, "$", {40, 120, 40}, 0, false);
    });
    // Where a walk-in exit stands: two yellow chevrons, outlined black, on a
    // darkened patch of ground, pointing the way out (drawn pointing up,
    // then turned for down, left and right).
    for (int dir = 0; dir < 4; ++dir)
        sh.draw_one(prop::WAYMARK + dir, 500, [&](const Canvas& c) {
            // Takes the point list by value and remaps each (x, y) pair. Dir 1 mirrors y, dir 2
            // swaps the axes, dir 3 swaps and mirrors. For the tip (M, 6), dir 1 gives (M, C - 6),
            // dir 2 gives (6, M), and dir 3 gives (C - 6, M).
            auto turn = [&](std::vector<float> p) {
                for (size_t k = 0; k + 1 < p.size(); k += 2) {
                    const float x = p[k], y = p[k + 1];
                    if (dir == 1) p[k + 1] = C - y;
                    if (dir == 2) p[k] = y, p[k + 1] = x;
                    if (dir == 3) p[k] = C - y, p[k + 1] = x;
                }
                return p;
            };
            // A chevron as a six-point polygon with its point at `tip`. Its arms slope down by
            // `half` and are `thick` pixels tall.
            auto chevron = [&](float tip, float half, float thick, Rgb col) {
                Poly(c, turn({M, tip, M + half, tip + half, M + half, tip + half + thick, M, tip + thick, M - half,
                              tip + half + thick, M - half, tip + half}),
                     col);
            };
            // The darkened patch fills nearly the whole cell, a circle of radius M - 2.
            Key_Ellipse(c, M, M, M - 2, M - 2, KEY_SHADE);
            for (float tip : {6.0f, 20.0f}) {
                // The dark chevron starts 3 px higher and is wider (19 against 16) and thicker (12
                // against 7). The yellow one drawn over it is framed by a dark border. The tips at
                // 6 and 20 stack two chevrons.
                chevron(tip - 3, 19, 12, {26, 22, 18});
                chevron(tip, 16, 7, {250, 206, 40});
            }
        });
    // Fills the unused rows up to prop::ROWS, so every object row has a picture.
    sh.fill_missing(prop::ROWS);
    return Write_Sheet(root, PROPS_SHEET, sh);
}

// The river's current: pale ripples and foam streaks on clear ground, drawn
// to repeat seamlessly across and along.
bool Write_Current(const std::string& root) {
    // A standalone 64 by 32 picture, not a sheet of cells.
    Image img(64, 32);
    Canvas c(img);
    const Rgb foam = {214, 236, 246}, ripple = {120, 176, 214};
    for (int k = 0; k < 4; ++k) {
        // Four ripple bands at y = 4, 12, 20 and 28. (k*23) % 64 staggers their starts across at
        // 0, 23, 46 and 5, so the bands do not line up.
        const float y = 4 + k * 8, x = (float)((k * 23) % 64);
        // Each band is drawn three times, shifted one image width to either side. A stroke that
        // runs past one edge appears again at the other. For example, band 2's foam runs from 62
        // to 70, and its copy from -2 to 6 supplies the part past 64.
        for (int dx = -64; dx <= 64; dx += 64) {
            Line(c, x + dx, y, x + dx + 14, y + 1, 1.5f, ripple);
            Line(c, x + dx + 16, y + 1, x + dx + 24, y, 1.0f, foam);
            Line(c, x + dx + 36, y + 4, x + dx + 46, y + 3, 1.0f, ripple);
        }
    }
    return Write_Picture(root, CURRENT_PICTURE, img);
}

bool Write_All_Fx(const std::string& root) {
    // The && chain stops at the first writer that returns false, and the sheets after it are not
    // written. The result is true only if all seven succeed.
    return Write_Effects(root) && Write_Small_Fx(root) && Write_Muzzle(root) && Write_Barrel(root) && Write_Vehicle(root) && Write_Props(root) &&
           Write_Current(root);
}

// A namespace-scope object, so its constructor runs during static initialisation, before main. It
// passes Write_All_Fx under the name "effects".
Gen_Register reg("effects", 20, Write_All_Fx);
}  // namespace
