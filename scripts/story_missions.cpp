// The mission-complete scenes: a picture that changes once with a sound,
// then the story moves on (missions done, the act, a flag, the next line)
// and play goes back to where the mission ended or on to a fixed level.
// Each lasts 8 s from its set-up and cannot be skipped.
#include <initializer_list>

#include "world/state_game.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/story_local.h"
#include "world/state_sound.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;

namespace {

constexpr int PICTURE = 6;
constexpr int STEP_MS = 4000;
constexpr story_dest BACK = {-1, -1, STORY_KEEP_SPAWN};

struct complete_spec {
    bool bicycle = true;  // the set-up ends the bicycle offer
    bool picture = true;  // step 1 loops the picture's row 1
    story_dest to = BACK;
    void (*setup)(int now) = nullptr;
    void (*step1)(int now) = nullptr;
    void (*every)(int f_rate, int now) = nullptr;  // each tick after the set-up
    void (*effects)() = nullptr;
};

void Complete(int f_rate, const complete_spec& c) {
    const int now = TimerNow();
    if (title_sequence == 0) {
        if (c.bicycle) activate_bicycle = false;
        if (c.setup) c.setup(now);
        Story_Next(now, STEP_MS);
        return;
    }
    if (title_sequence == 1 && Story_Due(now)) {
        if (c.step1) c.step1(now);
        if (c.picture) Show(PICTURE, 1, ANIM_LOOP, true);
        Story_Next(now, STEP_MS);
    } else if (title_sequence == 2 && Story_Due(now)) {
        if (c.effects) c.effects();
        if (c.to.episode == BACK.episode) Story_Go_Back();
        else Story_Go(c.to);
        ++title_sequence;
        return;
    }
    if (c.every && title_sequence <= 2) c.every(f_rate, now);
}

void Reveal(int i) { Scene_Sprite(i).alpha = 1; }
void Hide(int i) { Scene_Sprite(i).alpha = 0; }

// Sprite i walks toward the stop at rate (sign: direction) and halts on it.
void Walk_To(int i, float stop, float rate) {
    const float x = Scene_Sprite(i).x;
    if (rate < 0 ? x + rate <= stop : x + rate >= stop) Place_Sprite_X(i, stop);
    else Move_Sprite(i, rate, 0);
}

}  // namespace

void Complete_125(int f_rate) {
    complete_spec c;
    c.setup = [](int) { show_dummies = false; };
    c.step1 = [](int) { door_close_sfx = true; };
    c.effects = [] {
        if (current_main != 1) return;
        new_mission = 29;
        mission_training_is_done = true;
        success_condition = 0;
    };
    Complete(f_rate, c);
}

// A bird (10) flies off past sprite 3; one gull cry 3.5 s in.
void Complete_126(int f_rate) {
    complete_spec c;
    c.setup = [](int now) {
        stop_waves_sfx = true;
        stamp_timer = now + 3500;
        pigeon_direction = false;
    };
    c.step1 = [](int) { drown_sfx = true; };
    c.every = [](int rate, int now) {
        if (stamp_timer != 0 && now > stamp_timer) {
            seagull_sfx = true;
            stamp_timer = 0;
        }
        if (pigeon_direction) return;
        Move_Sprite(10, Rate(rate, 0.001f), 0);
        const object& post = Scene_Sprite(3);
        if (Scene_Sprite(10).x > post.x + post.width + Scene_Sprite(10).width) pigeon_direction = true;
    };
    c.effects = [] {
        if (current_main == 2) new_mission = 30;
    };
    Complete(f_rate, c);
}

// Eight soldiers gather about the picture (6), each halting at its place.
void Complete_127(int f_rate) {
    complete_spec c;
    c.setup = [](int) {
        main_mission[3] = mission_state::MISSION_DONE;
        Reveal(7);
    };
    c.step1 = [](int) { stolen_sfx = true; };
    c.every = [](int rate, int) {
        const object& p = Scene_Sprite(PICTURE);
        const float right = p.x + p.width;
        const struct {
            int i;
            float rate, stop;
        } walkers[] = {{7, -0.0004f, right},        {8, -0.0003f, right + 0.3f},  {9, -0.0001f, right + 0.2f},
                       {14, -0.0003f, right + 0.4f}, {10, 0.0004f, p.x - 0.1f},   {11, 0.0003f, p.x - 0.2f},
                       {12, 0.0001f, p.x - 0.4f},    {13, 0.0003f, p.x - 0.6f}};
        for (const auto& w : walkers) Walk_To(w.i, w.stop, Rate(rate, w.rate));
    };
    Complete(f_rate, c);
}

void Complete_128(int f_rate) {
    complete_spec c;
    c.picture = false;
    c.to = {3, 3, 33};
    c.step1 = [](int) {
        fall_sfx = true;
        Show(PICTURE, 1, ANIM_ONCE, true);
    };
    Complete(f_rate, c);
}

// Sprites 9..15 sink.
void Complete_129(int f_rate) {
    complete_spec c;
    c.to = {3, 3, 18};
    c.step1 = [](int) { tada_sfx = smash1_sfx = true; };
    c.every = [](int rate, int) {
        for (int i = 9; i <= 15; ++i) Move_Sprite(i, 0, -Rate(rate, 0.0004f));
    };
    Complete(f_rate, c);
}

void Complete_130(int f_rate) {
    complete_spec c;
    c.to = {3, 3, 34};
    c.every = [](int rate, int) {
        if (title_sequence != 2) return;
        Move_Sprite(8, Rate(rate, 0.0006f), 0);
        Move_Sprite(9, -Rate(rate, 0.0003f), 0);
    };
    c.effects = [] {
        current_act = 2;
        main_mission[7] = mission_state::MISSION_DONE;
        new_mission = 15;
    };
    Complete(f_rate, c);
}

void Complete_131(int f_rate) {
    complete_spec c;
    c.picture = false;
    c.to = {2, 2, 41};
    c.effects = [] {
        if (main_mission[8] == mission_state::MISSION_ACCEPTED) main_mission[8] = mission_state::MISSION_DONE;
    };
    Complete(f_rate, c);
}

void Complete_132(int f_rate) {
    complete_spec c;
    c.step1 = [](int) { zip_sfx = piss_sfx = true; };
    Complete(f_rate, c);
}

// The act turns; a white flash, sprite 15 changes with the picture.
void Complete_133(int f_rate) {
    complete_spec c;
    c.to = {2, 13, 23};
    c.setup = [](int) { current_act = 3; };
    c.step1 = [](int now) {
        lightswitch_sfx = stolen_sfx = true;
        White_Flash();
        red_timer = now + 100;
        Show(15, 1, ANIM_LOOP, true);
    };
    c.effects = [] { new_mission = 36; };
    Complete(f_rate, c);
}

void Complete_134(int f_rate) {
    complete_spec c;
    c.bicycle = false;
    c.to = {2, 13, 16};
    c.step1 = [](int) { smash1_sfx = true; };
    c.effects = [] {
        new_mission = 30;
        main_mission[11] = mission_state::MISSION_DONE;
    };
    Complete(f_rate, c);
}

// The picture slides in by its box; then crows, one a second, as 7 and 8 part.
void Complete_135(int f_rate) {
    complete_spec c;
    c.to = {3, 12, 10};
    c.setup = [](int) {
        object& p = Scene_Sprite(PICTURE);
        script_start_x = p.w;
        Move_Sprite(PICTURE, p.box_width, 0);
        pigeon_direction = false;
    };
    c.step1 = [](int) { stamp_timer = 0; };
    c.every = [](int rate, int now) {
        if (title_sequence == 1 && !pigeon_direction) {
            Move_Sprite(PICTURE, -Rate(rate, 0.0003f), 0);
            if (Scene_Sprite(PICTURE).w <= script_start_x) pigeon_direction = true;
        }
        if (title_sequence != 2) return;
        if (now > stamp_timer) {
            crow1_sfx = true;
            stamp_timer = now + 1000;
        }
        Move_Sprite(8, -Rate(rate, 0.0006f), 0);
        Move_Sprite(7, Rate(rate, 0.0006f), 0);
    };
    c.effects = [] { new_mission = 24; };
    Complete(f_rate, c);
}

void Complete_136(int f_rate) {
    complete_spec c;
    c.setup = [](int) { whistle_sfx = true; };
    c.step1 = [](int) { tada_sfx = smash1_sfx = true; };
    c.effects = [] { new_mission = 30; };
    Complete(f_rate, c);
}

void Complete_149(int f_rate) {
    complete_spec c;
    c.to = {3, 16, 3};
    c.step1 = [](int) { door_close_sfx = stolen_sfx = true; };
    Complete(f_rate, c);
}

// The fire: sprites 2, 9 and 10 appear with it.
void Complete_150(int f_rate) {
    complete_spec c;
    c.bicycle = false;
    c.setup = [](int) {
        for (int i : {2, 9, 10}) Hide(i);
    };
    c.step1 = [](int) {
        stolen_sfx = true;
        burn_sfx = true;
        for (int i : {2, 9, 10}) Reveal(i);
    };
    c.effects = [] {
        new_mission = 32;
        main_mission[8] = mission_state::MISSION_DONE;
    };
    Complete(f_rate, c);
}

// Sprite 5 changes instead of the picture: it drops and climbs back.
void Complete_152(int f_rate) {
    complete_spec c;
    c.bicycle = false;
    c.picture = false;
    c.setup = [](int) { start_stamp_Y = Scene_Sprite(5).y; };
    c.step1 = [](int) {
        Show(5, 1, ANIM_LOOP, true);
        Move_Sprite(5, 0, -Scene_Sprite(5).height / 4);
    };
    c.every = [](int rate, int) {
        if (title_sequence != 2) return;
        if (Scene_Sprite(5).y < start_stamp_Y) Move_Sprite(5, 0, Rate(rate, 0.0002f));
        else Place_Sprite_Y(5, start_stamp_Y);
    };
    c.effects = [] {
        new_mission = 33;
        main_mission[10] = mission_state::MISSION_DONE;
    };
    Complete(f_rate, c);
}

void Complete_156(int f_rate) {
    complete_spec c;
    c.to = {2, 13, 19};
    c.setup = [](int) { Hide(9); };
    c.step1 = [](int) {
        tada_sfx = boss_sfx = true;
        Reveal(9);
        Show(9, 0, ANIM_ONCE, true);
    };
    // The trap's fall is played again on every later way out of its last
    // house: only the first, with the mission in hand, ends it.
    c.effects = [] {
        if (main_mission[12] != mission_state::MISSION_ACCEPTED) return;
        new_mission = 30;
        main_mission[12] = mission_state::MISSION_DONE;
    };
    Complete(f_rate, c);
}

void Complete_163(int f_rate) {
    complete_spec c;
    c.to = {3, 55, 1};
    c.step1 = [](int) { destroy_sfx = stolen_sfx = true; };
    c.effects = [] { global_objects[5] = 1; };
    Complete(f_rate, c);
}
