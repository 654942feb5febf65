// The key step and the keyboard scheme: movement flags by scheme, weapon
// keys and the pending switch, Space and the knife, Tab, Escape and the
// quit save, the editor's keys, the keyboard walk and its ramp, firing,
// throwing and reloading by mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "net/net.h"
#include "platform/keys.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/control_fixture.h"

namespace {

using control_fixture::Control_Test;
using namespace item_kind;

class Keys : public Control_Test {
  protected:
    bool table[256] = {};
    void SetUp() override {
        Control_Test::SetUp();
        game_mode = game_mode_code::walk;
        next_weapon = -1;
        reloading = false;
    }
    int Press(int key) {
        table[key] = true;
        return Key_Handler(table, sprite, 16);
    }
};

TEST_F(Keys, MovementFlagsFollowTheKeysOnlyUnderTheKeyboardScheme) {
    struct {
        int key;
        bool* flag;
    } cases[] = {{'W', &KEY_FORWARD}, {VK_UP, &KEY_FORWARD},   {'S', &KEY_BACKWARD}, {VK_DOWN, &KEY_BACKWARD},
                 {'A', &KEY_LEFTWARD}, {VK_LEFT, &KEY_LEFTWARD}, {'D', &KEY_RIGHTWARD}, {VK_RIGHT, &KEY_RIGHTWARD}};
    for (auto& c : cases) {
        CONTROL_SCHEME = control_scheme::SCHEME_KEYBOARD;
        Press(c.key);
        EXPECT_TRUE(*c.flag) << c.key;
        EXPECT_TRUE(table[c.key]) << "a held movement key stays set";
        table[c.key] = false;
        Key_Handler(table, sprite, 16);
        EXPECT_FALSE(*c.flag) << c.key;
        CONTROL_SCHEME = control_scheme::SCHEME_MOUSE;
        Press(c.key);
        EXPECT_FALSE(*c.flag) << "scheme 0 walks by no key: " << c.key;
        table[c.key] = false;
        Key_Handler(table, sprite, 16);
    }
}

TEST_F(Keys, WeaponKeysPickTheHighestSlotAndOnlyFourAndFiveBeatAPendingSwitch) {
    player_inv[2] = ITEM_PISTOL_INV;
    player_inv[4] = ITEM_SHOTGUN_LEFT, player_inv[5] = ITEM_SHOTGUN_RIGHT;
    player_inv[6] = ITEM_SHOTGUN_LEFT, player_inv[7] = ITEM_SHOTGUN_RIGHT;
    player_inv[8] = ITEM_MACHINE_LEFT, player_inv[9] = ITEM_MACHINE_RIGHT;
    player_inv[12] = ITEM_RIFLE_LEFT, player_inv[13] = ITEM_RIFLE_RIGHT;
    struct {
        int key, pending, expect;
        bool taken;
    } cases[] = {
        {'1', -1, 2, true},  {'2', -1, 7, true},  {'4', -1, 9, true},   {'5', -1, 13, true},
        {'1', 9, 9, false},  {'2', 9, 9, false},  {'4', 13, 9, true},   {'5', 9, 13, true},
    };
    for (auto& c : cases) {
        next_weapon = c.pending;
        switched_weapon = true;
        Press(c.key);
        EXPECT_EQ(next_weapon, c.expect) << (char)c.key << " pending " << c.pending;
        EXPECT_EQ(table[c.key], !c.taken) << (char)c.key;
        if (c.taken) {
            EXPECT_EQ(next_weapon_timer, TimerNow() + 50);
            EXPECT_FALSE(switched_weapon);
        }
        table[c.key] = false;
    }
    next_weapon = -1;
    reloading = true;
    Press('4');
    EXPECT_EQ(next_weapon, -1) << "no switch while reloading";
    reloading = false;
    table[(int)'4'] = false;
    player_inv[8] = player_inv[9] = 0;
    Press('4');
    EXPECT_EQ(next_weapon, -1) << "no machine gun carried";
}

TEST_F(Keys, SpaceRaisesTheKnifeOncePerPress) {
    Press(VK_SPACE);
    EXPECT_TRUE(KEY_SPACE);
    space_is_held = true;  // the knife struck
    Key_Handler(table, sprite, 16);
    EXPECT_FALSE(KEY_SPACE);
    table[VK_SPACE] = false;
    Key_Handler(table, sprite, 16);
    EXPECT_FALSE(space_is_held);
    Press(VK_SPACE);
    EXPECT_TRUE(KEY_SPACE);
}

TEST_F(Keys, TabOpensTheStatsScreenAndTabLeavesIt) {
    Press(VK_TAB);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 141);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(stats_episode, 2);
    EXPECT_EQ(stats_scene, 4);
    EXPECT_FALSE(table[VK_TAB]);
    next_scene = false;
    game_mode = game_mode_code::front;
    Press(VK_TAB);
    EXPECT_EQ(episode, 2);
    EXPECT_EQ(scene, 4);
    EXPECT_TRUE(in_stats) << "the player returns where he stood";
    // Not in a network game, nor with the player locked.
    next_scene = false;
    in_stats = false;
    game_mode = game_mode_code::walk;
    lock_player = true;
    Press(VK_TAB);
    EXPECT_EQ(scene, 4);
    lock_player = false;
}

TEST_F(Keys, EscapeQuitsFromTheMenuAndLeavesALevelForTheQuitScene) {
    episode = 0, scene = 1, game_mode = game_mode_code::front;
    Press(VK_ESCAPE);
    EXPECT_TRUE(quitting);
    EXPECT_EQ(quit_timer, TimerNow() + 100);
    quitting = false;

    episode = 2, scene = 4, game_mode = game_mode_code::walk;
    current_file = -1;
    activate_bicycle = true;
    Press(VK_ESCAPE);
    EXPECT_FALSE(quitting);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 53);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(stats_scene, 4) << "the quit scene can return there";
    EXPECT_FALSE(activate_bicycle);

    next_scene = false;
    dm_game = 1;  // a network game leaves by its leave message
    ping_quit = false;
    Press(VK_ESCAPE);
    EXPECT_TRUE(ping_quit);
    EXPECT_EQ(quit_network_timer, TimerNow() + 500);
    EXPECT_FALSE(next_scene);
    dm_game = 0;
    ping_quit = false;
}

// Runs f in a scratch directory (saves go to data/save there), then returns.
template <class F>
void In_Scratch_Dir(bool with_save_dir, F f) {
    namespace fs = std::filesystem;
    const fs::path home = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("ks_quit_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(with_save_dir ? dir / "data" / "save" : dir);
    fs::current_path(dir);
    f();
    fs::current_path(home);
    fs::remove_all(dir);
}

TEST_F(Keys, QuitSavesTheSlotAndAFailedSaveAsksFirst) {
    current_file = 3;
    In_Scratch_Dir(true, [] {
        test_support::Box_Recorder boxes;
        Quit_Code(false);
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_TRUE(std::filesystem::exists("data/save/fragfile3.sav"));
        EXPECT_EQ(scene, 53);
    });
    episode = 2, scene = 4, next_scene = false;
    In_Scratch_Dir(false, [] {
        test_support::Box_Recorder boxes;  // answers "no": stay
        Quit_Code(false);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Last().find("could not be saved"), std::string::npos);
        EXPECT_EQ(scene, 4) << "the player stays in the game";
        EXPECT_FALSE(next_scene);
    });
}

TEST_F(Keys, YLetsThePlayerSwimOnlyInTheEditor) {
    has_water = false;
    Press('Y');
    EXPECT_FALSE(has_water);
    table[(int)'Y'] = false;
    mode = editor_mode::PLACEMENT_MODE;
    Press('Y');
    EXPECT_TRUE(has_water);
    EXPECT_FALSE(table[(int)'Y']);
}

TEST_F(Keys, EditorKeysChangeTheSelectionAndTheBrush) {
    mode = editor_mode::PLACEMENT_MODE;
    selection = 0;
    sprite[0].sector_action = 5;
    Press('X');
    Press('X');
    Press('Z');
    EXPECT_EQ(sprite[0].sector_action, 6);
    mode = editor_mode::TILING_MODE;
    mouse_brush_size = 2;
    Press('X');
    EXPECT_EQ(mouse_brush_size, 3);
    Press('X');
    EXPECT_EQ(mouse_brush_size, 0) << "after 8 x 8 back to one cell";
    mouse_copy = false;
    Press('Z');
    EXPECT_TRUE(mouse_copy);
    Press('M');
    EXPECT_EQ(mouse_brush, 500);
    Press('W');
    EXPECT_FALSE(table[(int)'W']) << "movement letters are swallowed in the editor";
    EXPECT_FALSE(KEY_FORWARD);
}

TEST_F(Keys, TileRegenerationKeepsWallsAndTheirCollision) {
    mode = editor_mode::TILING_MODE;
    auto cell = [](int c, int r) { return r * MAP_HEIGHT + c; };
    for (int r = 10; r < 13; ++r)
        for (int c = 10; c < 13; ++c) tiles[cell(c, r)] = 61 + (c - 10);  // a wooden block's pieces
    tiles[cell(40, 40)] = 100;  // past the autotiled range: left alone
    tiles[cell(50, 50)] = 7;    // a decoration: plain ground again
    Press('G');
    int walls = 0;
    for (int i = 0; i < MAP_TILES; ++i) {
        const bool wood = tiles[i] >= 48 && tiles[i] <= 63;
        EXPECT_EQ(map_col[i], wood ? cell_code::CELL_WALL : cell_code::CELL_FREE) << i;
        walls += wood;
    }
    EXPECT_EQ(walls, 25) << "the 3 x 3 block and its ring of edge pieces";
    EXPECT_EQ(tiles[cell(40, 40)], 100);
    EXPECT_LE(tiles[cell(50, 50)], 15);
}

// ---- The keyboard scheme ------------------------------------------------------------

class Scheme : public Control_Test {
  protected:
    void SetUp() override {
        Control_Test::SetUp();
        game_mode = game_mode_code::walk;
        hud_corner = true;
        keys_diffX = keys_diffY = 0;
        KEY_FORWARD = KEY_BACKWARD = KEY_LEFTWARD = KEY_RIGHTWARD = false;
    }
    void TearDown() override {
        KEY_FORWARD = KEY_BACKWARD = KEY_LEFTWARD = KEY_RIGHTWARD = KEY_SPACE = false;
        Control_Test::TearDown();
    }
    // A gun in slot 3 equipped with `clip` rounds.
    static void Equip_Pistol(int clip) {
        player_inv[3] = ITEM_PISTOL_INV;
        player_inv_value2[3] = clip;
        current_weapon = 3;
    }
};

TEST_F(Scheme, ForwardAimsAheadAndWalks) {
    KEY_FORWARD = true;
    Run_Keyboard(16);
    const object& p = sprite[0];
    EXPECT_FLOAT_EQ(keys_diffY, 0.3f);
    EXPECT_FLOAT_EQ(keys_diffX, 0.0f);
    EXPECT_FLOAT_EQ(p.mov_y, 0.05f + 0.3f);
    EXPECT_FLOAT_EQ(p.end_x, 0.05f);
    EXPECT_TRUE(p.moving);
    EXPECT_EQ(p.status, unit_status::STATUS_WALK);
    // Up and down together leave the aim where it was.
    KEY_BACKWARD = true;
    Run_Keyboard(16);
    EXPECT_FLOAT_EQ(keys_diffY, 0.3f);
    // Right alone: x to its limit, y drawn back by 0.0012 per ms.
    KEY_FORWARD = KEY_BACKWARD = false;
    KEY_RIGHTWARD = true;
    Run_Keyboard(10);
    EXPECT_FLOAT_EQ(keys_diffX, 0.3f);
    EXPECT_NEAR(keys_diffY, 0.3f - 0.012f, 1e-6f);
}

TEST_F(Scheme, PushingIntoAWallRestsAndSearchesForAWayRoundOnlyNowAndThen) {
    // Walled in on the right: a 3-cell-high wall one cell away and the
    // player's way round closed by a ring; forward the aim lands in the wall.
    const int own = World_Cell_At(0.05f, 0.05f);
    test_support::Place_Box(sprite[0], 0.08f, 0.05f);
    for (int d : {-MAP_HEIGHT - 1, -MAP_HEIGHT, -MAP_HEIGHT + 1, -1, 1, MAP_HEIGHT - 1, MAP_HEIGHT,
                  MAP_HEIGHT + 1})
        map_col[own + d] = cell_code::CELL_WALL;
    KEY_RIGHTWARD = true;
    sprite[0].status = unit_status::STATUS_WALK;
    Run_Keyboard(16);
    EXPECT_EQ(sprite[0].status, unit_status::STATUS_IDLE) << "no way: the player rests";
    EXPECT_FALSE(sprite[0].moving);
    // The ring opens on the far side: the way round is there, but the
    // answer of the search just made holds for a while.
    map_col[own - 1] = cell_code::CELL_FREE;
    map_col[own - MAP_HEIGHT - 1] = map_col[own - MAP_HEIGHT] = cell_code::CELL_FREE;
    Clock_Fake_Advance(KEY_SEARCH_MS - 10);
    Run_Keyboard(16);
    EXPECT_FALSE(sprite[0].moving) << "not searched again yet";
    Clock_Fake_Advance(20);
    Run_Keyboard(16);
    EXPECT_TRUE(sprite[0].moving) << "searched again: a way round";
}

TEST_F(Scheme, AHeroGoingRoundAPostByTheKeysKeepsToTheWayFoundWhileItsAnswerHolds) {
    // A post (a lamp's cell) three cells ahead on his line; he holds the key
    // and walks as the unit update moves him, in passes of 5 ms.
    const int own = World_Cell_At(0.05f, 0.05f);
    map_col[own + 3] = cell_code::CELL_OCCUPIED;
    ply_speed = 0.0005f;
    KEY_RIGHTWARD = true;
    object& p = sprite[0];
    for (int ms = 0; ms < 2000; ms += 5) {
        Clock_Fake_Advance(5);
        Run_Keyboard(5);
        Do_Player_Accel(5);
        if (p.moving && p.status == unit_status::STATUS_WALK) Moving_Code(0, p.mov_x, p.mov_y, 5);
    }
    // Past the post and on along his line, not resting against it.
    EXPECT_GT(p.w + p.box_width / 2, Cell_Centre_X(75 + 6));
    EXPECT_TRUE(p.moving);
}

TEST_F(Scheme, TheRampRisesWithKeysAndStopsTheHeroOnceItRunsOut) {
    KEY_FORWARD = true;
    ply_accel = 0;
    for (int i = 0; i < 10; ++i) Do_Player_Accel(16);
    EXPECT_NEAR(ply_accel, 0.016f, 1e-6f);
    KEY_FORWARD = false;
    ply_accel = 0.00075f;  // the top walking speed
    keys_diffY = 0.3f;
    sprite[0].moving = true;
    sprite[0].status = unit_status::STATUS_WALK;
    for (int i = 0; i < 74; ++i) Do_Player_Accel(10);
    EXPECT_TRUE(sprite[0].moving) << "he walks on for about 750 ms";
    EXPECT_FLOAT_EQ(keys_diffY, 0.3f);
    Do_Player_Accel(20);
    EXPECT_FALSE(sprite[0].moving);
    EXPECT_FLOAT_EQ(ply_accel, 0.0f);
    EXPECT_FLOAT_EQ(keys_diffY, 0.0f);
    EXPECT_EQ(sprite[0].status, unit_status::STATUS_IDLE);
}

TEST_F(Scheme, UnderTheMouseSchemeTheHeroStandsButFires) {
    CONTROL_SCHEME = control_scheme::SCHEME_MOUSE;
    KEY_FORWARD = true;
    KEY_SPACE = true;
    Do_Player_Accel(16);
    Run_Keyboard(16);
    EXPECT_FLOAT_EQ(ply_accel, 0.0f);
    EXPECT_FALSE(sprite[0].moving);
    EXPECT_FALSE(space_is_held) << "no knife";
    Equip_Pistol(5);
    mouseleft = true;
    Point_At(1.0f, 0.05f);
    Run_Keyboard(16);
    EXPECT_EQ(sprite[0].status, unit_status::STATUS_FIRE);
}

TEST_F(Scheme, ClicksFireReloadOrThrowByWhatIsHeld) {
    Point_At(1.0f, 0.05f);
    // Over a pickup a gun does not fire.
    Equip_Pistol(5);
    on_pickup = true;
    mouseleft = true;
    Run_Keyboard(16);
    EXPECT_NE(sprite[0].status, unit_status::STATUS_FIRE);
    EXPECT_EQ(player_inv_value2[3], 5);
    // An empty clip on a click reloads instead, and the click is used up.
    on_pickup = false;
    player_inv_value2[3] = 0;
    Run_Keyboard(16);
    EXPECT_FALSE(mouseleft);
    EXPECT_NE(sprite[0].status, unit_status::STATUS_FIRE);
    // A grenade stack throws, even over a pickup.
    player_inv[3] = ITEM_GRENADE_INV;
    on_pickup = true;
    mouseleft = true;
    Run_Keyboard(16);
    EXPECT_TRUE(throw_grenade);
    // The mission crate on the back: no shot.
    player_inv[3] = ITEM_PISTOL_INV;
    player_inv_value2[3] = 5;
    on_pickup = false;
    has_crate_equipped = true;
    Run_Keyboard(16);
    EXPECT_FALSE(throw_grenade);
    EXPECT_EQ(player_inv_value2[3], 5);
    EXPECT_NE(sprite[0].status, unit_status::STATUS_FIRE);
    has_crate_equipped = false;
}

TEST_F(Scheme, AClickOnAUsableObjectMarksItAsTheWalkTarget) {
    int sign = Add_Sprite(object_kind::OBJ, 0.5f, 0.5f);
    sprite[sign].sector_action = obj_kind::OBJ_INFO;
    Point_At(0.5f, 0.5f);
    mouseleft = true;
    near_sell = true;
    Mouse_Code(16);
    EXPECT_EQ(sprite[0].fire_target, sign);
    EXPECT_EQ(flash_on, sign);
    EXPECT_EQ(target_flash_mtimer, TimerNow() + 300);
    EXPECT_FALSE(near_sell);
    EXPECT_EQ(stored_target, -1) << "the mark uses up the hover";
}

TEST_F(Scheme, TheKnifeCancelsAReloadAndASwitch) {
    KEY_SPACE = true;
    reloading = true;
    next_weapon = 5;
    Point_At(0.5f, 0.05f);
    Run_Keyboard(16);
    EXPECT_TRUE(space_is_held);
    EXPECT_FALSE(reloading);
    EXPECT_EQ(next_weapon, -1);
    EXPECT_EQ(sprite[0].status, unit_status::STATUS_KNIFE);
    // In water there is no knife.
    space_is_held = false;
    sprite[0].status = unit_status::STATUS_IDLE;
    player_in_water = true;
    Clock_Fake_Advance(5000);
    Run_Keyboard(16);
    EXPECT_FALSE(space_is_held);
    player_in_water = false;
}

}  // namespace
