// The main missions' table (main_mission): reading and setting a mission's
// state by id, the one mission other systems ask about by name, and the ways
// that belong to one stretch of the story.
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

// ---- Ways of one stretch of the story ---------------------------------------------
// Some exits and walk-up figures lead into the end of a mission or an act:
// used at another time they would close a mission not done, play an act's
// end twice or skip the finale. Each is open only while its mission is in
// one of the listed states and, where the mission needs stages done first,
// while story flags first_flag..last_flag are all set. An exit's rule is
// keyed by the scene it stands in and the level it leads to, a figure's by
// its object kind (wherever it stands).
enum story_gate_way { GATE_EXIT, GATE_FIGURE };
struct story_gate {
    int kind;            // story_gate_way
    int episode, scene;  // an exit's scene (figures: -1, any)
    int way;             // an exit's level_id, a figure's obj_kind
    int mission;
    unsigned states;     // bit (1 << mission_state) for each state it is open in
    int first_flag, last_flag;  // global_objects that must all be 1 (0, -1: none)
    const char* why;
};
// The table, for the tests and the campaign's page.
const story_gate* Story_Gates(int* count);
// The exit to `level` in the current episode and scene is open as the story
// stands (an exit without a rule always is).
bool Story_Exit_Open(int level);
// A walk-up figure of object kind `kind` answers as the story stands.
bool Story_Figure_Open(int kind);

// ---- The tent's ride back ---------------------------------------------------------
// The hero fell with a main mission in hand: the place (scene and spawn) and
// the mission are kept for the tent's ride back.
void Record_Ride_Back();
// The ride back to the kept place is offered: the mission he fell in is still
// the one in hand, and the story's gates would let him walk there (a place
// behind a gated way is open only while that way is).
bool Ride_Back_Open();
