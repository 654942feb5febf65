// Walk-in exits as a player meets them: each stands on the mark its level
// paints for it, and none lies where a player walks without meaning to
// leave: within a short walk of where he arrives (unless behind him, the way
// he came), or on the ways from where he arrives to the level's other ways,
// walk-up figures and marked places. The rules first on small grids that
// show each fault, then over every play level of the generated tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "player/control_local.h"
#include "scene/scene.h"
#include "tests/grid_test.h"
#include "tests/test_generated_data.h"
#include "tests/test_played_tree.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_scene.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

constexpr float SHORT_WALK = 1.5f;                   // world units a hero covers in a moment's walk
constexpr int STEP = 10, ACROSS = 14, WOBBLE = STEP;  // walk costs: a cell straight, a corner cut; a walk's leeway
constexpr int FAR = 1 << 29;

struct cell_box {
    int c0, r0, c1, r1;
    bool operator==(const cell_box& o) const { return c0 == o.c0 && r0 == o.r0 && c1 == o.c1 && r1 == o.r1; }
    // Cells from the box out to (c, r), the larger of the two axes' (0 inside).
    int Gap(int c, int r) const {
        const int dc = c < c0 ? c0 - c : c > c1 ? c - c1 : 0, dr = r < r0 ? r0 - r : r > r1 ? r - r1 : 0;
        return dc > dr ? dc : dr;
    }
};

cell_box Box_Cells(const object& o) {
    cell_box b{};
    World_Column_Row(o.w + 0.001f, o.z + 0.001f, b.c0, b.r0);
    World_Column_Row(o.w + o.box_width - 0.001f, o.z + o.box_height - 0.001f, b.c1, b.r1);
    return b;
}

bool Walkable(int cell) {
    return cell >= 0 && (map_col[cell] == cell_code::CELL_FREE || map_col[cell] == cell_code::CELL_OCCUPIED);
}

// Walk costs from a cell over the collision grid: a step to a side, or
// across a corner whose two sides are open too.
std::vector<int> Walk_Costs(int start) {
    std::vector<int> cost((size_t)MAP_WIDTH * MAP_HEIGHT, FAR);
    if (start < 0) return cost;
    using entry = std::pair<int, int>;
    std::priority_queue<entry, std::vector<entry>, std::greater<entry>> todo;
    cost[(size_t)start] = 0;
    todo.push({0, start});
    while (!todo.empty()) {
        const entry e = todo.top();
        todo.pop();
        if (e.first > cost[(size_t)e.second]) continue;
        const int c = e.second % MAP_WIDTH, r = e.second / MAP_WIDTH;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int n = Cell_Index(c + dc, r + dr);
                if ((dc == 0 && dr == 0) || !Walkable(n)) continue;
                if (dc != 0 && dr != 0 && (!Walkable(Cell_Index(c + dc, r)) || !Walkable(Cell_Index(c, r + dr))))
                    continue;
                const int next = e.first + (dc != 0 && dr != 0 ? ACROSS : STEP);
                if (next < cost[(size_t)n]) {
                    cost[(size_t)n] = next;
                    todo.push({next, n});
                }
            }
    }
    return cost;
}

int Least(const std::vector<int>& cost, const cell_box& b) {
    int best = FAR;
    for (int r = b.r0; r <= b.r1; ++r)
        for (int c = b.c0; c <= b.c1; ++c) {
            const int n = Cell_Index(c, r);
            if (n >= 0 && cost[(size_t)n] < best) best = cost[(size_t)n];
        }
    return best;
}

std::string Exit_Name(int i) {
    return "exit " + std::to_string(i) + " " + Code_Name(level_id::table, sprite[i].sector);
}

// Every corner of the exit's box lies behind the way the hero at the point faces.
bool Behind(const a_point& p, const object& e) {
    const float f[9][2] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    if (p.c2 < 1 || p.c2 > 8) return false;
    for (float x : {e.w, e.w + e.box_width})
        for (float y : {e.z, e.z + e.box_height})
            if (f[p.c2][0] * (x - p.x) + f[p.c2][1] * (y - p.y) >= 0) return false;
    return true;
}

// The mark of a way out, painted where the exit stands and shown.
bool Marked(const object& e) {
    const float x = e.w + e.box_width / 2, y = e.z + e.box_height / 2;
    for (int i = 0; i < no_sprites; ++i) {
        const object& m = sprite[i];
        if (m.type == object_kind::OBJ && m.id == SLOT_PROPS && m.anim >= prop::WAYMARK &&
            m.anim < prop::WAYMARK + 4 && m.alpha > 0 && !m.mouseover && !m.turn_off && m.priority >= 0 &&
            m.priority <= 6 && x > m.x && x < m.x + m.width && y > m.y && y < m.y + m.height)
            return true;
    }
    return false;
}

// A place a player walks to: another exit or hole, a figure or thing he
// walks up to, a marked place of the map.
struct goal {
    std::string name;
    int cell;
    int sprite;  // -1 for a map point
};

std::vector<goal> Goals() {
    std::vector<goal> out;
    for (int i = 0; i < no_sprites; ++i) {
        const object& o = sprite[i];
        const float x = o.w + o.box_width / 2, y = o.z + o.box_height / 2;
        if (o.type == object_kind::TRI || o.type == object_kind::LAD) {
            out.push_back({Exit_Name(i), World_Cell_At(x, y), i});
            continue;
        }
        if (o.type != object_kind::OBJ || o.score <= 0 || o.mouseover) continue;
        using namespace obj_kind;
        object_scene to{};
        const int k = o.sector_action;
        if (Object_Scene(k, to) || k == OBJ_MEDIC || k == OBJ_SELL || k == OBJ_SWITCH || k == OBJ_SWITCH1 ||
            k == OBJ_INFO)
            out.push_back({"object " + std::to_string(i) + " " + Code_Name(obj_kind::table, k),
                           World_Cell_At(x, y), i});
    }
    for (int i = 0; i < no_points; ++i) {
        const a_point& p = points[i];
        if (p.c1 == point_type::GLOBAL_MAP_PNT || p.c1 == point_type::GLOBAL_SIDE_PNT ||
            p.c1 == point_type::MAP_HQ_PNT)
            out.push_back({"map point " + std::to_string(i), World_Cell_At(p.x, p.y), -1});
    }
    return out;
}

// What is wrong with the loaded level's walk-in exits, a line each that
// names the exit.
std::vector<std::string> Exit_Faults() {
    std::vector<std::string> faults;
    std::vector<int> arrivals;
    for (int i = 0; i < no_points; ++i)
        if (points[i].c1 == point_type::CAM_P1) arrivals.push_back(i);
    std::vector<std::vector<int>> from_arrival;
    for (int a : arrivals) from_arrival.push_back(Walk_Costs(World_Cell_At(points[a].x, points[a].y)));
    const std::vector<goal> goals = Goals();
    std::vector<std::vector<int>> from_goal;
    for (const goal& g : goals) from_goal.push_back(Walk_Costs(g.cell));
    // The exits a short walk behind each arrival, each place once: one is
    // the way he came; two leave him a step from a way he did not mean.
    std::vector<std::vector<cell_box>> behind(arrivals.size());
    for (int e = 0; e < no_sprites; ++e)
        for (size_t k = 0; k < arrivals.size(); ++k) {
            const cell_box box = Box_Cells(sprite[e]);
            if (sprite[e].type == object_kind::TRI && Least(from_arrival[k], box) < SHORT_WALK * 100 &&
                Behind(points[arrivals[k]], sprite[e]) &&
                std::find(behind[k].begin(), behind[k].end(), box) == behind[k].end())
                behind[k].push_back(box);
        }
    for (int e = 0; e < no_sprites; ++e) {
        const object& exit = sprite[e];
        if (exit.type != object_kind::TRI) continue;
        const cell_box box = Box_Cells(exit);
        const std::string name = Exit_Name(e);
        if (!Marked(exit)) faults.push_back(name + ": no mark drawn where it stands");
        for (size_t k = 0; k < arrivals.size(); ++k) {
            const a_point& p = points[arrivals[k]];
            const int walk = Least(from_arrival[k], box);
            if (walk < SHORT_WALK * 100 && (!Behind(p, exit) || behind[k].size() > 1)) {
                char what[160];
                std::snprintf(what, sizeof what, "%s: %.2f units' walk from arrival %d, %s", name.c_str(),
                              walk / 100.0f, arrivals[k],
                              Behind(p, exit) ? "one of two ways out behind him" : "not behind him");
                faults.push_back(what);
            }
            for (size_t g = 0; g < goals.size(); ++g) {
                const goal& to = goals[g];
                if (to.sprite == e || to.cell < 0) continue;
                if (to.sprite >= 0 && sprite[to.sprite].type == object_kind::TRI && Box_Cells(sprite[to.sprite]) == box)
                    continue;  // the same exit under another index the scripts name
                if (box.Gap(to.cell % MAP_WIDTH, to.cell / MAP_WIDTH) <= 5) continue;  // the way to the exit itself
                const int whole = from_arrival[k][(size_t)to.cell];
                if (whole >= FAR) continue;
                bool on_way = false;
                for (int r = box.r0; r <= box.r1 && !on_way; ++r)
                    for (int c = box.c0; c <= box.c1 && !on_way; ++c) {
                        const int n = Cell_Index(c, r);
                        on_way = n >= 0 && from_arrival[k][(size_t)n] < FAR && from_goal[g][(size_t)n] < FAR &&
                                 from_arrival[k][(size_t)n] + from_goal[g][(size_t)n] <= whole + WOBBLE;
                    }
                if (on_way)
                    faults.push_back(name + ": on the way from arrival " + std::to_string(arrivals[k]) + " to " +
                                     to.name);
            }
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& prefix) {
    std::ostringstream out;
    for (const std::string& l : lines) out << "\n  " << prefix << l;
    return out.str();
}

// ---- The rules on a grid of open ground -------------------------------------------------

class ExitRules : public grid_fixture::Grid_Test {
  protected:
    // A level of open ground: the hero arrives at cell (20, 20) facing
    // `facing`; the medic he will walk to stands at (20, 60).
    void SetUp() override {
        Grid_Test::SetUp();
        points[0] = a_point{};
        points[0].x = grid_fixture::Centre_X(20);
        points[0].y = grid_fixture::Centre_Y(20);
        points[0].c1 = point_type::CAM_P1;
        points[0].c2 = direction_code::UP;
        no_points = 1;
        object& medic = sprite[0];
        medic = object{};
        medic.type = object_kind::OBJ;
        medic.sector_action = obj_kind::OBJ_MEDIC;
        medic.score = 1;
        medic.w = grid_fixture::Centre_X(20) - 0.04f;
        medic.z = grid_fixture::Centre_Y(60) - 0.04f;
        medic.box_width = medic.box_height = 0.08f;
        no_sprites = 1;
    }
    // A 3 x 3 exit from cell (c, r), its mark painted over it when marked.
    static int Exit_At(int c, int r, bool marked) {
        const int i = no_sprites++;
        object& e = sprite[i];
        e = object{};
        e.type = object_kind::TRI;
        e.sector = level_id::LVL_BASE;
        e.w = e.x = grid_fixture::Centre_X(c) - 0.05f;
        e.z = e.y = grid_fixture::Centre_Y(r) - 0.05f;
        e.box_width = e.box_height = e.width = e.height = 0.3f;
        if (marked) {
            object& m = sprite[no_sprites++];
            m = e;
            m.type = object_kind::OBJ;
            m.id = SLOT_PROPS;
            m.anim = prop::WAYMARK;
            m.alpha = 1;
            m.priority = 6;
        }
        return i;
    }
};

TEST_F(ExitRules, EachFaultIsFoundAndNamed) {
    struct exit_case {
        const char* what;
        int c, r;
        bool marked;
        int facing;
        bool way_back;      // the way he came lies right behind him too
        const char* fault;  // what the line on the exit says, "" none
    };
    constexpr int UP = direction_code::UP, LEFT = direction_code::LEFT;
    const exit_case cases[] = {
        {"behind the arrival, the way he came", 19, 15, true, UP, false, ""},
        {"behind him, but his facing unknown", 19, 15, true, 0, false, "walk from arrival 0, not behind him"},
        {"four steps in front of him", 19, 24, true, UP, false, "0.40 units' walk from arrival 0"},
        {"beside him", 26, 19, true, UP, false, "walk from arrival 0, not behind him"},
        {"behind and beside him, across his back", 18, 16, true, LEFT, false, "walk from arrival 0, not behind him"},
        {"behind him, beside the way he came", 15, 15, true, UP, true, "one of two ways out behind him"},
        {"on the road north to the medic", 19, 40, true, UP, false, "on the way from arrival 0 to object 0 OBJ_MEDIC"},
        {"a step off that road", 21, 40, true, UP, false, "on the way from arrival 0 to object 0 OBJ_MEDIC"},
        {"well off the road, far from the arrival", 60, 40, true, UP, false, ""},
        {"well placed, but nothing drawn there", 60, 40, false, UP, false, "no mark drawn"},
        {"past the medic, at the road's end", 19, 70, true, UP, false, ""},
    };
    for (const exit_case& k : cases) {
        SCOPED_TRACE(k.what);
        no_sprites = 1;
        points[0].c2 = k.facing;
        if (k.way_back) Exit_At(19, 15, true);
        const int e = Exit_At(k.c, k.r, k.marked);
        const std::vector<std::string> faults = Exit_Faults();
        bool said = false;
        for (const std::string& f : faults) said = said || (f.rfind(Exit_Name(e) + ": ", 0) == 0 && f.find(k.fault) != std::string::npos);
        if (*k.fault == 0) EXPECT_TRUE(faults.empty()) << Joined(faults, "");
        else EXPECT_TRUE(said) << "expected \"" << k.fault << "\" of " << Exit_Name(e) << ", found:" << Joined(faults, "");
    }
}

// A wall between the arrival and an exit makes the walk long: an exit close
// as the crow flies but far on foot is not a step away.
TEST_F(ExitRules, TheWalkCountsNotTheCrowsFlight) {
    for (int r = 0; r < MAP_HEIGHT; ++r)
        if (r != 140) map_col[Cell_Index(24, r)] = cell_code::CELL_WALL;  // a wall east of him, open far north
    Exit_At(27, 19, true);
    EXPECT_TRUE(Exit_Faults().empty()) << Joined(Exit_Faults(), "");
    map_col[Cell_Index(24, 21)] = cell_code::CELL_FREE;  // a gap in it beside him
    EXPECT_FALSE(Exit_Faults().empty());
}

// ---- Every play level of the generated tree -----------------------------------------------

struct ExitPlaces : scene_fixture::Played_Level_Test {
    ExitPlaces() : Played_Level_Test("scene/episode3/scene1.dat", "exit places", 45) {}
    void Loaded() override {}
};

TEST_F(ExitPlaces, EveryWalkInExitIsMarkedAndClearOfTheWaysPlayersWalk) {
    std::ostringstream bad;
    int levels = 0, exits = 0;
    for (int ep : {2, 3})
        for (int sc = 0; sc < 70; ++sc) {
            const std::string base = generated::Scene_Base({ep, sc});
            if (!generated::Exists(base + ".dat") || !generated::Exists(base + ".bg")) continue;
            Remove_Temps(0);
            current_spawn = -1;
            Load(ep, sc);
            if (game_mode != game_mode_code::walk) continue;
            ++levels;
            for (int i = 0; i < no_sprites; ++i) exits += sprite[i].type == object_kind::TRI;
            bad << Joined(Exit_Faults(), std::to_string(ep) + "/" + std::to_string(sc) + " ");
        }
    EXPECT_GT(levels, 50);
    EXPECT_GT(exits, 100);
    EXPECT_TRUE(bad.str().empty()) << bad.str();
}

}  // namespace
