// The front-end pass over hand-made elements: hover labels per kind and
// option value, highlight rows, the click of every kind, the save slots,
// text entry with the keyboard layer under it, the talk-screen dispatch, the
// scene countdown and the opening line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "game/front_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "platform/keys.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/net_fixture.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace frontend_kind;

namespace {

// A function-local static, so the list exists before any test first touches it and outlives each
// fixture; SetUp clears it so every test counts only its own opened pages.
std::vector<std::string>& Urls() {
    static std::vector<std::string> list;
    return list;
}
// Installed as the open-url hook in SetUp: each url the front end asks to open is appended to the
// list instead of being opened, and the call returns true every time.
bool Record_Url(const char* url) {
    Urls().push_back(url);
    return true;
}

// Each test starts in front mode on episode 0 scene 1, with a fake clock that begins at 10000, so
// TimerNow() is known. The box recorder counts the message boxes raised, which tests read with
// boxes.Count().
struct FrontEndTest : ::testing::Test {
    test_support::Fake_Clock clock{10000};
    test_support::Box_Recorder boxes;
    // Actions save the settings and the join address into the working
    // directory: a scratch one, so the shared run directory (which a game
    // started by another test reads at the same time) is never written.
    scene_fixture::Temp_Dir dir;
    // Held by pointer because the guard can only be built in SetUp, after the scratch directory's
    // save folder exists; TearDown drops it last to restore the previous working directory.
    std::unique_ptr<scene_fixture::Cwd_Guard> cwd;
    // The directories are made before the guard changes into them, and the state reset comes after
    // the change, so anything the reset touches on disk lands in the scratch directory.
    void SetUp() override {
        std::filesystem::create_directories(dir.path / "data/save");
        cwd.reset(new scene_fixture::Cwd_Guard(dir.path));
        test_support::Reset_Game_State();
        // ASSERT only leaves SetUp; the test body still runs, but the failure is already recorded.
        ASSERT_TRUE(Allocate_Objects());
        mode = editor_mode::PLAY_MODE;
        game_mode = game_mode_code::front;
        episode = 0;
        scene = 1;
        // A full fade: passes with fade below 0.7 hover nothing, so a lower value would blank
        // every hover test.
        fade = 1.0f;
        Level = -1;
        // m_check -1 means no element is taken as hovered yet, so the first pass over an element
        // counts as a new entry and writes its label and sound.
        m_check = -1;
        counter[5].word[0] = '\0';
        std::memset(lvl_text, 0, sizeof lvl_text);
        cur_letter = 0;
        // One layout of eight one-cell rows for every element.
        a_texture[0].no_of_anims = 8;
        a_texture[0].frames = 8;
        for (int a = 0; a < 8; ++a) {
            a_texture[0].anim_frames[a] = 1;
            a_texture[0].anims[a][0] = a;
        }
        Urls().clear();
        Platform_Set_Open_Url_Hook(Record_Url);
    }
    // The hooks are removed first so no later test calls back into a destroyed fixture; the layout
    // is zeroed because SetUp wrote into the shared a_texture array.
    void TearDown() override {
        Platform_Set_Open_Url_Hook(nullptr);
        Talk_Set_Runner(nullptr);
        // Clears the eight-row layout so a later test never inherits it.
        std::memset(a_texture, 0, sizeof a_texture);
        Free_Objects();
        test_support::Reset_Game_State();
        // Dropped after the state reset, so the working directory is the scratch one until
        // everything is torn down.
        cwd.reset();
    }
    // An element of a kind in a 0.1 box of its own, in a row across the screen.
    int Add(int kind, int value = -1) {
        // The index is taken from no_sprites before the increment, so elements are numbered in the
        // order they are added and a test may reset no_sprites to reuse slots.
        int i = no_sprites++;
        object& o = sprite[i];
        o = object{};
        o.type = kind;
        o.onDeath_action = value;
        o.alpha = 1;
        // Boxes are 0.1 wide at a 0.13 pitch, so neighbours never overlap: index 0 spans -0.95 to
        // -0.85, index 1 spans -0.82 to -0.72, and index 14 still ends at 0.97.
        o.x = o.w = -0.95f + 0.13f * i;
        o.y = o.z = 0;
        o.width = o.box_width = 0.1f;
        o.height = o.box_height = 0.1f;
        // Points every element at the layout built in SetUp; the option value goes in
        // onDeath_action, which the label and click tests vary.
        o.fx_id = 0;
        return i;
    }
    // The centre of the 0.1 hit box, so the mouse lies inside that element only.
    void Hover(int i) {
        mouseX = sprite[i].w + 0.05f;
        mouseY = sprite[i].z + 0.05f;
    }
    // 5.0 lies outside every box Add can place, so no element is under the mouse.
    void Away() { mouseX = mouseY = 5.0f; }
    // The clock and the elapsed time handed to the pass advance together by 5, so timers the pass
    // compares against TimerNow() move in step with its own tick.
    void Pass() {
        Clock_Fake_Advance(5);
        Front_End_Pass(5);
    }
    // Sets the button but never releases it: the tests check that the pass consumed the click by
    // clearing mouseleft, or, for sliders and hidden elements, that it left the button alone.
    void Click(int i) {
        Hover(i);
        mouseleft = true;
        Pass();
    }
};

// ---- Hover labels ---------------------------------------------------------------------
struct label_case {
    // One hovered element per row, with the expected tooltip, its line count, the side it shows on
    // and whether the hover sound plays.
    const char* what;
    int kind, value;
    std::function<void(object&)> set_up;
    const char* text;  // nullptr: no label of its own (the tooltip keeps "kept")
    // The expected counter[5].length, which in every row equals the number of '^' separators in
    // the text: "Single^Player" gives 1, "Radar_shows^items_and^nearby^players!" gives 4.
    int size;
    bool left, sound;
};

// All rows share one fixture, so every global that any row's set_up changes is put back before the
// next row.
TEST_F(FrontEndTest, HoverLabelPerElementKindAndOptionValue) {
    auto none = [](object&) {};
    const label_case cases[] = {
        {"quit", QUIT_GAME, -1, none, "Quit_Game", 0, true, true},
        {"go back", BACK1, -1, none, "Go Back", 0, false, true},
        {"single", SINGLE, -1, none, "Single^Player", 1, false, true},
        {"multi", MULTI, -1, none, "Multi^Player", 1, true, true},
        {"delete", FE_DELETE, -1, none, "Delete_File", 0, true, true},
        {"options box", FE_OPTIONS, -1, none, "Options", 0, true, true},
        {"start: back", FE_START, 0, none, "Back", 0, true, true},
        {"start: start", FE_START, 1, none, "Start_Game", 0, true, true},
        {"start: options", FE_START, 2, none, "Options", 0, true, true},
        {"start: credits", FE_START, 3, none, "Credits", 0, true, true},
        {"start: shop, not listed", FE_START, 4, none, "Start_Game", 0, true, true},
        {"start: multi", FE_START, 6, none, "LAN^Multiplayer", 1, true, true},
        {"start: map", FE_START, 7, none, "Select_map", 0, true, true},
        {"start: settings", FE_START, 8, none, "Edit^Settings", 1, true, true},
        {"start: radar", FE_START, 9, none, "Edit^Radar", 1, true, true},
        {"start: weapons", FE_START, 10, none, "Edit^Kills", 1, true, true},
        {"start: anything else", FE_START, 42, none, "Start_Game", 0, true, true},
        {"map 0", FE_MAP, 0, none, "Map^Beach", 1, true, true},
        {"map 5", FE_MAP, 5, none, "Map^Rooftops", 1, true, true},
        {"map 6 writes no text", FE_MAP, 6, none, nullptr, 1, true, true},
        {"time 0", FE_TIME, 0, none, "Day_and^Night", 1, true, true},
        {"time 2", FE_TIME, 2, none, "Nighttime", 0, true, true},
        {"time 5", FE_TIME, 5, none, "Random", 0, true, true},
        {"time 9", FE_TIME, 9, none, nullptr, 1, true, true},
        {"radar 0", FE_RADAR, 0, none, "Radar_never^shows^players!", 2, true, true},
        {"radar 2", FE_RADAR, 2, none, "Radar_shows^all_players!", 1, true, true},
        {"radar 4", FE_RADAR, 4, none, "Radar_shows^items_and^nearby^players!", 4, true, true},
        {"radar -1", FE_RADAR, -1, none, nullptr, 1, true, true},
        {"weapons 0", FE_WEAPONS, 0, none, "Standard^weapons", 1, true, true},
        {"weapons 5", FE_WEAPONS, 5, none, "Machine-guns^only!", 1, true, true},
        {"kills 0", FE_KILLS, 0, none, "5_Kills", 0, true, true},
        {"kills 3", FE_KILLS, 3, none, "25_Kills", 0, true, true},
        {"kills 5", FE_KILLS, 5, none, "100_Kills", 0, true, true},
        {"kills 6", FE_KILLS, 6, none, nullptr, 0, true, true},
        {"card", FE_HIT, -1, [](object& o) { o.id = 4; }, "Take_a_card", 0, true, false},
        {"deal without gold", FE_HIT, -1, [](object& o) { o.id = 5; current_gold = -1; }, "Out_Of_Gold!", 0,
         true, false},
        {"deal with gold", FE_HIT, -1,
         [](object& o) {
             // Gold slot 2 holds 60 against a bet of 50, so the deal is offered.
             o.id = 5;
             current_gold = 2;
             player_inv_value[2] = 60;
             bet_size = 50;
         },
         "Deal_cards!", 0, true, false},
        {"deal with less gold than the bet", FE_HIT, -1,
         [](object& o) {
             // 99 against a bet of 100 is short by one, so the row must show the out-of-gold
             // label.
             o.id = 5;
             current_gold = 2;
             player_inv_value[2] = 99;
             bet_size = 100;
         },
         "Out_Of_Gold!", 0, true, false},
        {"deal with the bet exactly", FE_HIT, -1,
         [](object& o) {
             // Gold equal to the bet still deals: together with the row above, this pins the
             // comparison to at least the bet.
             o.id = 5;
             current_gold = 2;
             player_inv_value[2] = 100;
             bet_size = 100;
         },
         "Deal_cards!", 0, true, false},
        {"deal with the gold slot out of range", FE_HIT, -1,
         [](object& o) {
             // INV_SLOTS is one past the last slot index, so the gold slot is out of range and the
             // row expects the out-of-gold label.
             o.id = 5;
             current_gold = INV_SLOTS;
             bet_size = 50;
         },
         "Out_Of_Gold!", 0, true, false},
        {"leave the table", FE_STICK, -1, [](object& o) { o.id = 7; }, "Quit", 0, true, false},
        {"stay", FE_STICK, -1, [](object& o) { o.id = 3; }, "Stay", 0, true, false},
        {"hard locked", FE_HARD, -1, [](object&) { HAS_HARD_MODE = false; }, "Locked", 0, true, true},
        {"hard unlocked", FE_HARD, -1, [](object&) { HAS_HARD_MODE = true; }, "Hard_mode^Permadeath!", 1, true,
         true},
        {"name field", FE_TEXT, -1, [](object&) { scene = 5; }, "Enter_Name", 0, true, true},
        {"address field", FE_TEXT, -1, [](object&) { scene = 22; }, "Enter_Ip^Address", 1, true, true},
        {"name confirm, no name", FE_CREATE, -1, [](object&) { scene = 5; }, "Enter_Data", 0, true, true},
        {"name confirm, a name", FE_CREATE, -1,
         [](object&) {
             // cur_letter matches strlen of the typed text, so the three letters count as a real
             // name.
             scene = 5;
             std::strcpy(lvl_text, "Rex");
             cur_letter = 3;
         },
         "Go!", 0, true, true},
        {"address confirm, typed", FE_CREATE, -1,
         [](object&) {
             // The address confirm reads the field as typed only while text_selected is set.
             scene = 22;
             text_selected = true;
             std::strcpy(lvl_text, "10.0.0.1");
             cur_letter = 8;
         },
         "Save_IP^Address", 1, true, true},
        {"file create, no slot", FE_FILE_CREATE, -1, none, "Enter_Data", 0, true, true},
        {"file create, a slot", FE_FILE_CREATE, -1, [](object&) { file_selected = 0; }, "Go!", 0, true, true},
        {"options unchanged", FE_OPTION_CREATE, -1, none, "Make^Changes", 1, true, true},
        {"options changed", FE_OPTION_CREATE, -1, [](object&) { create_option = true; }, "Save^Changes", 1, true,
         true},
        {"accept, a choice pending", FE_ACCEPT, -1, [](object&) { decision = 3; }, "Accept", 0, true, true},
        {"accept, no choice", FE_ACCEPT, -1, [](object&) { decision = 0; }, nullptr, 0, false, false},
        {"skip", FE_SKIP, -1, [](object&) { decision = 0; }, "Skip_Text", 0, false, true},
        {"host before a game", FE_HOST, -1, [](object&) { go_ahead = 0; }, "Host^game", 1, true, true},
        {"host once started", FE_HOST, -1, [](object&) { go_ahead = 1; }, nullptr, 0, false, false},
        {"launch, host alone", FE_LAUNCH_GAME, -1,
         [](object&) {
             // dm_game 1 with no clients leaves the host waiting; the next row adds two clients.
             dm_game = 1;
             clientnum = 0;
         },
         "Waiting_for^Clients", 1, true, true},
        {"launch, host with clients", FE_LAUNCH_GAME, -1,
         [](object&) {
             dm_game = 1;
             clientnum = 2;
         },
         "Start^Deathmatch", 1, true, true},
        {"launch, client", FE_LAUNCH_GAME, -1, [](object&) { dm_game = 2; }, "Waiting_for^Server", 1, true, true},
        {"version", FE_VERSION, -1, none, "Kestrove^Version_0.1", 1, true, true},
        {"press pack", FE_VERSION1, -1, none, "Get_our^Press^Pack!", 2, true, true},
        {"keyboard scheme", FE_MKEYBOARD, -1, none, "Mouse_and^Keyboard^TYPE-A", 2, true, true},
        {"rifleman", FE_FLAME, -1, none, "Infantry^Rifle-man", 1, true, true},
        {"new game is generic", NEW_GAME, -1, none, nullptr, 0, false, false},
        {"a card is generic", FE_CARD, -1, none, nullptr, 0, false, false},
    };
    // Reset per row, because an earlier row's set_up may have left a scene, decision, role or
    // typed text behind.
    for (const label_case& c : cases) {
        SCOPED_TRACE(c.what);
        no_sprites = 0;
        scene = 1;
        decision = 0;
        go_ahead = 0;
        dm_game = 0;
        create_option = false;
        text_selected = false;
        file_selected = -1;
        cur_letter = 0;
        std::memset(lvl_text, 0, sizeof lvl_text);
        // The element is added before set_up runs, so set_up can change its own fields such as id.
        int i = Add(c.kind, c.value);
        c.set_up(sprite[i]);
        m_check = -1;
        // The tooltip is seeded with "kept" and length 9, neither of which any row expects, so a
        // row that writes nothing is told apart from one that writes.
        std::strcpy(counter[5].word, "kept");
        counter[5].length = 9;
        // msg_left starts opposite to the expected side, so a side that is never written fails the
        // check.
        msg_left = !c.left;
        radio_sfx = false;
        Hover(i);
        Pass();
        EXPECT_EQ(menu_item, i);
        EXPECT_EQ(m_check, i);
        EXPECT_STREQ(counter[5].word, c.text ? c.text : "kept");
        // Length and side are checked only when the row writes a label or plays the sound; rows
        // with neither leave both as seeded.
        if (c.text || c.sound) {
            EXPECT_EQ(counter[5].length, c.size);
            EXPECT_EQ(msg_left, c.left);
        }
        // Checked for every row, so a silent kind that still plays the sound fails.
        EXPECT_EQ(radio_sfx, c.sound);
    }
}

// The two slots are numbered 3 and 4 by sector_action; only the first holds a save, with rank 4.
TEST_F(FrontEndTest, SlotLabelShowsTheFirstSevenLettersAndTheRank) {
    int full = Add(frontend_kind::FILE);
    sprite[full].sector_action = 3;
    sprite[full].file_full = true;
    sprite[full].rank = 4;
    std::strcpy(file_names[3], "Alexander");
    int empty = Add(frontend_kind::FILE);
    sprite[empty].sector_action = 4;
    Hover(full);
    Pass();
    // "Alexander" cut to seven letters, then a second line with the rank; one '^' gives length 1.
    EXPECT_STREQ(counter[5].word, "Alexand^Rank:4");
    EXPECT_EQ(counter[5].length, 1);
    Hover(empty);
    Pass();
    // A slot without a save shows the new-game label on one line.
    EXPECT_STREQ(counter[5].word, "New_Game");
    EXPECT_EQ(counter[5].length, 0);
}

// The slot's own player index is 2 and NET_PLAYER is 1, so the slot belongs to another player and
// shows that player's ping age.
TEST_F(FrontEndTest, PlayerSlotLabelsFollowTheSilenceAndNeverFormatAStrayConversion) {
    int slot = Add(FE_NET_P2);
    Player_Active(2) = true;
    // With the local player set to 1, slot 2 shows the stored ping age of 345.
    NET_PLAYER = 1;
    Player_Ping_Age(2) = 345;
    Hover(slot);
    radio_sfx = false;
    Pass();
    EXPECT_STREQ(counter[5].word, "PLAYER2^345Ms");
    EXPECT_FALSE(radio_sfx);
    // Rewritten on every pass while hovered.
    Player_Ping_Age(2) = 120;
    Pass();
    EXPECT_STREQ(counter[5].word, "PLAYER2^120Ms");
    NET_PLAYER = 2;
    Pass();
    // With NET_PLAYER equal to the slot's player the label shows 0 ms whatever the stored ping
    // age.
    EXPECT_STREQ(counter[5].word, "PLAYER2^0Ms");
    // An empty slot: a plain question mark, not a conversion.
    Player_Active(2) = false;
    Pass();
    // The expectation is a literal '?', so the label text must never be used as a format string.
    EXPECT_STREQ(counter[5].word, "NONE^?Ms");
    EXPECT_FALSE(radio_sfx);
}

// Two elements side by side: entering each new one plays the sound once, and staying still on it
// plays nothing more.
TEST_F(FrontEndTest, HoverSoundOncePerEntryAndOverlapsTakeTheHigherIndex) {
    int a = Add(QUIT_GAME), b = Add(FE_BACK);
    Hover(a);
    Pass();
    EXPECT_TRUE(radio_sfx);
    radio_sfx = false;
    Pass();
    EXPECT_FALSE(radio_sfx) << "resting on an element writes nothing further";
    Hover(b);
    Pass();
    EXPECT_TRUE(radio_sfx);
    EXPECT_STREQ(counter[5].word, "Back");
    // Two elements under the mouse: the later one is hovered and the labels
    // are rewritten, with the sound, on every pass.
    sprite[a].w = sprite[b].w;
    sprite[a].z = sprite[b].z;
    radio_sfx = false;
    Pass();
    EXPECT_EQ(menu_item, b);
    EXPECT_TRUE(radio_sfx);
    radio_sfx = false;
    Pass();
    EXPECT_TRUE(radio_sfx);
    // Nothing hovered: the tooltip empties.
    Away();
    Pass();
    EXPECT_EQ(menu_item, MENU_ITEM_NONE);
    EXPECT_EQ(m_check, -1);
    EXPECT_STREQ(counter[5].word, "");
}

// Hovering is suppressed while fade is below 0.7 and allowed at 0.7 itself; any old tooltip is
// cleared while suppressed.
TEST_F(FrontEndTest, NothingIsHoveredWhileFadingInOrWhenHidden) {
    int a = Add(QUIT_GAME);
    Hover(a);
    fade = 0.69f;
    std::strcpy(counter[5].word, "old");
    Pass();
    EXPECT_EQ(menu_item, MENU_ITEM_NONE);
    EXPECT_STREQ(counter[5].word, "");
    fade = 0.7f;
    Pass();
    EXPECT_EQ(menu_item, a);
    // Hidden by alpha or by mouseover: neither hovered nor clicked.
    sprite[a].alpha = 0;
    mouseleft = true;
    Pass();
    EXPECT_EQ(menu_item, MENU_ITEM_NONE);
    EXPECT_TRUE(mouseleft);
    EXPECT_FALSE(done);
    sprite[a].alpha = 1;
    sprite[a].mouseover = true;
    Pass();
    EXPECT_EQ(menu_item, MENU_ITEM_NONE);
    // A skip button vanishes while a choice is pending.
    int skip = Add(FE_SKIP);
    // While a decision is pending the skip element's alpha is forced to 0, which also keeps it
    // from being hovered.
    decision = 3;
    Hover(skip);
    Pass();
    EXPECT_EQ(sprite[skip].alpha, 0.0f);
    EXPECT_EQ(menu_item, MENU_ITEM_NONE);
    // Once the decision clears, the same element takes the held click: skip_text is set and the
    // button consumed.
    decision = 0;
    mouseleft = true;
    Pass();
    EXPECT_TRUE(skip_text);
    EXPECT_FALSE(mouseleft);
}

// ---- Highlight --------------------------------------------------------------------------
TEST_F(FrontEndTest, IdleAndHoverRows) {
    // Every kind goes through one idle pass with the mouse away, then a hover pass on each of a
    // few of them.
    int plain = Add(FE_BACK), slot = Add(frontend_kind::FILE), create = Add(FE_FILE_CREATE), map = Add(FE_MAP, 3),
        weapons = Add(FE_WEAPONS, 4), slider = Add(FE_MUSIC), text = Add(FE_TEXT);
    sprite[slider].anim = 5;
    sprite[text].anim = 6;
    file_selected = slot;
    map_selected = 3;
    fe_weapons_selected = 4;
    Away();
    Pass();
    EXPECT_EQ(sprite[plain].anim, 0);
    EXPECT_EQ(sprite[slot].anim, 2) << "the chosen slot";
    EXPECT_EQ(sprite[create].anim, 1) << "enabled with a slot chosen";
    EXPECT_EQ(sprite[map].anim, 2) << "the selected map";
    // Option 4 is chosen and the element's value is 4, yet it stays on row 0, as the message says
    // for weapons options 3 to 5.
    EXPECT_EQ(sprite[weapons].anim, 0) << "weapons options 3..5 never show as selected";
    EXPECT_EQ(sprite[slider].anim, 5) << "sliders keep their own rows";
    EXPECT_EQ(sprite[text].anim, 6) << "the text field's row is left alone";
    Hover(plain);
    Pass();
    EXPECT_EQ(sprite[plain].anim, 1);
    Hover(slot);
    Pass();
    EXPECT_EQ(sprite[slot].anim, 2) << "a selected element keeps row 2 under the mouse";
    file_selected = -1;
    Hover(create);
    Pass();
    // With no slot chosen the create button is disabled and shows row 0 even under the mouse,
    // where a plain element would show row 1.
    EXPECT_EQ(sprite[create].anim, 0) << "a disabled confirm button shows row 0 even under the mouse";
    // No hover highlight while the new-game flash runs.
    new_game = true;
    // Far beyond anything the test advances the clock, so the flash is still running during this
    // pass.
    new_game_timer = TimerNow() + 100000;
    sprite[plain].anim = 0;
    Hover(plain);
    Pass();
    EXPECT_EQ(sprite[plain].anim, 0);
}

// ---- Clicks -----------------------------------------------------------------------------
TEST_F(FrontEndTest, ClickActionTable) {
    // A launch reads lan.cfg and opens a real socket: on loopback, on a
    // port the system picked, so that whatever holds the game's port cannot
    // fail it.
    net_fixture::Lan_File lan;
    // A port of 0 or less means none was found; the ASSERT stops the test before any launch row
    // tries to bind.
    const int port = net_fixture::Free_Loopback_Port();
    ASSERT_GT(port, 0);
    // The game's launch reads lan.cfg from the working directory, the scratch one set up in SetUp.
    ASSERT_TRUE(lan.Write("127.0.0.1", port, "127.0.0.2"));
    // before runs after the element is added and before the click; after returns true only when
    // every expected effect holds.
    struct click_case {
        const char* what;
        int kind, value;
        std::function<void()> before;
        std::function<bool()> after;
    };
    // The kill value 3 sets a limit of 25, the same number the hover label of kill value 3 shows;
    // value 7 lies outside the table and leaves the limit at 15.
    const click_case cases[] = {
        {"kill limit 3", FE_KILLS, 3, [] { no_game_kills = 0; },
         [] { return fe_kills_selected == 3 && no_game_kills == 25 && stamp_sfx; }},
        {"kill limit 7 keeps the limit", FE_KILLS, 7, [] { no_game_kills = 15; },
         [] { return fe_kills_selected == 7 && no_game_kills == 15; }},
        {"map", FE_MAP, 4, [] {}, [] { return map_selected == 4 && ping_map_change && stamp_sfx; }},
        {"time", FE_TIME, 2, [] {}, [] { return fe_time_selected == 2 && ping_time_change; }},
        {"radar", FE_RADAR, 5, [] {}, [] { return fe_radar_selected == 5 && ping_radar_change; }},
        {"weapons", FE_WEAPONS, 1, [] {}, [] { return fe_weapons_selected == 1 && ping_weapons_change; }},
        {"raise the bet to the cap", FE_INCREASE, -1, [] { bet_size = 1000; }, [] { return bet_size == 1000; }},
        {"raise the bet", FE_INCREASE, -1, [] { bet_size = 50; }, [] { return bet_size == 100; }},
        {"lower the bet to the floor", FE_DECREASE, -1, [] { bet_size = 50; }, [] { return bet_size == 50; }},
        {"hit without gold", FE_HIT, -1, [] { current_gold = -1; }, [] { return card_decision == 0; }},
        {"hit with gold", FE_HIT, -1,
         [] {
             current_gold = 1;
             player_inv_value[1] = 500;
             bet_size = 100;
         },
         [] { return card_decision == 1; }},
        {"hit with less gold than the bet", FE_HIT, -1,
         [] {
             current_gold = 1;
             player_inv_value[1] = 99;
             bet_size = 100;
         },
         [] { return card_decision == 0; }},
        {"hit with the bet exactly", FE_HIT, -1,
         [] {
             current_gold = 1;
             player_inv_value[1] = 100;
             bet_size = 100;
         },
         [] { return card_decision == 1; }},
        {"stand", FE_STICK, -1, [] {}, [] { return card_decision == 2; }},
        {"accept", FE_ACCEPT, -1, [] { decision = 3; text_queue = 7; },
         [] { return decision == 1 && text_queue == 0; }},
        {"decline", FE_DECLINE, -1, [] { decision = 3; }, [] { return decision == 2; }},
        {"decline, no choice pending", FE_DECLINE, -1, [] { decision = 0; }, [] { return decision == 0; }},
        {"rifleman", FE_FLAME, -1, [] {}, [] { return character_selected == 20 && stamp_sfx; }},
        {"text field", FE_TEXT, -1, [] { text_selected = false; }, [] { return text_selected; }},
        {"host", FE_HOST, -1, [] {},
         [] { return network_selected == 1 && NET_PLAYER == 1 && p1_active && !text_selected; }},
        {"quit", QUIT_GAME, -1, [] {}, [] { return done && !quitting && end_sfx == music_state::MUSIC_STOP; }},
        {"quit in episode 1 goes back to camp", QUIT_GAME, -1, [] { episode = 1; },
         [] { return !done && episode == 2 && scene == 0 && current_spawn == 8 && next_scene; }},
        {"launch without a role", FE_LAUNCH, -1, [] { network_selected = 0; },
         [] { return go_ahead == 0 && !next_scene; }},
        {"host launch", FE_LAUNCH, -1, [] { network_selected = 1; },
         [] { return go_ahead == 1 && dm_game == 1 && ping_this_order == 1 && episode == 0 && scene == 23 && next_scene; }},
        {"join launch", FE_LAUNCH, -1, [] { network_selected = 2; },
         [] { return go_ahead == 3 && dm_game == 2 && !next_scene && hud[hud_index::HUD_MESSAGE].alpha == 1.0f; }},
        {"the match without clients", FE_LAUNCH_GAME, -1,
         [] {
             dm_game = 1;
             network_selected = 1;
             clientnum = 0;
         },
         [] { return ping_this_order == 0; }},
        {"the match with a client", FE_LAUNCH_GAME, -1,
         [] {
             dm_game = 1;
             network_selected = 1;
             clientnum = 1;
         },
         [] { return ping_this_order == 3 && next_scene; }},
        {"back in the lobby without a game", FE_BACK, -1, [] { scene = 23; },
         [] { return !ping_quit && !next_scene; }},
        {"back in the lobby", FE_BACK, -1,
         [] {
             scene = 23;
             dm_game = 2;
         },
         [] { return ping_quit && quit_network_timer == TimerNow() + 500 && !next_scene; }},
        {"leaving the result screen of a network game", FE_BACK, -1,
         [] {
             scene = 25;
             dm_game = 1;
         },
         [] { return ping_quit && quit_network_timer == TimerNow() + 500 && !next_scene; }},
        {"leaving the result screen outside a network game", FE_BACK, -1, [] { scene = 25; },
         [] { return !ping_quit && next_scene; }},
        {"back in the lobby, leaving already", FE_BACK, -1,
         [] {
             scene = 23;
             dm_game = 2;
             ping_quit = true;
             quit_network_timer = 77;
         },
         [] { return quit_network_timer == 77; }},
        {"options box", FE_OPTIONS, -1, [] {},
         [] {
             return hud[hud_index::HUD_MESSAGE].alpha == 1.0f && hud[hud_index::HUD_MESSAGE].id == 14 &&
                    in_options && hud[hud_index::HUD_SFX_SLIDER].alpha == 1.0f;
         }},
        {"network notice", MULTI, -1, [] {},
         [] { return hud[hud_index::HUD_MESSAGE].alpha == 1.0f && hud[hud_index::HUD_MESSAGE].id == 14 && !in_options; }},
        {"options saved without a video change", FE_OPTION_CREATE, -1, [] { create_option = true; },
         [] { return !create_option && pick_up_sfx && !done; }},
        {"options not changed", FE_OPTION_CREATE, -1, [] { create_option = false; }, [] { return !pick_up_sfx; }},
        {"fixed profile that cannot be read", LOAD_GAME, -1, [] {}, [] { return !new_game && !pick_up_sfx; }},
    };
    // Every row starts from a fully reset state with its HUD cleared, because rows start network
    // roles, set done or change scenes.
    for (const click_case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Reset_Game_State();
        mode = 0;
        game_mode = game_mode_code::front;
        episode = 0;
        scene = 1;
        fade = 1.0f;
        Level = -1;
        no_sprites = 0;
        // The HUD is cleared too, because the launch, options and network rows check the message
        // panel's alpha and id.
        for (int h = 0; h < MAX_HUD; ++h) hud[h] = object{};
        int i = Add(c.kind, c.value);
        c.before();
        Click(i);
        EXPECT_TRUE(c.after());
        // Checked for every row: each kind, even one that changes nothing, must consume the
        // button.
        EXPECT_FALSE(mouseleft) << "the click is consumed";
    }
    // The host and join rows leave a network running; shutting it down and restoring the default
    // settings keeps later tests from inheriting it.
    CNetwork::Shutdown();
    Default_Network_Settings();
}

TEST_F(FrontEndTest, SceneButtonsWebPagesAndTheJoinAddress) {
    // A start button's target scene comes from the element: sector 0 gives episode 0 and score 2
    // gives scene 2.
    int start = Add(FE_START, button_target::TYPE_START);
    sprite[start].sector = 0;
    sprite[start].score = 2;
    Click(start);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 2);
    // The new-game flash is timed to run for 1000 ms from the click.
    EXPECT_EQ(new_game_timer, TimerNow() + 1000);
    EXPECT_TRUE(pick_up_sfx);
    // No click is taken while a change is pending.
    next_scene = false;
    episode = 0;
    scene = 1;
    // A secret element takes its episode from linked_sprite (3) and its scene from score (14).
    int secret = Add(SECRET);
    sprite[secret].linked_sprite = 3;
    sprite[secret].score = 14;
    Click(secret);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 14);
    next_scene = false;
    episode = 0;
    scene = 1;

    // Clicked in order, so the recorded urls come back in that order, each on the site prefix.
    int press = Add(FE_VERSION1), rate = Add(FE_GREENLIGHT), news = Add(FE_KICKSTARTER);
    Click(press);
    Click(rate);
    Click(news);
    ASSERT_EQ(Urls().size(), 3u);
    EXPECT_EQ(Urls()[0], std::string(MAKER_SITE) + "/press.html");
    EXPECT_EQ(Urls()[1], std::string(MAKER_SITE) + "/greenlight.html");
    EXPECT_EQ(Urls()[2], std::string(MAKER_SITE) + "/twitter.html");

    // Joining copies the typed address into display_server and takes role 2 with NET_PLAYER 0.
    int join = Add(FE_JOIN);
    std::strcpy(lvl_text, "192.168.1.20");
    Click(join);
    EXPECT_EQ(network_selected, 2);
    EXPECT_EQ(NET_PLAYER, 0);
    EXPECT_STREQ(display_server, "192.168.1.20");
}

// The slider's value is where the mouse lies along its box: 0.05 into a 0.1 box gives volume 0.5,
// and the bar's width shrinks to 0.5 of 0.1.
TEST_F(FrontEndTest, VolumeSliderFollowsTheHeldButton) {
    int music = Add(FE_MUSIC);
    sprite[music].box_width = sprite[music].width = 0.1f;
    Hover(music);
    mouseX = sprite[music].x + 0.05f;
    mouseleft = true;
    Pass();
    // The button stays held, so the slider keeps following the mouse on the next pass, as the
    // later steps rely on.
    EXPECT_NEAR(music_volume, 0.5f, 1e-4);
    EXPECT_NEAR(sprite[music].width, 0.05f, 1e-5);
    EXPECT_TRUE(update_title);
    EXPECT_TRUE(create_option);
    EXPECT_TRUE(mouseleft) << "a slider keeps the button";
    // Below 1/25 of its length: silent and empty.
    mouseX = sprite[music].x + 0.003f;
    Pass();
    EXPECT_EQ(music_volume, 0.0f);
    EXPECT_EQ(sprite[music].width, 0.0f);
    int sfx = Add(FE_SFX);
    update_title = false;
    Hover(sfx);
    // 0.08 into the sfx slider's 0.1 box gives 0.8.
    mouseX = sprite[sfx].x + 0.08f;
    Pass();
    EXPECT_NEAR(sfx_volume, 0.8f, 1e-4);
    // Only the music slider sets update_title; the sfx slider leaves it false.
    EXPECT_FALSE(update_title);
}

// ---- Save slots ------------------------------------------------------------------------
TEST_F(FrontEndTest, SlotSelectThenOpen) {
    // File select screen: slots numbered 3 and 9 by sector_action, with a create and a delete
    // button beside them.
    scene = 2;
    Level = level_id::LVL_FILE_SELECT;
    int a = Add(frontend_kind::FILE), b = Add(frontend_kind::FILE), go = Add(FE_FILE_CREATE),
        del = Add(FE_FILE_DELETE);
    sprite[a].sector_action = 3;
    sprite[b].sector_action = 9;
    // A click on a slot that is not yet chosen only chooses it and plays the stamp sound.
    Click(a);
    EXPECT_EQ(file_selected, a);
    EXPECT_TRUE(stamp_sfx);
    EXPECT_FALSE(next_scene) << "the first click only chooses";
    stamp_sfx = false;
    Click(b);
    EXPECT_EQ(file_selected, b) << "another slot is chosen instead";
    EXPECT_TRUE(stamp_sfx);
    EXPECT_FALSE(next_scene);
    // Delete needs a slot that holds a save.
    Click(del);
    // Slot 9 holds no save, so delete raises no confirmation.
    EXPECT_EQ(hud[hud_index::HUD_MESSAGE].alpha, 0.0f);
    // A second click on the chosen slot opens it; an empty slot goes to scene 5, the name screen,
    // as a new game.
    Click(b);
    EXPECT_TRUE(next_scene) << "the second click opens the empty slot";
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 5);
    EXPECT_EQ(current_file, 9);
    // current_file takes the slot's number (9), not its element index.
    EXPECT_EQ(current_new_game, 1);
    EXPECT_TRUE(ok_sfx);
    // The create button opens the chosen slot too.
    next_scene = false;
    scene = 2;
    // Choosing slot 3 by hand, the create button opens it just as a second click would.
    file_selected = a;
    Click(go);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(current_file, 3);
}

// The slot claims a save, but the scratch directory holds no profile for slot 15, so loading
// fails.
TEST_F(FrontEndTest, ASavedSlotThatCannotBeReadIsNotPlayed) {
    scene = 2;
    int a = Add(frontend_kind::FILE);
    sprite[a].sector_action = 15;
    sprite[a].file_full = true;  // but no profile to read
    file_selected = a;
    int before_episode = episode, before_scene = scene;
    Click(a);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(episode, before_episode);
    EXPECT_EQ(scene, before_scene);
    EXPECT_EQ(current_file, -1);
    // One message box tells the player; episode, scene and current_file stay as they were.
    EXPECT_EQ(boxes.Count(), 1u) << "the player is told";
    // The delete button of a full slot opens the confirmation.
    int del = Add(FE_FILE_DELETE);
    // Delete on a slot marked full raises the confirmation panel, remembers which element to
    // delete and clears the hover mark.
    Click(del);
    EXPECT_EQ(hud[hud_index::HUD_MESSAGE].alpha, 1.0f);
    EXPECT_EQ(hud[hud_index::HUD_MESSAGE].id, 3);
    EXPECT_EQ(file_to_delete, a);
    EXPECT_EQ(m_check, -1);
}

// A profile of slot 5 written by the game in a directory of its own.
struct SavedSlotTest : FrontEndTest {
    // These shadow the base fixture's members: base SetUp runs first, then this fixture moves into
    // a second scratch directory of its own.
    scene_fixture::Temp_Dir dir;
    std::unique_ptr<scene_fixture::Cwd_Guard> cwd;
    // The guards nest: the base guard is already active when this one is made, so this one is
    // dropped first in TearDown to unwind them in reverse.
    void SetUp() override {
        FrontEndTest::SetUp();
        std::filesystem::create_directories(dir.path / "data/save");
        cwd.reset(new scene_fixture::Cwd_Guard(dir.path));
        std::strcpy(player_name, "Rex");
        current_act = 1;
        // The flag is set only while saving; clearing it and the name afterwards lets the tests
        // see them come back from the file.
        global_objects[60] = 1;  // act 1 resumes at episode 1 scene 51
        ASSERT_TRUE(SaveLevel("data/save/fragfile5"));
        global_objects[60] = 0;
        player_name[0] = '\0';
    }
    // This fixture's guard is dropped before the base TearDown, so the base guard is the last one
    // unwound.
    void TearDown() override {
        cwd.reset();
        FrontEndTest::TearDown();
    }
    // Slot 5 on the file select screen, marked full and already chosen, so one click opens it.
    int Slot() {
        scene = 2;
        int slot = Add(frontend_kind::FILE);
        sprite[slot].sector_action = 5;
        sprite[slot].file_full = true;
        file_selected = slot;
        return slot;
    }
};

// One click loads the profile written in SetUp: the name is restored, current_new_game is 0, and
// no box is shown.
TEST_F(SavedSlotTest, ASavedSlotContinuesWhereItsActResumes) {
    Click(Slot());
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 51);
    EXPECT_EQ(current_file, 5);
    EXPECT_EQ(current_new_game, 0);
    EXPECT_STREQ(player_name, "Rex");
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(SavedSlotTest, ATamperedSlotIsRefusedAndThePlayerTold) {
    // Story flag 60 (line 660) edited by hand: its group's check fails.
    std::vector<std::string> lines;
    {
        // The whole profile is read as text lines so one line can be changed and written back.
        std::ifstream in("data/save/fragfile5.sav");
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    ASSERT_GT(lines.size(), 660u);
    // Zero-based index 659 is the 660th line; writing "0" clears the flag that was saved while
    // set, and leaves every other line as saved.
    lines[659] = "0";
    {
        // Every line, the last one included, is written back with a newline after it.
        std::ofstream out("data/save/fragfile5.sav");
        for (const std::string& l : lines) out << l << "\n";
    }
    Click(Slot());
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(scene, 2);
    EXPECT_EQ(current_file, -1);
    EXPECT_STREQ(player_name, "") << "nothing of the refused profile is applied";
    EXPECT_EQ(boxes.Count(), 1u);
}

// sector_action 40 lies outside the sixteen slots, so even a chosen slot opens nothing and
// current_file stays -1.
TEST_F(FrontEndTest, ASlotNumberOutsideTheSixteenOpensNothing) {
    int odd = Add(frontend_kind::FILE);
    sprite[odd].sector_action = 40;
    file_selected = odd;
    Click(odd);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(current_file, -1);
}

// ---- Text entry -------------------------------------------------------------------------
struct TextEntryTest : FrontEndTest {
    // Presses one key and runs text entry once; shift is read from keys[VK_SHIFT], while caps lock
    // is passed in, and a consumed key is cleared from keys.
    void Key(int vk, bool caps = false) {
        keys[vk] = true;
        Key_Text_Entry(keys, caps);
    }
};

// With the address cap in place, shift and caps lock each flip the case and cancel each other:
// neither gives 'r', either one gives 'R', both give 'r'.
TEST_F(TextEntryTest, ShiftAndCapsLockChooseTheCase) {
    text_selected = true;
    input_cap = ADDRESS_CAP;
    struct {
        bool shift, caps;
        char typed;
    } cases[] = {{false, false, 'r'}, {true, false, 'R'}, {false, true, 'R'}, {true, true, 'r'}};
    // Each press appends one character, so lvl_text[cur_letter - 1] is the one just typed.
    for (auto& c : cases) {
        keys[VK_SHIFT] = c.shift;
        Key('R', c.caps);
        EXPECT_EQ(lvl_text[cur_letter - 1], c.typed) << "shift " << c.shift << " caps " << c.caps;
        EXPECT_FALSE(keys[(int)'R']) << "the key is consumed";
    }
    keys[VK_SHIFT] = false;
    EXPECT_STREQ(lvl_text, "rRRr");
    Key('7');
    Key(VK_OEM_PERIOD);
    Key(VK_DELETE);
    Key(VK_SPACE);
    // The expectation shows Delete typing a second '.' and Space an '_'.
    EXPECT_STREQ(lvl_text, "rRRr7.._");
    EXPECT_TRUE(tink_sfx);
    keys[VK_CONTROL] = true;
    // With Ctrl held, Space is not typed; the text is unchanged.
    Key(VK_SPACE);
    keys[VK_CONTROL] = false;
    EXPECT_STREQ(lvl_text, "rRRr7.._") << "Ctrl+Space types nothing";
}

// One pass on scene 5 gives the field the keyboard with the seven-character name cap.
TEST_F(TextEntryTest, TheEighthCharacterOfANameIsRefused) {
    scene = 5;
    Pass();  // the name screen gives the field the keyboard, seven characters
    EXPECT_TRUE(text_selected);
    EXPECT_EQ(input_cap, NAME_CAP);
    // Typed without shift, the capitals arrive in lower case, and the eighth key is refused.
    for (char c : std::string("SOLDIERS")) Key(c);
    EXPECT_STREQ(lvl_text, "soldier");
    EXPECT_EQ(cur_letter, 7);
    EXPECT_FALSE(keys[(int)'S']) << "a refused key is still consumed";
    // The cursor shows only while there is room.
    for (int t = 0; t < 4; ++t) {
        // Passes 151 ms apart on the fake clock, four times over, so the blinking cursor has a
        // chance to show; with the field full it never does.
        Clock_Fake_Advance(151);
        Pass();
        EXPECT_STREQ(counter[8].word, "soldier");
    }
    Key(VK_BACK);
    EXPECT_STREQ(lvl_text, "soldie");
    bool cursor_seen = false;
    for (int t = 0; t < 4; ++t) {
        Clock_Fake_Advance(151);
        Pass();
        cursor_seen = cursor_seen || std::strcmp(counter[8].word, "soldie@") == 0;
    }
    EXPECT_TRUE(cursor_seen);
    // Ten backspaces on six letters: cur_letter stops at 0 and never goes negative.
    for (int k = 0; k < 10; ++k) Key(VK_BACK);
    EXPECT_EQ(cur_letter, 0) << "Backspace on an empty field stays at 0";
    EXPECT_STREQ(lvl_text, "");
}

// Without a selected field nothing is typed and the key stays in keys for the game to read.
TEST_F(TextEntryTest, MovementKeysTypeOnlyInFrontModeAndNothingTypesWithoutTheField) {
    input_cap = NAME_CAP;
    text_selected = false;
    Key('W');
    EXPECT_EQ(cur_letter, 0);
    EXPECT_TRUE(keys[(int)'W']) << "without a field the keys are the game's";
    keys[(int)'W'] = false;
    text_selected = true;
    game_mode = game_mode_code::walk;
    // In walk mode W and Q are not typed, W is still consumed, Q is left set, and E types.
    Key('W');
    Key('Q');
    Key('E');
    EXPECT_STREQ(lvl_text, "e");
    EXPECT_FALSE(keys[(int)'W']);
    EXPECT_TRUE(keys[(int)'Q']) << "Q is left alone in walk mode";
    keys[(int)'Q'] = false;
    // Back in front mode W types like any other letter.
    game_mode = game_mode_code::front;
    Key('W');
    EXPECT_STREQ(lvl_text, "ew");
}

TEST_F(TextEntryTest, TheConfirmButtonFollowsTheName) {
    scene = 5;
    int create = Add(FE_CREATE);
    struct {
        const char* text;
        bool enabled;
    } cases[] = {{"", false}, {"___", false}, {"_x_", true}, {"@", false}, {"Rex", true}};
    // Each text is checked on an idle pass: an empty field, one of underscores only, or the lone
    // '@' leaves create_char off, while any other character turns it on.
    for (auto& c : cases) {
        std::memset(lvl_text, 0, sizeof lvl_text);
        std::strcpy(lvl_text, c.text);
        cur_letter = (int)std::strlen(c.text);
        Away();
        Pass();
        EXPECT_EQ(create_char, c.enabled) << '"' << c.text << '"';
    }
    // Confirming: the story starts with the typed name.
    std::strcpy(lvl_text, "Rex_Jr");
    // "Rex_Jr" is six characters, so cur_letter is set to match.
    cur_letter = 6;
    Click(create);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 102);
    EXPECT_EQ(current_new_game, 1);
    EXPECT_STREQ(player_name, "Rex_Jr");
    EXPECT_EQ(c_fade_out, 10);
    EXPECT_EQ(cur_letter, 0);
    EXPECT_STREQ(lvl_text, "");
    EXPECT_TRUE(medikit_sfx);
}

// Scene 22 prefills the field from display_server, cut to 16 characters: "192.168.100.200.55"
// becomes "192.168.100.200.".
TEST_F(TextEntryTest, TheAddressScreenPrefillsTheStoredAddressCut) {
    scene = 22;
    sprite[13].x = -0.5f;
    sprite[13].y = 0.1f;
    // Sprite 13 must exist because the pass places the address text relative to it: x -0.5 gives
    // -0.36 and y 0.1 gives 0.17.
    no_sprites = 14;
    std::strcpy(display_server, "192.168.100.200.55");
    Pass();
    EXPECT_STREQ(counter[8].word, "192.168.100.200.");
    EXPECT_STREQ(lvl_text, "192.168.100.200.");
    EXPECT_EQ(cur_letter, 16);
    EXPECT_NEAR(counter[8].x, -0.36f, 1e-5);
    EXPECT_NEAR(counter[8].y, 0.17f, 1e-5);
    // Typing does nothing until the field is clicked.
    keys[(int)'A'] = true;
    // Before the field is clicked, text entry ignores the key and cur_letter stays 16.
    Key_Text_Entry(keys, false);
    EXPECT_EQ(cur_letter, 16);
    int field = Add(FE_TEXT);
    Click(field);
    EXPECT_TRUE(text_selected);
    Key(VK_BACK);
    Key(VK_BACK);
    Key('9');
    int create = Add(FE_CREATE);
    Click(create);
    EXPECT_FALSE(text_selected);
    EXPECT_STREQ(display_server, "192.168.100.209");
    EXPECT_TRUE(cash_sfx);
}

// ---- Talk screens, countdown, opening line ----------------------------------------------
std::vector<int>& Talks() {
    // A function-local static of the talk types run, cleared before the dispatch check; the
    // recording runner fills it.
    static std::vector<int> list;
    return list;
}
// A talk screen that ends on the scene listed after it (1/0 leads to 1/122).
void Talk_That_Moves_On(int type, int) {
    Talks().push_back(type);
    // Only type 1 ends by moving on, to 1/122, so the dispatch can be seen to chain into the next
    // screen; every other type just records itself.
    if (type == 1) {
        episode = 1;
        scene = 122;
        next_scene = true;
    }
}

// Known scene-to-type pairs; 1/4 and 0/1 have no talk screen and give 0.
TEST_F(FrontEndTest, TalkScreenPairs) {
    struct {
        int episode, scene, type;
    } pairs[] = {{1, 0, 1}, {1, 122, 83}, {1, 171, 101}, {1, 16, 35}, {1, 93, 81}, {1, 3, 16},
                 {4, 1, 13}, {4, 3, 12},  {4, 5, 14},    {1, 1, 11},  {1, 43, 59}};
    for (auto& p : pairs) EXPECT_EQ(Talk_Type_Of(p.episode, p.scene), p.type) << p.episode << "/" << p.scene;
    EXPECT_EQ(Talk_Type_Of(1, 4), 0);
    EXPECT_EQ(Talk_Type_Of(0, 1), 0);
    // Each scene has one type and each type one scene.
    std::vector<int> types;
    // Scenes 0 to 199 in episodes 1 and 4 give 59 talk types, all different once sorted.
    for (int ep : {1, 4})
        for (int sc = 0; sc < 200; ++sc)
            if (int t = Talk_Type_Of(ep, sc)) types.push_back(t);
    EXPECT_EQ(types.size(), 59u);
    std::sort(types.begin(), types.end());
    EXPECT_EQ(std::unique(types.begin(), types.end()), types.end());

    Talks().clear();
    Talk_Set_Runner(Talk_That_Moves_On);
    episode = 1;
    scene = 0;
    // Dispatch at 1/0 runs type 1; the runner moves to 1/122, and type 83 runs in the same call,
    // so two entries are recorded and talk_type ends at 83.
    Talk_Screen_Dispatch(7);
    ASSERT_EQ(Talks().size(), 2u) << "the next talk screen starts in the same tick";
    EXPECT_EQ(Talks()[0], 1);
    EXPECT_EQ(Talks()[1], 83);
    EXPECT_EQ(talk_type, 83);
}

TEST_F(FrontEndTest, SceneCountdown) {
    game_mode = game_mode_code::walk;
    episode = 2;
    scene = 4;
    game_time = 3;
    // A time of 3 with the timer 1000 ms ahead makes the scene change between 1995 and 2010 ms
    // into the 5 ms ticks.
    game_timer = TimerNow() + 1000;
    int changes_at = -1;
    for (int t = 0; t < 4000; t += 5) {
        Clock_Fake_Advance(5);
        Scene_Countdown(5);
        if (next_scene && changes_at < 0) changes_at = t;
    }
    EXPECT_GE(changes_at, 1995);
    EXPECT_LE(changes_at, 2010);
    // Front mode on episode 3 scene 1 goes to episode 2 scene 1.
    next_scene = false;
    game_mode = game_mode_code::front;
    episode = 3;
    scene = 1;
    // In front mode on 3/1 a single call with time 1 changes to 2/1.
    game_time = 1;
    Scene_Countdown(5);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 2);
    EXPECT_EQ(scene, 1);
    // A negative time keeps counting and never changes scene.
    next_scene = false;
    // A negative time keeps decreasing on every tick and never changes scene.
    game_time = -2;
    for (int t = 0; t < 5000; t += 5) {
        Clock_Fake_Advance(5);
        Scene_Countdown(5);
    }
    EXPECT_FALSE(next_scene);
    EXPECT_LT(game_time, -2);
}

TEST_F(FrontEndTest, OpeningLineOnlyInWalkModeAndOnlyOnce) {
    const int player = 3;
    // Sprite 3 is made a unit with score 100 to act as the player that the opening line is said
    // by.
    sprite[player].type = object_kind::UNT;
    sprite[player].score = 100;
    struct row {
        const char* what;
        int game_mode, g_type, ply;
        bool bubble, cleared;
    };
    // Only walk mode with a player shows the opening bubble; every row except the plain front
    // screen clears start_text.
    const row rows[] = {
        {"walk mode with a player", game_mode_code::walk, scene_kind::ACT, player, true, true},
        {"walk mode without a player", game_mode_code::walk, scene_kind::ACT, -1, false, true},
        {"world mode", game_mode_code::world, scene_kind::ACT, player, false, true},
        {"front story screen", game_mode_code::front, scene_kind::STS, player, false, true},
        {"other front screen", game_mode_code::front, scene_kind::ACT, player, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        game_mode = r.game_mode;
        g_type = r.g_type;
        ply_id = r.ply;
        // The message state is cleared before each row, so any bubble set now comes from this
        // call.
        old_message = displaying_message = dialog_active = -1;
        hud[hud_index::HUD_MESSAGE].alpha = 0;
        Clock_Fake_Advance(10000);  // any earlier bubble long over
        start_text = true;
        Dialogue_Text(5);
        // start_text stays set only where the row does not clear it.
        EXPECT_EQ(start_text, !r.cleared);
        EXPECT_EQ(old_message, r.bubble ? message_id::START : -1);
        EXPECT_EQ(displaying_message, r.bubble ? player : -1);
        EXPECT_EQ(hud[hud_index::HUD_MESSAGE].alpha > 0, r.bubble);
        if (!r.bubble) continue;
        // The next ticks of the same scene say nothing more.
        old_message = displaying_message = dialog_active = -1;
        hud[hud_index::HUD_MESSAGE].alpha = 0;
        // With the flag cleared by the first call, three more ticks of the same scene say nothing.
        for (int t = 0; t < 3; ++t) {
            Clock_Fake_Advance(10000);
            Dialogue_Text(5);
        }
        EXPECT_EQ(old_message, -1);
        EXPECT_EQ(displaying_message, -1);
    }
    // In the editor the flag waits for play.
    mode = editor_mode::PLACEMENT_MODE;
    game_mode = game_mode_code::walk;
    ply_id = player;
    start_text = true;
    old_message = -1;
    // In placement mode the opening line is neither shown nor cleared; the flag stays set for
    // play.
    Dialogue_Text(5);
    EXPECT_TRUE(start_text);
    EXPECT_EQ(old_message, -1);
}

// ---- New-game flash ----------------------------------------------------------------------
TEST_F(FrontEndTest, NewGameFlashBlinksThenAsksForTheScene) {
    // The NEW_GAME element is marked hovered, so the flash blinks it by changing its anim.
    int entry = Add(NEW_GAME);
    menu_item = entry;
    new_game = true;
    // The flash is due to end 1000 ms after the start; the loop allows 1100 ms in 5 ms steps.
    new_game_timer = TimerNow() + 1000;
    flash_timer = TimerNow();
    int flips = 0, last = sprite[entry].anim;
    // Stops on the first tick that asks for the next scene, counting each anim change before it.
    for (int t = 0; t < 1100 && !next_scene; t += 5) {
        Clock_Fake_Advance(5);
        New_Game_Flash();
        if (sprite[entry].anim != last) ++flips;
        last = sprite[entry].anim;
    }
    EXPECT_TRUE(next_scene);
    EXPECT_FALSE(new_game);
    // Between 8 and 11 changes in about a second; afterwards next_scene is set and new_game
    // cleared.
    EXPECT_GE(flips, 8);
    EXPECT_LE(flips, 11);
}

}  // namespace
