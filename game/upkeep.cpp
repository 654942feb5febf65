// The main tick's upkeep between the boss step and the scene change: HUD in
// step with the game, camp screens, expiring flags, network silence, the
// weapon switch, the HUD pass and the start-of-scene fade.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "camp/camp.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/world.h"

namespace {

using namespace level_id;
using namespace hud_index;

constexpr float PANEL_SPEED = 0.004f;  // world units per ms

void (*call_trace)(const char*) = nullptr;
void Trace(const char* call) {
    if (call_trace) call_trace(call);
}

bool Walk() { return game_mode == game_mode_code::walk; }
bool Front() { return game_mode == game_mode_code::front; }
bool Play() { return mode == editor_mode::PLAY_MODE; }

void Append(char* text, size_t size, const char* piece) {
    size_t used = std::strlen(text);
    if (used + 1 >= size) return;
    std::snprintf(text + used, size - used, "%s", piece);
}

void Hud_Faces() {
    if (!Walk()) return;
    Trace("Calculate_Lifebar");
    Calculate_Lifebar();
    if (ply_id != -1) Hud_Face_Unit(ply_id, 0);
    if (p1_buddy != -1 && has_buddy == 2 && dm_game == 0) Hud_Face_Unit(p1_buddy, 1);
}

// The digit sprite counts down the last nine bullets (a second row for shotguns).
void Clip_Counter() {
    if (!Walk() || hud[HUD_CLIP].alpha == 0) return;
    int base = has_shotgun_equipped ? 10 : 0;
    if (ply_ammo_cur >= 0 && ply_ammo_cur <= 8)
        Set_Sprite(HUD_CLIP_DIGIT, base + 9 - ply_ammo_cur, anim_mode::ANIM_ONCE_HOLD, 1, true);
    else if (ply_ammo_cur > 8)
        Set_Sprite(HUD_CLIP_DIGIT, base, anim_mode::ANIM_ONCE_HOLD, 1, true);
}

void Scoreboard() {
    // The buddy's panel is the scoreboard's backdrop in a network game.
    if (dm_game == 0 || hud[HUD_PANEL_BUDDY].alpha == 0 || !Walk()) return;
    object& panel = hud[HUD_PANEL_BUDDY];
    panel.alpha = 1.0f;
    font& board = counter[7];
    board.x = panel.x + panel.width / 3.5f;
    board.y = panel.y + panel.height / 1.4f;
    board.width = 0.014f;
    board.height = 0.028f;
    board.id = 0;
    board.alpha = 1.0f;
    board.word[0] = 0;

    // Per player number (1..4): not yet placed on the board, and his marker.
    bool* const unchecked[MAX_PLAYERS + 1] = {nullptr, &check_p1, &check_p2, &check_p3, &check_p4};
    static const char* const marker[MAX_PLAYERS + 1] = {"", "\xF9\xA1_", "\xDD\xDE_", "\x24\x8E_",
                                                        "\xD7\x7E_"};
    for (int i = 0; i < 4; ++i) best_yet[i] = best_player[i] = -1;
    check_p1 = check_p2 = check_p3 = check_p4 = true;

    for (int i = 0; i < 4; ++i) {
        best_yet[i] = best_player[i] = -1;
        int winner = 0;
        // Candidates from player 4 down to 1: ties go to the lower number.
        for (int n = MAX_PLAYERS; n >= 1; --n) {
            if (*unchecked[n] && Player_Active(n) && Player_Kills(n) >= best_yet[i]) {
                best_yet[i] = Player_Kills(n);
                best_player[i] = n;
                winner = n;
            }
        }
        if (winner != 0) {
            Append(board.word, sizeof board.word, marker[winner]);
            std::snprintf(test_string_value, sizeof test_string_value, "%i", best_yet[i]);
            Append(board.word, sizeof board.word, test_string_value);
            Append(board.word, sizeof board.word, "^");
            *unchecked[winner] = false;
        } else {
            Append(board.word, sizeof board.word, "\xA2\xAA_--^");
        }
    }
}

void Network_Silence(int now) {
    if (now <= ping_times_delay) return;
    ping_times_delay = now + 250;
    if (dm_game == 1) {
        for (int n = 2; n <= MAX_PLAYERS; ++n)
            Player_Ping_Age(n) = Player_Active(n) ? now - Player_Ping_Time(n) : 0;
    } else if (dm_game == 2) {
        bool lobby = episode == 0 && scene == 23;
        temp_client1_ping_time = (!next_scene && (lobby || Walk())) ? now - client1_ping_time : 0;
    }
}

void Panel_Set_Y(float y) {
    for (int h = HUD_AMMO_0; h <= HUD_AMMO_3; ++h) hud[h].y = y;
}

void Panel_Move(float dy) {
    for (int h = HUD_AMMO_0; h <= HUD_AMMO_3; ++h) hud[h].y += dy;
}

// Requested: the panel slides down; switched: it slides back up.
void Weapon_Switch(int now, int f_rate) {
    if (next_weapon == -1) return;
    float step = f_rate * PANEL_SPEED;
    if (!switched_weapon) {
        if (hud[HUD_AMMO_3].y >= bullet_bottom_y) Panel_Move(-step);
        if (hud[HUD_AMMO_3].y < bullet_bottom_y) Panel_Set_Y(bullet_bottom_y);
    } else {
        if (bullet_start_y >= hud[HUD_AMMO_3].y) Panel_Move(step);
        if (hud[HUD_AMMO_3].y > bullet_start_y) Panel_Set_Y(bullet_start_y);
    }
    if (now <= next_weapon_timer) return;
    if (!switched_weapon) {
        next_weapon_timer = now + 50;
        if (next_weapon != 101) current_weapon = next_weapon;  // 101 is a reload
        Trace("Calculate_Bullets");
        Calculate_Bullets();
        Trace("Calculate_Inventory");
        Calculate_Inventory();
        Trace("Calculate_Stats");
        Calculate_Stats();
        switched_weapon = true;
        Panel_Set_Y(bullet_bottom_y);
    } else {
        next_weapon = -1;
        if (!reloading) spark_sfx = true;
        switched_weapon = false;
        Trace("Calculate_Inventory");
        Calculate_Inventory();
        Trace("Calculate_Stats");
        Calculate_Stats();
        Panel_Set_Y(bullet_start_y);
    }
}

void Inventory_Refresh(int now) {
    if (Play() && now > inventory_timer) {
        inventory_timer = now + 100;
        if (Front()) {
            Trace("Calculate_Inventory_Front");
            Calculate_Inventory_Front();
        } else if (Walk()) {
            Trace("Calculate_Inventory");
            Calculate_Inventory();
        }
    }
    if (Walk()) Calculate_Bullet_Flash();
}

bool Camp_Screen_Due(int camp_scene) {
    return Front() && Play() && !next_scene && episode == 1 && scene == camp_scene;
}

// Each line reads the globals again: a screen that asks for a scene change
// stops every screen tested after it.
void Camp_Screens(int f_rate) {
    static const int gallery_scenes[] = {8, 21, 22, 23, 69, 70, 71, 73, 95, 96, 97, 98, 112, 113, 114, 115, 146};
    if (Camp_Screen_Due(7)) {
        Trace("Run_Shop");
        Run_Shop(f_rate, 0);
    }
    if (Camp_Screen_Due(30)) {
        Trace("Run_Shop");
        Run_Shop(f_rate, 1);
    }
    if (Camp_Screen_Due(25) || Camp_Screen_Due(170)) {
        Trace("Run_Tent");
        Run_Tent(f_rate);
    }
    if (Camp_Screen_Due(52)) {
        Trace("Run_Stats");
        Run_Stats(f_rate);
    }
    if (Camp_Screen_Due(31)) {
        Trace("Run_Tunnel");
        Run_Tunnel(f_rate);
    }
    for (int s : gallery_scenes) {
        if (Camp_Screen_Due(s)) {
            Trace("Run_Gallery");
            Run_Gallery(f_rate);
            break;
        }
    }
    if (Camp_Screen_Due(18)) {
        Trace("Run_Cards");
        Run_Cards(f_rate);
    }
    if (Camp_Screen_Due(24)) {
        Trace("Run_Medals");
        Run_Medals(f_rate);
    }
}

void Walk_Upkeep(int f_rate) {
    if (!Walk() || !Play()) return;
    if (!lock_player) Calculate_Act();
    if (!in_dungeon) Calculate_Rain(f_rate);
    if (arrow_point != -1) Calculate_Target_Arrow();
    else hud[HUD_ARROW].alpha = 0.0f;
}

// A damaged file the game kept aside is told in the player's speech bubble,
// once he stands in a level with nothing else on screen to say (its whole
// path went to standard error).
void Kept_Aside_Bubble() {
    const char* kept = Kept_Aside_Notice();
    if (!kept[0] || !Walk() || !Play() || !Valid_Sprite(ply_id) || ply_dead || quit_active || next_scene ||
        dialog_active != -1)
        return;
    const char* name = std::strrchr(kept, '/');
    std::snprintf(counter[4].word, sizeof counter[4].word, "Damaged_file_kept_as^%s", name ? name + 1 : kept);
    Open_Bubble(ply_id);
    displaying_message = ply_id;  // the player's own: no unit cuts in
    Clear_Kept_Aside_Notice();
}

void Tooltip_Bubble_Message_Box(int now) {
    if (!Walk() && !Front()) return;
    hud[HUD_TOOLTIP].alpha = counter[5].word[0] ? 1.0f : 0.0f;
    if (dialog_active != -1) {
        Help_Limits();
        if (now > dialog_timer) {
            hud[HUD_MESSAGE].alpha = 0.0f;
            counter[4].word[0] = 0;
            dialog_active = -1;
            displaying_message = -1;
        }
    }
    // A message box is hud[2] at alpha exactly 1.0 (0.99 is a speech bubble).
    if (Level != LVL_SHOP && hud[HUD_MESSAGE].alpha == 1.0f) {
        hud[HUD_OK].alpha = 1.0f;
        hud[HUD_CANCEL].alpha = 1.0f;
        hud[HUD_TOOLTIP].alpha = 0.0f;
        if (Level == LVL_FILE_SELECT) {
            counter[5].word[0] = 0;
        } else {
            quit_active = true;
            Set_Sprite(HUD_CURSOR, mouseleft ? 6 : 0, anim_mode::ANIM_LOOP, 1, false);
        }
    }
}

void Fade(int now, int f_rate) {
    // Starts slowly and speeds up: the angle grows linearly with time.
    if (c_fade_in != 0 && !next_scene) {
        if (fade < 1.0f) {
            fade += 1.0f - std::cos(cos_fade);
            cos_fade += c_fade_in / 50000.0f * f_rate;
            if (cos_fade > 1.5f) cos_fade = 1.5f;
        }
        if (fade >= 1.0f) {
            fade = 1.0f;
            cos_fade = 0.0f;
            c_fade_in = 0;
        }
    }
    if (fade_in == 0 && !next_scene) {
        if (now <= fade_timer) fade = 0.0f;  // held black until the fade timer
        else if (fade == 0.0f) fade = 1.0f;
    }
}

}  // namespace

// The speech slot is drawn only with the bubble, so a scene line is shown in
// the bubble over the player. The bubble is the line's while it is up with
// the deadline the line gave it; any other bubble replaces it.
static bool Line_Bubble_Up() {
    if (text_line_bubble == 0 || !hud) return false;
    const float a = hud[HUD_MESSAGE].alpha;
    return a > 0.0f && a < 1.0f && dialog_timer == text_line_bubble;
}

static void Close_Line_Bubble() {
    if (Line_Bubble_Up()) {
        hud[HUD_MESSAGE].alpha = 0.0f;
        counter[4].word[0] = 0;
        dialog_active = displaying_message = -1;
    }
    text_line_bubble = 0;
}

void Scene_Text_Lines(int now) {
    if (quit_active) return;
    if (scroll_txt_active) {
        if (text_line_bubble != 0 && !Line_Bubble_Up()) {
            // Another bubble took the slot: the line comes again after it.
            scroll_txt_active = false;
            text_line_bubble = 0;
            return;
        }
        // The typewriter: one character per tick.
        if (scroll_index < scroll_length) {
            ++scroll_index;
            if (scroll_length > 1) type_sfx = true;
        }
        if (scroll_index >= scroll_length) {
            scroll_txt_active = false;
            text_line_timer = now + Bubble_Reading_Ms(scroll_length);
            if (text_id >= 0 && text_id < MAX_SCENE_TEXTS && txt_cur < multi_txt[text_id]) ++txt_cur;
            if (Line_Bubble_Up()) dialog_timer = text_line_bubble = text_line_timer;
        }
        return;
    }
    if (text_line_bubble != 0) {
        if (now > text_line_timer) {
            Close_Line_Bubble();
        } else if (!Line_Bubble_Up()) {
            // Cut off before it could be read: shown again after what cut it.
            text_line_bubble = 0;
            text_line_timer = 0;
            if (txt_cur > 0) --txt_cur;
        }
    }
    // A speech bubble holds the same slot, and the scene's opening line comes
    // first: the text waits for them.
    if (text_lines_done || text_select || start_text || dialog_active != -1 || now <= text_line_timer) return;
    const bool known = text_id >= 0 && text_id < MAX_SCENE_TEXTS;
    if (known && txt_cur < multi_txt[text_id] && !ply_dead) {
        // A step without a line shows nothing; the text goes on past it.
        if (multi_frames[text_id][txt_cur] < 0) {
            ++txt_cur;
        } else {
            DisplayText(3000, text_id, txt_cur, false, 0);
            if (scroll_txt_active && hud && Walk()) {
                Open_Bubble(ply_id);
                displaying_message = dialog_active;  // the player's own: no unit cuts in
                // Held while it is typed; its reading time starts once it is.
                dialog_timer = text_line_bubble = now + Bubble_Reading_Ms(scroll_length) + 10 * scroll_length;
            }
        }
        return;
    }
    Text_end();
    // Only a text that ran its steps is over; a scene without one has
    // nothing to clear.
    if (known && multi_txt[text_id] > 0) {
        Close_Line_Bubble();
        counter[4].word[0] = 0;
        text_lines_done = true;
    }
}

void Upkeep_Set_Call_Trace(void (*trace)(const char*)) { call_trace = trace; }

void Main_Tick_Upkeep(int f_rate) {
    const int now = TimerNow();
    const bool have_hud = hud != nullptr;

    if (have_hud) {
        Hud_Faces();
        Clip_Counter();
        Scoreboard();
    }
    Network_Silence(now);
    if (red_swipe && now > red_timer) red_swipe = false;
    if (have_hud && Walk() && hud[HUD_MESSAGE].alpha != 0)
        hud[HUD_MESSAGE].alpha = msg_fx ? 0.5f : (Level == LVL_SHOP ? 1.0f : 0.99f);
    if (msg_fx && now > msg_fx_timer) {
        msg_fx = false;
        msg_fx_timer = 0;
    }
    if (have_hud) Weapon_Switch(now, f_rate);
    if (now > arrow_flash_timer) {
        arrow_flash = !arrow_flash;
        arrow_flash_timer = now + 250;
    }
    Inventory_Refresh(now);
    if (Walk()) Do_Fireworks(fireworks);
    Camp_Screens(f_rate);
    if (have_hud) {
        Walk_Upkeep(f_rate);
        Kept_Aside_Bubble();
        Tooltip_Bubble_Message_Box(now);
    }
    Scene_Text_Lines(now);
    if (Front() && update_title) {
        Title_Music_Volume(music_volume);
        update_title = false;
    }
    if (!Front()) counter[0].word[0] = 0;
    if (Walk() || Front()) {
        Trace("Message_Limits");
        Message_Limits();
    }
    if (quitting && now > quit_timer) {
        done = true;
        quitting = false;
        end_sfx = 3;  // the title music stops
    }
    if (dm_game != 0) Quit_From_Multiplayer();
    if ((Walk() && Play()) || (Front() && Level != LVL_CARDS && Level != LVL_SHOP)) {
        Trace("Hud_Overlays");
        Hud_Overlays();
    }
    Fade(now, f_rate);
}
