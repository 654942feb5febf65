// Marked ways that are shut: a walk-in exit the hero walks into while its
// mission, the story's rule for it or its level's script keeps it shut says
// so in his bubble with a sound, once each time he comes up to it. An open
// way takes him out with no word. Played on the generated levels, each set
// up by its own script in the story state that shuts (or opens) the way.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "player/player_calls.h"
#include "scene/scene_files.h"
#include "scripts/scripts.h"
#include "tests/story_walker_fixture.h"
#include "tools/gen/campaign_map.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_scene.h"
#include "world/mission_table.h"

namespace {

using namespace mission_state;
using story_walker::TICK_MS;

constexpr const char* SHUT_LINE = "This_way_is^shut_for_now.";

// What the hero's module asked the bubble to say, passed on to the real bubble.
struct said_line {
    int speaker, message;
};
std::vector<said_line> said;
int Record_Line(int index, int message) {
    said.push_back({index, message});
    return player_wired.display_message(index, message);
}

// The story as a case sets it: the act, the mission in hand and its state
// (those before it closed), and story flags set.
struct story {
    int act, mission, state;
    std::vector<int> flags;
};

struct way_case {
    std::string what;
    int ep, sc;
    int level;  // the exit's level, or -1: found by index
    int index;  // the exit's sprite when its level is not fixed (a script closes it)
    story at;
    bool open;
};

int Act_Of(int mission) { return mission >= 14 ? 3 : mission >= 8 ? 2 : 1; }

// A state of the mission outside `states`, where there is one that keeps
// the mission's own gate open (any state but not offered); else not offered.
int State_Outside(unsigned states) {
    for (int s : {MISSION_DONE, MISSION_CLOSED, MISSION_ACCEPTED, MISSION_NOT_OFFERED})
        if (!(states & (1u << s))) return s;
    return MISSION_NOT_OFFERED;
}
int State_Inside(unsigned states) {
    for (int s : {MISSION_ACCEPTED, MISSION_DONE, MISSION_CLOSED})
        if (states & (1u << s)) return s;
    return MISSION_NOT_OFFERED;
}
std::vector<int> Flags(int first, int last) {
    std::vector<int> f;
    for (int k = first; k >= 0 && k <= last; ++k) f.push_back(k);
    return f;
}

// Every gated walk-in exit, shut and open: the story's rules for ways
// (Story_Gates), the map's mission gates (campaign::WAYS), and the ways the
// levels' scripts close or hold.
std::vector<way_case> Cases() {
    std::vector<way_case> out;
    int n = 0;
    const story_gate* gates = Story_Gates(&n);
    for (int k = 0; k < n; ++k) {
        const story_gate& g = gates[k];
        if (g.kind != GATE_EXIT) continue;
        const std::string name = std::to_string(g.episode) + "/" + std::to_string(g.scene) + " " +
                                 Code_Name(level_id::table, g.way) + " (" + g.why + ")";
        const int act = Act_Of(g.mission);
        const std::vector<int> all = Flags(g.first_flag, g.last_flag);
        out.push_back({name + " outside its stretch", g.episode, g.scene, g.way, -1,
                       {act, g.mission, State_Outside(g.states), all}, false});
        // Its stages not all done: in its mission's stretch, the last flag missing.
        if (!all.empty()) {
            std::vector<int> short_one(all.begin(), all.end() - 1);
            out.push_back({name + " before its last stage", g.episode, g.scene, g.way, -1,
                           {act, g.mission, State_Inside(g.states), short_one}, false});
        }
        out.push_back({name + " in its stretch", g.episode, g.scene, g.way, -1,
                       {act, g.mission, State_Inside(g.states), all}, true});
    }
    for (const campaign::way& w : campaign::WAYS) {
        if (w.kind != campaign::WAY_EXIT || w.gate <= 0) continue;
        out.push_back({std::to_string(w.episode) + "/" + std::to_string(w.scene) + " " +
                           Code_Name(level_id::table, w.code) + " before its mission " + std::to_string(w.gate),
                       w.episode, w.scene, w.code, -1, {Act_Of(w.gate), w.gate, MISSION_NOT_OFFERED, {}}, false});
    }
    using namespace level_id;
    const std::vector<way_case> scripted = {
        {"the roadway's road to the fortress in mission 11", 2, 4, LVL_FORTRESS, -1, {2, 11, MISSION_ACCEPTED, {}}, true},
        {"the roadway's road to the farms in act 2", 2, 4, LVL_FARMS, -1, {2, 10, MISSION_ACCEPTED, {}}, false},
        {"the roadway's road to the farms in act 3", 2, 4, LVL_FARMS, -1, {3, 14, MISSION_ACCEPTED, {}}, true},
        {"the camp's road to the boot camp before training", 2, 0, -1, 70, {1, 1, MISSION_NOT_OFFERED, {}}, false},
        {"the camp's road to the boot camp in training", 2, 0, -1, 70, {1, 1, MISSION_ACCEPTED, {}}, true},
        {"the camp's road to the beach before training ends", 2, 0, -1, 73, {1, 1, MISSION_ACCEPTED, {}}, false},
        {"the camp's road to the beach after training", 2, 0, -1, 73, {1, 2, MISSION_ACCEPTED, {}}, true},
        {"the stage's way back to the theatre before its show", 3, 55, -1, 1, {2, 9, MISSION_ACCEPTED, {}}, false},
        {"the stage's way back to the theatre after it", 3, 55, -1, 1, {2, 9, MISSION_ACCEPTED, {5}}, true},
        {"the vaults' way to the dungeon before the lever", 3, 27, LVL_DUNGEON, -1, {3, 16, MISSION_ACCEPTED, {}}, false},
        {"the vaults' way to the dungeon after the lever", 3, 27, LVL_DUNGEON, -1, {3, 16, MISSION_ACCEPTED, {35}}, true},
    };
    out.insert(out.end(), scripted.begin(), scripted.end());
    return out;
}

struct ShutWays : story_walker::StoryWalker {
    player_services saved = player_calls;
    void SetUp() override {
        StoryWalker::SetUp();
        if (IsSkipped()) return;
        player_calls.display_message = Record_Line;
    }
    void TearDown() override {
        player_calls = saved;
        StoryWalker::TearDown();
    }

    // The level as its script sets it up with the story at `s`.
    void Set_Up(int ep, int sc, const story& s) {
        test_support::Reset_Game_State();
        Remove_Temps(0);
        current_act = s.act;
        for (int m = 1; m < s.mission; ++m) main_mission[m] = MISSION_CLOSED;
        main_mission[s.mission] = s.state;
        current_main = s.mission;
        for (int f : s.flags) global_objects[f] = 1;
        current_spawn = -1;
        player_health = PLY_VITALITY;
        episode = ep;
        scene = sc;
        mode = editor_mode::PLAY_MODE;
        next_scene = false;
        ASSERT_TRUE(LoadScene(ep, sc, true)) << ep << "/" << sc;
        Loop_Init_Deadlines();
        story_walker::Start_Level_Walk();
        ASSERT_FALSE(next_scene) << "the level's script leaves it";
        ASSERT_TRUE(Valid_Sprite(ply_id));
        said.clear();
        switch_n_sfx = false;
        counter[4].word[0] = 0;
    }
    static int Exit_Of(const way_case& c) {
        if (c.level < 0) return Valid_Sprite(c.index) && sprite[c.index].type == object_kind::TRI ? c.index : -1;
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::TRI && sprite[i].sector == c.level) return i;
        return -1;
    }
    // The chevrons painted on the exit's place, shown.
    static bool Marked(const object& e) {
        const float x = Centre_X(e), y = Centre_Y(e);
        for (int i = 0; i < no_sprites; ++i) {
            const object& m = sprite[i];
            if (m.type == object_kind::OBJ && m.id == SLOT_PROPS && m.anim >= prop::WAYMARK &&
                m.anim < prop::WAYMARK + 4 && m.alpha > 0 && !m.mouseover && !m.turn_off && x > m.x &&
                x < m.x + m.width && y > m.y && y < m.y + m.height)
                return true;
        }
        return false;
    }
    static bool Stands_In_Exit(const object& u, const object& t) {
        const float x = Centre_X(u), y = Centre_Y(u);
        return t.w < x && x < t.w + t.box_width && t.z < y && y < t.z + t.box_height;
    }
    static void Put_Hero(float x, float y) {
        object& h = sprite[ply_id];
        const float dx = x - Centre_X(h), dy = y - Centre_Y(h);
        h.w += dx, h.z += dy, h.x += dx, h.y += dy;
        h.status = unit_status::STATUS_IDLE;
        h.grab_switch = true;
    }
    // One pass of the trigger test for the hero: what he was told, and
    // whether the sound was asked for.
    static int Step_Count(bool& sound) {
        const size_t before = said.size();
        switch_n_sfx = false;
        Test_sprite_to_trigger(ply_id);
        sound = switch_n_sfx;
        switch_n_sfx = false;
        return (int)(said.size() - before);
    }
};

TEST_F(ShutWays, EachShutWaySaysSoOncePerApproachAndAnOpenWayTakesTheHero) {
    for (const way_case& c : Cases()) {
        SCOPED_TRACE(c.what);
        Set_Up(c.ep, c.sc, c.at);
        if (HasFatalFailure()) return;
        const int e = Exit_Of(c);
        ASSERT_GE(e, 0) << "no such exit in " << c.ep << "/" << c.sc;
        const object exit = sprite[e];
        EXPECT_TRUE(Marked(exit)) << "a way with no mark";
        EXPECT_EQ(Way_Shut(exit), !c.open);
        bool sound = false;
        Put_Hero(Centre_X(exit), Centre_Y(exit));
        const int first = Step_Count(sound);
        if (c.open) {
            EXPECT_TRUE(next_scene) << "the open way does not take the hero";
            EXPECT_EQ(first, 0) << "an open way speaks";
            EXPECT_FALSE(sound);
            continue;
        }
        EXPECT_FALSE(next_scene) << "the shut way takes the hero to " << episode << "/" << scene;
        ASSERT_EQ(first, 1) << "walked into, the shut way says nothing";
        EXPECT_EQ(said.back().speaker, ply_id);
        EXPECT_EQ(said.back().message, message_id::MSG_WAY_SHUT);
        EXPECT_STREQ(counter[4].word, SHUT_LINE);
        EXPECT_TRUE(sound);
        // Standing on in the box, and moving about inside it: no more.
        for (float f : {0.0f, 0.3f, -0.3f}) {
            Put_Hero(Centre_X(exit) + f * exit.box_width, Centre_Y(exit) + f * exit.box_height);
            EXPECT_EQ(Step_Count(sound), 0) << "said again while standing in it";
            EXPECT_FALSE(sound);
        }
        // Out of the box: nothing; back in: said once more.
        Put_Hero(exit.w - 0.2f, Centre_Y(exit));
        EXPECT_EQ(Step_Count(sound), 0);
        EXPECT_FALSE(sound);
        Put_Hero(Centre_X(exit), Centre_Y(exit));
        EXPECT_EQ(Step_Count(sound), 1) << "not said when the hero comes back";
        EXPECT_TRUE(sound);
        EXPECT_FALSE(next_scene);
    }
}

// In play, on his keys: the new soldier walks into the camp's road to the
// boot camp before he is given his training. He is told once as he steps
// in, not again while he stands there, nothing as he walks off, and once
// more as he comes back.
TEST_F(ShutWays, WalkingInOnTheKeysTellsOnceEachApproach) {
    Set_Up(2, 0, {1, 1, MISSION_NOT_OFFERED, {}});
    if (HasFatalFailure()) return;
    ASSERT_EQ(CONTROL_SCHEME, control_scheme::SCHEME_KEYBOARD);
    const int e = 70;
    ASSERT_TRUE(Valid_Sprite(e) && sprite[e].type == object_kind::TRI && Way_Shut(sprite[e]));
    const std::vector<char> box = Cells_In_Box(sprite[e]);
    // A place eight steps off the way, walked from over free ground.
    std::vector<int> steps(MAP_MAX_TILES, -1);
    std::deque<int> todo;
    for (int cell = 0; cell < MAP_MAX_TILES; ++cell)
        if (box[(size_t)cell]) steps[(size_t)cell] = 0, todo.push_back(cell);
    int start = -1;
    while (!todo.empty() && start < 0) {
        const int cell = todo.front();
        todo.pop_front();
        for (int k = 0; k < 4; ++k) {
            const int n = Cell_Index(cell % MAP_WIDTH + (k == 0) - (k == 1), cell / MAP_WIDTH + (k == 2) - (k == 3));
            if (n < 0 || steps[(size_t)n] >= 0 || !Walkable(n)) continue;
            steps[(size_t)n] = steps[(size_t)cell] + 1;
            if (steps[(size_t)n] == 8) start = n;
            todo.push_back(n);
        }
    }
    ASSERT_GE(start, 0) << "no free ground by the way";
    float sx, sy;
    ASSERT_TRUE(Cell_Centre(start, sx, sy));
    Put_Hero(sx, sy);
    std::vector<char> back(MAP_MAX_TILES, 0);
    back[(size_t)start] = 1;

    auto in_box = [&] { return Valid_Sprite(ply_id) && Stands_In_Exit(sprite[ply_id], sprite[e]); };
    auto walk_to = [&](const std::vector<char>& goal) {
        const int step = Step_Toward(goal, 2, e);
        float x, y;
        if (step >= 0 && Cell_Centre(step, x, y)) Steer(x, y);
        else Release_Walk_Keys();
    };
    auto told = [] {
        int n = 0;
        for (const said_line& l : said) n += l.speaker == ply_id && l.message == message_id::MSG_WAY_SHUT;
        return n;
    };
    for (int approach = 1; approach <= 2; ++approach) {
        SCOPED_TRACE("approach " + std::to_string(approach));
        ASSERT_TRUE(Run_Until(in_box, [&] { walk_to(box); }, 1500)) << "never reached the way";
        // The trigger test comes before the step that took him in: he is told on the next.
        for (int t = 0; t < 60; ++t) {
            Steer(Centre_X(sprite[e]), Centre_Y(sprite[e]));
            Tick();
            if (t == 0) {
                EXPECT_EQ(told(), approach) << "stepping in";
            }
        }
        EXPECT_TRUE(At(2, 0)) << "the shut way took the hero to " << Here();
        Release_Walk_Keys();
        EXPECT_TRUE(in_box()) << "the hero did not stay in the box";
        EXPECT_EQ(told(), approach) << "said again while standing in the way";
        ASSERT_TRUE(Run_Until([&] { return Unit_Cell(ply_id) == start; }, [&] { walk_to(back); }, 1500))
            << "never walked off";
        Release_Walk_Keys();
        EXPECT_EQ(told(), approach) << "said while walking off";
    }
    EXPECT_TRUE(At(2, 0));
}

}  // namespace
