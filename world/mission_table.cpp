#include "world/mission_table.h"

#include "world/codes.h"
#include "world/state_scene.h"

namespace {

bool Mission_In_Table(int id) { return id >= 0 && id < MAIN_MISSIONS; }

bool Named_State(int state) {
    using namespace mission_state;
    return state == MISSION_NOT_OFFERED || state == MISSION_DONE || state == MISSION_ACCEPTED ||
           state == MISSION_CLOSED;
}

}  // namespace

int Mission_State(int id) { return Mission_In_Table(id) ? main_mission[id] : -1; }

bool Train_Mission_In_Hand() { return Mission_State(13) == mission_state::MISSION_ACCEPTED; }

bool Set_Mission_State(int id, int state) {
    if (!Mission_In_Table(id) || !Named_State(state)) return false;
    main_mission[id] = state;
    return true;
}
