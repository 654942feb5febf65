// The call tables are filled in order, so two entries of one type swapped
// would still compile; each entry is checked against the function it names.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

#include "ai/ai.h"
#include "ai/ai_calls.h"
#include "camp/camp.h"
#include "camp/camp_calls.h"
#include "game/game.h"
#include "hud/hud.h"
#include "hud/hud_calls.h"
#include "net/net.h"
#include "net/net_calls.h"
#include "player/player.h"
#include "player/player_calls.h"
#include "render/render.h"
#include "render/render_calls.h"
#include "scripts/level_calls.h"
#include "scripts/script_calls.h"
#include "scripts/scripts.h"
#include "world/combat_calls.h"
#include "world/measure.h"
#include "world/world.h"

namespace {

using any_call = void (*)();

// Pairs one table slot with the function it must hold. Both are stored as the same plain function
// pointer type, so slots with different signatures can share one initializer_list. field only
// labels a failing slot in the test output.
struct entry {
    any_call held;
    any_call meant;
    const char* field;
};

// Passing the second parameter's type through same<F>::type makes it a non-deduced context. F is
// therefore deduced from held alone, and meant is converted to that exact type, which selects the
// matching overload of an overloaded name. If meant were a plain F, an overloaded name would make
// deduction fail.
template <class F>
struct same {
    using type = F;
};

// held is the table's entry; meant, of the entry's own type, the function it
// must hold (an overloaded name resolves to that type).
template <class F>
entry Entry(F held, typename same<F>::type meant, const char* field) {
    // Both pointers go through the same cast, so equal originals give equal any_call values. The
    // results are only compared, never called.
    return {reinterpret_cast<any_call>(held), reinterpret_cast<any_call>(meant), field};
}

// Every entry holds its function, and the cases cover the whole table (a
// new entry without a case changes the table's size).
void Expect_Wired(const char* table, size_t table_size, std::initializer_list<entry> entries) {
    // table_size is sizeof of the whole table, so it must equal one any_call per case. For
    // example, 22 cases need 22 * sizeof(any_call) bytes. A slot added to the table without a case
    // fails here. This holds only while every slot is a function pointer of that size and the
    // table has no padding.
    EXPECT_EQ(entries.size() * sizeof(any_call), table_size) << table << " has entries without a case";
    // A failure names the table and the slot, for example "ai_wired.ping_this", because two slots
    // of one type can swap without a compile error.
    for (const entry& e : entries) EXPECT_TRUE(e.held == e.meant) << table << "." << e.field;
}

}  // namespace

// 22 cases. The order of the cases need not follow the table's order, because each case names its
// own slot.
TEST(CallTables, AiWiredHoldsItsOwnFunctions) {
    // sizeof with no parentheses works here because ai_wired is an object, not a type.
    Expect_Wired("ai_wired", sizeof ai_wired, {
        Entry(ai_wired.display_message, Display_Message, "display_message"),
        Entry(ai_wired.test_sprite_to_trigger, Test_sprite_to_trigger, "test_sprite_to_trigger"),
        Entry(ai_wired.test_sprite_to_obj, Test_sprite_to_Obj, "test_sprite_to_obj"),
        Entry(ai_wired.test_sprite_to_fx, Test_Sprite_to_Fx, "test_sprite_to_fx"),
        Entry(ai_wired.calculate_health, Calculate_Health, "calculate_health"),
        Entry(ai_wired.do_player_accel, Do_Player_Accel, "do_player_accel"),
        Entry(ai_wired.medal_check, Medal_Check, "medal_check"),
        Entry(ai_wired.check_for_grenade, Check_For_Grenade, "check_for_grenade"),
        Entry(ai_wired.calculate_inventory, Calculate_Inventory, "calculate_inventory"),
        Entry(ai_wired.start_game, Start_Game, "start_game"),
        Entry(ai_wired.net_queue_tile, Net_Queue_Tile, "net_queue_tile"),
        Entry(ai_wired.ping_this, Ping_This, "ping_this"),
        Entry(ai_wired.ping_squash, Ping_Squash, "ping_squash"),
        Entry(ai_wired.getuidrange, GetUIDRange, "getuidrange"),
        Entry(ai_wired.pickup_check, Pickup_Check, "pickup_check"),
        Entry(ai_wired.calculate_stats, Calculate_Stats, "calculate_stats"),
        Entry(ai_wired.reload_clip, Reload_Clip, "reload_clip"),
        Entry(ai_wired.calculate_bullets, Calculate_Bullets, "calculate_bullets"),
        Entry(ai_wired.calculate_lifebar, Calculate_Lifebar, "calculate_lifebar"),
        Entry(ai_wired.sleep_sprites, Sleep_Sprites, "sleep_sprites"),
        Entry(ai_wired.mission_accomplished, Mission_Accomplished, "mission_accomplished"),
        Entry(ai_wired.mission_conditions, Mission_Conditions, "mission_conditions"),
    });
}

// 22 cases. The slot here is named get_uid_range, while ai_wired's is getuidrange; both must hold
// GetUIDRange.
TEST(CallTables, CombatWiredHoldsItsOwnFunctions) {
    Expect_Wired("combat_wired", sizeof combat_wired, {
        Entry(combat_wired.calculate_exp, Calculate_Exp, "calculate_exp"),
        Entry(combat_wired.calculate_health, Calculate_Health, "calculate_health"),
        Entry(combat_wired.spawn_pickup, Spawn_Pickup, "spawn_pickup"),
        Entry(combat_wired.has_this_item, Has_This_Item, "has_this_item"),
        Entry(combat_wired.calculate_anim, Calculate_Anim, "calculate_anim"),
        Entry(combat_wired.display_message, Display_Message, "display_message"),
        Entry(combat_wired.camera_shake, Camera_Shake, "camera_shake"),
        Entry(combat_wired.rank_timer, Rank_Timer, "rank_timer"),
        Entry(combat_wired.test_collision, Test_Collision, "test_collision"),
        Entry(combat_wired.generate_object_collision, Generate_Object_Collision, "generate_object_collision"),
        Entry(combat_wired.spawn_a_guy, Spawn_A_Guy, "spawn_a_guy"),
        Entry(combat_wired.set_heading, Set_Heading, "set_heading"),
        Entry(combat_wired.ping_this, Ping_This, "ping_this"),
        Entry(combat_wired.get_uid_range, GetUIDRange, "get_uid_range"),
        Entry(combat_wired.calculate_lifebar, Calculate_Lifebar, "calculate_lifebar"),
        Entry(combat_wired.calculate_bullets, Calculate_Bullets, "calculate_bullets"),
        Entry(combat_wired.calculate_inventory, Calculate_Inventory, "calculate_inventory"),
        Entry(combat_wired.net_queue_shot, Net_Queue_Shot, "net_queue_shot"),
        Entry(combat_wired.net_victim_field, Net_Victim_Field, "net_victim_field"),
        Entry(combat_wired.net_queue_tile, Net_Queue_Tile, "net_queue_tile"),
        Entry(combat_wired.find_path, Find_Path, "find_path"),
        Entry(combat_wired.reposition_unit, Reposition_Unit, "reposition_unit"),
    });
}

// 7 cases. Display_Message also appears in most of the other tables, and each table is checked on
// its own.
TEST(CallTables, LevelWiredHoldsItsOwnFunctions) {
    Expect_Wired("level_wired", sizeof level_wired, {
        Entry(level_wired.display_message, Display_Message, "display_message"),
        Entry(level_wired.camera_shake, Camera_Shake, "camera_shake"),
        Entry(level_wired.award_medal, Award_Medal, "award_medal"),
        Entry(level_wired.shell_landed, Shell_Landed, "shell_landed"),
        Entry(level_wired.man_shot, Man_Shot, "man_shot"),
        Entry(level_wired.set_heading, Set_Heading, "set_heading"),
        Entry(level_wired.spawn_a_guy, Spawn_A_Guy, "spawn_a_guy"),
    });
}

// 7 cases. Start_Game is also expected in ai_wired.
TEST(CallTables, NetWiredHoldsItsOwnFunctions) {
    Expect_Wired("net_wired", sizeof net_wired, {
        Entry(net_wired.man_shot, Man_Shot, "man_shot"),
        Entry(net_wired.bomb_run, Bomb_Run, "bomb_run"),
        Entry(net_wired.create_dust_effect, Create_Dust_Effect, "create_dust_effect"),
        Entry(net_wired.new_fx, New_FX, "new_fx"),
        Entry(net_wired.turn_on_torch, Turn_On_Torch, "turn_on_torch"),
        Entry(net_wired.display_message, Display_Message, "display_message"),
        Entry(net_wired.start_game, Start_Game, "start_game"),
    });
}

// 15 cases.
TEST(CallTables, PlayerWiredHoldsItsOwnFunctions) {
    Expect_Wired("player_wired", sizeof player_wired, {
        Entry(player_wired.toggle_fullscreen, Toggle_Fullscreen, "toggle_fullscreen"),
        Entry(player_wired.display_message, Display_Message, "display_message"),
        Entry(player_wired.calculate_lifebar, Calculate_Lifebar, "calculate_lifebar"),
        Entry(player_wired.calculate_bullets, Calculate_Bullets, "calculate_bullets"),
        Entry(player_wired.calculate_emybar, Calculate_Emybar, "calculate_emybar"),
        Entry(player_wired.hud_check, Hud_Check, "hud_check"),
        Entry(player_wired.message_limits, Message_Limits, "message_limits"),
        Entry(player_wired.net_queue_torch, Net_Queue_Torch, "net_queue_torch"),
        Entry(player_wired.ping_this, Ping_This, "ping_this"),
        Entry(player_wired.find_path, Find_Path, "find_path"),
        Entry(player_wired.check_for_super, Check_For_Super, "check_for_super"),
        Entry(player_wired.get_item_defense, GetItemDefense, "get_item_defense"),
        Entry(player_wired.medal_awarded, Medal_Awarded, "medal_awarded"),
        Entry(player_wired.camp_override, Camp_Override, "camp_override"),
        Entry(player_wired.new_game_story, New_Game_Story, "new_game_story"),
    });
}

// 15 cases. GetItemDefense is expected here and in player_wired.
TEST(CallTables, HudWiredHoldsItsOwnFunctions) {
    Expect_Wired("hud_wired", sizeof hud_wired, {
        Entry(hud_wired.calculate_inventory, Calculate_Inventory, "calculate_inventory"),
        Entry(hud_wired.calculate_inventory_front, Calculate_Inventory_Front, "calculate_inventory_front"),
        Entry(hud_wired.calculate_exp, Calculate_Exp, "calculate_exp"),
        Entry(hud_wired.calculate_health, Calculate_Health, "calculate_health"),
        Entry(hud_wired.calculate_item, Calculate_Item, "calculate_item"),
        Entry(hud_wired.calculate_stats, Calculate_Stats, "calculate_stats"),
        Entry(hud_wired.calculate_weapon_text, Calculate_Weapon_Text, "calculate_weapon_text"),
        Entry(hud_wired.get_cost, Get_Cost, "get_cost"),
        Entry(hud_wired.calculate_offset, Calculate_Offset, "calculate_offset"),
        Entry(hud_wired.quit_code, Quit_Code, "quit_code"),
        Entry(hud_wired.open_stats_page, Open_Stats_Page, "open_stats_page"),
        Entry(hud_wired.get_item_defense, GetItemDefense, "get_item_defense"),
        Entry(hud_wired.card_name, Card_Name, "card_name"),
        Entry(hud_wired.network_close, Network_Close, "network_close"),
        Entry(hud_wired.text_bounds, Text_Bounds, "text_bounds"),
    });
}

// One case, so the size check pins render_wired to exactly one slot.
TEST(CallTables, RenderWiredHoldsItsOwnFunctions) {
    Expect_Wired("render_wired", sizeof render_wired, {
        Entry(render_wired.display_message, Display_Message, "display_message"),
    });
}

// 6 cases.
TEST(CallTables, CampWiredHoldsItsOwnFunctions) {
    Expect_Wired("camp_wired", sizeof camp_wired, {
        Entry(camp_wired.display_message, Display_Message, "display_message"),
        Entry(camp_wired.message_limits, Message_Limits, "message_limits"),
        Entry(camp_wired.calculate_item, Calculate_Item, "calculate_item"),
        Entry(camp_wired.remove_item, Remove_Item, "remove_item"),
        Entry(camp_wired.calculate_stats, Calculate_Stats, "calculate_stats"),
        Entry(camp_wired.calculate_weapon_text, Calculate_Weapon_Text, "calculate_weapon_text"),
    });
}

// 11 cases. Network_Close is also expected in hud_wired.
TEST(CallTables, ScriptWiredHoldsItsOwnFunctions) {
    Expect_Wired("script_wired", sizeof script_wired, {
        Entry(script_wired.find_path, Find_Path, "find_path"),
        Entry(script_wired.move_vehicle, Move_Vehicle, "move_vehicle"),
        Entry(script_wired.reposition_unit, Reposition_Unit, "reposition_unit"),
        Entry(script_wired.calculate_item, Calculate_Item, "calculate_item"),
        Entry(script_wired.remove_item, Remove_Item, "remove_item"),
        Entry(script_wired.spawn_pickup, Spawn_Pickup, "spawn_pickup"),
        Entry(script_wired.calculate_stats, Calculate_Stats, "calculate_stats"),
        Entry(script_wired.message_fx, Message_Fx, "message_fx"),
        Entry(script_wired.network_close, Network_Close, "network_close"),
        Entry(script_wired.turn_on_udp_broadcast, TurnOnUDPBroadcast, "turn_on_udp_broadcast"),
        Entry(script_wired.reset_match_state, Reset_Match_State, "reset_match_state"),
    });
}
