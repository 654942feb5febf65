// The opening intro: eight picture scenes, episode 1 scenes 102 to 109, each
// panning its pictures for a few seconds before handing over to the next;
// the last leads to the landing (0/4). Sprite 2 of each skips to the landing.
#include <initializer_list>

#include "world/state_game.h"
#include "scene/scene.h"
#include "scripts/story_local.h"
#include "world/state_sound.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;

namespace {

constexpr int SKIP = 2;
constexpr story_dest LANDING = {0, 4, STORY_KEEP_SPAWN};

// The skip button; true when the scene is over. Hovering it silences the surf.
bool Intro_Skip() {
    if (Mouse_Over(SKIP)) stop_waves_sfx = true;
    if (!Skip_Clicked(SKIP, "Skip^Intro")) return false;
    Story_Go(LANDING);
    ++title_sequence;
    return true;
}

void Next_Scene(int sc) {
    Story_Go({1, sc, STORY_KEEP_SPAWN});
    ++title_sequence;
}

}  // namespace

// Seashore: the view rises until sprite 3 stands on sprite 1's middle; two
// gulls (10, 11) fly off into the distance.
void Intro_102(int f_rate) {
    const int now = TimerNow();
    if (Intro_Skip()) return;
    if (title_sequence == 0) {
        const object& s1 = Scene_Sprite(1);
        script_start_x = s1.y + s1.height / 2;
        waves_sfx = true;
        seagull2_sfx = true;
        Story_Next(now, 3000);
        return;
    }
    if (title_sequence == 1 && Story_Due(now)) {
        seagull_sfx = true;
        Story_Next(now, 1000);
    } else if (title_sequence == 2 && Story_Due(now)) {
        seagull_sfx = true;
        Story_Next(now, 2000);
    } else if (title_sequence == 3 && Story_Due(now)) {
        Next_Scene(103);
        return;
    }
    if (Scene_Sprite(3).y > script_start_x) {
        for (int i = 0; i < no_sprites && i < MAX_SPRITES; ++i)
            if (i != 0 && i != SKIP && i != 12 && i != 13) Move_Sprite(i, 0, -Rate(f_rate, 0.00015f));
    } else {
        Place_Sprite_Y(3, script_start_x);
    }
    for (int i : {10, 11}) {
        object& g = Scene_Sprite(i);
        const float shrink = Rate(f_rate, 0.00005f);
        g.x += -Rate(f_rate, 0.0004f) + shrink / 2;
        g.y += Rate(f_rate, 0.0001f) + shrink / 2;
        g.width -= shrink;
        g.height -= shrink;
    }
}

// The tank on the coast road: its engine starts two seconds in.
void Intro_103(int f_rate) {
    const int now = TimerNow();
    if (Intro_Skip()) return;
    static const int steps[] = {7000};
    if (Story_Timeline(steps, now, {1, 104, STORY_KEEP_SPAWN})) {
        stamp_timer = now + 2000;
        start_sequence = 1;
        return;
    }
    if (start_sequence == 1 && now > stamp_timer) {
        tank1_sfx = true;
        start_sequence = 2;
    }
    if (title_sequence == 1) {
        Move_Sprite(4, Rate(f_rate, 0.0004f), 0);
        Move_Sprite(6, Rate(f_rate, 0.0001f), 0);
    }
}

// The lorry in the wind: sprite 4 sways once a second.
void Intro_104(int f_rate) {
    const int now = TimerNow();
    if (Intro_Skip()) return;
    static const int steps[] = {5000};
    if (Story_Timeline(steps, now, {1, 105, STORY_KEEP_SPAWN})) {
        stop_waves_sfx = true;
        wind_sfx = true;
        stamp_timer = now + 1000;
        return;
    }
    if (now > stamp_timer) {
        stamp_timer = now + 1000;
        skidding = !skidding;
    }
    if (title_sequence == 1) {
        const float s = Rate(f_rate, 0.00001f);
        for (int i = 4; i <= 10; ++i) Move_Sprite(i, s, s);
        Move_Sprite(4, skidding ? 2 * s : -2 * s, 0);
    }
}

// The convoy under fire: a rocket, sprite 10 hit, sprite 12 turns back.
void Intro_105(int f_rate) {
    const int now = TimerNow();
    if (Intro_Skip()) return;
    static const int steps[] = {6000};
    if (Story_Timeline(steps, now, {1, 106, STORY_KEEP_SPAWN})) {
        stop_wind_sfx = true;
        tank1_sfx = true;
        waves_sfx = true;
        Scene_Sprite(12).alpha = 0;
        stamp_timer = now + 3000;
        start_sequence = 1;
        return;
    }
    if (start_sequence == 1 && now > stamp_timer) {
        rocket_sfx = true;
        stamp_timer = now + 1200;
        start_sequence = 2;
    } else if (start_sequence == 2 && now > stamp_timer) {
        Show(10, 1, ANIM_LOOP, false);
        boss_ohh_sfx = true;
        start_sequence = 3;
    }
    if (title_sequence == 1) {
        const float s = Rate(f_rate, 0.00025f);
        for (int i : {4, 6, 7, 8, 9, 10, 11}) Move_Sprite(i, s, 0);
        if (start_sequence == 3) {
            Scene_Sprite(12).alpha = 1;
            Move_Sprite(12, -s, 0);
        } else {
            Move_Sprite(12, s, 0);
        }
    }
}

// The boat comes in: sprite 5 slides back to its place and is hit.
void Intro_106(int f_rate) {
    const int now = TimerNow();
    if (Intro_Skip()) return;
    if (title_sequence == 0) {
        waves_sfx = true;
        stop_wind_sfx = true;
        script_start_x = Scene_Sprite(5).x;
        Move_Sprite(5, Scene_Sprite(5).width, 0);
        Story_Next(now, 3000);
        return;
    }
    if (title_sequence == 1) {
        if (Scene_Sprite(5).x > script_start_x) Move_Sprite(5, -Rate(f_rate, 0.0004f), 0);
        else Place_Sprite_X(5, script_start_x);
    }
    if (title_sequence == 1 && Story_Due(now)) {
        Show(5, 1, ANIM_LOOP, false);
        stolen_sfx = true;
        splatted_sfx = true;
        Story_Next(now, 1000);
    } else if (title_sequence == 2 && Story_Due(now)) {
        Next_Scene(107);
    }
}

// The hero wakes on the sand; sprite 3 drifts left.
void Intro_107(int f_rate) {
    const int now = TimerNow();
    if (Intro_Skip()) return;
    static const int steps[] = {3000};
    if (Story_Timeline(steps, now, {1, 108, STORY_KEEP_SPAWN})) {
        stop_waves_sfx = true;
        stamp_timer = now + 500;
        start_sequence = 1;
        return;
    }
    if (start_sequence == 1 && now > stamp_timer) {
        wakeup_sfx = true;
        start_sequence = 2;
    }
    if (title_sequence == 1) Move_Sprite(3, -Rate(f_rate, 0.001f), 0);
}

// The villain's wheel: sprite 6 turns one degree a tick while it moves.
void Intro_108(int f_rate) {
    const int now = TimerNow();
    if (Intro_Skip()) return;
    static const int steps[] = {4000};
    if (Story_Timeline(steps, now, {1, 109, STORY_KEEP_SPAWN})) {
        spin_angle = 0;
        boss_sfx = true;
        return;
    }
    if (title_sequence == 1) {
        for (int i : {3, 4, 5, 7}) Move_Sprite(i, -Rate(f_rate, 0.0003f), 0);
        Move_Sprite(6, -Rate(f_rate, 0.00025f), 0);
        spin_angle += 1;  // per tick, not per millisecond
        Scene_Sprite(6).angle = spin_angle;
    }
}

// The castle on the island: the scenery pans, the castle (11) comes to
// rest, rises and sinks; the boat (14) sails out and back.
void Intro_109(int f_rate) {
    const int now = TimerNow();
    if (Intro_Skip()) return;
    if (title_sequence == 0) {
        waves_sfx = true;
        object& c = Scene_Sprite(11);
        start_X = c.x;
        start_Y = c.y + c.height / 2.6f;
        castle_sequence = 0;
        Move_Sprite(11, 4 * c.width, 0);
        Story_Next(now, 18000);
        return;
    }
    const int step = title_sequence;
    if (step == 1) {
        const float s = Rate(f_rate, 0.0001f);
        for (int i = 5; i < no_sprites && i < MAX_SPRITES; ++i)
            if (i != 9) Move_Sprite(i, -s, 0);
        start_X -= s;
        if (now > title_timer - 17000) Move_Sprite(9, Rate(f_rate, 0.0004f), 0);
    }
    if (step >= 1) Castle_Step(f_rate, now);
    if (step == 2) Move_Sprite(14, Rate(f_rate, 0.0002f), 0);
    if (step == 3) {
        Show(14, 1, ANIM_LOOP, false);
        Move_Sprite(14, -Rate(f_rate, 0.0002f), 0);
    }
    if (step == 1 && Story_Due(now)) Story_Next(now, 5500);
    else if (step == 2 && Story_Due(now)) Story_Next(now, 6000);
    else if (step == 3 && Story_Due(now)) {
        Story_Go(LANDING);
        ++title_sequence;
    }
}
