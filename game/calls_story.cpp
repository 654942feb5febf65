// The call tables of the camp screens and the scripts, filled with the real
// functions. Tests swap single entries and put these back.
#include "ai/ai.h"
#include "camp/camp_calls.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "scripts/script_calls.h"

const camp_services camp_wired = {
    Display_Message,
    Message_Limits,
    Calculate_Item,
    Remove_Item,
    Calculate_Stats,
    Calculate_Weapon_Text,
};

const script_services script_wired = {
    Find_Path,
    Move_Vehicle,
    Reposition_Unit,
    Calculate_Item,
    Remove_Item,
    Spawn_Pickup,
    Calculate_Stats,
    Message_Fx,
    Network_Close,
    TurnOnUDPBroadcast,
    Reset_Match_State,
};
