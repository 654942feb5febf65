// The call tables each system is handed, filled with the real functions.
// Tests swap single entries and put these back.
#include "ai/ai.h"
#include "ai/ai_calls.h"
#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud_calls.h"
#include "hud/hud.h"
#include "net/net.h"
#include "net/net_calls.h"
#include "player/player.h"
#include "player/player_calls.h"
#include "render/render.h"
#include "render/render_calls.h"
#include "scripts/level_calls.h"
#include "scripts/scripts.h"
#include "world/combat_calls.h"
#include "world/measure.h"
#include "world/world.h"

// Fills ai_services by position: each name lands in the next member in declared order, so
// reordering these lines or the struct's members would swap any entries of the same type without a
// compile error.
const ai_services ai_wired = {
    Display_Message,
    Test_sprite_to_trigger,
    Test_sprite_to_Obj,
    Test_Sprite_to_Fx,
    Calculate_Health,
    Do_Player_Accel,
    Medal_Check,
    Check_For_Grenade,
    Calculate_Inventory,
    Start_Game,
    Net_Queue_Tile,
    Ping_This,
    Ping_Squash,
    GetUIDRange,
    Pickup_Check,
    Calculate_Stats,
    Reload_Clip,
    Calculate_Bullets,
    Calculate_Lifebar,
    Sleep_Sprites,
    Mission_Accomplished,
    Mission_Conditions,
};

// Several functions here (Calculate_Health, Display_Message, Ping_This and others) also fill other
// tables; each table is filled on its own, so one table's entry can differ from another's for the
// same function.
const combat_services combat_wired = {
    Calculate_Exp,
    Calculate_Health,
    Spawn_Pickup,
    Has_This_Item,
    Calculate_Anim,
    Display_Message,
    Camera_Shake,
    Rank_Timer,
    Test_Collision,
    Generate_Object_Collision,
    Spawn_A_Guy,
    Set_Heading,
    Ping_This,
    GetUIDRange,
    Calculate_Lifebar,
    Calculate_Bullets,
    Calculate_Inventory,
    Net_Queue_Shot,
    Net_Victim_Field,
    Net_Queue_Tile,
    Find_Path,
    Reposition_Unit,
};

// The same positional rule holds here: seven entries in the order of level_services' members.
const level_services level_wired = {
    Display_Message,
    Camera_Shake,
    Award_Medal,
    Shell_Landed,
    Man_Shot,
    Set_Heading,
    Spawn_A_Guy,
};

// Written on one line, but filled the same way: seven entries matched to net_gameplay's members in
// declared order.
const net_gameplay net_wired = {Man_Shot, Bomb_Run, Create_Dust_Effect, New_FX, Turn_On_Torch, Display_Message, Start_Game};

// Fifteen entries in member order; Calculate_Lifebar and Calculate_Bullets sit in the same order
// as in the ai and combat tables.
const player_services player_wired = {
    Toggle_Fullscreen,
    Display_Message,
    Calculate_Lifebar,
    Calculate_Bullets,
    Calculate_Emybar,
    Hud_Check,
    Message_Limits,
    Net_Queue_Torch,
    Ping_This,
    Find_Path,
    Check_For_Super,
    GetItemDefense,
    Medal_Awarded,
    Camp_Override,
    New_Game_Story,
};

// Fifteen entries for the hud; Network_Close lets the hud close the connection through this table.
const hud_services hud_wired = {
    Calculate_Inventory,
    Calculate_Inventory_Front,
    Calculate_Exp,
    Calculate_Health,
    Calculate_Item,
    Calculate_Stats,
    Calculate_Weapon_Text,
    Get_Cost,
    Calculate_Offset,
    Quit_Code,
    Open_Stats_Page,
    GetItemDefense,
    Card_Name,
    Network_Close,
    Text_Bounds,
};

// Display_Message is the render side's only entry.
const render_services render_wired = {Display_Message};
