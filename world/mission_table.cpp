#include "world/mission_table.h"

#include "world/codes.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/state_scene.h"

namespace {

bool Mission_In_Table(int id) { return id >= 0 && id < MAIN_MISSIONS; }

bool Named_State(int state) {
    using namespace mission_state;
    return state == MISSION_NOT_OFFERED || state == MISSION_DONE || state == MISSION_ACCEPTED ||
           state == MISSION_CLOSED;
}

constexpr unsigned In(int state) { return 1u << state; }
constexpr unsigned IN_HAND = In(mission_state::MISSION_ACCEPTED);
constexpr unsigned CLOSED = In(mission_state::MISSION_CLOSED);
constexpr unsigned TAKEN_ON = IN_HAND | In(mission_state::MISSION_DONE) | CLOSED;

using namespace level_id;
using namespace obj_kind;

constexpr story_gate GATES[] = {
    // The act doors: the submarine's pen, whose fight ends act 1, and the
    // missile's launch site, where the finale starts, open for their own
    // mission only; the launch site once the silos' stages are all done
    // (Biggs's plans, the Keiser's last words, the two switch rooms, the
    // launch console). The war's end out of the professor's last room comes
    // after the finale: before it, it would end the war with the finale lost.
    {GATE_EXIT, 3, 23, LVL_SUB_PEN, 7, IN_HAND, 0, -1, "the submarine's pen, mission 7's fight"},
    {GATE_EXIT, 2, 1, LVL_MISSILEL, 16, IN_HAND, 53, 57, "the launch site, once the silos are cleared"},
    {GATE_EXIT, 3, 51, LVL_ACT3, 16, CLOSED, 0, -1, "the last act's title, after the finale"},
    // The silo run starts at the airfield's plane, mission 16's way in.
    {GATE_EXIT, 3, 29, LVL_CONTROL, 16, IN_HAND, 0, -1, "the airfield's plane, boarded for the silos"},
    // The town's ways into its missions: the theatre (9), the station's
    // underground (10) and the tank's yard (11), whose fight ends that mission.
    {GATE_EXIT, 2, 13, LVL_CINEMA, 9, IN_HAND, 0, -1, "the cinema, mission 9"},
    {GATE_EXIT, 2, 13, LVL_STATION, 10, IN_HAND, 0, -1, "the railway station, mission 10"},
    {GATE_EXIT, 2, 13, LVL_TRANS_TANK, 11, IN_HAND, 0, -1, "the tank's yard, mission 11's fight"},
    // Betsy's rescue ends mission 13 and the act.
    {GATE_FIGURE, -1, -1, OBJ_RESCUE, 13, IN_HAND, 0, -1, "Betsy freed at the train yard"},
    // The monkey leads to the spy's documents: his talk ends mission 4.
    {GATE_FIGURE, -1, -1, OBJ_MONKEY, 4, IN_HAND, 0, -1, "the monkey at the boat yard, mission 4"},
    // The gallery's host runs the Admiral's battleship (the gallery's first
    // level), whose end beats the Admiral: mission 5's.
    {GATE_FIGURE, -1, -1, OBJ_GALLERY_START, 5, IN_HAND, 0, -1, "the gallery's host, mission 5"},
    // The captain of engineers offers mission 5 whenever no mission is in
    // hand: he answers once the spy's documents are handed in.
    {GATE_FIGURE, -1, -1, OBJ_SPY, 4, CLOSED, 0, -1, "the captain of engineers, after mission 4"},
    // The lost dog and the lighthouse's telescope lead into the first and
    // third bunkers, whose capture ends the front bunkers' mission (3).
    {GATE_FIGURE, -1, -1, OBJ_PATCHES, 3, TAKEN_ON, 0, -1, "the lost dog, into the first bunker"},
    {GATE_FIGURE, -1, -1, OBJ_TELESCOPE, 3, TAKEN_ON, 0, -1, "the lighthouse's telescope, into the third bunker"},
};

// The places behind a gated way, where the hero may fall: the scenes the way
// leads into, past its screens. A ride back there is open only while the
// way is.
struct gated_place {
    int kind, way;
    int episode, first_scene, last_scene;
};
constexpr gated_place BEHIND_GATES[] = {
    {GATE_EXIT, LVL_SUB_PEN, 3, 20, 20},
    {GATE_EXIT, LVL_MISSILEL, 1, 93, 98},  // the finale's talk and gallery stages
    {GATE_EXIT, LVL_CONTROL, 3, 30, 37},   // the silos, room by room
    {GATE_EXIT, LVL_CINEMA, 3, 54, 55},
    {GATE_EXIT, LVL_STATION, 3, 42, 42},
    {GATE_EXIT, LVL_TRANS_TANK, 3, 43, 43},
    {GATE_FIGURE, OBJ_GALLERY_START, 1, 8, 8},
    {GATE_FIGURE, OBJ_GALLERY_START, 1, 21, 23},
};

bool Gate_Holds(const story_gate& g) {
    if (!Mission_In_Table(g.mission)) return false;
    const int state = main_mission[g.mission];
    if (!Named_State(state) || !(g.states & In(state))) return false;
    for (int f = g.first_flag; f <= g.last_flag; ++f)
        if (f < 0 || f >= GLOBAL_OBJECTS || global_objects[f] != 1) return false;
    return true;
}

}  // namespace

int Mission_State(int id) { return Mission_In_Table(id) ? main_mission[id] : -1; }

bool Train_Mission_In_Hand() { return Mission_State(13) == mission_state::MISSION_ACCEPTED; }

bool Set_Mission_State(int id, int state) {
    if (!Mission_In_Table(id) || !Named_State(state)) return false;
    main_mission[id] = state;
    return true;
}

const story_gate* Story_Gates(int* count) {
    if (count) *count = (int)(sizeof GATES / sizeof GATES[0]);
    return GATES;
}

bool Story_Exit_Open(int level) {
    for (const story_gate& g : GATES)
        if (g.kind == GATE_EXIT && g.episode == episode && g.scene == scene && g.way == level) return Gate_Holds(g);
    return true;
}

bool Story_Figure_Open(int kind) {
    for (const story_gate& g : GATES)
        if (g.kind == GATE_FIGURE && g.way == kind) return Gate_Holds(g);
    return true;
}

void Record_Ride_Back() {
    if (current_main <= 0 || Mission_State(current_main) != mission_state::MISSION_ACCEPTED) return;
    cycle_episode = episode;
    cycle_scene = scene;
    cycle_spawn = last_spawn;
    cycle_mission = current_main;
    activate_bicycle = true;
}

bool Ride_Back_Open() {
    if (!activate_bicycle) return false;
    // A mission closed, done or given up since is not gone back to: its
    // places would play its end again with another mission in hand.
    if (cycle_mission != current_main || Mission_State(current_main) != mission_state::MISSION_ACCEPTED) return false;
    for (const gated_place& p : BEHIND_GATES) {
        if (p.episode != cycle_episode || cycle_scene < p.first_scene || cycle_scene > p.last_scene) continue;
        for (const story_gate& g : GATES)
            if (g.kind == p.kind && g.way == p.way && !Gate_Holds(g)) return false;
    }
    return true;
}
