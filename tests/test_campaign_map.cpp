// The campaign as a player meets it in the generated tree: the map's ways are
// placed where a walk reaches them and lead where the game's tables say,
// every arrival point a destination names is a marked place on free ground
// from which the level's exits are walked to, and the scenes reached from a
// new game through exits, walk-up objects, buttons, talk finishes, the
// tunnel board and the story scenes' own next scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ai/ai_local.h"
#include "camp/camp.h"
#include "camp/gallery_local.h"
#include "game/game_local.h"
#include "game/game.h"
#include "hud/dialogue_local.h"
#include "hud/hud.h"
#include "player/control_local.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "scripts/story_local.h"
#include "tests/story_stages.h"
#include "tests/test_generated_data.h"
#include "tests/test_played_tree.h"
#include "tools/gen/campaign_map.h"
#include "tools/gen/gen_story_table.h"
#include "world/codes.h"
#include "world/mission_table.h"
#include "world/world.h"

namespace {

using scene_id = std::pair<int, int>;

struct destination {
    int episode, scene, spawn;
    std::string from;
    bool operator<(const destination& o) const {
        return std::tie(episode, scene, spawn, from) < std::tie(o.episode, o.scene, o.spawn, o.from);
    }
};

// The destinations in the order first found, each once: most story states
// name the same ones, and the checks that follow look at each only once.
struct Destination_List {
    std::vector<destination>& out;
    std::set<destination> seen;
    explicit Destination_List(std::vector<destination>& out) : out(out) {}
    void Add(const destination& d) {
        if (seen.insert(d).second) out.push_back(d);
    }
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
// With one_by_one, besides every mission in one state, each mission alone
// in each state (the camp return's rules turn on one mission each).
template <class F>
void For_States(F each, bool one_by_one = false) {
    std::vector<std::pair<int, int>> missions;  // (mission or -1 for all, state)
    for (int m = 0; m <= 3; ++m) missions.push_back({-1, m});
    if (one_by_one)
        for (int k = 1; k < MAIN_MISSIONS; ++k)
            for (int m = 1; m <= 3; ++m) missions.push_back({k, m});
    for (int act = 1; act <= 4; ++act)
        for (int set = 0; set <= 1; ++set)
            for (const std::pair<int, int>& ms : missions)
                for (int main : {0, 1, 3, 8, 9})
                    for (int choice = 0; choice <= 2; ++choice)
                        for (int intro = 0; intro <= 1; ++intro) {
                            current_act = act;
                            std::memset(global_objects, 0, sizeof global_objects);
                            for (int f : {1, 4, 5, 20, 32, 44, 88, 95, 97, 99, 53, 54, 55, 56, 57})
                                global_objects[f] = (char)set;
                            for (int k = 0; k < MAIN_MISSIONS; ++k)
                                main_mission[k] = ms.first < 0 ? ms.second : k == ms.first ? ms.second : 0;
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
    {{0, 2}, {0, 5}, "an empty save slot: the name entry"},
    {{0, 4}, {1, 57}, "the landing's transition ends on the night before"},
    {{2, 0}, {1, 59}, "the west lane, opened once training is given"},
    {{2, 0}, {1, 55}, "the east lane, opened once training is closed"},
    {{1, 98}, {1, 99}, "the gallery's boss beaten"},
    {{0, 22}, {0, 23}, "host a network game: the lobby"},
    {{0, 23}, {1, 160}, "the lobby's match starts: the map's preview"},
    {{1, 141}, {1, 52}, "the level-up page's statistics button"},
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
    static void Exit_Destinations(std::vector<destination>& all) {
        Destination_List out(all);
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
                    if (d.found) out.Add({d.episode, d.scene, o.score, what});
                });
            }
        }
    }
    static void Talk_Destinations(std::vector<destination>& all) {
        Destination_List out(all);
        for (const scene_id& id : Tree_Scenes()) {
            const int type = Talk_Type_Of(id.first, id.second);
            if (type == 0) continue;
            For_States([&] {
                episode = id.first;
                scene = id.second;
                current_spawn = -1;
                CONTROL_SCHEME = (current_act + decision) % 2;  // both knife schemes over the states
                // The finish names the next scene; the talk engine then asks for it.
                Talk_Finish(type);
                if (!(episode == id.first && scene == id.second))
                    out.Add({episode, scene, current_spawn, "talk " + std::to_string(type)});
                CONTROL_SCHEME = 0;
            }, true);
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
        // The return to camp picks its spawn by the level the hero left.
        Destination_List back(out);
        for (const scene_id& left : {scene_id{3, 22}, scene_id{3, 4}})
            For_States([&] {
                stats_episode = left.first;
                stats_scene = left.second;
                const story_dest d = Camp_Return_Destination();
                back.Add({d.episode, d.scene, d.spawn, "1/143 from " + std::to_string(left.second)});
            });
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
            if (w.kind != campaign::WAY_EXIT && o.type == object_kind::OBJ && o.sector_action == w.code) found = i;
        }
        ASSERT_GE(found, 0) << "not placed";
        EXPECT_TRUE(scene_fixture::Near_Reached(seen, sprite[found])) << "not reached on foot";
        if (w.kind == campaign::WAY_EXIT) {
            EXPECT_TRUE(Exit_Destination(w.code).found);
        } else if (w.kind == campaign::WAY_OBJECT) {
            object_scene to{};
            EXPECT_TRUE(Object_Scene(w.code, to));
        }
    }
}

// Walked up to, the things used in place do their work: the medic heals
// the hero, the counter opens his pack for selling, the vaults' lever
// opens the way to the dungeon.
TEST_F(Campaign, TheMapsThingsUsedInPlaceDoTheirWork) {
    std::set<int> kinds;
    for (const campaign::way& w : campaign::WAYS) {
        if (w.kind != campaign::WAY_USE) continue;
        kinds.insert(w.code);
        SCOPED_TRACE(testing::Message() << w.episode << "/" << w.scene << ": " << w.why);
        test_support::Reset_Game_State();
        current_spawn = -1;
        Load(w.episode, w.scene);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        int found = -1;
        for (int i = 0; i < no_sprites && found < 0; ++i)
            if (sprite[i].type == object_kind::OBJ && sprite[i].sector_action == w.code) found = i;
        ASSERT_GE(found, 0) << "not placed";
        object& hero = sprite[ply_id];
        const object& o = sprite[found];
        hero.w = o.w + o.box_width / 2 - hero.box_width / 2;
        hero.z = o.z + o.box_height / 2 - hero.box_height / 2;
        hero.score = 1;
        player_health = 1;
        near_sell = false;
        global_objects[35] = 0;
        has_crate_equipped = true;
        std::memset(time_objective, 0, sizeof time_objective);
        Test_sprite_to_Obj(ply_id, found);
        switch (w.code) {
            case obj_kind::OBJ_MEDIC:
                EXPECT_EQ(hero.score, PLY_VITALITY);
                EXPECT_EQ(player_health, PLY_VITALITY);
                break;
            case obj_kind::OBJ_SELL:
                EXPECT_TRUE(near_sell);
                EXPECT_EQ(hero.status, unit_status::STATUS_SELLING);
                break;
            case obj_kind::OBJ_SWITCH:
                EXPECT_EQ(global_objects[35], 1) << "the lever did not open the way";
                EXPECT_EQ(sprite[found].score, 0) << "a lever is thrown once";
                break;
            case obj_kind::OBJ_INFO: {
                // The crate put down in a delivery house counts that house's delivery.
                const int house = w.scene == 19 ? 0 : w.scene - 37;
                for (int h = 0; h < 4; ++h) EXPECT_EQ(time_objective[h], h == house ? 1 : 0) << h;
                break;
            }
            default: ADD_FAILURE() << "no check for kind " << w.code;
        }
    }
    has_crate_equipped = false;
    EXPECT_EQ(kinds,
              (std::set<int>{obj_kind::OBJ_MEDIC, obj_kind::OBJ_SELL, obj_kind::OBJ_SWITCH, obj_kind::OBJ_INFO}));
    test_support::Reset_Game_State();
}

// The roadway is the first level a new soldier walks: its roads off (all
// but the one back to camp behind him) leave it well away from where he
// arrives, so a step or two off the road does not take him to another level.
TEST_F(Campaign, TheRoadwaysSideRoadsLieWellAwayFromTheArrival) {
    current_spawn = 0;
    Load(2, 4);
    ASSERT_TRUE(Valid_Sprite(ply_id));
    const object& hero = sprite[ply_id];
    const float hx = hero.w + hero.box_width / 2, hy = hero.z + hero.box_height / 2;
    std::set<int> seen;
    for (int exit = 0; exit < no_sprites; ++exit) {
        const object& e = sprite[exit];
        if (e.type != object_kind::TRI || e.sector == level_id::LVL_BASE) continue;
        SCOPED_TRACE(e.sector);
        seen.insert(e.sector);
        // The nearest edge of the exit's box, not its middle.
        const float dx = std::max({e.w - hx, 0.0f, hx - (e.w + e.box_width)});
        const float dy = std::max({e.z - hy, 0.0f, hy - (e.z + e.box_height)});
        EXPECT_GE(std::sqrt(dx * dx + dy * dy), 1.5f);
    }
    for (int level : {level_id::LVL_BOOT_ROAD, level_id::LVL_BEACH_ROAD, level_id::LVL_CONVOY, level_id::LVL_FORTRESS,
                      level_id::LVL_TRANS_FORK2, level_id::LVL_TRANS_VILLAGE})
        EXPECT_TRUE(seen.count(level)) << level << " not placed";
}

// The holes lead on through the exit table; the ambient things answer the
// hero as the scenery's rules make them (a gull's cry, a buoy's bell).
TEST_F(Campaign, TheMapsHolesAndAmbientThingsArePlacedWithinReach) {
    for (const campaign::hole& h : campaign::HOLES) {
        SCOPED_TRACE(h.why);
        current_spawn = -1;
        Load(h.episode, h.scene);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        const std::vector<char> seen = scene_fixture::Walkable_From(Unit_Cell(ply_id));
        int found = -1;
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::LAD && sprite[i].sector == h.level) found = i;
        ASSERT_GE(found, 0) << "not placed";
        EXPECT_TRUE(scene_fixture::Near_Reached(seen, sprite[found]));
        EXPECT_TRUE(Exit_Destination(h.level).found);
    }
    for (const campaign::ambient& a : campaign::AMBIENTS) {
        SCOPED_TRACE(a.why);
        current_spawn = -1;
        Load(a.episode, a.scene);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        int found = -1;
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::OBJ && sprite[i].sector_action == obj_kind::OBJ_SEAGULL &&
                sprite[i].linked_sprite == a.linked)
                found = i;
        ASSERT_GE(found, 0) << "not placed";
        const std::vector<char> seen = scene_fixture::Walkable_From(Unit_Cell(ply_id));
        EXPECT_TRUE(scene_fixture::Near_Reached(seen, sprite[found]));
        // The hero comes near: it starts (a drip falls, a dog barks, a sniper fires).
        object& it = sprite[found];
        object& hero = sprite[ply_id];
        hero.w = it.w + it.box_width / 2 - hero.box_width / 2 + 0.3f;
        hero.z = it.z + it.box_height / 2 - hero.box_height / 2;
        it.all_timer = 0;
        Scenery_Creatures(found);
        EXPECT_EQ(it.status, unit_status::STATUS_STARTLED);
        if (a.linked != linked_kind::LINKED_BUOY) {
            EXPECT_EQ(it.anim, it.base_anim + 1);
        }
    }
}

// ---- Figures -------------------------------------------------------------------------------

// The people a player walks up to each look like themselves: the standing
// picture of every placed figure, read from the sheet its scene names,
// differs in a good part of its pixels from every other person's.
TEST_F(Campaign, EachFigureWearsItsOwnLook) {
    using namespace obj_kind;
    const struct {
        int kind;
        const char* who;
    } people[] = {{OBJ_RESCUE, "Betsy"},         {OBJ_BETSY_TIED, "Betsy"},  {OBJ_SPY, "the captain"},
                  {OBJ_COMMAND, "the commander"}, {OBJ_SCARECROW, "Biggs"},   {OBJ_NUN, "the nun"},
                  {OBJ_NUN1, "the nun"},          {OBJ_MONKEY, "the monkey"}, {OBJ_DODGYDAN, "the trader"},
                  {OBJ_UPGRADE, "the smith"},     {OBJ_WAGES, "the paymaster"}, {OBJ_CASINO, "the card dealer"},
                  {OBJ_GALLERY_START, "the gallery's host"}, {OBJ_CARD_START, "the card collector"},
                  {OBJ_DOGMATE, "the dog's owner"}, {OBJ_BOATGIRL, "the boat girl"}, {OBJ_MADMAN, "the madman"},
                  {OBJ_KNIFE, "the knife instructor"}, {OBJ_FATMAN, "the fat man"}, {OBJ_ARTY, "the officer"},
                  {OBJ_GENERAL, "the General"}, {OBJ_CHEF, "the chef"}, {OBJ_MEDIC, "the medic"},
                  {OBJ_PATCHES, "the lost dog"}, {OBJ_SPY_CAMP, "the spy"}, {OBJ_BATTLESHIP, "the lookout"}};
    // Where each stands: the first way of the map that places it.
    std::map<std::string, std::vector<unsigned char>> looks;
    for (const auto& p : people) {
        SCOPED_TRACE(p.who);
        const campaign::way* at = nullptr;
        for (const campaign::way& w : campaign::WAYS)
            if (w.kind != campaign::WAY_EXIT && w.code == p.kind && !at) at = &w;
        ASSERT_NE(at, nullptr) << "not on the map";
        ASSERT_TRUE(Records({at->episode, at->scene}));
        int found = -1;
        for (int i = 0; i < no_sprites && found < 0; ++i)
            if (sprite[i].type == object_kind::OBJ && sprite[i].sector_action == p.kind) found = i;
        ASSERT_GE(found, 0) << "not placed";
        std::unique_ptr<texture_list> list(new texture_list{});
        const std::string txd = generated::Scene_Base({at->episode, at->scene}) + ".txd";
        ASSERT_TRUE(Read_Texture_List(txd.c_str(), list.get())) << txd;
        const object& o = sprite[found];
        ASSERT_TRUE(o.id >= 0 && o.id < list->count);
        const std::string name = list->name[o.id];
        generated::Picture pic(name + ".tga", true);
        auto lay = generated::Layout(name);
        ASSERT_TRUE(pic.ok && lay) << name;
        ASSERT_LT(o.anim, lay->no_of_anims) << name;
        sheet_cell c{};
        ASSERT_TRUE(Sheet_Cell(*lay, lay->anims[o.anim][0], c));
        const int cw = (int)pic.t.width / c.per_row, ch = (int)pic.t.height / c.rows;
        const int first_row = (c.rows - 1 - c.row) * ch;  // file rows run bottom first
        std::vector<unsigned char> px;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                const unsigned char* q =
                    &pic.t.imageData[((size_t)(first_row + y) * pic.t.width + (size_t)(c.column * cw + x)) * 4];
                px.insert(px.end(), q, q + 4);
            }
        if (looks.count(p.who)) {
            EXPECT_EQ(looks[p.who], px) << p.who << " looks different in two places";
            continue;
        }
        for (const auto& other : looks) {
            if (other.second.size() != px.size()) continue;  // another sheet's cell size: not the same picture
            size_t differ = 0;
            for (size_t k = 0; k < px.size(); k += 4)
                differ += std::memcmp(&px[k], &other.second[k], 4) != 0;
            EXPECT_GT(differ * 100, (px.size() / 4) * 8) << p.who << " looks like " << other.first;
        }
        looks[p.who] = px;
    }
    EXPECT_GE(looks.size(), 20u);
}

// ---- Marks, arrows and the camp's ways -----------------------------------------------------

// The level played in the story of the stage: loaded, its script's set-up run.
void Play_In_Stage(const char* name, int ep, int sc, int spawn = -1) {
    const story_stages::stage* st = story_stages::Stage_Named(name);
    ASSERT_NE(st, nullptr) << name;
    test_support::Reset_Game_State();
    story_stages::Apply(*st);
    Remove_Temps(0);
    current_spawn = spawn;
    episode = ep;
    scene = sc;
    ASSERT_TRUE(LoadScene(ep, sc, true));
    Loop_Init_Deadlines();
    fade = 1.0f;
    for (int t = 0; t < 5; ++t) {
        Clock_Fake_Advance(20);
        Run_Scripts(20);
    }
}

// The boot camp's arrow points at the sergeant until he has heard the
// course done, then at the gate back to camp; no way back to camp lies among
// the course's crates, where a recruit walks at a crate to shoot it.
TEST_F(Campaign, TheBootCampsArrowLeadsToTheSergeantThenBackToCamp) {
    struct arrow_case {
        const char* stage;
        bool debriefed;
        bool to_sergeant;
    };
    for (const arrow_case& c : {arrow_case{"1 taken", false, true}, arrow_case{"1 done", false, true},
                                arrow_case{"1 done", true, false}}) {
        SCOPED_TRACE(testing::Message() << c.stage << (c.debriefed ? ", debriefed" : ""));
        ASSERT_NO_FATAL_FAILURE(Play_In_Stage(c.stage, 3, 1));
        if (c.debriefed) {
            global_objects[66] = 1;
            Clock_Fake_Advance(20);
            Run_Scripts(20);
        }
        ASSERT_TRUE(Valid_Sprite(arrow_point)) << arrow_point;
        const object& a = sprite[arrow_point];
        if (c.to_sergeant) {
            EXPECT_TRUE(a.type == object_kind::OBJ && a.sector_action == obj_kind::OBJ_DRILL) << "sprite " << arrow_point;
        } else {
            EXPECT_EQ(a.type, object_kind::TRI) << "sprite " << arrow_point;
            EXPECT_EQ(a.sector, level_id::LVL_BASE) << "sprite " << arrow_point;
        }
    }
    for (int e = 0; e < no_sprites; ++e) {
        const object& x = sprite[e];
        if (x.type != object_kind::TRI || x.sector != level_id::LVL_BASE) continue;
        for (int c = 0; c < no_sprites; ++c) {
            const object& crate = sprite[c];
            if (crate.type != object_kind::BAG || crate.sector != unit_type::BOX) continue;
            const float dx = std::max({x.w - Centre_X(crate), 0.0f, Centre_X(crate) - (x.w + x.box_width)});
            const float dy = std::max({x.z - Centre_Y(crate), 0.0f, Centre_Y(crate) - (x.z + x.box_height)});
            EXPECT_GE(std::sqrt(dx * dx + dy * dy), 1.5f) << "the way back to camp (sprite " << e << ") by crate " << c;
        }
    }
}

// With mission 7 (the professor's submarine) in hand the beach lights its
// map point 32 and opens the gate beside it: the gate leads to the
// professor's lab, where the pen's door is reached on foot from the arrival.
TEST_F(Campaign, TheBeachsMissionSevenMarkLeadsToThePensDoor) {
    ASSERT_NO_FATAL_FAILURE(Play_In_Stage("7 taken", 3, 3));
    ASSERT_GT(no_points, 32);
    ASSERT_TRUE(points[32].active) << "mission 7's map point";
    int gate = -1;
    float best = 1.0f;
    for (int i = 0; i < no_sprites; ++i) {
        const object& o = sprite[i];
        if (o.type != object_kind::TRI || o.moving || o.sector == level_id::LVL_CLOSED) continue;
        const float d = Node_Distance1(Centre_X(o), Centre_Y(o), points[32].x, points[32].y);
        if (d < best) best = d, gate = i;
    }
    ASSERT_GE(gate, 0) << "no open way beside the point";
    const exit_destination d = Exit_Destination(sprite[gate].sector);
    EXPECT_TRUE(d.found && d.episode == 3 && d.scene == 23) << "sprite " << gate << " leads to " << d.episode << "/"
                                                             << d.scene;
    const int spawn = (int)sprite[gate].score;
    ASSERT_NO_FATAL_FAILURE(Play_In_Stage("7 taken", 3, 23, spawn));
    ASSERT_TRUE(Valid_Sprite(ply_id));
    const std::vector<char> seen = scene_fixture::Walkable_From(Unit_Cell(ply_id));
    int door = -1;
    for (int i = 0; i < no_sprites; ++i)
        if (sprite[i].type == object_kind::TRI && sprite[i].sector == level_id::LVL_SUB_PEN) door = i;
    ASSERT_GE(door, 0);
    EXPECT_TRUE(scene_fixture::Near_Reached(seen, sprite[door])) << "the pen's door out of reach";
}

// With the crate carried (mission 8) the town lights a map point for each
// house still waiting for it. Each point stands by the open way that leads
// there: the stairwell's house and the first alley from the town, the two
// further houses through the alleys, one leading into the next.
TEST_F(Campaign, TheTownsCrateMarksStandByTheWaysToTheirHouses) {
    struct house_mark {
        int point, house, way_in;  // the map point, the house's scene, the scene the town's way leads into
    };
    const house_mark marks[] = {{9, 19, 19}, {7, 38, 38}, {8, 39, 38}, {10, 40, 38}};
    for (int alley : {38, 39}) {
        const exit_destination next = Exit_Destination(alley == 38 ? level_id::LVL_ALLEY2 : level_id::LVL_ALLEY3);
        EXPECT_TRUE(next.found && next.episode == 3 && next.scene == alley + 1) << "the alley after 3/" << alley;
    }
    ASSERT_NO_FATAL_FAILURE(Play_In_Stage("8 taken", 2, 13));
    for (const house_mark& m : marks) {
        ASSERT_GT(no_points, m.point);
        EXPECT_TRUE(points[m.point].active) << "point " << m.point;
        int way = -1;
        float best = 1.0f;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (o.type != object_kind::TRI || o.moving || o.sector == level_id::LVL_CLOSED) continue;
            const float d = Node_Distance1(Centre_X(o), Centre_Y(o), points[m.point].x, points[m.point].y);
            if (d < best) best = d, way = i;
        }
        if (way < 0) {
            ADD_FAILURE() << "no open way beside point " << m.point << " (3/" << m.house << ")";
            continue;
        }
        const exit_destination d = Exit_Destination(sprite[way].sector);
        EXPECT_TRUE(d.found && d.episode == 3 && d.scene == m.way_in)
            << "point " << m.point << " (3/" << m.house << ") stands by sprite " << way << ", which leads to "
            << d.episode << "/" << d.scene;
    }
}

// The gallery's first level is left by its back button for the beach (the
// gallery's table); the hero arrives where the road from camp does, and
// stands there unhurt while the beach's soldiers keep their posts.
TEST_F(Campaign, TheGallerysWayBackToTheBeachIsSafe) {
    test_support::Reset_Game_State();
    old_health = PLY_VITALITY;  // the hero comes in unhurt
    Load(1, 8);
    ASSERT_EQ(Gallery_Level, 1);
    Loop_Init_Deadlines();
    f_rate1 = 20;
    mouseX = mouseY = -5.0f;
    for (int k = 0; k < 200 && fade < 1.0f; ++k) {
        Clock_Fake_Advance(20);
        Main_Tick_Body();
    }
    ASSERT_TRUE(episode == 1 && scene == 8) << "left the gallery for " << episode << "/" << scene;
    constexpr int BACK = 1;
    ASSERT_TRUE(Valid_Sprite(BACK));
    mouseX = sprite[BACK].w + sprite[BACK].box_width / 2;
    mouseY = sprite[BACK].z + sprite[BACK].box_height / 2;
    for (int k = 0; k < 20 && !next_scene; ++k) {
        mouseleft = k % 2 == 1;
        Clock_Fake_Advance(20);
        Main_Tick_Body();
    }
    ASSERT_TRUE(next_scene) << "the back button did not leave";
    ASSERT_EQ(episode, 3);
    ASSERT_EQ(scene, 3);
    const int spawn = current_spawn;
    EXPECT_EQ(spawn, 21);
    player_health = PLY_VITALITY;
    Remove_Temps(0);
    Load(3, 3);
    ASSERT_TRUE(Valid_Sprite(ply_id));
    Start_Play();
    const int health = sprite[ply_id].score;
    ASSERT_GT(health, 0);
    for (int t = 0; t < 250 && !next_scene; ++t) {  // 5 s
        Clock_Fake_Advance(20);
        AI(20);
        Main_Tick_Body();
    }
    EXPECT_EQ(sprite[ply_id].score, health) << "hurt at the arrival";
}

// ---- Arrival points ----------------------------------------------------------------------

// Back from a camp screen, the hero stands by the one who opened it; out
// of a tunnel, by the tunnel's mouth.
TEST_F(Campaign, ArrivalsBackFromAScreenStandByItsFigure) {
    int checked = 0, tunnels = 0;
    for (const campaign::arrival& a : campaign::ARRIVALS) {
        if (a.beside == 0 && a.by_sprite < 0) continue;
        SCOPED_TRACE(testing::Message() << a.episode << "/" << a.scene << " spawn " << a.spawn);
        ++checked;
        Remove_Temps(0);
        current_spawn = a.spawn;
        Load(a.episode, a.scene);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        int figure = a.by_sprite;
        for (int i = 0; i < no_sprites && a.beside != 0; ++i)
            if (sprite[i].type == object_kind::OBJ && sprite[i].sector_action == a.beside) figure = i;
        ASSERT_TRUE(Valid_Sprite(figure));
        if (a.by_sprite >= 0) {
            EXPECT_EQ(sprite[figure].type, object_kind::BAG);
            EXPECT_EQ(sprite[figure].sector, unit_type::TUNNEL) << "not a tunnel's mouth";
            ++tunnels;
        }
        const object& f = sprite[figure];
        const object& hero = sprite[ply_id];
        const float dx = (hero.w + hero.box_width / 2) - (f.w + f.box_width / 2);
        const float dy = (hero.z + hero.box_height / 2) - (f.z + f.box_height / 2);
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), 0.6f) << "the hero arrives away from the figure";
    }
    EXPECT_GE(checked, 8);
    EXPECT_GE(tunnels, 7);
}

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

// ---- Reachability ----------------------------------------------------------------------------

namespace {

struct Graph {
    std::map<scene_id, std::set<scene_id>> out;
    void Add(scene_id from, scene_id to) {
        if (from != to) out[from].insert(to);
    }
    std::set<scene_id> From(scene_id start) const {
        std::set<scene_id> seen{start};
        std::deque<scene_id> todo{start};
        while (!todo.empty()) {
            const scene_id s = todo.front();
            todo.pop_front();
            auto it = out.find(s);
            if (it == out.end()) continue;
            for (const scene_id& n : it->second)
                if (seen.insert(n).second) todo.push_back(n);
        }
        return seen;
    }
};

std::string Scene_Name(scene_id s) { return std::to_string(s.first) + "/" + std::to_string(s.second); }

}  // namespace

struct CampaignReach : Campaign {
    Graph g;
    std::set<scene_id> named;  // every scene a table or a scene file names
    void Edge(scene_id from, scene_id to) {
        g.Add(from, to);
        named.insert(to);
    }
    void Build() {
        const std::vector<scene_id> tree = Tree_Scenes();
        // Placed exits, walk-up objects, tunnel entrances and front buttons.
        for (const scene_id& id : tree) {
            if (!Records(id)) continue;
            const bool front = game_mode == game_mode_code::front;
            std::vector<object> records(sprite, sprite + no_sprites);
            for (const object& o : records) {
                if (front) {
                    // The front end takes no clicks on its elements in the gallery, card
                    // and shop screens (most episode-1 screens count as card screens).
                    const int level = Scene_Level_Of(id.first, id.second, editor_mode::PLAY_MODE).level;
                    if (level == level_id::LVL_GALLERY || level == level_id::LVL_CARDS || level == level_id::LVL_SHOP)
                        continue;
                    // The scene change steps a request for episode 4 on to its next page.
                    auto button = [&](int ep, int sc) {
                        Advance_Slide(ep, sc);
                        Edge(id, {ep, sc});
                    };
                    if (o.type == frontend_kind::FE_START || o.type == frontend_kind::FE_BACK) button(o.sector, o.score);
                    if (o.type == frontend_kind::SECRET) button(o.linked_sprite, o.score);
                    continue;
                }
                // An exit counts in the states its gates let it be walked through.
                if ((o.type == object_kind::TRI || o.type == object_kind::LAD) && o.sector != level_id::LVL_CLOSED)
                    For_States([&] {
                        episode = id.first;
                        scene = id.second;
                        const exit_destination d = Exit_Destination(o.sector);
                        if (d.found && Trigger_Open(o)) Edge(id, {d.episode, d.scene});
                    });
                object_scene to{};
                bool answers = false;  // a figure, in some state
                For_States([&] { answers = answers || Story_Figure_Open(o.sector_action); });
                for (int scheme : {0, (int)control_scheme::SCHEME_MOUSE_KNIFE}) {
                    CONTROL_SCHEME = scheme;
                    if (o.type == object_kind::OBJ && answers && Object_Scene(o.sector_action, to))
                        Edge(id, {to.episode, to.scene});
                }
                CONTROL_SCHEME = 0;
                if (o.type == object_kind::BAG && o.sector == unit_type::TUNNEL) Edge(id, {1, 31});
            }
            // Every play level: the level-up page (its key) and the death screens.
            if (Is_Play(id)) {
                Edge(id, {1, 141});
                Edge(id, {1, 53});  // the quit key's page
                const int level = Scene_Level_Of(id.first, id.second, editor_mode::PLAY_MODE).level;
                for (int difficulty = 0; difficulty <= 2; ++difficulty)
                    for (int coin = 0; coin <= 1; ++coin) Edge(id, {0, Death_Scene_Choice(level, difficulty, coin)});
            }
        }
        // Talk finishes.
        std::vector<destination> d;
        Talk_Destinations(d);
        for (const destination& t : d) {
            for (const scene_id& id : tree)
                if (Talk_Type_Of(id.first, id.second) != 0 && t.from == "talk " + std::to_string(Talk_Type_Of(id.first, id.second)))
                    Edge(id, {t.episode, t.scene});
        }
        // The story scenes' own next scenes, the tunnel board, the camps' overrides.
        using namespace story_table;
        auto story = [&](int sc, int ep_to, int sc_to) {
            if (ep_to == CAMP)
                for (int c : CAMPS) Edge({1, sc}, {2, c});
            else if (ep_to >= 0)
                Edge({1, sc}, {ep_to, sc_to});
        };
        for (const timed_scene& t : TIMED) story(t.scene, t.to_episode, t.to_scene);
        for (const page_scene& p : PAGES) story(p.scene, p.to_episode, p.to_scene);
        for (int page = 1; page <= 3; ++page)
            for (int slot = 5; slot <= 8; ++slot)
                if (const tunnel_stop* t = Tunnel_Stop(page, slot)) Edge({1, 31}, {t->episode, t->scene});
        For_States([&] {
            for (int c : CAMPS) {
                int ep = 2, sc = c;
                if (Camp_Override(ep, sc)) Edge({2, c}, {ep, sc});
            }
        });
        // Missions end in their levels' complete scenes.
        for (const campaign::mission& m : campaign::MISSIONS) {
            const int sc = Mission_Complete_Scene(m.id);
            if (sc >= 0) Edge({m.episode, m.scene}, {1, sc});
        }
        // The gallery's rounds and the gun range's entries.
        for (int index = 0; index < GALLERY_SCENES; ++index) {
            const int from = Gallery_Scene_Number(index);
            int ep = 1, sc = from;
            if (Gallery_Exit_Scene(from) >= 0) Edge({1, from}, {1, Gallery_Exit_Scene(from)});
            if (Gallery_Back_Destination(Gallery_Level_Of(index), ep, sc)) Edge({1, from}, {ep, sc});
        }
        if (Gallery_Exit_Scene(146) >= 0) Edge({1, 146}, {1, Gallery_Exit_Scene(146)});
        For_States([&] {
            for (int entry = 1; entry <= 5; ++entry) {
                gun_entry = entry;
                const story_dest r = Gun_Range_Destination();
                Edge({1, 110}, {r.episode, r.scene});
            }
        });
        gun_entry = 0;
        // Episode 4's pages step on to the next.
        for (int sc = 1; sc <= 6; ++sc) {
            int ep = 4, next = sc;
            Advance_Slide(ep, next);
            Edge({4, sc}, {ep, next});
        }
        for (const scripted& s : SCRIPTED) Edge(s.from, s.to);
        for (int map = 0; map < DEATHMATCH_MAPS; ++map) Edge({1, 160}, {3, Deathmatch_Scene(map)});
        // A saved game continued from the file screen opens on its act's scene.
        for (int act = 1; act <= 4; ++act)
            for (int set = 0; set <= 1; ++set)
                for (int deaths = 0; deaths <= 1; ++deaths) {
                    std::memset(global_objects, 0, sizeof global_objects);
                    for (int f : {32, 60, 88}) global_objects[f] = (char)set;
                    int ep = -1, sc = -1;
                    Resume_Scene_Of_Act(act, difficulty::DIFFICULTY_HARD, deaths, ep, sc);
                    if (ep >= 0) Edge({0, 2}, {ep, sc});
                }
        // Scenes the tables name though nothing placed leads there: the
        // talk screens' keys, the story scenes, every object kind's and
        // every exit's scene.
        for (const scene_id& id : tree)
            if (Talk_Type_Of(id.first, id.second) != 0) named.insert(id);
        for (const timed_scene& t : TIMED) named.insert({1, t.scene});
        for (const page_scene& p : PAGES) named.insert({1, p.scene});
        const code_table& kinds = obj_kind::table;
        for (int i = 0; i < kinds.count; ++i) {
            object_scene to{};
            if (Object_Scene(kinds.entries[i].value, to)) named.insert({to.episode, to.scene});
        }
        const code_table& levels = level_id::table;
        For_States([&] {
            for (int i = 0; i < levels.count; ++i) {
                const exit_destination e = Exit_Destination(levels.entries[i].value);
                if (e.found) named.insert({e.episode, e.scene});
            }
        });
        test_support::Reset_Game_State();
    }
};

// Scenes named somewhere that a new game does not reach, each with why.
struct unreached {
    scene_id scene;
    const char* why;
};
const unreached NOT_REACHED[] = {
    // Talk screens no object kind, exit, talk finish or story scene opens.
    {{1, 9}, "a passage back to camp (as the paymaster's 1/2) that nothing names"},
    {{1, 157}, "the partner found: nothing opens it, and its talk names no next scene"},
    {{1, 171}, "a follower mourns Vossel: his fight 3/43 ends on 1/134, which also closes mission 11"},
    {{1, 77}, "Vossel gloats: the dungeon is entered from the vaults by the lever's gate instead"},
    // A story scene left without a way in: nothing names it, and the
    // episode-1 screens that could offer a button take no front-end clicks
    // (they count as card screens).
    {{1, 132}, "a break that returns to where the hero stood: no object kind opens it or keeps that place"},
};

TEST_F(CampaignReach, FromANewGameEveryNamedSceneIsReachedButTheListedOnes) {
    Build();
    const std::set<scene_id> reached = g.From({10, 0});
    std::set<scene_id> excused;
    for (const unreached& u : NOT_REACHED) excused.insert(u.scene);
    std::ostringstream missing, stale;
    int levels = 0;
    for (const scene_id& s : named) {
        if (!In_Tree(s.first, s.second)) continue;
        const bool in = reached.count(s) > 0;
        if (in && Is_Play(s)) ++levels;
        if (!in && !excused.count(s)) missing << " " << Scene_Name(s);
        if (in && excused.count(s)) stale << " " << Scene_Name(s);
    }
    EXPECT_TRUE(missing.str().empty()) << "not reached from a new game:" << missing.str();
    EXPECT_TRUE(stale.str().empty()) << "listed as unreached but reached:" << stale.str();
    // The story's spine and the camp's services by name: the acts' changes,
    // the finale's last scene, the shop, the upgrades, the statistics, the convoy.
    const scene_id spine[] = {{1, 44}, {1, 130}, {1, 78}, {1, 133}, {1, 165}, {0, 12}, {1, 99}, {1, 116},
                              {1, 117}, {1, 170}, {1, 27}, {1, 7}, {1, 29}, {1, 30}, {1, 32}, {1, 52}, {3, 4},
                              {1, 69}, {1, 70}, {1, 71}, {1, 72}, {1, 73}, {1, 74}, {1, 63}, {1, 61},
                              {1, 60}, {1, 62}, {1, 75}, {1, 143}, {1, 131}};
    for (const scene_id& s : spine) EXPECT_TRUE(reached.count(s)) << Scene_Name(s) << " is not reached";
    // Every play level the tree holds is one a player walks into.
    for (const scene_id& s : Tree_Scenes()) {
        if (Is_Play(s) && !excused.count(s)) {
            EXPECT_TRUE(reached.count(s)) << Scene_Name(s) << ": a level no way leads to";
        }
    }
    std::printf("play levels reached: %i\n", levels);
    if (getenv("CAMPAIGN_DUMP")) {
        for (const scene_id& s : reached) std::printf("reached %s\n", Scene_Name(s).c_str());
        for (const auto& e : g.out)
            for (const scene_id& t : e.second)
                std::printf("edge %s -> %s\n", Scene_Name(e.first).c_str(), Scene_Name(t).c_str());
    }
}

// ---- The convoy ---------------------------------------------------------------------------

// Entered as from the roadway, the van sets off after its wait and drives
// east along the road toward its destination switch.
TEST_F(Campaign, TheConvoysVanDrivesTowardItsDestination) {
    current_spawn = 0;
    Load(3, 4);
    ASSERT_EQ(game_mode, game_mode_code::walk);
    Start_Play();
    ASSERT_TRUE(Valid_Sprite(a_vehicle)) << "no van";
    const float start = sprite[a_vehicle].x;
    Play_Ticks(600);  // 12 s: the 5 s wait, then some 7 s on the road
    ASSERT_TRUE(Valid_Sprite(a_vehicle));
    EXPECT_GT(sprite[a_vehicle].x, start + 1.5f) << "the van did not drive east along the road";
    EXPECT_TRUE(sprite[a_vehicle].moving);
}

// ---- Buttons into the story ------------------------------------------------------------------

// The front screens' buttons that lead into the story are taken by the game
// as a player clicks them: the pointer on the button, one click, and the
// scene change asks for the scene the button names (a request for episode
// 4 steps on to its first page).
TEST_F(Campaign, TheFrontScreensButtonsLeadIntoTheStory) {
    struct button_case {
        scene_id from, to;
    };
    const button_case cases[] = {{{0, 20}, {4, 1}}, {{0, 20}, {1, 39}}};
    for (const button_case& c : cases) {
        SCOPED_TRACE(Scene_Name(c.from) + " -> " + Scene_Name(c.to));
        test_support::Reset_Game_State();
        Load(c.from.first, c.from.second);
        ASSERT_EQ(game_mode, game_mode_code::front);
        int button = -1;
        for (int i = 0; i < no_sprites && button < 0; ++i) {
            const object& o = sprite[i];
            int ep = o.type == frontend_kind::SECRET ? o.linked_sprite : o.sector, sc = o.score;
            if (o.type != frontend_kind::FE_START && o.type != frontend_kind::SECRET) continue;
            Advance_Slide(ep, sc);
            if (scene_id{ep, sc} == c.to) button = i;
        }
        ASSERT_GE(button, 0) << "no button";
        Loop_Init_Deadlines();
        fade = 1.0f;
        mouseX = mouseY = -5.0f;
        for (int k = 0; k < 150 && fade < 1.0f; ++k) {  // faded in
            Clock_Fake_Advance(20);
            Main_Tick_Body();
        }
        ASSERT_FALSE(next_scene) << "left before the click";
        mouseX = sprite[button].w + sprite[button].box_width / 2;
        mouseY = sprite[button].z + sprite[button].box_height / 2;
        Clock_Fake_Advance(20);
        Main_Tick_Body();
        mouseleft = true;
        Clock_Fake_Advance(20);
        Main_Tick_Body();
        int ep = episode, sc = scene;
        Advance_Slide(ep, sc);
        EXPECT_EQ(Scene_Name({ep, sc}), Scene_Name(c.to));
    }
    test_support::Reset_Game_State();
}

// ---- The statistics screen ------------------------------------------------------------------

// The level-up page (opened from play) holds the way to the statistics
// screen: a click on its button asks for 1/52 and keeps the scene the
// screen's own button returns to.
TEST_F(Campaign, TheLevelUpPageOpensTheStatisticsScreen) {
    stats_episode = 2;
    stats_scene = 0;
    Load(1, 141);
    ASSERT_EQ(game_mode, game_mode_code::front);
    constexpr int STATS_BUTTON = 20;
    ASSERT_TRUE(Valid_Sprite(STATS_BUTTON));
    const object& b = sprite[STATS_BUTTON];
    ASSERT_EQ(b.alpha, 1.0f);
    Clock_Fake_Advance(100);
    Run_Scripts(20);
    ASSERT_FALSE(next_scene);
    mouseX = b.w + b.box_width / 2;
    mouseY = b.z + b.box_height / 2;
    Run_Scripts(20);  // hovered: its caption
    EXPECT_FALSE(next_scene) << "a hover alone changed the scene";
    mouseleft = true;
    Run_Scripts(20);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 52);
    EXPECT_EQ(stats_episode, 2);
    EXPECT_EQ(stats_scene, 0);
}
