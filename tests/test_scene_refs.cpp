// Every scene the code can ask for exists in the generated tree. The
// destinations come from the code's own tables where a header gives them
// (level exits, scene objects, the tunnel board, death screens, deathmatch
// maps, mission ends, the story scenes' table, the camps, the gallery
// scenes, the slide show), from the buttons and exits placed in the
// generated scenes themselves, and, for destinations written as literals in
// script and screen bodies, from one table below.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "camp/camp.h"
#include "camp/gallery_local.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/control_local.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "scripts/story_local.h"
#include "tests/test_generated_data.h"
#include "tests/test_support.h"
#include "tools/gen/gen_story_table.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

struct scene_ref {
    int episode, scene;
    std::string from;
};

bool Scene_In_Tree(int ep, int sc) {
    const std::string base = generated::Scene_Base({ep, sc});
    return generated::Exists(base + ".dat") && generated::Exists(base + ".txd");
}

// Destinations written as literals in script, screen and talk bodies,
// gathered by a search of the sources for scene assignments and for the
// calls that ask for a scene (Request_Scene, Request_Scene_Faded, Story_Go,
// Talk_Go, Go_To and the screens' own scene constants). Destinations that a
// header's table or function gives are read through it below instead.
const scene_ref LITERALS[] = {
    // Start-up, menus, front screens, the network screens.
    {10, 0, "start-up scene"},
    {0, 0, "title menu"},
    {0, 1, "main menu (quit page, tent, end of slides)"},
    {0, 5, "name entry (new game)"},
    {0, 22, "network address entry, peer lost"},
    {0, 23, "network lobby"},
    {0, 25, "match result screen"},
    {0, 32, "title menu's second page"},
    {1, 102, "new game: the intro's first scene"},
    {1, 160, "deathmatch loading"},
    {1, 57, "title menu: the night before"},
    {2, 5, "title menu: the play level"},
    // Pages over play.
    {1, 141, "level-up page"},
    {1, 53, "quit page"},
    {1, 134, "the fortress falls (tank)"},
    // Camp screens.
    {1, 18, "card album"},
    {1, 54, "card full view"},
    {1, 24, "medal box"},
    {1, 25, "tent"},
    {1, 170, "house (act 4 tent)"},
    {1, 26, "tent statistics"},
    {1, 31, "tunnel board"},
    {1, 48, "act two opening (camp override)"},
    {1, 79, "act three opening (camp override)"},
    {1, 3, "blackjack table"},
    {1, 4, "blackjack table (talk)"},
    {1, 44, "after the submarine pen"},
    // Shooting gallery.
    {1, 21, "gallery exit"},          {1, 22, "gallery exit"},  {1, 40, "gallery exit"},
    {1, 41, "gallery exit"},          {1, 72, "gallery exit"},  {1, 71, "gallery exit"},
    {1, 78, "gallery exit"},          {1, 96, "gallery exit"},  {1, 97, "gallery exit"},
    {1, 123, "gallery exit"},         {1, 99, "gallery exit"},  {1, 145, "gallery exit"},
    {3, 3, "gallery back button"},    {2, 13, "gallery back button"},
    {3, 29, "gallery back button, end of the shoot"},
    {3, 5, "gallery back button"},    {0, 8, "gallery loss"},   {0, 14, "gallery loss"},
    {0, 15, "gallery loss"},          {1, 112, "gallery boss rounds"},
    {1, 113, "gallery boss rounds"},  {1, 114, "gallery boss rounds"},
    {1, 115, "gallery boss rounds"},
    // Story scenes' own destinations beyond the story table.
    {1, 5, "night before / pigeon walk"},
    {1, 49, "act two opening"},
    {2, 3, "act two"},
    {2, 10, "act three"},
    {1, 121, "the beach page"},
    {3, 20, "the comic"},
    {1, 8, "gun range"},              {1, 69, "gun range"},    {1, 146, "gun range"},
    {3, 3, "mission end"},            {3, 12, "mission end"},  {3, 16, "mission end"},
    {2, 2, "mission end"},            {3, 55, "mission end"},
    // Talk screens' destinations.
    {1, 159, "briefing"},             {1, 124, "briefing"},    {1, 142, "briefing"},
    {1, 147, "briefing"},             {1, 119, "briefing"},    {3, 1, "briefing"},
    {3, 21, "briefing"},              {1, 151, "briefing"},    {1, 118, "talk"},
    {1, 139, "talk"},                 {2, 4, "talk"},          {3, 13, "talk"},
    {1, 7, "talk: the shop"},         {1, 30, "talk: the upgrades"},
    {3, 19, "talk"},                  {1, 128, "talk"},        {3, 9, "talk"},
    {1, 46, "talk"},                  {1, 23, "talk"},         {1, 42, "talk"},
    {1, 34, "talk"},                  {1, 130, "talk"},        {3, 7, "talk"},
    {3, 23, "talk"},                  {1, 62, "talk"},         {3, 44, "talk"},
    {1, 73, "talk"},                  {1, 78, "talk"},         {3, 48, "talk"},
    {3, 28, "talk"},                  {1, 133, "talk"},        {2, 10, "talk"},
    {1, 135, "talk"},                 {2, 1, "talk"},          {3, 49, "talk"},
    {1, 94, "talk"},                  {2, 11, "talk"},         {1, 149, "talk"},
    {3, 43, "talk"},                  {3, 47, "talk"},         {3, 42, "talk"},
    {1, 163, "talk"},                 {2, 5, "talk"},
};

// Every story state the conditional destinations below turn on.
template <class F>
void For_Story_States(F each) {
    const int flags[] = {1, 20, 32, 44, 88};
    for (int act = 1; act <= 4; ++act)
        for (int set = 0; set <= 1; ++set)
            for (int m = 0; m <= 3; ++m)
                for (int skip = 0; skip <= 1; ++skip)
                    for (auto at : {std::make_pair(3, 45), std::make_pair(3, 9), std::make_pair(2, 0)}) {
                        current_act = act;
                        std::memset(global_objects, 0, sizeof global_objects);
                        for (int f : flags) global_objects[f] = (char)set;
                        for (int& s : main_mission) s = m;
                        skip_level_tune = skip_level_shop = skip;
                        episode = at.first;
                        scene = at.second;
                        each();
                    }
}

struct SceneRefs : ::testing::Test {
    std::vector<scene_ref> refs;
    void SetUp() override {
        if (!Scene_In_Tree(10, 0)) GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    void Add(int ep, int sc, const std::string& from) { refs.push_back({ep, sc, from}); }
    static std::string Name(const char* what, int v) { return std::string(what) + std::to_string(v); }

    void From_Code_Tables() {
        for (const scene_ref& r : LITERALS) refs.push_back(r);
        // Level exits and the scene objects that lead to a scene.
        const code_table& levels = level_id::table;
        For_Story_States([&] {
            for (int i = 0; i < levels.count; ++i) {
                exit_destination d = Exit_Destination(levels.entries[i].value);
                if (d.found) Add(d.episode, d.scene, std::string("exit of ") + levels.entries[i].ident);
            }
            int ep = 2, sc = Camp_Scene();
            Add(ep, sc, "camp of the act");
            if (Camp_Override(ep, sc)) Add(ep, sc, "camp override");
            Camp_Return_Scene(ep, sc);
            Add(ep, sc, "camp return scene");
            story_dest back = Camp_Return_Destination();
            Add(back.episode, back.scene, "return to camp 1/143");
        });
        const code_table& objects = obj_kind::table;
        for (int scheme : {0, (int)control_scheme::SCHEME_MOUSE_KNIFE}) {
            CONTROL_SCHEME = scheme;
            for (int i = 0; i < objects.count; ++i) {
                object_scene to{};
                if (Object_Scene(objects.entries[i].value, to)) Add(to.episode, to.scene, Name("object kind ", to.kind));
            }
        }
        CONTROL_SCHEME = 0;
        for (int page = 1; page <= 3; ++page)
            for (int slot = 5; slot <= 8; ++slot)
                if (const tunnel_stop* t = Tunnel_Stop(page, slot))
                    Add(t->episode, t->scene, "tunnel page " + std::to_string(page));
        for (int i = 0; i < levels.count; ++i)
            for (int difficulty = 0; difficulty <= 2; ++difficulty)
                for (int coin = 0; coin <= 1; ++coin)
                    Add(0, Death_Scene_Choice(levels.entries[i].value, difficulty, coin),
                        std::string("death screen of ") + levels.entries[i].ident);
        for (int map = 0; map < DEATHMATCH_MAPS; ++map) Add(3, Deathmatch_Scene(map), Name("deathmatch map ", map));
        for (int id = 0; id < MAIN_MISSIONS; ++id) {
            const int sc = Mission_Complete_Scene(id);
            if (sc >= 0) Add(1, sc, Name("end of mission ", id));
        }
        for (int index = 0; index < GALLERY_SCENES; ++index) {
            int ep = 1, sc = Gallery_Scene_Number(index);
            Add(ep, sc, "gallery scene");
            Bicycle_Target(ep, sc);
            Add(ep, sc, "bicycle from a gallery scene");
        }
        for (int entry = 0; entry <= 6; ++entry) {
            gun_entry = entry;
            current_act = 1;
            story_dest d = Gun_Range_Destination();
            Add(d.episode, d.scene, Name("gun range entry ", entry));
        }
        // The slide show of episode 4 steps on to the menu.
        for (int sc = 1; sc <= 6; ++sc) {
            int ep = 4, next = sc;
            Advance_Slide(ep, next);
            Add(ep, next, Name("slide after 4/", sc));
        }
        // The story scenes' table.
        using namespace story_table;
        for (const timed_scene& t : TIMED) {
            Add(1, t.scene, "story table");
            if (t.to_episode >= 0) Add(t.to_episode, t.to_scene, Name("after story scene 1/", t.scene));
        }
        for (const page_scene& p : PAGES) {
            Add(1, p.scene, "story page");
            if (p.to_episode >= 0) Add(p.to_episode, p.to_scene, Name("after story page 1/", p.scene));
        }
    }

    // Buttons of the front screens and exits and scene objects placed in the
    // play scenes, as the generated files hold them.
    void From_Generated_Scenes() {
        test_support::Box_Recorder boxes;
        for (const std::pair<int, int>& id : Tree_Scenes()) {
            const std::string base = generated::Scene_Base({id.first, id.second});
            const std::string where = std::to_string(id.first) + "/" + std::to_string(id.second);
            ASSERT_TRUE(Load_Scene_Sprites((base + ".dat").c_str())) << base;
            for (int i = 0; i < no_sprites; ++i) {
                const object& o = sprite[i];
                const std::string what = where + " sprite " + std::to_string(i);
                if (game_mode == game_mode_code::front) {
                    if (o.type == frontend_kind::FE_START || (o.type == frontend_kind::FE_BACK && where != "0/23")) {
                        // The scene change steps a request for episode 4 on to the next page.
                        int ep = o.sector, sc = o.score;
                        Advance_Slide(ep, sc);
                        Add(ep, sc, "button of " + what);
                    }
                    if (o.type == frontend_kind::SECRET) Add(o.linked_sprite, o.score, "secret of " + what);
                    continue;
                }
                // A closed exit leads nowhere on purpose.
                if (o.type == object_kind::TRI && o.sector != level_id::LVL_CLOSED) {
                    // Each state the destination can turn on: one exit may
                    // lead to several scenes.
                    bool found = false;
                    For_Story_States([&] {
                        exit_destination d = Exit_Destination(o.sector);
                        if (!d.found) return;
                        found = true;
                        Add(d.episode, d.scene, "exit " + what + " (level " + std::to_string(o.sector) + ")");
                    });
                    EXPECT_TRUE(found) << what << ": an exit whose level " << o.sector << " leads nowhere";
                }
                object_scene to{};
                if (o.type == object_kind::OBJ && Object_Scene(o.sector_action, to))
                    Add(to.episode, to.scene, "object " + what);
            }
        }
        EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    }

    // The scenes the generator wrote: every scene file of the tree.
    static std::vector<std::pair<int, int>> Tree_Scenes() {
        std::vector<std::pair<int, int>> out;
        for (int ep : {0, 1, 2, 3, 4, 10})
            for (int sc = 0; sc < 200; ++sc)
                if (Scene_In_Tree(ep, sc)) out.push_back({ep, sc});
        return out;
    }
};

TEST_F(SceneRefs, EverySceneTheCodeOrTheTreeNamesIsInTheGeneratedTree) {
    From_Code_Tables();
    From_Generated_Scenes();
    // Missing destinations, each with the places that name it.
    std::map<std::pair<int, int>, std::set<std::string>> missing;
    for (const scene_ref& r : refs)
        if (!Scene_In_Tree(r.episode, r.scene)) missing[{r.episode, r.scene}].insert(r.from);
    std::ostringstream report;
    for (const auto& m : missing) {
        report << "\n  " << m.first.first << "/" << m.first.second << ":";
        for (const std::string& from : m.second) report << " [" << from << "]";
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " scenes named but not generated:" << report.str();
}

// The gathering itself reads what it should: a table row, a placed exit
// and a literal each land in the list.
TEST_F(SceneRefs, TheListHoldsTheTablesTheLiteralsAndThePlacedExits) {
    From_Code_Tables();
    From_Generated_Scenes();
    auto has = [&](int ep, int sc, const std::string& part) {
        for (const scene_ref& r : refs)
            if (r.episode == ep && r.scene == sc && r.from.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(1, 31, "exit of LVL_TUNNELS"));
    EXPECT_TRUE(has(2, 13, "tunnel page"));
    EXPECT_TRUE(has(3, 52, "deathmatch map"));
    EXPECT_TRUE(has(0, 29, "death screen"));  // the hardest difficulty's
    EXPECT_TRUE(has(0, 4, "after story scene 1/109"));
    EXPECT_TRUE(has(0, 1, "slide after 4/6"));
    EXPECT_TRUE(has(0, 5, "name entry"));
    EXPECT_TRUE(has(2, 4, "exit 2/") || has(2, 4, "exit 3/"));  // placed in some play scene
}

}  // namespace
