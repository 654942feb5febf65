// The campaign as a player meets it in the generated tree: the map's ways are
// placed where a walk reaches them and lead where the game's tables say,
// every arrival point a destination names is a marked place on free ground
// from which the level's exits are walked to, and the scenes reached from a
// new game through exits, walk-up objects, buttons, talk finishes, the
// tunnel board and the story scenes' own next scenes.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "camp/camp.h"
#include "camp/gallery_local.h"
#include "game/game.h"
#include "hud/dialogue_local.h"
#include "hud/hud.h"
#include "player/control_local.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "scripts/story_local.h"
#include "tests/test_generated_data.h"
#include "tests/test_played_tree.h"
#include "tools/gen/campaign_map.h"
#include "tools/gen/gen_story_table.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

using scene_id = std::pair<int, int>;

struct destination {
    int episode, scene, spawn;
    std::string from;
};

bool In_Tree(int ep, int sc) {
    const std::string base = generated::Scene_Base({ep, sc});
    return generated::Exists(base + ".dat") && generated::Exists(base + ".txd");
}

std::vector<scene_id> Tree_Scenes() {
    std::vector<scene_id> out;
    for (int ep : {0, 1, 2, 3, 4, 10})
        for (int sc = 0; sc < 200; ++sc)
            if (In_Tree(ep, sc)) out.push_back({ep, sc});
    return out;
}

const int CAMPS[] = {0, 3, 10, 11};

// Every story state the destinations turn on: the act, every mission in one
// state, the flags that gate exits and finishes, the choice on a talk screen.
template <class F>
void For_States(F each) {
    for (int act = 1; act <= 4; ++act)
        for (int set = 0; set <= 1; ++set)
            for (int m = 0; m <= 3; ++m)
                for (int main : {0, 3, 8, 9})
                    for (int choice = 0; choice <= 2; ++choice)
                        for (int intro = 0; intro <= 1; ++intro) {
                            current_act = act;
                            std::memset(global_objects, 0, sizeof global_objects);
                            for (int f : {1, 4, 5, 20, 32, 44, 88, 95, 97, 99}) global_objects[f] = (char)set;
                            for (int& s : main_mission) s = m;
                            current_main = main;
                            decision = choice;
                            shop_intro_type = skip_level_tune = skip_level_shop = intro;
                            played_crate_cutscene = set != 0;
                            each();
                        }
}

// A scene's way onward that scripts ask for by number (the boss's end, the
// new game's intro): the few the tables above do not hold.
struct scripted {
    scene_id from, to;
    const char* why;
};
const scripted SCRIPTED[] = {
    {{10, 0}, {0, 0}, "start-up ends on the title"},
    {{0, 0}, {0, 1}, "title: any key"},
    {{0, 0}, {0, 32}, "title: second page"},
    {{0, 5}, {1, 102}, "name entered: the intro"},
    {{3, 20}, {1, 44}, "the submarine sunk"},
    {{1, 25}, {2, 0}, "the tent's page back to camp"},
};

struct Campaign : scene_fixture::Played_Level_Test {
    Campaign() : Played_Level_Test("scene/episode3/scene1.dat", "campaign", 34) {}
    void Loaded() override {}

    // The scene files' own records, without playing the scene.
    static bool Records(scene_id id) {
        test_support::Silent_Boxes quiet;
        const std::string base = generated::Scene_Base({id.first, id.second});
        return Load_Scene_Sprites((base + ".dat").c_str());
    }
    static bool Is_Play(scene_id id) { return (id.first == 2 || id.first == 3) && id != scene_id{3, 8}; }

    // Where the placed exits of the play levels lead, with the spawn each names.
    static void Exit_Destinations(std::vector<destination>& out) {
        for (const scene_id& id : Tree_Scenes()) {
            if (!Is_Play(id) || !Records(id)) continue;
            for (int i = 0; i < no_sprites; ++i) {
                const object o = sprite[i];
                if ((o.type != object_kind::TRI && o.type != object_kind::LAD) || o.sector == level_id::LVL_CLOSED)
                    continue;
                const std::string what = std::to_string(id.first) + "/" + std::to_string(id.second) + " exit " +
                                         std::to_string(i);
                For_States([&] {
                    episode = id.first;
                    scene = id.second;
                    const exit_destination d = Exit_Destination(o.sector);
                    if (d.found) out.push_back({d.episode, d.scene, o.score, what});
                });
            }
        }
    }
    static void Talk_Destinations(std::vector<destination>& out) {
        for (const scene_id& id : Tree_Scenes()) {
            const int type = Talk_Type_Of(id.first, id.second);
            if (type == 0) continue;
            For_States([&] {
                episode = id.first;
                scene = id.second;
                current_spawn = -1;
                next_scene = false;
                Talk_Finish(type);
                if (next_scene && !(episode == id.first && scene == id.second))
                    out.push_back({episode, scene, current_spawn, "talk " + std::to_string(type)});
                next_scene = false;
            });
        }
    }
    static void Story_Destinations(std::vector<destination>& out) {
        using namespace story_table;
        auto add = [&](int ep, int sc, int spawn, const std::string& from) {
            if (spawn == KEEP) spawn = -1;
            if (ep == CAMP)
                for (int c : CAMPS) out.push_back({2, c, spawn, from});
            else if (ep >= 0)
                out.push_back({ep, sc, spawn, from});
        };
        for (const timed_scene& t : TIMED)
            add(t.to_episode, t.to_scene, t.spawn, "story scene 1/" + std::to_string(t.scene));
        for (const page_scene& p : PAGES) add(p.to_episode, p.to_scene, p.spawn, "page 1/" + std::to_string(p.scene));
        for (int page = 1; page <= 3; ++page)
            for (int slot = 5; slot <= 8; ++slot)
                if (const tunnel_stop* t = Tunnel_Stop(page, slot))
                    out.push_back({t->episode, t->scene, t->spawn, "tunnel page " + std::to_string(page)});
    }
};

// ---- The map's ways ----------------------------------------------------------------------

TEST_F(Campaign, EveryWayOfTheMapIsPlacedWalkedToAndLeadsOn) {
    for (const campaign::way& w : campaign::WAYS) {
        SCOPED_TRACE(testing::Message() << w.episode << "/" << w.scene << ": " << w.why);
        current_spawn = -1;
        Load(w.episode, w.scene);
        ASSERT_EQ(game_mode, game_mode_code::walk);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        const std::vector<char> seen = scene_fixture::Walkable_From(Unit_Cell(ply_id));
        int found = -1;
        for (int i = 0; i < no_sprites && found < 0; ++i) {
            const object& o = sprite[i];
            if (w.kind == campaign::WAY_EXIT && o.type == object_kind::TRI && o.sector == w.code) found = i;
            if (w.kind == campaign::WAY_OBJECT && o.type == object_kind::OBJ && o.sector_action == w.code) found = i;
        }
        ASSERT_GE(found, 0) << "not placed";
        EXPECT_TRUE(scene_fixture::Near_Reached(seen, sprite[found])) << "not reached on foot";
        if (w.kind == campaign::WAY_EXIT) {
            EXPECT_TRUE(Exit_Destination(w.code).found);
        } else {
            object_scene to{};
            EXPECT_TRUE(Object_Scene(w.code, to));
        }
    }
}

// ---- Arrival points ----------------------------------------------------------------------

TEST_F(Campaign, EveryDestinationsSpawnIsAMarkedPlaceFromWhichTheExitsAreReached) {
    std::vector<destination> all;
    Exit_Destinations(all);
    Talk_Destinations(all);
    Story_Destinations(all);
    test_support::Reset_Game_State();
    // One check per (scene, spawn), with the first place that names it.
    std::map<std::pair<scene_id, int>, std::string> named;
    for (const destination& d : all)
        if (d.spawn >= 0 && Is_Play({d.episode, d.scene}) && In_Tree(d.episode, d.scene))
            named.insert({{{d.episode, d.scene}, d.spawn}, d.from});
    ASSERT_GT(named.size(), 30u);
    std::ostringstream bad;
    int checked = 0;
    for (const auto& n : named) {
        const scene_id id = n.first.first;
        const int spawn = n.first.second;
        const std::string where = std::to_string(id.first) + "/" + std::to_string(id.second) + " spawn " +
                                  std::to_string(spawn) + " (from " + n.second + ")";
        Remove_Temps(0);
        current_spawn = spawn;
        Load(id.first, id.second);
        if (game_mode != game_mode_code::walk) continue;
        ++checked;
        if (spawn >= no_points || points[spawn].c1 == point_type::NON) {
            bad << "\n  " << where << ": no marked point";
            continue;
        }
        int c, r;
        // The hero stands there now: his cell counts as occupied.
        if (!World_Column_Row(points[spawn].x, points[spawn].y, c, r) ||
            (map_col[Cell_Index(c, r)] != cell_code::CELL_FREE &&
             map_col[Cell_Index(c, r)] != cell_code::CELL_OCCUPIED)) {
            bad << "\n  " << where << ": not on free ground";
            continue;
        }
        const std::vector<char> seen = scene_fixture::Walkable_From(Cell_Index(c, r));
        int reached = 0;
        for (char s : seen) reached += s;
        if (reached < 40) bad << "\n  " << where << ": walled in (" << reached << " cells)";
        // The grand hall's barred door parts its two rooms' exits until the key is found.
        int behind_lock = id == scene_id{3, 48} ? 1 : 0;
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::TRI && sprite[i].sector != level_id::LVL_CLOSED &&
                !scene_fixture::Near_Reached(seen, sprite[i]) && behind_lock-- <= 0)
                bad << "\n  " << where << ": exit " << i << " not reached";
    }
    EXPECT_GT(checked, 30);
    EXPECT_TRUE(bad.str().empty()) << bad.str();
}

}  // namespace
