// The campaign map's ways and arrival points, put into each play level as it
// is written: on free ground that a walk from the given point reaches, clear
// of what the level already holds.
#include <cmath>
#include <deque>
#include <vector>

#include "scene/scene_local.h"
#include "tools/gen/campaign_map.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_figures.h"
#include "tools/gen/gen_level.h"
#include "tools/gen/gen_scene.h"

namespace {

constexpr int N = MAP_MAX_SIDE;

int Cell_Of(float v) { return (int)std::floor((v - PLAY_ORIGIN) / PLAY_CELL); }

struct Ground {
    std::vector<char> free, taken, way;
    explicit Ground(const Scene& s)
        : free((size_t)(N * N), 0), taken((size_t)(N * N), 0), way((size_t)(N * N), 0) {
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
                    if (Inside(c, r)) taken[(size_t)(r * N + c)] = 1;
        }
        for (const a_point& p : s.points) Take(Cell_Of(p.x), Cell_Of(p.y), 1);
    }
    static bool Inside(int c, int r) { return c >= 0 && r >= 0 && c < N && r < N; }
    bool Free(int c, int r) const { return Inside(c, r) && free[(size_t)(r * N + c)]; }
    void Take(int c, int r, int margin) {
        for (int dr = -margin; dr <= margin; ++dr)
            for (int dc = -margin; dc <= margin; ++dc)
                if (Inside(c + dc, r + dr)) taken[(size_t)((r + dr) * N + c + dc)] = 1;
    }
    bool Clear(int c, int r, int margin, bool off_ways) const {
        for (int dr = -margin; dr <= margin; ++dr)
            for (int dc = -margin; dc <= margin; ++dc) {
                if (!Free(c + dc, r + dr) || taken[(size_t)((r + dr) * N + c + dc)]) return false;
                if (off_ways && way[(size_t)((r + dr) * N + c + dc)]) return false;
            }
        return true;
    }
    // The nearest cell at least `steps` walking steps from (c, r) whose
    // surroundings are clear; false when the walk finds none.
    bool Find(int c, int r, int steps, int margin, int& oc, int& orow, bool off_ways = false) const {
        if (!Free(c, r)) return false;
        std::vector<int> dist((size_t)(N * N), -1);
        std::deque<int> todo{r * N + c};
        dist[(size_t)(r * N + c)] = 0;
        while (!todo.empty()) {
            const int cell = todo.front();
            todo.pop_front();
            const int cc = cell % N, rr = cell / N;
            if (dist[(size_t)cell] >= steps && Clear(cc, rr, margin, off_ways)) {
                oc = cc;
                orow = rr;
                return true;
            }
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nc = cc + dc, nr = rr + dr;
                    if (!Free(nc, nr) || dist[(size_t)(nr * N + nc)] >= 0) continue;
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

}  // namespace

namespace {
bool Place_Beside(Scene& s, Ground& g, bool sprites, const std::string& where, std::string& error);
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
            continue;
        }
        int c, r, oc, orow;
        if (!Near_Cell(s, a.near, c, r) || !g.Find(c, r, 4, 1, oc, orow)) {
            error = where + ": no ground for arrival point " + std::to_string(a.spawn);
            return false;
        }
        s.point_at(a.spawn, Cell_Centre(oc), Cell_Centre(orow), point_type::CAM_P1, direction_code::DOWN);
        g.Take(oc, orow, 1);
    }
    if (!Place_Beside(s, g, true, where, error)) return false;
    for (const campaign::way& w : campaign::WAYS) {
        if (w.episode != s.episode || w.scene != s.number) continue;
        int c, r, oc, orow;
        // Room about it where the level has it; a narrow corridor takes it with less.
        // A figure stands beside the road, not on it; an exit may end one.
        // A way given a place off the point stands nearest to that place.
        const bool figure = w.kind != campaign::WAY_EXIT;
        const bool off = w.dc != 0 || w.dr != 0;
        const int steps = off ? 0 : 6;
        const bool by_point = Near_Cell(s, w.near, c, r);
        c += w.dc;
        r += w.dr;
        if (!by_point ||
            (!(figure && g.Find(c, r, steps, 2, oc, orow, true)) && !g.Find(c, r, steps, 2, oc, orow) &&
             !g.Find(c, r, off ? 0 : 4, 1, oc, orow))) {
            error = where + ": no ground for " + w.why;
            return false;
        }
        if (w.kind == campaign::WAY_EXIT) {
            object o = Play_Exit(Cell_Edge(oc - 1), Cell_Edge(orow - 1), 3 * PLAY_CELL, 3 * PLAY_CELL, SLOT_PROPS,
                                 w.code, w.spawn);
            o.linked_sprite = w.gate;
            s.add(o);
        } else {
            object o = Use_Art(oc, orow, w.code);
            o.sector_action = w.code;
            o.base_anim = o.anim;
            o.score = w.message ? w.message : 1;  // walked up to, it answers (a switch: armed; a sign: its line)
            s.add(o);
        }
        g.Take(oc, orow, 3);
    }
    if (!Place_Beside(s, g, false, where, error)) return false;
    return Place_Holes_And_Ambients(s, g, where, error);
}

namespace {
// Points by a placed figure or sprite: on free ground a step or two from it.
// The level's own sprites are there before the ways (a way may stand by such
// a point); the map's figures only after them.
bool Place_Beside(Scene& s, Ground& g, bool sprites, const std::string& where, std::string& error) {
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
        if (c < 0 || !g.Find(c, r, 2, 0, oc, orow, true)) {
            error = where + ": no ground beside its figure for arrival point " + std::to_string(a.spawn);
            return false;
        }
        s.point_at(a.spawn, Cell_Centre(oc), Cell_Centre(orow), point_type::CAM_P1, direction_code::DOWN);
        g.Take(oc, orow, 1);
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
        g.Take(oc, orow, 3);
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
