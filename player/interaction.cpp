// Objects the player uses by walking up to them (talkers, signs, sell
// points, supplies, lamps, the radio, doors to talk and camp screens) and
// the trigger boxes units walk into (exits, holes and ladders, switches).
#include <cmath>
#include <initializer_list>

#include "world/state_ai.h"
#include "world/measure.h"
#include "world/shared_rules.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "player/player_calls.h"
#include "player/control_local.h"
#include "scene/scene.h"
#include "world/codes.h"
#include "world/state_sound.h"
#include "world/world.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "world/mission_table.h"

using namespace obj_kind;
using namespace level_id;

// ---- Exits ---------------------------------------------------------------------------------

namespace {

// Decides what happens when a unit reaches an object or stands in a trigger box.
// Test_sprite_to_Obj stops a unit that comes within 0.15 of an object, and Use_Object then acts by
// the object's kind, kept in sector_action: it shows a message, switches a lamp, fires a switch,
// heals, hands out a supply through Supply_Of and Take_Supply, or jumps to a fixed scene through
// Object_Scene. Test_sprite_to_trigger scans trigger_list. Switches set trigger_hit, ladder boxes
// drop the unit through Fall_In, and the hero's exits go through Take_Exit, which asks
// Exit_Destination where a level leads. A scene change is requested by writing the globals episode
// and scene and setting next_scene.
struct exit_row {
    int level, episode, scene;
};

// Exits whose destination depends on nothing.
constexpr exit_row EXIT_ROWS[] = {
    {LVL_ACT2, 0, 11},          {LVL_ACT3, 0, 12},          {LVL_SARGE, 1, 1},         {LVL_DOGMAN, 1, 3},
    {LVL_JACK, 1, 3},           {LVL_GALLERY, 1, 8},        {LVL_TENT, 1, 25},         {LVL_SUB_PEN, 1, 43},
    {LVL_TRANS_BEACH, 1, 55},   {LVL_TRANS_CAMP1, 1, 58},   {LVL_TRANS_BOOT, 1, 59},   {LVL_TRANS_FRONT, 1, 66},
    {LVL_TRANS_CAMP2, 1, 67},   {LVL_TRANS_FORK, 1, 84},    {LVL_TRANS_FORK1, 1, 85},  {LVL_TRANS_FORK2, 1, 87},
    {LVL_TRANS_FORK3, 1, 88},   {LVL_BETSY4, 1, 122},       {LVL_TRANS_TANK, 1, 153},
    {LVL_STATION, 1, 158},      {LVL_MISSILEL, 1, 165},     {LVL_HIGHWAY, 2, 1},       {LVL_VILLAGE, 2, 2},
    {LVL_FARMS1, 2, 4},         {LVL_ROADWAY, 2, 4},        {LVL_BOOT_ROAD, 2, 6},     {LVL_BEACH_ROAD, 2, 7},
    {LVL_FORTRESS, 1, 75},      {LVL_FARMS, 2, 9},          {LVL_CASTLEROOF, 2, 14},   {LVL_WINDMILL, 3, 0},
    {LVL_TRAINING, 3, 1},       {LVL_CASINO, 3, 2},         {LVL_CHEF, 3, 2},          {LVL_CONVOY, 3, 4},
    {LVL_BUNKER_A, 3, 5},       {LVL_BUNKER_B, 3, 6},       {LVL_BUNKER_C, 3, 7},      {LVL_CAVE, 3, 9},
    {LVL_BASEMENT_A, 3, 10},    {LVL_BASEMENT_B, 3, 11},    {LVL_BASEMENT_C, 3, 12},   {LVL_CELLAR, 3, 13},
    {LVL_PIRATE, 3, 14},        {LVL_ORCHARD, 3, 15},       {LVL_BAY, 3, 16},          {LVL_BOATYARD, 3, 18},
    {LVL_STAIRWELL, 3, 19},     {LVL_CLIFFS, 3, 21},        {LVL_SECRET_LAB, 3, 22},   {LVL_BOTTOM_LAB, 3, 23},
    {LVL_TRENCH_A, 3, 24},      {LVL_TRENCH_B, 3, 25},      {LVL_LIBRARY, 3, 26},      {LVL_VAULTS, 3, 27},
    {LVL_DUNGEON, 3, 28},       {LVL_AIRFIELD, 3, 29},      {LVL_CONTROL, 3, 30},      {LVL_CONTROLROOM, 3, 31},
    {LVL_SILO1, 3, 32},         {LVL_SILO2, 3, 33},         {LVL_SILO3, 3, 34},        {LVL_SILO4, 3, 35},
    {LVL_SUPER, 3, 36},         {LVL_SUPER1, 3, 37},        {LVL_ALLEY1, 3, 38},       {LVL_ALLEY2, 3, 39},
    {LVL_ALLEY3, 3, 40},        {LVL_ALLEY4, 3, 41},        {LVL_TANK_BOSS, 3, 43},    {LVL_ALLEY5, 3, 44},
    {LVL_ALLEY6, 3, 45},        {LVL_HOUSE_TRAP, 3, 45},    {LVL_HOUSE_TRAP1, 3, 46},  {LVL_HOUSE_TRAP2, 3, 47},
    {LVL_GRAND, 3, 48},         {LVL_ORGAN, 3, 49},         {LVL_GASLAB, 3, 50},       {LVL_GASLAB1, 3, 51},
    {LVL_CINEMA, 3, 54},
};

// The camp's way back depends on the act and on two story flags.
void Camp_Overrides(exit_destination& d) {
    // found is only ever set here, never cleared, so a destination already set for the act stays
    // when camp_override reports nothing.
    if (player_calls.camp_override(d.episode, d.scene)) d.found = true;
}

}  // namespace

// Starts from found false and every other field -1, which Take_Exit reads as leave unchanged. The
// whole table is scanned, so a later row for the same level would win, and the switch then sets or
// replaces the destination for levels with rules.
exit_destination Exit_Destination(int level) {
    exit_destination d{false, -1, -1, -1, -1, -1};
    auto to = [&d](int ep, int sc) {
        d.found = true;
        d.episode = ep;
        d.scene = sc;
    };
    for (const exit_row& r : EXIT_ROWS)
        if (r.level == level) to(r.episode, r.scene);
    switch (level) {
        case LVL_BASE: {
            // The secret lab and the convoy are left through the return to
            // camp, which sets the hero down by where he comes from.
            if (episode == 3 && (scene == 4 || scene == 22)) {
                // From episode 3 scenes 4 and 22 the base leads to (1, 143), and the break skips
                // both the act table and the camp override.
                to(1, 143);
                break;
            }
            // Indexed by act minus one: act 2 leads to (2, 3) and act 4 to (2, 11). An act outside
            // 1 to 4 leaves the destination unfound unless the camp override supplies one.
            const int base[] = {0, 3, 10, 11};
            if (current_act >= 1 && current_act <= 4) to(2, base[current_act - 1]);
            Camp_Overrides(d);
            break;
        }
        case LVL_TRANS_VILLAGE:
            // The troops resupplied and not yet reported: the nun's scene.
            if (Mission_State(mission_id::MISSION_NUN) == mission_state::MISSION_DONE) to(1, 131);
            else to(1, 89);
            break;
        case LVL_TRANS_CAMP:
            to(1, 56);
            Camp_Overrides(d);
            break;
        case LVL_TOWN:
            // Only episode 3 scene 45 with global object 44 equal to 1 leads to (1, 155); every
            // other case goes to (2, 13).
            if (episode == 3 && scene == 45 && global_objects[44] == 1) to(1, 155);
            else to(2, 13);
            break;
        case LVL_SCREENING:
            if (global_objects[1] == 0) to(1, 162);
            else to(3, 55);
            break;
        case LVL_SUPPLIES:
            if (episode == 3 && scene == 9 && global_objects[20] == 1) to(1, 47);
            else to(3, 3);
            break;
        case LVL_SH00T_TRENCH:
            // Trench, battleship and buddy all lead to (1, 110) and differ only by gun_entry: 2, 1
            // or 5. The trench does so only while its mission is accepted; otherwise it leads to
            // (1, 111) with gun_entry left -1.
            if (main_mission[mission_id::MISSION_TRENCH] == mission_state::MISSION_ACCEPTED) {
                to(1, 110);
                d.gun_entry = 2;
            } else {
                to(1, 111);
            }
            break;
        case LVL_BATTLESHIP:
            to(1, 110);
            d.gun_entry = 1;
            break;
        case LVL_BUDDY:
            to(1, 110);
            d.gun_entry = 5;
            break;
        case LVL_BETSY: {
            const int fortress = main_mission[mission_id::MISSION_FORTRESS];
            // The tests overlap and the last true one wins. Act 1 with the fortress done gives (1,
            // 65), not (1, 0). Act 3 gives (1, 65) if the fortress is done, (1, 83) if it is
            // closed, and no destination otherwise.
            if (current_act == 1) to(1, 0);
            if (current_act == 2 || fortress == mission_state::MISSION_DONE) to(1, 65);
            if (current_act == 3 && fortress == mission_state::MISSION_CLOSED) to(1, 83);
            if (current_act == 4) to(1, 0);
            break;
        }
        case LVL_GLASSES:
            to(1, 17);
            d.shop_intro_type = 0;
            break;
        case LVL_TUNE:
            to(1, skip_level_tune == 1 ? 30 : 29);
            d.shop_intro_type = 0;
            break;
        case LVL_SHOP:
            to(1, skip_level_shop == 1 ? 7 : 27);
            d.shop_intro_type = 0;
            break;
        case LVL_TUNNELS:
        case LVL_TUNNEL:
            // tunnel_page follows the act first, then the level being left (Level, not the
            // argument) overrides it. Leaving the supplies gives page 1 even after act 1; in act 1
            // from any other level it stays -1, so the global page is kept.
            to(1, 31);
            if (current_act > 1) d.tunnel_page = 2;
            if (Level == LVL_SUPPLIES) d.tunnel_page = 1;
            if (Level == LVL_HIGHWAY || Level == LVL_BEACH_ROAD) d.tunnel_page = 2;
            break;
        default: break;
    }
    return d;
}

// ---- Supplies and scene objects -------------------------------------------------------

namespace {

// Take_Supply gives item with first_value while the family is not carried yet, and ammo_value of
// ammo_item after that. The health and grenade rows name the same item both ways, and respawn_ms
// sets how long the stand stays off.
constexpr supply_row SUPPLY_ROWS[] = {
    {OBJ_SHOTGUN, item_kind::ITEM_SHOTGUN, 0, item_kind::ITEM_SHOTGUN_AMMO, 8, 45000, supply_class::SUPPLY_SHOTGUN},
    {OBJ_PISTOL, item_kind::ITEM_PISTOL, 0, item_kind::ITEM_PISTOL_AMMO, 16, 30000, supply_class::SUPPLY_PISTOL},
    {OBJ_MACHINE, item_kind::ITEM_MACHINE, 0, item_kind::ITEM_MACHINE_AMMO, 50, 45000, supply_class::SUPPLY_MACHINE},
    {OBJ_RIFLE, item_kind::ITEM_RIFLE, 0, item_kind::ITEM_RIFLE_AMMO, 8, 60000, supply_class::SUPPLY_RIFLE},
    {OBJ_HEALTH, item_kind::ITEM_BEANS, 15, item_kind::ITEM_BEANS, 15, 60000, supply_class::SUPPLY_HEALTH},
    {OBJ_GRENADE, item_kind::ITEM_GRENADE, 4, item_kind::ITEM_GRENADE, 4, 30000, supply_class::SUPPLY_GRENADE},
};

// Each row names an object kind and the episode and scene it leads to. Its other fields are -1
// where Go_To_Object_Scene should keep the current global. The railcar and the clay share (1, 110)
// and differ only in one of those fields.
constexpr object_scene OBJECT_SCENES[] = {
    {OBJ_BETSY, 1, 0, -1, -1, -1},          {OBJ_DRILL, 1, 1, -1, -1, -1},
    {OBJ_WAGES, 1, 2, -1, -1, -1},          {OBJ_CASINO, 1, 3, -1, -1, -1},
    {OBJ_STARTUP, 1, 5, -1, -1, -1},        {OBJ_GALLERY, 1, 8, -1, -1, -1},
    {OBJ_GALLERY_START, 1, 10, -1, -1, -1}, {OBJ_CAMP_BUSTED, 1, 11, -1, -1, -1},
    {OBJ_ARTY, 1, 13, -1, -1, -1},          {OBJ_FATMAN, 1, 14, -1, -1, -1},
    {OBJ_GENERAL, 1, 15, -1, -1, -1},       {OBJ_BETSY_TIED, 1, 16, -1, -1, -1},
    {OBJ_CARD_START, 1, 17, 0, -1, -1},     {OBJ_PATCHES, 1, 19, -1, -1, -1},
    {OBJ_DOGMATE, 1, 20, -1, -1, -1},       {OBJ_MEDALBOX, 1, 24, -1, -1, -1},
    {OBJ_DODGYDAN, 1, 27, 0, -1, -1},       {OBJ_SPY, 1, 28, -1, -1, -1},
    {OBJ_UPGRADE, 1, 29, 0, -1, -1},        {OBJ_BOATGIRL, 1, 32, -1, -1, -1},
    {OBJ_BATTLESHIP, 1, 33, -1, -1, -1},    {OBJ_SUB_INTRO, 1, 34, -1, -1, -1},
    {OBJ_SPY_CAMP, 1, 37, -1, -1, -1},      {OBJ_MADMAN, 1, 38, -1, -1, -1},
    {OBJ_TELESCOPE, 1, 45, -1, -1, -1},     {OBJ_MAP, 1, 63, -1, -1, -1},
    {OBJ_NUN, 1, 68, -1, -1, -1},           {OBJ_CHEF, 1, 76, -1, -1, -1},
    {OBJ_RESCUE, 1, 78, -1, -1, -1},        {OBJ_SCARECROW, 1, 86, -1, -1, -1},
    {OBJ_AIRPLANE, 1, 90, -1, -1, 0},       {OBJ_NUN1, 1, 91, -1, -1, -1},
    {OBJ_COMMAND, 1, 92, -1, -1, -1},       {OBJ_RAILCAR, 1, 110, -1, 2, -1},
    {OBJ_CLAY, 1, 110, -1, 4, -1},          {OBJ_BETSY4, 1, 122, -1, -1, -1},
    {OBJ_KNIFE, 1, 138, -1, -1, -1},        {OBJ_BUDDY, 1, 146, -1, -1, -1},
    {OBJ_MONKEY, 1, 148, -1, -1, -1},       {OBJ_DUMMY, 1, 154, -1, -1, -1},
    {OBJ_SAW, 1, 161, -1, -1, -1},          {OBJ_AIRPLANE1, 3, 29, -1, -1, 2},
};

}  // namespace

const supply_row* Supply_Of(int kind) {
    for (const supply_row& r : SUPPLY_ROWS)
        if (r.kind == kind) return &r;
    return nullptr;
}

bool Object_Scene(int kind, object_scene& out) {
    for (const object_scene& r : OBJECT_SCENES)
        if (r.kind == kind) {
            out = r;
            // The knife lesson is told apart for the knife-by-click scheme.
            if (kind == OBJ_KNIFE && CONTROL_SCHEME == control_scheme::SCHEME_MOUSE_KNIFE) out.scene = 140;
            return true;
        }
    return false;
}

// ---- Using an object -------------------------------------------------------------------

namespace {

using namespace unit_status;

// Reached only with a valid ply_id, since Read_Sign and the OBJ_SCARE case both sit behind the
// player check. all_timer keeps the hero down for 2000 ms, and anim_state 0 with update restarts
// his animation.
void Knock_Down_Player() {
    object& p = sprite[ply_id];
    p.status = STATUS_KNOCKED_DOWN;
    p.all_timer = TimerNow() + 2000;
    p.anim_state = 0;
    p.update = true;
    stolen_sfx = true;
}

// A lamp shows its lit or dark picture and clicks by its kind.
void Switch_Lamp(int index, bool on) {
    // linked_sprite holds the lamp's light state, and the lit picture is the row after base_anim.
    // Lamps of kinds other than torch and electric change silently.
    object& o = sprite[index];
    o.linked_sprite = on ? light_state::LIGHT_ON : light_state::LIGHT_OFF;
    Set_Sprite(index, o.base_anim + (on ? 1 : 0), anim_mode::ANIM_LOOP, 0, false);
    if (o.onCreate_action == light_kind::LIGHT_TORCH) torch_sfx = true;
    else if (o.onCreate_action == light_kind::LIGHT_ELECTRIC) lightswitch_sfx = true;
}

// Messages the player thinks about a sign rather than the sign saying them.
bool Players_Thought(int message) {
    using namespace message_id;
    const int thoughts[] = {STATUE,    MERCY_BIRD,   MSG_MERCY_MONKEY, MSG_HUMAN,
                            MSG_HUMAN1, MSG_RESUPPLY, MSG_LOCKED,       MSG_BATHTUB};
    for (int m : thoughts)
        if (m == message) return true;
    return false;
}

void Read_Sign(int target) {
    object& o = sprite[target];
    const int message = o.score;
    if (message == message_id::MSG_BATHTUB) {
        Knock_Down_Player();
        return;
    }
    if (message == message_id::MSG_LOCKED) {
        // Once the warden's key is owned, objective 3 is set and stays set. From then on the
        // locked sign says nothing, even if the key is later removed.
        if (Has_This_Item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_WARDENS_KEY)) global_objective[3] = 1;
        if (global_objective[3]) return;
    }
    player_calls.display_message(Players_Thought(message) ? ply_id : target, message);
    if (message == message_id::MSG_MERCY_MONKEY) monkey_sfx = true;
    if (message == message_id::STATUE) stolen_sfx = true;
}

// The slot a weapon family is equipped from: its (left) inventory cell;
// two-cell weapons by their right cell. -1 when the family is not carried.
int Family_Slot(int inventory_id, bool two_cells) {
    // Only the first slot holding inventory_id counts. For example, a shotgun whose left cell is
    // slot 4 equips from slot 5, while a left cell in the last slot gives -1.
    for (int s = 0; s < INV_SLOTS; ++s)
        if (player_inv[s] == inventory_id) return two_cells ? (s + 1 < INV_SLOTS ? s + 1 : -1) : s;
    return -1;
}

void Equip_New_Family(int kind) {
    using namespace item_kind;
    int slot = -1;
    switch (kind) {
        case OBJ_SHOTGUN:
            if (!has_shotgun_equipped) slot = Family_Slot(ITEM_SHOTGUN_LEFT, true);
            break;
        case OBJ_PISTOL:
            if (!has_pistol_equipped) slot = Family_Slot(ITEM_PISTOL_INV, false);
            break;
        case OBJ_MACHINE:
            if (!has_machine_equipped) slot = Family_Slot(ITEM_MACHINE_LEFT, true);
            break;
        case OBJ_RIFLE:
            if (!has_rifle_equipped) slot = Family_Slot(ITEM_RIFLE_LEFT, true);
            break;
        case OBJ_GRENADE:
            if (!has_grenade_equipped) slot = Family_Slot(ITEM_GRENADE_INV, false);
            break;
        default: break;
    }
    if (slot >= 0) current_weapon = slot;
}

// Whether the family of a supply is carried yet (health always counts as new).
bool Family_Carried(int kind) {
    switch (kind) {
        case OBJ_SHOTGUN: return has_shotgun;
        case OBJ_PISTOL: return has_pistol;
        case OBJ_MACHINE: return has_machine;
        case OBJ_RIFLE: return has_rifle;
        case OBJ_GRENADE: return has_grenade;
        default: return false;
    }
}

void Take_Supply(int target, const supply_row& r) {
    object& o = sprite[target];
    const bool first = !Family_Carried(r.kind);
    // There are four cases. Grenades and health always give their first item. A family not yet
    // carried gives the gun with first_value as its model, value1 0 and value2 -1, so Gun_Defaults
    // fills in the clip. A carried family gives only ammo.
    if (r.kind == OBJ_GRENADE) Calculate_Item(r.first_value, r.item, -1, 1, 1);
    else if (r.kind == OBJ_HEALTH) Calculate_Item(r.first_value, r.item, -1, 0, 0);
    else if (first) Calculate_Item(r.first_value, r.item, -1, 0, -1);
    else Calculate_Item(r.ammo_value, r.ammo_item, -1, 0, 0);
    // Equipping reads player_inv directly, so it has to come after the item is placed. The recount
    // that follows refreshes the counters and flags for the new current_weapon.
    if (first && r.kind != OBJ_HEALTH) Equip_New_Family(r.kind);
    Calculate_Inventory();
    Calculate_Stats();
    // The stand stays off until all_timer, respawn_ms ahead, and the ping turns it off for the
    // other players as well.
    o.mouseover = true;
    o.all_timer = TimerNow() + r.respawn_ms;
    player_calls.ping_this(net_msg::NET_MSG_TURN_OFF, target, r.supply, -1, -1);
    mouseheld = false;
    spark_sfx = true;
}

void Go_To_Object_Scene(const object_scene& s) {
    // The map table shows the map of where it stands.
    if (s.kind == OBJ_MAP) {
        if (episode == 2 && scene == 0) map_type = 1;
        else if (episode == 3 && scene == 21) map_type = 2;
        else if (episode == 3 && scene == 18) map_type = 3;
    }
    episode = s.episode;
    scene = s.scene;
    if (s.shop_intro_type >= 0) shop_intro_type = s.shop_intro_type;
    if (s.gun_entry >= 0) gun_entry = s.gun_entry;
    if (s.spawn >= 0) current_spawn = s.spawn;
    // next_scene asks for the change, and Test_sprite_to_trigger returns at once while it is set.
    next_scene = true;
}

// Kinds that keep no used latch (and show no used picture).
bool Unlatched_Kind(int kind) {
    // These kinds can be used over and over. Every other kind gets the selected latch in
    // Test_sprite_to_Obj and, in most cases, its used picture.
    for (int k : {OBJ_SELL, OBJ_DANCER, OBJ_DANCER1, OBJ_LIGHT1, OBJ_MUSICBOX, OBJ_SWITCH1, OBJ_SHOTGUN, OBJ_PISTOL,
                  OBJ_MACHINE, OBJ_RIFLE, OBJ_HEALTH, OBJ_GRENADE})
        if (k == kind) return true;
    return false;
}

// What an object does when used, by its kind.
void Use_Object(int loop, int target) {
    object& o = sprite[target];
    // Switches, signs, talkers, the scare and the sell point need a valid hero. Lamps, the event,
    // the music box, the medic, supplies and scene objects act for any unit.
    const int kind = o.sector_action;
    const bool player = Valid_Sprite(ply_id);
    mouseleft = false;
    switch (kind) {
        case OBJ_SWITCH1:
            // The switch starts moving only while its score is above 0, and this case never lowers
            // it.
            if (player && o.score > 0) o.moving = true;
            return;
        case OBJ_SWITCH:
            if (!player || o.score <= 0) return;
            o.score = 0;  // once only
            player_calls.display_message(ply_id, message_id::MSG_TRIGGER);
            click_sfx = true;
            if (episode == 3 && scene == 23 && target == 175) global_objects[30] = 1;
            if (episode == 3 && scene == 23 && target == 176) global_objects[31] = 1;
            if (episode == 3 && scene == 27) global_objects[35] = 1;
            // The launch room's console: the last silo's missile stood down.
            if (episode == 3 && scene == 37) global_objects[57] = 1;
            return;
        case OBJ_INFO:
        case OBJ_DANCER:
        case OBJ_DANCER1:
            if (player) Read_Sign(target);
            return;
        case OBJ_TALK1:
            if (player) player_calls.display_message(ply_id, o.score);
            return;
        case OBJ_LIGHT1:
            // A lamp that is off turns on, and any other state turns off. When dm_game is
            // non-zero, the new state is queued through net_queue_torch.
            Switch_Lamp(target, o.linked_sprite == light_state::LIGHT_OFF);
            mouseheld = false;
            if (dm_game != 0) player_calls.net_queue_torch(target, o.linked_sprite);
            return;
        case OBJ_EVENT:
            // Reacts only while the object shows its base picture. On average one use in six
            // (Game_Rand() % 6 == 0) also shows a message over it.
            if (o.anim == o.base_anim) {
                stolen_sfx = true;
                if (Game_Rand() % 6 == 0) player_calls.display_message(target, message_id::MSG_SHITTER1);
            }
            return;
        case OBJ_SCARE:
            if (player) Knock_Down_Player();
            return;
        case OBJ_MUSICBOX:
            o.moving = !o.moving;
            music_off = !o.moving;
            Set_Sprite(target, o.base_anim, o.moving ? anim_mode::ANIM_LOOP : anim_mode::ANIM_ONCE, 0, false);
            chute_sfx = true;
            return;
        case OBJ_SELL: {
            // Set before the hero check. Test_sprite_to_Obj clears it on every call, so it stays
            // true only after a call that reached a sell point.
            near_sell = true;
            if (!player) return;
            object& p = sprite[ply_id];
            p.status = STATUS_SELLING;
            p.update = true;
            // The hero faces -1.5 rad, and his move target is 2 units along that angle. cos is
            // about 0.07 and sin about -1.0, so the target lies almost straight above his centre,
            // at y minus about 2.
            p.angle = -1.5f;
            p.mov_x = Centre_X(p) + 2 * std::cos(p.angle);
            p.mov_y = p.y + 2 * std::sin(p.angle);
            return;
        }
        case OBJ_MEDIC: {
            player_calls.display_message(target, message_id::MEDIC);
            // The unit that used the medic, not always the hero, gets PLY_VITALITY in its score,
            // while player_health is set in every case. The buddy is healed too when it exists.
            sprite[loop].score = PLY_VITALITY;
            player_health = PLY_VITALITY;
            player_calls.calculate_lifebar();
            if (Valid_Sprite(p1_buddy)) {
                sprite[p1_buddy].score = BUDDY_VITALITY;
                buddy_health = BUDDY_VITALITY;
            }
            chute_sfx = true;
            return;
        }
        default: break;
    }
    // No supply kind has a case above, so supplies and scene objects fall through to here. A kind
    // matching neither does nothing.
    if (const supply_row* r = Supply_Of(kind)) {
        Take_Supply(target, *r);
        return;
    }
    object_scene to{};
    if (Object_Scene(kind, to)) Go_To_Object_Scene(to);
}

}  // namespace

void Test_sprite_to_Obj(int loop, int target) {
    near_sell = false;
    if (!Valid_Sprite(loop) || !Valid_Sprite(target)) return;
    object& u = sprite[loop];
    object& o = sprite[target];
    // Only a unit whose centre is under 0.15 from the object's centre uses it. The unit then stops
    // and idles even if the target turns out not to be an OBJ.
    if (Node_Distance(Centre_X(u), Centre_Y(u), Centre_X(o), Centre_Y(o)) >= 0.15f) return;
    u.moving = false;
    ShotIdle(loop);
    u.anim_state = 0;
    u.update = true;
    u.fire_target = -1;
    if (o.type != object_kind::OBJ) return;
    const int kind = o.sector_action;
    // A figure that ends a mission or an act answers only in its stretch of the story.
    if (!Story_Figure_Open(kind)) return;
    // Non-supplies are busy for 1500 ms; supplies get their respawn time from Take_Supply instead.
    if (!Supply_Of(kind)) o.all_timer = TimerNow() + 1500;
    Use_Object(loop, target);
    const int message = o.score;
    // The used latch is set once. It is never set for objects with sector 6, for unlatched kinds
    // or for resupply messages. The mercy bird and OBJ_TALK1 are latched but keep their picture.
    if (o.sector != 6 && !Unlatched_Kind(kind) && message != message_id::MSG_RESUPPLY && !o.selected) {
        o.selected = true;
        if (message != message_id::MERCY_BIRD && kind != OBJ_TALK1)
            Set_Sprite(target, o.base_anim + 1, anim_mode::ANIM_LOOP, 0, false);
    }
}

// The entry point for lamps from elsewhere. Other sprites are ignored, and unlike a use it queues
// nothing through net_queue_torch.
void Turn_On_Torch(int index, bool on_off) {
    if (!Valid_Sprite(index)) return;
    const object& o = sprite[index];
    if (o.type != object_kind::OBJ || o.sector_action != OBJ_LIGHT1) return;
    Switch_Lamp(index, on_off);
}

// ---- Trigger boxes --------------------------------------------------------------------

namespace {

// The mission an exit waits for is open: a gate of 0 (none) and the
// training gates -2 and -3 always are, -1 waits for the last mission, any
// other gate for its own. A gate naming no mission stays shut.
bool Gate_Open(int gate) {
    if (gate == 0 || gate == mission_id::MISSION_T_COMPLETE || gate == mission_id::MISSION_T_START) return true;
    if (gate == -1) gate = MAIN_MISSIONS - 1;
    return gate >= 0 && gate < MAIN_MISSIONS && main_mission[gate] != 0;
}

}  // namespace

// The gate is kept in linked_sprite and the destination level in sector. Switches need only the
// gate; other triggers also need Story_Exit_Open for that level.
bool Trigger_Open(const object& t) {
    if (!Gate_Open(t.linked_sprite)) return false;
    // An exit into the end of a mission or an act is open only in its stretch of the story.
    return t.type == object_kind::SWI || Story_Exit_Open(t.sector);
}

// Only live walk-on exits (TRI with onCreate not -1) can be shut; ladders and switches never
// count. A live exit is shut when it is moving, closed or gated, or when it leads to a level
// Exit_Destination does not know.
bool Way_Shut(const object& t) {
    if (t.type != object_kind::TRI || t.onCreate == -1) return false;
    if (t.moving || t.sector == LVL_CLOSED || !Trigger_Open(t)) return true;
    return !Exit_Destination(t.sector).found;
}

namespace {

// Only units that are not snipers, not falling and not turned off, and that still hold
// grab_switch, take triggers. Fall_In clears grab_switch, so a unit that drops through one box
// takes no other box in the same scan.
bool Takes_Triggers(const object& u) {
    return u.type == object_kind::UNT && u.sector != unit_type::UNIT_SNIPER && u.status != STATUS_FALLING &&
           !u.turn_off && u.grab_switch;
}

bool Stands_In(const object& u, const object& t) {
    return hover_box{t.w, t.w + t.box_width, t.z, t.z + t.box_height}.Holds(Centre_X(u), Centre_Y(u));
}

bool Trigger_Takes(const object& u, const object& t) {
    using namespace object_kind;
    if (!Takes_Triggers(u)) return false;
    if (t.onCreate == -1 || t.moving || t.sector == LVL_CLOSED) return false;
    if (t.type != TRI && t.type != LAD && t.type != SWI) return false;
    if (!Trigger_Open(t)) return false;
    return Stands_In(u, t);
}

// A marked way that does not take the hero says so as he walks into it,
// once: he must step out of every shut way's box before it is said again.
// The trigger test runs for him while he is within a cell of some box, and
// no step of his crosses a cell, so his stepping out is always seen.
void Tell_Shut_Way(const object& hero, bool in_shut_way) {
    if (!in_shut_way) {
        shut_way_told = false;
        return;
    }
    // Nothing is said while a scene change is pending or while the hero cannot take triggers. The
    // latch stays unset then, so the message comes once he can.
    if (shut_way_told || !Takes_Triggers(hero) || next_scene) return;
    shut_way_told = true;
    player_calls.display_message(ply_id, message_id::MSG_WAY_SHUT);
    switch_n_sfx = true;
}

void Fall_In(int loop, const object& t) {
    object& u = sprite[loop];
    const float cx = Centre_X(u), cy = Centre_Y(u);
    // The map cell under the unit's centre is rewritten with Vacated_Code. A centre off the map
    // (cell below 0) leaves the map alone.
    int cell = World_Cell_At(cx, cy);
    if (cell >= 0) map_col[cell] = Vacated_Code(cell);
    const bool player = loop == ply_id;
    u.status = STATUS_FALLING;
    // The fall lasts 1500 ms for the hero and rescue units and 500 ms for other units, and the
    // unit is placed on the box's centre.
    u.all_timer = TimerNow() + (player || u.sector == unit_type::UNIT_RESCUE ? 1500 : 500);
    u.update = true;
    u.moving = false;
    u.grab_switch = false;
    u.anim_state = 0;
    u.x = Centre_X(t) - u.width / 2;
    u.y = Centre_Y(t) - u.height / 2;
    if (player) {
        falling_in_hole = true;
        mouseleft = false;
    } else {
        // For other units, score is the field the medic fills with vitality, and here it drops to
        // 0.
        u.score = 0;
    }
    if (u.sector != unit_type::MONKEY && u.sector != unit_type::DOG && u.sector != unit_type::BOX) fall_sfx = true;
}

void Take_Exit(object& t) {
    exit_destination d = Exit_Destination(t.sector);
    // An exit without a row leads nowhere: no earlier exit's destination is
    // taken for it.
    LAD_next_episode = d.found ? d.episode : -1;
    LAD_next_scene = d.found ? d.scene : -1;
    const bool walk_on = t.type == object_kind::TRI;
    // A walk-on exit without a destination stops here, before the spawn point or grab_switch is
    // touched.
    if (!d.found && walk_on) return;
    if (d.gun_entry >= 0) gun_entry = d.gun_entry;
    if (d.shop_intro_type >= 0) shop_intro_type = d.shop_intro_type;
    if (d.tunnel_page >= 0) tunnel_page = d.tunnel_page;
    // The return to camp reads the level left as where the hero comes from.
    if (d.found && d.episode == 1 && d.scene == 143) {
        stats_episode = episode;
        stats_scene = scene;
    }
    // The trigger's score names the spawn point in the next scene, and clearing grab_switch keeps
    // this trigger from firing again.
    current_spawn = t.score;
    t.grab_switch = false;
    // A ladder or hole keeps the move pending in LAD_next_episode and LAD_next_scene, with
    // tunnel_timer 1000 ms ahead. Only walk-on exits change the scene here.
    if (!walk_on) {
        tunnel_timer = TimerNow() + 1000;
        return;
    }
    if (LAD_next_episode != -1) episode = LAD_next_episode;
    if (LAD_next_scene != -1) scene = LAD_next_scene;
    next_scene = true;
}

}  // namespace

void Test_sprite_to_trigger(int loop) {
    // Nothing runs while a scene change is pending, and the buddy never takes triggers. At most
    // TRIGGER_LIST_MAX entries are scanned.
    if (next_scene || !Valid_Sprite(loop) || loop == p1_buddy) return;
    const int count = trigger_counter < TRIGGER_LIST_MAX ? trigger_counter : TRIGGER_LIST_MAX;
    bool in_shut_way = false;
    for (int n = 0; n < count; ++n) {
        const int id = trigger_list[n];
        if (!Valid_Sprite(id)) continue;
        object& t = sprite[id];
        if (loop == ply_id && Way_Shut(t) && Stands_In(sprite[loop], t)) in_shut_way = true;
        if (!Trigger_Takes(sprite[loop], t)) continue;
        const object& u = sprite[loop];
        if (t.type == object_kind::SWI) {
            // A switch fires only while it is armed (grab_switch) and a hero exists. A player
            // switch fires for the hero himself and a vehicle switch for any vehicle unit; the
            // last switch hit in the scan is kept in trigger_hit.
            bool by_player = t.sector == hit_type::HIT_PLAYER && loop == ply_id;
            bool by_vehicle = t.sector == hit_type::HIT_VEHICLE && u.sector == unit_type::UNIT_VEHICLE;
            if (Valid_Sprite(ply_id) && t.grab_switch && (by_player || by_vehicle)) trigger_hit = id;
            continue;
        }
        // Any unit falls into a ladder box, and the hero then also takes its exit.
        if (t.type == object_kind::LAD) Fall_In(loop, t);
        if (loop == ply_id) Take_Exit(t);
    }
    if (loop == ply_id) Tell_Shut_Way(sprite[loop], in_shut_way);
}
