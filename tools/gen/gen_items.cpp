/*
 * Paints item icons for the pickup and inventory sheets. Each picture is drawn in a 48-unit design
 * space through Pen, which scales every coordinate by k and shifts it by ox and oy before calling
 * the canvas primitives, so the same shapes fit any canvas size. Draw_Item picks the picture by
 * Item_Pic, and n chooses a count or a look. Rifles, shotguns and machine guns go through Long_Gun
 * on a 96-unit-wide design, either whole at half scale or one 48-unit half at a time, and the
 * ammunition pictures share Ammo. Later shapes paint over earlier ones, so the order of calls
 * inside each picture decides what shows.
 */
#include "tools/gen/gen_items.h"

#include <cmath>

namespace {
// Palette shared by several pictures; the guns and the ammo rely on METAL, BRASS and GOLDC
// matching from one item to the next.
constexpr Rgb METAL = {60, 62, 68}, METAL_LIGHT = {130, 134, 142}, WOOD = {130, 86, 44}, BRASS = {214, 170, 70},
              GOLDC = {250, 204, 60}, DARK = {24, 20, 18};

// Drawing happens on a 48-pixel design grid, scaled to the canvas.
struct Pen {
    const Canvas& c;
    // k is pixels per design unit; ox and oy are the pixel position of the design origin. A Pen
    // built with fewer values gets zero for the ones left out.
    float k, ox, oy = 0;
    // Maps a design x to pixels: with a 64-pixel canvas, k is 64/48 ≈ 1.33, so design 24 lands at
    // pixel 32 when ox is 0.
    float X(float x) const { return ox + x * k; }
    float Y(float y) const { return oy + y * k; }
    void rect(float x0, float y0, float x1, float y1, Rgb col) const { Rect(c, X(x0), Y(y0), X(x1), Y(y1), col); }
    // Only the centre is moved by the offset; the radii are scaled by k alone.
    void ell(float x, float y, float rx, float ry, Rgb col) const { Ellipse(c, X(x), Y(y), rx * k, ry * k, col); }
    void line(float x0, float y0, float x1, float y1, float t, Rgb col) const {
        Line(c, X(x0), Y(y0), X(x1), Y(y1), t * k, col);
    }
    // The point list is taken by value, so it can be turned into pixels in place without touching
    // the caller's list. It holds x, y pairs.
    void poly(std::vector<float> p, Rgb col) const {
        for (size_t i = 0; i < p.size(); i += 2) {
            p[i] = X(p[i]);
            p[i + 1] = Y(p[i + 1]);
        }
        Poly(c, p, col);
    }
};

void Long_Gun(const Pen& p, int kind, int n) {
    // Drawn across a 96 x 48 design (two cells); kind 0 rifle, 1 shotgun, 2 machine gun.
    Rgb stock = n ? Rgb{90, 60, 36} : WOOD;
    // The stock is drawn first so that the receiver and barrel overlap its front end.
    p.poly({6, 26, 30, 22, 34, 30, 10, 36}, stock);
    p.rect(30, 20, 62, 27, METAL);
    // The shotgun barrel is shorter and thicker, ending at 86 and spanning 22 to 26, while the
    // other guns end at 90 and span 22 to 24.
    p.rect(62, 22, kind == 1 ? 86 : 90, kind == 1 ? 26 : 24, METAL);
    if (kind == 1) p.rect(62, 26, 84, 28, METAL_LIGHT);
    if (kind == 2) {
        p.rect(44, 27, 50, 38, METAL);
        p.rect(66, 19, 84, 23, METAL_LIGHT);
        p.rect(86, 18, 88, 27, METAL);
    }
    p.rect(40, 27, 44, 33, METAL);
    if (kind == 0 && n) p.rect(38, 15, 54, 18, DARK);  // scope
}

void Ammo(const Pen& p, Rgb tip, Rgb body, int n, float width) {
    // n picks the round count: 0 gives 2 rounds, 1 gives 4 and 2 gives 6.
    int count = n == 0 ? 2 : n == 1 ? 4 : 6;
    // For a full box, the box is painted before the loop so the rounds stand in front of it.
    if (n == 2) p.rect(6, 24, 42, 42, {90, 100, 60});
    for (int i = 0; i < count; ++i) {
        // The rounds share 32 units evenly. For n = 1 the spacing is 8 and the extra 4 gives x =
        // 14, 22, 30, 38. For n = 2 the spacing is 5.33, starting at 10.
        float x = 10 + i * (32.0f / count) + (n == 2 ? 0 : 4);
        p.rect(x, 18, x + width, 38, body);
        // The tip is an ellipse centred on the body's top edge, so half of it rises above the
        // round.
        p.ell(x + width / 2, 18, width / 2, 4, tip);
    }
}
}  // namespace

void Draw_Item(const Canvas& c, Item_Pic pic, int n, int half) {
    // Two-cell weapons are drawn on a double-width design and cut in half.
    bool wide = pic == PIC_RIFLE || pic == PIC_SHOTGUN || pic == PIC_MACHINE_GUN;
    // Single-cell pictures fit the 48-unit height to the canvas; the canvas is taken to be square.
    float k = c.h / 48.0f;
    if (wide) {
        // With k = c.h/48, the 96-unit gun is two canvases wide, so shifting left by one canvas
        // width shows its right half when half is 1.
        float ox = half == 1 ? -c.w : 0;
        // For a whole gun in one cell, 96 units are fitted to the width. A 64-pixel canvas gives
        // kk ≈ 0.67, so the gun is 64 by 32 pixels.
        float kk = half < 0 ? c.w / 96.0f : k;
        Pen p{c, kk, half < 0 ? 0 : ox};
        if (half < 0) {  // one cell: the whole gun at half size, centred
            // oy of a quarter height centres the 32-pixel-tall gun vertically: 16 pixels above and
            // 16 below.
            Pen q{c, kk, 0, c.h / 4.0f};
            Long_Gun(q, pic == PIC_RIFLE ? 0 : pic == PIC_SHOTGUN ? 1 : 2, n);
        } else {
            Long_Gun(p, pic == PIC_RIFLE ? 0 : pic == PIC_SHOTGUN ? 1 : 2, n);
        }
        return;
    }
    Pen p{c, k, 0};
    switch (pic) {
        case PIC_GOLD:
            // The loop draws 2n + 1 coins, so 1, 3 or 5 of them, alternating height and colour.
            for (int i = 0; i <= n * 2; ++i) p.ell(16 + i * 5, 30 - (i % 2) * 5, 9, 7, i % 2 ? BRASS : GOLDC);
            // The chest is drawn after the coins, so it hides their lower half.
            if (n == 2) p.rect(8, 30, 40, 42, {120, 80, 40});
            p.ell(20, 27, 3, 2, {255, 245, 180});
            break;
        case PIC_RIFLE_AMMO: Ammo(p, BRASS, {180, 140, 60}, n, 4); break;
        case PIC_PISTOL_AMMO: Ammo(p, {150, 150, 150}, BRASS, n, 3); break;
        case PIC_SHELLS: Ammo(p, BRASS, {200, 50, 40}, n, 5); break;
        case PIC_MG_AMMO:
            Ammo(p, BRASS, {160, 130, 60}, n, 3);
            p.rect(8, 36, 40, 38, {80, 80, 80});
            break;
        case PIC_HEALTH_KIT:
            p.rect(8, 14, 40, 38, {240, 240, 236});
            p.rect(21, 17, 27, 35, {210, 40, 40});
            p.rect(12, 23, 36, 29, {210, 40, 40});
            p.rect(18, 10, 30, 14, {120, 120, 120});
            break;
        case PIC_BEANS:
            p.rect(13, 12, 35, 38, {180, 180, 190});
            p.rect(13, 18, 35, 32, {200, 80, 40});
            p.ell(24, 25, 6, 4, {240, 200, 120});
            break;
        case PIC_APPLE:
        case PIC_GOLD_APPLE: {
            Rgb col = pic == PIC_APPLE ? Rgb{210, 40, 40} : GOLDC;
            p.ell(19, 27, 10, 11, col);
            p.ell(29, 27, 10, 11, col);
            p.line(24, 16, 26, 9, 2, {100, 70, 30});
            p.ell(30, 11, 5, 3, {60, 160, 60});
            p.ell(18, 23, 3, 3, {255, 255, 220});
            break;
        }
        case PIC_BREAD:
            p.ell(24, 28, 17, 10, {200, 150, 80});
            for (int i = 0; i < 3; ++i) p.line(14 + i * 9, 22, 18 + i * 9, 32, 2, {150, 100, 50});
            break;
        case PIC_FISH:
            p.ell(22, 26, 14, 7, {120, 160, 190});
            p.poly({34, 26, 44, 18, 44, 34}, {100, 140, 170});
            p.rect(13, 24, 14, 25, DARK);
            break;
        case PIC_PISTOL: {
            Rgb grip = n == 1 ? Rgb{40, 40, 40} : n == 2 ? Rgb{150, 40, 40} : n == 3 ? Rgb{210, 200, 180} : WOOD;
            p.rect(8, 16, 38, 23, n == 3 ? Rgb{200, 190, 120} : METAL);
            p.poly({22, 22, 30, 22, 28, 38, 19, 38}, grip);
            p.rect(20, 23, 23, 28, METAL);
            break;
        }
        case PIC_GRENADE:
            for (int i = 0; i <= n * 2; ++i) {
                // Grenades are centred on 24 and spaced by 8. For n = 1 there are three, at x =
                // 16, 24 and 32.
                float x = 24 + (i - n) * 8.0f;
                p.ell(x, 28, 8, 10, {80, 100, 56});
                p.rect(x - 3, 14, x + 3, 18, METAL);
                p.line(x + 3, 16, x + 7, 12, 1.5f, METAL_LIGHT);
            }
            break;
        case PIC_HELMET: {
            Rgb col = n == 1 ? Rgb{150, 140, 120} : n == 2 ? Rgb{60, 60, 64} : Rgb{90, 110, 64};
            p.ell(24, 28, 17, 13, col);
            // The lower part of the dome is cleared after the ellipse and before the brim, which
            // leaves a half-dome resting on the brim.
            Key_Rect(c, p.X(4), p.Y(29), p.X(44), p.Y(44), KEY_CLEAR);
            p.rect(5, 28, 43, 31, Shade(col, 0.7f));
            if (n == 2) for (int i = 0; i < 5; ++i) p.rect(10 + i * 7, 18, 11 + i * 7, 21, {200, 200, 200});
            break;
        }
        case PIC_BOXERS: {
            Rgb col = n ? GOLDC : Rgb{230, 230, 240};
            p.poly({8, 14, 40, 14, 42, 38, 27, 38, 24, 26, 21, 38, 6, 38}, col);
            p.rect(8, 14, 40, 17, {200, 60, 60});
            for (int i = 0; i < 3; ++i) p.ell(14 + i * 10, 26, 2, 2, {200, 60, 60});
            break;
        }
        case PIC_MEDAL:
            p.poly({16, 4, 32, 4, 28, 22, 20, 22}, {60, 100, 210});
            p.ell(24, 30, 10, 10, GOLDC);
            p.ell(24, 30, 5, 5, BRASS);
            break;
        case PIC_WATCH: {
            Rgb col = n == 0 ? BRASS : n == 1 ? Rgb{200, 200, 210} : GOLDC;
            p.ell(24, 26, 13, 13, col);
            p.ell(24, 26, 10, 10, {250, 250, 240});
            p.line(24, 26, 24, 18, 2, DARK);
            p.line(24, 26, 30, 29, 2, DARK);
            p.rect(21, 8, 27, 12, col);
            break;
        }
        case PIC_BOOK:
            p.rect(10, 8, 38, 40, n ? Rgb{50, 90, 160} : Rgb{150, 40, 40});
            p.rect(13, 10, 36, 38, n ? Rgb{70, 120, 200} : Rgb{180, 60, 50});
            p.rect(10, 8, 13, 40, DARK);
            if (n) p.rect(18, 18, 31, 22, {240, 230, 200});
            break;
        case PIC_CARD:
            p.rect(12, 6, 36, 42, {250, 250, 246});
            p.rect(12, 6, 36, 7, DARK);
            p.ell(24, 22, 6, 6, {200, 30, 30});
            p.poly({18, 24, 30, 24, 24, 34}, {200, 30, 30});
            break;
        case PIC_CROWN:
            p.poly({8, 36, 8, 14, 16, 24, 24, 10, 32, 24, 40, 14, 40, 36}, GOLDC);
            for (int i = 0; i < 3; ++i) p.ell(14 + i * 10, 30, 2.5f, 2.5f, {200, 30, 60});
            break;
        case PIC_GUN_PARTS:
            p.ell(18, 30, 8, 8, METAL_LIGHT);
            p.ell(18, 30, 3, 3, DARK);
            p.rect(26, 16, 40, 22, METAL);
            p.line(28, 30, 40, 38, 3, METAL);
            break;
        case PIC_VALUABLE: {
            // A curiosity: a shape and colour of its own for each value.
            Rgb cols[8] = {{200, 60, 60}, {60, 160, 200}, {230, 200, 80}, {120, 200, 100}, {180, 100, 200},
                           {220, 140, 60}, {200, 200, 200}, {120, 90, 60}};
            // 8 colours times 4 shapes give 32 looks. For example, n = 13 takes colour 5 and shape
            // 1, the square.
            Rgb col = cols[n % 8];
            int shape = (n / 8) % 4;
            if (shape == 0) p.ell(24, 26, 14, 12, col);
            if (shape == 1) p.rect(10, 12, 38, 40, col);
            if (shape == 2) p.poly({24, 6, 42, 40, 6, 40}, col);
            if (shape == 3) p.poly({24, 6, 42, 24, 24, 42, 6, 24}, col);
            // The highlight and the centre dot are drawn after the shape, whichever shape it is.
            p.ell(19, 20, 4, 3, Mix(col, {255, 255, 255}, 0.6f));
            p.rect(22, 24, 26, 28, Shade(col, 0.5f));
            break;
        }
        // PIC_SACK and any unlisted picture draw a sack.
        default:  // a sack
            p.ell(24, 30, 14, 12, {160, 130, 90});
            p.rect(20, 12, 28, 20, {140, 110, 70});
            p.line(18, 18, 30, 18, 2, {90, 60, 30});
    }
}
