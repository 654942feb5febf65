// The main missions' table (main_mission): reading and setting a mission's
// state by id, and the one mission other systems ask about by name.
#pragma once

// ---- Missions and acts ------------------------------------------------------------
// The mission_state of mission id (main_mission holds one per id 0..24);
// -1 for an id outside the table (the negative gates and the giver are not
// missions).
int Mission_State(int id);
// The train (mission 13) is the hero's to stop: taken on, not yet done. The
// train's gallery and Betsy's rescue, whose end closes the act, wait for it.
bool Train_Mission_In_Hand();
// Sets mission id to a named mission_state; an id outside the table or an
// unnamed state changes nothing (false).
bool Set_Mission_State(int id, int state);
