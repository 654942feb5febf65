// A newcomer's first level and the doorways a hero walks through by the keys,
// played through the game's own input on the fake clock:
// - a newcomer takes the pistol from the box beside him on the roadway and
//   walks the road north and back for three minutes of game time, shooting at
//   whatever has him as its target, stepping behind cover the level offers
//   near him, taking rounds from the pistol's boxes and picking up what a
//   fight leaves; nothing sets his health. He lives in at least 4 of 5 seeds;
// - after he falls there and comes back from the camp, the roadway's garrison
//   stands at its posts again instead of waiting massed where it caught him;
// - a hero walking by the keys at offsets across the camp's headquarters
//   and pub doors and the beach's corridors gets through each of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/ai_local.h"
#include "game/game_local.h"
#include "render/render_local.h"
#include "scene/scene_files.h"
#include "scripts/scripts.h"
#include "tests/test_played_tree.h"

namespace newcomer_play {

// The window the pointer moves over, and one pass of the played loop.
constexpr int WINDOW_W = 256, WINDOW_H = 192;
constexpr int TICK_MS = 10;

// The roadway: the road's middle column, where the newcomer turns back north
// (short of the village's exit) and south (short of the camp's).
constexpr int ROAD_COL = 74, NORTH_TURN_ROW = 136, SOUTH_TURN_ROW = 12;

float Mid_X(const object& o) { return o.w + o.box_width / 2; }
float Mid_Y(const object& o) { return o.z + o.box_height / 2; }
int Row_Of(const object& o) { return (int)((Mid_Y(o) + map_startY) * 10); }
int Col_Of(const object& o) { return (int)((Mid_X(o) + map_startX) * 10); }

// The pointer at the window's pixel over world point (x, y), held to the
// window; false when the point lies off the screen.
bool Point_At(float x, float y) {
    if (zoom_factor == 0 || sc_ratio == 0) return false;
    auto held = [](int v, int hi) { return v < 0 ? 0 : v >= hi ? hi - 1 : v; };
    const int px = (int)(((x + camX) / zoom_factor + 1) * WINDOW_W / 2.0f);
    const int py = (int)((1 - (y + camY) / (zoom_factor * sc_ratio)) * WINDOW_H / 2.0f);
    WndProc(WM_MOUSEMOVE, 0, Make_LParam(held(px, WINDOW_W), held(py, WINDOW_H)));
    return px == held(px, WINDOW_W) && py == held(py, WINDOW_H);
}

void Hold_Keys(bool north, bool south, bool west, bool east) {
    keys[int{'W'}] = north;
    keys[int{'S'}] = south;
    keys[int{'A'}] = west;
    keys[int{'D'}] = east;
}

bool Is_Enemy(int i) {
    const object& u = sprite[i];
    return i != ply_id && i != p1_buddy && u.type == object_kind::UNT && u.linked_sprite != sprite[ply_id].linked_sprite &&
           u.sector_action != ai_type::AI_BUDDY;
}

// The visible list the drawing pass would build, then one pass of the phases
// that play: keys and pointer, the unit update, the main tick.
void Play_Tick() {
    new_no_sprites = 0;
    View_Cone(true);
    View_Cone(false);
    test_support::Play_Pass(TICK_MS, test_support::hero_health::as_fought);
}

struct Newcomer {
    int heading = 1;  // 1 north, -1 south
    int target = -1;
    int cover_cell = -1, cover_until = 0;
    int click_phase = 0;
    // What he went for and gave up on (a sprite, or 750 + an effect).
    std::vector<int> given_up;
    int goal = -1, goal_since = 0;
    float goal_best = 99;
    // What the play showed: the furthest row reached, turns at either end,
    // the moves to cover.
    int north_row = 0, turns_north = 0, turns_south = 0, covers = 0;

    // Clicks as a player does: the button down for a moment, again and again.
    void Click() {
        click_phase = (click_phase + TICK_MS) % 200;
        WndProc(click_phase < 60 ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, 0);
    }
    void Walk_To(float x, float y) const {
        const object& p = sprite[ply_id];
        const float dx = x - Mid_X(p), dy = y - Mid_Y(p);
        Hold_Keys(dy > 0.03f, dy < -0.03f, dx < -0.03f, dx > 0.03f);
    }
    bool Given_Up(int id) const {
        for (int g : given_up)
            if (g == id) return true;
        return false;
    }
    // Walks up to (x, y), then clicks where the pointer is; a goal he comes
    // no nearer to for 3 s he leaves.
    void Take_At(int id, float x, float y, float reach, int now) {
        const object& p = sprite[ply_id];
        const float d = Node_Distance1(Mid_X(p), Mid_Y(p), x, y);
        if (id != goal) goal = id, goal_since = now, goal_best = d;
        if (d < goal_best - 0.02f) goal_best = d, goal_since = now;
        if (now - goal_since > 3000) {
            given_up.push_back(id);
            goal = -1;
            return;
        }
        if (d > reach) {
            Walk_To(x, y);
            if (mouseleft) WndProc(WM_LBUTTONUP, 0, 0);
            return;
        }
        Hold_Keys(false, false, false, false);
        Click();
    }
    // The nearest enemy that has him as its target.
    static int Shooter() {
        const object& p = sprite[ply_id];
        int best = -1;
        float best_d = 1e9f;
        for (int i = 0; i < no_sprites; ++i) {
            const object& u = sprite[i];
            if (!Is_Enemy(i) || u.score <= 0 || u.turn_off || u.fire_target != ply_id) continue;
            const float d = Node_Distance1(Mid_X(p), Mid_Y(p), Mid_X(u), Mid_Y(u));
            if (d < best_d) best_d = d, best = i;
        }
        return best;
    }
    // A free cell within a few steps whose neighbour toward (tx, ty) is an obstacle.
    static int Cover_Toward(float tx, float ty) {
        const object& p = sprite[ply_id];
        const int hc = Col_Of(p), hr = Row_Of(p);
        int best = -1;
        float best_d = 0.45f;
        for (int dr = -4; dr <= 4; ++dr)
            for (int dc = -4; dc <= 4; ++dc) {
                const int c = hc + dc, r = hr + dr, cell = Cell_Index(c, r);
                if (cell < 0 || map_col[cell] != cell_code::CELL_FREE) continue;
                const float cx = Cell_Centre_X(c), cy = Cell_Centre_Y(r), a = std::atan2(ty - cy, tx - cx);
                const int shield = Cell_Index(c + (int)std::lround(std::cos(a)), r + (int)std::lround(std::sin(a)));
                if (shield < 0 || map_col[shield] != cell_code::CELL_OBSTACLE) continue;
                const float d = Node_Distance1(Mid_X(p), Mid_Y(p), cx, cy);
                if (d < best_d) best_d = d, best = cell;
            }
        return best;
    }
    static int Rounds() {
        int n = current_weapon >= 0 ? player_inv_value2[current_weapon] : 0;
        for (int k = 0; k < INV_SLOTS; ++k)
            if (player_inv[k] == item_kind::ITEM_PISTOL_AMMO) n += player_inv_value[k];
        return n;
    }
    // A pistol's box within a unit while his pouch is not full.
    int Box_Near() const {
        if (Rounds() >= 24) return -1;
        const object& p = sprite[ply_id];
        for (int i = 0; i < no_sprites; ++i) {
            const object& b = sprite[i];
            if (b.type != object_kind::OBJ || b.sector_action != obj_kind::OBJ_PISTOL || b.mouseover || Given_Up(i))
                continue;
            if (Node_Distance1(Mid_X(p), Mid_Y(p), Mid_X(b), Mid_Y(b)) < 1.0f) return i;
        }
        return -1;
    }
    // Something lying within a few steps.
    int Loot_Near() const {
        const object& p = sprite[ply_id];
        for (int i = 0; i < no_fx; ++i) {
            const object& it = Fx[i];
            if (it.type != fx_type::FX_ITEM || it.turn_off || it.mouseover || Given_Up(750 + i)) continue;
            if (Node_Distance1(Mid_X(p), Mid_Y(p), it.x + 0.05f, it.y + 0.05f) < 0.8f) return i;
        }
        return -1;
    }

    void Step(int now) {
        const object& p = sprite[ply_id];
        const int row = Row_Of(p);
        if (row > north_row) north_row = row;
        const int t = Shooter();
        if (t != target) {
            target = t;
            cover_cell = t >= 0 ? Cover_Toward(Mid_X(sprite[t]), Mid_Y(sprite[t])) : -1;
            cover_until = now + 1500;
            covers += cover_cell >= 0;
        }
        if (target >= 0) {
            // Fires at him, stepping behind the cover at hand meanwhile; one
            // off the screen or under a panel he points toward (the view
            // leans that way) but does not click at.
            const object& u = sprite[target];
            const bool seen = Point_At(u.x + u.width / 2, u.y + u.height / 2) && hud_corner && !on_hud_buttons;
            float cx, cy;
            const bool to_cover = cover_cell >= 0 && now < cover_until && Cell_Centre(cover_cell, cx, cy) &&
                                  Node_Distance1(Mid_X(p), Mid_Y(p), cx, cy) > 0.04f;
            if (to_cover) Walk_To(cx, cy);
            else Hold_Keys(false, false, false, false);
            if (seen) Click();
            else if (mouseleft) WndProc(WM_LBUTTONUP, 0, 0);
            return;
        }
        const int box = Box_Near();
        if (box >= 0) {
            const object& b = sprite[box];
            Point_At(b.x + b.width / 2, b.y + b.height / 2);
            Take_At(box, Mid_X(b), Mid_Y(b) - 0.1f, 0.12f, now);
            return;
        }
        const int item = Loot_Near();
        if (item >= 0) {
            const object& it = Fx[item];
            Point_At(it.x + 0.05f, it.y + 0.05f);
            Take_At(750 + item, it.x + 0.05f, it.y + 0.05f, 0.15f, now);
            return;
        }
        if (mouseleft) WndProc(WM_LBUTTONUP, 0, 0);
        if (heading > 0 && row >= NORTH_TURN_ROW) heading = -1, ++turns_north;
        if (heading < 0 && row <= SOUTH_TURN_ROW) heading = 1, ++turns_south;
        const float x = Mid_X(p), road = Cell_Centre_X(ROAD_COL);
        Hold_Keys(heading > 0, heading < 0, x > road + 0.08f, x < road - 0.08f);
        Point_At(x, Mid_Y(p) + 0.4f * heading);
    }
};

// The roadway entered from the camp in a new game on Normal, with the keyboard
// scheme a new player is offered first.
struct Roadway_Newcomer : scene_fixture::Played_Level_Test {
    Roadway_Newcomer() : Played_Level_Test("scene/episode2/scene4.dat", "newcomer", 1) {}
    unsigned game_seed = 1;
    void Before_Load() override {
        Played_Level_Test::Before_Load();
        Init_Player();
        New_Game_Story();
        Game_Srand(game_seed);
        mode = editor_mode::PLAY_MODE;
        CONTROL_SCHEME = control_scheme::SCHEME_KEYBOARD;
        current_difficulty = 1;
        hours = 12;
        current_spawn = 0;  // where the camp's road arrives
        WndProc(WM_SIZE, 0, Make_LParam(WINDOW_W, WINDOW_H));
    }
    // A fresh game on the roadway for this seed.
    void Enter(unsigned seed) {
        test_support::Reset_Game_State();
        Remove_Temps(0);
        game_seed = seed;
        Load(2, 4);
        Start_Play();
    }
    // The pistol from the box beside him; false when it is not in his hands.
    static bool Take_The_Pistol(int& now) {
        const object& box = sprite[37];
        Newcomer n;
        for (int until = now + 5000; now < until && current_weapon < 0; now += TICK_MS) {
            Point_At(box.x + box.width / 2, box.y + box.height / 2);
            n.Click();
            Play_Tick();
        }
        WndProc(WM_LBUTTONUP, 0, 0);
        return current_weapon >= 0 && player_inv[current_weapon] == item_kind::ITEM_PISTOL_INV;
    }
};

TEST_F(Roadway_Newcomer, ANewcomerWalkingTheRoadLivesThreeMinutesInFourSeedsOfFive) {
    constexpr int LIFE_MS = 180000;
    int lived = 0;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        Enter(seed);
        if (HasFatalFailure()) return;
        int now = 0;
        ASSERT_TRUE(Take_The_Pistol(now));
        ASSERT_EQ(sprite[ply_id].score, PLY_VITALITY);
        Newcomer n;
        for (; now < LIFE_MS && !ply_dead && !next_scene; now += TICK_MS) {
            n.Step(now);
            Play_Tick();
        }
        const bool alive = !ply_dead && !next_scene;
        lived += alive;
        std::printf("seed %u: %s after %d ms, health %d, %d kills, north to row %d, %d turns north, %d to cover\n", seed,
                    alive ? "lived" : ply_dead ? "fell" : "left the level", now, sprite[ply_id].score, player_kill_count,
                    n.north_row, n.turns_north, n.covers);
        if (!alive) continue;
        // He walked the road: over the bridge to its north end and back.
        EXPECT_GE(n.turns_north, 1);
        EXPECT_GE(n.turns_south, 1);
    }
    EXPECT_GE(lived, 4);
}

// Where each enemy of the loaded level stands and how he is.
struct post {
    int unit;
    float x, y;
    int health;
};
std::vector<post> Posts() {
    std::vector<post> out;
    for (int i = 0; i < no_sprites; ++i)
        if (Is_Enemy(i) && sprite[i].score > 0) out.push_back({i, Mid_X(sprite[i]), Mid_Y(sprite[i]), sprite[i].score});
    return out;
}

TEST_F(Roadway_Newcomer, AfterHeFallsThereAndComesBackTheGarrisonStandsAtItsPosts) {
    Enter(1);
    const std::vector<post> posts = Posts();
    ASSERT_GE(posts.size(), 10u);
    // Unarmed, he walks north until he is fired on and stands there; the
    // first fight's riflemen close in and shoot him down.
    int now = 0;
    for (; now < 120000 && !ply_dead; now += TICK_MS) {
        Hold_Keys(Newcomer::Shooter() < 0, false, false, false);
        Play_Tick();
    }
    Hold_Keys(false, false, false, false);
    ASSERT_TRUE(ply_dead);
    int moved = 0;
    for (const post& p : posts) moved += Node_Distance1(p.x, p.y, Mid_X(sprite[p.unit]), Mid_Y(sprite[p.unit])) > 0.3f;
    ASSERT_GE(moved, 2) << "the garrison stayed at its posts: no fight to come back to";

    // The game's own way on: the death screen, then the tent in the camp.
    for (int t = 0; t < 30000 && old_episode != 1; t += TICK_MS) Play_Tick();
    ASSERT_EQ(old_episode, 1);
    ASSERT_EQ(old_scene, 25);
    // Out through the camp and up its road onto the roadway, as the camp's
    // exits ask for them.
    for (const int to : {0, 4}) {
        episode = 2, scene = to, current_spawn = to == 0 ? -1 : 0;
        ASSERT_TRUE(LoadScene(2, to, true)) << to;
        ASSERT_EQ(game_mode, game_mode_code::walk) << to;
    }
    Start_Play();
    Play_Tick();

    const object& hero = sprite[ply_id];
    EXPECT_NEAR(Mid_X(hero), points[0].x, 0.05f);
    EXPECT_NEAR(Mid_Y(hero), points[0].y, 0.05f);
    EXPECT_EQ(hero.score, PLY_VITALITY);
    for (const post& p : posts) {
        const object& u = sprite[p.unit];
        SCOPED_TRACE(p.unit);
        EXPECT_NEAR(Mid_X(u), p.x, 0.05f);
        EXPECT_NEAR(Mid_Y(u), p.y, 0.05f);
        EXPECT_EQ(u.score, p.health);
        EXPECT_EQ(u.fire_target, -1);
    }
}

// The level kept as the hero left it, for a death there: the roadway's is
// dropped, another level's (the village) stays.
TEST_F(Roadway_Newcomer, OnlyTheRoadwayIsFoundAfreshAfterADeathThere) {
    const struct {
        int episode, scene;
        bool kept;
    } cases[] = {{2, 4, false}, {2, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        test_support::Reset_Game_State();
        Remove_Temps(0);
        Load(c.episode, c.scene);
        ply_dead = true;
        c_fade_out = 0;
        next_scene = true;
        Scene_Change(5);
        ASSERT_EQ(old_episode, 0) << "the death screen";
        char path[64];
        std::snprintf(path, sizeof path, "scene/episode%i/scene%i.tmp", c.episode, c.scene);
        EXPECT_EQ(HasTemp(path), c.kept);
    }
}

// ---- Doorways for the keys -----------------------------------------------------------

// A doorway walked through by one key from a cell before it: through once
// the hero's cell is past `pass` (a column going east or west, a row going
// north or south).
struct doorway {
    const char* name;
    int episode, scene;
    int col, row;
    char key;
    int pass;
};

struct Doorways : scene_fixture::Played_Level_Test {
    Doorways() : Played_Level_Test("scene/episode3/scene3.dat", "doorways", 3) {}
    void Before_Load() override {
        Played_Level_Test::Before_Load();
        mode = editor_mode::PLAY_MODE;
        CONTROL_SCHEME = control_scheme::SCHEME_KEYBOARD;
    }
    // The hero's box centre put at (x, y), his old cell freed and the new one held.
    static void Put_Hero(float x, float y) {
        object& p = sprite[ply_id];
        const int from = Unit_Cell(ply_id);
        if (from >= 0 && map_col[from] == cell_code::CELL_OCCUPIED) map_col[from] = cell_code::CELL_FREE;
        const float dx = x - Mid_X(p), dy = y - Mid_Y(p);
        p.x += dx, p.w += dx, p.y += dy, p.z += dy;
        p.moving = false;
        p.status = unit_status::STATUS_IDLE;
        keys_diffX = keys_diffY = ply_accel = 0;
    }
    static bool Past(const doorway& d) {
        const object& p = sprite[ply_id];
        switch (d.key) {
            case 'D': return Col_Of(p) >= d.pass;
            case 'A': return Col_Of(p) <= d.pass;
            case 'W': return Row_Of(p) >= d.pass;
            default: return Row_Of(p) <= d.pass;
        }
    }
};

TEST_F(Doorways, AHeroWalkingByTheKeysGoesThroughFromOffsetsAcrossTheWay) {
    const doorway cases[] = {
        {"the headquarters' door, going in", 2, 0, 90, 95, 'D', 98},
        {"the headquarters' door, coming out", 2, 0, 100, 95, 'A', 94},
        {"the pub's door, going in", 2, 0, 57, 95, 'A', 50},
        {"the beach's corridor, going east", 3, 3, 49, 38, 'D', 64},
        {"the beach's corridor, going west", 3, 3, 67, 38, 'A', 52},
        {"the beach's corridor, going north", 3, 3, 107, 43, 'W', 59},
        {"the beach's corridor, going south", 3, 3, 107, 61, 'S', 45},
    };
    // Offsets across the way: the hero's figure (0.275 wide) roughly before it.
    const float offsets[] = {-0.2f, -0.15f, -0.1f, -0.05f, 0.0f, 0.05f, 0.1f, 0.15f, 0.2f};
    int loaded_episode = -1, loaded_scene = -1;
    for (const doorway& d : cases) {
        if (d.episode != loaded_episode || d.scene != loaded_scene) {
            test_support::Reset_Game_State();
            Remove_Temps(0);
            Load(d.episode, d.scene);
            Start_Play();
            loaded_episode = d.episode, loaded_scene = d.scene;
            // Nobody fights here: the way is what is tried.
            for (int i = 0; i < no_sprites; ++i)
                if (Is_Enemy(i)) sprite[i].sector_action = ai_type::AI_NONE;
        }
        const bool across_rows = d.key == 'D' || d.key == 'A';
        for (float off : offsets) {
            SCOPED_TRACE(std::string(d.name) + " at offset " + std::to_string(off));
            Put_Hero(Cell_Centre_X(d.col) + (across_rows ? 0 : off), Cell_Centre_Y(d.row) + (across_rows ? off : 0));
            keys[(int)d.key] = true;
            int ms = 0;
            for (; ms < 5000 && !Past(d) && !next_scene; ms += TICK_MS)
                test_support::Play_Pass(TICK_MS, test_support::hero_health::undying);
            keys[(int)d.key] = false;
            for (int k = 0; k < 100; ++k) test_support::Play_Pass(TICK_MS, test_support::hero_health::undying);
            ASSERT_FALSE(next_scene) << "walked into an exit";
            EXPECT_TRUE(Past(d)) << "stopped at column " << Col_Of(sprite[ply_id]) << ", row " << Row_Of(sprite[ply_id]);
        }
    }
}

}  // namespace newcomer_play
