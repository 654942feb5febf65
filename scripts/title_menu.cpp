// The scripted screens of start-up and the front end: the logo sequence,
// the title hold, the main menu's animation and extras, the file-select
// screen, the new-game choices, the video options, a transition scene, three
// timed screens and two scrolling screens. The menu elements themselves are
// the front end's; these blocks add timing, motion, sounds and extras.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "world/camp_rules.h"
#include "world/state_game.h"
#include "world/view.h"
#include "world/state_hud.h"
#include "scripts/script_calls.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "scripts/scripts_local.h"
#include "world/state_sound.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;

// ---- Start-up 10/0 --------------------------------------------------------------------
void Startup_Block(int) {
    // Asked once per visit: if the logo scene cannot be loaded, that is
    // reported once and start-up stays here rather than asking again on
    // every tick.
    if (title_sequence != 0) return;
    title_sequence = 1;
    Request_Scene(0, 0);
}

// ---- Logo sequence 0/0 ----------------------------------------------------------------
// 0 the stamp, 1 the card, 2 the pen, 3..5 the words, 6 a spare word.
void Logo_Block(int f_rate) {
    const int now = TimerNow();
    // Without its stamp, card and pen (a sprite file that did not load) the
    // sequence could never end: start-up moves on to the title.
    if (title_sequence < 10 && !(Valid_Sprite(0) && Valid_Sprite(1) && Valid_Sprite(2))) {
        Request_Scene(0, 32);
        title_sequence = 10;
        return;
    }
    if (title_sequence == 0) {
        Scene_Sprite(0).alpha = 0;
        start_stamp_X = Scene_Sprite(1).x;
        start_stamp_Y = Scene_Sprite(1).y;
        Move_Sprite(1, 0, -Scene_Sprite(1).height / 2);
        for (int i : {3, 4, 5, 6}) Scene_Sprite(i).alpha = 0;
        cos_scroll = 0;
        activate_bicycle = false;
        title_sequence = 1;
    }
    if (title_sequence == 1) {  // the card rises
        Move_Sprite(1, 0, f_rate * 0.00075f * std::cos(cos_scroll));
        Advance_Cos_Scroll(0.001f);
        if (Scene_Sprite(1).y > start_stamp_Y) {
            Place_Sprite_Y(1, start_stamp_Y);
            title_sequence = 2;
        }
    }
    if (title_sequence == 2 && now > title_timer) {  // the stamp lands
        Show(0, 0, ANIM_ONCE, true);
        Scene_Sprite(0).alpha = 1;
        Show(1, 1, ANIM_ONCE, true);
        stamp_sfx = true;
        White_Flash();
        title_timer = now + 500;
        title_sequence = 3;
    }
    if (title_sequence == 3 && now > title_timer) {  // the pen slides to the stamp
        Move_Sprite(2, f_rate * 0.001f, 0);
        if (Scene_Sprite(2).x > Scene_Sprite(0).x) {
            Place_Sprite_X(2, Scene_Sprite(0).x);
            title_sequence = 4;
        }
    }
    if (title_sequence == 4) title_sequence = 5;
    // The three words, one after the other.
    for (int step = 5; step <= 7; ++step) {
        if (title_sequence == step && now > title_timer) {
            int word = step - 2;
            Show(word, 0, ANIM_ONCE, true);
            Scene_Sprite(word).alpha = 1;
            Scene_Sprite(2).alpha = 0;
            title_timer = now + 400;
            title_sequence = step + 1;
        }
    }
    if (title_sequence == 8 && now > title_timer) {
        Show(0, 1, ANIM_ONCE, true);
        title_timer = now + 1000;
        title_sequence = 9;
    }
    if (title_sequence == 9 && now > title_timer) {
        Request_Scene(0, 32);
        title_sequence = 10;
    }
    if (title_sequence >= 3) {  // the card drifts away
        Move_Sprite(1, f_rate * 0.00075f, 0);
        Advance_Cos_Scroll(0.001f);
        Move_Sprite(1, 0, -f_rate * 0.00075f * std::cos(cos_scroll));
    }
}

// ---- Title hold 0/32 (runs on during the fade-out) ------------------------------------
void Title_Hold_Block(int f_rate) {
    for (int i : {5, 6, 7, 8, 10, 11, 12}) Move_Sprite(i, f_rate * 0.0007f, 0);
    const int now = TimerNow();
    if (title_sequence == 0) {
        title_timer = now + 6000;
        title_sequence = 1;
    } else if (title_sequence == 1 && now > title_timer) {
        Request_Scene(0, 1);
        title_sequence = 2;
    }
}

// ---- Main menu 0/1 --------------------------------------------------------------------
// 4 the walking figure, 19 the sergeant (extra A), 25 the dog (extra B),
// 20 the leaf, 27..29 clouds; 0, 1, 3, 14, 26 the buttons and 18 the version
// label appear once the figure has arrived.
namespace {

void Menu_Camera_Glide(int f_rate) {
    if (stop_camera || camera_point < 0 || camera_point >= no_points || camera_point >= MAX_POINTS) return;
    const a_point& p = points[camera_point];
    float vy = -camY;  // the view centre
    float angle = std::atan2(vy - p.y, 0 - p.x);
    camY += std::sin(angle) * f_rate * 0.00048f * std::cos(cos_scroll);
    Advance_Cos_Scroll(0.0007f);
    // Past the point the view rests on it: a long frame's step would leave
    // it off the middle, the screen's edge cutting the menu.
    if (p.y > -camY) {
        stop_camera = true;
        camY = -p.y;
    }
}

void Menu_Extras(int now) {
    bool hint = (Mouse_Over(19) && Scene_Sprite(19).anim != 2) || (Mouse_Over(4) && Scene_Sprite(4).anim != 4) ||
                (Mouse_Over(25) && Scene_Sprite(25).anim != 4);
    Cursor_Hint(hint);
    // A: the sergeant, once the shooting is over, throws up his hands.
    Menu_Extra(19, 1, 2, true, stolen_sfx, start_sequence, 0, start_timer, 2000, now);
    // B: the dog barks.
    Menu_Extra(25, 0, 1, false, bark_sfx, start_sequence1, 0, start_timer1, 200, now);
}

void Menu_Set_Up(int now) {
    // The state of the last game is made neutral here.
    map_selected = 0;
    Remove_Temps(0);
    network_selected = 0;
    script_calls.network_close();
    dm_game = 0;
    bullet_timer = now + 3000;
    title_timer = now + 3200;
    fight_sfx = sad_sfx = mini_sfx = music_state::MUSIC_STOP_REWIND;
    Reset_Shop_Specials();
    spin_angle = 6.28f;
    duck_guy = 4;
    script_start_x = Scene_Sprite(4).x;
    Move_Sprite(4, -Scene_Sprite(4).width, 0);
    script_start_x1 = Scene_Sprite(19).x;
    Move_Sprite(19, Scene_Sprite(19).width, 0);
    for (int i : {0, 1, 3, 14, 18, 20, 21, 26}) Scene_Sprite(i).alpha = 0;
    cc = 0;
    title_sequence = 1;
}

void Menu_Steps(int f_rate, int now) {
    if (title_sequence == 0) Menu_Set_Up(now);
    if (title_sequence == 1) {  // the figure walks in, the sergeant steps aside
        if (Scene_Sprite(4).x < script_start_x) {
            Move_Sprite(4, f_rate * 0.0003f, 0);
            Move_Sprite(19, -f_rate * 0.0003f, 0);
        } else {
            Place_Sprite_X(4, script_start_x);
            Place_Sprite_X(19, script_start_x1);
        }
        if (now > title_timer) {
            Show(4, 1, ANIM_ONCE, false);
            title_timer = now + 800;
            title_sequence = 2;
        }
    }
    if (title_sequence == 2 && now > title_timer) {
        Show(4, 2, ANIM_ONCE, false);
        title_timer = now + 750;
        title_sequence = 3;
    }
    if (title_sequence == 3 && now > title_timer) {
        Show(4, 3, ANIM_LOOP, false);
        title_timer = now + 250;
        title_sequence = 4;
    }
    if (title_sequence == 4 && now > title_timer) {  // the buttons appear
        if (Valid_Sprite(logo_sprite)) Show(logo_sprite, 2, ANIM_LOOP, false);
        for (int i : {18, 0, 1, 3, 14, 26}) Scene_Sprite(i).alpha = 1;
        cash_up_sfx = true;
        title_timer = now + 500;
        title_sequence = 5;
    }
    if (title_sequence == 5 && now > title_timer) {
        end_sfx = music_state::MUSIC_RESTART;
        current_song = music_track::TITLE;
        title_sequence = 6;
    }
    Menu_Figure(4, 6, now);
}

void Menu_Leaf(int f_rate) {
    object& leaf = Scene_Sprite(20);
    leaf.mouseover = false;
    if (leaf.y > Scene_Sprite(19).y - Scene_Sprite(19).width) {
        spin_angle += f_rate * 0.01f;
        if (spin_angle >= 6.28f) spin_angle = 0;
        int row = leaf.x > 0.628f ? 2 : leaf.x > 0.508f ? 1 : 0;
        Show(20, row, ANIM_ONCE, false);
        leaf.alpha = 1;
        Move_Sprite(20, std::cos(spin_angle - 3.14f) * f_rate * 0.0018f, -f_rate * 0.00045f);
    } else {
        leaf.alpha = 0;
    }
}

void Menu_Bullet_Holes(int now) {
    // The loader keeps at most BULLETHOLE_MAX holes; the walk never reads past them.
    int holes = bullet_hole_count < BULLETHOLE_MAX ? bullet_hole_count : BULLETHOLE_MAX;
    if (cc < 0 || cc >= holes || now <= bullet_timer) return;
    int h = bullethole[cc];
    if (Valid_Sprite(h)) {
        object& o = sprite[h];
        o.mouseover = false;
        Show(h, 1, ANIM_ONCE, false);
        ric2_sfx = true;
        sniper_sfx = true;
        New_FX(o.x, o.y, o.w, o.z, 35, ANIM_LOOP, o.width, o.height, o.width, o.height, 0, fx_type::FX_EFFECT, 1, 0,
               0, fx_state::FX_STATE_FLOAT, h, 2, 0, 0);
    }
    bullet_timer = now + 125;
    ++cc;
    if (cc >= holes) Show(19, 1, ANIM_LOOP, false);
}

}  // namespace

void Main_Menu_Block(int f_rate) {
    const int now = TimerNow();
    player_kill_count = 0;
    in_stats = false;
    current_main = 0;
    for (int i : {27, 28, 29}) Move_Sprite(i, f_rate * 0.00075f, 0);
    Menu_Camera_Glide(f_rate);
    Menu_Extras(now);
    Menu_Steps(f_rate, now);
    if (title_sequence >= 4) Menu_Leaf(f_rate);
    Menu_Bullet_Holes(now);
}

// ---- File select 0/2 ------------------------------------------------------------------
// 21 the lamp switch (grab_switch: 0 on, 1 off) and 15 its lamp; 17..20 the
// pictures that come and go; 1 and 14 animate while the lamp is on.
void File_Select_Block(int) {
    const int now = TimerNow();
    Text_Slot(0, -0.16f, 0.37f);
    font& names = counter[0];
    names.word[0] = '\0';
    for (int k = 0; k < 6; ++k) {
        size_t used = std::strlen(names.word);
        std::snprintf(names.word + used, sizeof names.word - used, "%.15s^", file_names[k]);
    }

    bool over_lamp = Mouse_Over(21);
    Cursor_Hint(over_lamp);
    if (over_lamp && mouseleft) {
        mouseleft = false;
        lightswitch_sfx = true;
        object& lamp = Scene_Sprite(21);
        if (!lamp.grab_switch) {  // off: the screen dims and the pictures stop
            lamp.grab_switch = true;
            Show(21, 1, ANIM_LOOP, false);
            Show(15, 1, ANIM_LOOP, false);
            fade = 0.5f;
            for (int i = 17; i <= 20; ++i) Scene_Sprite(i).mouseover = true;
            Scene_Sprite(1).anim_state = anim_mode::ANIM_STOP;
            Scene_Sprite(14).anim_state = anim_mode::ANIM_STOP;
            title_sequence = 6;
        } else {
            lamp.grab_switch = false;
            Show(21, 0, ANIM_LOOP, false);
            Show(15, 0, ANIM_LOOP, false);
            fade = 1;
            title_sequence = 0;
        }
    }

    if (title_sequence == 0) {
        title_timer = now + 6000;
        title_sequence = 1;
    }
    for (int step = 1; step <= 3; ++step) {
        if (title_sequence == step && now > title_timer) {
            Scene_Sprite(16 + step).mouseover = false;
            title_timer = now + 500;
            title_sequence = step + 1;
        }
    }
    if (title_sequence == 4 && now > title_timer) {
        Scene_Sprite(20).mouseover = false;
        Show(20, Game_Rand() % 8, ANIM_ONCE, true);
        title_timer = now + 5000;
        title_sequence = 5;
    }
    if (title_sequence == 5 && now > title_timer) {
        for (int i = 17; i <= 20; ++i) Scene_Sprite(i).mouseover = true;
        title_sequence = 0;
    }
}

// ---- New-game choices 0/5 -------------------------------------------------------------
// 24 mouse only (scheme 0), 25 mouse and keyboard (scheme 2); 26..28 easy,
// normal, hard, on one sheet of two rows each.
void New_Game_Block(int) {
    if (title_sequence == 0) {
        controls_selected = 2;
        current_difficulty = 1;
        title_sequence = 1;
    }
    CONTROL_SCHEME = controls_selected;
    if (controls_selected == 0) {
        Show(24, 2, ANIM_LOOP, false);
        Show(25, 0, ANIM_LOOP, false);
    } else if (controls_selected == 2) {
        Show(25, 2, ANIM_LOOP, false);
        Show(24, 0, ANIM_LOOP, false);
    }
    Show(26, current_difficulty == 0 ? 1 : 0, ANIM_LOOP, false);
    Show(27, current_difficulty == 1 ? 3 : 2, ANIM_LOOP, false);
    Show(28, current_difficulty == 2 ? 5 : 4, ANIM_LOOP, false);

    struct choice {
        int sprite;
        int* target;
        int value;
    };
    const choice choices[] = {{24, &controls_selected, 0},
                              {25, &controls_selected, 2},
                              {26, &current_difficulty, 0},
                              {27, &current_difficulty, 1},
                              {28, &current_difficulty, 2}};
    for (const choice& c : choices) {
        if (!mouseleft) break;
        if (Scene_Sprite(c.sprite).alpha != 1.0f || !Mouse_Over(c.sprite)) continue;
        if (c.sprite == 28 && !HAS_HARD_MODE) continue;
        *c.target = c.value;
        mouseleft = false;
        stamp_sfx = true;
    }
}

// ---- Video options 0/6 ----------------------------------------------------------------
namespace {

struct video_button {
    int sprite;
    const char* caption;
    int lines;
    bool* latch;
};

// The option each button stands for, and whether it is the one chosen.
bool Video_Chosen(int sprite) {
    switch (sprite) {
        case 13: return sc_bits == 16;
        case 20: return sc_bits == 32;
        case 25: return screen_mode == 0;
        case 26: return screen_mode == 2;
        case 34: return screen_mode == 1;
        case 21: return !fullscreen;
        case 22: return fullscreen;
        case 30: return sc_blur;
        case 29: return !sc_blur;
        default: return false;
    }
}

void Video_Choose(int sprite) {
    switch (sprite) {
        case 13: sc_bits = 16; break;
        case 20: sc_bits = 32; break;
        case 25: new_sc_width = 1024, new_sc_height = 768, screen_mode = 0; break;
        case 26: new_sc_width = 1280, new_sc_height = 800, screen_mode = 2; break;
        case 34: new_sc_width = 1280, new_sc_height = 768, screen_mode = 1; break;
        case 21: fullscreen = false; break;
        case 22: fullscreen = true; break;
        case 30: sc_blur = true; break;
        case 29: sc_blur = false; break;
        default: break;
    }
}

}  // namespace

void Video_Options_Block(int) {
    if (title_sequence == 0) {
        new_sc_width = sc_width;
        new_sc_height = sc_height;
        if (sc_width == 1024 && sc_height == 768) screen_mode = 0;
        else if (sc_width == 1280 && sc_height == 768) screen_mode = 1;
        else if (sc_width == 1280 && sc_height == 800) screen_mode = 2;
        Set_Screen_Ratio();
        title_sequence = 1;
    }
    if (title_sequence != 1) return;
    on_some_text = false;
    const video_button buttons[] = {
        {13, "16-bit^depth", 1, &button_snd},   {20, "32-bit^depth", 1, &button1_snd},
        {25, "1024x768", 0, &button2_snd},      {26, "1280x800", 0, &button3_snd},
        {34, "1280x768", 0, &button4_snd},      {21, "Windowed^Mode", 1, &button5_snd},
        {22, "Full^Screen", 1, &button6_snd},   {30, "Blur^on", 1, &button7_snd},
        {29, "Blur^off", 1, &button8_snd},
    };
    for (const video_button& b : buttons) {
        int base = Scene_Sprite(b.sprite).base_anim;
        Show(b.sprite, base + (Video_Chosen(b.sprite) ? 1 : 0), ANIM_LOOP, false);
    }
    for (const video_button& b : buttons) {
        if (!Mouse_Over(b.sprite)) {
            *b.latch = false;
            continue;
        }
        std::snprintf(counter[5].word, sizeof counter[5].word, "%s", b.caption);
        counter[5].length = b.lines;
        msg_left = true;
        on_some_text = true;
        if (!*b.latch) {
            radio_sfx = true;
            *b.latch = true;
        }
        // The click is left for the front end; holding the button changes nothing more.
        if (mouseleft && !Video_Chosen(b.sprite)) {
            Video_Choose(b.sprite);
            pick_up_sfx = true;
            changed_video = true;
            create_option = true;
        }
    }
}

// ---- Transition 0/4 -------------------------------------------------------------------
void Transition_Block(int f_rate) {
    const int now = TimerNow();
    if (title_sequence == 0) {
        stop_waves_sfx = 1;
        stop_seagull_sfx = 1;
        duck_guy = 2;
        title_timer = now + 1500;
        title_sequence = 1;
    }
    if (title_sequence == 1 && now > title_timer) {
        tank1_sfx = true;
        title_timer = now + 2500;
        title_sequence = 2;
    } else if (title_sequence == 2 && now > title_timer) {
        title_timer = now + 3000;
        drown_sfx = true;
        stolen_sfx = true;
        for (int i : {2, 6, 7}) Show(i, 1, ANIM_LOOP, true);
        title_sequence = 3;
    } else if (title_sequence == 3 && now > title_timer) {
        title_sequence = 4;
    }
    if (title_sequence == 4) {
        Request_Scene(1, 57);
        title_sequence = 5;
    }
    if (title_sequence == 2 || title_sequence == 3)
        for (int i : {4, 5}) Move_Sprite(i, f_rate * 0.0014f, 0);
}

// ---- Timed screens 0/9, 0/11, 0/12 -----------------------------------------------------
namespace {

// Waits hold_ms from the first tick (moving sprite 2 right while it waits
// when drift is set); true on the tick the wait ends, once per visit.
bool Timed_Wait(int f_rate, int hold_ms, bool drift) {
    const int now = TimerNow();
    if (title_sequence == 0) {
        title_timer = now + hold_ms;
        title_sequence = 1;
        return false;
    }
    if (title_sequence != 1) return false;
    if (drift) Move_Sprite(2, f_rate * 0.00045f, 0);
    if (now <= title_timer) return false;
    title_sequence = 2;
    return true;
}

}  // namespace

void Timed_Screen_9(int f_rate) {
    if (!Timed_Wait(f_rate, 6000, false)) return;
    Request_Scene(0, 0);
    title_sequence = 101;
}

void Timed_Screen_11(int f_rate) {
    if (Timed_Wait(f_rate, 12000, true)) Request_Scene(0, 0);
}

void Timed_Screen_12(int f_rate) {
    if (!Timed_Wait(f_rate, 12000, true)) return;
    Request_Scene(2, 5);
    // Act 4 starts from scratch.
    current_act = 4;
    current_main = 1;
    std::memset(main_mission, 0, sizeof main_mission);
    std::memset(global_objective, 0, sizeof global_objective);
    std::memset(global_side_objective, 0, sizeof global_side_objective);
}

// ---- Scrolling screens 0/19, 0/20 ------------------------------------------------------
void Scroll_Screen_19(int f_rate) {
    if (title_sequence == 0) {
        title_sequence = 1;
        return;
    }
    Move_Sprite(4, f_rate * 0.001f, 0);
    Move_Sprite(3, f_rate * 0.0008f, 0);
}

void Scroll_Screen_20(int f_rate) {
    if (title_sequence == 0) {
        title_sequence = 1;
        return;
    }
    Move_Sprite(2, -f_rate * 0.001f, 0);
    Move_Sprite(3, -f_rate * 0.0008f, 0);
}
