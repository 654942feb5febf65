// The act re-entry scenes a continued game opens with (the alarm of acts 1
// and 4, the scenes of acts 2 and 3, the night before the campaign, act 2's
// opening) and the return-to-camp scene 1/143.
#include <initializer_list>

#include "world/state_game.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "scripts/story_local.h"
#include "world/state_sound.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;

namespace {

constexpr int BUTTON = 2;
constexpr const char* START_FIGHT = "Start^the_fight!";

// The re-entry scenes' button: to the destination, the click consumed.
bool Fight_Button(const story_dest& to) {
    Clear_Caption();
    // Story_Button returns false when sprite 2 is not fully opaque or is not under the mouse, so
    // only a left press while hovering reaches the jump.
    if (!Story_Button(BUTTON, START_FIGHT, false, button_snd) || !mouseleft) return false;
    click_sfx = true;
    // Clearing mouseleft keeps the same press from being read again after the jump is requested.
    mouseleft = false;
    // Frame 0 puts the button back from the hover frame Story_Button showed.
    Show(BUTTON, 0, ANIM_LOOP, false);
    Story_Go(to);
    // Step 100 lies past every == step test of the callers, so none of them requests a second
    // scene change.
    title_sequence = 100;
    return true;
}

// The alarm: the hero sleeps, the siren, sprite 6 rises into view, falls
// and sinks out of it again.
void Alarm(int f_rate, const story_dest& to) {
    // One timer reading per tick, so every deadline set in this tick counts from the same moment.
    const int now = TimerNow();
    if (Fight_Button(to)) {
        // The button jumps out mid-scene, so the siren is stopped here as well as in step 3.
        stop_siren = true;
        return;
    }
    object& guard = Scene_Sprite(6);
    if (title_sequence == 0) {
        // script_start_x holds sprite 6's resting y for the whole scene.
        script_start_x = guard.y;
        // Shifted by its own height at the start; step 2 brings it back to the resting y.
        Move_Sprite(6, 0, -guard.height);
        snore_sfx = true;
        Story_Next(now, 2000);
        return;
    }
    if (title_sequence == 1 && Story_Due(now)) {
        Show(5, 1, ANIM_LOOP, false);
        siren_sfx = true;
        // Assigned directly with no deadline: step 2 ends on position, not time.
        title_sequence = 2;
    }
    if (title_sequence == 2) {
        if (guard.y < script_start_x) Move_Sprite(6, 0, Rate(f_rate, 0.0002f));
        // Tested again rather than with else, so the tick that reaches the resting y also snaps
        // any overshoot and advances. Example: rest 100, y 99.8, step 0.5 gives 100.3, placed back
        // at 100.
        if (!(guard.y < script_start_x)) {
            Place_Sprite_Y(6, script_start_x);
            title_sequence = 3;
        }
    }
    // Step 3 runs for a single tick; Story_Next moves on to 4 with a 2000 ms wait.
    if (title_sequence == 3) {
        Show(5, 2, ANIM_LOOP, false);
        Show(6, 1, ANIM_ONCE, false);
        death_sfx = true;
        destroy_sfx = true;
        stop_siren = true;
        Story_Next(now, 2000);
    } else if (title_sequence == 4 && Story_Due(now)) {
        // Moves back until y is a full height past the resting y, mirroring the shift of step 0.
        if (guard.y > script_start_x - guard.height) Move_Sprite(6, 0, -Rate(f_rate, 0.0002f));
        else title_sequence = 5;
    }
    // Reached in the same tick step 4 finishes; the increment makes Story_Go run once.
    if (title_sequence == 5) {
        Story_Go(to);
        ++title_sequence;
    }
}

// True only for episode 2 scene 5 and the listed episode 3 scenes; any other episode gives false.
bool Came_From_Far(int ep, int sc) {
    if (ep == 2) return sc == 5;
    if (ep != 3) return false;
    for (int far : {3, 5, 6, 7, 9, 14, 16, 17, 18, 21, 22, 23})
        if (sc == far) return true;
    return false;
}

}  // namespace

// Episode 2 at the camp scene, spawn 10 when the last level was one of Came_From_Far's, else 1.
// Example: stats 3/14 gives spawn 10, 3/4 gives spawn 1. The result then goes through
// Camp_Override.
story_dest Camp_Return_Destination() {
    story_dest d = {2, 0, Came_From_Far(stats_episode, stats_scene) ? 10 : 1};
    d.scene = Story_Camp().scene;
    Camp_Override(d.episode, d.scene);
    return d;
}

// ---- Return to camp 1/143 -------------------------------------------------------------------
// 2 the skip button's hover area, 0 its picture.
void Camp_Return_143(int) {
    const int now = TimerNow();
    Clear_Caption();
    bool click = false;
    // Sprite 2 is only the hover area; the picture that changes frame is sprite 0.
    if (Scene_Sprite(BUTTON).alpha == 1.0f && Mouse_Over(BUTTON)) {
        Show(0, 1, ANIM_LOOP, false);
        Set_Caption("Skip^scene", 1, false);
        // button_snd latches the hover sound to once per hover; leaving the area re-arms it.
        if (!button_snd) {
            radio_sfx = true;
            button_snd = true;
        }
        // The click is read but mouseleft is not cleared here.
        click = mouseleft;
    } else {
        Show(0, 0, ANIM_LOOP, false);
        button_snd = false;
    }
    if (click) {
        // Both fade values are set to 10 in one chained assignment.
        fade_out = c_fade_out = 10;
        Story_Go(Camp_Return_Destination());
        title_sequence = 100;
        return;
    }
    if (title_sequence == 0) {
        // Step 0 stops the ambient loops and waits 4000 ms; step 1 then leaves on its own.
        stop_woods_sfx = stop_waves_sfx = true;
        stop_wind_sfx = stop_airplane_sfx = true;
        Story_Next(now, 4000);
    } else if (title_sequence == 1 && Story_Due(now)) {
        Story_Go(Camp_Return_Destination());
        // Step 2 matches no branch, so the jump is requested once.
        title_sequence = 2;
    }
}

// ---- Re-entry cut-scenes ----------------------------------------------------------------------
void Alarm_51(int f_rate) { Alarm(f_rate, Story_Camp(0)); }
void Alarm_117(int f_rate) { Alarm(f_rate, {1, 170, STORY_KEEP_SPAWN}); }

// Act 2: sprite 11 rises to its middle, 4 reacts, the door shuts.
void Act2_64(int f_rate) {
    const int now = TimerNow();
    const story_dest to = {2, 3, 0};
    if (Fight_Button(to)) return;
    object& door = Scene_Sprite(11);
    if (title_sequence == 0) {
        // The target is the sprite's y plus half its height. Example: y 40, height 60 gives 70.
        script_start_x = door.y + door.height / 2;
        Story_Next(now, 2000);
        return;
    }
    // Runs every tick from step 2 on, before the step tests, and stops once y reaches the target
    // with no snap, so it may overshoot by one tick's move.
    if (title_sequence >= 2 && door.y < script_start_x) Move_Sprite(11, 0, Rate(f_rate, 0.0004f));
    // Step 1 is only a second 2000 ms wait; the door starts moving when step 2 begins.
    if (title_sequence == 1 && Story_Due(now)) {
        Story_Next(now, 2000);
    } else if (title_sequence == 2 && Story_Due(now)) {
        stolen_sfx = true;
        Show(4, 1, ANIM_ONCE, false);
        Story_Next(now, 2000);
    } else if (title_sequence == 3 && Story_Due(now)) {
        Show(11, 1, ANIM_LOOP, false);
        door_close_sfx = true;
        Story_Next(now, 3000);
    } else if (title_sequence == 4 && Story_Due(now)) {
        Story_Go(to);
        ++title_sequence;
    }
}

// Act 3: the axe (4) falls and rings.
void Act3_82(int) {
    const int now = TimerNow();
    const story_dest to = {2, 10, 0};
    if (Fight_Button(to)) return;
    if (title_sequence == 0) {
        Story_Next(now, 3000);
    } else if (title_sequence == 1 && Story_Due(now)) {
        stolen_sfx = true;
        chop_sfx = true;
        Show(4, 1, ANIM_ONCE, true);
        // 400 ms between the chop and the ring of step 2.
        Story_Next(now, 400);
    } else if (title_sequence == 2 && Story_Due(now)) {
        ping_sfx = true;
        Show(4, 2, ANIM_LOOP, true);
        Story_Next(now, 3000);
    } else if (title_sequence == 3 && Story_Due(now)) {
        Story_Go(to);
        ++title_sequence;
    }
}

// The night before: sprite 4 slides in, the hero snores, and the talk at
// the gate (1/5) follows at 22:15.
void Night_57(int f_rate) {
    const int now = TimerNow();
    // Shared by the skip and the scene's end, so both set the clock to 22:15 before going to 1/5.
    auto to_gate = [] {
        hours = 22;
        minutes = 15;
        daytime = true;
        Story_Go({1, 5, STORY_KEEP_SPAWN});
    };
    if (Skip_Clicked(BUTTON, "Skip^Scene")) {
        to_gate();
        title_sequence = 100;
        return;
    }
    object& p = Scene_Sprite(4);
    if (title_sequence == 0) {
        // script_start_x holds sprite 4's resting x; step 0 pushes it a width away.
        script_start_x = p.x;
        Move_Sprite(4, p.width, 0);
        Story_Next(now, 1500);
        return;
    }
    // Runs every tick from step 1 on, snapping to the resting x once reached or passed.
    if (p.x > script_start_x) Move_Sprite(4, -Rate(f_rate, 0.0006f), 0);
    else Place_Sprite_X(4, script_start_x);
    if (title_sequence == 1 && Story_Due(now)) {
        snore_sfx = true;
        Story_Next(now, 2500);
    } else if (title_sequence == 2 && Story_Due(now)) {
        to_gate();
        ++title_sequence;
    }
}

// Act 2's opening: the fire, sprite 9 rising, 10..16 drifting left; then
// the talk of 1/49.
void Act2_Opening_48(int f_rate) {
    const int now = TimerNow();
    object& p = Scene_Sprite(9);
    if (title_sequence == 0) {
        burn_sfx = true;
        script_start_x = p.y;
        Move_Sprite(9, 0, -p.height);
        Story_Next(now, 6000);
        return;
    }
    // Only step 1 moves anything; after the jump (step 2) the scene stands still.
    if (title_sequence != 1) return;
    // One rate for both the rise of 9 and the drift of sprites 10 to 16.
    const float s = Rate(f_rate, 0.0005f);
    if (p.y < script_start_x) Move_Sprite(9, 0, s);
    else Place_Sprite_Y(9, script_start_x);
    for (int i = 10; i <= 16; ++i) Move_Sprite(i, -s, 0);
    if (Story_Due(now)) {
        Story_Go({1, 49, STORY_KEEP_SPAWN});
        ++title_sequence;
    }
}
