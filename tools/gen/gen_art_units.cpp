// Unit sheets: every unit picture carries the 64 animation rows the unit
// rules select by status and direction (walk, idle, fire, hit, deaths,
// reload, knife, throw, alert, kneel, climb...), in five directions: down,
// up, left, down-left and up-left (rightward facings are drawn mirrored).
// Also the legs sheet and the shared pose sheet.
#include <cmath>
#include <vector>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_units.h"

namespace {
// Width and height of one unit cell in pixels; poses are laid out in fractions of it.
constexpr int S = UNIT_CELL;

// Direction k of the unit rules: 0 down, 1 up, 2 left, 3 down-left, 4 up-left.
struct Dir {
    float fx, fy;  // facing in the picture (y down)
    bool face;     // the face is visible
    bool back;     // the gun is behind the body
};
// Only leftward facings are drawn; the diagonals use (-0.75, ±0.6), length about 0.96, so offsets
// along them come out a little shorter.
const Dir DIRS[5] = {{0, 1, true, false}, {0, -1, false, true}, {-1, 0, true, false}, {-0.75f, 0.6f, true, false},
                     {-0.75f, -0.6f, false, true}};

// A default Pose is a soldier standing still with the gun low; the -1 fields mean that action is
// off, and only one arm action is drawn, in the order Soldier tests them.
struct Pose {
    int step = -1;        // walk frame 0..3, -1 standing
    float aim = 0;        // 0 gun low, 1 gun raised along the facing
    bool flash = false;   // muzzle flash
    float lean = 0;       // body lean (hit: backwards)
    float crouch = 0;     // 0 standing .. 1 kneeling
    int knife = -1;       // swing phase
    int throw_ = -1;      // 0 wind-up, 1 release
    int reload = -1;      // reload phase
    int arms_up = -1;     // cheering / pleading / climbing phase
    bool stretch = false; // training idle
    bool wading = false;  // lower body under water
    bool limp = false;
    float scale = 1;
    bool tint = false;    // hit flash look
};

// How a downed unit lies; the _CORPSE forms add blood and the darkening pass.
enum Lying { LIE_FALLEN, LIE_CORPSE, LIE_MUD, LIE_BLOWN, LIE_BLOWN_CORPSE, LIE_CRUSHED, LIE_CRUSHED_CORPSE, LIE_SITTING, LIE_DAZED };

Rgb Skin(const Unit_Style& s) { return s.skin; }

// KEY_SHADE is a key colour that Lying_Body's darkening pass skips, so shadows survive it.
void Shadow(const Canvas& c, float cx, float feet, float w) { Key_Ellipse(c, cx, feet, w, w * 0.35f, KEY_SHADE); }

void Weapon(const Canvas& c, const Unit_Style& s, float hx, float hy, float dx, float dy, float len, bool flash) {
    if (s.weapon == WEAPON_NONE) return;
    Rgb metal = {46, 46, 50}, wood = {120, 80, 40};
    // Barrel length factor: a pistol reaches 0.45 of len and a machine gun 1.15; with len 13 that
    // is about 5.9 and 15 pixels.
    float k = s.weapon == WEAPON_PISTOL ? 0.45f : s.weapon == WEAPON_MACHINE ? 1.15f : 1.0f;
    float ex = hx + dx * len * k, ey = hy + dy * len * k;
    // Shield and mortar draw their own shape and return before any barrel.
    if (s.weapon == WEAPON_SHIELD) {
        Ellipse(c, hx + dx * 6, hy + dy * 4, 7, 11, {150, 156, 170});
        Ellipse(c, hx + dx * 6 - 2, hy + dy * 4 - 3, 3, 5, {200, 206, 220});
        return;
    }
    if (s.weapon == WEAPON_MORTAR) {
        Line(c, hx, hy, hx + dx * 9, hy + dy * 9 - 6, 4, {70, 80, 60});
        return;
    }
    // Rifles and shotguns get a wooden stock five pixels behind the hand.
    if (s.weapon == WEAPON_RIFLE || s.weapon == WEAPON_SHOTGUN) Line(c, hx - dx * 5, hy - dy * 5, hx, hy, 3, wood);
    Line(c, hx, hy, ex, ey, s.weapon == WEAPON_MACHINE ? 3.5f : s.weapon == WEAPON_SHOTGUN ? 3 : 2, metal);
    // The machine gun's magazine hangs four pixels along the barrel.
    if (s.weapon == WEAPON_MACHINE) Rect(c, hx + dx * 4 - 1, hy + dy * 4, hx + dx * 4 + 1, hy + dy * 4 + 4, metal);
    if (flash) {
        // The flash sits four pixels past the muzzle, along the barrel direction.
        Ellipse(c, ex + dx * 4, ey + dy * 4, 5, 5, {255, 200, 40});
        Ellipse(c, ex + dx * 4, ey + dy * 4, 2.5f, 2.5f, {255, 250, 200});
    }
}

void Head(const Canvas& c, const Unit_Style& s, const Dir& d, float cx, float cy, float r) {
    Ellipse(c, cx, cy, r, r, Skin(s));
    if (d.face) {
        // Eyes move toward the facing by 0.45 of the radius, and one pixel lower when facing down.
        float ex = cx + d.fx * r * 0.45f, ey = cy + 1 + (d.fy > 0 ? 1 : 0);
        Rgb eye = {25, 25, 30};
        // Straight up or down shows two eyes five pixels apart; sideways shows one eye and a nose
        // on the facing side.
        if (d.fx == 0) {
            Rect(c, ex - 3, ey, ex - 2, ey + 1, eye);
            Rect(c, ex + 2, ey, ex + 3, ey + 1, eye);
        } else {
            Rect(c, ex - 1, ey, ex, ey + 1, eye);
            Rect(c, cx + d.fx * (r + 1), cy + 2, cx + d.fx * r, cy + 3, Shade(Skin(s), 0.8f));  // nose
        }
    } else {
        // Facing away, hair covers the back of the head.
        Ellipse(c, cx, cy + 1, r * 0.8f, r * 0.7f, Shade(s.hair, 1.0f));
    }
    // Headgear.
    switch (s.hat) {
        case HAT_HELMET:
            Ellipse(c, cx, cy - r * 0.45f, r * 1.25f, r * 0.85f, s.hat_colour);
            Rect(c, cx - r * 1.25f, cy - r * 0.35f, cx + r * 1.25f, cy - r * 0.15f, Shade(s.hat_colour, 0.7f));
            break;
        case HAT_CAP:
            Ellipse(c, cx, cy - r * 0.5f, r * 1.05f, r * 0.7f, s.hat_colour);
            // The brim follows the facing: for a left facing it runs from 1.7 r left of centre to
            // the centre, facing down from -r to r.
            Rect(c, cx + (d.fx < 0 ? -r * 1.7f : d.fx > 0 ? 0 : -r), cy - r * 0.35f, cx + (d.fx < 0 ? 0 : r * 1.0f),
                 cy - r * 0.15f, Shade(s.hat_colour, 0.6f));
            // A small yellow badge on the crown.
            Rect(c, cx - 1, cy - r * 0.9f, cx + 1, cy - r * 0.7f, {240, 200, 60});
            break;
        case HAT_SAILOR:
            Ellipse(c, cx, cy - r * 0.55f, r * 1.2f, r * 0.5f, {240, 240, 245});
            Rect(c, cx - r * 1.2f, cy - r * 0.45f, cx + r * 1.2f, cy - r * 0.3f, {40, 60, 140});
            break;
        case HAT_HOOD:
            Ellipse(c, cx, cy - r * 0.2f, r * 1.2f, r * 1.15f, s.hat_colour);
            // The hood leaves an opening for the face when the face is visible.
            if (d.face) Ellipse(c, cx + d.fx * 2, cy + 1, r * 0.7f, r * 0.5f, Skin(s));
            break;
        // Without headgear the hair shows on top.
        default: Ellipse(c, cx, cy - r * 0.55f, r * 0.95f, r * 0.55f, s.hair);
    }
}

// One standing, walking or acting soldier.
void Soldier(const Canvas& c, const Unit_Style& s, int k, const Pose& p) {
    const Dir& d = DIRS[k];
    // The style's scale and the pose's scale multiply; the idle breath uses 0.985.
    float sc = s.scale * p.scale;
    float cx = S / 2.0f, feet = S * 0.86f;
    // Steps 1 and 3 lift the whole upper body one pixel.
    float bob = (p.step == 1 || p.step == 3) ? 1.0f : 0.0f;  // the body rises between steps
    // Layout from the feet up: with sc 1, no crouch and no bob the hip is 13 pixels above the
    // feet, the shoulder 11 above the hip and the head centre 6 above that; a full crouch shortens
    // the legs to 13 × 0.55, about 7.2 pixels.
    float hip = feet - 13 * sc * (1 - 0.45f * p.crouch) - bob, shoulder = hip - 11 * sc, head_y = shoulder - 6 * sc;
    float lean = p.lean * 3;
    Shadow(c, cx, feet, 10 * sc);
    Rgb uni = p.tint ? Mix(s.uniform, {255, 255, 255}, 0.5f) : s.uniform;
    Rgb dark = Shade(uni, 0.7f), boots = {40, 32, 28};
    // The gun hand sits five pixels toward the facing from the centre, two lower when facing down.
    float gun_hx = cx + d.fx * 5 * sc + lean, gun_hy = shoulder + 5 * sc + (d.fy > 0 ? 2 : 0);
    float gdx = d.fx, gdy = d.fy;
    // Unaimed, the gun points down and across the body; for up and down facings it also slants
    // right by 0.6.
    if (p.aim < 0.5f) {  // gun held low across the body
        gdx = d.fx * 0.7f + (d.fx == 0 ? 0.6f : 0);
        gdy = d.fy * 0.7f + 0.5f;
    }
    float glen = 13 * sc;
    // Aimed straight at the viewer, the barrel shrinks from 13 to 5 pixels.
    if (d.fx == 0 && d.fy > 0 && p.aim >= 0.5f) glen = 5 * sc;  // pointed at the viewer: foreshortened
    bool gun_behind = d.back;
    // A gun behind the body is drawn first so the body covers it; knife and throw poses draw no
    // gun here.
    if (gun_behind && p.knife < 0 && p.throw_ < 0) Weapon(c, s, gun_hx, gun_hy, gdx, gdy, glen, p.flash);

    // Legs.
    if (!p.wading) {
        // Front and back views spread the legs wider than side views.
        float spread = d.fx == 0 ? 3.5f : 2.0f;
        float a = 0, b = 0, la = 0, lb = 0;
        if (p.step >= 0) {
            const float sw[4] = {-1, 0, 1, 0};
            // Front and back views lift one foot 4 pixels, the left on step 0 and the right on
            // step 2; side views swing the feet 6 pixels in opposite directions along the facing.
            if (d.fx == 0) {
                la = p.step == 0 ? 4.0f : 0.0f;
                lb = p.step == 2 ? 4.0f : 0.0f;
            } else {
                a = sw[p.step] * 6;
                b = -a;
            }
        }
        // A limp keeps the second foot raised 3 pixels in every frame.
        if (p.limp) lb = 3;
        // Kneeling moves both feet up to 5 pixels toward the facing side.
        float knee = p.crouch * 5;
        Line(c, cx - spread + lean, hip, cx - spread + a * d.fx * -1 + d.fx * knee, feet - la, 3.5f * sc, dark);
        Line(c, cx + spread + lean, hip, cx + spread + b * d.fx * -1 + d.fx * knee, feet - lb, 3.5f * sc, dark);
        Rect(c, cx - spread + a * -d.fx - 2 + d.fx * knee, feet - la - 1, cx - spread + a * -d.fx + 2 + d.fx * knee,
             feet - la + 1, boots);
        Rect(c, cx + spread + b * -d.fx - 2 + d.fx * knee, feet - lb - 1, cx + spread + b * -d.fx + 2 + d.fx * knee,
             feet - lb + 1, boots);
    }
    // Body.
    float bw = (d.fx == 0 ? 7.5f : 5.5f) * sc;
    Poly(c, {cx - bw + lean, shoulder, cx + bw + lean, shoulder, cx + bw * 0.85f + lean * 0.5f, hip + 1,
             cx - bw * 0.85f + lean * 0.5f, hip + 1},
         uni);
    Rect(c, cx - bw * 0.85f + lean * 0.5f, hip - 1, cx + bw * 0.85f + lean * 0.5f, hip + 1, Shade(uni, 0.55f));  // belt
    if (d.back) Rect(c, cx - bw * 0.6f + lean, shoulder + 2, cx + bw * 0.6f + lean, hip - 3, Shade(uni, 0.8f));  // pack
    // The stripe is drawn only when its colour is not pure black.
    if (s.stripe.r || s.stripe.g || s.stripe.b)
        Rect(c, cx - bw + lean, shoulder + 2, cx + bw + lean, shoulder + 3, s.stripe);
    // Wading replaces the legs with a water band at the hip.
    if (p.wading) {
        Rect(c, cx - bw - 4, hip - 2, cx + bw + 4, hip + 2, {110, 170, 220});
        Rect(c, cx - bw - 2, hip + 2, cx + bw + 2, hip + 4, {60, 110, 170});
    }
    // Arms and what they hold.
    float sx = cx + lean, sy = shoulder + 2;
    // Arm actions are exclusive and tested in this order: raised arms, stretch, knife, throw,
    // reload, then the normal grip.
    if (p.arms_up >= 0) {
        // Phase 0 raises the hand on the right of the picture 3 pixels higher, phase 1 the left
        // one, so the two frames alternate.
        float up = p.arms_up ? 3.0f : 0.0f;
        Line(c, sx - bw, sy, sx - bw - 3, sy - 9 - up, 3 * sc, uni);
        Line(c, sx + bw, sy, sx + bw + 3, sy - 9 - (3 - up), 3 * sc, uni);
        Ellipse(c, sx - bw - 3, sy - 10 - up, 2, 2, Skin(s));
        Ellipse(c, sx + bw + 3, sy - 10 - (3 - up), 2, 2, Skin(s));
    } else if (p.stretch) {
        Line(c, sx - bw, sy, sx - bw - 8, sy - 2, 3 * sc, uni);
        Line(c, sx + bw, sy, sx + bw + 8, sy - 2, 3 * sc, uni);
    } else if (p.knife >= 0) {
        // Phase 0 holds the knife close, phase 1 at full reach, 11 pixels out.
        float reach = p.knife ? 11.0f : 4.0f;
        float hx = sx + d.fx * reach + (d.fx == 0 ? 5 : 0), hy = sy + 3 + d.fy * reach * 0.6f;
        Line(c, sx + (d.fx == 0 ? bw : 0), sy, hx, hy, 3 * sc, uni);
        Line(c, hx, hy, hx + d.fx * 6 + (d.fx == 0 ? 1 : 0), hy + d.fy * 4 - 3, 2, {210, 214, 220});
    } else if (p.throw_ >= 0) {
        // Phase 0 holds the grenade back and high, 8 pixels above the shoulder; phase 1 forward
        // along the facing, 3 above.
        float hx = p.throw_ ? sx + d.fx * 10 : sx - d.fx * 7 + (d.fx == 0 ? 6 : 0);
        float hy = p.throw_ ? sy - 3 : sy - 8;
        Line(c, sx, sy, hx, hy, 3 * sc, uni);
        Ellipse(c, hx, hy - 2, 2.5f, 2.5f, {70, 90, 50});
    } else if (p.reload >= 0) {
        // Reloading tips the gun upward at 0.8 of its length while the other hand moves between
        // phases.
        Weapon(c, s, sx, sy + 5, d.fx * 0.3f + (d.fx == 0 ? 0.5f : 0), -0.8f, glen * 0.8f, false);
        Ellipse(c, sx + (p.reload ? 3 : -2), sy + 7 + p.reload * 2, 2, 2, Skin(s));
    } else {
        // A gun in front of the body is drawn now, over the torso, before the arm that holds it.
        if (!gun_behind) Weapon(c, s, gun_hx, gun_hy, gdx, gdy, glen, p.flash);
        Line(c, sx - bw + 1, sy, gun_hx, gun_hy, 3 * sc, uni);
        if (p.step >= 0) {  // the free arm swings with the stride
            // The free arm swings 3 pixels on steps 0 and 2, halved for front and back views,
            // where it swings up and down.
            float swing = (p.step == 0 ? -3.0f : p.step == 2 ? 3.0f : 0.0f) * (d.fx == 0 ? 0.5f : 1.0f);
            float ax = sx + bw - 1 - (d.fx != 0 ? bw * 0.6f : 0), ay = sy;
            Line(c, ax, ay, ax + swing * -d.fx + (d.fx == 0 ? 1 : 0), ay + 8 + (d.fx == 0 ? swing : 0), 2.5f * sc, dark);
        }
        Ellipse(c, gun_hx, gun_hy, 1.8f, 1.8f, Skin(s));
    }
    // The head comes last so it covers the collar; it follows the lean 1.2 times.
    Head(c, s, d, cx + lean * 1.2f, head_y, 5.2f * sc);
}

void Lying_Body(const Canvas& c, const Unit_Style& s, Lying how) {
    // Downed bodies lie on a line at 78 percent of the cell height.
    float cy = S * 0.78f, cx = S / 2.0f;
    Rgb uni = s.uniform;
    if (how == LIE_BLOWN || how == LIE_BLOWN_CORPSE) uni = Mix(uni, {30, 26, 22}, 0.6f);
    // Sitting and dazed units are drawn upright facing down and return before any lying shape.
    if (how == LIE_SITTING || how == LIE_DAZED) {
        Shadow(c, cx, S * 0.86f, 11);
        Rect(c, cx - 8, cy - 2, cx + 8, cy + 3, Shade(uni, 0.7f));
        Poly(c, {cx - 6, cy - 14, cx + 6, cy - 14, cx + 6, cy, cx - 6, cy}, uni);
        Head(c, s, DIRS[0], cx, cy - 19, 5);
        if (how == LIE_DAZED)  // stars round the head of a knocked-down unit
            for (int k = 0; k < 3; ++k) Ellipse(c, cx - 8 + k * 8, cy - 28 + (k & 1) * 2, 1.5f, 1.5f, {255, 230, 60});
        return;
    }
    // Corpses lie in a red pool.
    if (how == LIE_CORPSE || how == LIE_BLOWN_CORPSE || how == LIE_CRUSHED_CORPSE)
        Ellipse(c, cx + 3, cy + 2, 15, 5, {130, 20, 20});
    if (how == LIE_MUD) Ellipse(c, cx, cy + 1, 18, 6, {80, 58, 34});
    // Crushed bodies are flattened to 45 percent and stretched from 14 to 18 pixels; the head lies
    // left of the body.
    float flat = (how == LIE_CRUSHED || how == LIE_CRUSHED_CORPSE) ? 0.45f : 1.0f;
    float len = how == LIE_CRUSHED || how == LIE_CRUSHED_CORPSE ? 18.0f : 14.0f;
    Rect(c, cx - len, cy - 4 * flat, cx + len * 0.3f, cy + 3 * flat, uni);
    Line(c, cx + len * 0.3f, cy - 2 * flat, cx + len, cy - 3 * flat, 3 * flat, Shade(uni, 0.7f));
    Line(c, cx + len * 0.3f, cy + 2 * flat, cx + len, cy + 3 * flat, 3 * flat, Shade(uni, 0.7f));
    Ellipse(c, cx - len - 4, cy - 1, 5, 5 * flat, Skin(s));
    Ellipse(c, cx - len - 5, cy - 3 * flat, 5, 3.5f * flat, s.hat == HAT_NONE ? s.hair : s.hat_colour);
    if (how == LIE_BLOWN) Speckle(c, cx - 20, cy - 10, cx + 20, cy + 6, 12, {60, 50, 40}, 3);
    // Scales every pixel by 0.8 except the key colours, so transparency and shadows stay keyed;
    // only LIE_FALLEN, LIE_BLOWN and LIE_CRUSHED skip it.
    if (how == LIE_CORPSE || how == LIE_MUD || how == LIE_CRUSHED_CORPSE || how == LIE_BLOWN_CORPSE) {
        for (int y = 0; y < S; ++y)  // corpses are a little darker than the fallen
            for (int x = 0; x < S; ++x) {
                Rgb p = c.get(x, y);
                if (p != KEY_CLEAR && p != KEY_SHADE && p != KEY_DARK) c.put(x, y, Shade(p, 0.8f));
            }
    }
}

// Four-legged units (dogs): side view for the sideways directions,
// front and back views for down and up.
void Dog(const Canvas& c, const Unit_Style& s, int k, const Pose& p) {
    // Side view for any facing with a sideways x, which covers left, down-left and up-left; the
    // head is always on the left.
    const Dir& d = DIRS[k];
    float cx = S / 2.0f, feet = S * 0.86f, body_y = feet - 9;
    Shadow(c, cx, feet, 12);
    Rgb fur = s.uniform, dark = Shade(fur, 0.65f);
    if (d.fx != 0) {
        // Alternate legs move 3 pixels in opposite directions, swapping between even and odd
        // steps.
        float sw = p.step >= 0 ? (p.step % 2 ? 3.0f : -3.0f) : 0;
        for (int leg = 0; leg < 4; ++leg) {
            float lx = cx - 10 + leg * 6.5f, off = (leg & 1) ? sw : -sw;
            Line(c, lx, body_y, lx + off, feet, 2.5f, dark);
        }
        Ellipse(c, cx, body_y - 1, 13, 6, fur);
        // Aim lifts the head 2 pixels.
        float hx = cx - 14, hy = body_y - 7 - p.aim * 2;
        Ellipse(c, hx, hy, 6, 5, fur);
        // Flash opens the jaw 3 pixels and shows a red tongue.
        Poly(c, {hx - 4, hy - 1, hx - 11, hy + 1 + (p.flash ? 3 : 0), hx - 4, hy + 3}, Shade(fur, 0.9f));  // snout
        if (p.flash) Rect(c, hx - 10, hy + 1, hx - 5, hy + 2, {200, 40, 40});
        Ellipse(c, hx - 1, hy - 5, 2, 3, dark);
        Rect(c, hx - 3, hy - 2, hx - 2, hy - 1, {20, 20, 20});
        // The tail rises 2 pixels on odd steps.
        Line(c, cx + 12, body_y - 3, cx + 17, body_y - 8 - (p.step >= 0 ? p.step % 2 * 2 : 0), 2.5f, fur);  // tail
    } else {
        // With sw 0, standing included, the right leg ends 2 pixels short; odd steps move that
        // lift to the left leg.
        float sw = p.step >= 0 ? (p.step % 2 ? 2.0f : 0.0f) : 0;
        Line(c, cx - 5, body_y, cx - 5, feet - sw, 3, dark);
        Line(c, cx + 5, body_y, cx + 5, feet - (2 - sw), 3, dark);
        Ellipse(c, cx, body_y - 2, 8, 8, fur);
        if (d.face) {
            Ellipse(c, cx, body_y - 11, 6, 6, fur);
            Ellipse(c, cx, body_y - 8, 3, 2.5f, Shade(fur, 0.9f));
            Rect(c, cx - 3, body_y - 13, cx - 2, body_y - 12, {20, 20, 20});
            Rect(c, cx + 2, body_y - 13, cx + 3, body_y - 12, {20, 20, 20});
            if (p.flash) Rect(c, cx - 2, body_y - 7, cx + 2, body_y - 6, {200, 40, 40});
        } else {
            // From behind, a tail line instead of the face.
            Line(c, cx, body_y - 6, cx + 2, body_y - 14, 2.5f, fur);
        }
        Ellipse(c, cx - 5, body_y - 15, 2, 3, dark);
        Ellipse(c, cx + 5, body_y - 15, 2, 3, dark);
    }
}

void Draw(const Canvas& c, const Unit_Style& s, int k, const Pose& p) {
    // Only BODY_DOG styles get the four-legged drawing; any other body draws a soldier.
    if (s.body == BODY_DOG) Dog(c, s, k, p);
    else Soldier(c, s, k, p);
}

void Draw_Lying(const Canvas& c, const Unit_Style& s, Lying how) {
    if (s.body == BODY_DOG) {
        float cy = S * 0.8f;
        // Every lying dog except fallen, sitting and dazed gets a blood pool; crushed dogs are
        // flattened to half height.
        if (how != LIE_FALLEN && how != LIE_SITTING && how != LIE_DAZED) Ellipse(c, S / 2.0f, cy + 2, 14, 4, {130, 20, 20});
        Ellipse(c, S / 2.0f, cy - 2, 13, how == LIE_CRUSHED || how == LIE_CRUSHED_CORPSE ? 2.5f : 5, s.uniform);
        Ellipse(c, S / 2.0f - 14, cy - 3, 5, 4, s.uniform);
        return;
    }
    Lying_Body(c, s, how);
}

// Frames of one directional action: one cell per frame per direction.
struct Action {
    // first[k] is the cell of frame 0 in direction k.
    int first[5];
    int count;
};

template <typename F>
Action Directional(Sheet& sh, const Unit_Style& s, int frames, int delay, F pose_of) {
    Action a{};
    a.count = frames;
    for (int k = 0; k < 5; ++k) {
        for (int f = 0; f < frames; ++f) {
            int n = sh.cell(delay);
            if (f == 0) a.first[k] = n;
            Draw(sh.at(n), s, k, pose_of(f));
        }
    }
    return a;
}

// Lists the frames of direction k as first[k] + f, so it takes those cells to be numbered
// consecutively.
std::vector<int> Cells(const Action& a, int k) {
    std::vector<int> v;
    for (int f = 0; f < a.count; ++f) v.push_back(a.first[k] + f);
    return v;
}

// Gives the action five rows from first_row, one per direction in DIRS order.
void Rows(Sheet& sh, int first_row, const Action& a) {
    for (int k = 0; k < 5; ++k) sh.anim(first_row + k, Cells(a, k));
}

// Allocates one cell, draws the lying body into it and returns the cell number.
int Lying_Cell(Sheet& sh, const Unit_Style& s, Lying how, int delay = 150) {
    int n = sh.cell(delay);
    Draw_Lying(sh.at(n), s, how);
    return n;
}

}  // namespace

// Every cell is drawn first; the row assignments at the end pick from them, so one cell can serve
// several rows.
void Build_Unit_Sheet(Sheet& sh, const Unit_Style& s, bool player) {
    auto walk = Directional(sh, s, 4, 130, [&](int f) {
        Pose p;
        p.step = f;
        p.wading = s.wading;
        return p;
    });
    auto idle = Directional(sh, s, 2, 600, [&](int f) {
        Pose p;
        // Idle breathes: frame 0 shrinks the figure to 98.5 percent.
        p.scale = f ? 1.0f : 0.985f;
        p.wading = s.wading;
        return p;
    });
    auto fire = Directional(sh, s, 2, 90, [&](int f) {
        Pose p;
        p.aim = 1;
        // The second frame flashes and shifts the body 1.5 pixels for the recoil.
        p.flash = f == 1;
        p.lean = f == 1 ? 0.5f : 0;
        p.wading = s.wading;
        return p;
    });
    auto hit = Directional(sh, s, 1, 250, [&](int) {
        Pose p;
        // A hit shifts the body 3.6 pixels and is drawn with the pale tint.
        p.lean = 1.2f;
        p.tint = true;
        p.wading = s.wading;
        return p;
    });
    auto alert = Directional(sh, s, 1, 300, [&](int) {
        Pose p;
        p.aim = 1;
        p.wading = s.wading;
        return p;
    });
    // Knife and reload poses leave wading off, so they draw legs even for wading styles.
    auto knife = Directional(sh, s, 2, 120, [&](int f) {
        Pose p;
        p.knife = f;
        return p;
    });
    auto throw_ = Directional(sh, s, 2, 160, [&](int f) {
        Pose p;
        p.throw_ = f;
        p.wading = s.wading;
        return p;
    });
    auto reload = Directional(sh, s, 2, 250, [&](int f) {
        Pose p;
        p.reload = f;
        return p;
    });
    auto kneel = Directional(sh, s, 1, 400, [&](int) {
        Pose p;
        p.crouch = 1;
        // Player kneel cells also stretch the arms.
        p.stretch = player;
        return p;
    });
    // Non-directional actions.
    auto one = [&](int delay, Pose p, int k = 0) {
        int n = sh.cell(delay);
        Draw(sh.at(n), s, k, p);
        return n;
    };
    Pose dying1;
    dying1.lean = 2;
    dying1.tint = true;
    Pose dying2;
    dying2.crouch = 1;
    dying2.lean = 2.5f;
    // Dying: a tinted lean, then a crouched lean; row 20 ends on the fallen cell.
    int die_a = one(120, dying1), die_b = one(120, dying2);
    int fallen = Lying_Cell(sh, s, LIE_FALLEN), corpse = Lying_Cell(sh, s, LIE_CORPSE);
    int mud = Lying_Cell(sh, s, LIE_MUD), blown = Lying_Cell(sh, s, LIE_BLOWN),
        blown_corpse = Lying_Cell(sh, s, LIE_BLOWN_CORPSE);
    int crushed = Lying_Cell(sh, s, LIE_CRUSHED), crushed_corpse = Lying_Cell(sh, s, LIE_CRUSHED_CORPSE);
    // This cell is drawn dazed, with stars, and fills the player's sitting row.
    int sitting = Lying_Cell(sh, s, LIE_DAZED);
    Pose cheer;
    cheer.arms_up = 0;
    Pose cheer2;
    cheer2.arms_up = 1;
    int cheer_a = one(200, cheer), cheer_b = one(200, cheer2);
    Pose plead;
    plead.crouch = 1;
    plead.arms_up = 0;
    Pose plead2 = plead;
    plead2.arms_up = 1;
    // Pleading kneels with alternating raised arms.
    int plead_a = one(300, plead), plead_b = one(300, plead2);
    Pose hob;
    hob.limp = true;
    hob.lean = 0.6f;
    Pose hob2;
    hob2.step = 1;
    // Hobbling alternates a limping, leaning frame with a plain walking step.
    int hob_a = one(200, hob), hob_b = one(200, hob2);
    Pose fall;
    fall.arms_up = 1;
    fall.scale = 0.9f;
    Pose fall2 = fall;
    fall2.scale = 0.75f;
    // Falling shrinks the raised-arms figure to 90 then 75 percent.
    int fall_a = one(150, fall), fall_b = one(150, fall2);
    Pose rise;
    rise.crouch = 1;
    Pose rise2;
    rise2.crouch = 0.5f;
    int rise_a = one(200, rise), rise_b = one(200, rise2);
    Pose climb;
    climb.arms_up = 0;
    Pose climb2;
    climb2.arms_up = 1;
    // Climbing and waiting at a ladder face up, direction 1.
    int climb_a = one(160, climb, 1), climb_b = one(160, climb2, 1);
    int ladder_wait = one(400, Pose(), 1);

    // Rows 0 to 23 and 34 are the same for players and others; rows 24 to 33 and 35 to 63 differ.
    Rows(sh, 0, walk);
    Rows(sh, 5, idle);
    Rows(sh, 10, fire);
    Rows(sh, 15, hit);
    sh.anim(20, {die_a, die_b, fallen});
    sh.anim(21, {mud});
    sh.anim(22, {fallen});
    sh.anim(23, {corpse});
    sh.anim(34, {cheer_a, cheer_b});
    // Player layout: reload 24 to 28, knife 29 to 33, kneel in both 36 to 40 and 46 to 50, throw
    // 41 to 45.
    if (player) {
        Rows(sh, 24, reload);
        Rows(sh, 29, knife);
        sh.anim(35, {sitting});
        Rows(sh, 36, kneel);  // training: stretching
        Rows(sh, 41, throw_);
        Rows(sh, 46, kneel);
        sh.anim(51, {fall_a, fall_b});
        sh.anim(52, {hob_a, hob_b});
        for (int k = 0; k < 5; ++k) {  // firing while walking
            // Walk frames 0 and 2 alternate with fire frame 1, so each step is followed by a shot
            // with flash.
            sh.anim(53 + k, {walk.first[k], fire.first[k] + 1, walk.first[k] + 2, fire.first[k] + 1});
            sh.anim(58 + k, Cells(alert, k));
        }
        sh.anim(63, {climb_a, climb_b});
    } else {
        // Other units get single-direction rows: reload facing up, idle facing down, knife
        // down-left and up-left, kneel up-left.
        sh.anim(24, {hob_a, hob_b});
        sh.anim(25, Cells(reload, 1));
        sh.anim(26, {plead_a, plead_b});
        sh.anim(27, Cells(idle, 0));
        sh.anim(28, {rise_a, rise_b});
        sh.anim(29, {die_a, blown});
        sh.anim(30, {blown});
        sh.anim(31, {blown_corpse});
        sh.anim(32, Cells(knife, 3));
        sh.anim(33, Cells(knife, 4));
        Rows(sh, 35, throw_);
        sh.anim(40, Cells(kneel, 4));
        Rows(sh, 41, alert);
        Rows(sh, 46, kneel);
        Rows(sh, 51, alert);
        // Crushed dying: the first dying frame, then the crushed body.
        sh.anim(56, {die_a, crushed});
        sh.anim(57, {crushed});
        sh.anim(58, {crushed_corpse});
        sh.anim(59, {climb_a, climb_b});
        sh.anim(60, {ladder_wait});
        // Rows 61 to 63 are idle facing down, up and left.
        for (int r = 61; r < 64; ++r) sh.anim(r, Cells(idle, r - 61));
    }
    sh.fill_missing(UNIT_ROWS);
}

// Maps a figure action and frame counter to a pose; dir indexes DIRS and must be 0 to 4.
void Draw_Figure(const Canvas& c, const Unit_Style& s, int dir, Figure_Action action, int f) {
    Pose p;
    switch (action) {
        // Two-frame actions alternate on f % 2; walking cycles through f % 4.
        case FIG_WALK: p.step = f % 4; break;
        case FIG_SALUTE: p.arms_up = 0; break;
        case FIG_WAVE: p.arms_up = f % 2; break;
        case FIG_HANDS_UP: p.arms_up = 1; p.lean = 0.5f; break;
        // Sitting ignores dir and draws the sitting body facing down.
        case FIG_SIT: Draw_Lying(c, s, LIE_SITTING); return;
        case FIG_AIM: p.aim = 1; p.flash = f % 2; break;
        case FIG_BARK: p.flash = f % 2; p.aim = (float)(f % 2); break;
        // Any other action breathes like the idle rows.
        default: p.scale = f % 2 ? 1.0f : 0.985f;
    }
    Draw(c, s, dir, p);
}

namespace {
// Legs sheet: the lower body alone, rows 0-4 walking, 5-9 standing.
void Build_Legs(Sheet& sh, Rgb trousers) {
    for (int moving = 1; moving >= 0; --moving)
        for (int k = 0; k < 5; ++k) {
            // Walking rows 0 to 4 come first, four frames of delay 130; then standing rows 5 to 9,
            // one frame of delay 500.
            sh.draw_frames(moving ? k : 5 + k, moving ? 4 : 1, moving ? 130 : 500, [&](const Canvas& c, int f) {
                const Dir& d = DIRS[k];
                float cx = S / 2.0f, feet = S * 0.86f, hip = feet - 13;
                float a = 0, la = 0, lb = 0;
                if (moving) {
                    const float sw[4] = {-1, 0, 1, 0};
                    if (d.fx == 0) {
                        // A shorter stride than Soldier's: feet lift 3 pixels and side swings
                        // reach 5.
                        la = f == 0 ? 3.0f : 0.0f;
                        lb = f == 2 ? 3.0f : 0.0f;
                    } else {
                        a = sw[f] * 5;
                    }
                }
                Shadow(c, cx, feet, 9);
                float spread = d.fx == 0 ? 3.5f : 2.0f;
                Line(c, cx - spread, hip, cx - spread - a * d.fx, feet - la, 3.5f, trousers);
                Line(c, cx + spread, hip, cx + spread + a * d.fx, feet - lb, 3.5f, trousers);
                // A dark waistband covers where the legs meet the hip.
                Rect(c, cx - 6, hip - 2, cx + 6, hip + 1, Shade(trousers, 0.7f));
            });
        }
    sh.fill_missing(10);
}

// Pose sheet: ambient poses of placed units (animation = the pose number).
void Build_Poses(Sheet& sh, const Unit_Style& s) {
    // 0 sleeping, 1 sitting, 2 smoking, 3 looking around, 4 saluting,
    // 5 stretching, 6 kneeling, 7 hands up, 8 cheering, 9 leaning on the gun.
    sh.draw_frames(0, 2, 700, [&](const Canvas& c, int f) {
        Draw_Lying(c, s, LIE_FALLEN);
        // The z moves 4 pixels up and right between frames.
        Text(c, 30 + f * 4, 20 - f * 4, 12, "z", {240, 240, 255}, 0);
    });
    sh.draw_one(1, 800, [&](const Canvas& c) { Draw_Lying(c, s, LIE_SITTING); });
    sh.draw_frames(2, 2, 500, [&](const Canvas& c, int f) {
        Pose p;
        Draw(c, s, 0, p);
        // The smoke puff grows and rises 3 pixels on the second frame.
        Ellipse(c, 30 + f * 2, 10 - f * 3, 2.5f + f, 2.5f + f, {220, 220, 220});
    });
    int look[3];
    for (int f = 0; f < 3; ++f) {
        look[f] = sh.cell(900);
        // Looks down-left, down and left; row 3 plays them as down-left, down, left, down.
        Draw(sh.at(look[f]), s, f == 0 ? 3 : f == 1 ? 0 : 2, Pose());
    }
    sh.anim(3, {look[0], look[1], look[2], look[1]});
    // The salute reuses the first cheer pose and keeps its cell for row 8.
    int salute = sh.draw_one(4, 600, [&](const Canvas& c) {
        Pose sp;
        sp.arms_up = 0;
        Draw(c, s, 0, sp);
    });
    int st = sh.cell(600);
    Pose stp;
    stp.stretch = true;
    Draw(sh.at(st), s, 0, stp);
    // Stretching alternates with the plain down-facing stand.
    sh.anim(5, {st, look[1]});
    sh.draw_one(6, 600, [&](const Canvas& c) {
        Pose kp;
        kp.crouch = 1;
        Draw(c, s, 3, kp);
    });
    std::vector<int> up = sh.draw_frames(7, 2, 400, [&](const Canvas& c, int f) {
        Pose p;
        p.arms_up = f;
        Draw(c, s, 0, p);
    });
    // Cheering alternates hands-up frame 1 with the salute cell.
    sh.anim(8, {up[1], salute});
    sh.draw_one(9, 700, [&](const Canvas& c) {
        Pose lp;
        // Negative lean shifts the body and head 3 pixels left.
        lp.lean = -1;
        Draw(c, s, 3, lp);
    });
    sh.fill_missing(POSE_ROWS);
}

bool Write_Units(const std::string& root) {
    // One sheet per unit style; the first failed write stops the rest.
    for (const Unit_Sheet& u : Unit_Sheets()) {
        Sheet sh(16, 8, S, S);
        Build_Unit_Sheet(sh, u.style, u.player);
        if (!Write_Sheet(root, u.name, sh)) return false;
    }
    for (const Legs_Sheet& l : Legs_Sheets()) {
        Sheet legs(16, 2, S, S);
        Build_Legs(legs, l.trousers);
        if (!Write_Sheet(root, l.name, legs)) return false;
    }
    Sheet poses(16, 1, S, S);
    // The pose sheet is drawn in the gunner's style.
    Build_Poses(poses, Unit_Sheets()[UNIT_SHEET_GUNNER].style);
    return Write_Sheet(root, POSE_SHEET, poses);
}

// Registers Write_Units with the generator under the name "units".
Gen_Register reg("units", 20, Write_Units);
}  // namespace
