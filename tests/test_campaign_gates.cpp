// The campaign's gates: for every exit and walk-up figure of every campaign
// level, in every stage of the story, what taking it does. Each level is set
// up as its own script sets it up in that stage; the way is taken by the
// game's own trigger and use code; the screens after it (talks, story
// scenes, mission ends, the tunnel board, the gallery) run their own code
// until play goes on in a level. Then: no mission is skipped, none is closed
// that was not done, the act does not turn nor the finale get lost but where
// the story turns them, and the level arrived in has a way on. The fights a
// way leads into are fought to their end, as their own rule ends them.
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "camp/camp.h"
#include "camp/gallery_local.h"
#include "hud/dialogue_local.h"
#include "scene/scene_files.h"
#include "scripts/scripts_local.h"
#include "scripts/story_local.h"
#include "tests/story_stages.h"
#include "tests/story_walker_fixture.h"
#include "tools/gen/campaign_map.h"
#include "tools/gen/gen_story_table.h"
#include "world/mission_table.h"

namespace {

using story_stages::stage;
using story_walker::TICK_MS;
using story_stages::Stages;

// ---- The story's values, kept and put back ------------------------------------------------
struct story_values {
    int act, main, missions[MAIN_MISSIONS];
    char flags[GLOBAL_OBJECTS], objective[GLOBAL_OBJECTIVES], side[GLOBAL_OBJECTIVES];
    int inv[INV_SLOTS], inv_value[INV_SLOTS], inv_value1[INV_SLOTS], inv_value2[INV_SLOTS];
    int ep, sc, spawn, gun, intro, page, stats_ep, stats_sc, map, lad_ep, lad_sc, tunnel, buddy, news, queue, choice;
    int title, start, title_time, mode_of_game, level;
    bool pending, falling, kept, stats, crate, course, training, active, locked, over;
    float faded;
    int time_obj[5], triggers[GLOBAL_TRIGGERS];
    // Every value paired with the game's own: Take copies the game's into
    // these, Put the other way.
    template <class Self, class F>
    static void Each(Self& v, F&& f) {
        f(v.act, current_act), f(v.main, current_main), f(v.missions, main_mission), f(v.flags, global_objects);
        f(v.objective, global_objective), f(v.side, global_side_objective), f(v.inv, player_inv);
        f(v.inv_value, player_inv_value), f(v.inv_value1, player_inv_value1), f(v.inv_value2, player_inv_value2);
        f(v.time_obj, time_objective), f(v.triggers, global_triggers);
        f(v.ep, episode), f(v.sc, scene), f(v.spawn, current_spawn), f(v.gun, gun_entry), f(v.intro, shop_intro_type);
        f(v.page, tunnel_page), f(v.stats_ep, stats_episode), f(v.stats_sc, stats_scene), f(v.map, map_type);
        f(v.lad_ep, LAD_next_episode), f(v.lad_sc, LAD_next_scene), f(v.tunnel, tunnel_timer), f(v.buddy, has_buddy);
        f(v.news, new_mission), f(v.queue, text_queue), f(v.choice, decision), f(v.title, title_sequence);
        f(v.start, start_sequence), f(v.title_time, title_timer), f(v.mode_of_game, game_mode), f(v.level, Level);
        f(v.pending, next_scene), f(v.falling, falling_in_hole), f(v.kept, mission_return_kept), f(v.stats, in_stats);
        f(v.crate, has_crate_equipped), f(v.course, on_course), f(v.training, mission_training_is_done);
        f(v.active, mission_accomplished_active), f(v.locked, lock_player), f(v.over, done), f(v.faded, fade);
    }
    template <class To, class From>
    static void Copy(To& to, const From& from) {
        if constexpr (std::is_array_v<To>) {
            static_assert(sizeof to == sizeof from);
            std::memcpy(to, from, sizeof to);
        } else {
            to = static_cast<To>(from);
        }
    }
    void Take() {
        Each(*this, [](auto& mine, auto& game) { Copy(mine, game); });
    }
    void Put() const {
        Each(*this, [](auto& mine, auto& game) { Copy(game, mine); });
    }
};

std::string Name(int ep, int sc) { return std::to_string(ep) + "/" + std::to_string(sc); }

std::string Way_Name(bool exit, int code) {
    const char* n = Code_Name(exit ? level_id::table : obj_kind::table, code);
    return (exit ? "exit " : "figure ") + std::string(n ? n : std::to_string(code));
}

// The play levels of the campaign: episodes 2 and 3 but the network maps.
std::vector<std::pair<int, int>> Campaign_Levels() {
    std::vector<std::pair<int, int>> out;
    for (int ep : {2, 3})
        for (int sc = 0; sc < 60; ++sc) {
            if (ep == 3 && (sc == 8 || sc == 52 || sc == 53 || sc == 56 || sc == 57 || sc == 59)) continue;
            const std::string base = "scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc);
            if (std::filesystem::exists(base + ".dat")) out.push_back({ep, sc});
        }
    return out;
}

// ---- A level as a stage finds it ----------------------------------------------------------
struct level_way {
    int index;
    bool exit;
    int code;           // an exit's level, a figure's object kind
    int ep, sc, spawn;  // the scene asked for
    story_values after;  // the story as taking it leaves it
    std::set<int> areas;  // walk areas it is reached from
    bool mouth = false;   // a tunnel mouth to shoot open
};
struct level_view {
    std::vector<level_way> ways;
    bool set_up_changes = false;  // its script changed the story as it set the level up
    story_values set_up{};
    std::vector<int> point_area;  // walk area of each point, -1 none
    std::vector<bool> point_marked;
    int first_start = -1;
    int Arrival_Area(int spawn) const {
        if (spawn < 0 || spawn >= (int)point_area.size()) spawn = first_start;
        return spawn >= 0 && spawn < (int)point_area.size() ? point_area[(size_t)spawn] : -1;
    }
};

// The level's records as its load leaves them before its script runs.
struct level_base {
    std::vector<object> sprites, effects;
    int sprite_count = 0, effect_count = 0;
    std::vector<a_point> marks;
    int mark_count = 0;
    std::vector<char> ground;
    std::vector<int> triggers, players;
    int trigger_count = 0, player_count = 0, hero = -1, buddy = -1, enemies = 0;
    bool taken = false;
    void Take() {
        sprites.assign(sprite, sprite + std::min(no_sprites, MAX_SPRITES));
        effects.assign(Fx, Fx + std::min(no_fx, MAX_FX));
        sprite_count = no_sprites, effect_count = no_fx;
        marks.assign(points, points + MAX_POINTS);
        mark_count = no_points;
        ground.assign(map_col, map_col + MAP_MAX_TILES);
        triggers.assign(trigger_list, trigger_list + TRIGGER_LIST_MAX);
        players.assign(player_list, player_list + PLAYER_LIST_MAX);
        trigger_count = trigger_counter, player_count = player_counter;
        hero = ply_id, buddy = p1_buddy, enemies = enemy_count;
        taken = true;
    }
    void Put() const {
        std::copy(sprites.begin(), sprites.end(), sprite);
        std::copy(effects.begin(), effects.end(), Fx);
        no_sprites = sprite_count, no_fx = effect_count;
        std::copy(marks.begin(), marks.end(), points);
        no_points = mark_count;
        std::copy(ground.begin(), ground.end(), map_col);
        std::copy(triggers.begin(), triggers.end(), trigger_list);
        std::copy(players.begin(), players.end(), player_list);
        trigger_counter = trigger_count, player_counter = player_count;
        ply_id = hero, p1_buddy = buddy, enemy_count = enemies;
    }
};

level_base* capture_into = nullptr;
void Capture_Before_Script(int) {
    if (capture_into && !capture_into->taken) capture_into->Take();
}

// Scenes that give back where they were opened and change no story: the
// camp's screens, the level-up page, the quit page.
bool Service_Screen(int sc) {
    for (int s : {4, 7, 18, 24, 25, 26, 30, 52, 53, 141}) if (s == sc) return true;
    return false;
}

// ---- The screens after a way ----------------------------------------------------------------
struct outcome {
    enum kind_t { ARRIVE, TERMINAL, SERVICE, STUCK } kind = STUCK;
    int ep = -1, sc = -1, spawn = -1;
    std::string trail;  // the screens passed
    story_values after{};
};

struct fight;

struct CampaignGates : story_walker::StoryWalker {
    std::map<std::pair<int, int>, level_base> bases;                 // by level
    std::map<std::pair<int, int>, std::vector<level_view>> views;    // by level, one per stage

    static int Walk_Area_Cell(const std::vector<int>& area, float x, float y) {
        int c, r;
        if (!World_Column_Row(x, y, c, r)) return -1;
        const int cell = Cell_Index(c, r);
        return cell >= 0 ? area[(size_t)cell] : -1;
    }
    // The walk areas of the ground: free cells, and what the hero opens or
    // shoots on his way (doors, crates still standing).
    static std::vector<int> Walk_Areas() {
        std::vector<char> open(MAP_MAX_TILES, 0);
        for (int i = 0; i < MAP_MAX_TILES; ++i)
            open[(size_t)i] = map_col[i] == cell_code::CELL_FREE || map_col[i] == cell_code::CELL_OCCUPIED;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            const bool door = o.type == object_kind::DOR;
            const bool crate = o.type == object_kind::BAG && o.grab_switch && o.score > 0;
            if (door || crate) For_Cells_In_Box(o, 0.05f, [&](int cell) { open[(size_t)cell] = 1; });
        }
        std::vector<int> area(MAP_MAX_TILES, -1);
        int next = 0;
        for (int start = 0; start < MAP_MAX_TILES; ++start) {
            if (!open[(size_t)start] || area[(size_t)start] >= 0) continue;
            std::deque<int> todo{start};
            area[(size_t)start] = next;
            while (!todo.empty()) {
                const int cell = todo.front();
                todo.pop_front();
                const int c = cell % MAP_WIDTH, r = cell / MAP_WIDTH;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int n = Cell_Index(c + dc, r + dr);
                        if (n < 0 || !open[(size_t)n] || area[(size_t)n] >= 0) continue;
                        area[(size_t)n] = next;
                        todo.push_back(n);
                    }
            }
            ++next;
        }
        return area;
    }

    // The walk areas a way is reached from: some cell within two of it.
    static void Areas_Near(const std::vector<int>& area, const object& o, std::set<int>& out) {
        int c, r;
        if (!World_Column_Row(o.w + o.box_width / 2, o.z + o.box_height / 2, c, r)) return;
        for (int dr = -2; dr <= 2; ++dr)
            for (int dc = -2; dc <= 2; ++dc) {
                const int n = Cell_Index(c + dc, r + dr);
                if (n >= 0 && area[(size_t)n] >= 0) out.insert(area[(size_t)n]);
            }
    }

    // The level loaded once, its records kept from before its script ran.
    const level_base& Base(int ep, int sc) {
        level_base& b = bases[{ep, sc}];
        if (b.taken) return b;
        Remove_Temps(0);
        current_spawn = -1;
        episode = ep;
        scene = sc;
        mode = editor_mode::PLAY_MODE;
        next_scene = false;
        capture_into = &b;
        Scripts_Set_Block_Trace(Capture_Before_Script);
        const bool loaded = LoadScene(ep, sc, true);
        Scripts_Set_Block_Trace(nullptr);
        capture_into = nullptr;
        EXPECT_TRUE(loaded) << Name(ep, sc);
        if (!b.taken) b.Take();
        return b;
    }

    // The level as its script sets it up for the stage, and its open ways.
    level_view View(int ep, int sc, const stage& s) {
        level_view v;
        story_stages::Apply(s);
        const level_base& base = Base(ep, sc);
        story_stages::Apply(s);
        base.Put();
        // What the load decides by the act: the boot camp's sergeant stands there in act 1 only.
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::OBJ && sprite[i].sector_action == obj_kind::OBJ_DRILL &&
                sprite[i].grab_switch && sprite[i].sector == mission_id::MISSION_NONE)
                sprite[i].mouseover = current_act != 1;
        episode = ep;
        scene = sc;
        Apply_Level_Tables(ep, sc);
        story_walker::Start_Level_Walk();
        if (next_scene) ADD_FAILURE() << Name(ep, sc) << " in stage " << s.name << ": its script leaves the level";
        v.set_up.Take();
        v.set_up_changes = current_act != s.act || std::memcmp(main_mission, s.missions, sizeof main_mission) != 0;
        const std::vector<int> area = Walk_Areas();
        for (int p = 0; p < no_points; ++p) {
            v.point_area.push_back(Walk_Area_Cell(area, points[p].x, points[p].y));
            v.point_marked.push_back(points[p].c1 != point_type::NON);
            if (v.first_start < 0 && points[p].c1 == point_type::CAM_P1) v.first_start = p;
        }
        if (!Valid_Sprite(ply_id)) return v;
        story_values before;
        before.Take();
        const int set_up_count = no_sprites;
        const object hero_set_up = sprite[ply_id];
        for (int i = 0; i < set_up_count; ++i) {
            const object o = sprite[i];
            const bool exit = o.type == object_kind::TRI || o.type == object_kind::LAD;
            // A boarded tunnel mouth, shot open, leads to the tunnel board.
            if (o.type == object_kind::BAG && o.sector == unit_type::TUNNEL && !o.turn_off && o.score > 0) {
                level_way w;
                w.index = i;
                w.exit = true;
                w.code = level_id::LVL_TUNNEL;
                w.ep = 1, w.sc = 31, w.spawn = -1;
                w.mouth = true;
                w.after = before;
                Areas_Near(area, o, w.areas);
                v.ways.push_back(w);
                continue;
            }
            object_scene to{};
            const bool figure = o.type == object_kind::OBJ && !o.mouseover && o.score > 0 && !o.turn_off &&
                                Object_Scene(o.sector_action, to);
            if (!exit && !figure) continue;
            object& hero = sprite[ply_id];
            hero.w = o.w + o.box_width / 2 - hero.box_width / 2;
            hero.z = o.z + o.box_height / 2 - hero.box_height / 2;
            hero.status = unit_status::STATUS_IDLE;
            hero.grab_switch = true;
            next_scene = false;
            tunnel_timer = -1;
            LAD_next_episode = LAD_next_scene = -1;
            if (exit) Test_sprite_to_trigger(ply_id);
            else Test_sprite_to_Obj(ply_id, i);
            level_way w;
            w.index = i;
            w.exit = exit;
            w.code = exit ? o.sector : o.sector_action;
            bool taken = false;
            if (exit && o.type == object_kind::LAD && tunnel_timer != -1 && LAD_next_episode >= 0) {
                w.ep = LAD_next_episode, w.sc = LAD_next_scene, taken = true;
            } else if (next_scene && (episode != ep || scene != sc)) {
                w.ep = episode, w.sc = scene, taken = true;
            }
            w.spawn = current_spawn;
            w.after.Take();
            // Taking a way touches the hero and the way itself.
            sprite[i] = o;
            sprite[ply_id] = hero_set_up;
            no_sprites = set_up_count;
            before.Put();
            if (!taken) continue;
            Areas_Near(area, o, w.areas);
            v.ways.push_back(w);
        }
        return v;
    }

    // Every campaign level in every stage, level by level (each level's
    // pictures stay loaded while its stages are looked at).
    void Build_Views() {
        for (const auto& l : Campaign_Levels()) {
            std::vector<level_view>& per = views[l];
            for (const stage& s : Stages()) per.push_back(View(l.first, l.second, s));
        }
    }

    // The fight played in the stage from the arrival until its end asks for
    // a scene, then the screens after it; false when it does not end.
    bool Fight_Out(const fight& f, const stage& s, int spawn, std::vector<outcome>& outs, std::string& how);

    // ---- Following the screens ----
    // A talk screen's conversation from its first line to its end, the
    // offers accepted, as the talk screen steps it.
    static bool Talk_Through(int type, int sc) {
        episode = 1;
        scene = sc;
        text_queue = 0;
        decision = 0;
        for (int guard = 0; guard < 400; ++guard) {
            if (text_queue == TALK_CHOICE) {
                decision = 1;
                text_queue = 0;
            }
            if (text_queue != TALK_OVER) ++text_queue;
            if (text_queue <= TALK_LAST_STEP) Talk_Step(type, text_queue);
            if (text_queue == TALK_OVER) {
                const int e = episode, s = scene;
                Talk_Finish(type);
                if (episode == e && scene == s && episode != 4 && !done) Talk_Go(2, Camp_Scene(), 4);
                text_queue = 0;
                return true;
            }
        }
        return false;
    }
    // A story scene's own script run until it asks for the next scene; false
    // when it waits for a click (a page) or a motion.
    static bool Scene_Script_Through(int ep, int sc) {
        episode = ep;
        scene = sc;
        Apply_Level_Tables(ep, sc);
        game_mode = game_mode_code::front;
        next_scene = false;
        title_sequence = start_sequence = 0;
        title_timer = 0;
        fade = 1.0f;
        for (int t = 0; t < 900 && !next_scene; ++t) {
            Clock_Fake_Advance(100);
            Run_Scripts(100);
        }
        return next_scene;
    }
    static bool Table_Next(int sc) {
        using namespace story_table;
        auto go = [](int to_ep, int to_sc, int spawn) {
            if (to_ep == CAMP) {
                episode = 2;
                scene = Camp_Scene();
                int e = 2, s = scene;
                if (Camp_Override(e, s)) episode = e, scene = s;
            } else if (to_ep == BACK) {
                episode = 2;
                scene = Camp_Scene();
            } else {
                episode = to_ep;
                scene = to_sc;
            }
            if (spawn != KEEP) current_spawn = spawn;
            return true;
        };
        for (const timed_scene& t : TIMED)
            if (t.scene == sc) return go(t.to_episode, t.to_scene, t.spawn);
        for (const page_scene& p : PAGES)
            if (p.scene == sc) return go(p.to_episode, p.to_scene, p.spawn);
        return false;
    }

    // From a scene asked for to where play goes on; the tunnel board and
    // the gallery branch (every open stop, the gallery's end and its way back).
    void Follow(int ep, int sc, int spawn, const std::string& trail, int depth, std::vector<outcome>& out) {
        outcome o;
        o.trail = trail + " " + Name(ep, sc);
        auto finish = [&](outcome::kind_t k) {
            o.kind = k;
            o.ep = ep, o.sc = sc, o.spawn = spawn;
            o.after.Take();
            out.push_back(o);
        };
        if (depth > 30) return finish(outcome::STUCK);
        if (ep == 2 || ep == 3) return finish(outcome::ARRIVE);
        if (done || ep == 4 || (ep == 0 && sc != 12)) return finish(outcome::TERMINAL);
        story_values here;
        here.Take();
        auto on = [&](int e, int s, int sp) {
            Follow(e, s, sp, o.trail, depth + 1, out);
            here.Put();
        };
        if (ep == 1 && Service_Screen(sc)) return finish(outcome::SERVICE);
        if (ep == 1 && sc == 31) {
            for (int page = 1; page <= 3; ++page)
                for (int slot = 5; slot <= 8; ++slot) {
                    const tunnel_stop* t = Tunnel_Stop(page, slot);
                    if (t && t->flag >= 0 && t->flag < GLOBAL_OBJECTS && global_objects[t->flag] == 1)
                        on(t->episode, t->scene, t->spawn);
                }
            return on(2, Camp_Scene(), 2);
        }
        const int gallery = ep == 1 ? Gallery_Scene_Index(sc) : -1;
        if (gallery >= 0) {
            int e = 1, s = sc;
            if (Gallery_Back_Destination(Gallery_Level_Of(gallery), e, s)) on(e, s, -1);
            const int next = Gallery_Exit_Scene(sc);
            if (next >= 0) on(1, next, spawn);
            else if (sc == 98) on(1, 99, spawn);  // the gallery's boss beaten
            return;
        }
        const int talk = Talk_Type_Of(ep, sc);
        current_spawn = spawn;
        if (talk != 0) {
            if (!Talk_Through(talk, sc)) return finish(outcome::STUCK);
        } else if (!Scene_Script_Through(ep, sc)) {
            here.Put();
            current_spawn = spawn;
            if (ep != 1 || !Table_Next(sc)) return finish(outcome::STUCK);
        }
        on(episode, scene, current_spawn);
    }
};

// The values tell the stage's story (act, missions, the mission in hand).
bool Same_Story(const story_values& v, const stage& s) {
    return s.act == v.act && s.main == v.main && std::memcmp(s.missions, v.missions, sizeof v.missions) == 0;
}

// The places a mission's goal is reached in: its own levels, by the map,
// with the stages it needs done before.
bool Goal_Place(int mission, int ep, int sc, const story_values& before) {
    for (const campaign::goal& g : campaign::GOALS) {
        if (g.mission != mission || g.episode != ep || g.scene != sc) continue;
        bool stages = true;
        for (int f = g.first_flag; f <= g.last_flag; ++f) stages = stages && before.flags[f] == 1;
        if (stages) return true;
    }
    return false;
}

// The screens that play a mission's end: its complete scene, and the
// scenes after the talks and fights that end the others.
std::vector<int> Ends_Played_In(int sc) {
    std::vector<int> m;
    for (int k = 1; k <= 16; ++k)
        if (Mission_Complete_Scene(k) == sc) m.push_back(k);
    const int others[][2] = {{128, 5}, {130, 7}, {133, 13}, {135, 14}, {156, 12}, {163, 9}};
    for (const auto& o : others)
        if (o[0] == sc) m.push_back(o[1]);
    return m;
}

bool Passed(const std::string& trail, int ep, int sc) {
    return (trail + " ").find(" " + Name(ep, sc) + " ") != std::string::npos;
}

// The givers' talks: the only screens that take on or close a mission.
bool Giver_Passed(const std::string& trail) {
    for (int sc : {0, 1, 28, 65, 83})
        if (Passed(trail, 1, sc)) return true;
    return false;
}

// What is wrong with the story going from `before` to `after` by a way
// taken in level (ep, sc) through the screens of `trail`; empty when the
// story went on as it does.
std::string Story_Fault(const story_values& before, const story_values& after, int ep, int sc,
                        const std::string& trail) {
    using namespace mission_state;
    std::ostringstream f;
    const bool finale = Passed(trail, 1, 116);
    const bool anew = before.act == 4 && before.missions[16] == MISSION_CLOSED && after.act == 4;
    for (int m = 1; m <= 16; ++m) {
        const int a = before.missions[m], b = after.missions[m];
        if (a == b || anew) continue;
        const bool giver = Giver_Passed(trail);
        if (a == MISSION_NOT_OFFERED && b == MISSION_ACCEPTED && giver) continue;
        if (a == MISSION_DONE && b == MISSION_CLOSED && giver) continue;
        if (a == MISSION_ACCEPTED && b == MISSION_DONE && Goal_Place(m, ep, sc, before)) continue;
        if (m == 16 && a == MISSION_ACCEPTED && b == MISSION_CLOSED && finale && Goal_Place(m, ep, sc, before)) continue;
        if (b == MISSION_CLOSED) f << " closes mission " << m << " (state " << a << ")";
        else if (b == MISSION_DONE && a == MISSION_ACCEPTED) f << " ends mission " << m << " away from its goal";
        else if (b == MISSION_DONE) f << " marks mission " << m << " done (state " << a << "): skipped";
        else f << " turns mission " << m << " from state " << a << " to " << b;
    }
    if (after.act != before.act && !anew) {
        const bool turn = (after.act == 2 && after.missions[7] == MISSION_DONE && before.missions[7] != MISSION_DONE) ||
                          (after.act == 3 && after.missions[13] == MISSION_DONE && before.act == 2) ||
                          (after.act == 4 && finale);
        if (!turn) f << " turns act " << before.act << " to " << after.act;
    }
    if (after.act == 4 && after.missions[16] != MISSION_CLOSED && !anew) f << " ends the war with the finale lost";
    // A mission's end is played only from its own goal.
    std::istringstream passed(trail);
    for (std::string scr; passed >> scr;) {
        if (scr.rfind("1/", 0) != 0) continue;
        const std::vector<int> ends = Ends_Played_In(std::atoi(scr.c_str() + 2));
        bool own = ends.empty();
        for (int m : ends) own = own || Goal_Place(m, ep, sc, before);
        if (!own) f << " plays mission " << ends[0] << "'s end (" << scr << ") away from its goal";
    }
    // The missions stay in the story's order: all closed up to one, none
    // touched after it.
    int k = 1;
    while (k <= 16 && after.missions[k] == MISSION_CLOSED) ++k;
    for (int m = k + 1; m <= 16 && !anew; ++m)
        if (after.missions[m] != MISSION_NOT_OFFERED) f << " mission " << m << " before mission " << k;
    return f.str();
}

// Each way that leads into the end of a mission or an act opens in its own
// stretch of the story and no other: walked into (an exit) or walked up to
// (a figure) in each story state of the table, it leads on or does nothing.
TEST_F(CampaignGates, EachGatedWayOpensOnlyInItsStretchOfTheStory) {
    using namespace mission_state;
    struct gate_case {
        const char* what;
        int ep, sc;
        bool exit;  // else a figure
        int code;   // its level, or its object kind
        int mission, state;
        std::vector<int> flags;
        bool open;
    };
    const std::vector<int> silos = {53, 54, 55, 56, 57};
    using namespace level_id;
    using namespace obj_kind;
    const gate_case cases[] = {
        {"the pen before mission 7", 3, 23, true, LVL_SUB_PEN, 7, MISSION_NOT_OFFERED, {}, false},
        {"the pen in mission 7", 3, 23, true, LVL_SUB_PEN, 7, MISSION_ACCEPTED, {}, true},
        {"the pen once the submarine is sunk", 3, 23, true, LVL_SUB_PEN, 7, MISSION_DONE, {}, false},
        {"the pen in a later act", 3, 23, true, LVL_SUB_PEN, 7, MISSION_CLOSED, {}, false},
        {"the fortress road before mission 11", 2, 4, true, LVL_FORTRESS, 11, MISSION_NOT_OFFERED, {}, false},
        {"the fortress road in mission 11", 2, 4, true, LVL_FORTRESS, 11, MISSION_ACCEPTED, {}, true},
        {"the fortress road after it", 2, 4, true, LVL_FORTRESS, 11, MISSION_CLOSED, {}, true},
        {"the launch site with the silos cleared", 2, 1, true, LVL_MISSILEL, 16, MISSION_ACCEPTED, silos, true},
        {"the launch site with Biggs's plans alone", 2, 1, true, LVL_MISSILEL, 16, MISSION_ACCEPTED, {53}, false},
        {"the launch site before the console", 2, 1, true, LVL_MISSILEL, 16, MISSION_ACCEPTED, {53, 54, 55, 56}, false},
        {"the launch site without the Keiser", 2, 1, true, LVL_MISSILEL, 16, MISSION_ACCEPTED, {53, 55, 56, 57}, false},
        {"the launch site before mission 16", 2, 1, true, LVL_MISSILEL, 16, MISSION_NOT_OFFERED, silos, false},
        {"the launch site after the finale", 2, 1, true, LVL_MISSILEL, 16, MISSION_CLOSED, silos, false},
        {"the war's end in mission 16", 3, 51, true, LVL_ACT3, 16, MISSION_ACCEPTED, silos, false},
        {"the war's end after the finale", 3, 51, true, LVL_ACT3, 16, MISSION_CLOSED, silos, true},
        {"the airfield's plane before mission 16", 3, 29, true, LVL_CONTROL, 16, MISSION_NOT_OFFERED, {}, false},
        {"the airfield's plane in mission 16", 3, 29, true, LVL_CONTROL, 16, MISSION_ACCEPTED, {}, true},
        {"the cinema in mission 9", 2, 13, true, LVL_CINEMA, 9, MISSION_ACCEPTED, {}, true},
        {"the cinema in mission 8", 2, 13, true, LVL_CINEMA, 8, MISSION_ACCEPTED, {}, false},
        {"the station in mission 10", 2, 13, true, LVL_STATION, 10, MISSION_ACCEPTED, {}, true},
        {"the station once it is held", 2, 13, true, LVL_STATION, 10, MISSION_DONE, {}, false},
        {"the tank's yard in mission 11", 2, 13, true, LVL_TRANS_TANK, 11, MISSION_ACCEPTED, {}, true},
        {"the tank's yard in mission 8", 2, 13, true, LVL_TRANS_TANK, 8, MISSION_ACCEPTED, {}, false},
        {"the tank's yard in mission 10", 2, 13, true, LVL_TRANS_TANK, 10, MISSION_ACCEPTED, {}, false},
        {"the tank's yard after mission 11", 2, 13, true, LVL_TRANS_TANK, 11, MISSION_CLOSED, {}, false},
        {"Betsy in mission 13", 2, 13, false, OBJ_RESCUE, 13, MISSION_ACCEPTED, {}, true},
        {"Betsy before it", 2, 13, false, OBJ_RESCUE, 13, MISSION_NOT_OFFERED, {}, false},
        {"the monkey in mission 4", 3, 18, false, OBJ_MONKEY, 4, MISSION_ACCEPTED, {}, true},
        {"the monkey before it", 3, 18, false, OBJ_MONKEY, 4, MISSION_NOT_OFFERED, {}, false},
        {"the monkey after it", 3, 18, false, OBJ_MONKEY, 4, MISSION_CLOSED, {}, false},
        {"the gallery's host in mission 5", 2, 0, false, OBJ_GALLERY_START, 5, MISSION_ACCEPTED, {}, true},
        {"the gallery's host before it", 2, 0, false, OBJ_GALLERY_START, 5, MISSION_NOT_OFFERED, {}, false},
        {"the captain of engineers after mission 4", 3, 3, false, OBJ_SPY, 4, MISSION_CLOSED, {}, true},
        {"the captain of engineers before", 3, 3, false, OBJ_SPY, 4, MISSION_ACCEPTED, {}, false},
        {"the lost dog in mission 3", 3, 3, false, OBJ_PATCHES, 3, MISSION_ACCEPTED, {}, true},
        {"the lost dog before it", 3, 3, false, OBJ_PATCHES, 3, MISSION_NOT_OFFERED, {}, false},
        {"the telescope after mission 3", 3, 3, false, OBJ_TELESCOPE, 3, MISSION_CLOSED, {}, true},
        {"the telescope before it", 3, 3, false, OBJ_TELESCOPE, 3, MISSION_NOT_OFFERED, {}, false},
    };
    for (const gate_case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Reset_Game_State();
        current_act = c.mission >= 14 ? 3 : c.mission >= 8 ? 2 : 1;
        for (int m = 1; m < c.mission; ++m) main_mission[m] = MISSION_CLOSED;
        main_mission[c.mission] = c.state;
        current_main = c.mission;
        for (int f : c.flags) global_objects[f] = 1;
        Base(c.ep, c.sc).Put();
        episode = c.ep;
        scene = c.sc;
        Apply_Level_Tables(c.ep, c.sc);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        int way = -1;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (c.exit && (o.type == object_kind::TRI || o.type == object_kind::LAD) && o.sector == c.code) way = i;
            if (!c.exit && o.type == object_kind::OBJ && o.sector_action == c.code) way = i;
        }
        ASSERT_GE(way, 0) << "not placed";
        // Nothing else in the way: the level's own rules for the other exits are left out.
        for (int i = 0; i < no_sprites; ++i)
            if (i != way && (sprite[i].type == object_kind::TRI || sprite[i].type == object_kind::LAD))
                sprite[i].onCreate = -1;
        sprite[way].moving = false;
        object& hero = sprite[ply_id];
        hero.w = sprite[way].w + sprite[way].box_width / 2 - hero.box_width / 2;
        hero.z = sprite[way].z + sprite[way].box_height / 2 - hero.box_height / 2;
        const int from_ep = episode, from_sc = scene;
        next_scene = false;
        if (c.exit) Test_sprite_to_trigger(ply_id);
        else Test_sprite_to_Obj(ply_id, way);
        EXPECT_EQ(next_scene, c.open);
        if (!c.open) {
            EXPECT_TRUE(episode == from_ep && scene == from_sc) << "left for " << episode << "/" << scene;
        }
    }
    test_support::Reset_Game_State();
}

// Where play goes on in each stage: the act's camp, or where the act's turn
// leaves the hero before its opening scene.
struct start_point {
    int ep, sc, spawn;
};
start_point Start_Of(const stage& s) {
    if (s.name == "7 done") return {3, 3, 34};
    if (s.name == "13 done") return {2, 13, 23};
    static const int camps[] = {0, 3, 10, 11};
    return {2, camps[s.act - 1], -1};
}

// Levels whose own end leads on while their mission is in hand: the
// submarine's pen has no way out but the fight.
bool Fight_Ends_It(int ep, int sc, const stage& s) {
    return ep == 3 && sc == 20 && s.missions[7] == mission_state::MISSION_ACCEPTED;
}

// The fights a way leads into, each settled as its own rule settles it.
struct fight {
    int ep, sc;
    const char* how;
    void (*each)();  // each tick once the level is set up
};
void Tank_Settled() {
    if (title_sequence == 1 && Valid_Sprite(8)) sprite[8].score = 0;  // the hull shot through
    if (title_sequence == 3 && Valid_Sprite(vossel_index)) sprite[vossel_index].score = 0;  // the officer down
}
// The switches thrown to the room's solution.
void Switches_Settled() {
    const bool first = scene == 33;
    const bool on[3] = {true, !first, first};
    for (int k = 0; k < 3; ++k) {
        object& o = sprite[43 + k];
        if (!Valid_Sprite(43 + k) || o.moving) continue;
        if ((o.anim == o.base_anim + 1) != on[k] && o.score > 0) o.moving = true;
    }
}
// The bunker's defenders down, the other bunker taken before.
void Bunker_Settled() {
    global_objective[scene == 5 ? 2 : 0] = 1;
    enemy_count = 0;
}
const fight FIGHTS[] = {
    {3, 43, "the tank's hull and its crew", Tank_Settled},
    {3, 20, "the submarine's guns and silos", story_walker::StoryWalker::Sink_Submarine},
    {3, 33, "the first switch room's switches", Switches_Settled},
    {3, 35, "the second switch room's switches", Switches_Settled},
    {3, 5, "the first bunker's defenders", Bunker_Settled},
    {3, 7, "the third bunker's defenders", Bunker_Settled},
};

bool CampaignGates::Fight_Out(const fight& f, const stage& s, int spawn, std::vector<outcome>& outs,
                              std::string& how) {
    how = f.how;
    story_stages::Apply(s);
    player_health = PLY_VITALITY;
    Remove_Temps(0);
    current_spawn = spawn;
    episode = f.ep;
    scene = f.sc;
    mode = editor_mode::PLAY_MODE;
    next_scene = false;
    if (!LoadScene(f.ep, f.sc, true)) return false;
    Loop_Init_Deadlines();
    fade = 1.0f;
    // Played until it asks for a scene, or for 8 s (the longest fight here,
    // the submarine's, sinks in 5 s) and as long as the hero's pose lasts.
    for (int t = 0; episode == f.ep && scene == f.sc && (t < 400 || lock_player) && t < 1500; ++t) {
        if (title_sequence >= 1 && !next_scene) f.each();
        test_support::Play_Pass(TICK_MS, test_support::hero_health::kept_while_alive);
    }
    if (episode == f.ep && scene == f.sc) return false;
    Follow(episode, scene, current_spawn, Name(f.ep, f.sc), 0, outs);
    return true;
}

TEST_F(CampaignGates, NoWayOfAnyLevelBreaksTheStory) {
    Build_Views();
    const std::vector<stage>& all = Stages();
    std::ostringstream faults;
    std::set<std::string> reported;
    auto fault = [&](const stage& s, const std::string& msg) {
        if (reported.insert(msg).second) faults << "\n  [" << s.name << "] " << msg;
    };
    int checked = 0, levels = 0;
    std::set<std::tuple<size_t, int, int, int>> fights;  // stage, level, arrival
    for (size_t k = 0; k < all.size(); ++k) {
        const stage& s = all[k];
        struct node {
            int ep, sc, area;
            bool operator<(const node& o) const { return std::tie(ep, sc, area) < std::tie(o.ep, o.sc, o.area); }
        };
        std::map<node, std::string> seen;  // how each was reached
        std::map<node, int> spawn_of;
        std::deque<node> todo;
        auto reach = [&](int ep, int sc, int spawn, const std::string& how) {
            auto it = views.find({ep, sc});
            if (it == views.end()) return;
            const node n{ep, sc, it->second[k].Arrival_Area(spawn)};
            if (!seen.emplace(n, how + " (spawn " + std::to_string(spawn) + ")").second) return;
            spawn_of[n] = spawn;
            todo.push_back(n);
        };
        const start_point st = Start_Of(s);
        reach(st.ep, st.sc, st.spawn, "the stage's start");
        std::set<std::pair<int, int>> in_stage;
        std::set<std::tuple<int, int, int>> taken;  // level, way's code
        std::string screens;                       // every screen passed after a way
        while (!todo.empty()) {
            const node n = todo.front();
            todo.pop_front();
            in_stage.insert({n.ep, n.sc});
            const level_view& v = views[{n.ep, n.sc}][k];
            const std::string here = Name(n.ep, n.sc);
            if (v.set_up_changes) {
                story_stages::Apply(s);
                story_values before;
                before.Take();
                const std::string wrong = Story_Fault(before, v.set_up, n.ep, n.sc, " " + here);
                if (!wrong.empty()) fault(s, here + ", as its script sets it up:" + wrong);
            }
            for (const fight& fi : FIGHTS)
                if (fi.ep == n.ep && fi.sc == n.sc) fights.insert({k, fi.ep, fi.sc, spawn_of[n]});
            int out = 0;
            for (const level_way& w : v.ways) {
                if (!w.areas.count(n.area)) continue;
                ++out;
                ++checked;
                taken.insert({n.ep, n.sc, w.code});
                std::vector<outcome> outs;
                if (w.ep == 2 || w.ep == 3) {
                    outcome o;
                    o.kind = outcome::ARRIVE;
                    o.ep = w.ep, o.sc = w.sc, o.spawn = w.spawn;
                    o.trail = " " + here + " " + Name(w.ep, w.sc);
                    o.after = w.after;
                    outs.push_back(o);
                } else {
                    story_stages::Apply(s);
                    w.after.Put();
                    if (w.mouth)
                        for (int p = 1; p <= 3; ++p)
                            for (int slot = 5; slot <= 8; ++slot)
                                if (const tunnel_stop* t = Tunnel_Stop(p, slot)) global_objects[t->flag] = 1;
                    Follow(w.ep, w.sc, w.spawn, here, 0, outs);
                }
                story_stages::Apply(s);
                story_values before;
                before.Take();
                for (const outcome& o : outs) {
                    screens += o.trail + " ";
                    const std::string what = here + " " + Way_Name(w.exit, w.code) + " (sprite " +
                                             std::to_string(w.index) + "):" + o.trail;
                    const std::string wrong = Story_Fault(before, o.after, n.ep, n.sc, o.trail);
                    if (!wrong.empty()) fault(s, what + ":" + wrong);
                    else if (o.kind == outcome::STUCK) fault(s, what + ": no way on");
                    else if (o.kind == outcome::ARRIVE && Same_Story(o.after, s))
                        reach(o.ep, o.sc, o.spawn, what);
                }
            }
            if (out == 0 && !Fight_Ends_It(n.ep, n.sc, s))
                fault(s, here + ": no way out where one arrives, by " + seen[n]);
        }
        levels += (int)in_stage.size();
        // The story can go on from the stage: a mission in hand has its goal
        // within reach, the launch site opens once the silos are cleared, and
        // the act's giver is there to close a mission done and give the next.
        using namespace mission_state;
        if (s.state == MISSION_ACCEPTED) {
            std::string places;
            bool reached = false;
            for (const campaign::goal& g : campaign::GOALS) {
                if (g.mission != s.mission) continue;
                places += " " + Name(g.episode, g.scene);
                reached = reached || in_stage.count({g.episode, g.scene});
            }
            if (!reached) fault(s, "mission " + std::to_string(s.mission) + "'s goal is out of reach (" + places + ")");
        }
        const bool launch = taken.count({2, 1, level_id::LVL_MISSILEL}) > 0;
        if (s.name == "16 console" && !launch) fault(s, "2/1's launch site (LVL_MISSILEL) does not open");
        if (s.name != "16 console" && launch) fault(s, "2/1's launch site (LVL_MISSILEL) opens before the silos are cleared");
        const int givers[] = {0, 0, 65, 83};
        if ((s.state == MISSION_DONE || s.state == MISSION_NOT_OFFERED) && s.act <= 3 &&
            !Passed(screens, 1, givers[s.act]))
            fault(s, "the act's giver (1/" + std::to_string(givers[s.act]) + ") is out of reach");
    }
    // The fights met: fought to their end as their own rule ends them.
    for (const auto& f : fights) {
        const stage& s = all[(size_t)std::get<0>(f)];
        const int ep = std::get<1>(f), sc = std::get<2>(f), spawn = std::get<3>(f);
        for (const fight& fi : FIGHTS) {
            if (fi.ep != ep || fi.sc != sc) continue;
            std::vector<outcome> outs;
            std::string how;
            if (!Fight_Out(fi, s, spawn, outs, how)) {
                if (!Fight_Ends_It(ep, sc, s)) continue;  // fought out of its stretch, it may not end
                fault(s, Name(ep, sc) + ": the fight (" + how + ") does not end");
            }
            story_stages::Apply(s);
            story_values before;
            before.Take();
            for (const outcome& o : outs) {
                const std::string what = Name(ep, sc) + ", the fight won (" + how + "):" + o.trail;
                const std::string wrong = Story_Fault(before, o.after, ep, sc, o.trail);
                if (!wrong.empty()) fault(s, what + ":" + wrong);
                else if (o.kind == outcome::STUCK) fault(s, what + ": no way on");
            }
        }
    }
    std::printf("stages %zu, levels played in them %d, ways taken %d, fights %zu\n", all.size(), levels, checked,
                fights.size());
    EXPECT_TRUE(faults.str().empty()) << faults.str();
}

}  // namespace
