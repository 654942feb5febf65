// The front end's clicks: scene buttons, save slots, options, the network
// menu and lobby, the card table, talk-screen choices, web pages, quitting,
// the message boxes they open and the new-game flash.
#include <cstdio>

#include "game/front_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/camp_rules.h"
#include "world/screen_ops.h"
#include "world/world.h"

using namespace frontend_kind;
using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;

// A value of -1 means no slot is selected. Create needs only a selection; delete also needs the
// selection to be a valid sprite whose slot file is full.
void Slot_Button_Flags() {
    create_file = file_selected != -1;
    delete_file = file_selected != -1 && Valid_Sprite(file_selected) && sprite[file_selected].file_full;
}

// The page is appended to MAKER_SITE; snprintf cuts the result at 255 characters instead of
// writing past the buffer.
void Open_Web_Page(const char* page) {
    char url[256];
    std::snprintf(url, sizeof url, "%s%s", MAKER_SITE, page);
    Platform_Open_Url(url);
}

// Single-player state and the ok sound are set before the slot is checked, so they stay set even
// when the slot is rejected.
void Open_Chosen_Slot() {
    if (!Valid_Sprite(file_selected)) return;
    player_type = 0;
    lan_game = false;
    ok_sfx = true;
    int slot = sprite[file_selected].sector_action;
    // The slot number names a file: only the sixteen slots are opened.
    current_file = slot >= 0 && slot < 16 ? slot : -1;
    if (current_file == -1) return;
    if (!sprite[file_selected].file_full) {
        // An empty slot starts a new game at scene 5 of episode 0 instead of loading a file.
        current_new_game = 1;
        Request_Scene(0, 5);
        return;
    }
    current_new_game = 0;
    char path[64];
    std::snprintf(path, sizeof path, "data/save/fragfile%i", current_file);
    // A profile that cannot be read or fails its checks is not played: the
    // player stays here and is told.
    if (LoadLevel(path, false)) {
        next_scene = true;
    } else {
        current_file = -1;
        Platform_Message_Box("This saved game is damaged and cannot be continued.", "ERROR",
                             MB_OK | MB_ICONEXCLAMATION, IDOK);
    }
}

// If the fixed profile does not load, nothing changes. On success the scene change waits one
// second, and New_Game_Flash carries it out.
void Load_Fixed_Profile() {
    if (!LoadLevel("OMG", false)) return;
    const int now = TimerNow();
    new_game_timer = now + 1000;
    flash_timer = now;
    pick_up_sfx = true;
    new_game = true;
    fade_out = 15;
    cutscene = true;
}

// Runs every tick. It toggles the NEW_GAME item between frames 0 and 1 every 100 ms, and raises
// next_scene once new_game_timer passes; with a one-second timer that gives about ten toggles.
void New_Game_Flash() {
    if (!new_game) return;
    const int now = TimerNow();
    if (Valid_Sprite(menu_item) && sprite[menu_item].type == NEW_GAME && now > flash_timer) {
        flash_timer = now + 100;
        Set_Sprite(menu_item, sprite[menu_item].anim != 1 ? 1 : 0, ANIM_ONCE, 0, false);
    }
    if (now > new_game_timer) {
        next_scene = true;
        new_game = false;
    }
}

// Does nothing while hud is null. Both layouts share a centre: with message_height 40 the delete
// box spans message_y to message_y+40, and the others span message_y-20 to message_y+60, so both
// centres fall at message_y+20.
void Open_Message_Box(message_box_kind kind) {
    if (!hud) return;
    object& box = hud[hud_index::HUD_MESSAGE];
    // The delete question is a row of the bubble sheet; every other box is
    // a row of the boxes sheet, texture slot 14 of every front scene.
    box.id = kind == BOX_DELETE ? 3 : 14;
    box.fx_id = animation_fx[box.id];
    box.alpha = 1;
    box.x = box.w = message_x;
    box.width = message_width;
    if (kind == BOX_DELETE) {
        box.y = box.z = message_y;
        box.height = message_height;
    } else {
        box.height = 2 * message_height;
        box.y = box.z = message_y - message_height / 2;
    }
    Place_Dialog_Buttons();
    switch (kind) {
        case BOX_DELETE:
            Set_Sprite(hud_index::HUD_MESSAGE, 9, ANIM_LOOP, 1, true);
            Set_Sprite(1, 0, ANIM_ONCE, 0, true);
            Set_Sprite(14, 0, ANIM_ONCE, 0, true);
            // Front_End_Click resets file_to_delete to -1 on every click, so only the click that
            // opens this box carries a slot to delete.
            m_check = -1;
            file_to_delete = file_selected;
            break;
        case BOX_OPTIONS:
            hud[hud_index::HUD_SFX_SLIDER].alpha = 1;
            hud[hud_index::HUD_MUSIC_SLIDER].alpha = 1;
            Set_Sprite(hud_index::HUD_MESSAGE, 0, ANIM_ONCE, 1, true);
            // The two volume sliders are shown only in the options box.
            in_options = true;
            break;
        case BOX_NETWORK: Set_Sprite(hud_index::HUD_MESSAGE, 1, ANIM_ONCE, 1, true); break;
        case BOX_JOINING: Set_Sprite(hud_index::HUD_MESSAGE, 2, ANIM_ONCE, 1, true); break;
        case BOX_HOST_LEFT: Set_Sprite(hud_index::HUD_MESSAGE, 3, ANIM_ONCE, 1, true); break;
        case BOX_PORT_TAKEN: Set_Sprite(hud_index::HUD_MESSAGE, 4, ANIM_ONCE, 1, true); break;
        case BOX_NO_ADDRESS: Set_Sprite(hud_index::HUD_MESSAGE, 5, ANIM_ONCE, 1, true); break;
        case BOX_NO_PORT: Set_Sprite(hud_index::HUD_MESSAGE, 6, ANIM_ONCE, 1, true); break;
        case BOX_NO_RIGHT: Set_Sprite(hud_index::HUD_MESSAGE, 7, ANIM_ONCE, 1, true); break;
    }
}

// The cases none and other, and any value not listed, fall through to the generic no-port box.
message_box_kind Network_Failure_Box(bind_failure why) {
    switch (why) {
        case bind_failure::port_in_use: return BOX_PORT_TAKEN;
        case bind_failure::address_missing: return BOX_NO_ADDRESS;
        case bind_failure::no_right: return BOX_NO_RIGHT;
        case bind_failure::none:
        case bind_failure::other: break;
    }
    return BOX_NO_PORT;
}

namespace {

// The bar's width follows the mouse. A width under one twenty-fifth of box_width snaps to zero
// volume; with box_width 200 that means under 8 pixels, including any negative width when the
// mouse is left of o.x.
void Volume_Slider(object& o, float& volume) {
    o.width = mouseX - o.x;
    if (o.box_width != 0) volume = o.width / o.box_width;
    if (o.width < o.box_width / 25) {
        o.width = 0;
        volume = 0;
    }
    // This flag enables the options' apply button.
    create_option = true;
}

// create_option is cleared first, so further apply clicks do nothing until a slider sets it again.
// A failed video change leaves changed_video set.
void Apply_Options() {
    create_option = false;
    // A new window (which saves the settings), or the settings alone. Without
    // a window the game ends as a normal quit does.
    if (changed_video) {
        if (!Apply_Video_Change()) return;
    } else {
        SaveCFG();
    }
    changed_video = false;
    pick_up_sfx = true;
}

// Only 1 (host) and 2 (join) launch. Any earlier connection is closed first, so a second launch
// after a failure starts from nothing.
void Host_Or_Join() {
    if (network_selected != 1 && network_selected != 2) return;
    const bool host = network_selected == 1;
    Network_Close();
    // A player who changed lan.cfg after a failed launch gets it now.
    Load_Network_Settings();
    CNetwork::Initialise(serverport);
    player_type = 0;
    if (host) CreateServer();
    else CreateClient();
    // Without its port network play would see nobody: stay here and say why.
    if (CNetwork::IsInitServer() != 1) {
        // The failure reason is read before Shutdown is called, and it chooses which box explains
        // the failure.
        const bind_failure why = CNetwork::OpenFailure();
        CNetwork::Shutdown();
        Open_Message_Box(Network_Failure_Box(why));
        return;
    }
    if (host) {
        // The host marks the game as hosted (dm_game 1) and moves to the lobby, scene 23. The
        // joiner (dm_game 2) waits behind a box.
        go_ahead = 1;
        dm_game = 1;
        ping_this_order = 1;
        Request_Scene(0, 23);
    } else {
        go_ahead = 3;
        dm_game = 2;
        // Up until the host's lobby order takes this copy there.
        Open_Message_Box(BOX_JOINING);
    }
}

// With the timer, new_game_timer is set one second ahead; back and start use it, while SECRET does
// not.
void Go_To(int ep, int sc, bool with_timer) {
    Request_Scene(ep, sc);
    if (with_timer) {
        new_game_timer = TimerNow() + 1000;
        pick_up_sfx = true;
    }
}

}  // namespace

void Front_End_Click() {
    // Sliders keep mouseleft set, so holding the button over one repeats the drag each tick. Every
    // other kind consumes the click.
    if (next_scene || new_game || !mouseleft || menu_item == MENU_ITEM_NONE || !Valid_Sprite(menu_item)) return;
    object& o = sprite[menu_item];
    const int kind = o.type, v = o.onDeath_action;
    // A slider keeps the button: holding it drags while the mouse stays over it.
    if (kind != FE_MUSIC && kind != FE_SFX) mouseleft = false;
    // This line stops a slot chosen on an earlier click from being deleted later.
    file_to_delete = -1;
    const int now = TimerNow();

    switch (kind) {
        case FE_FLAME:
            // The stamp sound plays only when the flame is newly chosen.
            if (character_selected != 20) stamp_sfx = true;
            character_selected = 20;
            break;
        case FE_VERSION1: Open_Web_Page("/press.html"); break;
        case FE_GREENLIGHT: Open_Web_Page("/greenlight.html"); break;
        case FE_KICKSTARTER: Open_Web_Page("/twitter.html"); break;
        case FE_HOST:
            network_selected = 1;
            NET_PLAYER = 1;
            p1_active = true;
            text_selected = false;
            stamp_sfx = true;
            break;
        case FE_JOIN:
            network_selected = 2;
            NET_PLAYER = 0;
            text_selected = false;
            stamp_sfx = true;
            std::snprintf(display_server, sizeof display_server, "%s", lvl_text);
            SaveIP();
            break;
        case FE_MAP:
            map_selected = v;
            ping_map_change = true;
            stamp_sfx = true;
            break;
        case FE_TIME:
            fe_time_selected = v;
            ping_time_change = true;
            stamp_sfx = true;
            break;
        case FE_RADAR:
            fe_radar_selected = v;
            ping_radar_change = true;
            stamp_sfx = true;
            break;
        case FE_WEAPONS:
            fe_weapons_selected = v;
            ping_weapons_change = true;
            stamp_sfx = true;
            break;
        case FE_KILLS: {
            static const int limits[6] = {5, 10, 15, 25, 50, 100};
            fe_kills_selected = v;
            // A v outside 0 to 5 is still stored but leaves no_game_kills as it was; v = 3 gives
            // 25 kills.
            if (v >= 0 && v <= 5) no_game_kills = limits[v];
            stamp_sfx = true;
            break;
        }
        case FE_TEXT: text_selected = true; break;
        case frontend_kind::FILE:
            // The first click on a slot selects it. A second click on the same slot opens it.
            if (file_selected != menu_item) stamp_sfx = true;
            else Open_Chosen_Slot();
            file_selected = menu_item;
            break;
        case FE_INCREASE:
            // The bet stays between 50 and 1000 in steps of 50: 1000 + 50 = 1050, which falls back
            // to 1000.
            bet_size += 50;
            if (bet_size >= 1001) bet_size = 1000;
            break;
        case FE_DECREASE:
            bet_size -= 50;
            if (bet_size < 50) bet_size = 50;
            break;
        case FE_HIT:
            // A hit is taken only when the player's gold covers the bet.
            if (Gold_Covers(bet_size)) card_decision = 1;
            break;
        case FE_STICK: card_decision = 2; break;
        case FE_FILE_DELETE:
            if (!delete_file) break;
            pick_up_sfx = true;
            if (Valid_Sprite(file_selected) && sprite[file_selected].file_full) Open_Message_Box(BOX_DELETE);
            break;
        case FE_FILE_CREATE:
            if (create_file) Open_Chosen_Slot();
            break;
        case FE_LAUNCH_GAME:
            // Only the host (dm_game 1) can launch, and only with a client connected (clientnum
            // not 0).
            if (dm_game == 1 && network_selected != 0 && clientnum != 0 && !next_scene) {
                TurnOffUDPBroadcast();
                Start_Game();
                ping_this_order = 3;
            }
            break;
        case FE_LAUNCH:
            if (network_selected != 0 && !next_scene) {
                Host_Or_Join();
                text_selected = false;
            }
            break;
        case FE_CREATE:
            if (!next_scene && create_char) Confirm_Text();
            break;
        case SECRET: Go_To(o.linked_sprite, o.score, false); break;
        case FE_BACK:
            // Leaving the result screen of a network game tells the peers, as
            // the lobby's back does: they would wait there for a host gone for good.
            if (!(episode == 0 && (scene == 23 || (scene == 25 && dm_game != 0)))) {
                // In single play (dm_game 0) on scene 23, neither branch runs, so back does
                // nothing there. In a network game ping_quit is set once, with a 500 ms quit
                // timer.
                Go_To(o.sector, o.score, true);
            } else if (dm_game != 0 && !ping_quit) {
                quit_network_timer = now + 500;
                ping_quit = true;
            }
            break;
        case FE_MUSIC:
            Volume_Slider(o, music_volume);
            update_title = true;
            break;
        case FE_SFX: Volume_Slider(o, sfx_volume); break;
        case FE_OPTION_CREATE:
            if (create_option) Apply_Options();
            break;
        case FE_START: Go_To(o.sector, o.score, true); break;
        case LOAD_GAME: Load_Fixed_Profile(); break;
        case FE_ACCEPT:
        case FE_DECLINE:
            // A choice counts only while decision is 3; accept stores 1 and decline stores 2.
            if (decision == 3) {
                decision = kind == FE_ACCEPT ? 1 : 2;
                text_queue = 0;
            }
            break;
        case QUIT_GAME:
            // In episode 1, quitting requests scene 0 of episode 2 (with 8 as the third argument)
            // rather than ending the game.
            if (episode == 1) {
                Request_Scene(2, 0, 8);
            } else {
                done = true;
                quitting = false;
                end_sfx = music_state::MUSIC_STOP;  // shutdown stops the title music at once
            }
            break;
        case FE_OPTIONS: Open_Message_Box(BOX_OPTIONS); break;
        case MULTI: Open_Message_Box(BOX_NETWORK); break;
        default: break;  // the click is still consumed
    }
}
