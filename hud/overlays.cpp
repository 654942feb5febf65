// The HUD's reaction to the mouse, once per main tick: exit labels, the quit
// and stats buttons, the confirmation box with its volume sliders, bar and
// portrait tooltips, food dropped on the portrait, the stats hint, item
// tooltips, then the inventory.
#include <cstdio>
#include <cstring>

#include "world/state_camp.h"
#include "world/state_game.h"
#include "hud/hud_local.h"
#include "hud/hud_calls.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"
#include "world/mission_table.h"
#include "world/state_net.h"
#include "world/state_scripts.h"
#include "world/state_player.h"

using namespace hud_index;
using namespace item_kind;

namespace {

// The array argument Set_Sprite gets for every HUD button and panel in this file.
constexpr int HUD_ARRAY = 1;
constexpr int STATS_DISABLED_ROW = 23;  // the stats button's greyed-out look

// A HUD object index with its animation rows for the idle look and the hover look.
struct button_rows {
    int index, idle, hover;
};
constexpr button_rows QUIT_BUTTON{HUD_QUIT, 18, 19}, STATS_BUTTON{HUD_STATS, 12, 13}, OK_BUTTON{HUD_OK, 14, 15},
    CANCEL_BUTTON{HUD_CANCEL, 16, 17};

void Idle(const button_rows& b) { Set_Sprite(b.index, b.idle, anim_mode::ANIM_ONCE, HUD_ARRAY, false); }
void Hover(const button_rows& b) { Set_Sprite(b.index, b.hover, anim_mode::ANIM_LOOP, HUD_ARRAY, false); }
// The OK and cancel buttons sound when the pointer comes onto them.
void Hover_With_Sound(const button_rows& b) {
    // The sound plays only on the tick the button leaves its idle row, so resting the pointer on
    // it does not repeat the sound.
    if (hud[b.index].anim == b.idle) radio_sfx = true;
    Hover(b);
}

bool Walk() { return game_mode == game_mode_code::walk; }
// Only fully opaque objects count. Faded buttons are neither hovered nor clicked.
bool Shown(int index) { return hud[index].alpha == 1.0f; }
bool Free_Of_Button() { return !quit_active && mode == editor_mode::PLAY_MODE && !mouseheld; }
bool Weapon_Idle() { return !reloading && next_weapon == -1; }

bool Is_Food(int kind) {
    return kind == ITEM_HEALTH_KIT || kind == ITEM_BEANS || kind == ITEM_APPLE || kind == ITEM_FISH ||
           kind == ITEM_BREAD;
}

bool Mission_Open(int m) { return Mission_State(m) != mission_state::MISSION_NOT_OFFERED; }

// The label of one exit under the mouse, and the tooltip placed for it.
void Label_Exit(object& s) {
    // A label containing "%s" is written from the player's name, cut to seven characters. A '^' in
    // the label gives line code 1, otherwise 0.
    counter[5].length = 0;
    if (const char* label = Exit_Label(s.sector)) {
        if (std::strstr(label, "%s")) Write_Caption("%.7s&s^Tent", player_name);
        else Set_Caption(label, 0);
        counter[5].length = std::strchr(label, '^') ? 1 : 0;
    }
    const bool tri = s.type == object_kind::TRI;
    // The hover only reads the exit: a disabled exit (onCreate -1) stays disabled.
    if (tri && ((s.linked_sprite == -2 && Mission_State(1) != mission_state::MISSION_CLOSED) ||
                (s.linked_sprite == -3 && !Mission_Open(1))))
        Set_Caption("Closed", 0);
    if (s.linked_sprite > 0 && !Mission_Open(s.linked_sprite)) Set_Caption("Closed", 0);
    if (s.type == object_kind::LAD && (s.score == -1 || (s.linked_sprite != 0 && s.linked_sprite != mission)))
        Set_Caption("Closed", 0);
    // Any nonzero sector_action sets msg_left.
    msg_left = s.sector_action != 0;
    Message_Limits();
}

void Exit_Labels() {
    if (!Walk() || !hud_corner || !Weapon_Idle() || !sprite) return;
    // The loop stops at trigger_counter or TRIGGER_LIST_MAX, whichever is smaller. The raw mouse
    // is tested against each exit's hover box. When several exits match, the last one in the list
    // writes the caption.
    for (int i = 0; i < trigger_counter && i < TRIGGER_LIST_MAX; ++i) {
        if (!Valid_Sprite(trigger_list[i])) continue;
        object& s = sprite[trigger_list[i]];
        if (s.moving || (s.type != object_kind::TRI && s.type != object_kind::LAD) || !hud_corner) continue;
        if (!Strictly_Inside(mouseX, mouseY, s.w, s.z, s.box_width, s.box_height)) continue;
        Label_Exit(s);
    }
}

void Quit_Button() {
    if (!Free_Of_Button() || reloading || !Shown(HUD_QUIT)) return;
    if (!Over_Hover_Box(hud[HUD_QUIT])) {
        Idle(QUIT_BUTTON);
        return;
    }
    // The quit caption keeps the current line code.
    Set_Caption("Quit^Game?", counter[5].length);
    msg_left = false;
    Message_Limits();
    Hover(QUIT_BUTTON);
    on_hud_buttons = true;
    // A click closes any dialog, passes true to quit_code and uses up the click.
    if (mouseleft) {
        dialog_active = -1;
        hud_calls.quit_code(true);
        switch_n_sfx = true;
        mouseleft = false;
    }
}

void Stats_Button() {
    // The button does nothing in a network game, when the player is dead or locked, or while it
    // shows its disabled row.
    if (dm_game != 0 || ply_dead || lock_player || !Free_Of_Button() || reloading || !Shown(HUD_STATS)) return;
    if (hud[HUD_STATS].anim == STATS_DISABLED_ROW) return;
    if (!Over_Hover_Box(hud[HUD_STATS])) {
        // Away from the pointer, the button keeps its hover look while level-up points wait for
        // the player or buddy.
        if (level_up_points <= 0 && buddy_level_up_points <= 0) Idle(STATS_BUTTON);
        else Hover(STATS_BUTTON);  // points wait to be spent
        return;
    }
    Hover(STATS_BUTTON);
    on_hud_buttons = true;
    if (!mouseleft) return;
    hud_calls.open_stats_page();
    mouseleft = false;
}

void Close_Box() {
    // Zero alpha makes Shown fail on the next tick. Clearing mouseleft stops Cancel from also
    // acting on the click that OK used.
    hud[HUD_MESSAGE].alpha = hud[HUD_OK].alpha = hud[HUD_CANCEL].alpha = 0;
    mouseleft = false;
}

// The save slot of the front end's FILE element waiting for deletion.
void Delete_Waiting_Slot() {
    // The FILE element's sector_action is the save slot. Only slots 0..15 whose file was removed
    // get reset and renamed to dots.
    if (file_to_delete == -1) return;
    if (sprite && Valid_Sprite(file_to_delete)) {
        object& o = sprite[file_to_delete];
        const int slot = o.sector_action;
        char path[64];
        std::snprintf(path, sizeof path, "data/save/fragfile%i.sav", slot);
        if (slot >= 0 && slot < 16 && std::remove(path) == 0) {
            o.file_full = false;
            o.id = 8;
            o.rank = 0;
            Set_Sprite(file_to_delete, 0, anim_mode::ANIM_LOOP, 0, false);
            // Every deleted slot loses its name, whatever its number.
            std::memset(file_names[slot], 0, sizeof file_names[slot]);
            std::snprintf(file_names[slot], sizeof file_names[slot], "%s", ".........");
        }
    }
    // The selection and quit state are cleared whether or not the file was removed.
    file_to_delete = -1;
    file_selected = -1;
    quit_active = false;
    fall_sfx = true;
}

float Slider_Volume(const object& s, float old) {
    // Volume is the slider's fill width over its box width, clamped to 0..1. Width 30 over 120
    // gives 0.25. A zero box width keeps the old volume.
    if (s.box_width == 0) return old;
    float v = s.width / s.box_width;
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// A volume slider follows the pointer while the left button is held on it.
bool Slide(int index, float& volume) {
    object& s = hud[index];
    if (!Shown(index) || !mouseleft || !Over_Hover_Box(s)) return false;
    click_sfx = true;
    // The fill reaches from the slider's left edge to the HUD pointer.
    s.width = Hud_Pointer_X() - s.x;
    volume = Slider_Volume(s, volume);
    return true;
}

void Confirmation_Box() {
    // The box is never handled on the shop level.
    if (Level == level_id::LVL_SHOP || !Shown(HUD_MESSAGE)) return;
    if (Over_Hover_Box(hud[HUD_OK])) {
        Hover_With_Sound(OK_BUTTON);
        // OK closes the network game, saves the config in the options screen, carries out any
        // waiting delete, then hides the box.
        if (mouseleft) {
            if (dm_game != 0) hud_calls.network_close();
            quit_active = false;
            click_sfx = true;
            if (in_options) SaveCFG();
            Delete_Waiting_Slot();
            Close_Box();
        }
    } else {
        Idle(OK_BUTTON);
    }
    if (Over_Hover_Box(hud[HUD_CANCEL])) {
        Hover_With_Sound(CANCEL_BUTTON);
        if (mouseleft) {
            if (dm_game != 0) hud_calls.network_close();
            click_sfx = true;
            Close_Box();
            quit_active = false;
        }
    } else {
        Idle(CANCEL_BUTTON);
    }
    Slide(HUD_SFX_SLIDER, sfx_volume);
    // Only the music slider sets update_title.
    if (Slide(HUD_MUSIC_SLIDER, music_volume)) update_title = true;
}

// Gives 0 when there are no sprites or the index is invalid.
int Unit_Score(int index) { return sprite && Valid_Sprite(index) ? sprite[index].score : 0; }

void Health_Caption(int score, int full) { Write_Caption("HEALTH^\xE9\xFB_%i-%i", score, full); }

void Tooltip_Message(bool left) {
    msg_left = left;
    Message_Limits();
}

// Food carried onto the player's portrait and let go there heals him.
void Feed_From_Mouse() {
    if (!Valid_Sprite(ply_id) || !mouse_grabbed || !mouseleft || !Is_Food(mouse_inv)) return;
    hud_calls.calculate_health(mouse_inv_value, true, ply_id);
    Calculate_Lifebar();
    mouse_inv = mouse_inv_value = mouse_inv_value1 = 0;
    mouse_grabbed = false;
    hud_calls.calculate_inventory();
    chute_sfx = true;
    hud_target_health = ply_id;
    hud_target_health_timer = TimerNow() + 1500;
    mouseleft = false;
}

void Bar_And_Portrait_Tooltips() {
    if (!Walk() || !Free_Of_Button() || !Weapon_Idle()) return;
    const float px = Hud_Pointer_X(), py = Hud_Pointer_Y();
    const object& buddy_bar = hud[HUD_BUDDY_HEALTH];
    // The buddy bar's hover width is health_width, not the object's own width.
    if (Shown(HUD_BUDDY_HEALTH) && Strictly_Inside(px, py, buddy_bar.x, buddy_bar.y, health_width, buddy_bar.height)) {
        Health_Caption(p1_buddy == -1 ? 0 : Unit_Score(p1_buddy), BUDDY_VITALITY);
        Tooltip_Message(false);
    }
    if (Shown(HUD_HEALTH) && ply_id != -1 && Over_Hover_Box(hud[HUD_HEALTH])) {
        Health_Caption(Unit_Score(ply_id), PLY_VITALITY);
        Tooltip_Message(true);
    }
    if (Shown(HUD_BUDDY_PORTRAIT) && Over_Quad(hud[HUD_BUDDY_PORTRAIT])) {
        if (dm_game == 0) Write_Caption("BUDDY^Rank_%i", buddy_rank);
        else Write_Caption("Player2^Rank-%i", player_rank);
        Tooltip_Message(false);
    }
    if (Shown(HUD_PORTRAIT) && Over_Quad(hud[HUD_PORTRAIT])) {
        if (dm_game == 0) Write_Caption("%.7s^Rank-%i", player_name, player_rank);
        else Write_Caption("Player1^Rank-%i", player_rank);
        Tooltip_Message(true);
        // The portrait also accepts food carried onto it.
        Feed_From_Mouse();
    }
    // The stats hint appears only when nothing is carried.
    if (!mouse_grabbed && Shown(HUD_STATS) && Over_Quad(hud[HUD_STATS])) {
        Set_Caption("Stats^(TAB)-Key", counter[5].length);
        Tooltip_Message(true);
    }
}

}  // namespace

void Hud_Overlays() {
    if (!hud) return;
    // on_hud_buttons is reset every tick and set again by whichever button the pointer is over.
    on_hud_buttons = false;
    if (Walk()) {
        // The caption is cleared each walk tick so that a tooltip does not outlive the hover that
        // wrote it.
        Set_Caption("", 1);
        radar_on = Shown(HUD_RADAR);
    }
    Exit_Labels();
    // While the quit dialog is open, both buttons and three panels are forced to fixed rows.
    if (quit_active) {
        Idle(QUIT_BUTTON);
        Idle(STATS_BUTTON);
        Set_Sprite(HUD_PANEL_INVENTORY, 20, anim_mode::ANIM_ONCE, HUD_ARRAY, false);
        Set_Sprite(HUD_PANEL_BUDDY, 12, anim_mode::ANIM_ONCE, HUD_ARRAY, false);
        Set_Sprite(HUD_PANEL_RADAR_FOOT, 10, anim_mode::ANIM_ONCE, HUD_ARRAY, false);
    }
    Quit_Button();
    Stats_Button();
    Confirmation_Box();
    Bar_And_Portrait_Tooltips();
    if (Walk() && !ply_dead && !mouseheld && Weapon_Idle()) Hud_Check();
    // The inventory runs last, so its tooltip replaces any caption written earlier in the same
    // tick.
    Hud_Inventory();
}
