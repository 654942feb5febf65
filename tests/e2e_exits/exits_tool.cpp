// Where a level's walk-in exits stand, read through the game's own scene
// readers, for the end-to-end look at them:
//   e2e_exits_tool list SCENE              a line per exit place: its sprite,
//       its level, its box "x0 y0 x1 y1" in world units, the cell a hero
//       stands on to see it (on the side its mark's arrow comes from) and
//       the arrow (up, down, left, right; none without a mark)
//   e2e_exits_tool stand SCENE INDEX OUT   writes the scene's points to OUT
//       with the level's start moved to that cell of exit INDEX
//   e2e_exits_tool sides SCENE OUT         writes the scene's sprites to OUT
//       with every unit on the hero's side: none fights him while he stands
//       for a look, however long the look takes of the game's time
// SCENE is the scene's path without extension ("scene/episode2/scene13").
// Exit code 1 when the scene does not read or has no such exit.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "scene/scene.h"
#include "scene/scene_files.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_scene.h"
#include "world/codes.h"
#include "world/state_player.h"
#include "world/world.h"

namespace {

// Cells between the hero and the exit's box; more below it, where the
// words over his head would hide it.
constexpr int AWAY = 4, AWAY_BELOW = 6;
const char* const ARROWS[] = {"up", "down", "left", "right"};

struct place {
    int c0, r0, c1, r1;  // the box's cells
    int stand_c, stand_r;
    int arrow;
};

int Cell(float v, float start) {
    int out = -1;
    Cell_Coordinate(v, start, out);
    return out;
}

bool Open(int c, int r) {
    const int i = Cell_Index(c, r);
    return i >= 0 && map_col[i] == cell_code::CELL_FREE;
}

// The arrow of the mark painted over the exit: 0 up, 1 down, 2 left, 3
// right; -1 when there is none.
int Arrow(const object& e) {
    const float x = e.w + e.box_width / 2, y = e.z + e.box_height / 2;
    for (int i = 0; i < no_sprites; ++i) {
        const object& m = sprite[i];
        if (m.type == object_kind::OBJ && m.id == SLOT_PROPS && m.anim >= prop::WAYMARK &&
            m.anim < prop::WAYMARK + 4 && x > m.x && x < m.x + m.width && y > m.y && y < m.y + m.height)
            return m.anim - prop::WAYMARK;
    }
    return -1;
}

place Place_Of(const object& e) {
    place p{};
    p.c0 = Cell(e.w + 0.001f, map_startX);
    p.r0 = Cell(e.z + 0.001f, map_startY);
    p.c1 = Cell(e.w + e.box_width - 0.001f, map_startX);
    p.r1 = Cell(e.z + e.box_height - 0.001f, map_startY);
    const int cc = (p.c0 + p.c1) / 2, rc = (p.r0 + p.r1) / 2;
    // Where the hero comes from: against the arrow, or from below without one.
    const int arrow = p.arrow = Arrow(e);
    int dc = 0, dr = -1;
    if (arrow == 1) dr = 1;
    if (arrow == 2) dc = 1, dr = 0;
    if (arrow == 3) dc = -1, dr = 0;
    int c = dc > 0 ? p.c1 + AWAY : dc < 0 ? p.c0 - AWAY : cc;
    int r = dr > 0 ? p.r1 + AWAY : dr < 0 ? p.r0 - AWAY_BELOW : rc;
    // The nearest open cell about there.
    p.stand_c = c;
    p.stand_r = r;
    for (int reach = 0; reach <= 4 && !Open(p.stand_c, p.stand_r); ++reach)
        for (int y = r - reach; y <= r + reach; ++y)
            for (int x = c - reach; x <= c + reach; ++x)
                if (!Open(p.stand_c, p.stand_r) && Open(x, y)) p.stand_c = x, p.stand_r = y;
    return p;
}

bool Read(const char* base) {
    if (!Allocate_Objects()) return false;
    char dat[256];
    std::snprintf(dat, sizeof dat, "%s.dat", base);
    sString s{};
    std::snprintf(s.s, sizeof s.s, "%s", base);
    return Load_Scene_Sprites(dat) && Load_BG(s) && LoadPoints(s);
}

bool Same(const place& a, const place& b) { return a.c0 == b.c0 && a.r0 == b.r0 && a.c1 == b.c1 && a.r1 == b.r1; }

// The exits, each place once (the scripts name some twice).
bool Listed(int i) {
    if (sprite[i].type != object_kind::TRI) return false;
    for (int k = 0; k < i; ++k)
        if (sprite[k].type == object_kind::TRI && Same(Place_Of(sprite[k]), Place_Of(sprite[i]))) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool list = argc == 3 && std::strcmp(argv[1], "list") == 0;
    const bool stand = argc == 5 && std::strcmp(argv[1], "stand") == 0;
    const bool sides = argc == 4 && std::strcmp(argv[1], "sides") == 0;
    if (!list && !stand && !sides) {
        std::fprintf(stderr, "usage: %s list SCENE | stand SCENE INDEX OUT | sides SCENE OUT\n", argv[0]);
        return 1;
    }
    if (!Read(argv[2])) {
        std::fprintf(stderr, "%s does not read as a scene\n", argv[2]);
        return 1;
    }
    if (list) {
        for (int i = 0; i < no_sprites; ++i) {
            if (!Listed(i)) continue;
            const object& e = sprite[i];
            const place p = Place_Of(e);
            std::printf("%d %s %.3f %.3f %.3f %.3f %d %d %s\n", i, Code_Name(level_id::table, e.sector), e.w, e.z,
                        e.w + e.box_width, e.z + e.box_height, p.stand_c, p.stand_r,
                        p.arrow >= 0 ? ARROWS[p.arrow] : "none");
        }
        return 0;
    }
    if (sides) {
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::UNT) sprite[i].linked_sprite = player_type;
        DumpScene(argv[3]);
        return Load_Scene_Sprites(argv[3]) ? 0 : 1;  // written whole
    }
    const int i = std::atoi(argv[3]);
    if (i < 0 || i >= no_sprites || sprite[i].type != object_kind::TRI) {
        std::fprintf(stderr, "%s has no exit %s\n", argv[2], argv[3]);
        return 1;
    }
    const place p = Place_Of(sprite[i]);
    for (int k = 0; k < no_points; ++k) {
        if (points[k].c1 != point_type::CAM_P1) continue;
        points[k].x = (p.stand_c + 0.5f) * 0.1f - map_startX;
        points[k].y = (p.stand_r + 0.5f) * 0.1f - map_startY;
        return DumpPoints(argv[4]) ? 0 : 1;
    }
    std::fprintf(stderr, "%s has no start\n", argv[2]);
    return 1;
}
