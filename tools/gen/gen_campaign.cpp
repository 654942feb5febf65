// The campaign map's ways and arrival points, put into each play level as it
// is written: on free ground that a walk from the given point reaches, clear
// of what the level already holds.
#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "scene/scene_local.h"
#include "tools/gen/campaign_map.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_figures.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_level.h"
#include "tools/gen/gen_scene.h"

namespace {

constexpr int N = MAP_MAX_SIDE;

int Cell_Of(float v) { return (int)std::floor((v - PLAY_ORIGIN) / PLAY_CELL); }

// The cells an exit's box covers.
struct Box_Cells {
    int c0, r0, c1, r1;
    explicit Box_Cells(const object& e)
        : c0(Cell_Of(e.w + 0.001f)), r0(Cell_Of(e.z + 0.001f)), c1(Cell_Of(e.w + e.box_width - 0.001f)),
          r1(Cell_Of(e.z + e.box_height - 0.001f)) {}
};

struct Ground {
    // taken: what stands on the map with a margin about it; held: only the
    // cells themselves.
    std::vector<char> free, taken, held, way, shut;
    explicit Ground(const Scene& s)
        : free((size_t)(N * N), 0), taken((size_t)(N * N), 0), held((size_t)(N * N), 0), way((size_t)(N * N), 0),
          shut((size_t)(N * N), 0) {
        // Roads, paths and tracks are where people walk: a figure standing on
        // one blocks the way on.
        for (int i = 0; i < N * N; ++i) {
            const int t = s.tiles[(size_t)i];
            way[(size_t)i] = (t >= tile::ROAD && t < tile::PATH + 16) || (t >= tile::GRAVEL && t < tile::GRAVEL + 16);
        }
        const bool was = in_dungeon;
        in_dungeon = Scene_Level_Of(s.episode, s.number, editor_mode::PLAY_MODE).in_dungeon;
        for (int i = 0; i < N * N; ++i) free[(size_t)i] = Collision_Of_Tile(s.tiles[(size_t)i]) == cell_code::CELL_FREE;
        in_dungeon = was;
        // Whatever stands on the map keeps its cells and a margin.
        for (const object& o : s.sprites) {
            const int c0 = Cell_Of(o.w) - 1, r0 = Cell_Of(o.z) - 1;
            const int c1 = Cell_Of(o.w + o.box_width) + 1, r1 = Cell_Of(o.z + o.box_height) + 1;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    if (Inside(c, r)) {
                        taken[(size_t)(r * N + c)] = 1;
                        held[(size_t)(r * N + c)] |= r > r0 && r < r1 && c > c0 && c < c1;
                    }
        }
        for (const a_point& p : s.points) Take(Cell_Of(p.x), Cell_Of(p.y), 1);
        for (const object& o : s.sprites)
            if (o.type == object_kind::TRI) Shut(o);
    }
    // A walk that reaches a place does not pass through an exit's box: it
    // would have left the level there.
    void Shut(const object& exit) {
        const Box_Cells b(exit);
        for (int r = b.r0; r <= b.r1; ++r)
            for (int c = b.c0; c <= b.c1; ++c)
                if (Inside(c, r)) shut[(size_t)(r * N + c)] = 1;
    }
    static bool Inside(int c, int r) { return c >= 0 && r >= 0 && c < N && r < N; }
    bool Free(int c, int r) const { return Inside(c, r) && free[(size_t)(r * N + c)]; }
    // Cell (c, r) taken with a margin about it (held itself, or with `held`
    // cells about it too).
    void Take(int c, int r, int margin, int held_margin = 0) {
        for (int dr = -margin; dr <= margin; ++dr)
            for (int dc = -margin; dc <= margin; ++dc)
                if (Inside(c + dc, r + dr)) {
                    taken[(size_t)((r + dr) * N + c + dc)] = 1;
                    held[(size_t)((r + dr) * N + c + dc)] |= std::abs(dr) <= held_margin && std::abs(dc) <= held_margin;
                }
    }
    bool Clear(int c, int r, int margin, bool off_ways, bool close = false) const {
        const std::vector<char>& busy = close ? held : taken;
        for (int dr = -margin; dr <= margin; ++dr)
            for (int dc = -margin; dc <= margin; ++dc) {
                if (!Free(c + dc, r + dr) || busy[(size_t)((r + dr) * N + c + dc)]) return false;
                if (off_ways && way[(size_t)((r + dr) * N + c + dc)]) return false;
            }
        return true;
    }
    // The nearest cell at least `steps` walking steps from (c, r) whose
    // surroundings are clear; false when the walk finds none. With `close`
    // only what stands there itself is kept clear of, not its margin.
    bool Find(int c, int r, int steps, int margin, int& oc, int& orow, bool off_ways = false,
              bool close = false) const {
        if (!Free(c, r)) return false;
        std::vector<int> dist((size_t)(N * N), -1);
        std::deque<int> todo{r * N + c};
        dist[(size_t)(r * N + c)] = 0;
        while (!todo.empty()) {
            const int cell = todo.front();
            todo.pop_front();
            const int cc = cell % N, rr = cell / N;
            if (dist[(size_t)cell] >= steps && Clear(cc, rr, margin, off_ways, close)) {
                oc = cc;
                orow = rr;
                return true;
            }
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nc = cc + dc, nr = rr + dr;
                    if (!Free(nc, nr) || shut[(size_t)(nr * N + nc)] || dist[(size_t)(nr * N + nc)] >= 0) continue;
                    dist[(size_t)(nr * N + nc)] = dist[(size_t)cell] + 1;
                    todo.push_back(nr * N + nc);
                }
        }
        return false;
    }
};

bool Near_Cell(const Scene& s, int point, int& c, int& r) {
    if (point < 0 || point >= (int)s.points.size()) return false;
    c = Cell_Of(s.points[(size_t)point].x);
    r = Cell_Of(s.points[(size_t)point].y);
    return true;
}

// A filler the point list grew with: unmarked, in the map's middle.
bool Padding(const Scene& s, int i) {
    const a_point& p = s.points[(size_t)i];
    const float middle = Cell_Centre(s.side / 2);
    return p.c1 == point_type::NON && p.x == middle && p.y == middle;
}

// Things by kind: people stand as figures, the rest as props.
object Use_Art(int c, int r, int kind) {
    switch (kind) {
        case obj_kind::OBJ_SWITCH: return Play_Thing(c, r, 0.12f, 0.2f, SLOT_PROPS, prop::SWITCH, object_kind::OBJ);
        case obj_kind::OBJ_SELL: return Play_Thing(c, r, 0.24f, 0.2f, SLOT_PROPS, prop::COUNTER, object_kind::OBJ);
        case obj_kind::OBJ_INFO: return Play_Thing(c, r, 0.16f, 0.2f, SLOT_PROPS, prop::SIGN, object_kind::OBJ);
        default: return Figure_At(c, r, figure::Look_Of_Kind(kind));
    }
}

object Ambient_Art(int c, int r, int linked) {
    switch (linked) {
        case linked_kind::LINKED_SEAGULL: return Play_Thing(c, r, 0.12f, 0.12f, SLOT_PROPS, prop::CROW, object_kind::OBJ);
        case linked_kind::LINKED_DRIP: return Play_Thing(c, r, 0.12f, 0.14f, SLOT_PROPS, prop::DRIP, object_kind::OBJ);
        case linked_kind::LINKED_DOG: return Play_Thing(c, r, 0.16f, 0.14f, SLOT_PROPS, prop::DOG, object_kind::OBJ);
        case linked_kind::LINKED_SNIPER:
            return Play_Thing(c, r, 0.2f, 0.16f, SLOT_PROPS, prop::SNIPER, object_kind::OBJ);
        default: return Play_Thing(c, r, 0.12f, 0.12f, SLOT_PROPS, prop::BARREL, object_kind::OBJ);
    }
}

int First_Start(const Scene& s) {
    for (size_t i = 0; i < s.points.size(); ++i)
        if (s.points[i].c1 == point_type::CAM_P1) return (int)i;
    return -1;
}

// The direction of (dx, dy) along its larger axis.
int Direction_Of(float dx, float dy) {
    using namespace direction_code;
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? RIGHT : LEFT;
    return dy > 0 ? UP : DOWN;
}

// A hero put down at point p faces away from the nearest walk-in exit: the
// way he came lies behind him, and a step forward does not take him out.
int Facing_Away(const Scene& s, const a_point& p) {
    float best = -1, dx = 0, dy = -1;
    for (const object& e : s.sprites) {
        if (e.type != object_kind::TRI) continue;
        const float nx = std::clamp(p.x, e.w, e.w + e.box_width), ny = std::clamp(p.y, e.z, e.z + e.box_height);
        const float d = std::hypot(p.x - nx, p.y - ny);
        if (best < 0 || d < best) best = d, dx = p.x - nx, dy = p.y - ny;
    }
    return Direction_Of(dx, dy);
}

}  // namespace

namespace {
// An exit given its place in solid ground stands in an alcove cut there
// from the nearest open floor, three cells wide and three deep and floored
// as that floor: only a walk into it leads out. (oc, orow): its middle cell.
bool Cut_Alcove(Scene& s, Ground& g, int c, int r, int& oc, int& orow) {
    int fc = -1, fr = -1, best = 0;
    for (int y = r - 12; y <= r + 12; ++y)
        for (int x = c - 12; x <= c + 12; ++x) {
            const int d = (x - c) * (x - c) + (y - r) * (y - r);
            if (g.Free(x, y) && !g.shut[(size_t)(y * N + x)] && (fc < 0 || d < best)) fc = x, fr = y, best = d;
        }
    if (fc < 0) return false;
    const bool across = std::abs(c - fc) >= std::abs(r - fr);
    const int sc = across ? (c > fc ? 1 : -1) : 0, sr = across ? 0 : (r > fr ? 1 : -1);
    const size_t from = (size_t)(fr * N + fc);
    for (int k = 1; k <= 3; ++k)
        for (int j = -1; j <= 1; ++j) {
            const int x = fc + sc * k + (across ? 0 : j), y = fr + sr * k + (across ? j : 0);
            if (!Ground::Inside(x, y)) return false;
            const size_t cell = (size_t)(y * N + x);
            s.tiles[cell] = s.tiles[from];
            s.sheets[cell] = s.sheets[from];
            g.free[cell] = 1;
        }
    oc = fc + 2 * sc;
    orow = fr + 2 * sr;
    return true;
}

bool Place_Beside(Scene& s, Ground& g, bool sprites, std::vector<int>& placed, const std::string& where,
                  std::string& error);
bool Place_Holes_And_Ambients(Scene& s, Ground& g, const std::string& where, std::string& error);
}  // namespace

bool Place_Campaign(Scene& s, std::string& error) {
    if (!s.has_map || s.side != N) return true;
    bool any = false;
    for (const campaign::way& w : campaign::WAYS) any = any || (w.episode == s.episode && w.scene == s.number);
    for (const campaign::arrival& a : campaign::ARRIVALS)
        any = any || (a.episode == s.episode && a.scene == s.number);
    for (const campaign::hole& h : campaign::HOLES) any = any || (h.episode == s.episode && h.scene == s.number);
    for (const campaign::ambient& a : campaign::AMBIENTS)
        any = any || (a.episode == s.episode && a.scene == s.number);
    for (const campaign::aimed_exit& e : campaign::AIMED_EXITS)
        any = any || (e.episode == s.episode && e.scene == s.number);
    if (!any) return true;
    const std::string where = std::to_string(s.episode) + "/" + std::to_string(s.number);
    for (const campaign::aimed_exit& e : campaign::AIMED_EXITS) {
        if (e.episode != s.episode || e.scene != s.number) continue;
        if (e.index < 0 || e.index >= (int)s.sprites.size() || s.sprites[(size_t)e.index].type != object_kind::TRI) {
            error = where + ": no exit at " + std::to_string(e.index) + " for " + e.why;
            return false;
        }
        s.sprites[(size_t)e.index].sector = e.level;
        s.sprites[(size_t)e.index].score = e.spawn;
    }
    if ((int)s.textures.size() <= SLOT_FIGURES) {
        error = where + ": not a play texture list";
        return false;
    }
    Ground g(s);
    std::vector<int> placed;  // the arrival points put down or marked here
    for (const campaign::arrival& a : campaign::ARRIVALS) {
        if (a.episode != s.episode || a.scene != s.number || a.beside != 0 || a.by_sprite >= 0) continue;
        const bool missing = a.spawn >= (int)s.points.size();
        bool good = !missing && s.points[(size_t)a.spawn].c1 != point_type::NON;
        if (good) {
            const a_point& p = s.points[(size_t)a.spawn];
            good = g.Free(Cell_Of(p.x), Cell_Of(p.y));
        }
        if (good) continue;
        // A point of the level's own on free ground keeps its place and is
        // marked, unless marking it would make it the level's default start.
        if (!missing && g.Free(Cell_Of(s.points[(size_t)a.spawn].x), Cell_Of(s.points[(size_t)a.spawn].y)) &&
            !Padding(s, a.spawn) && First_Start(s) >= 0 && First_Start(s) < a.spawn) {
            s.points[(size_t)a.spawn].c1 = point_type::CAM_P1;
            placed.push_back(a.spawn);
            continue;
        }
        int c, r, oc, orow;
        if (!Near_Cell(s, a.near, c, r) || !g.Find(c, r, 4, 1, oc, orow)) {
            error = where + ": no ground for arrival point " + std::to_string(a.spawn);
            return false;
        }
        s.point_at(a.spawn, Cell_Centre(oc), Cell_Centre(orow), point_type::CAM_P1, direction_code::DOWN);
        g.Take(oc, orow, 1);
        placed.push_back(a.spawn);
    }
    if (!Place_Beside(s, g, true, placed, where, error)) return false;
    for (const campaign::way& w : campaign::WAYS) {
        if (w.episode != s.episode || w.scene != s.number) continue;
        int c, r, oc, orow;
        // Room about it where the level has it; a narrow corridor takes it with less.
        // A figure stands beside the road, not on it; an exit may end one.
        // A way given a place off the point stands nearest to that place.
        // An exit given its place takes it when its own cells are clear there.
        const bool figure = w.kind != campaign::WAY_EXIT;
        const bool off = w.dc != 0 || w.dr != 0;
        const int steps = off ? 0 : 6, room = off && !figure ? 1 : 2;
        const bool by_point = Near_Cell(s, w.near, c, r);
        c += w.dc;
        r += w.dr;
        const bool in_wall = !figure && off && by_point && !g.Free(c, r);
        if (!by_point || (in_wall && !Cut_Alcove(s, g, c, r, oc, orow)) ||
            (!in_wall && !(figure && g.Find(c, r, steps, room, oc, orow, true)) &&
             !g.Find(c, r, steps, room, oc, orow) && !g.Find(c, r, off ? 0 : 4, 1, oc, orow))) {
            error = where + ": no ground for " + w.why;
            return false;
        }
        if (w.kind == campaign::WAY_EXIT) {
            object o = Play_Exit(Cell_Edge(oc - 1), Cell_Edge(orow - 1), 3 * PLAY_CELL, 3 * PLAY_CELL, SLOT_PROPS,
                                 w.code, w.spawn);
            o.linked_sprite = w.gate;
            s.add(o);
            g.Shut(o);
        } else {
            object o = Use_Art(oc, orow, w.code);
            o.sector_action = w.code;
            o.base_anim = o.anim;
            o.score = w.message ? w.message : 1;  // walked up to, it answers (a switch: armed; a sign: its line)
            s.add(o);
        }
        g.Take(oc, orow, 3, w.kind == campaign::WAY_EXIT ? 1 : 0);
    }
    if (!Place_Beside(s, g, false, placed, where, error)) return false;
    if (!Place_Holes_And_Ambients(s, g, where, error)) return false;
    for (int i : placed) s.points[(size_t)i].c2 = Facing_Away(s, s.points[(size_t)i]);
    return true;
}

namespace {
// Points by a placed figure or sprite: on free ground a step or two from it.
// The level's own sprites are there before the ways (a way may stand by such
// a point); the map's figures only after them.
bool Place_Beside(Scene& s, Ground& g, bool sprites, std::vector<int>& placed, const std::string& where,
                  std::string& error) {
    for (const campaign::arrival& a : campaign::ARRIVALS) {
        if (a.episode != s.episode || a.scene != s.number) continue;
        if (sprites ? a.by_sprite < 0 : a.beside == 0) continue;
        int c = -1, r = -1, oc, orow;
        for (size_t i = 0; i < s.sprites.size(); ++i) {
            const object& o = s.sprites[i];
            if ((int)i == a.by_sprite || (a.beside != 0 && o.type == object_kind::OBJ && o.sector_action == a.beside)) {
                c = Cell_Of(o.w + o.box_width / 2);
                r = Cell_Of(o.z + o.box_height / 2);
            }
        }
        // Clear of all that stands about; where that is more than a step or
        // two off (a crowded place), clear of what stands there itself.
        bool found = c >= 0 && g.Find(c, r, 2, 0, oc, orow, true) && std::abs(oc - c) <= 4 && std::abs(orow - r) <= 4;
        if (!found && (c < 0 || !g.Find(c, r, 2, 0, oc, orow, true, true))) {
            error = where + ": no ground beside its figure for arrival point " + std::to_string(a.spawn);
            return false;
        }
        s.point_at(a.spawn, Cell_Centre(oc), Cell_Centre(orow), point_type::CAM_P1, direction_code::DOWN);
        g.Take(oc, orow, 1);
        placed.push_back(a.spawn);
    }
    return true;
}

bool Place_Holes_And_Ambients(Scene& s, Ground& g, const std::string& where, std::string& error) {
    for (const campaign::hole& h : campaign::HOLES) {
        if (h.episode != s.episode || h.scene != s.number) continue;
        int c, r, oc, orow;
        if (!Near_Cell(s, h.near, c, r) || (!g.Find(c, r, 8, 2, oc, orow) && !g.Find(c, r, 4, 1, oc, orow))) {
            error = where + ": no ground for " + h.why;
            return false;
        }
        object o = Play_Exit(Cell_Edge(oc), Cell_Edge(orow), 2 * PLAY_CELL, 2 * PLAY_CELL, SLOT_PROPS, h.level, h.spawn);
        o.type = object_kind::LAD;
        o.anim = prop::HATCH;
        s.add(o);
        g.Take(oc, orow, 3, 1);
    }
    for (const campaign::ambient& a : campaign::AMBIENTS) {
        if (a.episode != s.episode || a.scene != s.number) continue;
        int c, r, oc, orow;
        if (!Near_Cell(s, a.near, c, r) || !g.Find(c, r, 10, 1, oc, orow)) {
            error = where + ": no ground for " + a.why;
            return false;
        }
        object o = Ambient_Art(oc, orow, a.linked);
        o.sector_action = obj_kind::OBJ_SEAGULL;
        o.linked_sprite = a.linked;
        o.base_anim = o.anim;
        o.grab_switch = false;  // it stands in nobody's way
        s.add(o);
        g.Take(oc, orow, 2);
    }
    return true;
}
}  // namespace

namespace {
// Steps from the nearest marked start to each cell, on free ground and
// never through an exit (-1: not reached).
std::vector<int> Steps_From_Starts(const Scene& s, const Ground& g) {
    std::vector<int> dist((size_t)(N * N), -1);
    std::deque<int> todo;
    for (const a_point& p : s.points) {
        const int c = Cell_Of(p.x), r = Cell_Of(p.y);
        if (p.c1 != point_type::CAM_P1 || !g.Free(c, r) || dist[(size_t)(r * N + c)] >= 0) continue;
        dist[(size_t)(r * N + c)] = 0;
        todo.push_back(r * N + c);
    }
    const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
    while (!todo.empty()) {
        const int cell = todo.front();
        todo.pop_front();
        for (int k = 0; k < 4; ++k) {
            const int c = cell % N + dc[k], r = cell / N + dr[k];
            if (!g.Free(c, r) || g.shut[(size_t)(r * N + c)] || dist[(size_t)(r * N + c)] >= 0) continue;
            dist[(size_t)(r * N + c)] = dist[(size_t)cell] + 1;
            todo.push_back(r * N + c);
        }
    }
    return dist;
}

// The way out of an exit, as its mark points: on from the side a hero
// comes up to it (the cell beside its box nearest a start), else off the
// map's edge it meets. An offset into the rows of prop::WAYMARK.
int Way_Out(const object& e, const std::vector<int>& steps) {
    const Box_Cells b(e);
    int best = -1, dir = direction_code::UP;
    auto side = [&](int c, int r, int towards) {
        if (!Ground::Inside(c, r)) return;
        const int d = steps[(size_t)(r * N + c)];
        if (d >= 0 && (best < 0 || d < best)) best = d, dir = towards;
    };
    for (int c = b.c0; c <= b.c1; ++c) {
        side(c, b.r0 - 1, direction_code::UP);
        side(c, b.r1 + 1, direction_code::DOWN);
    }
    for (int r = b.r0; r <= b.r1; ++r) {
        side(b.c0 - 1, r, direction_code::RIGHT);
        side(b.c1 + 1, r, direction_code::LEFT);
    }
    if (best < 0) {
        if (b.r0 <= 2) dir = direction_code::DOWN;
        else if (b.c0 <= 2) dir = direction_code::LEFT;
        else if (b.c1 >= N - 3) dir = direction_code::RIGHT;
    }
    switch (dir) {
        case direction_code::DOWN: return 1;
        case direction_code::LEFT: return 2;
        case direction_code::RIGHT: return 3;
        default: return 0;
    }
}
}  // namespace

void Mark_Exits(Scene& s) {
    if (!s.has_map || s.side != N || (int)s.textures.size() <= SLOT_PROPS ||
        s.textures[SLOT_PROPS].second != PROPS_SHEET)
        return;
    const std::vector<int> steps = Steps_From_Starts(s, Ground(s));
    std::vector<object> marks;
    for (const object& e : s.sprites) {
        if (e.type != object_kind::TRI) continue;
        const float size = std::clamp(std::min(e.box_width, e.box_height), 2 * PLAY_CELL, 3 * PLAY_CELL);
        const float x = e.w + e.box_width / 2 - size / 2, y = e.z + e.box_height / 2 - size / 2;
        bool again = false;  // the same exit under a second index the scripts name
        for (const object& m : marks) again = again || (m.x == x && m.y == y);
        if (again) continue;
        object m = Sprite_At(x, y, size, size, SLOT_PROPS, prop::WAYMARK + Way_Out(e, steps));
        m.type = object_kind::OBJ;
        m.sector_action = obj_kind::OBJ_NONE;
        m.base_anim = m.anim;
        m.box_width = m.box_height = 0;  // paint on the ground: no footprint, in nobody's way
        m.grab_switch = false;
        m.priority = 6;  // under all that stands on it
        marks.push_back(m);
    }
    for (const object& m : marks) s.add(m);
}
