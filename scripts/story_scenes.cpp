// The story scenes between the levels: title cards and cut-scenes that lead
// from one story stage into a level, the comic page, the falling scenes, the
// gun range's entry picture, and the set-up hooks of three talk screens.
// Unless a scene says otherwise its skip button leads where its last step does.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "world/state_camp.h"
#include "world/state_game.h"
#include "scripts/script_calls.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "scripts/level_local.h"
#include "scripts/story_local.h"
#include "world/state_sound.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;

namespace {

constexpr const char* SKIP_SCENE = "Skip^Scene";
constexpr int KEEP = STORY_KEEP_SPAWN;

bool Skipped(int button, const story_dest& to) {
    if (!Skip_Clicked(button, SKIP_SCENE)) return false;
    Story_Go(to);
    title_sequence = 100;
    return true;
}

// A title card: one wait, the skip button leading to the same place. True
// on the first tick (set-up) and false once the scene is over.
bool Title_Card(int ms, int button, const story_dest& to, int now) {
    if (Skipped(button, to)) return false;
    const int steps[] = {ms};
    return Story_Timeline(steps, now, to);
}

void Hide(int i) { Scene_Sprite(i).alpha = 0; }
void Reveal(int i) { Scene_Sprite(i).alpha = 1; }

void Text_Line(int slot, const char* words, float alpha) {
    std::snprintf(counter[slot].word, sizeof counter[slot].word, "%s", words);
    counter[slot].alpha = alpha;
}

// Sprite 1 rises back onto the mark it was dropped from.
void Rising(int f_rate, const story_dest& to) {
    const int now = TimerNow();
    if (Title_Card(12000, 2, to, now)) {
        object& p = Scene_Sprite(1);
        script_start_x = p.y;
        Move_Sprite(1, 0, -p.height / 1.8f);
        return;
    }
    if (title_sequence != 1) return;
    if (Scene_Sprite(1).y < script_start_x) Move_Sprite(1, 0, Rate(f_rate, 0.00015f));
    else Place_Sprite_Y(1, script_start_x);
}

}  // namespace

// The gun range's destination by the way the player came; an unknown way
// leads back to the act's camp instead of leaving the scene for ever. The
// train's gallery ends in Betsy's rescue and the third act: taken on any
// other mission (the trench's gun while the mine shaft is in hand), the way
// goes on to the fortress's card as the trench's gun otherwise does.
story_dest Gun_Range_Destination() {
    switch (gun_entry) {
        case 1: return {1, 8, KEEP};
        case 2: return Train_Mission_In_Hand() ? story_dest{1, 69, KEEP} : story_dest{1, 111, KEEP};
        case 4: return {1, 112, KEEP};
        case 5: return {1, 146, KEEP};
        default: return Story_Camp();
    }
}

// ---- Talk-screen hooks -------------------------------------------------------------------
// Betsy's screens: the night picture, and sprite 13 only while its story holds.
void Talk_Hook_0(int) {
    title_sequence = 1;
    if (daytime) Set_Texture(2, 16);
    if (current_act == 4 || (current_act == 1 && main_mission[5] != mission_state::MISSION_DONE)) Hide(13);
}

void Talk_Hook_20(int) {
    if (!global_objects[2]) Hide(9);
}

// ---- The comic page 1/34 -----------------------------------------------------------------
// 2 the hero, 5 the villain, 3 and 4 the speech bubbles of text lines 0 and 1.
void Comic_34(int f_rate) {
    const int now = TimerNow();
    for (int slot : {0, 1}) {
        counter[slot].x = slot == 0 ? -0.2f : -0.6f;
        counter[slot].y = slot == 0 ? 0.56f : 0.6f;
        counter[slot].width = 0.016f;
        counter[slot].height = 0.048f;
    }
    Scene_Sprite(3).alpha = counter[0].alpha;
    Scene_Sprite(4).alpha = counter[1].alpha;
    Clear_Caption();
    if (Story_Button(8, SKIP_SCENE, false, button_snd) && mouseleft) {
        mouseleft = false;
        if (title_sequence == 4 || title_sequence == 5) {
            Text_Line(1, "", 0);
            title_sequence = 6;
            title_timer = 0;
            return;
        }
    }
    if (title_sequence == 0) {
        Text_Line(0, "", 0);
        Text_Line(1, "", 0);
        Hide(5);
        script_start_x = Scene_Sprite(2).x;
        Move_Sprite(2, -Scene_Sprite(2).width, 0);
        script_start_x1 = Scene_Sprite(5).x;
        Move_Sprite(5, Scene_Sprite(5).width / 2, 0);
        title_sequence = 1;
    }
    if (title_sequence == 1) {
        if (Scene_Sprite(2).x < script_start_x) Move_Sprite(2, Rate(f_rate, 0.001f), 0);
        if (Scene_Sprite(5).x > script_start_x1) Move_Sprite(5, -Rate(f_rate, 0.0008f), 0);
        // Both at (or past) their marks: on them exactly, and on at once.
        if (Scene_Sprite(2).x >= script_start_x && Scene_Sprite(5).x <= script_start_x1) {
            Place_Sprite_X(2, script_start_x);
            Place_Sprite_X(5, script_start_x1);
            title_sequence = 2;
        }
    }
    if (title_sequence == 2) {
        Show(5, 0, ANIM_ONCE, false);
        Reveal(5);
        Story_Next(now, 1100);
    } else if (title_sequence == 3 && Story_Due(now)) {
        Show(5, 1, ANIM_LOOP, true);
        Story_Next(now, 1000);
    } else if (title_sequence == 4 && Story_Due(now)) {
        Text_Line(1, "OH_BUGGER!", 1);
        evil_laugh_sfx = true;
        script_calls.message_fx();
        Show(8, 1, ANIM_LOOP, false);
        Show(4, 2, ANIM_ONCE, false);
        Story_Next(now, 2000);
    } else if (title_sequence == 5 && Story_Due(now)) {
        Text_Line(1, "", 0);
        Show(2, 0, ANIM_ONCE, true);
        Story_Next(now, 1000);
    } else if (title_sequence == 6 && Story_Due(now)) {
        Story_Go({3, 20, 0});
        ++title_sequence;
    }
}

// ---- Falling scenes 1/47 and 1/155 ----------------------------------------------------------
// Sprite 2 is thrown up, turns, and falls back ever faster while it grows.
void Falling_47(int f_rate) {
    const int now = TimerNow();
    const story_dest to = {1, scene == 47 ? 129 : 156, KEEP};
    object& o = Scene_Sprite(2);
    Move_Sprite(2, 0, std::cos(o.angle) * Rate(f_rate, 0.001f));
    o.angle += Rate(f_rate, 0.001f);
    if (o.angle > 3.14f) o.angle = 3.14f;
    Grow_Sprite(2, Rate(f_rate, 0.0003f));
    if (Skip_Clicked(4, SKIP_SCENE)) {
        mouseleft = false;
        Story_Go(to);
        title_sequence = 100;
        return;
    }
    if (now > thud_timer) {
        clank_sfx = true;
        thud_timer = now + 200;
    }
    if (title_sequence == 0) {
        o.angle = 0;
        Story_Next(now, 1000);
    } else if (title_sequence == 1 && Story_Due(now)) {
        fall_sfx = true;
        Story_Next(now, 3500);
    } else if (title_sequence == 2 && Story_Due(now)) {
        Story_Go(to);
        ++title_sequence;
    }
}

// ---- Title cards --------------------------------------------------------------------------
// The beach landing; skipping it the first time, with mission 2 under way,
// shows that mission's page instead.
void Title_Card_55(int) {
    const int now = TimerNow();
    if (Skip_Clicked(3, SKIP_SCENE)) {
        if (global_objects[95] == 0 && main_mission[2] == mission_state::MISSION_ACCEPTED) {
            global_objects[95] = 1;
            Story_Go({1, 121, KEEP});
        } else {
            Story_Go({3, 3, KEEP});
        }
        title_sequence = 100;
        return;
    }
    static const int steps[] = {4000};
    if (Story_Timeline(steps, now, {3, 3, KEEP})) {
        waves_sfx = true;
        seagull2_sfx = true;
    }
}

void Bird_Card_56(int f_rate) {
    const int now = TimerNow();
    if (Title_Card(6000, 2, Story_Camp(), now)) {
        stop_woods_sfx = true;
        stop_waves_sfx = true;
        Scene_Sprite(9).alpha = daytime ? 1.0f : 0.0f;
        pigeon_direction = false;
        return;
    }
    if (title_sequence == 1) Walk_To_And_Fro(9, 1, f_rate);
}

void Title_Card_59(int) {
    if (Title_Card(6000, 2, {3, 1, KEEP}, TimerNow())) Scene_Sprite(9).alpha = daytime ? 1.0f : 0.0f;
}

void Rising_62(int f_rate) { Rising(f_rate, Story_Camp(27)); }
void Rising_63(int f_rate) { Rising(f_rate, {1, 61, KEEP}); }

void Title_Card_67(int) { Title_Card(6000, 2, Story_Camp(1), TimerNow()); }

// Into the train's gallery only while the train is in hand (see the gun range).
void Title_Card_75(int) {
    const bool train = main_mission[11] == mission_state::MISSION_ACCEPTED && Train_Mission_In_Hand();
    const story_dest to = train ? story_dest{1, 69, KEEP} : story_dest{2, 8, 4};
    Title_Card(6000, 2, to, TimerNow());
}

void Title_Card_80(int) { Title_Card(6000, 2, {1, 81, KEEP}, TimerNow()); }

void Title_Card_84(int f_rate) {
    Title_Card(6000, 3, {2, 4, 0}, TimerNow());
    if (title_sequence == 1) Move_Sprite(8, Rate(f_rate, 0.000015f), Rate(f_rate, 0.000004f));
}

void Title_Card_85(int) { Title_Card(6000, 2, {2, 4, KEEP}, TimerNow()); }

void Title_Card_87(int) {
    if (Title_Card(6000, 3, {2, 9, 0}, TimerNow())) stop_woods_sfx = true;
}

void Title_Card_88(int) { Title_Card(6000, 2, {2, 4, 1}, TimerNow()); }
void Title_Card_89(int) { Title_Card(6000, 2, {2, 2, 40}, TimerNow()); }
void Title_Card_111(int) { Title_Card(6000, 4, {2, 8, 4}, TimerNow()); }

// ---- The sniper 1/66 ----------------------------------------------------------------------
// 4 the hero rising into view, 9 the sniper's shot victim falling, 10 the buddy.
void Sniper_66(int f_rate) {
    const int now = TimerNow();
    const story_dest to = {2, 13, 0};
    if (Skipped(2, to)) return;
    const int step = title_sequence;
    if (step == 0) {
        stop_woods_sfx = true;
        stop_battlefield_sfx = 0;
        battlefield_sfx = true;
        if (has_buddy == 2) Scene_Sprite(10).alpha = ply_buddy_dead ? 0.0f : 1.0f;
        script_start_x = Scene_Sprite(4).y;
        script_start_x1 = Scene_Sprite(9).x;
        Hide(9);
        spin_angle = 6.28f;
        Move_Sprite(4, 0, -Scene_Sprite(4).box_height / 3);
        Story_Next(now, 3000);
        return;
    }
    if (Scene_Sprite(4).y < script_start_x) Move_Sprite(4, 0, Rate(f_rate, 0.0003f));
    else Place_Sprite_Y(4, script_start_x);
    if (step == 3) {
        const float x = Scene_Sprite(9).x;
        Show(9, 0, ANIM_ONCE, false);
        if (x > script_start_x1) Show(9, 1, ANIM_ONCE, false);
        if (x > script_start_x1 + 0.1f) Show(9, 2, ANIM_ONCE, false);
        spin_angle += Rate(f_rate, 0.01f);
        if (spin_angle >= 6.28f) spin_angle = 0;
        Move_Sprite(9, std::cos(spin_angle - 3.14f) * Rate(f_rate, 0.0018f), -Rate(f_rate, 0.00045f));
    }
    if (step == 1 && Story_Due(now)) {
        sniper_sfx = true;
        Story_Next(now, 1000);
    } else if (step == 2 && Story_Due(now)) {
        ric2_sfx = true;
        stolen_sfx = true;
        Reveal(9);
        Show(4, 1, ANIM_LOOP, true);
        Show(10, 1, ANIM_LOOP, false);
        Story_Next(now, 3000);
    } else if (step == 3 && Story_Due(now)) {
        Story_Go(to);
        ++title_sequence;
    }
}

// ---- The flickering light 1/79 ------------------------------------------------------------
// 4 the room's light, 5 the lamp: dark, bright, dark, bright, dark.
void Flicker_79(int) {
    const int now = TimerNow();
    const int step = title_sequence;
    if (step != 0 && !Story_Due(now)) return;
    if (step == 5) {
        global_objects[88] = 1;
        Story_Go({1, 80, KEEP});
        ++title_sequence;
        return;
    }
    if (step > 5) return;
    const bool dark = step % 2 == 0;
    Scene_Sprite(4).light = dark ? 0.0f : 0.8f;
    Scene_Sprite(5).light = dark ? 0.2f : 1.0f;
    Show(5, dark ? 1 : 0, ANIM_LOOP, false);
    Story_Next(now, dark ? 2000 : 500);
}

// ---- The parachute drop 1/90 ----------------------------------------------------------------
// 1 the aeroplane with 5 and 6 beside it; 7..10 the jumpers, one a second.
void Parachute_90(int f_rate) {
    const int now = TimerNow();
    if (Title_Card(5000, 3, {1, 169, KEEP}, now)) {
        wind_sfx = true;
        airplane_sfx = true;
        start_timer = now + 1000;
        start_sequence = 1;
        script_start_x = Scene_Sprite(1).x;
        for (int i = 7; i <= 10; ++i) Hide(i);
        const float back = -Scene_Sprite(1).width / 1.5f;
        for (int i : {1, 5, 6}) Move_Sprite(i, back, 0);
        return;
    }
    if (start_sequence >= 1 && start_sequence <= 4 && now > start_timer) {
        const int jumper = 6 + start_sequence;
        Reveal(jumper);
        Show(jumper, 1, ANIM_ONCE, false);
        ready_sfx = true;
        start_timer = now + 1000;
        ++start_sequence;
    }
    if (title_sequence == 1 && Scene_Sprite(1).x < script_start_x)
        for (int i : {5, 1, 6}) Move_Sprite(i, Rate(f_rate, 0.00025f), 0);
}

// ---- The gun range's entry 1/110 ------------------------------------------------------------
void Gun_Range_110(int f_rate) {
    const int now = TimerNow();
    const story_dest to = Gun_Range_Destination();
    const bool skip = Skip_Clicked(2, SKIP_SCENE);
    if (!skip && title_sequence == 0) {
        stop_wind_sfx = true;
        Story_Next(now, 5000);
        return;
    }
    if (!skip && title_sequence == 1) {
        Move_Sprite(3, Rate(f_rate, 0.0006f), 0);
        Move_Sprite(4, Rate(f_rate, 0.0006f), 0);
    }
    if (skip || (title_sequence == 1 && Story_Due(now))) {
        if (gun_entry == 4) pigeon_round = targets_shot = 0;
        gun_entry = 0;
        Story_Go(to);
        title_sequence = 2;
    }
}

// ---- Cut-scenes 1/165, 1/166, 1/169 -----------------------------------------------------------
void Cut_Scene_165(int f_rate) {
    const int now = TimerNow();
    if (Title_Card(5000, 2, {1, 166, KEEP}, now)) {
        Hide(5);
        start_sequence = 1;
        start_timer = now + 2000;
        return;
    }
    if (start_sequence == 1 && now > start_timer) {
        Reveal(5);
        Show(3, 1, ANIM_ONCE, false);
        death_sfx = true;
        evil_laugh_sfx = true;
        start_timer = now + 100;
        start_sequence = 2;
    } else if (start_sequence == 2 && now > start_timer) {
        Show(3, 0, ANIM_LOOP, false);
        Hide(5);
        start_sequence = 3;
    }
    if (title_sequence == 1)
        for (int i : {3, 4, 5}) Move_Sprite(i, -Rate(f_rate, 0.0006f), 0);
}

void Cut_Scene_166(int f_rate) {
    const int now = TimerNow();
    if (Title_Card(6000, 2, {1, 93, KEEP}, now)) {
        object& rising = Scene_Sprite(4);
        start_stamp_Y = rising.y;
        Move_Sprite(4, 0, -rising.height);
        start_stamp_X = Scene_Sprite(3).x - Scene_Sprite(3).width / 2;
        Hide(5);
        start_sequence = 1;
        return;
    }
    if (start_sequence == 1) {
        if (Scene_Sprite(3).x > start_stamp_X) Move_Sprite(3, -Rate(f_rate, 0.0002f), 0);
        if (Scene_Sprite(4).y < start_stamp_Y) Move_Sprite(4, 0, Rate(f_rate, 0.0004f));
        else start_sequence = 2;
    }
    if (start_sequence == 2) {
        Show(4, 1, ANIM_LOOP, false);
        Reveal(5);
        ric2_sfx = true;
        boss_ohh_sfx = true;
        start_timer = now + 500;
        start_sequence = 3;
    } else if (start_sequence == 3 && now > start_timer) {
        Hide(5);
        start_sequence = 4;
    }
}

// 4 the aeroplane flying in, 5 what it drops.
void Aeroplane_169(int f_rate) {
    const int now = TimerNow();
    const story_dest to = {2, 14, 0};
    if (Skipped(2, to)) return;
    if (title_sequence == 0) {
        start_stamp_X = Scene_Sprite(4).x;
        wind_sfx = true;
        airplane_sfx = true;
        Hide(5);
        Move_Sprite(4, -3 * Scene_Sprite(4).width, 0);
        title_sequence = 1;
    }
    if (title_sequence == 1) {
        Move_Sprite(4, Rate(f_rate, 0.0004f), 0);
        if (Scene_Sprite(4).x >= start_stamp_X) {
            Place_Sprite_X(4, start_stamp_X);
            Show(4, 1, ANIM_LOOP, false);
            Story_Next(now, 3000);
        }
    } else if (title_sequence == 2) {
        Reveal(5);
        Move_Sprite(5, 0, -Rate(f_rate, 0.0002f));
        Move_Sprite(4, Rate(f_rate, 0.0003f), -Rate(f_rate, 0.0001f));
        if (Story_Due(now)) {
            Story_Go(to);
            ++title_sequence;
        }
    }
}
