// The story walker: plays the game through its own triggers. The front
// end's buttons are clicked, the hero walks by his keys into exits and up to
// the people and things he uses, the talks are answered by their buttons.
// Only the loop's phases run the game: no scene is asked for by hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "camp/gallery_local.h"
#include "game/game.h"
#include "game/game_local.h"
#include "game/scene_load.h"
#include "hud/hud.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_local.h"
#include "player/control_local.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/world.h"

namespace story_walker {

struct StoryWalker;
inline void StoryWalker_Front_Input(StoryWalker& w, int& typed);

constexpr int TICK_MS = 20;
constexpr int WINDOW_W = 256, WINDOW_H = 192;

struct StoryWalker : ::testing::Test {
    test_support::Fake_Clock clock{50000};
    test_support::Box_Recorder boxes;
    scene_fixture::Played_Tree tree;
    static bool No_Page(const char*) { return true; }
    int ticks = 0;
    bool button_down = false;
    std::vector<std::string> trail;  // the scenes passed, in order

    void SetUp() override {
        if (!std::filesystem::exists("scene/episode10/scene0.dat"))
            GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        Platform_Set_Open_Url_Hook(&No_Page);
        const char* error = "";
        ASSERT_TRUE(tree.Open("story walker", &error)) << error;
        WndProc(WM_SIZE, 0, Make_LParam(WINDOW_W, WINDOW_H));
    }
    void TearDown() override {
        Platform_Set_Open_Url_Hook(nullptr);
        tree.Close();
        test_support::Reset_Game_State();
    }

    std::string Trail() const {
        std::string t;
        for (const std::string& s : trail) t += " " + s;
        return t;
    }
    static std::string Here() { return std::to_string(episode) + "/" + std::to_string(scene); }
    static bool At(int ep, int sc) { return !next_scene && episode == ep && scene == sc; }

    // One pass of the loop's phases that play: input, the unit update and
    // the main tick.
    void Tick() {
        // The fights are skipped, not lost: the hero is not worn down on his way.
        test_support::Play_Pass(TICK_MS, test_support::hero_health::kept_while_alive);
        // The frame's cull gives the mouse step the list of what is in view;
        // nothing the walker checks needs the pixels, so none are drawn.
        new_no_sprites = 0;
        View_Cone(true);
        View_Cone(false);
        Run_Legs();
        ++ticks;
        if (!next_scene && (trail.empty() || trail.back() != Here())) trail.push_back(Here());
    }

    // ---- The pointer and the keys ----
    static void Pointer_To_World(float x, float y) {
        const float hw = WINDOW_W / 2.0f, hh = WINDOW_H / 2.0f;
        const int px = (int)(((x + camX) / zoom_factor + 1) * hw + 0.5f);
        const int py = (int)((1 - (y + camY) / (zoom_factor * sc_ratio)) * hh + 0.5f);
        WndProc(WM_MOUSEMOVE, 0, Make_LParam(px, py));
    }
    static void Key(unsigned code, bool down) { WndProc(down ? WM_KEYDOWN : WM_KEYUP, code, 0); }
    static void Release_Walk_Keys() {
        for (unsigned k : {(unsigned)'W', (unsigned)'A', (unsigned)'S', (unsigned)'D'})
            if (keys[k]) Key(k, false);
    }
    // Presses and lets go of the left button every few ticks with the
    // pointer on (x, y).
    void Click_Tick(float x, float y) {
        Pointer_To_World(x, y);
        const bool down = (ticks / 3) % 2 == 0;
        if (down != button_down) WndProc(down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, 0);
        button_down = down;
    }
    void Let_Go() {
        if (button_down) WndProc(WM_LBUTTONUP, 0, 0);
        button_down = false;
    }

    // ---- Walking ----
    // The next cell on a shortest walk over free ground from the hero's cell
    // to any goal cell (diagonals only past two free sides); -1 none, the
    // hero's own cell when he stands on a goal.
    static bool Walkable(int cell) {
        return cell >= 0 && (map_col[cell] == cell_code::CELL_FREE || map_col[cell] == cell_code::CELL_OCCUPIED);
    }
    // What a plan depends on: the hero's cell, the goal, the ground, and the
    // ways out and the figures walked round.
    struct plan_question {
        int start = -2, lookahead = 0, target = 0, width = 0, height = 0;
        float keep_off = 0, start_x = 0, start_y = 0;
        std::vector<char> goal, ground;
        std::vector<float> blockers;  // per sprite walked round: index, kind, box
        bool operator==(const plan_question& o) const {
            return start == o.start && lookahead == o.lookahead && target == o.target && width == o.width &&
                   height == o.height && keep_off == o.keep_off && start_x == o.start_x && start_y == o.start_y &&
                   goal == o.goal && ground == o.ground && blockers == o.blockers;
        }
    };
    // Which sprites a plan walks round: 0 not, 1 a way out, 2 a figure, 3 one
    // standing in the way.
    static int Blocker_Kind(int i, int target) {
        const object& o = sprite[i];
        const bool figure = o.type == object_kind::OBJ && o.alpha > 0 && o.box_width > 0;
        // Crates and other shootables still standing stop a walker without
        // marking the ground: walked round, never through.
        const bool standing = (o.type == object_kind::BAG && o.grab_switch && o.alpha > 0 && o.score > 0) ||
                              // other soldiers (a partner at his heels, a guard) block him too
                              (o.type == object_kind::UNT && i != ply_id && o.alpha > 0);
        if ((o.type != object_kind::TRI && o.type != object_kind::LAD && !figure && !standing) || i == target)
            return 0;
        return standing ? 3 : figure ? 2 : 1;
    }
    // The walker asks every tick and the hero keeps to a cell for many:
    // the same question gets the last answer, with no search over the map.
    static int Step_Toward(const std::vector<char>& goal, int lookahead, int target = -1, float keep_off = 0.12f) {
        static plan_question last;
        static int last_answer = -1;
        plan_question q;
        q.start = Unit_Cell(ply_id);
        if (q.start < 0) return -1;
        q.lookahead = lookahead;
        q.target = target;
        q.width = MAP_WIDTH;
        q.height = MAP_HEIGHT;
        q.keep_off = keep_off;
        q.start_x = map_startX;
        q.start_y = map_startY;
        q.goal = goal;
        q.ground.assign(map_col, map_col + MAP_MAX_TILES);
        for (int i = 0; i < no_sprites; ++i) {
            const int kind = Blocker_Kind(i, target);
            if (kind == 0) continue;
            const object& o = sprite[i];
            q.blockers.insert(q.blockers.end(), {(float)i, (float)kind, o.w, o.z, o.box_width, o.box_height});
        }
        if (q == last) return last_answer;
        last_answer = Plan_Step(goal, lookahead, target, keep_off);
        last = std::move(q);
        return last_answer;
    }
    static int Plan_Step(const std::vector<char>& goal, int lookahead, int target, float keep_off) {
        const int start = Unit_Cell(ply_id);
        if (start < 0) return -1;
        if (goal[start]) return start;
        std::vector<int> from(MAP_MAX_TILES, -2);
        // Other ways out are walked round, not through; so are the figures
        // standing about, which the hero cannot walk through.
        for (int i = 0; i < no_sprites; ++i) {
            const int kind = Blocker_Kind(i, target);
            if (kind == 0) continue;
            const object& o = sprite[i];
            const bool figure = kind == 2, standing = kind == 3;
            // A figure answers whoever walks up to it: pass it well wide.
            For_Cells_In_Box(o, standing ? std::min(keep_off, 0.1f) : figure && keep_off > 0 ? 0.3f : keep_off,
                             [&](int cell) {
                                 if (!goal[cell] && cell != start) from[cell] = -3;
                             });
        }
        std::deque<int> todo{start};
        from[start] = -1;
        int found = -1;
        while (!todo.empty() && found < 0) {
            const int cell = todo.front();
            todo.pop_front();
            const int c = cell % MAP_WIDTH, r = cell / MAP_WIDTH;
            for (int dr = -1; dr <= 1 && found < 0; ++dr)
                for (int dc = -1; dc <= 1 && found < 0; ++dc) {
                    const int n = Cell_Index(c + dc, r + dr);
                    if (n < 0 || from[n] != -2 || !Walkable(n)) continue;
                    auto side = [&](int n2) { return Walkable(n2) && from[n2] != -3; };
                    if (dr != 0 && dc != 0 && (!side(Cell_Index(c + dc, r)) || !side(Cell_Index(c, r + dr))))
                        continue;
                    from[n] = cell;
                    if (goal[n]) found = n;
                    todo.push_back(n);
                }
        }
        // Where keeping well off the other ways leaves no way, brushing past them.
        if (found < 0) return keep_off > 0 ? Plan_Step(goal, lookahead, target, 0) : -1;
        std::vector<int> path;
        for (int c = found; c != -1; c = from[c]) path.push_back(c);
        // path runs goal .. start: the cell lookahead steps on.
        const int at = (int)path.size() - 1 - lookahead;
        return path[at < 0 ? 0 : at];
    }
    // Holds the walk keys toward the world point (x, y).
    static void Steer(float x, float y) {
        const object& p = sprite[ply_id];
        const float dx = x - Centre_X(p), dy = y - Centre_Y(p);
        const float dead = 0.02f;
        Key('D', dx > dead);
        Key('A', dx < -dead);
        Key('W', dy > dead);
        Key('S', dy < -dead);
    }
    // Calls mark(cell) for every map cell whose centre lies inside o's box
    // grown by m; only the rows and columns the box spans are looked at, as
    // the walker plans every tick.
    template <class Mark>
    static void For_Cells_In_Box(const object& o, float m, Mark mark) {
        auto inside = [&](int cell) {
            float x, y;
            return Cell_Centre(cell, x, y) && x > o.w - m && x < o.w + o.box_width + m && y > o.z - m &&
                   y < o.z + o.box_height + m;
        };
        int c0, r0, c1, r1;
        if (!World_Column_Row(o.w - m, o.z - m, c0, r0) ||
            !World_Column_Row(o.w + o.box_width + m, o.z + o.box_height + m, c1, r1)) {
            for (int cell = 0; cell < MAP_MAX_TILES; ++cell)
                if (inside(cell)) mark(cell);
            return;
        }
        for (int r = std::max(0, r0 - 1); r <= std::min(MAP_HEIGHT - 1, r1 + 1); ++r)
            for (int c = std::max(0, c0 - 1); c <= std::min(MAP_WIDTH - 1, c1 + 1); ++c) {
                const int cell = Cell_Index(c, r);
                if (cell >= 0 && inside(cell)) mark(cell);
            }
    }
    static std::vector<char> Cells_In_Box(const object& o, float m = 0) {
        std::vector<char> goal(MAP_MAX_TILES, 0);
        For_Cells_In_Box(o, m, [&](int cell) { goal[cell] = 1; });
        return goal;
    }
    static std::vector<char> Cells_Near(const object& o, int reach) {
        std::vector<char> goal(MAP_MAX_TILES, 0);
        int c, r;
        if (!World_Column_Row(Centre_X(o), Centre_Y(o), c, r)) return goal;
        for (int dr = -reach; dr <= reach; ++dr)
            for (int dc = -reach; dc <= reach; ++dc) {
                const int n = Cell_Index(c + dc, r + dr);
                if (n >= 0) goal[n] = 1;
            }
        return goal;
    }
    static int Find(int type, int kind) {
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (o.type != type && !(type == object_kind::TRI && o.type == object_kind::LAD)) continue;
            // An exit: a walk-on box or a hole (an opened tunnel).
            if (type == object_kind::TRI && o.sector == kind) return i;
            if (type == object_kind::OBJ && o.sector_action == kind) return i;
        }
        return -1;
    }
    // The first open exit whose way leads to (ep, sc) as the story stands; -1 none.
    static int Exit_To(int ep, int sc) {
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (o.type != object_kind::TRI || o.sector == level_id::LVL_CLOSED || o.moving) continue;
            const exit_destination d = Exit_Destination(o.sector);
            if (d.found && d.episode == ep && d.scene == sc) return o.sector;
        }
        return -1;
    }
    // Walks on his keys into the exit to `level` until the scene changes.
    bool Walk_Into_Exit(int level, int max_ticks = 6000) {
        const int exit = Find(object_kind::TRI, level);
        if (exit < 0) return false;
        const std::vector<char> goal = Cells_In_Box(sprite[exit]);
        const std::string here = Here();
        const bool left = Run_Until([&] { return Here() != here; },
                                    [&] {
                                        if (!Valid_Sprite(ply_id)) return;
                                        const int step = Step_Toward(goal, 2, exit);
                                        float x, y;
                                        if (step >= 0 && Cell_Centre(step, x, y)) Steer(x, y);
                                        else Release_Walk_Keys();
                                    },
                                    max_ticks);
        Release_Walk_Keys();
        return left;
    }
    // Walks up to sprite i, clicks it once near and goes on to it until the
    // scene changes.
    bool Use(int i, int max_ticks = 6000) {
        const std::string here = Here();
        return Use_Until(i, [&] { return Here() != here; }, max_ticks);
    }
    // Walks up to sprite i, clicks it once near and goes on to it until
    // `until` holds.
    bool Use_Until(int i, const std::function<bool()>& until, int max_ticks = 6000) {
        if (!Valid_Sprite(i)) return false;
        const std::vector<char> goal = Cells_Near(sprite[i], 1);
        const bool left = Run_Until(until,
                                    [&] {
                                        if (!Valid_Sprite(ply_id)) return;
                                        const object& o = sprite[i];
                                        const object& p = sprite[ply_id];
                                        const float d = Node_Distance(Centre_X(p), Centre_Y(p), Centre_X(o), Centre_Y(o));
                                        // Near, so that she stands well inside the view, clear of the panels.
                                        if (d < 0.35f && p.fire_target != i) Click_Tick(Centre_X(o), Centre_Y(o));
                                        else Let_Go();
                                        const int step = Step_Toward(goal, 2);
                                        float x, y;
                                        if (step >= 0 && Cell_Centre(step, x, y)) Steer(x, y);
                                        else Steer(Centre_X(o), Centre_Y(o));
                                    },
                                    max_ticks);
        Release_Walk_Keys();
        return left;
    }

    // Walks up to the first figure of object kind `kind` and uses it; the
    // level-up page, which a rank won on the way may open first, is passed
    // through and the figure sought again.
    bool Use_Kind(int kind) {
        for (int tries = 0; tries < 3; ++tries) {
            if (!Use(Find(object_kind::OBJ, kind))) return false;
            if (!At(1, 141)) return true;
            if (!Through_Front()) return false;
        }
        return false;
    }

    // Walks up to switch i and works it until `done` holds.
    bool Throw(int i, const std::function<bool()>& done) {
        if (!Valid_Sprite(i)) return false;
        const std::vector<char> goal = Cells_Near(sprite[i], 1);
        return Run_Until(done,
                         [&] {
                             if (!Valid_Sprite(ply_id)) return;
                             const object& o = sprite[i];
                             const object& p = sprite[ply_id];
                             const float d =
                                 Node_Distance(Centre_X(p), Centre_Y(p), Centre_X(o), Centre_Y(o));
                             // A wall switch is taken by its picture on the wall above its foot.
                             const bool wall = o.sector_action == obj_kind::OBJ_SWITCH;
                             if (d < 0.35f) Click_Tick(Centre_X(o), wall ? o.z + 5 * o.box_height : Centre_Y(o));
                             else Let_Go();
                             const int step = Step_Toward(goal, 2);
                             float x, y;
                             if (step >= 0 && Cell_Centre(step, x, y)) Steer(x, y);
                             else Steer(Centre_X(o), Centre_Y(o));
                         },
                         3000);
    }

    // The submarine's fight in its pen settled: its guns, silos and target
    // shot away once the fight has begun; its own steps then sink it.
    static void Sink_Submarine() {
        if (title_sequence == 0) return;
        for (int part : {27, 28, 29, 30, 33, 36})
            if (Valid_Sprite(part)) sprite[part].score = 0;
    }

    // ---- Whole steps of the story ----
    // The walk scene (ep, sc) is played, after whatever screens led there.
    static bool Walking_In(int ep, int sc) { return At(ep, sc) && game_mode == game_mode_code::walk; }
    // Into the exit to `level`, then through the screens and gallery stages
    // that follow until the walk scene (ep, sc) is played.
    bool Go(int level, int ep, int sc) {
        return level >= 0 && Walk_Into_Exit(level) && Through_Story([&] { return Walking_In(ep, sc); });
    }
    // Up to the figure of object kind `kind`, then on as Go does.
    bool Go_By(int kind, int ep, int sc) {
        return Use_Kind(kind) && Through_Story([&] { return Walking_In(ep, sc); });
    }
    // A giver asked until mission m is taken on: `ask` reaches the giver's
    // talk (a figure or the headquarters' door), which ends back in (ep, sc).
    bool Taken_On(int m, const std::function<bool()>& ask, int ep, int sc) {
        for (int talks = 0; talks < 4 && main_mission[m] != mission_state::MISSION_ACCEPTED; ++talks)
            if (!ask() || !Through_Story([&] { return Walking_In(ep, sc); })) return false;
        return main_mission[m] == mission_state::MISSION_ACCEPTED && current_main == m;
    }

    // ---- Front screens ----
    // The visible button of one of the kinds, in the order asked; -1 none.
    static int Button(std::initializer_list<int> kinds) {
        for (int kind : kinds)
            for (int i = 0; i < no_sprites; ++i)
                if (sprite[i].type == kind && sprite[i].alpha > 0 && sprite[i].box_width > 0) return i;
        return -1;
    }
    // The tent's Leave button.
    static constexpr int TENT_LEAVE = 13;
    void Click_Sprite_Tick(int i) {
        const object& o = sprite[i];
        Click_Tick(o.w + o.box_width / 2, o.z + o.box_height / 2);
    }

    static std::string Dump() {
        std::ostringstream s;
        s << " at " << Here() << " mode " << game_mode << " Level " << Level << " sprites " << no_sprites;
        if (Valid_Sprite(ply_id))
            s << " hero at " << Centre_X(sprite[ply_id]) << "," << Centre_Y(sprite[ply_id]) << " status "
              << sprite[ply_id].status;
        for (int i = 0; i < no_sprites && i < 60; ++i)
            s << "\n  " << i << ": type " << sprite[i].type << " sector " << sprite[i].sector << " action "
              << sprite[i].sector_action << " alpha " << sprite[i].alpha << " box " << sprite[i].w << ","
              << sprite[i].z << " " << sprite[i].box_width << "x" << sprite[i].box_height;
        return s.str();
    }

    // Clicks at the screen point (x, y) (the camera left out) for `ticks` ticks.
    void Click_Screen(float x, float y, int n) {
        for (int t = 0; t < n && !done; ++t) {
            Click_Tick(x - camX, y - camY);
            Tick();
        }
        Let_Go();
    }
    // Through front screens (talks, pages) until a walk scene is played.
    bool Through_Front(int max_ticks = 20000) {
        int typed = 12;
        return Run_Until([] { return game_mode == game_mode_code::walk; },
                         [&] { StoryWalker_Front_Input(*this, typed); }, max_ticks);
    }
    // Ticks with `act` run before each until `until` holds; false after max ticks.
    bool Run_Until(const std::function<bool()>& until, const std::function<void()>& act, int max_ticks) {
        for (int t = 0; t < max_ticks; ++t) {
            if (!next_scene && until()) {
                Let_Go();
                return true;
            }
            if (!next_scene) act();
            Tick();
            if (done) return false;
        }
        Let_Go();
        return until();
    }
    // Waits in a scene until it is left, without input.
    bool Leave_By_Itself(int max_ticks) {
        const std::string here = Here();
        return Run_Until([&] { return Here() != here; }, [] {}, max_ticks);
    }
    // Clicks the first visible button of the kinds until the scene changes.
    bool Press(std::initializer_list<int> kinds, int max_ticks = 500) {
        const std::string here = Here();
        return Run_Until([&] { return Here() != here; },
                         [&] {
                             const int b = Button(kinds);
                             if (b >= 0) Click_Sprite_Tick(b);
                         },
                         max_ticks);
    }
    // ---- A saved game ----
    // Writes slot 0's profile with the game's own writer: a new game's
    // state, then `progress` (the story as it stands at the point the test
    // starts from). The live story is cleared afterwards, so what the game
    // plays next comes from the file alone.
    static void Save_Story(const std::function<void()>& progress) {
        current_file = -1;
        ASSERT_TRUE(Init_Player());
        std::snprintf(player_name, sizeof player_name, "%s", "rex");
        progress();
        ASSERT_TRUE(SaveLevel("data/save/fragfile0"));
        std::memset(main_mission, 0, sizeof main_mission);
        std::memset(global_objects, 0, sizeof global_objects);
        current_act = 1;
        current_main = 0;
    }
    // From start-up through the title and the menu to the file select, where
    // slot 0 is chosen and its game continued; true once a scene of the story
    // (episode 1 or later) is played. The scenes passed are in the trail.
    bool Continue_Saved(int max_ticks = 20000) {
        return From_Start_Up([] { return episode != 0 && episode != 10; }, 12, max_ticks);
    }
    // From start-up through the front screens until `until` holds; `typed`
    // letters of the hero's name count as typed already (12: all of them).
    bool From_Start_Up(const std::function<bool()>& until, int typed = 0, int max_ticks = 20000) {
        episode = 10;
        scene = 0;
        mode = editor_mode::PLAY_MODE;
        if (!LoadScene(10, 0, true)) return false;
        Loop_Init_Deadlines();
        return Run_Until(until, [&] { StoryWalker_Front_Input(*this, typed); }, max_ticks);
    }
    // The sergeant's gift at the boot camp, the hero's gun from then on: the
    // pistol, two stacks of its rounds, in his hand.
    static void Carry_Sergeants_Pistol() {
        Calculate_Item(0, item_kind::ITEM_PISTOL, -1, -1, -1);
        for (int stack = 0; stack < 2; ++stack) Calculate_Item(120, item_kind::ITEM_PISTOL_AMMO, -1, 0, 0);
        for (int s = 0; s < INV_SLOTS; ++s)
            if (player_inv[s] == item_kind::ITEM_PISTOL_INV) {
                current_weapon = s;
                break;
            }
        global_objects[11] = 1;
    }
    // Leaves the game by the quit key, which keeps the progress in the slot,
    // and continues the slot from the file select with the live story
    // cleared; true once a scene of the story is played again.
    bool Quit_And_Continue() {
        const bool quit = Run_Until([] { return At(1, 53); }, [&] { Key(27, (ticks / 3) % 2 == 0); }, 200);
        Key(27, false);
        if (!quit) return false;
        std::memset(main_mission, 0, sizeof main_mission);
        std::memset(global_objects, 0, sizeof global_objects);
        current_act = 1;
        current_main = 0;
        trail.clear();
        return Continue_Saved();
    }
    // A gallery stage's fight settled: its targets all down, as the shots
    // would leave them, the last boss's health shot away; the hero is not
    // worn down.
    static void Settle_Gallery_Stage() {
        if (!gallery_mode_active || title_sequence == 0) return;
        old_health = PLY_VITALITY;
        if (scene == 98) boss_gallery_health = 0;
        else targets_killed = gallery_count;
    }
    // Through front screens and gallery stages until `until` holds.
    bool Through_Story(const std::function<bool()>& until, int max_ticks = 20000) {
        int typed = 12;
        return Run_Until(until,
                         [&] {
                             Settle_Gallery_Stage();
                             // A stage's only button is its way back out.
                             if (gallery_mode_active) Let_Go();
                             else StoryWalker_Front_Input(*this, typed);
                         },
                         max_ticks);
    }
    // The act's story as the game leaves it, missions before `act` closed.
    static void Story_At_Act(int act) {
        current_act = act;
        global_objects[60] = 1;  // the first night in the tent
        Carry_Sergeants_Pistol();
        const int last_closed = act == 2 ? 6 : act == 3 ? 12 : 16;
        for (int m = 1; m <= last_closed; ++m) main_mission[m] = mission_state::MISSION_CLOSED;
        if (act >= 3) global_objects[32] = 1;  // Betsy taken at act 2's re-entry
    }

    // Through a talk screen: every line skipped, a question accepted.
    bool Answer_Talk(int max_ticks = 3000) {
        using namespace frontend_kind;
        return Press({FE_ACCEPT, FE_SKIP}, max_ticks);
    }
};

// One tick's input on a front screen of the new game's road: the title
// takes a key, the file screen its first folder, the name screen a name,
// talks are answered, pages skipped.
inline void StoryWalker_Front_Input(StoryWalker& w, int& typed) {
    using namespace frontend_kind;
    if (StoryWalker::At(0, 0) || StoryWalker::At(0, 32)) {
        StoryWalker::Key(13, (w.ticks / 4) % 2 == 0);
        return;
    }
    if (StoryWalker::At(0, 5) && typed < 12 && !text_selected) {
        w.Click_Sprite_Tick(StoryWalker::Button({FE_TEXT}));
        return;
    }
    if (StoryWalker::At(0, 5) && typed < 12) {
        w.Let_Go();
        const unsigned name[] = {'R', 'E', 'X'};
        // One press a letter: down for one tick, then up for three.
        const int phase = typed % 4;
        if (phase == 0) StoryWalker::Key(name[typed / 4], true);
        if (phase == 1) StoryWalker::Key(name[typed / 4], false);
        ++typed;
        return;
    }
    int b = StoryWalker::Button({FE_ACCEPT, FE_SKIP, FE_START, FE_CREATE, frontend_kind::FILE});
    // A story page's own button sits in its lower right corner.
    for (int i = 1; b < 0 && i < no_sprites; ++i)
        if (episode == 1 && sprite[i].alpha > 0 && sprite[i].w > 0.3f && sprite[i].z < -0.5f &&
            sprite[i].box_width < 0.6f)
            b = i;
    if (b >= 0) w.Click_Sprite_Tick(b);
}

// A level just loaded, put in walk mode with its fade done and its script's
// first steps run, as a player finds it.
inline void Start_Level_Walk() {
    game_mode = game_mode_code::walk;
    next_scene = false;
    done = false;
    title_sequence = start_sequence = 0;
    title_timer = 0;
    fade = 1.0f;
    lock_player = false;
    for (int k = 0; k < 3; ++k) {
        Clock_Fake_Advance(TICK_MS);
        Run_Scripts(TICK_MS);
    }
}

}  // namespace story_walker
