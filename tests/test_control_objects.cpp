// Objects used by walking up to them and the trigger boxes units walk
// into: reach, what kinds do, the exit table with its conditional rows,
// holes, switches and the gates exits wait behind.
#include <gtest/gtest.h>

#include "camp/camp.h"
#include "net/net.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "tests/control_fixture.h"

namespace {

using control_fixture::Control_Test;
using namespace level_id;

// Resets every global that Exit_Destination reads (act, current episode and scene, Level, the flag
// and mission arrays, the two skip switches), so each test starts in act 1 at episode 2, scene 4
// with nothing set.
class ExitTable : public ::testing::Test {
  protected:
    void SetUp() override {
        current_act = 1;
        episode = 2, scene = 4;
        Level = 0;
        std::fill(std::begin(global_objects), std::end(global_objects), 0);
        std::fill(std::begin(main_mission), std::end(main_mission), 0);
        skip_level_tune = skip_level_shop = 0;
    }
    // TearDown runs the same reset, so values a test changes do not carry into later tests that
    // share these globals.
    void TearDown() override { SetUp(); }
};

// Rows whose destination does not depend on any state. A closed level, the test level, a negative
// id and an id far past the table all come back not found with episode and scene -1. No row here
// sets a gun entry.
TEST_F(ExitTable, FixedRowsAndUnknownLevels) {
    struct {
        int level;
        bool found;
        int episode, scene;
    } cases[] = {
        {LVL_ACT2, true, 0, 11},     {LVL_SARGE, true, 1, 1},      {LVL_JACK, true, 1, 3},
        {LVL_MISSILEL, true, 1, 165}, {LVL_FARMS1, true, 2, 4},     {LVL_CASTLEROOF, true, 2, 14},
        {LVL_CHEF, true, 3, 2},      {LVL_HOUSE_TRAP, true, 3, 45}, {LVL_CINEMA, true, 3, 54},
        {LVL_CLOSED, false, -1, -1}, {LVL_TEST, false, -1, -1},     {-5, false, -1, -1},
        {1000, false, -1, -1},
    };
    // Each level is checked on its own, and its id is printed on failure so the failing row can be
    // found.
    for (auto& c : cases) {
        exit_destination d = Exit_Destination(c.level);
        EXPECT_EQ(d.found, c.found) << c.level;
        EXPECT_EQ(d.episode, c.episode) << c.level;
        EXPECT_EQ(d.scene, c.scene) << c.level;
        EXPECT_EQ(d.gun_entry, -1) << c.level;
    }
}

// Each case sets the act, one global flag, one mission state and the scene the player leaves from,
// then reads a row. The same level can give different destinations: the town gives 1/155 from 3/45
// with flag 44, but 2/13 from 3/44.
TEST_F(ExitTable, ConditionalRowsInTheirOrder) {
    struct {
        const char* what;
        int level, act, flag_index, flag, mission_index, mission, from_episode, from_scene;
        bool found;
        int episode, scene, gun_entry;
    } cases[] = {
        {"base, act 1", LVL_BASE, 1, 0, 0, 0, 0, 2, 4, true, 2, 0, -1},
        {"base, act 2, camp taken", LVL_BASE, 2, 32, 1, 0, 0, 2, 4, true, 2, 3, -1},
        {"base, act 2, camp not taken", LVL_BASE, 2, 32, 0, 0, 0, 2, 4, true, 1, 48, -1},
        {"camp road, act 3, flag 88 clear", LVL_TRANS_CAMP, 3, 32, 1, 0, 0, 2, 4, true, 1, 79, -1},
        {"town from the alley with flag 44", LVL_TOWN, 1, 44, 1, 0, 0, 3, 45, true, 1, 155, -1},
        {"town from elsewhere", LVL_TOWN, 1, 44, 1, 0, 0, 3, 44, true, 2, 13, -1},
        {"screening before flag 1", LVL_SCREENING, 1, 1, 0, 0, 0, 2, 4, true, 1, 162, -1},
        {"screening after flag 1", LVL_SCREENING, 1, 1, 1, 0, 0, 2, 4, true, 3, 55, -1},
        {"supplies from the cave with flag 20", LVL_SUPPLIES, 1, 20, 1, 0, 0, 3, 9, true, 1, 47, -1},
        {"trench gallery accepted", LVL_SH00T_TRENCH, 1, 0, 0, 11, 2, 2, 4, true, 1, 110, 2},
        {"trench gallery not accepted", LVL_SH00T_TRENCH, 1, 0, 0, 11, 1, 2, 4, true, 1, 111, -1},
        {"buddy gallery", LVL_BUDDY, 1, 0, 0, 0, 0, 2, 4, true, 1, 110, 5},
        {"betsy, act 2", LVL_BETSY, 2, 0, 0, 0, 0, 2, 4, true, 1, 65, -1},
        {"betsy, act 3, fortress done", LVL_BETSY, 3, 0, 0, 12, 1, 2, 4, true, 1, 65, -1},
        {"betsy, act 3, fortress closed", LVL_BETSY, 3, 0, 0, 12, 3, 2, 4, true, 1, 83, -1},
        {"betsy, act 3, fortress open: no row", LVL_BETSY, 3, 0, 0, 12, 2, 2, 4, false, -1, -1, -1},
    };
    for (auto& c : cases) {
        // The reset inside the loop wipes the flag and mission the previous case wrote. Without
        // it, flag 32 set by "camp taken" would still be 1 when "camp not taken" runs. It also
        // leaves flag 88 at 0, which the camp road case relies on.
        SetUp();
        current_act = c.act;
        global_objects[c.flag_index] = (char)c.flag;
        main_mission[c.mission_index] = c.mission;
        // Only the town and supplies rows look at the scene being left; every other case exits
        // from 2/4.
        episode = c.from_episode, scene = c.from_scene;
        exit_destination d = Exit_Destination(c.level);
        EXPECT_EQ(d.found, c.found) << c.what;
        EXPECT_EQ(d.episode, c.episode) << c.what;
        EXPECT_EQ(d.scene, c.scene) << c.what;
        EXPECT_EQ(d.gun_entry, c.gun_entry) << c.what;
    }
}

// The tune and shop exits set their screen numbers (30 and 27), and the tune exit sets a shop
// intro type of 0 while the tune skip switch is on. The tunnel exit chooses a map page from the
// act and the level the player is on.
TEST_F(ExitTable, ShopsAndTunnelsSetTheirScreens) {
    skip_level_tune = 1;
    exit_destination d = Exit_Destination(LVL_TUNE);
    EXPECT_EQ(d.scene, 30);
    EXPECT_EQ(d.shop_intro_type, 0);
    d = Exit_Destination(LVL_SHOP);
    EXPECT_EQ(d.scene, 27);
    // In act 2, standing on the supplies level, the tunnel exit picks page 1.
    current_act = 2;
    Level = LVL_SUPPLIES;
    d = Exit_Destination(LVL_TUNNEL);
    EXPECT_EQ(d.scene, 31);
    EXPECT_EQ(d.tunnel_page, 1) << "the supplies' tunnel map, after act 1";
    // Back in act 1 on no level, the tunnels exit leaves tunnel_page at -1.
    current_act = 1;
    Level = 0;
    EXPECT_EQ(Exit_Destination(LVL_TUNNELS).tunnel_page, -1) << "left as it is";
}

// Supply_Of maps an object kind to its pickup row, or nullptr when the kind gives nothing. Weapons
// give the gun with first_value 0 plus a separate ammo item. Beans and grenades give the same item
// as their ammo, with first_value equal to the amount. Respawn times are in milliseconds, so 45000
// is 45 s.
TEST(SupplyTable, KindsGiveTheirItemsAndRespawn) {
    using namespace obj_kind;
    using namespace item_kind;
    struct {
        int kind, item, first, ammo, amount, respawn, supply;
    } cases[] = {
        {OBJ_SHOTGUN, ITEM_SHOTGUN, 0, ITEM_SHOTGUN_AMMO, 8, 45000, supply_class::SUPPLY_SHOTGUN},
        {OBJ_PISTOL, ITEM_PISTOL, 0, ITEM_PISTOL_AMMO, 16, 30000, supply_class::SUPPLY_PISTOL},
        {OBJ_MACHINE, ITEM_MACHINE, 0, ITEM_MACHINE_AMMO, 50, 45000, supply_class::SUPPLY_MACHINE},
        {OBJ_RIFLE, ITEM_RIFLE, 0, ITEM_RIFLE_AMMO, 8, 60000, supply_class::SUPPLY_RIFLE},
        {OBJ_HEALTH, ITEM_BEANS, 15, ITEM_BEANS, 15, 60000, supply_class::SUPPLY_HEALTH},
        {OBJ_GRENADE, ITEM_GRENADE, 4, ITEM_GRENADE, 4, 30000, supply_class::SUPPLY_GRENADE},
    };
    for (auto& c : cases) {
        const supply_row* r = Supply_Of(c.kind);
        // ASSERT stops this test before a null row would be dereferenced on the next lines.
        ASSERT_NE(r, nullptr) << c.kind;
        EXPECT_EQ(r->item, c.item) << c.kind;
        EXPECT_EQ(r->first_value, c.first) << c.kind;
        EXPECT_EQ(r->ammo_item, c.ammo) << c.kind;
        EXPECT_EQ(r->ammo_value, c.amount) << c.kind;
        EXPECT_EQ(r->respawn_ms, c.respawn) << c.kind;
        EXPECT_EQ(r->supply, c.supply) << c.kind;
    }
    // A sign is not a supply kind.
    EXPECT_EQ(Supply_Of(OBJ_INFO), nullptr);
}

// ---- Using objects --------------------------------------------------------------------

class UseObject : public Control_Test {
  protected:
    // Walk mode is where using objects is handled. Flags 30, 31 and 35 are cleared so switch tests
    // see only what their own calls set.
    void SetUp() override {
        Control_Test::SetUp();
        game_mode = game_mode_code::walk;
        global_objects[30] = global_objects[31] = global_objects[35] = 0;
    }
    // An object of kind `kind` whose box centre is dx right of the player's.
    int Object_Beside(int kind, float dx) {
        // The player's box sits at 0.05, 0.05. The object's kind goes in sector_action, score
        // carries its message (0 by default), and selected is its used latch, which starts clear.
        int k = Add_Sprite(object_kind::OBJ, 0.05f + dx, 0.05f);
        sprite[k].sector_action = kind;
        sprite[k].score = 0;
        sprite[k].selected = false;
        return k;
    }
};

// Reach is tested on the same lamp at two distances. Placed 0.3 to the right, it is 0.15 away by
// the grid distance and nothing happens except near_sell being cleared.
TEST_F(UseObject, ActsOnlyWithinReachAndThenThePlayerStops) {
    int lamp = Object_Beside(obj_kind::OBJ_LIGHT1, 0.3f);  // 0.15 by the grid distance
    sprite[lamp].onCreate_action = light_kind::LIGHT_TORCH;
    object& p = sprite[0];
    p.moving = true;
    p.status = unit_status::STATUS_WALK;
    p.fire_target = lamp;
    near_sell = true;
    Test_sprite_to_Obj(0, lamp);
    EXPECT_FALSE(near_sell) << "cleared on every call";
    EXPECT_TRUE(p.moving) << "0.15 is not within reach";
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_OFF);
    // Moving the lamp from 0.3 to 0.298 is enough to bring it within reach. The player then stops,
    // drops his target and goes idle, and the torch lights with its timer 1500 ms ahead.
    test_support::Place_Box(sprite[lamp], 0.05f + 0.298f, 0.05f);
    // The sound flag is cleared first so the check afterwards proves this call played it.
    torch_sfx = false;
    Test_sprite_to_Obj(0, lamp);
    EXPECT_FALSE(p.moving);
    EXPECT_EQ(p.status, unit_status::STATUS_IDLE);
    EXPECT_EQ(p.fire_target, -1);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_ON);
    EXPECT_TRUE(torch_sfx);
    EXPECT_FALSE(sprite[lamp].selected) << "a lamp keeps no used latch";
    EXPECT_EQ(sprite[lamp].all_timer, TimerNow() + 1500);
}

// A sign latches selected and swallows the left click. The switch case needs the switch at sprite
// index 175 in episode 3, scene 23.
TEST_F(UseObject, ASignIsLatchedAndASwitchActsOnce) {
    int sign = Object_Beside(obj_kind::OBJ_INFO, 0.1f);
    sprite[sign].score = message_id::MSG_COVER;
    mouseleft = true;
    Test_sprite_to_Obj(0, sign);
    EXPECT_TRUE(sprite[sign].selected);
    EXPECT_FALSE(mouseleft);

    episode = 3, scene = 23;
    while (no_sprites < 175) Add_Sprite(object_kind::NON, 5.0f, 5.0f);
    int sw = Object_Beside(obj_kind::OBJ_SWITCH, 0.1f);
    ASSERT_EQ(sw, 175);
    sprite[sw].score = message_id::MSG_TRIGGER;
    // The first use sets flag 30, clears the switch's message and clicks.
    click_sfx = false;
    Test_sprite_to_Obj(0, sw);
    EXPECT_EQ(global_objects[30], 1);
    EXPECT_EQ(sprite[sw].score, 0);
    EXPECT_TRUE(click_sfx);
    // The flag is cleared by hand to show that a second use writes nothing, because the switch is
    // no longer armed.
    click_sfx = false;
    global_objects[30] = 0;
    Test_sprite_to_Obj(0, sw);
    EXPECT_EQ(global_objects[30], 0) << "a thrown switch stays thrown";
    EXPECT_FALSE(click_sfx);
}

// The sell point sets near_sell and the selling status. It turns the player to face a point 2
// units from him at angle -1.5, and it does not latch.
TEST_F(UseObject, SellPointMedicAndSceneDoors) {
    int sell = Object_Beside(obj_kind::OBJ_SELL, 0.1f);
    Test_sprite_to_Obj(0, sell);
    EXPECT_TRUE(near_sell);
    EXPECT_EQ(sprite[0].status, unit_status::STATUS_SELLING);
    EXPECT_NEAR(sprite[0].mov_y, sprite[0].y + 2 * std::sin(-1.5f), 1e-5f) << "he faces down";
    EXPECT_FALSE(sprite[sell].selected);

    // The medic raises the player's health from 30 to his maximum of 120, and player_health
    // follows the sprite's score.
    PLY_VITALITY = 120;
    sprite[0].score = 30;
    int medic = Object_Beside(obj_kind::OBJ_MEDIC, 0.1f);
    Test_sprite_to_Obj(0, medic);
    EXPECT_EQ(sprite[0].score, 120);
    EXPECT_EQ(player_health, 120);

    struct {
        int kind, scheme, episode, scene;
    } doors[] = {
        {obj_kind::OBJ_KNIFE, control_scheme::SCHEME_KEYBOARD, 1, 138},
        {obj_kind::OBJ_KNIFE, control_scheme::SCHEME_MOUSE_KNIFE, 1, 140},
        {obj_kind::OBJ_AIRPLANE1, control_scheme::SCHEME_KEYBOARD, 3, 29},
        {obj_kind::OBJ_RAILCAR, control_scheme::SCHEME_KEYBOARD, 1, 110},
    };
    for (auto& d : doors) {
        // Each door starts from 2/4 with next_scene cleared, so each check sees only that door.
        // The knife goes to 1/138 with the keyboard but to 1/140 with the mouse-knife scheme.
        episode = 2, scene = 4, next_scene = false;
        CONTROL_SCHEME = d.scheme;
        int k = Object_Beside(d.kind, 0.1f);
        Test_sprite_to_Obj(0, k);
        EXPECT_TRUE(next_scene) << d.kind;
        EXPECT_EQ(episode, d.episode) << d.kind;
        EXPECT_EQ(scene, d.scene) << d.kind;
    }
    // After the airplane and then the railcar, gun_entry is left at 2.
    EXPECT_EQ(gun_entry, 2);
    // The map table shows the map of the place it stands in.
    episode = 3, scene = 21, map_type = 0;
    Test_sprite_to_Obj(0, Object_Beside(obj_kind::OBJ_MAP, 0.1f));
    EXPECT_EQ(map_type, 2);
    EXPECT_EQ(scene, 63);  // the harbour chain's first picture
}

// Betsy's figure in the train yard frees her only while the train's mission
// is in hand: before it is taken on the act cannot be cut short, after it is
// done her rescue is not played again.
TEST_F(UseObject, BetsysRescueAnswersOnlyWhileTheTrainsMissionIsInHand) {
    // Main mission 13 is the one Betsy's rescue looks at. Every other mission is forced to closed
    // so only this state varies.
    constexpr int TRAIN = 13;
    struct {
        int state;
        bool rescues;
    } cases[] = {
        {mission_state::MISSION_NOT_OFFERED, false},
        {mission_state::MISSION_ACCEPTED, true},
        {mission_state::MISSION_DONE, false},
        {mission_state::MISSION_CLOSED, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Every mission is closed first; only the train's mission is then given the case's state.
        std::fill(std::begin(main_mission), std::end(main_mission), mission_state::MISSION_CLOSED);
        main_mission[TRAIN] = c.state;
        episode = 2, scene = 13, next_scene = false;
        const int betsy = Object_Beside(obj_kind::OBJ_RESCUE, 0.1f);
        // The player targets her first, to show the walk-up stop clears the target in every case.
        sprite[0].fire_target = betsy;
        Test_sprite_to_Obj(0, betsy);
        EXPECT_EQ(next_scene, c.rescues);
        EXPECT_EQ(scene, c.rescues ? 78 : 13);
        EXPECT_EQ(episode, c.rescues ? 1 : 2);
        // Walked up to, the hero stops by her either way; she is not marked used.
        EXPECT_EQ(sprite[0].fire_target, -1);
        EXPECT_EQ(sprite[betsy].selected, c.rescues);
    }
    // UseObject's reset does not touch main_mission, so it is zeroed here rather than left closed
    // for later tests.
    std::fill(std::begin(main_mission), std::end(main_mission), 0);
}

// Turn_On_Torch on an electric lamp lights it with the light-switch sound. On anything that is not
// a lamp it leaves linked_sprite unchanged.
TEST_F(UseObject, LampsSwitchedByPeersAndQueuedForThem) {
    int lamp = Object_Beside(obj_kind::OBJ_LIGHT1, 0.1f);
    sprite[lamp].onCreate_action = light_kind::LIGHT_ELECTRIC;
    Turn_On_Torch(lamp, true);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_ON);
    EXPECT_TRUE(lightswitch_sfx);
    int sign = Object_Beside(obj_kind::OBJ_INFO, 0.1f);
    sprite[sign].linked_sprite = 7;
    Turn_On_Torch(sign, true);
    EXPECT_EQ(sprite[sign].linked_sprite, 7) << "only lamps switch";
    // In a network game, using the lamp queues a message with the lamp's index and LIGHT_OFF, the
    // state that follows a lamp that was on.
    dm_game = 1;
    ping_torch_count = 0;
    Test_sprite_to_Obj(0, lamp);
    EXPECT_EQ(ping_torch_count, 1);
    EXPECT_EQ(ping_torch_id[0], lamp);
    EXPECT_EQ(ping_torch_status[0], light_state::LIGHT_OFF);
    // Network mode is switched off again so later tests run as single player.
    dm_game = 0;
}

// ---- Trigger boxes --------------------------------------------------------------------

class Triggers : public Control_Test {
  protected:
    void SetUp() override {
        Control_Test::SetUp();
        game_mode = game_mode_code::walk;
        // An empty trigger list means only the boxes a test adds are tested. Missions are cleared
        // and the act set to 1 because gates and exit rows read them.
        trigger_counter = 0;
        std::fill(std::begin(main_mission), std::end(main_mission), 0);
        current_act = 1;
    }
    // A trigger box of `type` round the player's centre, listed.
    int Box(int type, int level) {
        // A 0.1-square box centred on the player. sector holds the level id, or the hit type for
        // switches. score is the spawn point the exit uses. linked_sprite is the gate, and 0 lets
        // the sarge exit through in the first test.
        int k = Add_Sprite(type, 0.05f, 0.05f);
        object& t = sprite[k];
        t.box_width = t.box_height = 0.1f;
        t.w = t.z = 0.0f;
        t.sector = level;
        t.score = 3;  // spawn point
        t.linked_sprite = 0;
        // Test_sprite_to_trigger only tests boxes named in trigger_list.
        trigger_list[trigger_counter++] = k;
        return k;
    }
};

// The LVL_SARGE row gives 1/1. The box's score 3 becomes the spawn point, and grab_switch is
// cleared so the box does not fire again.
TEST_F(Triggers, AWalkOnExitChangesTheSceneAndDisarms) {
    int exit = Box(object_kind::TRI, LVL_SARGE);
    Test_sprite_to_trigger(0);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(current_spawn, 3);
    EXPECT_FALSE(sprite[exit].grab_switch);
}

// Exits that must not fire: a closed level, a gate whose mission is 0 rather than 2, gates of -1,
// 99 or -40, and a level with no row. The training gate opens with its mission at 0.
TEST_F(Triggers, ClosedShutAndGatedExitsAreWalkedThrough) {
    struct {
        const char* what;
        int level, gate, mission;
        bool changes;
    } cases[] = {
        {"closed level", LVL_CLOSED, 0, 0, false},
        {"gate not open", LVL_SARGE, 5, 0, false},
        {"gate open", LVL_SARGE, 5, 2, true},
        {"training gate", LVL_SARGE, mission_id::MISSION_T_START, 0, true},
        {"the last mission's gate", LVL_SARGE, -1, 0, false},
        {"a gate naming no mission", LVL_SARGE, 99, 0, false},
        {"a gate below the table", LVL_SARGE, -40, 0, false},
        {"a level without a row", LVL_TEST, 0, 0, false},
    };
    for (auto& c : cases) {
        // The reset per case empties the trigger list. Otherwise the earlier boxes, stacked on the
        // same spot, would still fire.
        SetUp();
        int t = Box(object_kind::TRI, c.level);
        sprite[t].linked_sprite = c.gate;
        // The test writes a mission state only for gates inside the array, so the out-of-range
        // gates index nothing here.
        if (c.gate >= 0 && c.gate < MAIN_MISSIONS) main_mission[c.gate] = c.mission;
        // An exit taken before in this scene named a destination.
        LAD_next_episode = 3, LAD_next_scene = 9;
        // The 3/9 left from "an earlier exit" proves a blocked exit does not fall back to an older
        // destination.
        episode = 2, scene = 4, next_scene = false;
        Test_sprite_to_trigger(0);
        EXPECT_EQ(next_scene, c.changes) << c.what;
        EXPECT_EQ(scene, c.changes ? 1 : 4) << c.what;
        EXPECT_NE(scene, 9) << c.what << ": never the earlier exit's scene";
    }
}

// A hole kills an enemy who falls into it, plays the fall sound and stays armed. Only the player
// sets the pending destination.
TEST_F(Triggers, HolesTakeEnemiesAndThePlayerButNotTheBuddy) {
    int hole = Box(object_kind::LAD, LVL_CAVE);
    int enemy = Add_Sprite(object_kind::UNT, 0.05f, 0.05f);
    new_no_sprites = 0;
    sprite[enemy].sector = unit_type::GUNNER;
    fall_sfx = false;
    Test_sprite_to_trigger(enemy);
    EXPECT_EQ(sprite[enemy].score, 0) << "an enemy falls to his death";
    EXPECT_EQ(sprite[enemy].status, unit_status::STATUS_FALLING);
    EXPECT_TRUE(fall_sfx);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(LAD_next_scene, -1) << "only the player takes the exit";
    EXPECT_TRUE(sprite[hole].grab_switch);

    // The buddy, named by p1_buddy, is passed over: his score stays at 50 and he does not fall.
    int buddy = Add_Sprite(object_kind::UNT, 0.05f, 0.05f);
    p1_buddy = buddy;
    Test_sprite_to_trigger(buddy);
    EXPECT_EQ(sprite[buddy].score, 50);
    EXPECT_NE(sprite[buddy].status, unit_status::STATUS_FALLING);
    p1_buddy = -1;

    // The player survives with 100 health. The cave row is stored as the pending destination, and
    // the scene change is held for 1000 ms. Only then is the hole disarmed.
    Test_sprite_to_trigger(0);
    EXPECT_TRUE(falling_in_hole);
    EXPECT_EQ(sprite[0].score, 100) << "the player lives to climb down";
    EXPECT_EQ(tunnel_timer, TimerNow() + 1000);
    EXPECT_EQ(LAD_next_episode, 3);
    EXPECT_EQ(LAD_next_scene, 9);
    EXPECT_FALSE(next_scene) << "the change waits for the timer";
    EXPECT_FALSE(sprite[hole].grab_switch);
}

// A switch box stores its own index in trigger_hit when a unit of its hit type enters. Retyped to
// HIT_VEHICLE, it ignores the player and answers a unit of type UNIT_VEHICLE.
TEST_F(Triggers, SwitchesRememberThePlayerOrTheVehicle) {
    int sw = Box(object_kind::SWI, hit_type::HIT_PLAYER);
    trigger_hit = -1;
    Test_sprite_to_trigger(0);
    EXPECT_EQ(trigger_hit, sw);
    sprite[sw].sector = hit_type::HIT_VEHICLE;
    trigger_hit = -1;
    Test_sprite_to_trigger(0);
    EXPECT_EQ(trigger_hit, -1) << "the player is no vehicle";
    int truck = Add_Sprite(object_kind::UNT, 0.05f, 0.05f);
    sprite[truck].sector = unit_type::UNIT_VEHICLE;
    Test_sprite_to_trigger(truck);
    EXPECT_EQ(trigger_hit, sw);
}

}  // namespace
