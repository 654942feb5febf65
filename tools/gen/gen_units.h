// The unit sheets the generator draws: who wears what, and their names.
#pragma once

#include <vector>

#include "tools/gen/gen_draw.h"

constexpr int UNIT_CELL = 48;   // pixels per cell
constexpr int UNIT_ROWS = 64;   // animation rows of every unit sheet
constexpr int POSE_ROWS = 12;   // animation rows of the pose sheet
constexpr const char* POSE_SHEET = "data/chars/poses";

enum Unit_Body { BODY_SOLDIER, BODY_DOG };
enum Unit_Hat { HAT_NONE, HAT_HELMET, HAT_CAP, HAT_SAILOR, HAT_HOOD };
enum Unit_Weapon { WEAPON_NONE, WEAPON_RIFLE, WEAPON_PISTOL, WEAPON_SHOTGUN, WEAPON_MACHINE, WEAPON_MORTAR, WEAPON_SHIELD };

struct Unit_Style {
    Unit_Body body;
    Rgb uniform, skin, hair, hat_colour, stripe;
    Unit_Hat hat;
    Unit_Weapon weapon;
    float scale;
    bool wading;  // drawn waist-deep (the water picture)
};

struct Unit_Sheet {
    const char* name;
    Unit_Style style;
    bool player;  // the player's row set (reload, training, firing on the move)
};
struct Legs_Sheet {
    const char* name;
    Rgb trousers;
};

// Index of the plain enemy soldier in Unit_Sheets (its look is the pose sheet's).
constexpr int UNIT_SHEET_GUNNER = 0;
const std::vector<Unit_Sheet>& Unit_Sheets();
const std::vector<Legs_Sheet>& Legs_Sheets();
// The sheet of that name (the first sheet when there is none).
const Unit_Sheet& Unit_Sheet_Named(const char* name);

struct Sheet;
// Fills a 16 x 8 sheet with every row the unit rules select.
void Build_Unit_Sheet(Sheet& sh, const Unit_Style& s, bool player);

// One figure for scenes outside play (menus, title): a unit of that style
// in direction dir (0 down, 1 up, 2 left, 3 down-left, 4 up-left) doing
// action at frame f, drawn into a UNIT_CELL square canvas.
enum Figure_Action { FIG_WALK, FIG_STAND, FIG_SALUTE, FIG_WAVE, FIG_HANDS_UP, FIG_SIT, FIG_AIM, FIG_BARK };
void Draw_Figure(const Canvas& c, const Unit_Style& s, int dir, Figure_Action action, int f);
namespace figure {
// A person of the figures sheet (a figure::Look) drawn as Draw_Figure draws
// a unit, for the pictures outside play that show the same person.
void Draw_Look(const Canvas& c, int look, int dir, Figure_Action action, int f);
}  // namespace figure
