// Day, night and weather: the ambient light and the night flag from the game
// clock, the lamps and sleeping scenery that follow them, and the spells of
// rain and drifting clouds.
#include <algorithm>
#include <cmath>

#include "world/unit_rules.h"
#include "world/measure.h"
#include "world/state_game.h"
#include "render/render_calls.h"
#include "platform/platform.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "world/state_sound.h"
#include "world/world.h"

// Day_Event sets this to 60000 past the timer reading and does nothing until the timer passes it,
// so the remark and its sound cannot repeat while the clock stays inside the same hour.
int wakeup_timer = 0;
// Calculate_Rain's next step deadline: each call after the timer has passed it counts as a step,
// and zero makes the next call step at once. In the hold state it marks the end of the hold.
int rain_timer = 0;
// Throttles cloud scrolling and the growth of rain_angle, apart from rain_timer.
int rain_angle_timer = 0;

namespace {

bool Outdoors() { return !in_dungeon; }

// Overlay alphas move in steps of 0.01; the steps are counted as integers so
// that 40 steps up reach exactly 0.4 and the way back ends where it should.
int Alpha_Steps(int h) { return (int)std::lround(hud[h].alpha * 100); }
void Set_Alpha_Steps(int h, int steps) { hud[h].alpha = steps / 100.0f; }
// Rounding to whole steps before adding keeps float error from building up: an alpha read back as
// 0.3999 counts as 40 steps, so the full and gone checks meet exact counts.
void Step_Alpha(int h, int by) { Set_Alpha_Steps(h, Alpha_Steps(h) + by); }

constexpr int FULL_STEPS = 40;  // 0.4
constexpr int GONE_STEPS = 2;   // 0.02

// The dusk or dawn event: lamps, the player's remark and its sound, once a
// minute at most.
void Day_Event(bool night, int now) {
    // The event waits until minute 15 of hour 22 or 5, the same point where Calculate_Light flips
    // the flag.
    if (minutes <= 14 || now <= wakeup_timer) return;
    // The flag this file names daytime is true during the night hours, so dusk sets it and dawn
    // clears it.
    daytime = night;
    // Turn_On_Lights reads the flag, so it must be set first.
    Turn_On_Lights();
    if (game_mode == game_mode_code::walk) {
        if (ply_id != -1) render_calls.display_message(ply_id, night ? message_id::NIGHTTIME : message_id::DAYTIME);
        (night ? owl_sfx : wakeup_sfx) = true;
    }
    // Set whenever the event ran, also outside walk mode.
    wakeup_timer = now + 60000;
}

}  // namespace

void Calculate_Light() {
    int now = TimerNow();
    // t grows with the clock inside the hour: at 22:10:00 t is 100 and the level is 100 - 32.6 =
    // 67.4; at 05:24:05 t is 245 and the level is about 99.9.
    int t = 10 * minutes + seconds;

    // A spell starts only in the hour held in next_rain while no spell runs; the next hour is
    // drawn at once, so a spell that ends within the same hour starts no other. Clouds come one
    // time in three and only while the flag is clear; rain also sets the untie sound.
    if (hours == next_rain && weather == 0 && Outdoors()) {
        weather = 1;
        bool clouds = Game_Rand() % 3 == 0 && !daytime;
        weather_type = clouds ? 1 : 0;
        if (!clouds) untie_sfx = true;
        // One to five hours ahead, wrapped: at hour 21 a draw of 4 gives 26, which becomes 2.
        next_rain = hours + 1 + Game_Rand() % 5;
        if (next_rain > 23) next_rain -= 24;
    }
    if (Outdoors() && hours == 22) {
        Light_Level = 100 - 0.326f * t;
        Day_Event(true, now);
    }
    if (Outdoors() && hours == 5) {
        Light_Level = 20 + 0.326f * t;
        Day_Event(false, now);
    }

    // Ramp values below 4, such as at 22:30:00 where the level would be 2.2, fall back to the
    // night level 20; the dawn ramp is capped at 100.1.
    if (Light_Level <= 4) Light_Level = 20;
    if (Light_Level >= 100.1f) Light_Level = 100.1f;
    // Only hours 22 and 5 ramp; every other hour is pinned here whatever the ramps gave.
    if (hours == 23 || (hours >= 0 && hours <= 4)) Light_Level = 20;
    if (hours >= 6 && hours <= 21) Light_Level = 100.1f;

    // Recomputed from the clock each call, so the flag follows the hour even when Day_Event
    // returned early; the two checks after it move the flips to minute 15 of hours 22 and 5.
    daytime = hours == 23 || (hours >= 0 && hours <= 5);
    if (hours == 22 && minutes > 14) daytime = true;
    if (hours == 5 && minutes > 14) daytime = false;

    // Applied last so nothing above can lift it.
    if (in_dungeon) Light_Level = 0;
}

void Scroll_Clouds(int f_rate) {
    // Base drift per unit of f_rate; the player's walking direction adds or removes 0.0001 on the
    // matching axes, so walking left gives su 0.0002 and walking up-right gives 0.0004 on both.
    float su = 0.0003f, sv = 0.0003f;
    if (Valid_Sprite(ply_id) && sprite[ply_id].moving) {
        using namespace direction_code;
        const float k = 0.0001f;
        switch (Convert_Angle_To_Dir(sprite[ply_id].angle)) {
            case UP: sv += k; break;
            case DOWN: sv -= k; break;
            case LEFT: su -= k; break;
            case RIGHT: su += k; break;
            case UP_RIGHT: su += k, sv += k; break;
            case UP_LEFT: su -= k, sv += k; break;
            case DOWN_RIGHT: su += k, sv -= k; break;
            case DOWN_LEFT: su -= k, sv -= k; break;
            default: break;
        }
    }
    object& c = hud[hud_index::HUD_CLOUDS];
    for (int k = 0; k < 4; ++k) {
        c.u[k] += f_rate * su;
        c.v[k] += f_rate * sv;
    }
    // The texture repeats: the whole quad moves back by whole turns, so the
    // offsets never grow past where a float still resolves them.
    float du = std::floor(c.u[0]), dv = std::floor(c.v[0]);
    // Example: corner 0 at u 3.25 moves every corner back by 3, keeping the quad's span.
    for (int k = 0; k < 4; ++k) {
        c.u[k] -= du;
        c.v[k] -= dv;
    }
}

void Calculate_Rain(int f_rate) {
    // Without the HUD array there is nothing to fade.
    if (!hud) return;
    using namespace hud_index;
    int now = TimerNow();
    // weather_type 0 is rain and 1 is clouds, as Calculate_Light sets it.
    bool rain = weather_type == 0;
    bool step = now > rain_timer;
    // Scrolls at most once per interval of next, which the calling state picks.
    auto scroll = [&](int next) {
        if (now > rain_angle_timer) {
            Scroll_Clouds(f_rate);
            rain_angle_timer = now + next;
        }
    };

    // weather 0 is idle until Calculate_Light starts a spell; 1 fades in, 2 holds, 3 fades out.
    switch (weather) {
        case 1:
            rain_angle = 0;
            // One step per 100 timer units, so fading in from 0 to FULL_STEPS takes 40 steps,
            // about 4000 units.
            if (step) {
                rain_timer = now + 100;
                if (rain) {
                    Step_Alpha(HUD_RAIN, 1);
                    Step_Alpha(HUD_RAIN2, 1);
                } else {
                    Step_Alpha(HUD_CLOUDS, 1);
                    scroll(50);
                }
            }
            if (Alpha_Steps(rain ? HUD_RAIN : HUD_CLOUDS) >= FULL_STEPS) {
                weather = 2;
                // The hold lasts from 10000 to 239999 units.
                rain_timer = now + 10000 + Game_Rand() % 230000;
            }
            break;
        case 2:
            if (rain) {
                // Full alpha is reasserted on every call of the hold, while the rain's slant
                // climbs 0.1 every 50 units up to 10.
                Set_Alpha_Steps(HUD_RAIN, FULL_STEPS);
                Set_Alpha_Steps(HUD_RAIN2, FULL_STEPS);
                if (now > rain_angle_timer) {
                    rain_angle = std::fmin(10.0f, rain_angle + 0.1f);
                    rain_angle_timer = now + 50;
                }
            } else {
                Set_Alpha_Steps(HUD_CLOUDS, FULL_STEPS);
                scroll(100);
            }
            if (step) {
                // Zero makes the fade out begin on the next call.
                weather = 3;
                rain_timer = 0;
            }
            break;
        case 3:
            if (step) {
                rain_timer = now + 100;
                if (rain) {
                    // The slant shrinks by 0.1 with each step but stays at least 0.01.
                    rain_angle = std::fmax(0.01f, rain_angle - 0.1f);
                    Step_Alpha(HUD_RAIN, -1);
                    Step_Alpha(HUD_RAIN2, -1);
                } else {
                    scroll(50);
                    Step_Alpha(HUD_CLOUDS, -1);
                }
            }
            // The spell ends at 2 steps rather than 0; both layers drop to zero together, the rain
            // sound is stopped and the state returns to idle.
            if (rain && Alpha_Steps(HUD_RAIN) <= GONE_STEPS) {
                stop_rain_sfx = 1;
                Set_Alpha_Steps(HUD_RAIN, 0);
                Set_Alpha_Steps(HUD_RAIN2, 0);
                weather = 0;
                rain_timer = 0;
            } else if (!rain && Alpha_Steps(HUD_CLOUDS) <= GONE_STEPS) {
                Set_Alpha_Steps(HUD_CLOUDS, 0);
                weather = 0;
                rain_timer = 0;
            }
            break;
        default: break;
    }
}

void Turn_On_Lights() {
    // Lamps change only in play mode while walking outdoors.
    if (mode != editor_mode::PLAY_MODE || game_mode != game_mode_code::walk || !Outdoors()) return;
    // light_count is clamped to the list capacity; invalid ids and entries that are not light
    // objects are skipped.
    int n = std::min(light_count, LIGHT_LIST_MAX);
    for (int k = 0; k < n; ++k) {
        int id = light_list[k];
        if (!Valid_Sprite(id)) continue;
        object& o = sprite[id];
        if (o.type != object_kind::OBJ || o.sector_action != obj_kind::OBJ_LIGHT) continue;
        // With the flag set, in the night hours, the lamp shows base_anim + 1 and is marked on;
        // otherwise it shows base_anim and is marked off. linked_sprite holds that state.
        Set_Sprite(id, daytime ? o.base_anim + 1 : o.base_anim, anim_mode::ANIM_LOOP, 0, true);
        o.linked_sprite = daytime ? light_state::LIGHT_ON : light_state::LIGHT_OFF;
    }
}

void Sleep_Sprites(int j) {
    if (!Valid_Sprite(j)) return;
    object& o = sprite[j];
    if (o.type != object_kind::OBJ) return;
    if (Is_Guy_In_Range(-1, j, 1.4f)) return;  // changes happen out of sight
    using namespace sleep_kind;
    switch (o.rank) {
        case ANIM_PLUS1:
        case ANIM_PLUS2: {
            // With the flag set the row is base_anim plus 1 or 2 by rank, otherwise base_anim;
            // only a different row is set, so a running loop is not restarted on each pass.
            int row = daytime ? o.base_anim + (o.rank == ANIM_PLUS1 ? 1 : 2) : o.base_anim;
            if (o.anim != row) Set_Sprite(j, row, anim_mode::ANIM_LOOP, 0, true);
            break;
        }
        case DAY_ONLY:
        case NIGHT_ONLY: {
            // A DAY_ONLY object hides while the flag is set and a NIGHT_ONLY one while it is
            // clear; mouseover is the hidden mark that Prepare_Sprite skips in play mode.
            bool hide = (o.rank == DAY_ONLY) == daytime;
            // Only a change touches the grid: a footprint written again every
            // pass would wipe the codes of whatever stands there since.
            if (o.mouseover == hide) break;
            o.mouseover = hide;
            // Only objects with grab_switch get their footprint written or cleared.
            if (o.grab_switch) Generate_Object_Collision(j, hide);
            break;
        }
        default: break;
    }
}
