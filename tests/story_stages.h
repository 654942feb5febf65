// The story's stages: the states the story passes through from a new game to
// the finale, in order (each mission offered, taken on and done; the acts'
// turns; the silo mission's stages; after the finale). The whole walk checks
// that the game passes through exactly these states; the gates test plays
// every way of every level in each of them.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "world/codes.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "world/state_scripts.h"
#include "world/world.h"

namespace story_stages {

struct stage {
    std::string name;
    int act = 1, main = 0;
    int missions[MAIN_MISSIONS] = {};
    std::vector<int> flags;      // global_objects at 1, the rest 0
    std::vector<int> objective;  // global_objective at 1
    bool crate = false;          // the delivery crate carried
    int mission = 0;             // the mission the stage is about
    int state = 0;               // its mission_state there
};

// The flags the story sets on its way, from the stage named on: the first
// night in the tent, the sergeant's pistol and the course's complete page,
// the words on the antennas, the bunkers and the shotgun, the bay's tunnel,
// the Admiral beaten, the lab's fall, Betsy taken at act 2, the screening,
// the mine shaft reported, the trap sprung, the cellar, the scarecrow, the
// guns, the nun's road, and the silo mission's stages.
struct flag_step {
    const char* from;
    std::vector<int> set, cleared;
    std::vector<int> objective_set;
    bool objective_cleared = false;
};

inline const std::vector<flag_step>& Flag_Steps() {
    static const std::vector<flag_step> steps = {
        {"1 taken", {60}, {}, {}},
        {"1 done", {11, 98}, {}, {3}},
        {"2 taken", {29, 66, 95}, {}, {}},
        {"2 done", {18, 19}, {}, {}},
        {"3 taken", {4, 65, 97}, {}, {}},
        {"3 done", {}, {}, {0, 2}},
        {"4 taken", {3, 80, 99}, {}, {}},
        {"4 done", {16}, {}, {}},
        {"5 done", {17, 94}, {}, {}},
        {"6 taken", {}, {}, {}, true},
        {"6 done", {20, 27}, {}, {0}},
        {"act 2", {32}, {}, {}},
        {"9 done", {5}, {}, {}},
        {"12 taken", {42}, {}, {}},
        {"12 done", {44}, {}, {}},
        {"act 3", {88}, {}, {}},
        {"14 done", {45}, {}, {}},
        {"15 done", {50, 51, 52}, {}, {}},
        {"16 taken", {}, {}, {}, true},
        {"16 plans", {33, 53}, {}, {}},
        {"16 Keiser", {34, 54}, {}, {}},
        {"16 switch rooms", {55, 56}, {}, {}},
        {"16 console", {57}, {}, {}},
    };
    return steps;
}

// The stages in the story's order.
inline const std::vector<stage>& Stages() {
    static const std::vector<stage> all = [] {
        std::vector<stage> out;
        stage s;
        s.act = 1;
        s.main = mission_id::MISSION_TRAINING;
        auto flags_at = [&s](const std::string& name) {
            for (const flag_step& f : Flag_Steps()) {
                if (name != f.from) continue;
                if (f.objective_cleared) s.objective.clear();
                for (int k : f.set)
                    if (std::find(s.flags.begin(), s.flags.end(), k) == s.flags.end()) s.flags.push_back(k);
                for (int k : f.cleared) s.flags.erase(std::remove(s.flags.begin(), s.flags.end(), k), s.flags.end());
                for (int k : f.objective_set)
                    if (std::find(s.objective.begin(), s.objective.end(), k) == s.objective.end())
                        s.objective.push_back(k);
            }
        };
        auto add = [&](const std::string& name, int mission, int state) {
            flags_at(name);
            s.name = name;
            s.mission = mission;
            s.state = state;
            std::sort(s.flags.begin(), s.flags.end());
            out.push_back(s);
        };
        using namespace mission_state;
        add("new game", 1, MISSION_NOT_OFFERED);
        for (int m = 1; m <= 16; ++m) {
            if (m > 1) {
                // Reported: the last mission closed by its giver, this one
                // not yet taken on (the giver's answer declined, or not yet asked).
                s.missions[m - 1] = MISSION_CLOSED;
                for (int main : {m - 1, 0}) {
                    s.main = main;
                    add(std::to_string(m) + " offered" + (main ? "" : ", none in hand"), m, MISSION_NOT_OFFERED);
                }
            }
            s.missions[m] = MISSION_ACCEPTED;
            s.main = m;
            s.crate = m == mission_id::MISSION_NUN;
            add(std::to_string(m) + " taken", m, MISSION_ACCEPTED);
            if (m == 16) {
                for (const char* part : {"16 plans", "16 Keiser", "16 switch rooms", "16 console"})
                    add(part, m, MISSION_ACCEPTED);
                break;
            }
            s.crate = false;
            s.missions[m] = MISSION_DONE;
            if (m == 7) s.act = 2;
            if (m == 13) s.act = 3;
            add(std::to_string(m) + " done", m, MISSION_DONE);
            // The act's opening played (continued from the save or walked on).
            if (m == 7) add("act 2", m, MISSION_DONE);
            if (m == 13) add("act 3", m, MISSION_DONE);
        }
        s.act = 4;
        s.missions[16] = MISSION_CLOSED;
        add("finale", 16, MISSION_CLOSED);
        return out;
    }();
    return all;
}

inline const stage* Stage_Named(const std::string& name) {
    for (const stage& s : Stages())
        if (s.name == name) return &s;
    return nullptr;
}

// The story's values as the stage has them.
inline void Apply(const stage& s) {
    current_act = s.act;
    current_main = s.main;
    std::memcpy(main_mission, s.missions, sizeof main_mission);
    std::memset(global_objects, 0, sizeof global_objects);
    for (int f : s.flags) global_objects[f] = 1;
    std::memset(global_objective, 0, sizeof global_objective);
    for (int f : s.objective) global_objective[f] = 1;
    has_crate_equipped = s.crate;
    for (int& t : time_objective) t = 0;
    mission_training_is_done = false;
    on_course = 0;
}

// What differs between the live story and the stage's (empty: none).
inline std::string Differs(const stage& s) {
    std::string d;
    if (current_act != s.act) d += " act " + std::to_string(current_act);
    if (current_main != s.main) d += " current mission " + std::to_string(current_main);
    for (int m = 1; m < MAIN_MISSIONS; ++m)
        if (main_mission[m] != s.missions[m])
            d += " mission " + std::to_string(m) + " in state " + std::to_string(main_mission[m]);
    for (int f = 0; f < GLOBAL_OBJECTS; ++f) {
        const bool want = std::find(s.flags.begin(), s.flags.end(), f) != s.flags.end();
        if ((global_objects[f] != 0) != want) d += " flag " + std::to_string(f) + "=" + std::to_string((int)global_objects[f]);
    }
    return d;
}

}  // namespace story_stages
