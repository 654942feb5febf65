// The shooting gallery's seventeen scenes (episode 1: 8, 21..23 on the ship,
// 69..71 and 73 on the train, 95..98 in the vehicle, 112..115 the clay
// shoot, 146 the range) and their pictures. The wave scripts the screen
// plays decide which sprites are targets and what they look like; the
// roles the screen addresses by index sit at their indices.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "camp/gallery_local.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_scene.h"

namespace {

using frontend_kind::FE_SHOOTABLE;
using frontend_kind::FE_TARGET;
using frontend_kind::NON;
using namespace shoot_kind;
namespace gs = gallery_sprite;

// Draws the shooting gallery's pictures and writes its seventeen scenes. Write_Gallery_Art paints
// the backdrops and sprite sheets and writes them under data/gallery. Write_Gallery_Scene
// registers the same texture list in every scene and checks that each texture lands on the slot
// the slot enum names, so sprites can refer to textures by those constants. Script_Targets runs
// the scene's wave script to learn which sprite indices it launches and as what, and Target turns
// each of them into a hidden sprite from the right sheet. HUD, bonuses, scenery and boss pieces go
// to fixed indices chosen by level and scene number.
constexpr Rgb INK = {24, 20, 16}, CREAM = {246, 238, 214}, KHAKI = {120, 112, 70}, RED = {190, 40, 30},
              GOLD = {230, 190, 60}, SKIN = {232, 190, 150}, BROWN = {120, 80, 44};

// ---- Texture slots (the same list in every gallery scene) ------------------------------
constexpr const char* GAL_FX = "data/gallery/fx";  // 0 impact, 1 smoke puff, 54 splinters
// Indexed by level 1..5, so entry 0 is unused. Entry 3 is never written from here, because the
// road backdrops come from ROAD_SKIES, whose first path names the same file.
constexpr const char* BACKDROPS[6] = {"", "data/gallery/bg_ship", "data/gallery/bg_train", "data/gallery/bg_road",
                                      "data/gallery/bg_woods", "data/gallery/bg_range"};
// The chase runs from day into night: each vehicle stage has its own sky.
constexpr const char* ROAD_SKIES[4] = {"data/gallery/bg_road", "data/gallery/bg_road_evening",
                                       "data/gallery/bg_road_dusk", "data/gallery/bg_road_night"};
// Top and bottom sky colours for each vehicle stage 0..3, read by Backdrop's level 3 case; stage 3
// is the darkest pair.
constexpr Rgb SKY_TOP[4] = {{200, 170, 120}, {230, 140, 80}, {140, 100, 140}, {40, 40, 80}};
constexpr Rgb SKY_LOW[4] = {{230, 210, 170}, {250, 200, 130}, {200, 140, 150}, {80, 70, 110}};
// The texture slots every gallery scene expects. A registration that returns any other slot makes
// Write_Gallery_Scene fail, so this enum and the registration order must match. S_BOXES is 14, the
// same slot the main menu requires for HUD_BOXES.
enum slot {
    S_BG = 4, S_ENEMY = 5, S_BOSS = 6, S_RUNNER = 7, S_BONUS = 8, S_THINGS = 9, S_CLIP = 10, S_FACE = 11,
    S_BARS = 12, S_PANEL = 13, S_BOXES = 14, S_BACK = 15, S_BOSS_BAR = 16, S_OFFICER = 17, S_CANNON = 18,
    S_HATCH = 19, S_CLAY = 20, S_BLAST = 21, S_GAS = 22, S_SCENERY = 23, S_QUICK = 24, S_INNOCENT = 25
};
// Registered in this order right after the backdrop, so the slots run 5..25 without gaps. The
// panel is registered as a plain picture and every other entry as a sheet.
const std::pair<int, const char*> SLOTS[] = {
    {S_ENEMY, "data/gallery/target_enemy"},     {S_BOSS, "data/gallery/target_boss"},
    {S_RUNNER, "data/gallery/target_runner"},   {S_BONUS, "data/gallery/bonus"},
    {S_THINGS, "data/gallery/shootables"},      {S_CLIP, "data/gallery/clip"},
    {S_FACE, "data/gallery/face"},              {S_BARS, HUD_BARS},
    {S_PANEL, "data/gallery/panel"},            {S_BOXES, HUD_BOXES},
    {S_BACK, "data/gallery/btn_back"},          {S_BOSS_BAR, "data/gallery/boss_bar"},
    {S_OFFICER, "data/gallery/target_officer"}, {S_CANNON, "data/gallery/cannon"},
    {S_HATCH, "data/gallery/hatch"},            {S_CLAY, "data/gallery/clay"},
    {S_BLAST, "data/gallery/blast"},            {S_GAS, "data/gallery/gas"},
    {S_SCENERY, "data/gallery/scenery"},        {S_QUICK, "data/gallery/target_quick"},
    {S_INNOCENT, "data/gallery/target_innocent"},
};
// Rows of the shootables sheet (first animation of each kind).
constexpr int T_CRATE = 0, T_BOTTLE = 3, T_LAMP = 6, T_DRUM = 9, T_BALL = 12, T_COW = 15;
// Rows of the scenery sheet.
constexpr int SC_RAIL = 0, SC_WINDOW = 1, SC_DASH = 2, SC_COUNTER = 3, SC_FACE_FRAME = 4, SC_ROOF = 5,
              SC_TRAP = 6, SC_FLOOR = 7;

// ---- Art -----------------------------------------------------------------------------------
struct look {
    // Colours of the three painted parts; hat also serves as hair.
    Rgb coat, trousers, hat;
    // gun adds the weapon and the tag letter, big scales the figure by 1.15, and hands_up adds
    // raised arms and a green mark.
    bool gun, big, hands_up;
    // The letter drawn on the coat; it is drawn only when gun is set.
    const char* tag;
};
// Each look feeds one Target_Sheet. INNOCENT is the only look with no gun and with hands up.
const look ENEMY = {{80, 110, 60}, {60, 70, 40}, {70, 90, 50}, true, false, false, "E"};
const look QUICK = {{130, 130, 140}, {70, 70, 80}, {40, 40, 40}, true, false, false, "Q"};
const look OFFICER = {{40, 60, 120}, {30, 40, 80}, {30, 30, 60}, true, false, false, "O"};
const look BOSS = {{170, 30, 30}, {80, 20, 20}, {60, 60, 60}, true, true, false, "B"};
const look INNOCENT = {{245, 245, 240}, {70, 110, 200}, {240, 200, 90}, false, false, true, ""};

// A target standing in its cell, lifted by `drop` pixels (rising, ducking),
// tilted when falling; gun toward the viewer, flash when firing.
void Figure(const Canvas& c, const look& l, float drop, int pose) {
    // The body and gun scale with s, but the leg split at cx ± 3 does not.
    const float s = l.big ? 1.15f : 1.0f;
    // drop moves the whole upright figure down. At drop 60 the legs reach 10 + 60 + 100 = 170,
    // past the 128-pixel cell, so a lowered figure shows only its upper part.
    const float cx = c.w / 2.0f, top = 10 + drop;
    const bool falling = pose == 2;
    // Pose 3 (flinch) tints the coat halfway to red.
    Rgb coat = pose == 3 ? Mix(l.coat, RED, 0.5f) : l.coat;
    // Pose 2 draws the body lying along the cell's bottom and ignores drop, the gun and the raised
    // hands.
    if (falling) {
        Rect(c, cx - 28 * s, c.h - 30, cx + 28 * s, c.h - 12, coat);
        Ellipse(c, cx - 34 * s, c.h - 22, 10 * s, 10 * s, SKIN);
        Line(c, cx - 38 * s, c.h - 26, cx - 30 * s, c.h - 18, 2, INK);
        Line(c, cx - 30 * s, c.h - 26, cx - 38 * s, c.h - 18, 2, INK);
        return;
    }
    Ellipse(c, cx, top + 14 * s, 12 * s, 13 * s, SKIN);
    Rect(c, cx - 14 * s, top, cx + 14 * s, top + 6 * s, l.hat);  // hat or hair
    Ellipse(c, cx - 5 * s, top + 13 * s, 2, 2, INK);
    Ellipse(c, cx + 5 * s, top + 13 * s, 2, 2, INK);
    Rect(c, cx - 18 * s, top + 28 * s, cx + 18 * s, top + 70 * s, coat);
    Rect(c, cx - 16 * s, top + 70 * s, cx - 3, top + 100 * s, l.trousers);
    Rect(c, cx + 3, top + 70 * s, cx + 16 * s, top + 100 * s, l.trousers);
    if (l.hands_up) {
        Rect(c, cx - 28 * s, top - 4, cx - 20 * s, top + 34 * s, coat);
        Rect(c, cx + 20 * s, top - 4, cx + 28 * s, top + 34 * s, coat);
        Ellipse(c, cx - 24 * s, top - 6, 5, 5, SKIN);
        Ellipse(c, cx + 24 * s, top - 6, 5, 5, SKIN);
        Text_Box(c, cx - 14, top + 36 * s, cx + 14, top + 60 * s, "!", {20, 120, 20}, 0, false);
    }
    if (l.gun) {
        Rect(c, cx + 4, top + 40 * s, cx + 26 * s, top + 50 * s, {40, 40, 44});
        Ellipse(c, cx + 16 * s, top + 45 * s, 6, 6, {20, 20, 20});  // the muzzle, at the viewer
        // Pose 4 adds the muzzle flash over the muzzle.
        if (pose == 4) Ellipse(c, cx + 16 * s, top + 45 * s, 14, 14, {255, 220, 80});
        Text_Box(c, cx - 14, top + 50 * s, cx + 2, top + 66 * s, l.tag, CREAM, 0, true);
    }
    if (pose == 3) Ellipse(c, cx - 6, top + 40 * s, 6, 6, RED);
    // The bottom four rows are painted with KEY_CLEAR whatever the pose.
    Key_Rect(c, 0, c.h - 4, c.w - 1, c.h - 1, KEY_CLEAR);
}

// Rows: 0 rising, 1 aiming, 2 dying, 3 flinch, 4 firing, 5 ducking.
bool Target_Sheet(const std::string& root, const char* name, const look& l) {
    // Each draw_frames call fills one row. Rising frames use drops 60, 30, 0 and ducking frames
    // 30, 60, 90, so rising ends at full height and ducking sinks away.
    Sheet sh(4, 4, 96, 128);
    sh.draw_frames(0, 3, 120, [&](const Canvas& c, int f) { Figure(c, l, 60.0f - 30.0f * (float)f, 0); });
    sh.draw_frames(1, 2, 300, [&](const Canvas& c, int f) { Figure(c, l, (float)f, 1); });
    // Dying shows two flinch frames at drops 0 and 10, then the fallen pose.
    sh.draw_frames(2, 3, 150, [&](const Canvas& c, int f) { Figure(c, l, 10.0f * (float)f, f == 2 ? 2 : 3); });
    sh.draw_frames(3, 2, 100, [&](const Canvas& c, int) { Figure(c, l, 4, 3); });
    // Firing shows the flash frame, then the aiming pose.
    sh.draw_frames(4, 2, 120, [&](const Canvas& c, int f) { Figure(c, l, 0, f == 0 ? 4 : 1); });
    sh.draw_frames(5, 3, 120, [&](const Canvas& c, int f) { Figure(c, l, 30.0f + 30.0f * (float)f, 0); });
    sh.fill_missing(6);
    return Write_Sheet(root, name, sh);
}

// A runner seen from the side, facing right: rows 0 walking, 1 flinch,
// 2 dying, 3 firing.
bool Runner_Sheet(const std::string& root) {
    Sheet sh(4, 4, 96, 128);
    // step 0 and step 1 swing the feet to opposite ends (x 36 and 52, then swapped), giving a
    // two-frame walk.
    auto side = [](const Canvas& c, int step, bool hit, bool fire) {
        // A hit tints ENEMY's coat with red, not the runner's own brown coat.
        const Rgb coat = hit ? Mix(ENEMY.coat, RED, 0.5f) : Rgb{150, 100, 40};
        Ellipse(c, 48, 24, 12, 13, SKIN);
        Ellipse(c, 55, 22, 2, 2, INK);  // the eye: he faces right
        Rect(c, 36, 10, 60, 16, {90, 60, 30});
        Rect(c, 34, 38, 62, 80, coat);
        Line(c, 44, 80, 44 - 8 + step * 16, 120, 7, {70, 50, 30});
        Line(c, 52, 80, 52 + 8 - step * 16, 120, 7, {70, 50, 30});
        Rect(c, 58, 48, 90, 56, {40, 40, 44});
        if (fire) Ellipse(c, 90, 52, 8, 8, {255, 220, 80});
        Text_Box(c, 36, 56, 60, 76, "R", CREAM, 0, true);
    };
    sh.draw_frames(0, 2, 160, [&](const Canvas& c, int f) { side(c, f, false, false); });
    sh.draw_frames(1, 2, 100, [&](const Canvas& c, int f) { side(c, f, true, false); });
    // The second dying frame is only the body on the ground.
    sh.draw_frames(2, 2, 200, [&](const Canvas& c, int f) {
        if (f == 0) side(c, 0, true, false);
        else Rect(c, 10, 100, 86, 118, Mix(ENEMY.coat, RED, 0.5f));
    });
    // Firing flashes on frame 0 only.
    sh.draw_frames(3, 2, 120, [&](const Canvas& c, int f) { side(c, f, false, f == 0); });
    sh.fill_missing(4);
    return Write_Sheet(root, "data/gallery/target_runner", sh);
}

bool Bonus_Sheet(const std::string& root) {
    // Row 0 is gold and row 1 is health; the scene's bonus sprites pick them with anim 0 and anim
    // 1.
    Sheet sh(2, 1, 64, 64);
    sh.draw_one(0, 500, [](const Canvas& c) {  // a bag of gold
        Ellipse(c, 32, 38, 22, 20, BROWN);
        Rect(c, 26, 12, 38, 20, BROWN);
        Text_Box(c, 18, 28, 46, 50, "G", GOLD, 0, true);
    });
    sh.draw_one(1, 500, [](const Canvas& c) {  // a health kit
        Rect(c, 8, 14, 56, 54, CREAM);
        Rect(c, 28, 20, 36, 48, RED);
        Rect(c, 16, 30, 48, 38, RED);
    });
    return Write_Sheet(root, "data/gallery/bonus", sh);
}

bool Shootables_Sheet(const std::string& root) {
    Sheet sh(8, 4, 64, 64);
    // wear draws that many scratch lines: none on the intact crate, then 1 and 2 on the hit
    // frames.
    auto crate = [](const Canvas& c, int wear) {
        Rect(c, 6, 10, 58, 60, BROWN);
        Frame(c, 6, 10, 58, 60, 3, INK);
        Line(c, 6, 10, 58, 60, 3, INK);
        for (int k = 0; k < wear; ++k) Line(c, 14 + 14 * k, 14, 22 + 14 * k, 40, 2, CREAM);
    };
    sh.draw_one(T_CRATE, 500, [&](const Canvas& c) { crate(c, 0); });
    sh.draw_frames(T_CRATE + 1, 2, 120, [&](const Canvas& c, int f) { crate(c, 1 + f); });
    // The third crate row is the broken pile of planks.
    sh.draw_one(T_CRATE + 2, 500, [](const Canvas& c) {
        for (int k = 0; k < 5; ++k) Rect(c, 4 + 12 * k, 46 + (k % 2) * 6, 12 + 12 * k, 60, BROWN);
    });
    sh.draw_one(T_BOTTLE, 500, [](const Canvas& c) {
        Rect(c, 24, 24, 40, 60, {60, 150, 90});
        Rect(c, 29, 8, 35, 24, {60, 150, 90});
    });
    // The bottle's hit row shrinks it toward the bottom and sweeps a glint upward.
    sh.draw_frames(T_BOTTLE + 1, 2, 120, [](const Canvas& c, int f) {
        Rect(c, 24, 44 + f * 6, 40, 60, {60, 150, 90});
        Line(c, 20, 40, 44, 34 - f * 10, 2, {180, 240, 200});
    });
    sh.draw_one(T_LAMP, 500, [](const Canvas& c) {
        Ellipse(c, 32, 26, 26, 24, {255, 240, 150});
        Ellipse(c, 32, 26, 12, 14, {255, 220, 80});
        Rect(c, 28, 40, 36, 62, INK);
    });
    sh.draw_frames(T_LAMP + 1, 2, 150, [](const Canvas& c, int f) {
        Ellipse(c, 32, 26, 12, 14, {60, 60, 50});
        Line(c, 22, 16 + f * 4, 42, 36, 2, CREAM);
        Rect(c, 28, 40, 36, 62, INK);
    });
    auto drum = [](const Canvas& c, int dents) {
        Rect(c, 12, 8, 52, 60, {90, 100, 110});
        for (int k = 0; k < 3; ++k) Rect(c, 12, 16 + 16 * k, 52, 18 + 16 * k, INK);
        for (int k = 0; k < dents; ++k) Ellipse(c, 22 + 18 * k, 30, 5, 5, INK);
    };
    sh.draw_one(T_DRUM, 500, [&](const Canvas& c) { drum(c, 0); });
    sh.draw_frames(T_DRUM + 1, 2, 150, [&](const Canvas& c, int f) { drum(c, 1 + f); });
    // The drum's last row is the flattened drum.
    sh.draw_frames(T_DRUM + 2, 2, 150, [&](const Canvas& c, int f) {
        Rect(c, 8, 48 - f * 2, 56, 60, {90, 100, 110});
        Line(c, 10, 48, 54, 40, 2, INK);
    });
    sh.draw_one(T_BALL, 500, [](const Canvas& c) {  // a cannon ball with its fuse
        Ellipse(c, 32, 34, 24, 24, {30, 30, 34});
        Ellipse(c, 24, 26, 6, 6, {110, 110, 120});
        Line(c, 44, 14, 52, 4, 3, {255, 170, 40});
    });
    auto cow = [](const Canvas& c, bool startled) {
        Rect(c, 8, 20, 50, 46, CREAM);
        Ellipse(c, 20, 30, 6, 6, INK);
        Ellipse(c, 38, 38, 7, 5, INK);
        Ellipse(c, 54, 24, 9, 8, CREAM);  // head: it faces right
        Ellipse(c, 57, 22, 2, 2, INK);
        for (int k = 0; k < 4; ++k) Rect(c, 10 + 12 * k, 46, 14 + 12 * k, startled ? 54 : 60, INK);
        if (startled) Text_Box(c, 36, 2, 62, 18, "!", RED, 0, false);
    };
    sh.draw_one(T_COW, 500, [&](const Canvas& c) { cow(c, false); });
    // The startled frame comes first, then the calm cow.
    sh.draw_frames(T_COW + 1, 2, 200, [&](const Canvas& c, int f) { cow(c, f == 0); });
    sh.fill_missing(18);
    return Write_Sheet(root, "data/gallery/shootables", sh);
}

bool Hud_Sheets(const std::string& root) {
    // Clip strips: row k shows 4 - k rounds.
    Sheet clip(1, 4, 256, 64);
    // Row 3 still shows one round; no row shows an empty clip.
    for (int k = 0; k < 4; ++k)
        clip.draw_one(k, 500, [&](const Canvas& c) {
            for (int r = 0; r < 4 - k; ++r) {
                Rect(c, 12 + 60 * r, 14, 40 + 60 * r, 54, GOLD);
                Ellipse(c, 26 + 60 * r, 14, 14, 8, {200, 130, 60});
            }
        });
    // The face: rows 1..5 well, 7..11 hurt (idle, hit, fire, reload, dying).
    Sheet face(4, 4, 64, 64);
    // o shifts the set by six rows, so rows 0 and 6 are not drawn here. The hurt set adds a
    // bandage and a red spot.
    for (int o : {0, 6})
        for (int k = 1; k <= 5; ++k)
            face.draw_one(o + k, 500, [&](const Canvas& c) {
                // k selects the state: 1 idle, 2 hit (eyes shut), 3 fire (open mouth), 4 reload
                // (an R), 5 dying (grey skin, eyes shut).
                const Rgb skin = k == 5 ? Rgb{180, 180, 170} : SKIN;
                Ellipse(c, 32, 34, 24, 26, skin);
                Rect(c, 8, 8, 56, 16, KHAKI);
                const bool shut = k == 2 || k == 5;
                for (int e : {22, 42}) {
                    if (shut) Line(c, e - 5, 30, e + 5, 30, 2, INK);
                    else Ellipse(c, e, 30, 3, 3, INK);
                }
                if (k == 3) Ellipse(c, 32, 48, 6, 4, INK);
                else Line(c, 24, 48, 40, 48, 2, INK);
                if (k == 4) Text_Box(c, 4, 2, 30, 18, "R", GOLD, 0, true);
                if (o) {
                    Rect(c, 10, 20, 54, 24, CREAM);  // the bandage
                    Ellipse(c, 46, 40, 4, 4, RED);
                }
            });
    face.fill_missing(12);
    // The panel is a single Image written with Write_Picture, matching S_PANEL's plain
    // registration.
    Image panel(256, 32);
    Canvas p(panel);
    Gradient(p, 0, 0, 255, 31, {70, 60, 40}, {40, 34, 24});
    Frame(p, 0, 0, 255, 31, 2, GOLD);
    Sheet back(1, 2, 256, 64);
    Label_Sheet_Row(back, 0, 1, 500, "Back", KHAKI, CREAM, false, false);
    // The two Back rows differ only in one flag argument.
    Label_Sheet_Row(back, 1, 1, 500, "Back", KHAKI, CREAM, true, false);
    Sheet bar(1, 2, 256, 32);
    // Row 0 is the bar's frame and row 1 its red fill; the scene shows them as a pair on sprites
    // frame and frame + 1.
    bar.draw_one(0, 500, [](const Canvas& c) {
        Rect(c, 0, 0, c.w - 1, c.h - 1, INK);
        Frame(c, 0, 0, c.w - 1, c.h - 1, 3, GOLD);
    });
    bar.draw_one(1, 500, [](const Canvas& c) { Gradient(c, 0, 0, c.w - 1, c.h - 1, {240, 60, 40}, {140, 20, 20}); });
    return Write_Sheet(root, "data/gallery/clip", clip) && Write_Sheet(root, "data/gallery/face", face) &&
           Write_Picture(root, "data/gallery/panel", panel) && Write_Sheet(root, "data/gallery/btn_back", back) &&
           Write_Sheet(root, "data/gallery/boss_bar", bar);
}

bool Boss_Sheets(const std::string& root) {
    Sheet cannon(2, 2, 64, 64);
    auto gun = [](const Canvas& c, bool fire) {
        Rect(c, 8, 40, 56, 58, {70, 60, 50});
        Rect(c, 22, 10, 42, 44, {40, 40, 44});
        if (fire) Ellipse(c, 32, 10, 14, 10, {255, 200, 60});
    };
    cannon.draw_one(0, 500, [&](const Canvas& c) { gun(c, false); });
    // Row 1 flashes on its first frame, then shows the idle barrel.
    cannon.draw_frames(1, 2, 150, [&](const Canvas& c, int f) { gun(c, f == 0); });
    // The boss behind the hatch: 0..3 his look as he weakens, 4 the hatch
    // opening, 5 it closing (four frames each).
    Sheet hatch(4, 4, 128, 128);
    auto door = [](const Canvas& c, float open) {
        Rect(c, 0, 0, c.w - 1, c.h - 1, {60, 70, 60});
        // The inner panel's bottom edge rises as open grows. With h = 128, open 0.25 puts it at
        // 117 × 0.75 + 10 = 97.75, and open 1 puts it at 10, which removes the panel.
        Rect(c, 10, 10, c.w - 11, (float)(c.h - 11) * (1.0f - open) + 10, {100, 110, 100});
        Frame(c, 8, 8, c.w - 9, c.h - 9, 4, INK);
    };
    // Across rows 0..3 his face reddens by 20% a step, his mouth tilts further, and he gains k
    // scars.
    for (int k = 0; k < 4; ++k)
        hatch.draw_one(k, 400, [&](const Canvas& c) {
            Rect(c, 0, 0, c.w - 1, c.h - 1, {30, 30, 30});
            Ellipse(c, 64, 60, 40, 44, Mix(SKIN, RED, 0.2f * (float)k));
            Rect(c, 24, 14, 104, 30, {60, 60, 60});
            Ellipse(c, 50, 56, 5, 5, INK);
            Ellipse(c, 78, 56, 5, 5, INK);
            Line(c, 46, 86 + 4 * k, 82, 86 - 2 * k, 3, INK);
            for (int s = 0; s < k; ++s) Line(c, 30 + 20 * s, 70, 40 + 20 * s, 96, 3, RED);
            Text_Box(c, 44, 96, 84, 122, "BOSS", CREAM, 0, true);
        });
    // Opening uses 0.25, 0.5, 0.75 and 1, so it ends fully open; closing uses 0.75, 0.5, 0.25 and
    // 0, so it ends shut.
    hatch.draw_frames(4, 4, 100, [&](const Canvas& c, int f) { door(c, 0.25f * (float)(f + 1)); });
    hatch.draw_frames(5, 4, 100, [&](const Canvas& c, int f) { door(c, 0.75f - 0.25f * (float)f); });
    Sheet clay(2, 1, 64, 32);
    clay.draw_one(0, 300, [](const Canvas& c) {
        Ellipse(c, 32, 16, 28, 10, {230, 110, 40});
        Ellipse(c, 32, 13, 18, 5, {250, 160, 80});
    });
    // Row 1 is the shattered clay: four shards in a row.
    clay.draw_one(1, 300, [](const Canvas& c) {
        for (int k = 0; k < 4; ++k) Poly(c, {8.0f + 14 * k, 18, 16.0f + 14 * k, 10, 20.0f + 14 * k, 22}, {230, 110, 40});
    });
    Sheet blast(4, 2, 64, 64);
    // Five frames in row 0, with the outer radius growing 5 pixels a frame from 8.
    blast.draw_frames(0, 5, 80, [](const Canvas& c, int f) {
        Ellipse(c, 32, 32, 8 + 5 * f, 8 + 5 * f, {250, 120, 30});
        Ellipse(c, 32, 32, 4 + 3 * f, 4 + 3 * f, {255, 230, 120});
    });
    Sheet gas(4, 2, 64, 64);
    gas.draw_frames(0, 5, 90, [](const Canvas& c, int f) {
        Ellipse(c, 32, 32, 10 + 4 * f, 9 + 4 * f, {130, 170, 80});
        Ellipse(c, 26, 28, 4 + 2 * f, 4 + 2 * f, {180, 210, 120});
    });
    return Write_Sheet(root, "data/gallery/cannon", cannon) && Write_Sheet(root, "data/gallery/hatch", hatch) &&
           Write_Sheet(root, "data/gallery/clay", clay) && Write_Sheet(root, "data/gallery/blast", blast) &&
           Write_Sheet(root, "data/gallery/gas", gas);
}

bool Fx_And_Scenery(const std::string& root) {
    Sheet fx(8, 8, 48, 48);
    fx.draw_frames(0, 3, 80, [](const Canvas& c, int f) {  // a bullet strike: dust round a hole
        Ellipse(c, 24, 24, 6 + 5 * f, 4 + 4 * f, {200, 180, 140});
        Ellipse(c, 24, 24, 3, 3, INK);
    });
    fx.draw_frames(1, 3, 120, [](const Canvas& c, int f) { Ellipse(c, 24, 24 - 3 * f, 8 + 3 * f, 8 + 3 * f, {210, 210, 205}); });
    fx.draw_frames(54, 3, 90, [](const Canvas& c, int f) {
        for (int i = 0; i < 6 + 2 * f; ++i) {
            // A fixed scatter, not a random one: the offsets wrap modulo 36, which keeps the
            // splinters between 6 and 41 in the 48-pixel cell. For example, i = 1, f = 0 gives (7,
            // 29).
            const float x = 6 + (float)((i * 37 + f * 11) % 36), y = 6 + (float)((i * 23 + f * 7) % 36);
            Line(c, x, y, x + 5, y + 3, 2, {170, 120, 60});
        }
    });
    fx.fill_missing(60);
    Sheet sc(4, 2, 256, 64);
    sc.draw_one(SC_RAIL, 500, [](const Canvas& c) {  // the ship's rail
        Rect(c, 0, 30, c.w - 1, c.h - 1, {120, 90, 60});
        for (int k = 0; k < 8; ++k) Rect(c, 8 + 32 * k, 0, 14 + 32 * k, 30, {150, 120, 80});
        Rect(c, 0, 0, c.w - 1, 6, {150, 120, 80});
    });
    sc.draw_one(SC_WINDOW, 500, [](const Canvas& c) {  // the carriage's frame
        Frame(c, 0, 0, c.w - 1, c.h - 1, 8, {120, 40, 30});
    });
    sc.draw_one(SC_DASH, 500, [](const Canvas& c) {  // the vehicle's bonnet
        Poly(c, {0, 63, 40, 10, 216, 10, 255, 63}, {80, 90, 70});
        Ellipse(c, 128, 30, 20, 10, {40, 40, 40});
    });
    sc.draw_one(SC_COUNTER, 500, [](const Canvas& c) {  // the range's counter
        Rect(c, 0, 10, c.w - 1, c.h - 1, BROWN);
        Rect(c, 0, 10, c.w - 1, 18, {170, 120, 70});
    });
    sc.draw_one(SC_FACE_FRAME, 500, [](const Canvas& c) { Frame(c, 0, 0, c.w - 1, c.h - 1, 6, GOLD); });
    sc.draw_one(SC_ROOF, 500, [](const Canvas& c) { Rect(c, 0, 20, c.w - 1, c.h - 1, {90, 50, 40}); });
    sc.draw_one(SC_TRAP, 500, [](const Canvas& c) { Rect(c, 90, 30, 166, 63, {60, 60, 60}); });
    sc.draw_one(SC_FLOOR, 500, [](const Canvas& c) { Rect(c, 0, 0, c.w - 1, c.h - 1, {100, 70, 50}); });
    return Write_Sheet(root, GAL_FX, fx) && Write_Sheet(root, "data/gallery/scenery", sc);
}

// stage is read only for level 3; any level outside 1..4 gets the indoor range.
Image Backdrop(int level, int stage = 0) {
    Image img(512, 320);
    Canvas c(img);
    switch (level) {
        case 1:  // sea and sky
            Gradient(c, 0, 0, 511, 200, {120, 180, 230}, {200, 230, 250});
            Gradient(c, 0, 200, 511, 319, {40, 90, 150}, {20, 50, 100});
            break;
        case 2:  // fields passing by
            Gradient(c, 0, 0, 511, 160, {150, 190, 230}, {220, 230, 240});
            Gradient(c, 0, 160, 511, 319, {110, 150, 70}, {70, 110, 40});
            break;
        case 3:  // a dusty road
            Gradient(c, 0, 0, 511, 150, SKY_TOP[stage], SKY_LOW[stage]);
            Gradient(c, 0, 150, 511, 319, {150, 120, 80}, {110, 90, 60});
            break;
        case 4:  // woods at the edge of a clearing
            Gradient(c, 0, 0, 511, 319, {160, 200, 230}, {120, 170, 110});
            // Ten trees 51 pixels apart, each a triangle rising from the bottom edge to y 150.
            for (int k = 0; k < 10; ++k) Poly(c, {51.0f * k, 319, 51.0f * k + 25, 150, 51.0f * k + 50, 319}, {40, 90, 50});
            break;
        default:  // an indoor range
            Gradient(c, 0, 0, 511, 319, {110, 100, 90}, {70, 62, 56});
            for (int k = 0; k < 6; ++k) Rect(c, 20 + 85 * k, 60, 24 + 85 * k, 260, {50, 44, 40});
            break;
    }
    return img;
}

bool Write_Gallery_Art(const std::string& root) {
    for (int level = 1; level <= 5; ++level)
        if (level != 3 && !Write_Picture(root, BACKDROPS[level], Backdrop(level))) return false;
    for (int stage = 0; stage < 4; ++stage)
        if (!Write_Picture(root, ROAD_SKIES[stage], Backdrop(3, stage))) return false;
    // Stops at the first sheet that fails to write.
    return Target_Sheet(root, "data/gallery/target_enemy", ENEMY) &&
           Target_Sheet(root, "data/gallery/target_quick", QUICK) &&
           Target_Sheet(root, "data/gallery/target_officer", OFFICER) &&
           Target_Sheet(root, "data/gallery/target_boss", BOSS) &&
           Target_Sheet(root, "data/gallery/target_innocent", INNOCENT) && Runner_Sheet(root) && Bonus_Sheet(root) &&
           Shootables_Sheet(root) && Hud_Sheets(root) && Boss_Sheets(root) && Fx_And_Scenery(root);
}

// ---- Scenes ----------------------------------------------------------------------------------
object Thing(float x, float y, float w, float h, int texture, int anim, int priority, int type = NON) {
    // Front_Element with the arguments reordered and the kind last, defaulting to NON.
    return Front_Element(x, y, w, h, texture, type, anim, priority);
}

object Shootable(float x, float y, float w, float h, int kind, int base) {
    // Every shootable uses the S_THINGS sheet at priority 3. rank stores the shoot kind and
    // base_anim the first row of its animations; grab_switch starts set.
    object o = Thing(x, y, w, h, S_THINGS, base, 3, FE_SHOOTABLE);
    o.rank = kind;
    o.base_anim = base;
    o.grab_switch = true;
    return o;
}

// A cannon ball waiting in its cannon: hidden, and not hittable until the
// cannon fires it.
object Stored_Ball(float x, float y) {
    object o = Shootable(x, y, 0.08f, 0.08f, SHOOT_EXPLOSIVE, T_BALL);
    o.alpha = 0;
    o.grab_switch = false;
    return o;
}

// What the script makes of each target sprite: the kind of its first entry
// and its first launch time (ms after opening, pauses not counted).
struct target_use {
    // kind and direction are taken from the sprite's first script entry only.
    int kind = 0, direction = 0;
    // Stays true only while every entry for the sprite is innocent.
    bool innocent_only = true;
    // Stays -1 until the sprite's first entry is seen; it also stays -1 for sprites added only by
    // the scene 98 rule.
    int first_ms = -1;
};

std::map<int, target_use> Script_Targets(int level) {
    // Empty when the scene has no wave script, so that scene gets no targets.
    std::map<int, target_use> uses;
    if (!Wave_Script_Text(level)) return uses;
    // The argument is the gallery scene index that Write_Gallery_Scene passes. gallery_count and
    // the gallery_* arrays are read only after this call.
    Init_Gallery(level);
    // Time starts at 3000 ms, and each entry after the first adds its own gap. Gaps of 500 and 800
    // on entries 1 and 2 give launches at 3000, 3500 and 4300.
    int t = 3000;
    for (int k = 0; k < gallery_count; ++k) {
        if (k > 0) t += gallery_sequence_times[k];
        const int i = gallery_sequence[k];
        // Entries with no sprite (zero or less) still add their gap, because the time was added
        // before this check.
        if (i <= 0) continue;
        target_use& u = uses[i];
        if (u.first_ms < 0) {
            u.first_ms = t;
            u.kind = gallery_innocent[k];
            u.direction = gallery_direction[k];
        }
        if (gallery_innocent[k] != wave_kind::INNOCENT) u.innocent_only = false;
    }
    // The vehicle's last stage draws its bosses from seven sprites.
    if (Gallery_Scene_Number(level) == 98)
        for (int i : {5, 4, 7, 6, 8, 2, 13}) {
            target_use& u = uses[i];
            u.kind = wave_kind::BOSS;
            u.innocent_only = false;
        }
    return uses;
}

object Target(const target_use& u, float x, float y) {
    int tex = S_ENEMY;
    float w = 0.18f, h = 0.26f;
    // An all-innocent sprite uses the innocent sheet whatever its first kind. Bosses are drawn
    // larger, and any kind not listed falls back to the enemy sheet.
    if (u.innocent_only) tex = S_INNOCENT;
    else if (u.kind == wave_kind::BOSS) tex = S_BOSS, w = 0.22f, h = 0.3f;
    else if (u.kind == wave_kind::RUNNER) tex = S_RUNNER;
    else if (u.kind == wave_kind::QUICK) tex = S_QUICK;
    object o = Thing(x, y, w, h, tex, 0, 3, FE_TARGET);
    o.alpha = 0;
    return o;
}

bool Write_Gallery_Scene(const std::string& root, int index) {
    // index counts the gallery scenes from 0; number is the scene's number in episode 1, and level
    // picks the setting 1..5.
    const int number = Gallery_Scene_Number(index);
    const int level = Gallery_Level_Of(index);
    Scene s(1, number);
    s.mode = game_mode_code::front;
    // The clay shoot (level 4) gets the camp music; every other level gets the urgency track.
    s.music = level == 4 ? music_track::CAMP : music_track::URGENCY;
    Base_Textures(s);
    // The fx slot's path is replaced with the gallery's own effects sheet.
    s.textures[SLOT_FX].second = GAL_FX;
    // Road scenes 95..98 map to stages 0..3 through (number - 95) & 3, so scene 97 gets the dusk
    // sky.
    const char* backdrop = level == 3 ? ROAD_SKIES[(number - 95) & 3] : BACKDROPS[level];
    // The backdrop must land on S_BG and each SLOTS entry on its own slot, or the scene is not
    // written.
    if (s.texture(TEX_PLAIN, backdrop) != S_BG) return false;
    for (const auto& sl : SLOTS)
        if (s.texture(sl.first == S_PANEL ? TEX_PLAIN : TEX_SHEET, sl.second) != sl.first) return false;

    Indexed x;
    // The HUD along the bottom.
    x.at(gs::PANEL) = Thing(-1.3f, -0.76f, 2.6f, 0.24f, S_PANEL, 0, 1);
    x.at(gs::BACK) = Thing(0.74f, -0.7f, 0.22f, 0.09f, S_BACK, 0, 0);
    x.at(gs::BACK).grab_switch = true;
    x.at(gs::CLIP_LOW) = Thing(-0.96f, -0.7f, 0.28f, 0.08f, S_CLIP, 0, 0);
    x.at(gs::CLIP_HIGH) = Thing(-0.66f, -0.7f, 0.28f, 0.08f, S_CLIP, 0, 0);
    x.at(gs::FACE_FRAME) = Thing(0.46f, -0.74f, 0.2f, 0.2f, S_SCENERY, SC_FACE_FRAME, 0);
    x.at(gs::FACE) = Thing(0.48f, -0.72f, 0.16f, 0.16f, S_FACE, 1, 0);
    x.at(gs::LIFE_BAR) = Thing(0.08f, -0.68f, 0.34f, 0.05f, S_BARS, 14, 0);
    // Index 3 holds the 2.6 by 1.7 backdrop in every scene, at priority 6.
    x.at(3) = Thing(-1.3f, -0.85f, 2.6f, 1.7f, S_BG, 0, 6);
    // The bonuses wait hidden.
    x.at(gs::HEALTH_BONUS) = Thing(0, 0, 0.12f, 0.12f, S_BONUS, 1, 2, FE_TARGET);
    x.at(gs::GOLD_BONUS) = Thing(0, 0, 0.12f, 0.12f, S_BONUS, 0, 2, FE_TARGET);
    x.at(gs::HEALTH_BONUS).alpha = x.at(gs::GOLD_BONUS).alpha = 0;

    // Targets in two staggered rows; on the train they stand further along
    // the line the later they rise, so that they pass the window in turn.
    const std::map<int, target_use> uses = Script_Targets(index);
    int k = 0;
    const int n = (int)uses.size();
    for (const auto& [i, u] : uses) {
        // Targets are spread evenly from -0.85 to 0.65 in map order, which is ascending sprite
        // index. n = 4 gives -0.85, -0.35, 0.15, 0.65; a lone target stands at -0.1.
        float px = n > 1 ? -0.85f + 1.5f * (float)k / (float)(n - 1) : -0.1f;
        // Even positions go on the upper row (-0.1) and odd ones on the lower row (-0.3).
        const float py = k % 2 ? -0.3f : -0.1f;
        // Runners start at an edge: on the left for direction 4, on the right for any other
        // direction.
        if (u.kind == wave_kind::RUNNER) px = u.direction == 4 ? -0.95f : 0.75f;
        // On the train, except in scene 73, x follows launch time and overrides the runner rule. k
        // = 1 launched at 10000 ms stands at -0.6 + 0.5 + 0.7 = 0.6.
        if (level == 2 && number != 73) px = -0.6f + 0.5f * (float)(k % 4) + 0.07f * (float)u.first_ms / 1000.0f;
        x.at(i) = Target(u, px, py);
        ++k;
    }
    // Scenery and shootables by level.
    if (level == 1) {
        // The ship gets its rail, a crate, a cannon ball and a bottle; scene 21 also hangs a lamp
        // on sprite 23.
        x.at(14) = Thing(-1.3f, -0.55f, 2.6f, 0.16f, S_SCENERY, SC_RAIL, 2);
        x.at(15) = Shootable(-0.45f, -0.5f, 0.12f, 0.12f, SHOOT_BREAKABLE, T_CRATE);
        x.at(16) = Shootable(0.3f, -0.5f, 0.1f, 0.14f, SHOOT_EXPLOSIVE, T_BALL);
        x.at(22) = Shootable(0.55f, -0.48f, 0.06f, 0.12f, SHOOT_GLASS, T_BOTTLE);
        if (number == 21) x.at(23) = Shootable(-0.05f, 0.4f, 0.1f, 0.12f, SHOOT_LAMP, T_LAMP);
    }
    if (level == 2) {
        // The carriage frame covers the whole view at priority 2, on sprite 26 in scene 73 and on
        // 31 in the other train scenes.
        x.at(number == 73 ? 26 : 31) = Thing(-1.3f, -0.85f, 2.6f, 1.7f, S_SCENERY, SC_WINDOW, 2);
        if (number != 73) x.at(49) = Thing(-1.3f, -0.55f, 2.6f, 0.1f, S_SCENERY, SC_FLOOR, 2);
        // The cow starts at x 1.4, past the right edge of the backdrop, which spans -1.3..1.3.
        if (number != 73) x.at(25) = Shootable(1.4f, -0.45f, 0.18f, 0.12f, SHOOT_ANIMAL, T_COW);
        // Scene 69 puts its crate on sprite 62, and the other train scenes put it on 24.
        x.at(number == 69 ? 62 : 24) = Shootable(0.2f, -0.5f, 0.12f, 0.12f, SHOOT_BREAKABLE, T_CRATE);
        if (number == 70) x.at(gs::STURDY_70) = Shootable(0.6f, -0.5f, 0.12f, 0.14f, SHOOT_STURDY, T_DRUM);
    }
    if (level == 3) {
        x.at(14) = Thing(-0.6f, -0.56f, 1.2f, 0.2f, S_SCENERY, SC_DASH, 2);
        x.at(15) = Shootable(-0.7f, -0.45f, 0.08f, 0.14f, SHOOT_GLASS, T_BOTTLE);
    }
    if (level == 5) {
        x.at(14) = Thing(-1.3f, -0.55f, 2.6f, 0.14f, S_SCENERY, SC_COUNTER, 2);
        x.at(15) = Shootable(-0.3f, 0.45f, 0.08f, 0.14f, SHOOT_GLASS, T_BOTTLE);
        x.at(16) = Shootable(0.4f, 0.45f, 0.08f, 0.14f, SHOOT_GLASS, T_BOTTLE);
    }
    // The boss bar over the top.
    int frame = -1;
    // Scenes 23, 73 and 98 show a boss bar: the frame goes on this index and the fill on the next
    // one, inset 0.02 at each side.
    if (number == 23) frame = 28;
    if (number == 73) frame = 31;
    if (number == 98) frame = 30;
    if (frame >= 0) {
        x.at(frame) = Thing(-0.41f, 0.6f, 0.82f, 0.08f, S_BOSS_BAR, 0, 1);
        x.at(frame + 1) = Thing(-0.39f, 0.615f, 0.78f, 0.05f, S_BOSS_BAR, 1, 0);
    }
    if (number == 73) {
        x.at(gs::SCENERY_73) = Thing(-1.3f, -0.55f, 2.6f, 0.12f, S_SCENERY, SC_ROOF, 2);
        // Each cannon's stored ball goes on 33 + c, 0.03 right of the cannon and 0.15 above it.
        // Balls 33, 34 and 35 therefore pair with cannons 29, 28 and 30.
        const float cx[3] = {-0.1f, -0.6f, 0.4f};  // cannons 29, 28, 30
        const int cannon[3] = {29, 28, 30};
        for (int c = 0; c < 3; ++c) {
            x.at(cannon[c]) = Thing(cx[c], -0.45f, 0.14f, 0.14f, S_CANNON, 0, 3);
            x.at(33 + c) = Stored_Ball(cx[c] + 0.03f, -0.3f);
        }
        // Sprite 36 is a hidden ball from the shootables sheet, built with Thing rather than
        // Shootable.
        x.at(36) = Thing(0, -0.3f, 0.08f, 0.08f, S_THINGS, T_BALL, 3);
        x.at(36).alpha = 0;
    }
    if (number == 98) {
        // Built as a SHOOT_WEAK_SPOT shootable, then switched to the hatch sheet, started on row 5
        // (the closing door) and made ungrabbable.
        x.at(gs::BOSS_98) = Shootable(-0.14f, 0.05f, 0.28f, 0.3f, SHOOT_WEAK_SPOT, 0);
        x.at(gs::BOSS_98).id = S_HATCH;
        x.at(gs::BOSS_98).anim = 5;
        x.at(gs::BOSS_98).grab_switch = false;
        x.at(28) = Thing(0.45f, -0.3f, 0.14f, 0.14f, S_CANNON, 0, 3);
        x.at(29) = Thing(-0.6f, -0.3f, 0.14f, 0.14f, S_CANNON, 0, 3);
        // Each stored ball sits 0.03 right of its cannon and 0.1 above it: ball 22 with cannon 29
        // and ball 23 with cannon 28.
        x.at(22) = Stored_Ball(-0.57f, -0.2f);
        x.at(23) = Stored_Ball(0.48f, -0.2f);
        // Sprite 24 is a hidden plain ball, the same as scene 73's sprite 36.
        x.at(24) = Thing(0, -0.2f, 0.08f, 0.08f, S_THINGS, T_BALL, 3);
        x.at(24).alpha = 0;
    }
    if (level == 4) {
        x.at(14) = Thing(-0.8f, -0.55f, 1.6f, 0.14f, S_SCENERY, SC_TRAP, 2);
        // Each clay starts on the side it flies away from.
        float start33 = -0.5f, start28 = 0.4f, start32 = -0.05f;
        if (number == 113) start33 = -0.8f, start28 = -0.6f, start32 = -0.4f;
        if (number == 114) start33 = 0.7f, start28 = 0.5f, start32 = 0.3f;
        if (number == 115) start33 = 0.4f, start28 = -0.5f;
        // A clay shrinks by up to 0.2025 over a throw (the fastest scenes);
        // it starts big enough to end the throw no smaller than 0.12 x 0.06.
        const float clay_w = 0.33f, clay_h = 0.27f;
        x.at(33) = Shootable(start33, -0.45f, clay_w, clay_h, SHOOT_CLAY, 0);
        x.at(28) = Shootable(start28, -0.45f, clay_w, clay_h, SHOOT_CLAY, 0);
        x.at(32) = Shootable(start32, -0.45f, clay_w, clay_h, SHOOT_CLAY, 0);
        // Shootable put the clays on S_THINGS; this moves all three to the clay sheet.
        for (int c : {28, 32, 33}) x.at(c).id = S_CLAY;
    }
    // The sprites are handed to the scene only here, after every index has been set.
    x.write_to(s);
    return Write_Scene(root, s);
}

bool Write_Gallery_Scenes(const std::string& root) {
    // Stops at the first scene that fails its slot checks or its write.
    for (int index = 0; index < GALLERY_SCENES; ++index)
        if (!Write_Gallery_Scene(root, index)) return false;
    return true;
}

// Two namespace-scope registrations, one for the pictures and one for the scenes, each under its
// own name.
Gen_Register art("gallery art", 24, Write_Gallery_Art);
Gen_Register scenes("gallery scenes", 54, Write_Gallery_Scenes);

}  // namespace
