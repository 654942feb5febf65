// The two tile sheets: 16 columns by 32 rows of 32-pixel tiles, tile t at
// column t % 16 and row t / 16 counted from the bottom of the picture. The
// game gives tile numbers their meaning (collision, mud, water, mines,
// glass, ladders); the pictures follow those ranges. Sheet 0 is the
// outdoor set, sheet 1 the town set with the same numbering.
#include <cmath>

#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"

namespace {
// Edge of one tile in pixels; many shapes below use literal coordinates such as 16 for the tile
// centre.
constexpr int T = TILE_PX;

// One colour per material; OUTDOOR and TOWN fill it in the same field order, so every painter
// reads colours by field and the same tile number takes the town look on sheet 1.
struct Palette {
    Rgb ground, ground_dark, mud, hole, wall, wall_line, rock, hedge, tree, roof, house, sand, road, path, cobble,
        planks, floor_a, floor_b, village, carpet, grass, meadow, field, gravel, water, water_light;
};

// Initialised in declaration order, ground first and water_light last, 26 colours in each set.
const Palette OUTDOOR = {{78, 130, 54},  {58, 104, 40},  {104, 76, 46},  {46, 34, 24},   {128, 124, 116},
                         {84, 80, 76},   {118, 100, 80}, {40, 86, 38},   {44, 100, 44},  {168, 64, 48},
                         {200, 184, 150}, {214, 196, 140}, {70, 70, 74},  {150, 118, 76}, {140, 136, 128},
                         {150, 110, 66}, {190, 186, 176}, {120, 116, 110}, {132, 110, 72}, {140, 40, 48},
                         {86, 142, 58},  {96, 150, 62},  {170, 150, 70}, {150, 146, 136}, {40, 90, 160},
                         {110, 170, 220}};
const Palette TOWN = {{150, 142, 128}, {122, 114, 102}, {92, 80, 64},   {36, 30, 26},   {156, 78, 58},
                      {96, 50, 40},    {110, 104, 100}, {110, 80, 50},  {60, 110, 56},  {90, 80, 140},
                      {220, 210, 190}, {200, 186, 150}, {60, 60, 66},   {130, 110, 90}, {120, 118, 124},
                      {160, 120, 74},  {210, 206, 196}, {70, 80, 120},  {140, 120, 96}, {60, 70, 140},
                      {96, 136, 70},   {110, 146, 76},  {150, 140, 90}, {140, 138, 132}, {50, 80, 130},
                      {120, 160, 200}};

// Periodic value noise (period one tile), so neighbouring tiles of the same
// ground always join without a seam.
float Lattice(int x, int y, uint32_t seed) {
    // Only the low three bits of x and y enter the hash, so the lattice repeats every 8 points;
    // Noise spaces points 4 pixels apart, giving 32 pixels, one tile.
    uint32_t h = (uint32_t)(x & 7) * 73856093u ^ (uint32_t)(y & 7) * 19349663u ^ seed * 83492791u;
    // Shifts and a multiply scatter the bits before the low 16 bits are scaled to 0..1.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFF) / 65535.0f;
}

float Noise(int px, int py, uint32_t seed) {
    // Lattice points sit every 4 pixels: for px 6, fx is 1.5, x0 is 1 and tx is 0.5.
    float fx = px / 4.0f, fy = py / 4.0f;
    int x0 = (int)std::floor(fx), y0 = (int)std::floor(fy);
    float tx = fx - x0, ty = fy - y0;
    // Smoothstep gives the weights zero slope at lattice points, so no creases show along the
    // 4-pixel grid; tx 0.5 stays 0.5, while 0.25 becomes about 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed), c = Lattice(x0, y0 + 1, seed),
          d = Lattice(x0 + 1, y0 + 1, seed);
    // Interpolates along x on both lattice rows, then between those two results along y; the
    // result stays within 0..1.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// A textured ground: base colour varied by noise and a fine grain.
void Ground(const Canvas& c, Rgb base, Rgb dark, uint32_t seed, float amount = 1.0f) {
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Mixes 70 percent smooth noise with 30 percent grain from Lattice at skewed
            // coordinates; as 32 times 3 and 32 times 5 are multiples of 8, the grain also repeats
            // every tile, and seed + 7 keeps it apart from the smooth part.
            float n = Noise(x, y, seed) * 0.7f + Lattice(x * 3 + y, y * 5 + x, seed + 7) * 0.3f;
            // n lies in 0..1, so amount caps how far the colour moves toward dark; with 0.5 it
            // never passes halfway.
            c.put(x, y, Mix(base, dark, n * amount));
        }
}

// Edge piece k (1..12) of an autotiled block: how much of the tile the
// block's material covers. y grows downward in the picture; the bottom of
// the picture is the previous map row.
bool Edge_Covers(int k, int x, int y) {
    // wob shifts every boundary by up to 2 pixels along the diagonal x + y, so edges ripple
    // instead of running straight.
    float wob = 2.0f * std::sin((x + y) * 0.6f);
    // Each value is positive inside a band about ten pixels deep on one side: right for x above 22
    // + wob, left for x below 9 + wob, and bottom and top likewise for y.
    float right = x - (T - 10 + wob), left = (9 + wob) - x, bottom = y - (T - 10 + wob), top = (9 + wob) - y;
    // A corner piece covers a quarter disc of radius 11 + wob round one tile corner.
    auto corner = [&](float cx, float cy) { return std::hypot(x - cx, y - cy) < 11 + wob; };
    switch (k) {
        case 1: return right > 0;
        case 2: return left > 0;
        case 3: return bottom > 0;
        case 4: return top > 0;
        case 5: return corner(T, T);
        case 6: return corner(0, T);
        case 7: return corner(T, 0);
        case 8: return corner(0, 0);
        // Pieces 9 to 12 join two side bands into an L; any k outside 1..12 covers nothing.
        case 9: return right > 0 || bottom > 0;
        case 10: return left > 0 || bottom > 0;
        case 11: return left > 0 || top > 0;
        case 12: return right > 0 || top > 0;
    }
    return false;
}

using Painter = void (*)(const Canvas&, const Palette&, int variant, uint32_t seed);

void Paint_Mud(const Canvas& c, const Palette& p, int, uint32_t seed) {
    Ground(c, p.mud, Shade(p.mud, 0.7f), seed);
    // Dark specks in the mud, kept two pixels inside the tile edge.
    Speckle(c, 2, 2, T - 3, T - 3, 6, Shade(p.mud, 0.5f), seed);
}

void Paint_Hole(const Canvas& c, const Palette& p, int, uint32_t seed) {
    Ground(c, p.hole, Shade(p.hole, 0.6f), seed);
}

void Paint_Wall(const Canvas& c, const Palette& p, int, uint32_t seed) {
    // Amount 0.6 keeps the stone texture faint under the mortar lines.
    Ground(c, p.wall, Shade(p.wall, 0.85f), seed, 0.6f);
    // Four courses of 8 pixels fill the tile; joints every 16 pixels start at 0 on even courses
    // and at 8 on odd ones, a running bond that meets the next tile at column 32.
    for (int row = 0; row < 4; ++row) {
        int y = row * 8;
        Rect(c, 0, y, T - 1, y, p.wall_line);
        int off = (row & 1) * 8;
        for (int x = off; x < T; x += 16) Rect(c, x, y, x, y + 7, p.wall_line);
    }
}

void Paint_Rock(const Canvas& c, const Palette& p, int, uint32_t seed) {
    Ground(c, p.rock, Shade(p.rock, 0.6f), seed);
    // Two fixed cracks, the same on every rock tile.
    Line(c, 4, 22, 14, 18, 1, Shade(p.rock, 0.5f));
    Line(c, 18, 8, 27, 12, 1, Shade(p.rock, 0.5f));
}

void Paint_Hedge(const Canvas& c, const Palette& p, int, uint32_t seed) {
    Ground(c, p.hedge, Shade(p.hedge, 0.6f), seed);
    // Light specks over the whole tile with seed + 3, apart from the ground texture.
    Speckle(c, 0, 0, T - 1, T - 1, 30, Shade(p.hedge, 1.4f), seed + 3);
}

// An autotiled block: base at variant 0, edges 1..12 over plain ground,
// extras 13..15 as darker variants of the base.
void Paint_Block(const Canvas& c, const Palette& p, int variant, uint32_t seed, Painter material) {
    // Variant 0 and the extras 13 to 15 fill the whole tile with the material; the extras add 23
    // to 25 dark specks with seeds that differ per variant.
    if (variant == 0 || variant > 12) {
        material(c, p, variant, seed);
        if (variant > 12) Speckle(c, 3, 3, T - 4, T - 4, 10 + variant, Shade(p.ground_dark, 0.6f), seed + variant);
        return;
    }
    Image tmp(T, T);
    Canvas m(tmp);
    // Edge pieces paint the full material into a scratch tile at variant 0, so the covered part
    // matches the base tile.
    material(m, p, 0, seed);
    // The uncovered rest uses plain ground with seed 11, as Paint_Ground_Block does, so an edge
    // piece joins the ground tiles beside it.
    Ground(c, p.ground, p.ground_dark, 11);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (Edge_Covers(variant, x, y)) c.put(x, y, tmp.get(x, y));
}

void Mine(const Canvas& c, bool exploded) {
    if (exploded) {
        // A spent mine is a dark crater with scattered debris.
        Ellipse(c, 16, 17, 11, 9, {40, 34, 28});
        Ellipse(c, 16, 17, 7, 5, {22, 18, 14});
        Speckle(c, 3, 3, 28, 28, 14, {30, 26, 20}, 5);
        return;
    }
    Ellipse(c, 16, 17, 8, 6, {96, 100, 90});
    Ellipse(c, 16, 16, 6, 4, {126, 130, 120});
    // Three short prongs on the casing, then a red cap.
    for (int k = 0; k < 3; ++k) Rect(c, 12 + k * 4, 11, 12 + k * 4, 13, {60, 60, 56});
    Ellipse(c, 16, 15, 2, 1.5f, {200, 40, 30});
}

void Paint_Ground_Block(const Canvas& c, const Palette& p, int v, uint32_t seed) {
    Ground(c, p.ground, p.ground_dark, 11);
    // Random numbers seeded per variant, so each flower variant places its four dots differently.
    Rng r(seed + v);
    if (v >= 5 && v <= 9) {  // flowers and pebbles
        for (int k = 0; k < 4; ++k) {
            int x = 5 + r.range(22), y = 5 + r.range(22);
            // Odd variants 5, 7 and 9 get yellow dots, 6 and 8 white ones.
            Rgb col = (v & 1) ? Rgb{236, 220, 80} : Rgb{230, 230, 240};
            Rect(c, x, y, x + 1, y + 1, col);
        }
    } else if (v >= 10 && v <= 12) {  // tufts and stones
        // Variant 11 is a grey stone; 10 and 12 are tufts in ground colours.
        Ellipse(c, 16, 18, 7, 5, v == 11 ? Rgb{130, 126, 118} : Shade(p.ground_dark, 0.8f));
        Ellipse(c, 14, 16, 3, 2, v == 11 ? Rgb{170, 166, 158} : Shade(p.ground, 1.2f));
    } else if (v == tile::MARKER) {
        Rect(c, 13, 8, 18, 24, {150, 146, 140});
        Rect(c, 10, 11, 21, 14, {150, 146, 140});
    } else if (v == tile::MINE || v == tile::CRATER) {
        Mine(c, v == tile::CRATER);
    } else {
        // Plain variants get 6 + 2v specks.
        Speckle(c, 1, 1, T - 2, T - 2, 6 + v * 2, Shade(p.ground, 1.15f), seed + v);
    }
}

void Paint_Mud_Block(const Canvas& c, const Palette& p, int v, uint32_t seed) {
    // Same cover test as Paint_Block, but the covered part is mud mixed 35 percent toward water,
    // over plain ground with seed 11.
    if (v >= 1 && v <= 12) {  // puddle edges: shallow water at the rim
        Image tmp(T, T);
        Canvas m(tmp);
        Paint_Mud(m, p, 0, seed);
        Ground(c, p.ground, p.ground_dark, 11);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (Edge_Covers(v, x, y)) c.put(x, y, Mix(tmp.get(x, y), p.water, 0.35f));
        return;
    }
    Paint_Mud(c, p, v, seed);
    // Variants 13 to 15 add two ruts at rows 9 to 11 and 21 to 23; 14 also a puddle halfway
    // between mud and water.
    if (v >= 13) {  // tracks and puddles
        for (int k = 0; k < 2; ++k) Rect(c, 4, 9 + k * 12, 27, 11 + k * 12, Shade(p.mud, 0.55f));
        if (v == 14) Ellipse(c, 16, 16, 8, 5, Mix(p.mud, p.water, 0.5f));
    }
}

// Free ground blocks: textured base with a few marked variants.
void Paint_Free(const Canvas& c, int base, const Palette& p, int v, uint32_t seed) {
    // base is the tile number rounded down to its block of 16; v picks the variant inside the
    // block.
    switch (base) {
        case tile::SAND: Ground(c, p.sand, Shade(p.sand, 0.85f), seed); break;
        case tile::ROAD:
            Ground(c, p.road, Shade(p.road, 0.8f), seed, 0.5f);
            // Road markings: variant 1 a centre line across, 2 a centre line down, 3 both.
            if (v == 1 || v == 3) Rect(c, 0, 15, T - 1, 16, {230, 220, 180});
            if (v == 2 || v == 3) Rect(c, 15, 0, 16, T - 1, {230, 220, 180});
            // Variants 4 to 7 lay a three-pixel kerb on one side: 4 the bottom, 5 the top, 6 the
            // right, 7 the left.
            if (v >= 4 && v <= 7) Rect(c, v == 6 ? T - 3 : 0, v == 4 ? T - 3 : 0, v == 7 ? 2 : T - 1, v == 5 ? 2 : T - 1, {150, 150, 150});
            break;
        case tile::PATH: Ground(c, p.path, Shade(p.path, 0.75f), seed); break;
        case tile::COBBLE:
            Ground(c, p.cobble, Shade(p.cobble, 0.8f), seed, 0.4f);
            // 8-pixel stones with odd rows shifted 4 pixels; 32 is a multiple of 8, so the pattern
            // meets the next tile.
            for (int y = 0; y < T; y += 8)
                for (int x = ((y / 8) & 1) * 4; x < T; x += 8) Frame(c, x, y, x + 7, y + 7, 1, Shade(p.cobble, 0.6f));
            break;
        case tile::PLANKS:
            Ground(c, p.planks, Shade(p.planks, 0.8f), seed, 0.4f);
            for (int y = 0; y < T; y += 8) Rect(c, 0, y, T - 1, y, Shade(p.planks, 0.5f));
            break;
        case tile::FLOOR:
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x) c.put(x, y, ((x / 16) + (y / 16)) & 1 ? p.floor_a : p.floor_b);
            break;
        case tile::VILLAGE:
            Ground(c, p.village, Shade(p.village, 0.75f), seed);
            Speckle(c, 0, 0, T - 1, T - 1, 14, {200, 180, 90}, seed + v);
            break;
        case tile::CARPET:
            Ground(c, p.carpet, Shade(p.carpet, 0.8f), seed, 0.3f);
            Frame(c, 2, 2, T - 3, T - 3, 2, {200, 170, 60});
            break;
        case tile::GRASS:
            Ground(c, p.grass, Shade(p.grass, 0.75f), seed);
            Speckle(c, 1, 1, T - 2, T - 2, 4 + v, Shade(p.grass, 1.25f), seed + v);
            break;
        case tile::MEADOW:
            Ground(c, p.meadow, Shade(p.meadow, 0.75f), seed);
            // Flower specks follow variant parity: pink for odd, yellow for even.
            Speckle(c, 2, 2, T - 3, T - 3, 6, v & 1 ? Rgb{240, 120, 160} : Rgb{250, 240, 120}, seed + v);
            break;
        case tile::FIELD:
            Ground(c, p.field, Shade(p.field, 0.8f), seed, 0.5f);
            // Furrows two pixels wide every six pixels, from column 2.
            for (int x = 2; x < T; x += 6) Rect(c, x, 0, x + 1, T - 1, Shade(p.field, 0.6f));
            break;
        // Any block not named above, gravel included, draws gravel.
        default: Ground(c, p.gravel, Shade(p.gravel, 0.7f), seed); Speckle(c, 0, 0, T - 1, T - 1, 40, Shade(p.gravel, 1.2f), seed + v);
    }
    if (base == tile::VILLAGE && (v == 6 || v == 8 || v == 10)) {  // charred spots (burning tiles 390, 392, 394)
        Ellipse(c, 16, 16, 10, 8, {50, 40, 30});
        Ellipse(c, 16, 17, 5, 4, {230, 120, 30});
    }
}

void Tree(const Canvas& c, const Palette& p, int v) {
    Ground(c, p.ground, p.ground_dark, 11);
    // The shadow sits below and right of the crown.
    Ellipse(c, 18, 20, 12, 8, Shade(p.ground_dark, 0.6f));
    // Odd variants use a darker leaf, so neighbouring trees differ.
    Rgb leaf = v & 1 ? Shade(p.tree, 0.8f) : p.tree;
    Ellipse(c, 15, 14, 13, 12, Shade(leaf, 0.7f));
    Ellipse(c, 14, 12, 10, 9, leaf);
    Ellipse(c, 11, 9, 4, 3, Shade(leaf, 1.4f));
}

void Obstacle(const Canvas& c, int base, const Palette& p, int v, uint32_t seed) {
    switch (base) {
        case tile::TREE: Tree(c, p, v); break;
        case tile::FENCE:
            Ground(c, p.ground, p.ground_dark, 11);
            Rect(c, 0, 12, T - 1, 14, {140, 100, 60});
            Rect(c, 0, 20, T - 1, 22, {140, 100, 60});
            for (int x = 3; x < T; x += 10) Rect(c, x, 8, x + 3, 27, {110, 76, 44});
            break;
        case tile::ROOF:
            // Each 8-row band brightens from 0.75 at its top row to about 1.06 at its last.
            for (int y = 0; y < T; ++y) Rect(c, 0, y, T - 1, y, Shade(p.roof, 0.75f + 0.35f * ((y % 8) / 8.0f)));
            break;
        case tile::HOUSE:
            Ground(c, p.house, Shade(p.house, 0.85f), seed, 0.4f);
            // v % 3 picks the wall piece: 1 a window, 2 a door, 0 plain wall.
            if (v % 3 == 1) {
                Rect(c, 8, 8, 23, 20, {60, 80, 110});
                Frame(c, 8, 8, 23, 20, 2, {90, 60, 40});
            }
            if (v % 3 == 2) Rect(c, 9, 6, 22, T - 1, {110, 70, 40});
            break;
        case tile::SANDBAG:
            Ground(c, p.ground, p.ground_dark, 11);
            for (int row = 0; row < 3; ++row)
                for (int k = -1; k < 3; ++k) Ellipse(c, k * 12 + (row & 1) * 6 + 6, 8 + row * 8, 7, 4.5f, Shade({190, 170, 120}, 1 - row * 0.1f));
            break;
        case tile::CRATES:
            Ground(c, p.ground, p.ground_dark, 11);
            Rect(c, 4, 4, 27, 27, {170, 120, 60});
            Frame(c, 4, 4, 27, 27, 2, {110, 70, 30});
            Line(c, 5, 5, 26, 26, 2, {110, 70, 30});
            break;
        case tile::WIRE:
            Ground(c, p.ground, p.ground_dark, 11);
            for (int k = 0; k < 3; ++k) Ring(c, 6 + k * 10, 16, 6, 1.2f, {150, 150, 160});
            break;
        case tile::BRICK:
            Ground(c, {170, 80, 56}, {130, 60, 44}, seed, 0.4f);
            for (int y = 0; y < T; y += 6) Rect(c, 0, y, T - 1, y, {200, 190, 170});
            break;
        case tile::BOULDER:
            Ground(c, p.ground, p.ground_dark, 11);
            Ellipse(c, 16, 17, 13, 11, {110, 108, 104});
            Ellipse(c, 13, 13, 6, 4, {150, 148, 144});
            break;
        case tile::LOGS:
            Ground(c, p.ground, p.ground_dark, 11);
            Ellipse(c, 16, 16, 11, 11, {130, 90, 50});
            Ring(c, 16, 16, 7, 1, {90, 60, 30});
            Ring(c, 16, 16, 3, 1, {90, 60, 30});
            break;
        case tile::WRECK:
            Ground(c, {80, 84, 80}, {50, 52, 50}, seed);
            Speckle(c, 0, 0, T - 1, T - 1, 30, {130, 80, 50}, seed + v);
            break;
        // Any block not named above draws a rock standing in water.
        default:
            Ground(c, p.water, Shade(p.water, 0.7f), seed, 0.4f);
            Ellipse(c, 16, 16, 12, 10, p.rock);
            Ellipse(c, 13, 13, 5, 4, Shade(p.rock, 1.3f));
    }
}

void Water(const Canvas& c, const Palette& p, int phase, bool shallow) {
    // Shallows blend the water 45 percent toward sand.
    Rgb deep = shallow ? Mix(p.water, p.sand, 0.45f) : p.water;
    // A fixed seed 21 gives every water tile the same texture, so water areas join without seams.
    Ground(c, deep, Shade(deep, 0.8f), 21, 0.5f);
    for (int k = 0; k < 4; ++k) {
        // Phase 1 moves each ripple 3 pixels down and 6 right; x stays below 20, so a 10-pixel
        // ripple ends by column 28.
        int y = 4 + k * 8 + (phase ? 3 : 0);
        int x = (k * 11 + phase * 6) % 20;
        Rect(c, x, y, x + 9, y, p.water_light);
    }
}

void Animated_Obstacle(const Canvas& c, const Palette& p, int id) {
    int phase = id & 1;
    // Two tiles each: FIRE_PIT and the next id are the fire, FOUNTAIN and the next the fountain;
    // every later id before BOTTLE draws the flag.
    if (id <= tile::FIRE_PIT + 1) {
        Ground(c, p.ground, p.ground_dark, 11);
        Ring(c, 16, 18, 10, 3, {110, 108, 104});
        // The flames rise 3 and 2 pixels higher on odd ids.
        Poly(c, {9, 22, 16, (float)(4 + phase * 3), 23, 22}, {240, 120, 30});
        Poly(c, {12, 22, 16, (float)(10 + phase * 2), 20, 22}, {255, 220, 80});
    } else if (id <= tile::FOUNTAIN + 1) {
        Ground(c, p.cobble, Shade(p.cobble, 0.8f), 5, 0.4f);
        Ellipse(c, 16, 16, 13, 13, {150, 150, 160});
        Ellipse(c, 16, 16, 10, 10, p.water);
        // The spout's light centre grows from radius 3 to 5 on odd ids.
        Ellipse(c, 16, 16, phase ? 5.0f : 3.0f, phase ? 5.0f : 3.0f, p.water_light);
    } else {
        Ground(c, p.ground, p.ground_dark, 11);
        Rect(c, 8, 4, 9, 28, {90, 70, 50});
        // The flag tip drops and draws in by 2 pixels on odd ids, so it flaps.
        Poly(c, {10, 5, (float)(26 - phase * 2), (float)(8 + phase * 2), 10, 14}, {200, 40, 40});
    }
}

void Breakable(const Canvas& c, const Palette& p, int id) {
    // Breakables come in pairs from BOTTLE: kind = (id - BOTTLE) / 2 picks the object, and odd ids
    // are drawn broken.
    bool broken = id & 1;
    int kind = (id - tile::BOTTLE) / 2;
    // The window pane sits on the floor colours at a faint 0.2; the others on ground.
    Ground(c, kind == 1 ? p.floor_a : p.ground, kind == 1 ? p.floor_b : p.ground_dark, 11, kind == 1 ? 0.2f : 1.0f);
    Rgb glass = {150, 210, 190};
    if (kind == 0) {  // bottle
        if (broken) {
            for (int k = 0; k < 5; ++k) Rect(c, 8 + k * 4, 14 + (k & 1) * 5, 10 + k * 4, 16 + (k & 1) * 5, glass);
        } else {
            Rect(c, 12, 12, 20, 27, {60, 140, 80});
            Rect(c, 14, 5, 18, 12, {60, 140, 80});
            Rect(c, 13, 14, 14, 24, glass);
        }
    } else if (kind == 1) {  // window pane
        Frame(c, 2, 2, T - 3, T - 3, 3, {90, 70, 50});
        if (broken) {
            Poly(c, {5, 5, 16, 5, 5, 18}, glass);
            Poly(c, {T - 6.0f, T - 6.0f, 20, T - 6.0f, T - 6.0f, 14}, glass);
        } else {
            Rect(c, 5, 5, T - 6, T - 6, glass);
            Line(c, 8, 22, 20, 8, 2, {220, 240, 240});
        }
    } else if (kind == 2) {  // flower pot
        Poly(c, {9, 14, 23, 14, 21, 27, 11, 27}, {190, 100, 60});
        if (broken) Rect(c, 9, 14, 23, 18, Shade(p.ground_dark, 0.8f));
        else Ellipse(c, 16, 10, 7, 6, {60, 150, 60});
    } else {  // small crate
        // Any kind from 3 on draws the small crate.
        Rect(c, 7, 8, 25, 26, {180, 130, 70});
        Frame(c, 7, 8, 25, 26, 2, {120, 80, 40});
        if (broken) Line(c, 7, 26, 25, 8, 3, Shade(p.ground_dark, 0.7f));
    }
}

void Ladder(const Canvas& c, bool top) {
    Rect(c, 0, 0, T - 1, T - 1, {40, 36, 32});
    // The top piece starts its rails at row 6, below a ledge over rows 0 to 4.
    Rect(c, 7, top ? 6 : 0, 9, T - 1, {170, 120, 60});
    Rect(c, 22, top ? 6 : 0, 24, T - 1, {170, 120, 60});
    // Rungs every 7 pixels, from row 3, or from row 8 on the top piece.
    for (int y = top ? 8 : 3; y < T; y += 7) Rect(c, 8, y, 23, y + 1, {200, 150, 80});
    if (top) Rect(c, 0, 0, T - 1, 4, {120, 100, 70});
}

void Paint_Tile(const Canvas& c, const Palette& p, int id) {
    // Each tile gets its own seed, 1000 plus its number.
    uint32_t seed = 1000u + (uint32_t)id;
    // For id 37, block is 32 and v is 5.
    int block = id / 16 * 16, v = id % 16;
    // The tests run in order and the later ones compare against the next range start, so the tile
    // constants must rise in the order tested; ids past the hedge block and below SAND are
    // obstacles.
    if (id < 16) Paint_Ground_Block(c, p, v, seed);
    else if (block == tile::MUD) Paint_Mud_Block(c, p, v, seed);
    else if (block == tile::HOLE) Paint_Block(c, p, v, seed, Paint_Hole);
    else if (block == tile::WALL) Paint_Block(c, p, v, seed, Paint_Wall);
    else if (block == tile::ROCK) {
        Paint_Block(c, p, v, seed, Paint_Rock);
        // ROCK_MINE draws a live mine over rock, the next id a crater.
        if (id == tile::ROCK_MINE || id == tile::ROCK_MINE + 1) Mine(c, id != tile::ROCK_MINE);
    } else if (block == tile::HEDGE) Paint_Block(c, p, v, seed, Paint_Hedge);
    else if (id < tile::SAND) Obstacle(c, block, p, v, seed);
    else if (id < tile::DEEP_WATER) Paint_Free(c, block, p, v, seed);
    else if (id < tile::SHALLOWS) Water(c, p, id & 1, false);
    else if (id < tile::FIRE_PIT) Water(c, p, id & 1, true);
    else if (id < tile::BOTTLE) Animated_Obstacle(c, p, id);
    else if (id < tile::LADDER) Breakable(c, p, id);
    else Ladder(c, id == tile::LADDER_TOP);
}

bool Write_Tiles(const std::string& root) {
    // Sheet 0 uses the outdoor colours and sheet 1 the town colours for the same 512 tile numbers.
    const Palette* palettes[2] = {&OUTDOOR, &TOWN};
    const char* names[2] = {TILES_OUTDOOR, TILES_TOWN};
    for (int s = 0; s < 2; ++s) {
        Image img(16 * T, 32 * T);
        for (int id = 0; id < 512; ++id) {
            int column = id % 16, row = id / 16;
            // Rows are flipped so tile 0 lands bottom-left: id 17 is column 1, row 1, drawn at x
            // 32 and y (31 - 1) * 32 = 960; each painter draws in tile coordinates inside this
            // window.
            Canvas c(img, column * T, (31 - row) * T, T, T);
            Paint_Tile(c, *palettes[s], id);
        }
        // Stops at the first failed write, so a failure on sheet 0 leaves sheet 1 unwritten.
        if (!Write_Picture(root, names[s], img)) return false;
    }
    return true;
}

// Registers Write_Tiles with the generator under the name "tiles".
Gen_Register reg("tiles", 20, Write_Tiles);
}  // namespace
