// The finale: the bombardment, the camera glide, the fall, the aeroplane,
// the flight, the bomb and the ending, which unlocks the hard difficulty,
// closes the last mission, awards a medal and saves the profile. Sprite 2
// of each skips to the next scene; the ending's skips to the front end.
#include <cmath>
#include <initializer_list>

#include "world/state_game.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "scripts/story_local.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;

namespace {

constexpr int SKIP = 2;
constexpr int ENDING_MEDAL = 19;

bool Skipped_To(int sc) {
    if (!Skip_Clicked(SKIP, "Skip^Scene")) return false;
    Story_Go({1, sc, STORY_KEEP_SPAWN});
    title_sequence = 100;
    return true;
}

void Set_Alpha_Range(int first, int last, float alpha) {
    for (int i = first; i <= last; ++i) Scene_Sprite(i).alpha = alpha;
}

// The campaign is over: act 4, the last mission closed, the profile saved
// (a failed save is reported), back to the front end.
void Close_Campaign() {
    current_act = 4;
    main_mission[mission_id::MISSION_SILO] = mission_state::MISSION_CLOSED;
    Save_Profile_Reported();
    Story_Go({0, 0, STORY_KEEP_SPAWN});
}

}  // namespace

// ---- 1/99 the bombardment -------------------------------------------------------------------
// Six flashes 300 ms apart light sprites 4..10; the fifth is the loud one.
void Finale_99(int) {
    const int now = TimerNow();
    if (Skipped_To(167)) return;
    if (title_sequence == 0) {
        Set_Alpha_Range(4, 10, 0);
        stop_exhaust_sfx = true;
        front_bomb_count = 0;
        Story_Next(now, 1500);
    } else if (title_sequence == 1 && Story_Due(now)) {
        if (Scene_Sprite(3).anim != 1) Show(3, 1, ANIM_ONCE, false);
        Scene_Sprite(12).alpha = 0;
        Set_Alpha_Range(4, 10, 1);
        title_timer = now + 300;
        ++front_bomb_count;
        if (front_bomb_count == 5) boss_sfx = true;
        else clank_sfx = true;
        White_Flash();
        if (front_bomb_count > 5) {
            Set_Alpha_Range(4, 10, 0);
            Story_Next(now, 1500);
        }
    } else if (title_sequence == 2 && Story_Due(now)) {
        Story_Go({1, 167, STORY_KEEP_SPAWN});
        ++title_sequence;
    }
}

// ---- 1/167 the camera glide -----------------------------------------------------------------
// The view, started above the title point, glides down to it, eased.
void Finale_167(int f_rate) {
    const int now = TimerNow();
    if (Skipped_To(100)) return;
    if (!stop_camera && camera_point >= 0 && camera_point < MAX_POINTS) {
        const float d = Rate(f_rate, 0.00052f);
        const float px = points[camera_point].x, py = points[camera_point].y;
        const float h = -camY;
        const float a = std::atan2(h - py, 0 - px);
        Advance_Cos_Scroll(0.0007f);
        camY += std::sin(a) * std::cos(cos_scroll) * d;
        if (py > h) stop_camera = true;
    }
    static const int steps[] = {6000};
    Story_Timeline(steps, now, {1, 100, STORY_KEEP_SPAWN});
}

// ---- 1/100 the fall -------------------------------------------------------------------------
void Finale_100(int f_rate) {
    const int now = TimerNow();
    if (Skipped_To(101)) return;
    if (title_sequence == 0) {
        wind_sfx = true;
        Story_Next(now, 1500);
        return;
    }
    if (title_sequence == 1 && Story_Due(now)) {
        fall_sfx = true;
        Story_Next(now, 2500);
    } else if (title_sequence == 2 && Story_Due(now)) {
        Story_Go({1, 101, STORY_KEEP_SPAWN});
        ++title_sequence;
        return;
    }
    if (title_sequence == 1 || title_sequence == 2) {
        Move_Sprite(3, 0, -Rate(f_rate, 0.0006f));
        for (int i : {9, 10, 11, 12, 16}) Move_Sprite(i, 0, -Rate(f_rate, 0.0007f));
        for (int i : {13, 14, 15}) Move_Sprite(i, 0, -Rate(f_rate, 0.0005f));
    }
}

// ---- 1/101 the aeroplane --------------------------------------------------------------------
// 4 the aeroplane flying in, 5 what falls onto it.
void Finale_101(int f_rate) {
    const int now = TimerNow();
    if (Skipped_To(168)) return;
    object& plane = Scene_Sprite(4);
    if (title_sequence == 0) {
        start_stamp_X = plane.x;
        wind_sfx = airplane_sfx = true;
        Move_Sprite(4, -3 * plane.width, 0);
        title_sequence = 1;
    }
    if (title_sequence == 1) {
        Move_Sprite(4, Rate(f_rate, 0.0004f), 0);
        if (plane.x >= start_stamp_X) {
            Place_Sprite_X(4, start_stamp_X);
            title_sequence = 2;
        }
    } else if (title_sequence == 2) {
        Move_Sprite(5, 0, -Rate(f_rate, 0.0008f));
        if (plane.y >= Scene_Sprite(5).y) {
            Scene_Sprite(5).alpha = 0;
            clank_sfx = true;
            Show(4, 1, ANIM_LOOP, false);
            Story_Next(now, 5500);
        }
    } else if (title_sequence == 3) {
        Move_Sprite(4, Rate(f_rate, 0.0003f), -Rate(f_rate, 0.0001f));
        if (Story_Due(now)) {
            Story_Go({1, 168, STORY_KEEP_SPAWN});
            ++title_sequence;
        }
    }
}

// ---- 1/168 the flight -----------------------------------------------------------------------
void Finale_168(int f_rate) {
    const int now = TimerNow();
    if (Skipped_To(144)) return;
    static const int steps[] = {3000};
    if (Story_Timeline(steps, now, {1, 144, STORY_KEEP_SPAWN})) {
        stop_airplane_sfx = true;
        return;
    }
    if (title_sequence == 1) Move_Sprite(3, -Rate(f_rate, 0.0003f), 0);
}

// ---- 1/144 the bomb -------------------------------------------------------------------------
// 9 the bomb growing as it falls onto 5; 10 the blast, 8 the target hit.
void Finale_144(int f_rate) {
    const int now = TimerNow();
    if (Skipped_To(116)) return;
    static const int steps[] = {9000};
    if (Story_Timeline(steps, now, {1, 116, STORY_KEEP_SPAWN})) {
        stop_airplane_sfx = true;
        wind_sfx = true;
        Scene_Sprite(10).alpha = 0;
    }
    object& bomb = Scene_Sprite(9);
    if (bomb.alpha != 1.0f) return;
    Grow_Sprite(9, Rate(f_rate, 0.00001f));
    Move_Sprite(9, Rate(f_rate, 0.0001f), -Rate(f_rate, 0.00006f));
    const object& target = Scene_Sprite(5);
    if (target.z + target.box_height > bomb.y) {
        bomb.alpha = 0;
        boss_sfx = true;
        Show(8, 1, ANIM_LOOP, false);
        Place_Sprite_X(10, bomb.x);
        Place_Sprite_Y(10, bomb.y);
        Scene_Sprite(10).alpha = 1;
        Show(10, 0, ANIM_ONCE, true);
    }
}

// ---- 1/116 the ending -----------------------------------------------------------------------
// The scenery scrolls, the boat (7) sails off, the castle (11) rises and
// sinks. Watched to its end it awards the ending's medal.
void Ending_116(int f_rate) {
    const int now = TimerNow();
    if (Mouse_Over(SKIP)) stop_waves_sfx = true;
    if (Skip_Clicked(SKIP, "Skip^Intro")) {
        Close_Campaign();
        title_sequence = 100;
        return;
    }
    const int step = title_sequence;
    if (step == 0) {
        stop_wind_sfx = true;
        stop_airplane_sfx = true;
        activate_bicycle = false;
        waves_sfx = true;
        HAS_HARD_MODE = true;
        object& c = Scene_Sprite(CASTLE);
        start_X = c.x;
        start_Y = c.y + c.height / 2.6f;
        castle_sequence = 0;
        Move_Sprite(CASTLE, 2 * c.width, 0);
        Story_Next(now, 16000);
        return;
    }
    if (step == 1) {
        const float s = Rate(f_rate, 0.0001f);
        for (int i = 5; i < no_sprites && i < MAX_SPRITES; ++i)
            if (i != 7 && i != 9 && i != 19) Move_Sprite(i, -s, 0);
        start_X -= s;
        if (now > title_timer - 15000) Move_Sprite(9, Rate(f_rate, 0.0004f), 0);
    }
    if (step >= 1 && step <= 3) Castle_Step(f_rate, now);
    if (step == 2) Move_Sprite(7, Rate(f_rate, 0.00075f), 0);
    if (step == 1 && Story_Due(now)) {
        Story_Next(now, 4500);
    } else if (step == 2 && Story_Due(now)) {
        Story_Next(now, 5000);
    } else if (step == 3 && Story_Due(now)) {
        global_medals[ENDING_MEDAL] = 1;
        Close_Campaign();
        ++title_sequence;
    }
}
